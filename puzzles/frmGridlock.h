#pragma once
// Gridlock: drag the blocks along their length until the red block (or both
// red ones) can slide out through the opening on the right.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "puzzles/gridlock.h"

#include <QComboBox>
#include <QLabel>
#include <QPointF>
#include <QPushButton>

class frmGridlock;

// The board with its blocks; the mouse drags a block along its direction.
class GridlockView : public QWidget
{
    Q_OBJECT
public:
    explicit GridlockView(frmGridlock *owner);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmGridlock *owner_;
};

class frmGridlock : public ActivityWindow
{
    Q_OBJECT
public:
    frmGridlock();

    // From the menu: reads gridlock.txt, fills the list and shows puzzle A-1.
    void SetUp();

    // The drag, in twips of the window: pressing on a block grabs it (false
    // when no block lies there), moving slides it within its limits,
    // releasing snaps it to the nearest cell.
    bool PressAt(QPointF twips);
    void DragTo(QPointF twips);
    void ReleaseAt(QPointF twips);

    // The top-left corner of block i in twips, as drawn now.
    QPointF BlockCorner(int i) const;
    const GridlockBoard &Board() const { return board_; }
    const std::vector<std::uint32_t> &Colors() const { return colors_; }
    int Dragging() const { return dragging_; }
    QComboBox &PuzzleList() { return *cmbPuzzle_; }
    QPushButton &ResetButton() { return *btnReset_; }
    QLabel &MoveLabel() { return *lblMove_; }
    QLabel &DifficultyLabel() { return *lblDifficulty_; }
    int LoadedIndex() const { return loaded_; }

private:
    void LoadPuzzle(int index);
    void Solved();

    GridlockView *view_;
    QComboBox *cmbPuzzle_;
    QPushButton *btnReset_;
    QLabel *lblMove_, *lblDifficulty_;
    StepTimer tmrAutoSetup_;
    std::vector<GridlockPuzzle> puzzles_;
    GridlockBoard board_;
    std::vector<std::uint32_t> colors_;
    int loaded_ = -1;
    int dragging_ = -1; // the grabbed block
    QPointF grab_; // the grab point's offset from the block's corner
    double dragAlong_ = 0; // the dragged block's corner along its direction
    GridlockBoard::Limits limits_;
    bool inSolve_ = false;
};
