#pragma once
// Binary Bewilderment: drag the tools of the reached rooms onto the locks'
// bits until every lock between the player and a room reads its target.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "puzzles/binary.h"

#include <QComboBox>
#include <QPointF>
#include <QPushButton>
#include <QRectF>

class frmBinary;

// The rooms, the locks with their bits and targets, and the tools.
class BinaryView : public QWidget
{
    Q_OBJECT
public:
    explicit BinaryView(frmBinary *owner);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    frmBinary *owner_;
};

// A tool's picture, drawn by the program at `size` twips square.
void PaintBinaryTool(class QPainter &p, const QRectF &box, int tool);

class frmBinary : public ActivityWindow
{
    Q_OBJECT
public:
    frmBinary();

    // From the menu: fills the list with 1..101 and shows puzzle 1.
    void SetUpForm();
    // Loads puzzle `number` from BinaryPuz.txt, or a generated one when the
    // file lacks it (a damaged line is named in a message first).
    void SetUpForPuzzle(int number);
    void SetUpPuzzleFromString(const QString &text);

    // The drag, in twips of the window: pressing on a tool of a reached room
    // picks it up; moving marks the bit under the tool's centre on a usable
    // lock; releasing there uses the tool, elsewhere leaves it where it lies.
    bool PressAt(QPointF twips);
    void DragTo(QPointF twips);
    void ReleaseAt(QPointF twips);

    QRectF RoomRect(int column, int row) const;
    QRectF BitRect(int lock, int position) const; // position 1 the leftmost bit
    QRectF TargetRect(int lock) const;
    QRectF ToolRect(int tool) const;
    // The tool under a point (unused ones only), or -1.
    int ToolAt(QPointF twips) const;
    // The lock and bit marked while dragging, or -1.
    int MarkedLock() const { return markedLock_; }
    int MarkedBit() const { return markedBit_; }
    int Dragging() const { return dragging_; }
    const BinaryBoard &Board() const { return board_; }
    int PuzzleNumber() const { return number_; }
    QComboBox &PuzzleList() { return *cmbPuzzle_; }
    QPushButton &ResetButton() { return *btnReset_; }
    QPushButton &HelpButton() { return *btnHelp_; }

private:
    void PlaceTools();
    void Mark(QPointF centre);
    void Solved();

    BinaryView *view_;
    QComboBox *cmbPuzzle_;
    QPushButton *btnReset_, *btnHelp_;
    StepTimer tmrSetup_;
    BinaryBoard board_;
    QString loaded_; // the puzzle as loaded, for Reset
    std::vector<QPointF> toolCorner_; // each tool's top-left corner in twips
    int number_ = 0;
    int dragging_ = -1;
    QPointF grab_;
    int markedLock_ = -1, markedBit_ = -1;
    bool inSolve_ = false;
};
