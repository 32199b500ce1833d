/*
 * Draws and drives the 17 x 17 five-in-a-row window: squares kFiveInARowStep twips wide from
 * kOrigin, with value 1 drawn as a cross and value 6 as a circle. One ring, held in ringColumn_,
 * ringRow_ and ringColor_, marks in turn the hovered square, the engine's considered move and the
 * blinking last move. SetRing repaints only when the ring changes. At game end ShowGameEnd gathers
 * the five winning squares into winRings_, and RedrawBoard rings them until ResetBoardState clears
 * them.
 */
#include "boardgames/frm5inARow.h"

#include "boardgames/linegames.h"

#include <QEvent>
#include <cmath>

namespace {
constexpr double kOrigin = 240, kFiveInARowStep = 435;
// Side 6 rings in 0xFF0000 and any other side in 0x0000FF, the colour the crosses of value 1 are
// drawn in.
std::uint32_t FiveInARowSideColor(int side) { return side == 6 ? 0xFF0000 : 0x0000FF; }
} // namespace

frm5inARow::frm5inARow() : BoardGameWindow(105, "Tic Tac Toc Tuc Toe")
{
    SetClientSizeTwips(11880, 7875); // room for "Deep Ponderer" beside "Player O:"
    picBoard->setGeometry(PxRect(0, 0, 7875, 7875));
    picBoard->SetBackColor(0xFFFFFF);
    PlaceSideLabels(0, 7995, 600, 1200);
    PlaceSideLabels(1, 7995, 1080, 1200);
    PlaceRestart(8700, 1800);

    picBoard->onMouseMove = [this](int, double x, double y) {
        int c, r;
        // While waiting, a ring follows the pointer over empty squares and is removed over
        // occupied squares or off the board.
        if (waiting_ && SquareAtPoint(x, y, c, r) && CurrentPosition.At(c, r) == 0)
            SetRing(c, r, FiveInARowSideColor(turnSide_));
        else if (waiting_)
            SetRing(-1, -1, 0);
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        int c, r;
        if (!waiting_ || !SquareAtPoint(x, y, c, r))
            return;
        const int side = turnSide_;
        // The ring is cleared only when TryHumanMove returns true; a refused click leaves it in
        // place.
        if (TryHumanMove(QString("%1 %2 %3").arg(side).arg(c).arg(r)))
            SetRing(-1, -1, 0);
    };
    picBoard->installEventFilter(this);
}

bool frm5inARow::SquareAtPoint(double x, double y, int &column, int &row)
{
    // Floor keeps points left of or above the origin negative. x = 700 gives (700 - 240) / 435 =
    // 1.06, which is column 1, while x = 100 gives -0.32, which is column -1 and fails the range
    // check.
    column = static_cast<int>(std::floor((x - kOrigin) / kFiveInARowStep));
    row = static_cast<int>(std::floor((y - kOrigin) / kFiveInARowStep));
    return column >= 0 && column <= 16 && row >= 0 && row <= 16;
}

bool frm5inARow::IsLegalHumanMove(const Move &move) const
{
    const int c = move.Word(2), r = move.Word(3);
    // A legal move has exactly three words (side, column, row), stays on the board and lands on an
    // empty square.
    return move.Count == 3 && c >= 0 && c <= 16 && r >= 0 && r <= 16 && CurrentPosition.At(c, r) == 0;
}

void frm5inARow::ResetBoardState()
{
    ringColumn_ = ringRow_ = -1;
    winRings_.clear();
}

void frm5inARow::SetRing(int column, int row, std::uint32_t color)
{
    // Skipping an unchanged ring keeps mouse movement within one square from repainting.
    if (column == ringColumn_ && row == ringRow_ && color == ringColor_)
        return;
    ringColumn_ = column;
    // A negative column clears the ring, so the row is forced to -1 as well.
    ringRow_ = column >= 0 ? row : -1;
    ringColor_ = color;
    RedrawBoard();
}

void frm5inARow::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    SetRing(m.Word(2), m.Word(3), FiveInARowSideColor(m.Word(1)));
    PaintNow();
}

void frm5inARow::RedrawBoard()
{
    picBoard->Cls();
    // Eighteen lines each way bound the 17 squares; the last one sits at 240 + 17 * 435 = 7635
    // twips.
    const double end = kOrigin + 17 * kFiveInARowStep;
    for (int i = 0; i <= 17; ++i) {
        ThinLine(picBoard, kOrigin + i * kFiveInARowStep, kOrigin, kOrigin + i * kFiveInARowStep, end, 0x808080);
        ThinLine(picBoard, kOrigin, kOrigin + i * kFiveInARowStep, end, kOrigin + i * kFiveInARowStep, 0x808080);
    }
    // inset keeps crosses and circles 105 twips inside their square. Rings use 30, so a ring
    // stands outside the piece it marks.
    const double inset = 105;
    for (int c = 0; c <= 16; ++c)
        for (int r = 0; r <= 16; ++r) {
            const int v = CurrentPosition.At(c, r);
            const double x0 = kOrigin + c * kFiveInARowStep, y0 = kOrigin + r * kFiveInARowStep;
            if (v == 1) {
                picBoard->Line(x0 + inset, y0 + inset, x0 + kFiveInARowStep - inset, y0 + kFiveInARowStep - inset, 0x0000FF, 3);
                picBoard->Line(x0 + inset, y0 + kFiveInARowStep - inset, x0 + kFiveInARowStep - inset, y0 + inset, 0x0000FF, 3);
            } else if (v == 6) {
                picBoard->Circle(x0 + kFiveInARowStep / 2, y0 + kFiveInARowStep / 2, kFiveInARowStep / 2 - inset, 0xFF0000, 3);
            }
        }
    auto ring = [&](int c, int r, std::uint32_t color) {
        picBoard->Circle(kOrigin + c * kFiveInARowStep + kFiveInARowStep / 2, kOrigin + r * kFiveInARowStep + kFiveInARowStep / 2, kFiveInARowStep / 2 - 30, color, 2);
    };
    for (auto [c, r] : winRings_)
        ring(c, r, winColor_);
    if (ringColumn_ >= 0)
        ring(ringColumn_, ringRow_, ringColor_);
}

void frm5inARow::ShowBlink(const Move &move, bool on)
{
    if (on)
        SetRing(move.Word(2), move.Word(3), FiveInARowSideColor(move.Word(1)));
    else
        SetRing(-1, -1, 0);
}

void frm5inARow::ShowGameEnd()
{
    winRings_.clear();
    const LineFound line = FindFiveInRow(CurrentPosition);
    if (line.found) {
        for (int k = 0; k < 5; ++k)
            winRings_.push_back({line.column + k * kDirX[line.direction], line.row + k * kDirY[line.direction]});
        winColor_ = FiveInARowSideColor(line.winner);
    }
    // The hover ring is dropped so that only the winning rings remain.
    ringColumn_ = ringRow_ = -1;
    RedrawBoard();
}

bool frm5inARow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the board while waiting removes the hover ring; the event still goes on to the base
    // filter.
    if (watched == picBoard && event->type() == QEvent::Leave && waiting_)
        SetRing(-1, -1, 0);
    return BoardGameWindow::eventFilter(watched, event);
}
