// Wiring of the Dots window: the size frame, a whole computer game, a human
// drawing lines and going again after a box, and closing at any wait.
#include "boardgames/dots.h"
#include "boardgames/frmDots.h"
#include "common/dialogs.h"
#include "common/frmHelp.h"
#include "platform/color_ui.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens the size frame for the kinds; once it shows, `choose` sets it up
// and OK is clicked (unless `choose` closed the window).
void OpenWithSize(frmDots &w, int red, int blue, const std::function<void()> &choose)
{
    // A zero-delay timer fires only once control reaches an event loop, so the callback runs after
    // SelectBoardSize below has shown the frame and is waiting. The tests read the finished game
    // right after this function returns, so SelectBoardSize must keep running until the window is
    // dismissed.
    QTimer::singleShot(0, &w, [&w, choose] {
        choose();
        if (w.IsShown())
            w.OKButton()->click();
    });
    w.SelectBoardSize(red, blue);
}

// Answers every message and fails on any.
ScopedDialogResponder NoMessages()
{
    // Returned by value, so the caller's local object keeps the responder in force for the rest of
    // the test.
    return ScopedDialogResponder([](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected message " << r.text.toStdString();
        // Still answers OK, so the code under test carries on after the failure has been recorded.
        return DialogAnswer{idOK, {}};
    });
}

QPointF Midpoint(const char *text)
{
    // The "0 " prefix puts the line's name in the second word, which is the word this code turns
    // back into a line.
    const DotsLine line = DotsLineOfWord(DotsTextToMove(QString("0 ") + text).Word(2));
    const QPointF a = frmDots::DotPoint(line.column, line.row);
    // The far end is one column to the right for a DotsRight line, or one row down for a DotsDown
    // line, because each bool comparison adds 0 or 1. For example, a rightward line at (0,0) runs
    // from DotPoint(0,0) to DotPoint(1,0).
    const QPointF b = frmDots::DotPoint(line.column + (line.direction == DotsRight), line.row + (line.direction == DotsDown));
    // The tests click at offsets from this point to show that a click near a line, not only on it,
    // picks the line.
    return (a + b) / 2;
}

// Parses the name the same way as Midpoint, but returns the line itself for comparison with the
// window's owners and previews.
DotsLine Line(const char *text) { return DotsLineOfWord(DotsTextToMove(QString("0 ") + text).Word(2)); }

TEST(DotsWindow, SizeFrameOffersThePresetsAndClampsCustomSizes)
{
    HeldTimers held; // the game itself never starts
    auto responder = NoMessages();
    struct Case {
        const char *name;
        int preset; // -1: Custom, chosen by focusing a text box
        // Picks which text box gets the focus event; either box must switch the frame to Custom.
        bool focusTall;
        const char *wide, *tall;
        int width, height;
    } cases[] = {
        {"tiny", 0, false, "", "", 4, 4},
        {"small", 1, false, "", "", 6, 6},
        {"extra large", 4, false, "", "", 12, 12},
        {"custom", -1, false, "7", "9", 7, 9},
        {"custom too big", -1, true, "25", "15", 20, 14},
        {"custom too small", -1, false, "1", "-4", 2, 2},
        {"custom no number", -1, true, "abc", "", 2, 2},
    };
    // The table shows the clamping: 25 x 15 becomes 20 x 14, while 1, -4 and a non-number all
    // become 2.
    for (const Case &c : cases) {
        // A fresh window for each case, so each one opens with Tiny checked.
        frmDots w;
        bool checked = false;
        OpenWithSize(w, 0, 0, [&] {
            checked = true;
            QTimer::singleShot(0, &w, [&w] { w.close(); }); // after OK: the held game never starts
            EXPECT_TRUE(w.SizeFrame()->isVisible()) << c.name;
            EXPECT_EQ(w.SizeFrame()->title(), "Please select a board size:");
            EXPECT_TRUE(w.SizeOption(0)->isChecked()) << c.name;
            EXPECT_EQ(w.SizeOption(0)->text(), "Tiny (4 x 4)");
            // Before any board exists, the window has only the frame's width.
            EXPECT_EQ(w.width(), Px(3690)) << c.name;
            EXPECT_FALSE(w.BoardPicture()->isVisible());
            if (c.preset >= 0) {
                w.SizeOption(c.preset)->click();
                return;
            }
            // Focusing a text box chooses Custom.
            QFocusEvent focus(QEvent::FocusIn);
            QApplication::sendEvent(c.focusTall ? w.TallBox() : w.WideBox(), &focus);
            EXPECT_TRUE(w.CustomOption()->isChecked()) << c.name;
            w.WideBox()->setText(c.wide);
            w.TallBox()->setText(c.tall);
        });
        // Guards against SelectBoardSize returning without ever showing the frame, which would
        // silently skip every check inside the callback.
        ASSERT_TRUE(checked);
        EXPECT_FALSE(w.IsShown());
        EXPECT_EQ(w.BoardWidth(), c.width) << c.name;
        EXPECT_EQ(w.BoardHeight(), c.height) << c.name;
        // The global position must carry the same size as the window, so the engine and the
        // display agree.
        EXPECT_EQ(DotsWidth(CurrentPosition), c.width) << c.name;
        EXPECT_EQ(DotsHeight(CurrentPosition), c.height) << c.name;
        EXPECT_FALSE(w.SizeFrame()->isVisibleTo(&w));
        // The board is 480 wide per gap between dots plus another 480. For example, Tiny's 4
        // columns give 3*480+480 = 1920 before Px.
        EXPECT_EQ(w.BoardPicture()->width(), Px((c.width - 1) * 480 + 480)) << c.name;
        EXPECT_GE(w.width(), w.BoardPicture()->geometry().right()) << c.name;
    }
}

TEST(DotsWindow, HelpShowsTheDotsTopicOverTheSizeFrame)
{
    // The help window reads its text from the app folder, so the topic file is copied into a
    // temporary one first.
    TempAppFolder folder;
    ASSERT_TRUE(folder.CopyContent("Dots.rtf"));
    auto responder = NoMessages();
    frmDots w;
    QString shown;
    // Two nested zero-delay timers are used. The outer one runs while the size frame waits and
    // clicks Help. The inner one runs once the help window is up; it reads the help text, closes
    // the help window, then queues the close of the game window.
    QTimer::singleShot(0, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            frmHelp &help = TheWindow<frmHelp>();
            shown = help.View()->toPlainText();
            help.close();
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
        w.HelpButton()->click();
    });
    // Returns only after the inner callback has closed the window.
    w.SelectBoardSize(0, 0);
    EXPECT_TRUE(shown.startsWith("Dots")) << shown.left(40).toStdString();
    EXPECT_TRUE(shown.contains("Custom")) << "the sizes are explained";
    EXPECT_TRUE(shown.contains("Ponderer")) << "the strengths are explained";
    EXPECT_EQ(w.HelpTopic(), "Dots");
}

TEST(DotsWindow, CancelAndClosingTheSizeFrameEndSilently)
{
    auto responder = NoMessages();
    // Both ways out of the frame are tried. Neither may raise a message or leave the start timer
    // running.
    for (bool cancel : {true, false}) {
        frmDots w;
        OpenWithSize(w, 4, 4, [&] {
            if (cancel)
                w.CancelButton()->click();
            else
                w.close();
        });
        EXPECT_FALSE(w.IsShown());
        EXPECT_FALSE(w.GameOver());
        EXPECT_FALSE(w.tmrStart.isActive());
    }
}

TEST(DotsWindow, AComputerGameEndsWithItsMessageAndTheBoardShowsIt)
{
    // Each case gives the red kind, the blue kind and a seed. Seeding first makes any Random
    // player repeatable from run to run.
    for (auto [red, blue, seed] : {std::tuple{6, 1, 1u}, {2, 4, 2u}, {5, 5, 3u}}) {
        SeedRandom(seed);
        frmDots w;
        std::vector<QString> messages;
        ScopedDialogResponder responder([&](const DialogRequest &r) {
            messages.push_back(r.text);
            return DialogAnswer{idOK, {}};
        });
        QString ended;
        // The close is queued rather than done here, so the window is not closed in the middle of
        // emitting its own signal.
        QObject::connect(&w, &BoardGameWindow::gameEnded, &w, [&](const QString &m) {
            ended = m;
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
        int blinks = 0;
        QObject::connect(&w, &BoardGameWindow::blinkShown, &w, [&] { ++blinks; });
        OpenWithSize(w, red, blue, [&] { w.SizeOption(0)->click(); });
        ASSERT_FALSE(ended.isEmpty()) << red << " " << blue;
        // Exactly one message is shown, and it is the end message.
        EXPECT_EQ(messages, std::vector<QString>{ended});
        EXPECT_EQ(ended, DotsEndMessage(CurrentPosition));
        // Tiny has 4 x 4 dots, so 3 x 3 = 9 boxes, and a finished game has taken all of them.
        EXPECT_EQ(CurrentPosition.RedBoxes + CurrentPosition.BlueBoxes, 9);
        // 4 x 4 dots have 4*3 horizontal plus 3*4 vertical lines, 24 in all; at three blinks each
        // that makes 72.
        EXPECT_EQ(blinks, 3 * 24) << "every line blinks three times";
        // Every line and box shows in the colour of the side that took it.
        int red_ = 0, blue_ = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) {
                const int owner = w.BoxOwner(c, r);
                EXPECT_TRUE(owner == DotsRed || owner == DotsBlue);
                (owner == DotsRed ? red_ : blue_)++;
            }
        EXPECT_EQ(red_, CurrentPosition.RedBoxes);
        EXPECT_EQ(blue_, CurrentPosition.BlueBoxes);
        EXPECT_EQ(w.RedScoreLabel()->text(), QString("Red: %1").arg(red_));
        EXPECT_EQ(w.BlueScoreLabel()->text(), QString("Blue: %1").arg(blue_));
        // A fresh 4 x 4 game lists every line as a candidate, which gives the full set to check
        // against the finished board.
        GamePosition empty;
        NewDotsGame(empty, 4, 4);
        for (const DotsLine &line : DotsCandidateLines(empty))
            EXPECT_NE(w.LineOwner(line), 0);
    }
}

TEST(DotsWindow, AHumanDrawsALineAndGoesAgainAfterABox)
{
    frmDots w;
    std::vector<QString> messages;
    ScopedDialogResponder responder([&](const DialogRequest &r) {
        messages.push_back(r.text);
        return DialogAnswer{idOK, {}};
    });
    // 3 x 2 dots: two boxes. Each entry: the side whose turn it is, the click.
    const std::vector<std::pair<int, const char *>> script = {
        {DotsRed, "AA1"}, {DotsBlue, "AA2"}, {DotsRed, "AB1"}, {DotsBlue, "BA2"}, // Blue completes box (0,0)
        {DotsBlue, "BA1"}, {DotsRed, "BB1"}, {DotsBlue, "CA2"},                  // and then box (1,0)
    };
    std::size_t turn = 0;
    // Each human turn is answered on a later timer tick, once the window has started waiting for
    // the click.
    QObject::connect(&w, &BoardGameWindow::humanTurnStarted, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            ASSERT_LT(turn, script.size());
            EXPECT_EQ(w.TurnSide(), script[turn].first) << turn;
            Canvas *board = w.BoardPicture();
            if (turn == 0) {
                // A point between dots, far from every midpoint, draws nothing.
                const QPointF dot = frmDots::DotPoint(1, 1);
                board->onMouseDown(Qt::LeftButton, dot.x(), dot.y());
                EXPECT_TRUE(w.WaitingForHuman());
                // Hovering near a line previews it.
                const QPointF near = Midpoint("AA1") + QPointF(60, 100);
                board->onMouseMove(Qt::NoButton, near.x(), near.y());
                ASSERT_EQ(w.PreviewLines().size(), 1u);
                EXPECT_EQ(w.PreviewLines()[0], Line("AA1"));
            }
            // By this turn Blue has closed box (0,0) and is moving again, as the script says.
            if (turn == 4) {
                EXPECT_EQ(w.BoxOwner(0, 0), DotsBlue);
                EXPECT_EQ(w.LineOwner(Line("BA2")), DotsBlue);
                EXPECT_EQ(w.BlueScoreLabel()->text(), "Blue: 1");
                EXPECT_EQ(w.RedScoreLabel()->text(), "Red: 0");
                // A line already drawn is no move.
                const QPointF drawn = Midpoint("AA1");
                board->onMouseDown(Qt::LeftButton, drawn.x(), drawn.y());
                EXPECT_TRUE(w.WaitingForHuman());
            }
            // Clicks land off-centre by (100,-50), so a near miss must still pick the line.
            const QPointF p = Midpoint(script[turn].second) + QPointF(100, -50);
            // Advanced before the click, so the next turn's callback reads the following script
            // entry.
            ++turn;
            board->onMouseDown(Qt::LeftButton, p.x(), p.y());
            EXPECT_FALSE(w.WaitingForHuman());
        });
    });
    QObject::connect(&w, &BoardGameWindow::gameEnded, &w, [&](const QString &) {
        QTimer::singleShot(0, &w, [&w] { w.close(); });
    });
    // Kind 0 is Human for both sides, and Custom gives 3 x 2 dots.
    OpenWithSize(w, 0, 0, [&] {
        w.CustomOption()->click();
        w.WideBox()->setText("3");
        w.TallBox()->setText("2");
    });
    EXPECT_EQ(turn, script.size());
    // Blue ends with both boxes, so the win is the only message.
    EXPECT_EQ(messages, std::vector<QString>{"Blue wins!"});
    EXPECT_EQ(CurrentPosition.BlueBoxes, 2);
    EXPECT_EQ(w.LineOwner(Line("AA1")), DotsRed);
    EXPECT_EQ(w.BoxOwner(1, 0), DotsBlue);
}

TEST(DotsWindow, ClosingDuringABlinkOrAHumanWaitEndsSilently)
{
    auto responder = NoMessages();
    {
        frmDots w;
        int steps = 0;
        // Counts animation frames; closing at the third one stops the first computer line partway
        // through its blinks.
        QObject::connect(&w, &BoardGameWindow::animationStep, &w, [&] {
            if (++steps == 3)
                w.close();
        });
        OpenWithSize(w, 4, 4, [&] { w.SizeOption(2)->click(); });
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(w.GameOver());
        DotsLine line;
        bool shown = false;
        EXPECT_TRUE(w.BlinkingLine(line, shown)) << "closed in the middle of the first line's blinks";
        // 8 x 8 dots have 8*7 horizontal plus 7*8 vertical lines, 112 in all, and none of them has
        // been drawn.
        EXPECT_TRUE(DotsCandidateLines(CurrentPosition).size() == 2u * 8 * 7) << "the move was never played";
    }
    {
        frmDots w;
        int waits = 0;
        QObject::connect(&w, &BoardGameWindow::humanTurnStarted, &w, [&] {
            ++waits;
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
        // Red is kind 1 (Random) and Blue is kind 0 (Human), so the first wait is Blue's, after
        // one random line.
        OpenWithSize(w, 1, 0, [&] { w.SizeOption(0)->click(); });
        EXPECT_EQ(waits, 1);
        EXPECT_FALSE(w.GameOver());
        // Tiny has 24 lines; one drawn line leaves 23.
        EXPECT_EQ(DotsCandidateLines(CurrentPosition).size(), 23u) << "Random drew one line, Blue none";
    }
}

} // namespace
