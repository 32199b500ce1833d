// Minimising a game window (a hide from the window system) must not end
// the game the way closing it does.
#include "action/frmPong.h"
#include "action/frmTetris.h"
#include "action/frmWelltris.h"
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
class MinimiseFixture : public ::testing::Test
{
protected:
    // Each clock reading moves the time on 0.05 s, so the games see time pass while the held
    // timers run only when the test steps them.
    void SetUp() override { SetClockSourceForTests([this] { return now_ += 0.05; }); }
    void TearDown() override { SetClockSourceForTests({}); }
    HeldTimers held_; // the games move on only as the test steps them
    double now_ = 5000;
};
} // namespace

TEST_F(MinimiseFixture, AMinimisedGameGoesOnWhenRestored)
{
    // Every dialog would get idOK and "Tester"; the last check expects that none was opened at
    // all.
    ScopedDialogResponder answers(AnswerEverything(idOK, "Tester"));
    frmTetris &t = TheWindow<frmTetris>();
    t.SetUpForm();
    t.VersionButton(0).click();
    ASSERT_TRUE(StepUntil([&] { return t.Counters().pieces >= 1; }));
    // Minimising and then restoring must leave the game playing and landing pieces; only close
    // stops it.
    t.showMinimized();
    t.showNormal();
    const int pieces = t.Counters().pieces;
    EXPECT_TRUE(t.Playing());
    EXPECT_TRUE(StepUntil([&] { return t.Counters().pieces > pieces || t.GameOver(); }));
    t.close();
    EXPECT_FALSE(t.Playing());

    frmWelltris &w = TheWindow<frmWelltris>();
    w.SetUpForm();
    w.showMinimized();
    w.showNormal();
    EXPECT_TRUE(w.Playing());
    EXPECT_TRUE(StepUntil([&] { return w.Counters().pieces >= 1 || w.GameOver(); }));
    w.close();
    EXPECT_FALSE(w.Playing());

    // Pong needs no setup window here: StartGame starts a match of two fast computer players
    // directly.
    frmPong &p = TheWindow<frmPong>();
    p.StartGame(PongComputerFast, PongComputerFast);
    p.showMinimized();
    p.showNormal();
    EXPECT_TRUE(p.Running());
    p.close();
    EXPECT_FALSE(p.Running());
    EXPECT_TRUE(answers.Seen().empty());
}
