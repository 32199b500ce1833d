/*
 * Draws an 8 x 8 checkers board and lets a human build a move square by square with the mouse,
 * while the base window runs the game. PrepareHumanTurn lists the turn's legal moves as text and
 * the squares they start from. Hovering and clicking then grow path_, which is accepted only while
 * its text begins some legal move and is passed to TryHumanMove once it equals one. display_ is
 * the position drawn, kept apart from CurrentPosition so that ShowAndPlayMove can show a move hop
 * by hop before applying it. Squares are coded as column * 8 + row throughout.
 */
#include "boardgames/frmCheckers.h"

#include "boardgames/checkers.h"
#include "common/dialogs.h"

#include <algorithm>

#include <QEvent>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kCheckersSquare = 720, kCheckersPiece = 270;
constexpr std::uint32_t kCheckersDark = 0x606060, kCheckersLight = 0x0000C0, kRedPiece = 0x7070FF, kBlackPiece = 0x000000;
constexpr std::uint32_t kCheckersRing = 0x00FF00, kMovable = 0x00FFFF, kGold = 0x00C0FF;

// A crown over a king: gold with the side's colour round it.
void DrawCrown(Canvas *c, QPointF centre, std::uint32_t outline)
{
    // Seven points, given as offsets from the piece's centre, trace a crown whose three peaks lie
    // at negative y offsets, so they sit above the centre.
    const double x = centre.x(), y = centre.y();
    QPolygonF crown({QPointF(x - 150, y + 90), QPointF(x - 180, y - 90), QPointF(x - 80, y), QPointF(x, y - 120),
                     QPointF(x + 80, y), QPointF(x + 180, y - 90), QPointF(x + 150, y + 90)});
    FillPolygonThin(c, crown, kGold, outline);
}
} // namespace

frmCheckers::frmCheckers() : BoardGameWindow(102, "Checkers")
{
    SetClientSizeTwips(6720, 7380);
    picBoard->setGeometry(PxRect(480, 720, 8 * kCheckersSquare, 8 * kCheckersSquare));
    PlaceSideLabels(0, 240, 180, 900);
    PlaceSideLabels(1, 3120, 180, 900);
    PlaceRestart(480, 6720);
    btnClose = new QPushButton("Close", this);
    btnClose->setGeometry(PxRect(4785, 6720, 1215, 420));
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });

    picBoard->onMouseMove = [this](int, double x, double y) {
        int c, r;
        if (waiting_ && SquareAtPoint(x, y, c, r))
            HoverSquare(c, r);
        else
            HoverSquare(-1, -1);
    };
    picBoard->onMouseDown = [this](int, double x, double y) {
        int c, r;
        if (waiting_ && SquareAtPoint(x, y, c, r))
            ClickSquare(c, r);
    };
    picBoard->installEventFilter(this);
}

bool frmCheckers::SquareAtPoint(double x, double y, int &column, int &row)
{
    // Floor, not truncation: x = -100 gives column -1 rather than 0, and the x >= 0 test rejects
    // it. x = 1500 gives 1500 / 720 = 2.08, column 2. x = 5760 gives column 8, which fails column
    // <= 7.
    column = static_cast<int>(std::floor(x / kCheckersSquare));
    row = static_cast<int>(std::floor(y / kCheckersSquare));
    return x >= 0 && y >= 0 && column <= 7 && row <= 7;
}

QPointF frmCheckers::SquareCentre(int column, int row)
{
    return QPointF(column * kCheckersSquare + kCheckersSquare / 2, row * kCheckersSquare + kCheckersSquare / 2);
}

std::vector<int> frmCheckers::RingedSquares() const
{
    std::vector<int> out;
    // Each square is added at most once, even when it is both ringed and under the hover mark, so
    // one ring is drawn per square.
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r)
            if (rings_[c][r] || (c == hoverColumn_ && r == hoverRow_))
                out.push_back(c * 8 + r);
    return out;
}

void frmCheckers::ResetBoardState()
{
    display_ = CurrentPosition;
    for (auto &col : rings_)
        for (bool &b : col)
            b = false;
    hoverColumn_ = hoverRow_ = -1;
    path_.clear();
    movable_.clear();
    legal_.clear();
}

void frmCheckers::ClearConsidered()
{
    for (auto &col : rings_)
        for (bool &b : col)
            b = false;
    RedrawBoard();
}

void frmCheckers::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    for (auto &col : rings_)
        for (bool &b : col)
            b = false;
    // Reads the considered move's words in pairs as column and row. A trailing odd word and any
    // pair off the board are skipped, so a malformed text rings only its readable squares.
    for (int k = 0; k + 1 < m.Count; k += 2)
        if (m.Words[k] >= 0 && m.Words[k] <= 7 && m.Words[k + 1] >= 0 && m.Words[k + 1] <= 7)
            rings_[m.Words[k]][m.Words[k + 1]] = true;
    RedrawBoard();
    PaintNow();
}

void frmCheckers::RedrawBoard()
{
    picBoard->Cls();
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r) {
            // An odd column + row gives the dark colour: column 0, row 0 is light and column 0,
            // row 1 is dark.
            picBoard->FillBox(c * kCheckersSquare, r * kCheckersSquare, (c + 1) * kCheckersSquare, (r + 1) * kCheckersSquare, (c + r) % 2 ? kCheckersDark : kCheckersLight);
            const int piece = display_.At(c, r);
            const QPointF centre = SquareCentre(c, r);
            if (piece == CheckersRedMan || piece == CheckersRedKing)
                FillEllipseThin(picBoard, centre.x(), centre.y(), kCheckersPiece, kCheckersPiece, kRedPiece, kRedPiece);
            else if (piece == CheckersBlackMan || piece == CheckersBlackKing)
                FillEllipseThin(picBoard, centre.x(), centre.y(), kCheckersPiece, kCheckersPiece, kBlackPiece, kBlackPiece);
            if (piece == CheckersRedKing)
                DrawCrown(picBoard, centre, 0x0000FF);
            else if (piece == CheckersBlackKing)
                DrawCrown(picBoard, centre, 0x000000);
        }
    // Movable pieces are ringed only until the first square of a path is picked. After that, only
    // the path's rings and the hover ring remain.
    if (waiting_ && path_.empty())
        for (int sq : movable_)
            picBoard->Circle(SquareCentre(sq / 8, sq % 8).x(), SquareCentre(sq / 8, sq % 8).y(), kCheckersSquare / 2 - 30, kMovable, 2);
    // Ringed squares are drawn last, with a radius 15 smaller than the movable ring (315 against
    // 330), so both can show on one square.
    for (int sq : RingedSquares())
        picBoard->Circle(SquareCentre(sq / 8, sq % 8).x(), SquareCentre(sq / 8, sq % 8).y(), kCheckersSquare / 2 - 45, kCheckersRing, 3);
}

bool frmCheckers::PrepareHumanTurn(int side)
{
    ResetBoardState();
    MoveList list;
    GenerateMoves(CurrentPosition, side, list);
    for (int i = 0; i < list.MoveCount; ++i) {
        legal_.push_back(MoveText(list.Moves[i]));
        // Words 1 and 2 of a move are its starting square. A piece with several moves is listed
        // once in movable_.
        const int sq = list.Moves[i].Word(1) * 8 + list.Moves[i].Word(2);
        if (std::find(movable_.begin(), movable_.end(), sq) == movable_.end())
            movable_.push_back(sq);
    }
    // With no legal move the turn is refused, and false goes back to the caller.
    if (legal_.empty()) {
        ShowMessage("No legal moves for you!", mbOK);
        return false;
    }
    waiting_ = true; // the marks show from the first drawing of the turn
    RedrawBoard();
    return true;
}

QString frmCheckers::PathText(const std::vector<int> &path) const
{
    QString text;
    for (int sq : path) {
        if (!text.isEmpty())
            text += ' ';
        // Example: path {18, 27} gives "2 2 3 3", the same column and row words the legal move
        // texts are compared with.
        text += QString("%1 %2").arg(sq / 8).arg(sq % 8);
    }
    return text;
}

bool frmCheckers::PathPrefixOfLegalMove(const std::vector<int> &path) const
{
    const QString prefix = PathText(path);
    for (const QString &m : legal_)
        if (m == prefix || m.startsWith(prefix + ' '))
            return true;
    return false;
}

bool frmCheckers::IsMovable(int column, int row) const
{
    return std::find(movable_.begin(), movable_.end(), column * 8 + row) != movable_.end();
}

void frmCheckers::HoverSquare(int column, int row)
{
    bool show = false;
    if (column >= 0) {
        // With no path begun, only a movable piece is marked. Once a path exists, a square that
        // carries it toward some legal move is marked, and so is another movable piece, which a
        // click would start a new path from.
        if (IsMovable(column, row) && path_.empty())
            show = true;
        else if (!path_.empty()) {
            std::vector<int> longer = path_;
            longer.push_back(column * 8 + row);
            show = PathPrefixOfLegalMove(longer) || IsMovable(column, row);
        }
    }
    const int c = show ? column : -1, r = show ? row : -1;
    // Redraws only when the marked square changes, so mouse motion within one square does no
    // drawing.
    if (c == hoverColumn_ && r == hoverRow_)
        return;
    hoverColumn_ = c;
    hoverRow_ = r;
    RedrawBoard();
}

void frmCheckers::ClickSquare(int column, int row)
{
    const int sq = column * 8 + row;
    std::vector<int> longer = path_;
    longer.push_back(sq);
    // Extending the current path is tried first: a square that both extends it and holds a movable
    // piece continues the path rather than restarting it.
    if (!path_.empty() && PathPrefixOfLegalMove(longer)) {
        path_ = longer;
        rings_[column][row] = true;
        const QString text = PathText(path_);
        // Only an exact match with a legal move's text submits it. A partial multi-square path
        // just gains its ring and waits for the next click.
        if (std::find(legal_.begin(), legal_.end(), text) != legal_.end()) {
            hoverColumn_ = hoverRow_ = -1;
            TryHumanMove(text);
        }
        RedrawBoard();
        return;
    }
    // A click that neither extends the path nor hits a movable piece is ignored, and the path
    // stays as it was.
    if (IsMovable(column, row)) {
        // A new path from this piece; the old path's rings go.
        for (auto &col : rings_)
            for (bool &b : col)
                b = false;
        path_ = {sq};
        rings_[column][row] = true;
        RedrawBoard();
    }
}

bool frmCheckers::ShowAndPlayMove(const Move &move, bool, int run)
{
    // Square by square: the ring blinks three times, the piece hops there and
    // a jumped piece vanishes; the crown comes last.
    display_ = CurrentPosition;
    for (auto &col : rings_)
        for (bool &b : col)
            b = false;
    path_.clear();
    movable_.clear();
    hoverColumn_ = hoverRow_ = -1;
    // There are move.Count / 2 squares, read from words 1 and 2, then 3 and 4, and so on. Each
    // blinks three times at 0.12 s on and 0.12 s off, which is 0.72 s per square.
    const int squares = move.Count / 2;
    for (int k = 0; k < squares; ++k) {
        const int c = move.Word(2 * k + 1), r = move.Word(2 * k + 2);
        if (c < 0 || c > 7 || r < 0 || r > 7)
            return true;
        for (int i = 0; i < 3; ++i) {
            rings_[c][r] = true;
            RedrawBoard();
            // A false Pause ends the animation at once, and false tells the caller the move was
            // not played.
            if (!Pause(0.12, run))
                return false;
            rings_[c][r] = false;
            RedrawBoard();
            if (!Pause(0.12, run))
                return false;
        }
        // From the second square on, the piece moves from the previous square. A hop of two
        // columns is a jump, so the piece halfway between is lifted: going from (2, 5) to (4, 3)
        // clears (3, 4).
        if (k > 0) {
            const int pc = move.Word(2 * k - 1), pr = move.Word(2 * k);
            display_.At(c, r) = display_.At(pc, pr);
            display_.At(pc, pr) = 0;
            if (std::abs(c - pc) == 2)
                display_.At((c + pc) / 2, (r + pr) / 2) = 0;
            RedrawBoard();
        }
    }
    // The real position changes only here. Copying it back into display_ shows what the hops alone
    // cannot, such as a new crown.
    ApplyMove(CurrentPosition, move);
    display_ = CurrentPosition;
    RedrawBoard();
    return true;
}

bool frmCheckers::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the board clears the hover ring, so the ring does not linger on the last square that
    // was under the pointer.
    if (watched == picBoard && event->type() == QEvent::Leave && waiting_)
        HoverSquare(-1, -1);
    return BoardGameWindow::eventFilter(watched, event);
}
