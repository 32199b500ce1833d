/*
 * Tests the road game's window through the launcher, a held clock and scripted dialog answers. The
 * fixture registers the action activities, points the program clock at the fixture's own now_ and
 * closes the window afterwards. Tests move time only by changing now_ and stepping timers. The
 * tests check four things: a game that runs out of collisions ends with one Game Over message and
 * a hall-of-fame entry; a game at a late stage ends with praise instead; launching again keeps a
 * single timer; and clicking the car switches whether it follows the mouse.
 */
#include "action/frmRoad.h"
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// Held timers, a clock the test moves, a folder for the halls of fame and
// answers for every dialog (the player's name is "Tester").
class RoadWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterActivities_action();
        // The lambda reads now_ on every call, so a test that changes now_ moves the clock the
        // window sees.
        SetClockSourceForTests([this] { return now_; });
    }
    void TearDown() override
    {
        // Closing here keeps a window left open by one test from being found visible by the next.
        TheWindow<frmRoad>().close();
        // An empty source hands the clock back to its default for tests outside this fixture.
        SetClockSourceForTests({});
    }
    int MessagesStartingWith(const QString &text) const
    {
        int n = 0;
        // Only Message requests count; the bool of each match adds 0 or 1.
        for (const DialogRequest &r : answers_.Seen())
            n += r.kind == DialogRequest::Kind::Message && r.text.startsWith(text);
        return n;
    }
    HeldTimers held_;
    TempAppFolder folder_;
    ScopedDialogResponder answers_{AnswerEverything(idOK, "Tester")};
    HallsOfFameCloser closer_;
    double now_ = 40000;
};
} // namespace

TEST_F(RoadWindow, OpensFromTheMenuAndEndsWhenTheCollisionsRunOut)
{
    ASSERT_EQ(LaunchCaption("Long, Windy Road", "Action Games").kind, LaunchPlan::Kind::Activity);
    frmRoad &w = TheWindow<frmRoad>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "The Long, Windy Road");
    EXPECT_EQ(w.LevelLabel().text(), "Level: 1");
    EXPECT_EQ(w.CollisionsLabel().text(), "Collisions Allowed: 10");
    EXPECT_EQ(w.ScoreLabel().text(), "Score: 0");
    // The player keeps steering into the left edge; a tenth of a second a tick.
    ASSERT_TRUE(StepUntil(
        [&] {
            now_ += 0.1;
            w.MouseAt(0, 6000);
            return !w.isVisible();
        },
        2000));
    // Ten collisions were allowed, so the game ends on the eleventh, leaving the count at -1.
    EXPECT_EQ(w.Game().Collisions(), -1);
    EXPECT_EQ(MessagesStartingWith("Game Over!  You made it to Level 1 with a score of "), 1);
    // The hall entry is matched by the score the game holds after it ended.
    EXPECT_TRUE(HallHasEntry("Long, Windy Road", QString::number(w.Game().Score())));
    EXPECT_FALSE(w.Running());
}

TEST_F(RoadWindow, TheEndOfTheRoadPraisesAndRecordsTheScore)
{
    frmRoad &w = TheWindow<frmRoad>();
    w.SetUpForm();
    // At this late stage the window must close within 100 steps, with no Game Over message; the
    // first dialog carries the final score instead.
    w.Game().SetStage(155, 200);
    w.Game().SetScore(7777);
    ASSERT_TRUE(StepUntil([&] { return !w.isVisible(); }, 100));
    EXPECT_EQ(MessagesStartingWith("Game Over"), 0);
    ASSERT_FALSE(answers_.Seen().empty());
    EXPECT_TRUE(answers_.Seen()[0].text.contains("  Your final score was ")) << answers_.Seen()[0].text.toStdString();
    EXPECT_TRUE(HallHasEntry("Long, Windy Road", QString::number(w.Game().Score())));
}

TEST_F(RoadWindow, LaunchingAgainRestartsWithOneTimerAtOneSpeed)
{
    frmRoad &w = TheWindow<frmRoad>();
    w.SetUpForm();
    StepTimers(30);
    const int running = ActiveStepTimers();
    w.SetUpForm();
    // Had the second setup started another timer, the count would have grown and each step would
    // advance the stage twice.
    EXPECT_EQ(ActiveStepTimers(), running);
    EXPECT_EQ(w.Game().TickInStage(), 0);
    StepTimers(10);
    EXPECT_EQ(w.Game().TickInStage(), 10); // one tick a step, not two
    w.close();
    EXPECT_FALSE(w.Running());
    StepTimers(5);
    EXPECT_EQ(answers_.Seen().size(), 0u); // closing records nothing
}

TEST_F(RoadWindow, ClickingTheCarTogglesFollowing)
{
    frmRoad &w = TheWindow<frmRoad>();
    w.SetUpForm();
    w.MouseAt(5000, 5000);
    // While following, the car is centred on the mouse: at x 5000 its left edge is 5000 - CarWidth
    // / 2.
    EXPECT_FLOAT_EQ(w.Game().CarLeft(), 5000 - CarWidth / 2);
    w.ClickAt(5000, 5000);
    EXPECT_FALSE(w.Following());
    w.MouseAt(3000, 3000);
    EXPECT_FLOAT_EQ(w.Game().CarLeft(), 5000 - CarWidth / 2);
    w.ClickAt(100, 100); // beside the car: nothing
    EXPECT_FALSE(w.Following());
    w.ClickAt(5000, 5000);
    EXPECT_TRUE(w.Following());
}
