/*
 * Tests the Varadu window by launching it from the menu and stepping its held timers, with the
 * fixture's now_ standing in for the clock. The first step deals level 1. Clicking two squares of
 * a connecting pair queues it, and later steps take the queued pairs off the board one by one.
 * Moving now_ past the time limit brings one Game Over message, stops the tick timer and shows the
 * start button, which begins level 1 again. Launching a second time must start a fresh game
 * without adding a timer. The fixture's FindPair scans the window's grid for a connecting pair of
 * one colour whose squares are not already going.
 */
#include "action/frmDoubleTrouble.h"
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// Held timers and a clock that the test moves itself.
class VaraduWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterActivities_action();
        SetClockSourceForTests([this] { return now_; });
    }
    void TearDown() override
    {
        TheWindow<frmDoubleTrouble>().close();
        SetClockSourceForTests({});
    }
    // A connectable pair of one colour on the window's grid, of squares not going already.
    bool FindPair(VaraduPoint &a, VaraduPoint &b)
    {
        const VaraduGame &game = TheWindow<frmDoubleTrouble>().Game();
        const VaraduGrid &g = game.Grid();
        for (int i = 0; i < 100; ++i)
            for (int j = i + 1; j < 100; ++j) {
                // Index i stands for square (i % 10, i / 10), and j > i so each pair is tried
                // once.
                a = {i % 10, i / 10};
                b = {j % 10, j / 10};
                if (g.Present(a.x, a.y) && g.Present(b.x, b.y) && g.At(a.x, a.y) == g.At(b.x, b.y)
                    && !game.Going(a.x, a.y) && !game.Going(b.x, b.y) && !ConnectPair(g, a, b).empty())
                    return true;
            }
        return false;
    }
    HeldTimers held_;
    ScopedDialogResponder answers_{AnswerEverything()};
    double now_ = 3600;
};
} // namespace

TEST_F(VaraduWindow, OpensFromTheMenuAndPlaysToTheEnd)
{
    ASSERT_EQ(LaunchCaption("Varadu Vorudud", "Action Games").kind, LaunchPlan::Kind::Activity);
    frmDoubleTrouble &w = TheWindow<frmDoubleTrouble>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Varadu Vorudud");
    EXPECT_EQ(w.Game().Level(), 0);
    // The first step deals level 1; before it the level is 0.
    StepTimers();
    EXPECT_EQ(w.LevelLabel().text(), "Level 1");
    EXPECT_EQ(w.TimeLabel().text(), "2:00");
    EXPECT_FALSE(w.StartButton().isVisible());
    VaraduPoint a, b;
    ASSERT_TRUE(FindPair(a, b));
    w.ClickSquare(a.x, a.y);
    w.ClickSquare(b.x, b.y);
    ASSERT_EQ(w.Game().Removals().size(), 1u); // the connector is drawn during the wait
    // Clicks during the half second count: a second pair connects.
    VaraduPoint c, d;
    ASSERT_TRUE(FindPair(c, d));
    w.ClickSquare(c.x, c.y);
    w.ClickSquare(d.x, d.y);
    EXPECT_EQ(w.Game().Removals().size(), 2u);
    // Both pairs stay on the board while they wait their half second.
    EXPECT_EQ(w.Game().Remaining(), 100);
    StepTimers(); // the tick and the first removal
    EXPECT_EQ(w.Game().Remaining(), 98);
    StepTimers(); // the second pair's own wait
    EXPECT_EQ(w.Game().Remaining(), 96);
    EXPECT_FALSE(w.Game().Removing());
    // First clicked at 3600, the clock now reads 30.2 s gone: 120 - 30.2 = 89.8, shown truncated
    // as 1:29.
    now_ += 30.2;
    StepTimers();
    EXPECT_EQ(w.TimeLabel().text(), "1:29");
    // 130.2 s in all passes the 120 s limit, so the next step ends the game.
    now_ += 100;
    StepTimers();
    ASSERT_EQ(answers_.Seen().size(), 1u);
    EXPECT_EQ(answers_.Seen()[0].text, "Game over!");
    EXPECT_TRUE(w.StartButton().isVisible());
    EXPECT_FALSE(w.TickRunning()); // stopped before the message
    w.StartButton().click();
    EXPECT_EQ(w.Game().Level(), 1);
    EXPECT_EQ(w.Game().Remaining(), 100);
    EXPECT_TRUE(w.TickRunning());
}

TEST_F(VaraduWindow, LaunchingAgainStartsAfreshWithOneTimer)
{
    frmDoubleTrouble &w = TheWindow<frmDoubleTrouble>();
    w.SetUpForm();
    StepTimers();
    const int running = ActiveStepTimers();
    // A second setup goes back to level 0 with the same count of running timers, and one step
    // deals level 1 again.
    w.SetUpForm();
    EXPECT_EQ(w.Game().Level(), 0);
    EXPECT_EQ(ActiveStepTimers(), running);
    StepTimers();
    EXPECT_EQ(w.Game().Level(), 1);
    w.close();
    EXPECT_FALSE(w.TickRunning());
}
