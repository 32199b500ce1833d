// The chess window's wiring: computer games from small positions end with
// their messages, a human's picks and clicks, the promotion choice of
// Suicide Chess, the check note, and closing during a blink, a human's wait
// or the promotion choice.
#include "boardgames/chess.h"
#include "boardgames/frmChess.h"
#include "boardgames/frmChooseChessPiece.h"
#include "boardgames/frmStartGame.h"
#include "boardgames/gamecatalogue.h"
#include "common/dialogs.h"
#include "platform/chesspieces_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <gtest/gtest.h>

// Declared without a header so the menu test below can register the board-game activities before
// launching them by caption.
void RegisterActivities_boardgames();

namespace {

// Square index used by Highlighted, Selected, Targets and BlinkingSquare: column times eight plus
// row, so (7, 0) is 56 and (7, 7) is 63.
int Square(int column, int row) { return column * 8 + row; }

void ClickSquare(frmChess &window, int column, int row)
{
    // Presses the left button at the square's centre on the board picture, the same path a real
    // click takes, so selection and move logic run unchanged.
    const QPointF centre = frmChess::SquareCentre(column, row);
    window.BoardPicture()->onMouseDown(Qt::LeftButton, centre.x(), centre.y());
}

// Messages seen, answered with OK.
struct Messages {
    // Dialog texts in the order they appeared.
    std::vector<QString> seen;
    // Declared after seen, so the vector exists before any dialog can reach the lambda; the lambda
    // captures this, so a Messages object must stay where it was made.
    ScopedDialogResponder responder{[this](const DialogRequest &r) {
        seen.push_back(r.text);
        return DialogAnswer{idOK, {}};
    }};
};

DialogProvider NoMessageExpected()
{
    // Any dialog fails the test but is still answered with OK, so the game goes on and later
    // checks still report.
    return [](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected message " << r.text.toStdString();
        return DialogAnswer{idOK, {}};
    };
}

TEST(ChessWindow, ComputerGamesEndWithTheirMessages)
{
    struct Case {
        int game;
        const char *fen;
        const char *message;
        const char *caption;
    };
    // Each position ends after the computer's first move: a rook mate, the last White piece taken
    // in Suicide Chess, and a lone knight that cannot mate.
    const Case cases[] = {
        {ChessGame, "k7/8/1K6/8/8/8/8/7R w - - 0 1", "Checkmate.  White wins!", "Chess"},
        {SuicideChessGame, "8/8/8/8/8/8/1p6/K7 w - - 0 1", "Black wins!", "Suicide Chess"},
        {ChessGame, "7k/8/8/8/8/8/8/KN6 w - - 0 1", "Not enough pieces to checkmate.  Tie game!", "Chess"},
    };
    for (const Case &c : cases) {
        frmChess window;
        window.SetStartPosition(c.fen);
        Messages messages;
        QString ended;
        int blinks = 0;
        QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&] { ++blinks; });
        QObject::connect(&window, &BoardGameWindow::gameEnded, &window, [&](const QString &m) {
            ended = m;
            EXPECT_EQ(window.windowTitle(), c.caption);
            // Closing is deferred to the event loop, so it happens after gameEnded has been
            // handled rather than in the middle of its emission.
            QTimer::singleShot(0, &window, [&window] { window.close(); });
        });
        // Both sides use player kind 4; SetUpForm returns once the window has closed, so the
        // checks below see the finished game.
        window.SetUpForm(c.game, 4, 4);
        EXPECT_EQ(ended, c.message) << c.fen;
        ASSERT_FALSE(messages.seen.empty()) << c.fen;
        EXPECT_EQ(messages.seen.back(), c.message);
        // One move: its from square three times, then its to square three times.
        EXPECT_EQ(blinks, 6) << c.fen;
        // The end leaves the restart button visible to the player.
        EXPECT_TRUE(window.GameOver());
        EXPECT_TRUE(window.RestartButton()->isVisibleTo(&window));
        EXPECT_EQ(window.SideLabel(0)->text(), PlayerKindName(4));
    }
}

TEST(ChessWindow, ComputerMoveBlinksFromThenToAndHighlightsWhatItConsiders)
{
    frmChess window;
    window.SetStartPosition("k7/8/1K6/8/8/8/8/7R w - - 0 1");
    ScopedDialogResponder responder(AnswerEverything());
    std::vector<int> blinked;
    QObject::connect(&window, &BoardGameWindow::blinkShown, &window,
                     [&] { blinked.push_back(window.BlinkingSquare()); });
    // Move text reads from column, from row, to column, to row and promoted piece, so this
    // highlights squares 63 and 56.
    window.HighlightConsider("7 7 7 0 0");
    EXPECT_EQ(window.Highlighted(0), Square(7, 7));
    EXPECT_EQ(window.Highlighted(1), Square(7, 0));
    QObject::connect(&window, &BoardGameWindow::gameEnded, &window,
                     [&] { QTimer::singleShot(0, &window, [&window] { window.close(); }); });
    window.SetUpForm(ChessGame, 4, 4);
    // The rook's from square blinks three times before its to square does, matching the count of
    // six in the test above.
    const std::vector<int> expected = {Square(7, 7), Square(7, 7), Square(7, 7), Square(7, 0), Square(7, 0), Square(7, 0)};
    EXPECT_EQ(blinked, expected);
    EXPECT_EQ(CurrentPosition.At(7, 0), WhiteRook);
    // The square colours: light where column + row is even.
    EXPECT_EQ(frmChess::SquareColor(0, 0), 0xC0C0C0u);
    EXPECT_EQ(frmChess::SquareColor(1, 0), 0x808080u);
    // At 600 units a square, this point lies inside column 2, row 3, whose sum 5 is odd, so it is
    // the dark grey.
    EXPECT_EQ(window.BoardPicture()->Point(600 * 2 + 30, 600 * 3 + 30), 0x808080);
}

TEST(ChessWindow, HumanPicksAMovablePieceAndClicksATarget)
{
    frmChess window;
    // An empty start text gives the usual opening position, with the human as White against kind
    // 4.
    window.SetStartPosition(QString());
    ScopedDialogResponder responder(NoMessageExpected());
    int turns = 0;
    // The first human turn makes the moves; the second, after the computer's answer, only closes
    // the window, so turns ends at 2.
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        ++turns;
        // The clicks run from the event loop after humanTurnStarted returns, when the window is
        // already waiting for input.
        QTimer::singleShot(0, &window, [&] {
            if (turns == 1) {
                ClickSquare(window, 4, 7); // the king cannot move: nothing picked
                EXPECT_EQ(window.Selected(), -1);
                ClickSquare(window, 4, 6);
                EXPECT_EQ(window.Selected(), Square(4, 6));
                // The pawn's targets list the single step first, then the double step.
                EXPECT_EQ(window.Targets(), (std::vector<int>{Square(4, 5), Square(4, 4)}));
                ClickSquare(window, 4, 3); // no target: the pick goes
                EXPECT_EQ(window.Selected(), -1);
                ClickSquare(window, 4, 6);
                // Picking the pawn again and clicking the double step plays the move and ends the
                // wait.
                ClickSquare(window, 4, 4);
                EXPECT_FALSE(window.WaitingForHuman());
            } else {
                window.close();
            }
        });
    });
    window.SetUpForm(ChessGame, 0, 4);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(CurrentPosition.At(4, 4), WhitePawn);
    EXPECT_EQ(CurrentPosition.At(4, 6), 0);
    // Apart from the pawn, only the computer's one answer changed the board.
    GamePosition afterPawn;
    // The expected board after the pawn move alone; comparing it with the real board counts the
    // squares the computer's reply touched.
    NewChessGame(afterPawn);
    CurrentGame = ChessGame;
    ApplyMove(afterPawn, QStringLiteral("4 6 4 4 0"));
    int changed = 0;
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r)
            changed += CurrentPosition.At(c, r) != afterPawn.At(c, r);
    // A plain move empties one square and fills another, hence 2.
    EXPECT_EQ(changed, 2);
    EXPECT_FALSE(window.IsShown());
}

TEST(ChessWindow, SuicideChessSaysWhenACaptureIsDue)
{
    frmChess window;
    // White's e2 pawn can take the d3 pawn, so in Suicide Chess every other White move is refused.
    window.SetStartPosition("4k3/8/8/8/8/3p4/4P3/K7 w - - 0 1");
    ScopedDialogResponder responder(NoMessageExpected());
    int turns = 0;
    PlayFirstHumanTurnThenClose(window, turns, [&] {
        EXPECT_EQ(window.MessageLine(), "");
        ClickSquare(window, 0, 7); // the king may not move while the pawn can capture
        EXPECT_EQ(window.Selected(), -1);
        // A refused pick writes its reason to the message line rather than a dialog, and picking
        // the pawn clears it.
        EXPECT_EQ(window.MessageLine(), "You must capture.");
        ClickSquare(window, 4, 6);
        EXPECT_EQ(window.Selected(), Square(4, 6));
        EXPECT_EQ(window.MessageLine(), "");
        ClickSquare(window, 3, 5);
        EXPECT_FALSE(window.WaitingForHuman());
    });
    // The human is White against kind 1.
    window.SetUpForm(SuicideChessGame, 0, 1);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(CurrentPosition.At(3, 5), WhitePawn);
}

TEST(ChessWindow, CheckIsShownAfterTheTurn)
{
    frmChess window;
    // The a1 rook can reach a8 up its column, giving check along row 0, where the black king
    // stands.
    window.SetStartPosition("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    Messages messages;
    int turns = 0;
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        ++turns;
        QTimer::singleShot(0, &window, [&] {
            if (turns == 1) {
                ClickSquare(window, 0, 7);
                ClickSquare(window, 0, 0);
            } else {
                window.close();
            }
        });
    });
    window.SetUpForm(ChessGame, 0, 4);
    ASSERT_FALSE(messages.seen.empty());
    // Check is reported as a dialog after the human's move.
    EXPECT_EQ(messages.seen.front(), "Check.");
    EXPECT_EQ(turns, 2);
}

// White's pawn reaches the last row in Suicide Chess: the chooser names the
// piece, or gives a queen when it is closed without a click.
TEST(ChessWindow, PromotionChoiceInSuicideChess)
{
    struct Case {
        int place;    // the chooser's place clicked (0 queen .. 3 knight), -1 to close it
        int expected; // the piece on a8
    };
    for (const Case &c : {Case{3, WhiteKnight}, Case{1, WhiteRook}, Case{-1, WhiteQueen}}) {
        frmChess window;
        window.SetStartPosition("8/P7/8/8/8/8/8/7k w - - 0 1");
        ScopedDialogResponder responder(NoMessageExpected());
        // Each case builds a fresh game window, but the chooser is one shared window, which is why
        // its connection is removed at the end of each pass.
        frmChooseChessPiece &chooser = TheWindow<frmChooseChessPiece>();
        int choices = 0;
        // Runs each time the chooser is shown; the answer is deferred so the chooser is already
        // waiting when the click arrives.
        const QMetaObject::Connection answer = QObject::connect(&chooser, &frmChooseChessPiece::choosing, &chooser, [&] {
            ++choices;
            QTimer::singleShot(0, &chooser, [&] {
                EXPECT_EQ(chooser.windowTitle(), "Choose Chess Piece for Promoted Pawn");
                EXPECT_EQ(chooser.Prompt()->text(), "Choose the piece you want to replace your pawn:");
                // Closing without a click must still yield a queen, as the last case expects.
                if (c.place < 0) {
                    chooser.close();
                    return;
                }
                const QPointF at = chooser.PlaceCentre(c.place);
                // Hovering first frames the piece under the pointer, which is checked before the
                // click that chooses it.
                chooser.Pieces()->onMouseMove(0, at.x(), at.y());
                EXPECT_EQ(chooser.FramedPiece(), c.expected);
                chooser.Pieces()->onMouseDown(Qt::LeftButton, at.x(), at.y());
            });
        });
        int turns = 0;
        QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
            ++turns;
            QTimer::singleShot(0, &window, [&] {
                if (turns == 1) {
                    // The pawn on a7 steps to a8, which opens the chooser.
                    ClickSquare(window, 0, 1);
                    ClickSquare(window, 0, 0);
                } else {
                    window.close();
                }
            });
        });
        window.SetUpForm(SuicideChessGame, 0, 4);
        // Without this, the lambda, which captures this pass's locals, would also answer the
        // chooser in later passes and tests.
        QObject::disconnect(answer);
        // The chooser is shown once per promotion.
        EXPECT_EQ(choices, 1);
        EXPECT_EQ(CurrentPosition.At(0, 0), c.expected) << c.place;
        EXPECT_EQ(turns, 2);
    }
}

TEST(ChessWindow, ChooserOffersTheSidesOwnPieces)
{
    frmChooseChessPiece &chooser = TheWindow<frmChooseChessPiece>();
    // ChosenReplacementPiece shows the chooser and returns only after a click, so the answer must
    // be queued from the choosing signal.
    const QMetaObject::Connection answer = QObject::connect(&chooser, &frmChooseChessPiece::choosing, &chooser, [&] {
        QTimer::singleShot(0, &chooser, [&] {
            std::vector<int> offered;
            for (int place = 0; place < 4; ++place)
                offered.push_back(chooser.PieceAt(chooser.PlaceCentre(place).x(), chooser.PlaceCentre(place).y()));
            // Black is offered its own pieces: queen, rook, bishop and knight from place 0 to 3.
            EXPECT_EQ(offered, (std::vector<int>{BlackQueen, BlackRook, BlackBishop, BlackKnight}));
            // A point above the pieces finds none and gives 0.
            EXPECT_EQ(chooser.PieceAt(chooser.PlaceCentre(0).x(), -10), 0);
            const QPointF bishop = chooser.PlaceCentre(2);
            chooser.Pieces()->onMouseDown(Qt::LeftButton, bishop.x(), bishop.y());
        });
    });
    EXPECT_EQ(chooser.ChosenReplacementPiece(ChessBlack), BlackBishop);
    QObject::disconnect(answer);
    // The click both answers the call and hides the chooser.
    EXPECT_FALSE(chooser.IsShown());
}

TEST(ChessWindow, NoLegalMovesForTheHumanPassesTheTurn)
{
    frmChess window;
    // White's only pawn is blocked; Black's king can walk.
    window.SetStartPosition("8/8/8/8/4p3/4P3/8/k7 w - - 0 1");
    Messages messages;
    // This must never fire: a human with no legal move is told so, and the computer moves instead.
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window,
                     [&] { ADD_FAILURE() << "White cannot move"; });
    int blinks = 0;
    QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&] {
        // Six blinks make one full computer move, after which the window is closed.
        if (++blinks == 6)
            window.close();
    });
    window.SetUpForm(SuicideChessGame, 0, 4);
    ASSERT_FALSE(messages.seen.empty());
    EXPECT_EQ(messages.seen.front(), "No legal moves for you!");
    // The white pawn on e3 is still blocked and unmoved.
    EXPECT_EQ(CurrentPosition.At(4, 5), WhitePawn);
}

TEST(ChessWindow, ClosingDuringABlinkAWaitOrTheChoiceEndsSilently)
{
    {
        frmChess window;
        window.SetStartPosition(QString());
        ScopedDialogResponder responder(NoMessageExpected());
        // Closing on the first blink stops the computer's move before it is played, so the board
        // still equals a new game and the game is not over.
        QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&window] { window.close(); });
        window.SetUpForm(SuicideChessGame, 4, 4);
        EXPECT_FALSE(window.IsShown());
        EXPECT_FALSE(window.GameOver());
        GamePosition start;
        NewChessGame(start);
        EXPECT_EQ(CurrentPosition.Board, start.Board) << "the blinking move was never played";
    }
    {
        frmChess window;
        window.SetStartPosition(QString());
        ScopedDialogResponder responder(NoMessageExpected());
        int waits = 0;
        QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
            ++waits;
            // Closing while the window waits for the human must end the wait without any message.
            QTimer::singleShot(0, &window, [&window] { window.close(); });
        });
        // The human is White against kind 7.
        window.SetUpForm(ChessGame, 0, 7);
        EXPECT_EQ(waits, 1);
        EXPECT_FALSE(window.WaitingForHuman());
        EXPECT_FALSE(window.IsShown());
    }
    {
        frmChess window;
        window.SetStartPosition("8/P7/8/8/8/8/8/7k w - - 0 1");
        ScopedDialogResponder responder(NoMessageExpected());
        frmChooseChessPiece &chooser = TheWindow<frmChooseChessPiece>();
        // The game window, not the chooser, is closed while the promotion choice is open; the
        // chooser must go too, and the pawn stays on a7.
        const QMetaObject::Connection answer = QObject::connect(&chooser, &frmChooseChessPiece::choosing, &chooser, [&] {
            QTimer::singleShot(0, &window, [&window] { window.close(); });
        });
        QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
            QTimer::singleShot(0, &window, [&] {
                ClickSquare(window, 0, 1);
                ClickSquare(window, 0, 0);
            });
        });
        window.SetUpForm(SuicideChessGame, 0, 4);
        QObject::disconnect(answer);
        EXPECT_FALSE(window.IsShown());
        EXPECT_FALSE(chooser.IsShown());
        EXPECT_EQ(CurrentPosition.At(0, 1), WhitePawn) << "no move was played";
    }
}

TEST(ChessWindow, LongestKindNamesFit)
{
    for (int game : {ChessGame, SuicideChessGame}) {
        frmChess window;
        ScopedDialogResponder responder(AnswerEverything());
        // The second side plays the strongest kind the catalogue lists for the game.
        const int strongest = FindBoardGame(game)->strongestKind;
        bool checked = false;
        // The check runs once, on the first blink, while the window is laid out and playing; later
        // blinks return at once.
        QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&] {
            if (checked)
                return;
            checked = true;
            // Kinds 7, 8 and 9 are measured in both side labels, from each label's left edge,
            // against the window width.
            for (int kind : {7, 8, 9})
                for (int i = 0; i < 2; ++i) {
                    QLabel *label = window.SideLabel(i);
                    const int right = label->x() + label->fontMetrics().horizontalAdvance(PlayerKindName(kind));
                    EXPECT_LE(right, window.width()) << PlayerKindName(kind).toStdString();
                }
            window.close();
        });
        window.SetUpForm(game, 1, strongest);
        EXPECT_TRUE(checked);
    }
}

// Both menu entries open the start dialog and then the one chess window,
// named after its game.
TEST(ChessWindow, BothGamesStartFromTheMenu)
{
    RegisterActivities_boardgames();
    // Both windows are single shared instances, reused for the two captions.
    frmStartGame &dialog = TheWindow<frmStartGame>();
    frmChess &game = TheWindow<frmChess>();
    ScopedDialogResponder responder(AnswerEverything());
    for (const char *caption : {"Suicide Chess", "Chess"}) {
        QString title;
        int game0 = 0;
        // On the first human turn the test records the window's title and game, then closes it.
        const QMetaObject::Connection wait = QObject::connect(&game, &BoardGameWindow::humanTurnStarted, &game, [&] {
            title = game.windowTitle();
            game0 = game.Game();
            QTimer::singleShot(0, &game, [&game] { game.close(); });
        });
        QTimer::singleShot(0, &dialog, [&] {
            dialog.cmbPlayer1->setCurrentIndex(dialog.cmbPlayer1->findText("Human"));
            dialog.cmbPlayer2->setCurrentIndex(dialog.cmbPlayer2->findText("Quick"));
            dialog.btnStart->click(); // returns when the game window has closed
            // Cancel then closes the start dialog, which is checked as hidden below.
            dialog.btnCancel->click();
        });
        LaunchCaption(caption, "Board Games");
        QObject::disconnect(wait);
        EXPECT_EQ(title, caption);
        // The caption decides which game the shared window plays.
        EXPECT_EQ(game0, QString(caption) == "Chess" ? ChessGame : SuicideChessGame);
        EXPECT_FALSE(dialog.IsShown());
    }
}

TEST(ChessPieces, EveryPieceHasItsGlyph)
{
    // These are the standard Unicode chess symbols, from the white king at U+2654 to the black
    // pawn at U+265F.
    EXPECT_EQ(ChessPieceGlyph(WhiteKing), u'\u2654');
    EXPECT_EQ(ChessPieceGlyph(WhitePawn), u'\u2659');
    EXPECT_EQ(ChessPieceGlyph(BlackKing), u'\u265A');
    EXPECT_EQ(ChessPieceGlyph(BlackKnight), u'\u265E');
    EXPECT_EQ(ChessPieceGlyph(BlackPawn), u'\u265F');
    // Zero, an empty square, and 17 both have no glyph and give 0.
    EXPECT_EQ(ChessPieceGlyph(0), 0);
    EXPECT_EQ(ChessPieceGlyph(17), 0);
    // A White piece is white inside a black outline; a Black one is black.
    QImage image(60, 60, QImage::Format_RGB32);
    for (int piece : {WhiteRook, BlackRook}) {
        // The grey background is neither pure white nor pure black, so every counted pixel comes
        // from the drawn piece.
        image.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&image);
        DrawChessPiece(p, QRectF(0, 0, 60, 60), piece);
        p.end();
        int white = 0, black = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const QRgb px = image.pixel(x, y);
                white += px == qRgb(255, 255, 255);
                black += px == qRgb(0, 0, 0);
            }
        // Both rooks need more than 50 pure black pixels, whether from the outline or the body.
        EXPECT_GT(black, 50) << piece;
        if (piece == WhiteRook)
            EXPECT_GT(white, 50);
        else
            EXPECT_EQ(white, 0);
    }
}

} // namespace
