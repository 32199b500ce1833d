/*
 * Draws the Connect Four board and turns pointer input into moves for the shared board-game
 * window. A row of slots sits above six rows of cells. While a human is to move, hovering over an
 * open column shows the mover's disc in that column's slot, and a click finds the lowest empty row
 * and offers that move to TryHumanMove. DropDisc animates a move as an overlay disc over
 * CurrentPosition, and only then does ApplyMove commit it. The considered move and the winning
 * four are also overlays that RedrawBoard paints on each redraw.
 */
#include "boardgames/frmConnect4.h"

#include "boardgames/connect4.h"
#include "boardgames/linegames.h"
#include "platform/clock.h"

#include <QEvent>
#include <cmath>

namespace {
constexpr double kConnect4Cell = 720, kConnect4Disc = 270;
constexpr std::uint32_t kBoardBlue = 0xA04000, kConnect4White = 0xFFFFFF, kCyan = 0xFFFF00;
std::uint32_t Connect4SideColor(int side) { return side == Connect4Red ? 0x0000FF : 0x000000; }
// Centre of a cell; row -1 is the slot above the column.
double Connect4CentreX(int column) { return column * kConnect4Cell + kConnect4Cell / 2; }
// Row -1 is centred at 360 twips, row 0 at 1080 and row 5 at 4680.
double CentreY(int row) { return (row + 1) * kConnect4Cell + kConnect4Cell / 2; }
} // namespace

frmConnect4::frmConnect4() : BoardGameWindow(104, "Connect Four")
{
    SetClientSizeTwips(6480, 6480);
    // Seven cells square: the slot row plus six board rows.
    picBoard->setGeometry(PxRect(720, 720, 7 * kConnect4Cell, 7 * kConnect4Cell));
    picBoard->SetBackColor(0xC0C0C0);
    PlaceSideLabels(0, 240, 180, 900);
    PlaceSideLabels(1, 2780, 180, 900);

    picBoard->onMouseMove = [this](int, double x, double y) {
        if (!waiting_)
            return;
        int c;
        // Only a column whose top cell is empty gets the disc preview; anywhere else clears the
        // slot.
        if (ColumnAtPoint(x, y, c) && CurrentPosition.At(c, 0) == 0)
            SetSlot(c, turnSide_);
        else
            SetSlot(-1, 0);
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        int c;
        if (!waiting_ || !ColumnAtPoint(x, y, c) || CurrentPosition.At(c, 0) != 0)
            return;
        // Scan upward from the bottom row; the top cell was just checked empty, so the loop stops
        // by row 0.
        int r = 5;
        while (CurrentPosition.At(c, r) != 0)
            --r;
        // The move text is "side column row", and the slot is cleared only when the move is
        // accepted.
        if (TryHumanMove(QString("%1 %2 %3").arg(turnSide_).arg(c).arg(r)))
            SetSlot(-1, 0);
    };
    // The filter catches the pointer leaving the canvas (see eventFilter).
    picBoard->installEventFilter(this);
}

bool frmConnect4::ColumnAtPoint(double x, double y, int &column)
{
    column = static_cast<int>(std::floor(x / kConnect4Cell));
    // Subtracting one makes the slot row -1, so it counts as its column. For y = 5100, floor gives
    // 7 and the row becomes 6, which fails. The column is written out even when the point fails.
    const int row = static_cast<int>(std::floor(y / kConnect4Cell)) - 1;
    return x >= 0 && y >= 0 && column >= 0 && column <= 6 && row >= -1 && row <= 5;
}

bool frmConnect4::RingedLine(int &column, int &row, int &direction) const
{
    column = lineColumn_;
    row = lineRow_;
    direction = lineDirection_;
    return lineShown_;
}

void frmConnect4::ResetBoardState()
{
    slotColumn_ = -1;
    slotSide_ = 0;
    fallColumn_ = fallRow_ = -1;
    considerColumn_ = considerRow_ = -1;
    lineShown_ = false;
}

void frmConnect4::SetSlot(int column, int side)
{
    // Mouse moves arrive often, so the board is redrawn only when the slot actually changes.
    if (column == slotColumn_ && side == slotSide_)
        return;
    slotColumn_ = column;
    slotSide_ = side;
    RedrawBoard();
}

void frmConnect4::ClearConsidered()
{
    considerColumn_ = considerRow_ = -1;
    RedrawBoard();
}

void frmConnect4::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    considerSide_ = m.Word(1);
    considerColumn_ = m.Word(2);
    considerRow_ = m.Word(3);
    RedrawBoard();
    PaintNow();
}

void frmConnect4::RedrawBoard()
{
    picBoard->Cls();
    // Blue starts one cell down, leaving the slot row on the grey background.
    picBoard->FillBox(0, kConnect4Cell, 7 * kConnect4Cell, 7 * kConnect4Cell, kBoardBlue);
    for (int c = 0; c <= 6; ++c) {
        // The slot above the column: white, or the disc about to drop.
        const int slot = c == slotColumn_ ? slotSide_ : 0;
        FillEllipseThin(picBoard, Connect4CentreX(c), CentreY(-1), kConnect4Disc, kConnect4Disc, slot ? Connect4SideColor(slot) : kConnect4White, 0x000000);
        for (int r = 0; r <= 5; ++r) {
            int v = CurrentPosition.At(c, r);
            // The falling disc overrides the stored cell, and the considered move overrides both.
            if (c == fallColumn_ && r == fallRow_)
                v = fallSide_;
            if (c == considerColumn_ && r == considerRow_)
                v = considerSide_;
            FillEllipseThin(picBoard, Connect4CentreX(c), CentreY(r), kConnect4Disc, kConnect4Disc, v ? Connect4SideColor(v) : kConnect4White, 0x000000);
        }
    }
    // The ring covers four cells, stepping from the line's start by the direction's kDirX and
    // kDirY offsets.
    if (lineShown_)
        for (int k = 0; k < 4; ++k)
            picBoard->Circle(Connect4CentreX(lineColumn_ + k * kDirX[lineDirection_]), CentreY(lineRow_ + k * kDirY[lineDirection_]),
                             kConnect4Disc + 30, kCyan, 3);
}

bool frmConnect4::DropDisc(int column, int side, int run)
{
    slotColumn_ = column;
    slotSide_ = side;
    RedrawBoard();
    // A false Pause stops the animation, and the false result is passed up to the caller.
    if (!Pause(0.2, run))
        return false;
    // The slot empties as the disc starts down.
    slotColumn_ = -1;
    for (int r = 0; r <= 5; ++r) {
        fallColumn_ = column;
        fallRow_ = r;
        fallSide_ = side;
        RedrawBoard();
        if (!Pause(0.2, run))
            return false;
        // Stop at the bottom, or above a filled cell: with rows 4 and 5 filled, the disc shows at
        // rows 0..3 and stops at 3.
        if (r == 5 || CurrentPosition.At(column, r + 1) != 0)
            break;
    }
    // Remove the overlay before ApplyMove writes the disc into the position.
    fallColumn_ = fallRow_ = -1;
    return true;
}

bool frmConnect4::ShowAndPlayMove(const Move &move, bool, int run)
{
    if (!DropDisc(move.Word(2), move.Word(1), run))
        return false;
    // Word 1 of the move is the side and word 2 the column, as DropDisc was given.
    ApplyMove(CurrentPosition, move);
    RedrawBoard();
    return true;
}

void frmConnect4::ShowGameEnd()
{
    const FourInLine line = FindFourInLine(CurrentPosition);
    // When no four is found, no rings are drawn.
    lineShown_ = line.found;
    lineColumn_ = line.column;
    lineRow_ = line.row;
    lineDirection_ = line.direction;
    slotColumn_ = -1;
    RedrawBoard();
}

bool frmConnect4::eventFilter(QObject *watched, QEvent *event)
{
    // When the pointer leaves the board during a human turn, the disc preview is cleared.
    if (watched == picBoard && event->type() == QEvent::Leave && waiting_)
        SetSlot(-1, 0);
    return BoardGameWindow::eventFilter(watched, event);
}
