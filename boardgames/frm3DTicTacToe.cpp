/*
 * Draws and drives the 3-D Tic Tac Toe window: four levels of 4 x 4 ovals, placed in twips by
 * CellLeft and CellTop, each level on its own shaded plane. Moving the mouse sets hover_ to the
 * empty cell under the pointer, and a click sends "side x y z" to TryHumanMove. The engine's
 * considered move, the blinking last move and the winning row each set their own field, and
 * RedrawBoard then repaints everything from CurrentPosition. Cells are indexed by CubeIndex
 * throughout, and -1 in any of these fields means nothing is marked.
 */
#include "boardgames/frm3DTicTacToe.h"

#include "boardgames/linegames.h"

#include <QEvent>

namespace {
constexpr double kOvalW = 900, kOvalH = 210;
// Side 11 is filled 0xFF0000 and every other side 0x0000FF; CubeLightColor gives the paler tint of
// the same choice for hover and considered cells.
std::uint32_t SolidColor(int side) { return side == 11 ? 0xFF0000 : 0x0000FF; }
std::uint32_t CubeLightColor(int side) { return side == 11 ? 0xFFC0C0 : 0xC0C0FF; }
} // namespace

frm3DTicTacToe::frm3DTicTacToe() : BoardGameWindow(116, "3-D Tic Tac Toe")
{
    SetClientSizeTwips(8040, 5400);
    picBoard->setGeometry(PxRect(0, 0, 5280, 5400));
    picBoard->SetBackColor(0xFFFFFF);
    PlaceSideLabels(0, 5280, 600, 780);
    PlaceSideLabels(1, 5280, 1080, 780);
    PlaceRestart(5880, 1800);

    picBoard->onMouseMove = [this](int, double x, double y) {
        int cx, cy, cz;
        int h = -1;
        // Only an empty cell gets a hover mark, and only while waiting_ is set; the redraw below
        // runs only when the hovered cell changes, so moving within one oval does not repaint.
        if (waiting_ && CellAtPoint(x, y, cx, cy, cz) && CurrentPosition.Board[CubeIndex(cx, cy, cz)] == 0)
            h = CubeIndex(cx, cy, cz);
        if (h != hover_) {
            hover_ = h;
            RedrawBoard();
        }
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        int cx, cy, cz;
        if (!waiting_ || !CellAtPoint(x, y, cx, cy, cz))
            return;
        hover_ = -1;
        TryHumanMove(QString("%1 %2 %3 %4").arg(turnSide_).arg(cx).arg(cy).arg(cz));
    };
    picBoard->installEventFilter(this);
}

bool frm3DTicTacToe::CellAtPoint(double px, double py, int &cx, int &cy, int &cz)
{
    for (int z = 0; z <= 3; ++z)
        for (int y = 0; y <= 3; ++y)
            for (int x = 0; x <= 3; ++x) {
                const double rx = kOvalW / 2, ry = kOvalH / 2;
                // Each oval is tested with the ellipse equation scaled by its half-axes. For cell
                // (0, 0, 0) the centre is (870, 1185), so a point 450 across from it gives exactly
                // 1.0 and still counts. The first oval found in z, y, x order wins.
                const double dx = (px - (CellLeft(x, y) + rx)) / rx, dy = (py - (CellTop(y, z) + ry)) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    cx = x;
                    cy = y;
                    cz = z;
                    return true;
                }
            }
    return false;
}

void frm3DTicTacToe::ResetBoardState()
{
    hover_ = considered_ = blink_ = winLine_ = -1;
}

void frm3DTicTacToe::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    // Words 2 to 4 of the move are x, y and z, and word 1 is the side. The hover mark is dropped,
    // and PaintNow shows the result at once.
    considered_ = CubeIndex(m.Word(2), m.Word(3), m.Word(4));
    consideredSide_ = m.Word(1);
    hover_ = -1;
    RedrawBoard();
    PaintNow();
}

void frm3DTicTacToe::RedrawBoard()
{
    picBoard->Cls();
    std::vector<int> winCells;
    if (winLine_ >= 0)
        for (const CubeCell &c : Fill3DRows()[winLine_])
            winCells.push_back(CubeIndex(c.x, c.y, c.z));
    for (int z = 0; z <= 3; ++z) {
        // The level's plane, a light parallelogram under its cells.
        QPolygonF plane;
        // The plane reaches 60 twips past the front and back rows' ovals and 120 to either side,
        // skewed like the rows themselves.
        const double top0 = CellTop(0, z) + kOvalH + 60, top3 = CellTop(3, z) - 60;
        plane << QPointF(CellLeft(0, 0) - 120, top0) << QPointF(CellLeft(3, 0) + kOvalW + 120, top0)
              << QPointF(CellLeft(3, 3) + kOvalW + 120, top3) << QPointF(CellLeft(0, 3) - 120, top3);
        FillPolygonThin(picBoard, plane, 0xF0E8E0, 0xC0B0A0);
        // Rows are drawn from y = 3, the highest on screen, down to y = 0, so nearer ovals are
        // painted after the ones behind them.
        for (int y = 3; y >= 0; --y)
            for (int x = 0; x <= 3; ++x) {
                const int i = CubeIndex(x, y, z);
                const int v = CurrentPosition.Board[i];
                std::uint32_t fill = 0xFFFFFF;
                // A placed piece outranks the blink, which outranks the considered move, which
                // outranks the hover tint.
                if (v == 2 || v == 11)
                    fill = SolidColor(v);
                else if (i == blink_ && blinkOn_)
                    fill = SolidColor(blinkSide_);
                else if (i == considered_)
                    fill = CubeLightColor(consideredSide_);
                else if (i == hover_)
                    fill = CubeLightColor(turnSide_);
                const bool win = std::find(winCells.begin(), winCells.end(), i) != winCells.end();
                const double rx = kOvalW / 2, ry = kOvalH / 2;
                const double cx = CellLeft(x, y) + rx, cy = CellTop(y, z) + ry;
                FillEllipseThin(picBoard, cx, cy, rx, ry, fill, fill);
                // Cells of the winning row get a thicker 0x00C000 outline drawn over their fill.
                picBoard->Ellipse(cx, cy, rx, ry, win ? 0x00C000 : 0x000000, win ? 4 : 2);
            }
    }
}

void frm3DTicTacToe::ShowBlink(const Move &move, bool on)
{
    // blinkOn_ switches the moved cell between its side's solid colour and its normal look; the
    // index stays set until HideBlink.
    blink_ = CubeIndex(move.Word(2), move.Word(3), move.Word(4));
    blinkSide_ = move.Word(1);
    blinkOn_ = on;
    RedrawBoard();
}

void frm3DTicTacToe::ShowGameEnd()
{
    const LineFound line = Find3DLine(CurrentPosition);
    // winLine_ indexes Fill3DRows, so RedrawBoard can outline the four cells of the row that
    // Find3DLine reports.
    winLine_ = line.found ? line.index : -1;
    RedrawBoard();
}

bool frm3DTicTacToe::eventFilter(QObject *watched, QEvent *event)
{
    // When the pointer leaves the board the hover mark is cleared; the event still goes on to the
    // base filter.
    if (watched == picBoard && event->type() == QEvent::Leave && hover_ >= 0) {
        hover_ = -1;
        RedrawBoard();
    }
    return BoardGameWindow::eventFilter(watched, event);
}
