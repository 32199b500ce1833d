// The game windows' wiring: whole games offscreen, closing during a blink
// and during a human's wait, human clicks, hit tests and the start dialog.
#include "boardgames/frm3DTicTacToe.h"
#include "boardgames/frm5inARow.h"
#include "boardgames/frmCheckers.h"
#include "boardgames/frmChess.h"
#include "boardgames/frmConnect4.h"
#include "boardgames/frmMancala.h"
#include "boardgames/frmOthello.h"
#include "boardgames/frmQuatro.h"
#include "boardgames/frmStartGame.h"
#include "boardgames/frmTicTacToe.h"
#include "boardgames/gamecatalogue.h"
#include "boardgames/linegames.h"
#include "boardgames/othello.h"
#include "common/dialogs.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QTimer>
#include <gtest/gtest.h>

void RegisterActivities_boardgames();

namespace {

// Answers every message with OK, remembers them, and closes the window once
// the game has ended.
struct GameWatch {
    // Every message text the responder answered, in order; the last one is compared with the
    // game-end text.
    std::vector<QString> messages;
    ScopedDialogResponder responder{[this](const DialogRequest &r) {
        messages.push_back(r.text);
        DialogAnswer a;
        a.code = idOK;
        return a;
    }};
    // Stays empty until gameEnded fires, so an empty value means the game did not finish.
    QString ended;
    explicit GameWatch(BoardGameWindow &w)
    {
        // The close is queued with a zero-delay timer rather than done inside the signal; the
        // checks after SetUpForm expect it to return only once the window has closed.
        QObject::connect(&w, &BoardGameWindow::gameEnded, &w, [this, &w](const QString &m) {
            ended = m;
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
    }
};

// Runs a whole game inside SetUpForm, which returns once GameWatch closes the window. The end text
// must then agree in three places: the gameEnded text, the rules' end message for CurrentPosition,
// and the last dialog answered.
template <class W> void PlaysItselfToTheEnd(int firstKind, int secondKind)
{
    W window;
    GameWatch watch(window);
    int blinks = 0;
    // Counts blinkShown signals; a full game must produce at least one.
    QObject::connect(&window, &BoardGameWindow::blinkShown, [&] { ++blinks; });
    window.SetUpForm(firstKind, secondKind);
    EXPECT_FALSE(window.IsShown());
    ASSERT_FALSE(watch.ended.isEmpty());
    EXPECT_TRUE(window.GameOver());
    EXPECT_EQ(watch.ended, RulesFor(window.Game())->GameEndMessage(CurrentPosition));
    ASSERT_FALSE(watch.messages.empty());
    EXPECT_EQ(watch.messages.back(), watch.ended);
    EXPECT_GT(blinks, 0);
    // Only windows that have a restart button check it, and it must be shown once the game is
    // over.
    if (window.RestartButton())
        EXPECT_TRUE(window.RestartButton()->isVisibleTo(&window));
    // Game 117 names its sides through TicTacToeKindName, every other game through PlayerKindName.
    EXPECT_EQ(window.SideLabel(0)->text(), window.Game() == 117 ? TicTacToeKindName(firstKind) : PlayerKindName(firstKind));
}

TEST(GameWindows, ComputerAgainstComputerEndsWithTheMessage)
{
    // Both sides get non-zero kinds, so no side waits for a click; kind 0 is the one the click
    // tests below use for a human.
    PlaysItselfToTheEnd<frmTicTacToe>(5, 5);
    PlaysItselfToTheEnd<frm3DTicTacToe>(4, 5);
    PlaysItselfToTheEnd<frm5inARow>(4, 5);
    PlaysItselfToTheEnd<frmOthello>(5, 4);
}

// Each side's kind label shows the whole of the longest computer name the
// window's game offers, inside the window; sides on one line keep the turn
// marker's room and a gap between the first side's kind and the second side.
template <class W> void LongestKindNameFits()
{
    W window;
    ScopedDialogResponder responder(AnswerEverything());
    int longest = 0;
    QString longestName;
    // Kind 0 is skipped. Because the size comparison is strict, the first of several equally long
    // names wins.
    for (const PlayerEntry &e : PlayerEntries(window.Game()))
        if (e.kind != 0 && e.name.size() > longestName.size()) {
            longestName = e.name;
            longest = e.kind;
        }
    bool checked = false;
    // Queued before SetUpForm so it runs inside the window's own loop after the labels are laid
    // out. It then closes the window so that SetUpForm returns; checked proves it ran.
    QTimer::singleShot(0, &window, [&] {
        checked = true;
        int kindEnd[2];
        for (int i = 0; i < 2; ++i) {
            QLabel *label = window.SideLabel(i);
            EXPECT_EQ(label->text(), longestName);
            // The end of the text is the label's x plus the text's advance, not the label's width,
            // so a label cut narrower or stretched wider than its text cannot mask an overflow.
            kindEnd[i] = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(kindEnd[i], window.width()) << longestName.toStdString() << " in game " << window.Game();
        }
        QLabel *second = window.CaptionLabel(1);
        // The 30-pixel gap is only required when both caption labels share a row (equal y);
        // stacked layouts are not measured.
        if (second->y() == window.CaptionLabel(0)->y())
            EXPECT_GE(second->x() - kindEnd[0], 30) << longestName.toStdString() << " in game " << window.Game();
        window.close();
    });
    window.SetUpForm(longest, longest);
    EXPECT_TRUE(checked);
}

TEST(GameWindows, LongestKindNameFitsInTheWindow)
{
    LongestKindNameFits<frmTicTacToe>();
    LongestKindNameFits<frm3DTicTacToe>();
    LongestKindNameFits<frm5inARow>();
    LongestKindNameFits<frmOthello>();
    LongestKindNameFits<frmChess>();
    LongestKindNameFits<frmCheckers>();
    LongestKindNameFits<frmConnect4>();
    LongestKindNameFits<frmQuatro>();
    LongestKindNameFits<frmMancala>();
}

TEST(GameWindows, TicTacToeDrawsTheWinLine)
{
    frmTicTacToe window;
    GameWatch watch(window);
    // Easy against Hard until somebody makes a line.
    for (int tries = 0; tries < 20; ++tries) {
        window.SetUpForm(1, 5);
        // A draw ends with "Cat game!", and any other end text stops the retries; twenty draws in
        // a row leave a draw text, which fails the assertion below.
        if (watch.ended != "Cat game!")
            break;
    }
    ASSERT_TRUE(watch.ended == "X wins!" || watch.ended == "O wins!");
    const QLineF line = window.WinLine();
    EXPECT_GT(line.length(), 2 * 1200); // through three cells and beyond the end ones
    // The pixel under the line's midpoint must have the colour 0xFF00FF, so the line was painted
    // on the board picture and not only computed.
    EXPECT_EQ(window.BoardPicture()->Point(line.center().x(), line.center().y()), 0xFF00FF);
}

template <class W> void ClosingDuringABlinkEndsSilently()
{
    W window;
    ScopedDialogResponder responder([](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected message " << r.text.toStdString();
        return DialogAnswer{idOK, {}};
    });
    // Closed directly inside the signal, without a timer, so the window has to cope with a close
    // while the blink is still in progress. The responder fails the test on any message.
    QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&window] { window.close(); });
    window.SetUpForm(5, 5);
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(window.GameOver());
}

TEST(GameWindows, ClosingDuringABlinkEndsTheLoopSilently)
{
    ClosingDuringABlinkEndsSilently<frmTicTacToe>();
    ClosingDuringABlinkEndsSilently<frm3DTicTacToe>();
    ClosingDuringABlinkEndsSilently<frm5inARow>();
    ClosingDuringABlinkEndsSilently<frmOthello>();
}

TEST(GameWindows, ClosingDuringAHumanWaitEndsTheLoopSilently)
{
    frmOthello window;
    ScopedDialogResponder responder([](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected message " << r.text.toStdString();
        return DialogAnswer{idOK, {}};
    });
    int waits = 0;
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        ++waits;
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    });
    // Side 0 is kind 0, a human, so the first turn waits for a click; the close is queued from
    // inside that wait.
    window.SetUpForm(0, 6);
    // Exactly one wait means no further turn began after the close.
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(window.WaitingForHuman());
    EXPECT_FALSE(window.IsShown());
    // Four discs is the standard Othello opening count, so no move at all was played.
    EXPECT_EQ(CountDiscs(CurrentPosition, OthelloBlack) + CountDiscs(CurrentPosition, OthelloWhite), 4);
}

TEST(GameWindows, HumanClicksPlayOnlyLegalMoves)
{
    frmTicTacToe window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0;
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        ++turns;
        QTimer::singleShot(0, &window, [&] {
            Canvas *board = window.BoardPicture();
            if (turns == 1) {
                board->onMouseDown(Qt::LeftButton, 1800, 1800); // the centre cell
            } else {
                // A click on a taken cell does nothing; then the window closes.
                const int before = CurrentPosition.At(1, 1);
                board->onMouseDown(Qt::LeftButton, 1800, 1800);
                EXPECT_TRUE(window.WaitingForHuman());
                EXPECT_EQ(CurrentPosition.At(1, 1), before);
                window.close();
            }
        });
    });
    // The human plays first: turn 1 clicks the centre, the computer replies once, and turn 2 tries
    // the same cell and then closes.
    window.SetUpForm(0, 5);
    EXPECT_EQ(turns, 2);
    // The centre cell holds 1 from the human's click.
    EXPECT_EQ(CurrentPosition.At(1, 1), 1);
    int noughts = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            noughts += CurrentPosition.At(c, r) == 6;
    EXPECT_EQ(noughts, 1) << "the computer answered once";
}

TEST(GameWindows, OthelloPlaysOnlyLegalClicks)
{
    // Black human against a White computer: a click on an illegal cell is
    // ignored, hovering a legal one shows the ring, clicking it plays it.
    frmOthello window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0;
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        ++turns;
        QTimer::singleShot(0, &window, [&] {
            Canvas *board = window.BoardPicture();
            if (turns == 1) {
                // Four legal moves for the first player in the opening position.
                EXPECT_EQ(window.LegalMoveCount(), 4);
                board->onMouseDown(Qt::LeftButton, 10, 10); // (0,0) is not legal
                EXPECT_TRUE(window.WaitingForHuman());
                // Cells are 720 units square, so 2*720+360 = 1800 is the middle of column 2 and
                // 4*720+360 = 3240 the middle of row 4; the hover and the click both hit cell
                // (2,4).
                board->onMouseMove(Qt::NoButton, 2 * 720 + 360, 4 * 720 + 360);
                EXPECT_TRUE(window.HighlightVisible());
                board->onMouseDown(Qt::LeftButton, 2 * 720 + 360, 4 * 720 + 360); // (2,4)
            } else {
                window.close();
            }
        });
    });
    window.SetUpForm(0, 4);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(CurrentPosition.At(2, 4), OthelloBlack);
    // Six discs is the opening four plus the human's disc at (2,4) and one from the computer's
    // reply. Any flipped discs change colour but not the count.
    EXPECT_EQ(CountDiscs(CurrentPosition, OthelloBlack) + CountDiscs(CurrentPosition, OthelloWhite), 6);
}

TEST(GameWindows, HitTestsRoundDown)
{
    int c = 0, r = 0;
    struct Case {
        double x, y;
        bool on;
        int column, row;
    };
    // The five-in-a-row grid starts at 240 on both axes with cells 435 units across. For example,
    // x = 240+6960+434 = 7634 is the last unit of column 16 and y = 240+1305+1 = 1546 is just
    // inside row 3, so rounding down gives (16,3).
    const Case cases[] = {
        {100, 500, false, 0, 0},                   // left of the grid: not column 0
        {500, 100, false, 0, 0},                   // above it
        {240, 240, true, 0, 0},
        {240 + 435 * 16 + 434, 240 + 435 * 3 + 1, true, 16, 3},
        {240 + 435 * 17 + 1, 500, false, 0, 0},    // right of it
    };
    for (const Case &k : cases) {
        // Column and row are compared only for points that are on the grid; for misses only the
        // false result matters.
        EXPECT_EQ(frm5inARow::SquareAtPoint(k.x, k.y, c, r), k.on) << k.x << "," << k.y;
        if (k.on)
            EXPECT_EQ(std::make_pair(c, r), std::make_pair(k.column, k.row));
    }
    int x, y, z;
    // The point lies 450 right of CellLeft(2, 1) and 105 below CellTop(1, 3), and it must map back
    // to cell (2,1,3).
    ASSERT_TRUE(frm3DTicTacToe::CellAtPoint(frm3DTicTacToe::CellLeft(2, 1) + 450, frm3DTicTacToe::CellTop(1, 3) + 105, x, y, z));
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(2, 1, 3));
    EXPECT_FALSE(frm3DTicTacToe::CellAtPoint(10, 10, x, y, z));
    // A negative x is off the Othello board, and x = 3601 lies one unit past three 1200-unit Tic
    // Tac Toe columns.
    EXPECT_FALSE(frmOthello::CellAtPoint(-5, 10, c, r));
    EXPECT_FALSE(frmTicTacToe::CellAtPoint(3601, 10, c, r));
}

TEST(StartDialog, FillsTheListsAndStartsTheWindow)
{
    frmStartGame dialog;
    std::vector<std::pair<int, int>> started;
    // The registered starter records the chosen kinds instead of opening a game window; it is
    // unregistered with nullptr after StartGame returns.
    RegisterBoardGameWindow(117, [&](int a, int b) { started.push_back({a, b}); });
    // Queued before StartGame, which shows the dialog modally. It checks the labels and defaults,
    // picks index 2 for player 1, presses Start, then closes the dialog so that StartGame returns.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Tic Tac Toe Options");
        EXPECT_EQ(dialog.lblHeader->text(), "Tic Tac Toe!");
        EXPECT_EQ(dialog.lblPlayer1->text(), "X's:");
        EXPECT_EQ(dialog.lblPlayer2->text(), "O's:");
        ASSERT_EQ(dialog.cmbPlayer1->count(), 3);
        EXPECT_EQ(dialog.cmbPlayer1->currentText(), "Human");
        EXPECT_EQ(dialog.cmbPlayer2->currentText(), "Easy");
        dialog.cmbPlayer1->setCurrentIndex(2);
        dialog.btnStart->click();
        dialog.close();
    });
    dialog.StartGame(117);
    RegisterBoardGameWindow(117, nullptr);
    ASSERT_EQ(started.size(), 1u);
    // Index 2 of the three-entry list is kind 5, and player 2's default Easy is kind 1.
    EXPECT_EQ(started[0], std::make_pair(5, 1));
    EXPECT_EQ(CurrentGame, 117);

    // Othello: nine kinds without Gentleman, both on Human.
    dialog.DescribeGame(103);
    dialog.FillPlayerList(103);
    // Game 103 offers nine kinds, the last named Master, and player 2 defaults to Human, unlike
    // game 117's Easy.
    EXPECT_EQ(dialog.cmbPlayer2->count(), 9);
    EXPECT_EQ(dialog.cmbPlayer2->itemText(8), "Master");
    EXPECT_EQ(dialog.cmbPlayer2->currentText(), "Human");
    // Each side's list is in the side's colour, drop-down entries included.
    dialog.DescribeGame(105);
    EXPECT_EQ(dialog.cmbPlayer1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(dialog.cmbPlayer1->view()->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(dialog.cmbPlayer2->view()->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(dialog.lblPlayer2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Switches back to 103 so that the unknown number below has known texts to leave alone.
    dialog.DescribeGame(103);
    // An unknown number leaves the texts as they are.
    dialog.DescribeGame(555);
    // Still the header set by DescribeGame(103).
    EXPECT_EQ(dialog.lblHeader->text(), "Othello!");
}

TEST(StartDialog, GamesWithoutAWindowAreNotLinked)
{
    frmStartGame dialog;
    ScopedDialogResponder responder(AnswerEverything());
    // With no starter for 101, StartGame reports the game as not linked and never shows the
    // dialog.
    RegisterBoardGameWindow(101, nullptr);
    dialog.StartGame(101);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].text, "Option 'Chess' not linked in Menu.");
    EXPECT_FALSE(dialog.IsShown());
    // Registers the board games again so later tests do not find 101 unlinked.
    RegisterActivities_boardgames();
}


TEST(MenuLaunch, BoardGamesStartFromTheMenu)
{
    RegisterActivities_boardgames();
    {
        // A game whose window is not there says so.
        RegisterBoardGameWindow(101, nullptr);
        ScopedDialogResponder responder(AnswerEverything());
        LaunchCaption("Chess", "Board Games");
        ASSERT_EQ(responder.Seen().size(), 1u);
        EXPECT_EQ(responder.Seen()[0].text, "Option 'Chess' not linked in Menu.");
        // Registers again after the nullptr above, before Othello is launched.
        RegisterActivities_boardgames();
    }
    // Othello from the menu: Quick against Quick plays to the end, the
    // dialog is back, Cancel leaves it.
    frmStartGame &dialog = TheWindow<frmStartGame>();
    frmOthello &game = TheWindow<frmOthello>();
    ScopedDialogResponder responder(AnswerEverything());
    QString ended;
    QObject::connect(&game, &BoardGameWindow::gameEnded, &game, [&](const QString &m) {
        ended = m;
        QTimer::singleShot(0, &game, [&game] { game.close(); });
    });
    bool dialogBack = false;
    // Runs once the Othello dialog is up. btnStart's click plays the whole game inside the click,
    // so dialogBack reads the dialog's state after the game window has closed.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Othello Options");
        dialog.cmbPlayer1->setCurrentIndex(dialog.cmbPlayer1->findText("Quick"));
        dialog.cmbPlayer2->setCurrentIndex(dialog.cmbPlayer2->findText("Quick"));
        dialog.btnStart->click(); // returns when the game window has closed
        dialogBack = dialog.IsShown();
        dialog.btnCancel->click();
    });
    LaunchCaption("Othello", "Board Games");
    EXPECT_TRUE(dialogBack);
    EXPECT_FALSE(dialog.IsShown());
    // Quick against Quick can end in a win or a tie.
    EXPECT_TRUE(ended.endsWith("wins!") || ended.endsWith("Game tied!")) << ended.toStdString();
    // Kind(0) is the kind that findText("Quick") selected for side 0, which is 4.
    EXPECT_EQ(game.Kind(0), 4);
}

} // namespace
