// The Chinese Checkers start dialog and window: the seats per number of
// sides and Change Colors, whole computer games ending with their message,
// a human's hops by clicks, a human without a move, and closing during a
// blink or a human's wait ending silently.
#include "boardgames/chinesecheckers.h"
#include "boardgames/frmChineseCheckers.h"
#include "boardgames/frmChineseCheckersStartup.h"
#include "common/dialogs.h"
#include "common/files.h"
#include "common/rtf.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Side numbers as the window and positions use them; the six sides run from 50 to 55 (see the loop
// over sides in SixSidesPlayToTheEnd), and the two unnamed ones are written as plain numbers
// below.
constexpr int Red = 50, Orange = 51, Green = 53, Blue = 54;

// Builds one string per visible seat: label text, a space, the chosen player, a slash, and how
// many players the list offers. For example, "Red:" with "Human" picked from 8 entries gives "Red:
// Human/8".
QStringList Rows(const frmChineseCheckersStartup &d)
{
    QStringList rows;
    // Seats that the chosen number of sides leaves hidden are skipped, so the list has as many
    // rows as there are sides. isVisibleTo works relative to the dialog, not the screen.
    for (int i = 0; i < ChineseCheckersSides; ++i)
        if (d.lblPlayer[i]->isVisibleTo(&d))
            rows << d.lblPlayer[i]->text() + " " + d.cmbPlayer[i]->currentText() + "/" +
                        QString::number(d.cmbPlayer[i]->count());
    return rows;
}

TEST(ChineseCheckersDialog, SidesListsColoursAndPreview)
{
    frmChineseCheckersStartup dialog;
    bool checked = false;
    // SelectOptions below runs the dialog modally, so the checks are queued to run inside its
    // loop. The flag proves the lambda ran at all.
    QTimer::singleShot(0, &dialog, [&] {
        checked = true;
        EXPECT_TRUE(dialog.optStandard->isChecked());
        EXPECT_TRUE(dialog.opt2->isChecked());
        // With two sides, each player list has 8 entries; with three sides (below) it has only 4.
        EXPECT_EQ(Rows(dialog), (QStringList{"Red: Human/8", "Green: Random/8"}));
        EXPECT_EQ(dialog.cmbPlayer[1]->itemText(7), "Deep Ponderer");
        EXPECT_EQ(dialog.cmbPlayer[1]->itemText(2), "Generous");
        EXPECT_EQ(dialog.lblPlayer[1]->palette().color(QPalette::WindowText), QColor(0, 0xC0, 0));
        EXPECT_EQ(dialog.cmbPlayer[1]->view()->palette().color(QPalette::Text), QColor(0, 0xC0, 0));
        // Red's home point is where Green's goal tip is; the rest black, off-board hidden.
        EXPECT_EQ(dialog.PreviewColor(12, 16), 0x0000FF);
        EXPECT_EQ(dialog.PreviewColor(12, 0), 0x00C000);
        EXPECT_EQ(dialog.PreviewColor(12, 8), 0x000000);
        EXPECT_EQ(dialog.PreviewColor(0, 4), 0x000000);
        // A result of -1 marks a grid point that is not on the board.
        EXPECT_EQ(dialog.PreviewColor(1, 4), -1);

        dialog.btnChangeColors->click();
        EXPECT_EQ(Rows(dialog), (QStringList{"Orange: Human/8", "Blue: Random/8"}));
        EXPECT_EQ(dialog.PreviewColor(0, 12), 0x0060FF);
        // PlayersText has one character per seat, y for a seat in play; after the swap, seats 1
        // and 4 play. KindsText has one number and a space per seat: -1 for an empty seat, 0 for
        // the Human choice and 1 for Random.
        EXPECT_EQ(dialog.PlayersText(), "nynnyn");
        EXPECT_EQ(dialog.KindsText(), "-1 0 -1 -1 1 -1 ");

        dialog.opt3->click();
        EXPECT_EQ(Rows(dialog), (QStringList{"Red: Human/4", "Yellow: Random/4", "Blue: Random/4"}));
        EXPECT_EQ(dialog.cmbPlayer[2]->itemText(2), "Gentleman");
        EXPECT_EQ(dialog.cmbPlayer[2]->itemText(3), "Quick");
        dialog.opt4->click();
        // Four sides fill seats 1, 2, 4 and 5.
        EXPECT_EQ(dialog.PlayersText(), "nyynyy");
        EXPECT_TRUE(dialog.btnChangeColors->isEnabled());
        dialog.opt6->click();
        EXPECT_EQ(Rows(dialog).size(), 6);
        // With all six seats taken there is no other set of colours to change to, and the button
        // is disabled.
        EXPECT_FALSE(dialog.btnChangeColors->isEnabled());

        // Mini: the preview moves 3 columns and 2 rows into the grid.
        dialog.opt2->click();
        dialog.optMini->click();
        EXPECT_EQ(dialog.Game(), ChineseCheckersMini);
        EXPECT_EQ(dialog.PreviewColor(9 + 3, 12 + 2), 0x0000FF);
        // The Standard home tip lies off the Mini board.
        EXPECT_EQ(dialog.PreviewColor(12, 16), -1);
        dialog.btnCancel->click();
    });
    dialog.SelectOptions();
    EXPECT_TRUE(checked);
    // Cancel ends the modal loop with the dialog hidden.
    EXPECT_FALSE(dialog.IsShown());
}

// Answers every message with OK, remembers them, and closes the window once
// the game has ended.
struct Watch {
    // Every dialog text, in the order the window showed them.
    std::vector<QString> messages;
    // Answers OK to every dialog for as long as the Watch lives.
    ScopedDialogResponder responder{[this](const DialogRequest &r) {
        messages.push_back(r.text);
        return DialogAnswer{idOK, {}};
    }};
    // Empty until gameEnded brings the end text.
    QString ended;
    explicit Watch(frmChineseCheckers &w)
    {
        QObject::connect(&w, &frmChineseCheckers::gameEnded, &w, [this, &w](const QString &m) {
            ended = m;
            // The close is queued, so it runs after the gameEnded handler returns. Closing ends
            // the window's loop and lets the blocking call return.
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
    }
};

// With the window timers held, the start timer fires when this steps it,
// once the window's modal loop runs.
void StepStartTimerOnceShown()
{
    // Must be queued before the blocking call. The zero-delay timer fires only once that call's
    // event loop spins, and StepTimers then advances the held window timers.
    QTimer::singleShot(0, qApp, [] { StepTimers(); });
}

bool IsEndMessage(const QString &m)
{
    // Winners are matched by suffix, so any side name may come before the ending. The tie text
    // must match exactly.
    return m.endsWith(" wins!") || m.endsWith(" both win!") || m.endsWith(" all win!") ||
           m == "No progress in 50 rounds.  Tie game!";
}

// From the dialog: Mini with three Quick sides plays to its end, the window
// closes and the dialog is back.
TEST(ChineseCheckersWindow, ComputerGameFromTheDialogEnds)
{
    HeldTimers held;
    // A fixed seed makes the computer players' choices repeat on every run.
    SeedRandom(3);
    frmChineseCheckersStartup dialog;
    // The dialog's own game window is fetched first, so Watch is connected before any move is
    // played.
    frmChineseCheckers &window = TheWindow<frmChineseCheckers>();
    Watch watch(window);
    int blinks = 0;
    QObject::connect(&window, &frmChineseCheckers::blinkShown, &window, [&] { ++blinks; });
    bool dialogBack = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.optMini->click();
        dialog.opt3->click();
        // Choosing by text keeps this correct whatever order the list holds "Quick" in.
        for (int i = 0; i < 3; ++i)
            dialog.cmbPlayer[i]->setCurrentIndex(dialog.cmbPlayer[i]->findText("Quick"));
        // btnStart blocks until the game window closes, so the step has to be queued before the
        // click.
        StepStartTimerOnceShown();
        dialog.btnStart->click(); // returns when the game window has closed
        dialogBack = dialog.IsShown();
        // Closing the dialog ends SelectOptions, letting the checks below run.
        dialog.close();
    });
    dialog.SelectOptions();
    EXPECT_TRUE(dialogBack);
    EXPECT_EQ(window.Game(), ChineseCheckersMini);
    // The three-side seats are 50, 52 and 54 (as the rows in the dialog test show), so 52 has kind
    // 4, the kind labelled "Quick", and Green at 53 has no seat.
    EXPECT_EQ(window.Kind(52), 4);
    EXPECT_EQ(window.Kind(Green), -1);
    EXPECT_TRUE(IsEndMessage(watch.ended)) << watch.ended.toStdString();
    ASSERT_FALSE(watch.messages.empty());
    // The end text was also shown as the last dialog, not only sent by the signal.
    EXPECT_EQ(watch.messages.back(), watch.ended);
    EXPECT_TRUE(window.GameOver());
    EXPECT_TRUE(window.btnRestart->isVisibleTo(&window));
    EXPECT_GT(blinks, 0);
    EXPECT_EQ(window.KindLabel(54)->text(), "Quick");
}

// Six Random sides on Mini: the whole round is judged together.
TEST(ChineseCheckersWindow, SixSidesPlayToTheEnd)
{
    HeldTimers held;
    SeedRandom(11);
    frmChineseCheckers window;
    Watch watch(window);
    CurrentGame = ChineseCheckersMini;
    StepStartTimerOnceShown();
    // Plays seats 1 to 3 at kind 1 and seats 4 to 6 at kind 4. It returns once Watch has closed
    // the window.
    window.SetUpForm("yyyyyy", "1 1 1 4 4 4 ");
    EXPECT_TRUE(IsEndMessage(watch.ended)) << watch.ended.toStdString();
    EXPECT_FALSE(window.IsShown());
    for (int side = 50; side <= 55; ++side)
        EXPECT_TRUE(window.KindLabel(side)->isVisibleTo(&window));
}

// Red human on Standard: a step, then a jump built by clicks; a second step
// is refused; Cancel Move forgets; a double click on the current hole plays.
TEST(ChineseCheckersWindow, HumanHopsByClicks)
{
    HeldTimers held;
    frmChineseCheckers window;
    // Answers every dialog the human's game raises, so no prompt blocks.
    ScopedDialogResponder responder(AnswerEverything());
    CurrentGame = ChineseCheckersStandard;
    int turns = 0;
    std::vector<std::vector<int>> blinks; // the ring shown at each blink
    // Records which holes are ringed at each blink, so the order of the animation can be checked.
    QObject::connect(&window, &frmChineseCheckers::blinkShown, &window, [&] { blinks.push_back(window.RingedHoles()); });
    // Centres are in board units; the double click below divides them by 15 to get pixels.
    auto at = [](int c, int r) { return frmChineseCheckers::HoleCentre(ChineseCheckersStandard, c, r); };
    // The lambda runs while the window waits for Red's first move; turns ends at 2 (checked at the
    // end of this test).
    PlayFirstHumanTurnThenClose(window, turns, [&] {
        EXPECT_EQ(window.TurnSide(), Red);
        EXPECT_EQ(window.MovableHoles().size(), 7u) << "the front row of four and three behind it";
        auto click = [&](int c, int r) { window.ClickAt(at(c, r).x(), at(c, r).y()); };
        click(12, 8); // an empty hole: nothing starts
        EXPECT_TRUE(window.Path().empty());
        window.HoverAt(at(11, 13).x(), at(11, 13).y());
        // Holes are numbered row * 25 + column, so (11, 13) is 13 * 25 + 11 = 336.
        EXPECT_EQ(window.RingedHoles(), std::vector<int>{13 * 25 + 11});
        click(12, 14);
        click(10, 12); // a jump over (11, 13)
        // Path holds column and row pairs: the start hole, then each landing hole.
        EXPECT_EQ(window.Path(), (std::vector<int>{12, 14, 10, 12}));
        click(9, 11); // no step after a hop
        // The refused step leaves the path at its two holes.
        EXPECT_EQ(window.Path().size(), 4u);
        window.btnCancelMove->click();
        EXPECT_TRUE(window.Path().empty());
        EXPECT_TRUE(window.RingedHoles().empty());
        click(11, 13);
        window.HoverAt(at(10, 12).x(), at(10, 12).y());
        EXPECT_EQ(window.RingedHoles().size(), 2u) << "the picked piece and the hop under the pointer";
        click(10, 12); // a step
        click(9, 11);  // no second step
        EXPECT_EQ(window.Path(), (std::vector<int>{11, 13, 10, 12}));
        // A double click plays only on the last hole of the path; here the window keeps waiting.
        window.DoubleClickAt(at(11, 13).x(), at(11, 13).y()); // not the current hole
        EXPECT_TRUE(window.WaitingForHuman());
        // A real double click on the board (pixels) on the current hole plays the move.
        const QPoint px(qRound(at(10, 12).x() / 15), qRound(at(10, 12).y() / 15));
        // Sends a real mouse event to the board widget, so the window's own pixel-to-hole mapping
        // is exercised.
        QTest::mouseDClick(window.picBoard, Qt::LeftButton, Qt::NoModifier, px);
        EXPECT_FALSE(window.WaitingForHuman());
    });
    StepStartTimerOnceShown();
    // Red is human (kind 0) and the seat at 53 plays kind 1; the other seats are empty.
    window.SetUpForm("ynnynn", "0 -1 -1 1 -1 -1 ");
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(CurrentPosition.At(10, 12), Red);
    // The played step moved Red's piece from (11, 13) to (10, 12).
    EXPECT_EQ(CurrentPosition.At(11, 13), 0);
    ASSERT_GE(blinks.size(), 4u);
    // Only the first four blinks belong to Red's move; the later ones come from Green's answer.
    const std::vector<std::vector<int>> first(blinks.begin(), blinks.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::vector<int>>{{13 * 25 + 11}, {13 * 25 + 11}, {12 * 25 + 10}, {12 * 25 + 10}}))
        << "each hole of the move blinks twice, in order";
}

// Rules that leave Red without a move.
class RedCannotMove final : public GameRules
{
public:
    // Holds the base rules by reference, so they must outlive this object.
    explicit RedCannotMove(const GameRules &base) : base_(base) {}
    void GenerateMoves(const GamePosition &p, int s, MoveList &l) const override
    {
        // The list is emptied for every side, so Red gets no moves while the other sides get
        // exactly the base rules' moves.
        l.MoveCount = 0;
        if (s != Red)
            base_.GenerateMoves(p, s, l);
    }
    void PlayMove(GamePosition &p, const Move &m) const override { base_.PlayMove(p, m); }
    Score EvaluatePosition(const GamePosition &p, int s) const override { return base_.EvaluatePosition(p, s); }
    bool HasWon(const GamePosition &p, int s) const override { return base_.HasWon(p, s); }
    int OpponentOf(int s) const override { return base_.OpponentOf(s); }
    int FirstSide() const override { return base_.FirstSide(); }
    int SecondSide() const override { return base_.SecondSide(); }
    QString GameEndMessage(const GamePosition &p) const override { return base_.GameEndMessage(p); }
    void NewGame(GamePosition &p) const override { base_.NewGame(p); }

private:
    const GameRules &base_;
};

TEST(ChineseCheckersWindow, AHumanWithoutAMovePasses)
{
    HeldTimers held;
    // Wraps whatever rules are registered for Mini at this point.
    RedCannotMove rules(*RulesFor(ChineseCheckersMini));
    RegisterGameRules(ChineseCheckersMini, &rules);
    frmChineseCheckers window;
    std::vector<QString> messages;
    std::vector<GamePosition> atMessage;
    // Stores each message together with the position at that moment. The second message queues the
    // close, which ends SetUpForm.
    ScopedDialogResponder responder([&](const DialogRequest &r) {
        messages.push_back(r.text);
        atMessage.push_back(CurrentPosition);
        if (messages.size() == 2)
            QTimer::singleShot(0, &window, [&window] { window.close(); });
        return DialogAnswer{idOK, {}};
    });
    int waits = 0;
    // A human with no move must pass without being asked to click.
    QObject::connect(&window, &frmChineseCheckers::humanTurnStarted, &window, [&] { ++waits; });
    CurrentGame = ChineseCheckersMini;
    StepStartTimerOnceShown();
    window.SetUpForm("ynnynn", "0 -1 -1 4 -1 -1 ");
    // The override is undone before any ASSERT below, so an early return cannot leave it
    // registered.
    RegisterGameRules(ChineseCheckersMini, nullptr);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "No legal moves for you!");
    EXPECT_EQ(messages[1], "No legal moves for you!");
    EXPECT_EQ(waits, 0);
    // Green moved between Red's two passes, so the boards differ.
    EXPECT_NE(atMessage[0].Board, atMessage[1].Board) << "Green moved in between";
    // Having no move passes the turn; it does not end the game.
    EXPECT_FALSE(window.GameOver());
}

TEST(ChineseCheckersWindow, ClosingDuringABlinkOrAWaitIsSilent)
{
    HeldTimers held;
    // Any dialog at all fails the test: closing must end the game without a message.
    auto silent = [](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected message " << r.text.toStdString();
        return DialogAnswer{idOK, {}};
    };
    {
        frmChineseCheckers window;
        ScopedDialogResponder responder(silent);
        int blinks = 0;
        QObject::connect(&window, &frmChineseCheckers::blinkShown, &window, [&] {
            if (++blinks == 3) // the second hole of the first move
                window.close();
        });
        CurrentGame = ChineseCheckersStandard;
        StepStartTimerOnceShown();
        window.SetUpForm("yyyyyy", "4 4 4 4 4 4 ");
        // No blink follows the close.
        EXPECT_EQ(blinks, 3);
        EXPECT_FALSE(window.IsShown());
        EXPECT_FALSE(window.GameOver());
    }
    {
        frmChineseCheckers window;
        ScopedDialogResponder responder(silent);
        int waits = 0;
        // The close is queued at the first human wait, so the window is open when it happens.
        QObject::connect(&window, &frmChineseCheckers::humanTurnStarted, &window, [&] {
            ++waits;
            QTimer::singleShot(0, &window, [&window] { window.close(); });
        });
        CurrentGame = ChineseCheckersMini;
        StepStartTimerOnceShown();
        // The seat at 52 is the only human (kind 0); seats 51, 54 and 55 play kind 4.
        window.SetUpForm("nyynyy", "-1 4 0 -1 4 4 ");
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(window.TurnSide(), 52);
        EXPECT_FALSE(window.WaitingForHuman());
        EXPECT_FALSE(window.IsShown());
        int moved = 0;
        GamePosition start;
        // Builds the untouched four-side Mini start position to compare against.
        SetUpChineseCheckers(ChineseCheckersMini, DefaultPlayingSides(4), start);
        for (int cell = 0; cell < BoardCells; ++cell)
            moved += start.Board[cell] != CurrentPosition.Board[cell];
        EXPECT_EQ(moved, 2) << "Orange moved once before Yellow's wait";
    }
}

} // namespace

namespace {

// The documentation's picture: six sides in mid-game, taken while a move
// blinks. Runs only when QUILLORY_SCREENSHOT_DIR names the folder.
TEST(Screenshots, ChineseCheckersSixSides)
{
    HeldTimers held;
    const QString folder = ScreenshotFolder();
    // With no folder set, the test is skipped before anything is built.
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    SeedRandom(5);
    frmChineseCheckers window;
    ScopedDialogResponder responder(AnswerEverything());
    int blinks = 0;
    bool taken = false;
    auto take = [&] {
        // Both the 300th blink and the end of the game may call this; the flag keeps it to one
        // picture and one close.
        if (taken)
            return;
        taken = true;
        SaveScreenshot(window, "chinese-checkers.png");
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    };
    QObject::connect(&window, &frmChineseCheckers::blinkShown, &window, [&] {
        // The 300th blink is taken as a point in mid-game while a move is blinking.
        if (++blinks == 300)
            take();
    });
    // If the game ends before 300 blinks, the picture is taken at the end instead.
    QObject::connect(&window, &frmChineseCheckers::gameEnded, &window, [&] { take(); });
    CurrentGame = ChineseCheckersStandard;
    StepStartTimerOnceShown();
    window.SetUpForm("yyyyyy", "4 4 3 4 1 4 ");
    EXPECT_TRUE(taken);
}

} // namespace

namespace {

// The shipped help topic reads whole and names the controls and every
// player the start dialog offers.
TEST(ChineseCheckersHelp, TheShippedTopicNamesTheControlsAndPlayers)
{
    // A file that cannot be read becomes empty text, and the startsWith check then fails.
    const RtfDocument help = ParseRtf(ReadWholeFile(ShippedContentFolder() + "/ChineseC.rtf").value_or(""));
    const QString text = help.PlainText();
    EXPECT_TRUE(text.startsWith("Chinese Checkers")) << text.toStdString();
    // A backslash in the plain text would be an RTF control word left unparsed.
    EXPECT_FALSE(text.contains('\\')) << "no control word left over as text";
    for (const char *words : {"Select Size", "Standard", "Mini", "Number of Players", "Change Colors", "Start Game!",
                              "Finish Move", "Cancel Move", "Restart", "Close"})
        EXPECT_TRUE(text.contains(words)) << words;
    // Kinds 0 to 7 are the eight players the two-side list offers.
    for (int kind = 0; kind <= 7; ++kind)
        EXPECT_TRUE(text.contains(PlayerKindName(kind))) << kind;
}

} // namespace

namespace {

TEST(Screenshots, ChineseCheckersOptions)
{
    const QString folder = ScreenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    frmChineseCheckersStartup dialog;
    QTimer::singleShot(0, &dialog, [&] {
        // Captures the three-side seats after their colours have been swapped.
        dialog.opt3->click();
        dialog.btnChangeColors->click();
        SaveScreenshot(dialog, "chinese-checkers-options.png");
        dialog.close();
    });
    dialog.SelectOptions();
}

} // namespace
