#pragma once
// Mazes: choose a type (painted drawings), then a size, then walk the green
// disc to the red one with the keys or by pointing.
#include "games/mazes.h"
#include "platform/activitywindow_ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class frmMazes;

// One of the three type choices: a small drawing of such a maze.
class MazeTypeChoice : public QWidget
{
    Q_OBJECT
public:
    MazeTypeChoice(frmMazes *window, MazeType type);
    bool Framed() const { return framed_; }

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    frmMazes *window_;
    MazeType type_;
    bool framed_ = false;
};

class frmMazes : public ActivityWindow
{
    Q_OBJECT
public:
    frmMazes();

    // From the menu: the type chooser.
    void SelectMazeType();
    void ChooseType(MazeType type);
    void ShowSizeChoices();
    // OK in the size frame: builds the maze and puts the discs on it.
    void BuildMaze();
    void NewMaze();
    void ResetPlayer();
    // One key move ('L', 'R', 'U', 'D', 'H', 'P', 'E', 'N'); true if it moved.
    bool KeyMove(char key);
    // The pointer over the window (twips): steer toward its cell.
    void PointerAt(double x, double y);

    // For tests and the screenshots.
    const Maze &CurrentMaze() const { return maze_; }
    MazeCell Player() const { return player_; }
    bool MovesAllowed() const { return movesAllowed_; }
    bool Choosing() const { return chooser_->isVisible(); }
    bool ChoosingSize() const { return fraSize_->isVisible(); }
    QRadioButton &SizeOption(int i) { return *optSize_[i]; }
    QLineEdit &TallBox() { return *txtTall_; }
    QLineEdit &WideBox() { return *txtWide_; }
    QPushButton &OKButton() { return *btnOK_; }
    QPushButton &CancelButton() { return *btnCancel_; }
    QPushButton &RestartButton() { return *btnRestart_; }
    QPushButton &NewMazeButton() { return *btnNewMaze_; }
    QPushButton &NewTypeButton() { return *btnNewType_; }
    QPushButton &CloseButton() { return *btnClose_; }
    MazeTypeChoice &TypeChoice(int i) { return *choices_[i]; }
    // Cell centre in twips (window coordinates).
    QPointF CellCentre(const MazeCell &c) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void DrawMaze(QPainter &p) const;
    void MovePlayerTo(const MazeCell &to);
    void Layout();
    double DiscDiameter() const;

    MazeType type_ = MazeType::Square;
    int tall_ = 4, wide_ = 4;
    Maze maze_;
    MazeCell player_;
    QPointF disc_;
    bool movesAllowed_ = false, built_ = false, moving_ = false;
    int mazeNumber_ = 0;
    double left_ = 300, top_ = 300, w_ = 0, h_ = 0;

    QGroupBox *chooser_;
    std::array<MazeTypeChoice *, 3> choices_{};
    QGroupBox *fraSize_;
    std::array<QRadioButton *, 7> optSize_{};
    QLineEdit *txtTall_, *txtWide_;
    QLabel *lblBy_, *lblSide_;
    QPushButton *btnOK_, *btnCancel_;
    QPushButton *btnRestart_, *btnNewMaze_, *btnNewType_, *btnClose_;
};
