/*
 * Runs the Othello board window on top of BoardGameWindow: the board picture is an 8 x 8 grid of
 * 720-twip cells, with discs drawn from CurrentPosition. While a human turn is awaited,
 * PrepareHumanTurn fills a column-by-row table of legal targets. Mouse moves then put a ring in
 * the side's colour on a legal cell, and a click sends the move text to TryHumanMove. One ring,
 * held in ringColumn_, ringRow_ and ringColor_, also shows the computer's considered and blinking
 * moves, and SetRing redraws only when one of them changes.
 */
#include "boardgames/frmOthello.h"

#include "boardgames/othello.h"
#include "common/dialogs.h"

#include <QEvent>
#include <cmath>

namespace {
constexpr double kBoard = 5775, kOthelloCell = 720, kOthelloDisc = 495;
constexpr std::uint32_t kOthelloGreen = 0x00C000;
std::uint32_t DiscColor(int side) { return side == OthelloWhite ? 0xFFFFFF : 0x000000; }
} // namespace

frmOthello::frmOthello() : BoardGameWindow(103, "Othello")
{
    SetClientSizeTwips(6255, 6735);
    picBoard->setGeometry(PxRect(240, 720, kBoard, kBoard));
    picBoard->SetBackColor(kOthelloGreen);
    PlaceSideLabels(0, 240, 180, 900);
    PlaceSideLabels(1, 3120, 180, 900);

    picBoard->onMouseMove = [this](int, double x, double y) {
        if (!waiting_)
            return;
        int c, r;
        if (CellAtPoint(x, y, c, r) && legal_[c][r])
            SetRing(c, r, DiscColor(turnSide_));
        else
            SetRing(-1, -1, 0);
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        int c, r;
        if (!waiting_ || !CellAtPoint(x, y, c, r) || !legal_[c][r])
            return;
        // The ring is dropped without a redraw, so after the move the next SetRing compares
        // against no ring at all.
        ringColumn_ = ringRow_ = -1;
        TryHumanMove(QString("%1 %2 %3").arg(turnSide_).arg(c).arg(r));
    };
    picBoard->installEventFilter(this);
}

bool frmOthello::CellAtPoint(double x, double y, int &column, int &row)
{
    // floor, not truncation, keeps points just left of or above the board negative: x = -10 gives
    // floor(-0.014) = -1 and fails the range test, while truncation would give 0. x = 1500, y =
    // 3000 gives column 2, row 4.
    column = static_cast<int>(std::floor(x / kOthelloCell));
    row = static_cast<int>(std::floor(y / kOthelloCell));
    return column >= 0 && column <= 7 && row >= 0 && row <= 7;
}

void frmOthello::ResetBoardState()
{
    ringColumn_ = ringRow_ = -1;
    legalCount_ = 0;
    for (auto &col : legal_)
        for (bool &b : col)
            b = false;
}

bool frmOthello::PrepareHumanTurn(int side)
{
    MoveList list;
    GenerateMoves(CurrentPosition, side, list);
    // ResetBoardState clears the table and zeroes legalCount_, so it must run before both are
    // filled.
    ResetBoardState();
    legalCount_ = list.MoveCount;
    for (int i = 0; i < list.MoveCount; ++i)
        legal_[list.Moves[i].Word(2)][list.Moves[i].Word(3)] = true;
    if (legalCount_ == 0) {
        ShowMessage("No legal moves for you!", mbOK);
        return false;
    }
    return true;
}

void frmOthello::SetRing(int column, int row, std::uint32_t color)
{
    // Any negative coordinate means no ring; both become -1 so that the comparison below and
    // RedrawBoard see a single form.
    if (column < 0 || row < 0)
        column = row = -1;
    if (column == ringColumn_ && row == ringRow_ && color == ringColor_)
        return;
    ringColumn_ = column;
    ringRow_ = row;
    ringColor_ = color;
    RedrawBoard();
}

void frmOthello::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    SetRing(m.Word(2), m.Word(3), DiscColor(m.Word(1)));
    PaintNow();
}

void frmOthello::RedrawBoard()
{
    picBoard->Cls();
    for (int i = 0; i <= 8; ++i) {
        ThinLine(picBoard, i * kOthelloCell, 0, i * kOthelloCell, 8 * kOthelloCell, 0x000000);
        ThinLine(picBoard, 0, i * kOthelloCell, 8 * kOthelloCell, i * kOthelloCell, 0x000000);
    }
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r) {
            const int v = CurrentPosition.At(c, r);
            if (v == OthelloBlack || v == OthelloWhite)
                FillEllipseThin(picBoard, c * kOthelloCell + kOthelloCell / 2, r * kOthelloCell + kOthelloCell / 2, kOthelloDisc / 2, kOthelloDisc / 2, DiscColor(v), DiscColor(v));
        }
    // The ring radius, 720 / 2 - 45 = 315 twips, keeps it inside the cell's lines.
    if (ringColumn_ >= 0)
        picBoard->Circle(ringColumn_ * kOthelloCell + kOthelloCell / 2, ringRow_ * kOthelloCell + kOthelloCell / 2, kOthelloCell / 2 - 45, ringColor_, 3);
}

void frmOthello::ShowBlink(const Move &move, bool on)
{
    // The ring in the side's colour, then in the board's colour.
    SetRing(move.Word(2), move.Word(3), on ? DiscColor(move.Word(1)) : kOthelloGreen);
}

bool frmOthello::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picBoard && event->type() == QEvent::Leave && waiting_)
        SetRing(-1, -1, 0);
    return BoardGameWindow::eventFilter(watched, event);
}
