#pragma once
// Connect Four: discs dropped into seven columns of six rows, Red against Black.
#include "boardgames/boardwindow_ui.h"

class frmConnect4 : public BoardGameWindow
{
    Q_OBJECT
public:
    frmConnect4();
    void HighlightConsider(const QString &move) override;
    // The column under a point of the board picture (its slot or any cell); false off it.
    static bool ColumnAtPoint(double x, double y, int &column);
    // The disc shown in a column's slot above the board (0 for none).
    int SlotSide(int column) const { return column == slotColumn_ ? slotSide_ : 0; }
    // The cyan rings of the line reported last (start, direction), or false.
    bool RingedLine(int &column, int &row, int &direction) const;

protected:
    void ResetBoardState() override;
    void RedrawBoard() override;
    void ClearConsidered() override;
    void ShowBlink(const Move &, bool) override {}
    bool ShowAndPlayMove(const Move &move, bool byComputer, int run) override;
    void ShowGameEnd() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The disc falls from the slot row by row, 0.2 s a step.
    bool DropDisc(int column, int side, int run);
    void SetSlot(int column, int side);
    int slotColumn_ = -1, slotSide_ = 0;
    int fallColumn_ = -1, fallRow_ = -1, fallSide_ = 0;
    int considerColumn_ = -1, considerRow_ = -1, considerSide_ = 0;
    bool lineShown_ = false;
    int lineColumn_ = 0, lineRow_ = 0, lineDirection_ = 0;
};
