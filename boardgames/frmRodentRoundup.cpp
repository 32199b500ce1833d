/*
 * Runs the Divovo Zirarud window. Fifteen grid positions, three columns by five rows, are coded as
 * column * 5 + row, and only the ones IsRodentPoint accepts are drawn and clickable.
 * PrepareHumanTurn stores each legal move as text. A click on a piece with a legal move selects
 * it, and a click on a point it can reach sends "fromColumn fromRow toColumn toRow" to
 * TryHumanMove. markFrom_ and markTo_ ring the computer's considered move and the blinking points
 * of a move being played, and a status line counts cat moves since the last advance.
 */
#include "boardgames/frmRodentRoundup.h"

#include "boardgames/rodentroundup.h"
#include "common/dialogs.h"
#include "platform/artwork_ui.h"
#include "platform/fonts_ui.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRodentRoundupStep = 960, kRodentRoundupPiece = 480;
constexpr std::uint32_t kLine = 0x000000, kPeg = 0x004080, kRodentRoundupMark = 0x00FFFF, kChosen = 0x00FF00;
int PointCode(int column, int row) { return column * 5 + row; }
} // namespace

frmRodentRoundup::frmRodentRoundup() : BoardGameWindow(113, "Divovo Zirarud")
{
    SetClientSizeTwips(6720, 6600);
    picBoard->setGeometry(PxRect(0, 0, 3240, 5520));
    picBoard->SetBackColor(0xC0C0C0);
    PlaceSideLabels(0, 3240, 120, 900);
    PlaceSideLabels(1, 3240, 6000, 900);
    lblStatus = new QLabel(this);
    lblStatus->setFont(VbFont("Verdana", 10));
    lblStatus->setGeometry(PxRect(240, 5580, 6240, 360));
    lblStatus->hide();

    picBoard->onMouseDown = [this](int, double x, double y) {
        int c, r;
        if (waiting_ && PointAtPosition(x, y, c, r))
            ClickPoint(c, r);
    };
}

// Pieces stand at top r * 960 + 360, left c * 960 + 600 (480 twips), pegs at their centres.
QPointF frmRodentRoundup::PointCentre(int column, int row)
{
    // Example: point (1, 2) has its centre at x = 960 + 600 + 240 = 1800, y = 1920 + 360 + 240 =
    // 2520.
    return QPointF(column * kRodentRoundupStep + 600 + kRodentRoundupPiece / 2, row * kRodentRoundupStep + 360 + kRodentRoundupPiece / 2);
}

bool frmRodentRoundup::PointAtPosition(double x, double y, int &column, int &row)
{
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 4; ++r) {
            const QPointF p = PointCentre(c, r);
            // A hit is any position inside the 480-twip square of a piece, measured from the
            // point's centre.
            if (IsRodentPoint(c, r) && std::abs(x - p.x()) <= kRodentRoundupPiece / 2 && std::abs(y - p.y()) <= kRodentRoundupPiece / 2) {
                column = c;
                row = r;
                return true;
            }
        }
    return false;
}

std::vector<int> frmRodentRoundup::MarkedPoints() const
{
    std::vector<int> out;
    for (int p : {markFrom_, markTo_})
        if (p >= 0)
            out.push_back(p);
    return out;
}

void frmRodentRoundup::ResetBoardState()
{
    selected_ = markFrom_ = markTo_ = -1;
    legal_.clear();
}

void frmRodentRoundup::ClearConsidered()
{
    markFrom_ = markTo_ = -1;
    RedrawBoard();
}

void frmRodentRoundup::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    markFrom_ = PointCode(m.Word(1), m.Word(2));
    markTo_ = PointCode(m.Word(3), m.Word(4));
    RedrawBoard();
    PaintNow();
}

void frmRodentRoundup::RedrawBoard()
{
    picBoard->Cls();
    // Each pair a < b is tested once, so every link is drawn once; a code splits back into column
    // a / 5 and row a % 5.
    for (int a = 0; a < 15; ++a)
        for (int b = a + 1; b < 15; ++b)
            if (PointLinks(a / 5, a % 5, b / 5, b % 5)) {
                const QPointF p = PointCentre(a / 5, a % 5), q = PointCentre(b / 5, b % 5);
                picBoard->Line(p.x(), p.y(), q.x(), q.y(), kLine, 2);
            }
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 4; ++r) {
            if (!IsRodentPoint(c, r))
                continue;
            const QPointF p = PointCentre(c, r);
            picBoard->FillCircle(p.x(), p.y(), 90, kPeg, kPeg);
            const int piece = CurrentPosition.At(c, r);
            const double left = p.x() - kRodentRoundupPiece / 2, top = p.y() - kRodentRoundupPiece / 2;
            if (piece >= FirstCat && piece <= LastCat)
                picBoard->DrawImageScaled(left, top, kRodentRoundupPiece, kRodentRoundupPiece, CatPicture(piece - FirstCat));
            else if (piece == MousePiece)
                picBoard->DrawImageScaled(left, top, kRodentRoundupPiece, kRodentRoundupPiece, MousePicture());
            const int code = PointCode(c, r);
            if (code == markFrom_ || code == markTo_)
                picBoard->Circle(p.x(), p.y(), kRodentRoundupPiece / 2 + 45, kRodentRoundupMark, 3);
            // The selection ring is drawn after the mark ring, so when both fall on the same point
            // the chosen colour wins.
            if (code == selected_)
                picBoard->Circle(p.x(), p.y(), kRodentRoundupPiece / 2 + 45, kChosen, 3);
        }
    const int count = CurrentPosition.CatMovesSinceAdvance;
    lblStatus->setText(QStringLiteral("Number of cat moves since last advance: %1").arg(count));
    // The line is hidden while the count is 0.
    lblStatus->setVisible(count > 0);
}

bool frmRodentRoundup::PrepareHumanTurn(int side)
{
    // Resetting first empties legal_, so moves from an earlier turn never remain.
    ResetBoardState();
    MoveList list;
    GenerateMoves(CurrentPosition, side, list);
    for (int i = 0; i < list.MoveCount; ++i)
        legal_.push_back(MoveText(list.Moves[i]));
    if (legal_.empty()) {
        ShowMessage("No legal moves for you!", mbOK);
        return false;
    }
    return true;
}

void frmRodentRoundup::ClickPoint(int column, int row)
{
    // A piece that can move is chosen; with one chosen, a point it can reach plays.
    const QString from = QString("%1 %2").arg(column).arg(row);
    // A legal move that begins with the clicked point's column and row makes it the chosen piece,
    // even when another piece was already chosen.
    for (const QString &m : legal_)
        if (m.startsWith(from + ' ')) {
            selected_ = PointCode(column, row);
            RedrawBoard();
            return;
        }
    if (selected_ < 0)
        return;
    // Otherwise the click is a destination, and it plays only when this exact text is among the
    // legal moves; any other click does nothing.
    const QString move = QString("%1 %2 %3 %4").arg(selected_ / 5).arg(selected_ % 5).arg(column).arg(row);
    if (std::find(legal_.begin(), legal_.end(), move) != legal_.end())
        TryHumanMove(move);
}

bool frmRodentRoundup::BlinkPoint(int column, int row, int run)
{
    // Three on-and-off rounds of 0.12 s each; a false Pause stops the blinking and is passed on to
    // the caller.
    for (int i = 0; i < 3; ++i) {
        markFrom_ = PointCode(column, row);
        RedrawBoard();
        if (!Pause(0.12, run))
            return false;
        markFrom_ = -1;
        RedrawBoard();
        if (!Pause(0.12, run))
            return false;
    }
    return true;
}

bool frmRodentRoundup::ShowAndPlayMove(const Move &move, bool, int run)
{
    selected_ = markFrom_ = markTo_ = -1;
    // Human and computer moves alike blink the source and then the target; if either blink is cut
    // off, ApplyMove is skipped and false is returned.
    if (!BlinkPoint(move.Word(1), move.Word(2), run) || !BlinkPoint(move.Word(3), move.Word(4), run))
        return false;
    ApplyMove(CurrentPosition, move);
    RedrawBoard();
    return true;
}
