#pragma once
// Minesweeper with helper elves: one painted field, the counters and
// buttons under it, and the "Helpers:" panel with the hired elves.
#include "games/minesweeper.h"
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

class frmMinesweeper;

// The painted field: covers, marks, counts and mines, 300 twips a cell.
class MineFieldView : public QWidget
{
    Q_OBJECT
public:
    explicit MineFieldView(frmMinesweeper *window);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmMinesweeper *window_;
};

class frmMinesweeper : public ActivityWindow
{
    Q_OBJECT
public:
    frmMinesweeper();

    // From the menu: 8 × 8, 10 mines, 1 point, no elves, no points.
    void SetUpForm();
    void NewGame();

    // The mouse on the field, as the field view passes it on.
    void LeftRelease(int c, int r);
    void RightPress(int c, int r);
    void RightRelease();

    // For tests and the screenshots.
    const Minefield &Field() const { return field_; }
    const MineSettings &Settings() const { return settings_; }
    void SetSettings(const MineSettings &s) { settings_ = s; }
    int GamePoints() const { return gamePoints_; }
    bool Hired(int elf) const { return hired_[elf]; }
    QCheckBox &ElfBox(int elf) { return *chkElf_[elf]; }
    QLabel &ElfPicture(int elf) { return *elfPic_[elf]; }
    QPushButton &RestartButton() { return *btnRestart_; }
    QPushButton &AddHelperButton() { return *btnAddHelper_; }
    QPushButton &ChangeSizeButton() { return *btnChangeSize_; }
    QPushButton &CloseButton() { return *btnClose_; }
    QLabel &MarkedLabel() { return *lblMarked_; }
    QGroupBox &HelpersPanel() { return *fraHelpers_; }
    const std::vector<int> &PressedCells() const { return pressed_; }
    // Replaces the elf chooser and the size dialog (tests answer them).
    void SetHelperChooser(std::function<int(const QString &hired)> chooser) { chooser_ = std::move(chooser); }
    void SetSizeChooser(std::function<bool(MineSettings &)> chooser) { sizeChooser_ = std::move(chooser); }
    // Lays a field as given (tests), keeping everything else.
    void SetFieldForTests(const QStringList &rows);
    // One beat of the elves.
    void ServiceElves();
    // "Add Helper" and "Change Size".
    void AddHelper();
    void ChangeSize();
    void SetGamePointsForTests(int points)
    {
        gamePoints_ = points;
        UpdateLabels();
    }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void LayOut();
    void UpdateLabels();
    void AfterMove(bool won);
    void HandleWin();
    double ElfHomeX(int elf) const;
    double ElfHomeY(int elf) const;
    void PlaceElf(int elf);
    Minefield::PassHook FloodHook();

    Minefield field_;
    MineSettings settings_;
    int gamePoints_ = 0;
    bool hintShown_ = false;
    std::array<bool, ElfCount> hired_{}, active_{};
    std::array<double, ElfCount> elfX_{}, elfY_{};
    std::array<QLabel *, ElfCount> elfPic_{};
    std::array<QCheckBox *, ElfCount> chkElf_{};
    std::vector<int> pressed_;
    int chordC_ = -1, chordR_ = -1;
    bool winning_ = false;

    MineFieldView *view_;
    QLabel *lblMarked_, *lblLeft_, *lblPoints_;
    QPushButton *btnRestart_, *btnAddHelper_, *btnChangeSize_, *btnClose_;
    QGroupBox *fraHelpers_;
    StepTimer tmrService_;
    std::function<int(const QString &)> chooser_;
    std::function<bool(MineSettings &)> sizeChooser_;

    friend class MineFieldView;
};
