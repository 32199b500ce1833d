/*
 * Runs the Quatro window. One board picture holds Red's eight-piece supply on the left, the 4 x 4
 * board in the middle and Blue's supply on the right, all in 1200-twip squares. The human first
 * clicks one of their own supply pieces that is still available, then an empty cell, and the text
 * "piece column row" goes to TryHumanMove. A supply frame (framed_) and a cell marker
 * (markColumn_, markRow_) show hovering, the computer's weighing and its animated move. At the end
 * of the game, hiddenLine_ makes the winning line blink.
 */
#include "boardgames/frmQuatro.h"

#include "boardgames/quatro.h"
#include "platform/clock.h"

#include <cmath>

namespace {
constexpr double kQuatroCell = 1200, kSupplyLeft = 0, kQuatroBoardLeft = 2640, kBlueLeft = 7680, kTop = 0;
constexpr std::uint32_t kQuatroGreen = 0x00C000, kQuatroFrame = 0x00C0C0, kMarker = 0x00FFFF;
// Each piece number encodes its look in four bits: 8 picks the colour, 4 the size (855 or 375
// twips), 2 round or square, 1 filled or outlined; DrawPiece reads the last two.
std::uint32_t QuatroPieceColor(int piece) { return piece & 8 ? 0xFF0000 : 0x0000FF; }
double PieceSize(int piece) { return piece & 4 ? 855 : 375; }
} // namespace

frmQuatro::frmQuatro() : BoardGameWindow(114, "Quatro")
{
    SetClientSizeTwips(10560, 6000);
    picBoard->setGeometry(PxRect(120, 840, 10320, 4 * kQuatroCell));
    picBoard->SetBackColor(0xC0C0C0);
    PlaceSideLabels(0, 240, 180, 900);
    PlaceSideLabels(1, 5280, 180, 900);

    picBoard->onMouseMove = [this](int, double x, double y) {
        if (!waiting_)
            return;
        const int piece = SupplyPieceAtPoint(x, y);
        // Pieces 0 to 7 belong to QuatroRed and 8 to 15 to the other side; a supply slot holding 1
        // means that piece has not been placed yet.
        const int own = turnSide_ == QuatroRed ? 0 : 8;
        if (piece >= own && piece < own + 8 && CurrentPosition.Board[QuatroSupplyCell + piece] == 1)
            SetFrame(piece);
        else
            SetFrame(selected_);
        int c, r;
        // The marker follows the mouse only once a piece is chosen and the cell is empty (-1).
        if (selected_ >= 0 && CellAtPoint(x, y, c, r) && CurrentPosition.At(c, r) == -1)
            SetMarker(c, r);
        else
            SetMarker(-1, -1);
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        if (!waiting_)
            return;
        const int piece = SupplyPieceAtPoint(x, y);
        const int own = turnSide_ == QuatroRed ? 0 : 8;
        // Clicking another of one's own pieces changes the choice at any time before placing.
        if (piece >= own && piece < own + 8 && CurrentPosition.Board[QuatroSupplyCell + piece] == 1) {
            selected_ = piece;
            SetFrame(piece);
            return;
        }
        int c, r;
        if (selected_ >= 0 && CellAtPoint(x, y, c, r) && CurrentPosition.At(c, r) == -1)
            TryHumanMove(QString("%1 %2 %3").arg(selected_).arg(c).arg(r));
    };
}

QPointF frmQuatro::SupplyCorner(int piece)
{
    // Example: piece 13 is in the right supply at 7680; k = 5 gives column 1 and row 1, so its
    // corner is (8880, 1200).
    const double left = piece < 8 ? kSupplyLeft : kBlueLeft;
    const int k = piece % 8;
    return QPointF(left + (k / 4) * kQuatroCell, kTop + (k % 4) * kQuatroCell);
}

QPointF frmQuatro::CellCorner(int column, int row) { return QPointF(kQuatroBoardLeft + column * kQuatroCell, kTop + row * kQuatroCell); }

int frmQuatro::SupplyPieceAtPoint(double x, double y)
{
    for (int piece = 0; piece < 16; ++piece) {
        const QPointF corner = SupplyCorner(piece);
        if (x >= corner.x() && x < corner.x() + kQuatroCell && y >= corner.y() && y < corner.y() + kQuatroCell)
            return piece;
    }
    return -1;
}

bool frmQuatro::CellAtPoint(double x, double y, int &column, int &row)
{
    // Points left of or above the board are rejected before the division, so the floors below are
    // never negative; the board ends at 2640 + 4 * 1200 = 7440, short of Blue's supply at 7680.
    if (x < kQuatroBoardLeft || y < kTop)
        return false;
    column = static_cast<int>(std::floor((x - kQuatroBoardLeft) / kQuatroCell));
    row = static_cast<int>(std::floor((y - kTop) / kQuatroCell));
    return column <= 3 && row <= 3;
}

void frmQuatro::ResetBoardState()
{
    selected_ = framed_ = -1;
    markColumn_ = markRow_ = -1;
    hiddenLine_ = -1;
    lineBlinks_ = 0;
}

void frmQuatro::SetFrame(int piece)
{
    if (framed_ == piece)
        return;
    framed_ = piece;
    RedrawBoard();
}

void frmQuatro::SetMarker(int column, int row)
{
    if (column == markColumn_ && row == markRow_)
        return;
    markColumn_ = column;
    markRow_ = row;
    RedrawBoard();
}

void frmQuatro::ClearConsidered()
{
    framed_ = -1;
    markColumn_ = markRow_ = -1;
    RedrawBoard();
}

void frmQuatro::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    framed_ = m.Word(1);
    markColumn_ = m.Word(2);
    markRow_ = m.Word(3);
    RedrawBoard();
    PaintNow();
}

void frmQuatro::DrawPiece(int piece, QPointF corner)
{
    const double size = PieceSize(piece);
    const double left = corner.x() + (kQuatroCell - size) / 2, top = corner.y() + (kQuatroCell - size) / 2;
    const std::uint32_t color = QuatroPieceColor(piece);
    if (piece & 2) {
        if (piece & 1)
            picBoard->FillCircle(left + size / 2, top + size / 2, size / 2, color, color);
        else
            picBoard->Circle(left + size / 2, top + size / 2, size / 2, color, 3);
    } else {
        if (piece & 1)
            picBoard->FillBox(left, top, left + size, top + size, color);
        else
            picBoard->Box(left, top, left + size, top + size, color, 3);
    }
}

void frmQuatro::RedrawBoard()
{
    picBoard->Cls();
    for (int i = 0; i <= 4; ++i) {
        picBoard->Line(kQuatroBoardLeft + i * kQuatroCell, kTop, kQuatroBoardLeft + i * kQuatroCell, kTop + 4 * kQuatroCell, kQuatroGreen, 2);
        picBoard->Line(kQuatroBoardLeft, kTop + i * kQuatroCell, kQuatroBoardLeft + 4 * kQuatroCell, kTop + i * kQuatroCell, kQuatroGreen, 2);
    }
    if (markColumn_ >= 0) {
        const QPointF corner = CellCorner(markColumn_, markRow_);
        picBoard->Box(corner.x() + 60, corner.y() + 60, corner.x() + kQuatroCell - 60, corner.y() + kQuatroCell - 60, kMarker, 3);
    }
    // Drawing order is grid, marker, supply pieces, placed pieces, then the frame on top.
    for (int piece = 0; piece < 16; ++piece)
        if (CurrentPosition.Board[QuatroSupplyCell + piece] == 1)
            DrawPiece(piece, SupplyCorner(piece));
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r <= 3; ++r) {
            const int piece = CurrentPosition.At(c, r);
            bool hidden = false;
            // Placed pieces on the blinking line are skipped while hiddenLine_ names it.
            if (hiddenLine_ >= 0)
                for (const auto &cell : QuatroLines()[hiddenLine_].cells)
                    hidden = hidden || (cell[0] == c && cell[1] == r);
            if (piece >= 0 && !hidden)
                DrawPiece(piece, CellCorner(c, r));
        }
    if (framed_ >= 0 && framed_ < 16) {
        const QPointF corner = SupplyCorner(framed_);
        picBoard->Box(corner.x() + 30, corner.y() + 30, corner.x() + kQuatroCell - 30, corner.y() + kQuatroCell - 30, kQuatroFrame, 2);
    }
}

bool frmQuatro::ShowAndPlayMove(const Move &move, bool byComputer, int run)
{
    // A computer's piece is framed in the supply three times, its target
    // marker blinks three times, then the piece moves onto its cell; a
    // human's placement, already seen on the board, is played at once.
    selected_ = -1;
    if (!byComputer) {
        framed_ = -1;
        markColumn_ = markRow_ = -1;
        ApplyMove(CurrentPosition, move);
        RedrawBoard();
        return true;
    }
    const int piece = move.Word(1), c = move.Word(2), r = move.Word(3);
    // Each of the three rounds hides and then shows the frame for 0.12 s apiece, 0.72 s in all; a
    // failing Pause returns false before ApplyMove, so the position stays unchanged.
    for (int i = 0; i < 3; ++i) {
        framed_ = -1;
        RedrawBoard();
        if (!Pause(0.12, run))
            return false;
        framed_ = piece;
        RedrawBoard();
        if (!Pause(0.12, run))
            return false;
    }
    framed_ = -1;
    // The frame stays off during the marker blinks; setting markColumn_ to -1 alone hides the
    // marker, because RedrawBoard tests only the column.
    for (int i = 0; i < 3; ++i) {
        markColumn_ = -1;
        RedrawBoard();
        if (!Pause(0.12, run))
            return false;
        markColumn_ = c;
        markRow_ = r;
        RedrawBoard();
        if (!Pause(0.12, run))
            return false;
    }
    markColumn_ = markRow_ = -1;
    ApplyMove(CurrentPosition, move);
    RedrawBoard();
    return true;
}

void frmQuatro::ShowGameEnd()
{
    // AnyLine gives a negative value when no line was made, and then nothing blinks.
    const int line = AnyLine(CurrentPosition);
    if (line < 0)
        return;
    const int run = ActiveRun();
    // Four hide-and-show rounds of 0.25 s each; lineBlinks_ rises once per round, so a full blink
    // adds 4.
    for (int i = 0; i < 4; ++i) {
        hiddenLine_ = line;
        ++lineBlinks_;
        RedrawBoard();
        if (!Pause(0.25, run))
            return;
        hiddenLine_ = -1;
        RedrawBoard();
        if (!Pause(0.25, run))
            return;
    }
}
