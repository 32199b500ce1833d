/*
 * Runs the Tic Tac Toe window: a 3 x 3 grid of 1200-twip cells on a white picture, with marks read
 * from CurrentPosition, where 0 is an empty cell and 1 and 6 are the two sides. While a human turn
 * is awaited, hovering over an empty cell draws a light preview of the side's mark, and a click
 * sends "side column row" to TryHumanMove. RedrawBoard draws everything from the hover, blink and
 * winning-line fields, which the overrides only set.
 */
#include "boardgames/frmTicTacToe.h"

#include "boardgames/gamecatalogue.h"
#include "boardgames/linegames.h"

#include <QEvent>
#include <cmath>

namespace {
constexpr double kTicTacToeCell = 1200;   // twips per cell
constexpr double kTicTacToeMark = 720;    // size of an X or an O
constexpr std::uint32_t kGrid = 0x404040;
constexpr std::uint32_t kColor[2] = {0x0000FF, 0xFF0000};     // X red, O blue
constexpr std::uint32_t kPreview[2] = {0xC0C0FF, 0xFFC0C0};   // light red, light blue
// Side 6 uses the second entry of kColor and kPreview, and any other side uses the first.
int SideIndex(int side) { return side == 6 ? 1 : 0; }
} // namespace

frmTicTacToe::frmTicTacToe() : BoardGameWindow(117, "Tic Tac Toe")
{
    SetClientSizeTwips(4560, 5640);
    PlaceSideLabels(0, 360, 180, 900);
    PlaceSideLabels(1, 360, 600, 900);
    picBoard->setGeometry(PxRect(480, 1140, 3600, 3600));
    picBoard->SetBackColor(0xFFFFFF);
    PlaceRestart(1672, 4950);

    picBoard->onMouseMove = [this](int, double x, double y) {
        int c, r;
        const bool over = waiting_ && CellAtPoint(x, y, c, r) && CurrentPosition.At(c, r) == 0;
        const int nc = over ? c : -1, nr = over ? r : -1;
        // Redraws only when the hovered cell changes, not on every mouse move.
        if (nc != hoverColumn_ || nr != hoverRow_) {
            hoverColumn_ = nc;
            hoverRow_ = nr;
            RedrawBoard();
        }
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        int c, r;
        if (!waiting_ || !CellAtPoint(x, y, c, r))
            return;
        hoverColumn_ = hoverRow_ = -1;
        TryHumanMove(QString("%1 %2 %3").arg(turnSide_).arg(c).arg(r));
    };
    picBoard->installEventFilter(this);
}

bool frmTicTacToe::CellAtPoint(double x, double y, int &column, int &row)
{
    // Example: (2500, 100) gives column 2, row 0; floor keeps points left of or above the grid
    // negative, so they fail the test.
    column = static_cast<int>(std::floor(x / kTicTacToeCell));
    row = static_cast<int>(std::floor(y / kTicTacToeCell));
    return column >= 0 && column <= 2 && row >= 0 && row <= 2;
}

QString frmTicTacToe::KindName(int kind) const { return TicTacToeKindName(kind); }

void frmTicTacToe::ResetBoardState()
{
    hoverColumn_ = hoverRow_ = -1;
    blink_ = -1;
    showWin_ = false;
    lineWin_ = QLineF();
}

void frmTicTacToe::HighlightConsider(const QString &)
{
    // The computer's weighing only clears the previews.
    if (hoverColumn_ >= 0) {
        hoverColumn_ = hoverRow_ = -1;
        RedrawBoard();
        PaintNow();
    }
}

void frmTicTacToe::DrawMark(int column, int row, int side, std::uint32_t color)
{
    const double cx = column * kTicTacToeCell + kTicTacToeCell / 2, cy = row * kTicTacToeCell + kTicTacToeCell / 2, h = kTicTacToeMark / 2;
    // Side 1 draws crossed diagonals and any other side a circle, each 720 twips across.
    if (side == 1) {
        picBoard->Line(cx - h, cy - h, cx + h, cy + h, color, 4);
        picBoard->Line(cx - h, cy + h, cx + h, cy - h, color, 4);
    } else {
        picBoard->Circle(cx, cy, h, color, 4);
    }
}

void frmTicTacToe::RedrawBoard()
{
    picBoard->Cls();
    // Only the two inner lines each way are drawn, stopping 60 twips short of the edges.
    for (int i = 1; i <= 2; ++i) {
        picBoard->Line(i * kTicTacToeCell, 60, i * kTicTacToeCell, 3 * kTicTacToeCell - 60, kGrid, 3);
        picBoard->Line(60, i * kTicTacToeCell, 3 * kTicTacToeCell - 60, i * kTicTacToeCell, kGrid, 3);
    }
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 2; ++r) {
            const int v = CurrentPosition.At(c, r);
            // A placed mark wins over a blinking one, and a blinking one wins over the hover
            // preview.
            if (v == 1 || v == 6)
                DrawMark(c, r, v, kColor[SideIndex(v)]);
            else if (c * 3 + r == blink_ && blinkOn_)
                DrawMark(c, r, blinkSide_, kColor[SideIndex(blinkSide_)]);
            else if (c == hoverColumn_ && r == hoverRow_)
                DrawMark(c, r, turnSide_, kPreview[SideIndex(turnSide_)]);
        }
    if (showWin_)
        picBoard->Line(lineWin_.x1(), lineWin_.y1(), lineWin_.x2(), lineWin_.y2(), 0xFF00FF, 5);
}

void frmTicTacToe::ShowBlink(const Move &move, bool on)
{
    // blink_ codes the cell as column * 3 + row, the form RedrawBoard compares against.
    blink_ = move.Word(2) * 3 + move.Word(3);
    blinkSide_ = move.Word(1);
    blinkOn_ = on;
    RedrawBoard();
}

void frmTicTacToe::ShowGameEnd()
{
    const LineFound line = FindTicTacToeLine(CurrentPosition);
    if (!line.found)
        return;
    const double dx = kDirX[line.direction], dy = kDirY[line.direction];
    const double sx = line.column * kTicTacToeCell + kTicTacToeCell / 2, sy = line.row * kTicTacToeCell + kTicTacToeCell / 2;
    const double half = kTicTacToeMark / 2;
    // The line runs from half a mark before the first cell's centre to half a mark past the
    // third's; with a step of 1 across and 0 down starting at column 0, row 1, it goes from (240,
    // 1800) to (3360, 1800).
    lineWin_ = QLineF(sx - dx * half, sy - dy * half, sx + dx * (2 * kTicTacToeCell + half), sy + dy * (2 * kTicTacToeCell + half));
    showWin_ = true;
    RedrawBoard();
}

bool frmTicTacToe::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the picture clears a preview that no further mouse move would remove.
    if (watched == picBoard && event->type() == QEvent::Leave && hoverColumn_ >= 0) {
        hoverColumn_ = hoverRow_ = -1;
        RedrawBoard();
    }
    return BoardGameWindow::eventFilter(watched, event);
}
