/*
 * Runs a chess board in which the human picks one of the pieces that can move and then one of its
 * target squares, while the base window drives the turns. PrepareHumanTurn fills legal_ with the
 * turn's move texts and movable_ with their from squares. Targets derives the picked piece's dots
 * from legal_, and ClickSquare turns a target click back into one of those texts for TryHumanMove.
 * Squares are column * 8 + row. CurrentPosition is drawn directly, so a computer's move shows its
 * blinks first and then the whole change at once.
 */
#include "boardgames/frmChess.h"

#include "boardgames/chess.h"
#include "boardgames/frmChooseChessPiece.h"
#include "common/dialogs.h"
#include "platform/chesspieces_ui.h"

#include <QFrame>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kChessSquare = 600, kChessBoardLeft = 840, kChessBoardTop = 720, kClientWidth = 6480;
constexpr std::uint32_t kChessDark = 0x808080, kChessLight = 0xC0C0C0;
constexpr std::uint32_t kBlink = 0x00FFFF, kPicked = 0x00FFFF, kTarget = 0x008000;
constexpr std::uint32_t kHighlight[2] = {0x0000FF, 0xFF0000};

int SquareOf(int column, int row) { return column * 8 + row; }
} // namespace

frmChess::frmChess() : BoardGameWindow(ChessGame, QStringLiteral("Chess"))
{
    // The window height is the board's top, plus its eight squares, plus 900 for the button row:
    // 720 + 4800 + 900 = 6420.
    SetClientSizeTwips(kClientWidth, kChessBoardTop + 8 * kChessSquare + 900);
    picBoard->setGeometry(PxRect(kChessBoardLeft, kChessBoardTop, 8 * kChessSquare, 8 * kChessSquare));
    // A black line round the board: its light squares are the window's grey.
    auto *border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(1);
    // The frame is one pixel larger on each side and sent behind the board, so only its outline
    // shows.
    border->setGeometry(picBoard->geometry().adjusted(-1, -1, 1, 1));
    border->lower();
    PlaceSideLabels(0, 240, 180, 900);
    PlaceSideLabels(1, 3000, 180, 900);
    const double buttonTop = kChessBoardTop + 8 * kChessSquare + 240;
    PlaceRestart(kChessBoardLeft, buttonTop);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setGeometry(PxRect(kChessBoardLeft + 8 * kChessSquare - 1215, buttonTop, 1215, 420));
    // The message line between the buttons: why a click did nothing.
    lblMessage = new QLabel(this);
    lblMessage->setAlignment(Qt::AlignCenter);
    // The label leaves 1215 + 120 clear at each end of the board's width, where the buttons sit:
    // it starts at 840 + 1335 = 2175 and is 4800 - 2430 - 240 = 2130 wide.
    lblMessage->setGeometry(PxRect(kChessBoardLeft + 1215 + 120, buttonTop, 8 * kChessSquare - 2 * 1215 - 240, 420));
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    picBoard->onMouseDown = [this](int, double x, double y) {
        int c, r;
        if (waiting_ && SquareAtPoint(x, y, c, r))
            ClickSquare(c, r);
    };
    // Closing the board also closes a promotion choice still open.
    connect(this, &ActivityWindow::hidden, this, [] {
        frmChooseChessPiece &chooser = TheWindow<frmChooseChessPiece>();
        if (chooser.IsShown())
            chooser.close();
    });
}

void frmChess::SetUpForm(int game, int whiteKind, int blackKind)
{
    // Any game number other than Suicide Chess falls back to Chess.
    game_ = game == SuicideChessGame ? SuicideChessGame : ChessGame;
    setWindowTitle(game_ == SuicideChessGame ? QStringLiteral("Suicide Chess") : QStringLiteral("Chess"));
    BoardGameWindow::SetUpForm(whiteKind, blackKind);
}

void frmChess::NewPosition()
{
    QString error;
    // An empty FEN and one that fails to read both fall back to the rules' usual start. The
    // reader's error text is not shown.
    if (startFen_.isEmpty() || !ReadChessFen(startFen_, CurrentPosition, error))
        Rules().NewGame(CurrentPosition);
}

bool frmChess::SquareAtPoint(double x, double y, int &column, int &row)
{
    column = static_cast<int>(std::floor(x / kChessSquare));
    row = static_cast<int>(std::floor(y / kChessSquare));
    // Same test as the checkers board with 600-unit squares: x = 4799 gives column 7, while x =
    // 4800 gives 8 and is rejected.
    return x >= 0 && y >= 0 && column <= 7 && row <= 7;
}

QPointF frmChess::SquareCentre(int column, int row)
{
    return QPointF(column * kChessSquare + kChessSquare / 2, row * kChessSquare + kChessSquare / 2);
}

std::uint32_t frmChess::SquareColor(int column, int row) { return (column + row) % 2 == 0 ? kChessLight : kChessDark; }

std::vector<int> frmChess::Targets() const
{
    std::vector<int> out;
    // With no piece picked there are no dots.
    if (selected_ < 0)
        return out;
    for (const QString &text : legal_) {
        const Move m = ParseMoveText(text);
        // Only moves from the picked square count. Their words 3 and 4 are the target, which is
        // kept once even when several moves, such as promotions to different pieces, share it.
        if (SquareOf(m.Word(1), m.Word(2)) != selected_)
            continue;
        const int target = SquareOf(m.Word(3), m.Word(4));
        if (std::find(out.begin(), out.end(), target) == out.end())
            out.push_back(target);
    }
    return out;
}

bool frmChess::IsMovable(int square) const
{
    return std::find(movable_.begin(), movable_.end(), square) != movable_.end();
}

void frmChess::ResetBoardState()
{
    highlight_[0] = highlight_[1] = -1;
    blink_ = -1;
    selected_ = -1;
    movable_.clear();
    legal_.clear();
    mustCapture_ = false;
    lblMessage->clear();
}

void frmChess::ClearConsidered()
{
    highlight_[0] = highlight_[1] = -1;
    RedrawBoard();
}

void frmChess::HighlightConsider(const QString &text)
{
    const Move m = ParseMoveText(text);
    for (int i = 0; i < 2; ++i) {
        const int c = m.Word(2 * i + 1), r = m.Word(2 * i + 2);
        // Each frame needs a move of at least four words whose square is on the board. Otherwise
        // that frame is cleared, so a text that is too short clears both.
        highlight_[i] = m.Count >= 4 && c >= 0 && c <= 7 && r >= 0 && r <= 7 ? SquareOf(c, r) : -1;
    }
    RedrawBoard();
    PaintNow();
}

void frmChess::RedrawBoard()
{
    picBoard->Cls();
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r) {
            const double x = c * kChessSquare, y = r * kChessSquare;
            // The blinking square takes the blink colour in place of its own, rather than being
            // framed.
            picBoard->FillBox(x, y, x + kChessSquare, y + kChessSquare, SquareOf(c, r) == blink_ ? kBlink : SquareColor(c, r));
            const int piece = CurrentPosition.At(c, r);
            // A PieceSide above zero marks an occupied square, and the piece is drawn to fill that
            // square's rectangle.
            if (PieceSide(piece) > 0)
                picBoard->Draw([&](QPainter &p) { DrawChessPiece(p, QRectF(x, y, kChessSquare, kChessSquare), piece); });
        }
    // The from and to frames use kHighlight[0] and kHighlight[1], so the two squares of a
    // considered move can be told apart.
    for (int i = 0; i < 2; ++i)
        if (highlight_[i] >= 0) {
            const double x = highlight_[i] / 8 * kChessSquare, y = highlight_[i] % 8 * kChessSquare;
            picBoard->Box(x + 15, y + 15, x + kChessSquare - 30, y + kChessSquare - 30, kHighlight[i], 3);
        }
    // The picked piece's frame and its target dots show only while a human's turn is waiting.
    if (waiting_ && selected_ >= 0) {
        const double x = selected_ / 8 * kChessSquare, y = selected_ % 8 * kChessSquare;
        picBoard->Box(x + 15, y + 15, x + kChessSquare - 30, y + kChessSquare - 30, kPicked, 3);
        for (int target : Targets()) {
            const QPointF centre = SquareCentre(target / 8, target % 8);
            picBoard->FillCircle(centre.x(), centre.y(), 75, kTarget, kTarget);
        }
    }
}

bool frmChess::PrepareHumanTurn(int side)
{
    ResetBoardState();
    MoveList list;
    GenerateMoves(CurrentPosition, side, list);
    for (int i = 0; i < list.MoveCount; ++i) {
        legal_.push_back(GameMoveText(list.Moves[i]));
        // Words 1 and 2 of each move are its from square, and each such square is listed once.
        const int square = SquareOf(list.Moves[i].Word(1), list.Moves[i].Word(2));
        if (!IsMovable(square))
            movable_.push_back(square);
    }
    if (legal_.empty()) {
        ShowMessage(QStringLiteral("No legal moves for you!"), mbOK);
        return false;
    }
    // Worked out once per turn, and used only to explain a refused click.
    mustCapture_ = game_ == SuicideChessGame && SuicideCaptureDue(CurrentPosition, side);
    waiting_ = true;
    RedrawBoard();
    return true;
}

void frmChess::ClickSquare(int column, int row)
{
    const int square = SquareOf(column, row);
    const std::vector<int> targets = Targets();
    // A click on a dot plays a move; any other click changes the selection.
    if (std::find(targets.begin(), targets.end(), square) != targets.end()) {
        // The trailing space limits matches to moves from the picked square to exactly this
        // square. For example, a piece picked at column 4, row 6 and clicked onto column 4, row 4
        // gives "4 6 4 4 ".
        const QString prefix = QStringLiteral("%1 %2 %3 %4 ").arg(selected_ / 8).arg(selected_ % 8).arg(column).arg(row);
        QStringList moves;
        for (const QString &text : legal_)
            if (text.startsWith(prefix))
                moves << text;
        QString text = moves.value(0);
        // Several matches differ only after the prefix, so the player is asked for a piece, and
        // the move text becomes the prefix plus that piece's number.
        if (moves.size() > 1) {
            // A pawn promoted in Suicide Chess becomes the piece the player picks.
            const int side = TurnSide();
            const int piece = TheWindow<frmChooseChessPiece>().ChosenReplacementPiece(side);
            // While the choice is open, the wait can end or the window can close; the click is
            // then dropped.
            if (!waiting_ || !IsShown())
                return;
            text = prefix + QString::number(piece);
        }
        lblMessage->clear();
        TryHumanMove(text);
        return;
    }
    // Clicking the picked piece again, or any square that cannot move, clears the pick. Clicking
    // another movable piece switches the pick to it.
    selected_ = IsMovable(square) && square != selected_ ? square : -1;
    // A piece of the side to move that cannot move while a capture is due.
    const bool refused = mustCapture_ && !IsMovable(square) && PieceSide(CurrentPosition.At(column, row)) == TurnSide();
    // When nothing is refused the line is cleared, so an old message does not outlive the next
    // click.
    lblMessage->setText(refused ? QStringLiteral("You must capture.") : QString());
    RedrawBoard();
}

bool frmChess::ShowAndPlayMove(const Move &move, bool byComputer, int run)
{
    selected_ = -1;
    movable_.clear();
    legal_.clear();
    // Only a computer's move blinks; a human's own move is applied at once.
    if (byComputer) {
        // The from square blinks three times, then the to square.
        for (int k = 0; k < 2; ++k) {
            const int c = move.Word(2 * k + 1), r = move.Word(2 * k + 2);
            // A square off the board ends the blinking early, and the code goes on to apply the
            // move below.
            if (c < 0 || c > 7 || r < 0 || r > 7)
                break;
            for (int i = 0; i < 3; ++i) {
                blink_ = SquareOf(c, r);
                RedrawBoard();
                // Emitted on each lit phase, six times for a full two-square blink.
                emit blinkShown();
                if (!Pause(0.12, run))
                    return false;
                blink_ = -1;
                RedrawBoard();
                if (!Pause(0.12, run))
                    return false;
            }
        }
    }
    // The position changes in one step, after the blinks.
    ApplyMove(CurrentPosition, move);
    RedrawBoard();
    return true;
}
