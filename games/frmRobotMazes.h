#pragma once
// Robot Mazes: draw a maze with the six tools, then watch the robot learn
// to reach a goal; its four values for the cell it stands on are shown on
// a compass.
#include "games/robotmazes.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QLabel>
#include <QPushButton>
#include <array>

class frmRobotMazes;

// The maze with the robot on it.
class RobotMazeView : public QWidget
{
    Q_OBJECT
public:
    explicit RobotMazeView(frmRobotMazes *window);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    frmRobotMazes *window_;
};

// One tool picture; a click selects it.
class RobotTool : public QWidget
{
    Q_OBJECT
public:
    RobotTool(frmRobotMazes *window, int code);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    frmRobotMazes *window_;
    int code_;
};

// The speed slider: a magenta knob dragged along a base line.
class SpeedSlider : public QWidget
{
    Q_OBJECT
public:
    explicit SpeedSlider(frmRobotMazes *window);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    frmRobotMazes *window_;
};

// The compass of the four values with their bars.
class QCompass : public QWidget
{
    Q_OBJECT
public:
    explicit QCompass(frmRobotMazes *window);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    frmRobotMazes *window_;
};

// Draws a cell's picture (also the tools') into a square.
void DrawRobotCell(QPainter &p, const QRectF &r, int code);

class frmRobotMazes : public ActivityWindow
{
    Q_OBJECT
public:
    frmRobotMazes();

    // From the menu: an empty 5 × 5 maze, "[UNTITLED]", the start tool.
    void SetUpForm();

    void SelectTool(int code);
    // Mouse on a cell: left puts the tool's kind there, right empties it.
    void EditCell(int c, int r, bool left);
    void Resize(int dw, int dh);
    void ClearMaze();
    void Go();
    void Stop();
    void NewMaze();
    void OpenMaze();
    void SaveMaze();
    void SaveMazeAs();
    // The slider's position in twips (120 to 2100).
    void SetSliderPosition(double twips);
    // One tick of the step timer.
    void StepOnce();

    // For tests and the screenshots.
    const RobotMaze &Maze() const { return maze_; }
    void SetMaze(const RobotMaze &m);
    RobotLearner &Learner() { return learner_; }
    int Tool() const { return tool_; }
    bool Running() const { return running_; }
    QString MazeName() const { return name_; }
    double SliderPosition() const { return slider_; }
    int StepIntervalMs() const { return tmrStep_.interval(); }
    bool StepTimerActive() const { return tmrStep_.isActive(); }
    QLabel &ValueLabel(int action) { return *lblQ_[action]; }
    QLabel &EpisodeLabel() { return *lblEpisode_; }
    QLabel &ExplorationLabel() { return *lblExplore_; }
    QPushButton &GoButton() { return *btnGo_; }
    QPushButton &StopButton() { return *btnStop_; }
    QPushButton &ArrowButton(int i) { return *btnArrow_[i]; }
    QPushButton &ClearButton() { return *btnClear_; }
    QPushButton &NewButton() { return *btnNew_; }
    QPushButton &OpenButton() { return *btnOpen_; }
    QPushButton &SaveButton() { return *btnSave_; }
    QPushButton &SaveAsButton() { return *btnSaveAs_; }
    QPushButton &HelpButton() { return *btnHelp_; }
    QWidget &ToolPicture(int code) { return *tools_[code - 1]; }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    void NewEpisode();
    void ShowQValues();
    void UpdateLabels();
    void PlaceRobot(double x, double y);
    void Pause();
    void SetName(const QString &name);
    void Edited();
    QString MazeFilePath() const;
    bool ReadMazeFile(QByteArray &bytes);
    bool WriteMazeFile(const QByteArray &bytes);

    RobotMaze maze_;
    RobotLearner learner_;
    int tool_ = CellStart;
    bool running_ = false;
    int runNumber_ = 0;
    bool stepping_ = false;
    QString name_;
    double slider_ = 1175;
    double robotX_ = 0, robotY_ = 0;
    bool robotShown_ = false;

    RobotMazeView *view_;
    std::array<RobotTool *, 6> tools_{};
    std::array<QPushButton *, 4> btnArrow_{};
    QPushButton *btnClear_, *btnGo_, *btnStop_, *btnNew_, *btnOpen_, *btnSave_, *btnSaveAs_, *btnHelp_;
    SpeedSlider *sldSpeed_;
    QLabel *lblSlow_, *lblFast_, *lblEpisode_, *lblExplore_;
    QCompass *compass_;
    std::array<QLabel *, 4> lblQ_{};
    StepTimer tmrStep_;

    friend class RobotMazeView;
    friend class SpeedSlider;
    friend class QCompass;
    friend class RobotTool;
};
