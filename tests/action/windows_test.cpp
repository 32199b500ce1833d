#include "action/frmTetris.h"
#include "action/frmWelltris.h"
#include "common/dialogs.h"
#include "common/frmHallOfFame.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Held game timers, a clock that moves on a twentieth of a second at every
// reading, a folder
// for the halls of fame, answers for every dialog (the player's name is
// "Tester") and a hand that closes the halls window whenever it opens.
class GameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetClockSourceForTests([this] { return now_ += 0.05; });
    }
    void TearDown() override
    {
        SetClockSourceForTests({});
    }
    int Messages(const QString &text) const
    {
        int n = 0;
        for (const DialogRequest &r : answers_.Seen())
            n += r.text == text;
        return n;
    }

    HeldTimers held_; // the game moves on only as the test steps it
    TempAppFolder folder_;
    ScopedDialogResponder answers_{AnswerEverything(idOK, "Tester")};
    HallsOfFameCloser closer_;
    double now_ = 1000;
};
} // namespace

TEST(ActionWindows, RegisteredWithTheMenu)
{
    RegisterActivities_action();
    EXPECT_TRUE(IsActivityRegistered("frmTetris.SetUpForm"));
    EXPECT_TRUE(IsActivityRegistered("frmWelltris.SetUpForm"));
}

TEST_F(GameFixture, EveryTetrisVersionPlaysToGameOverAndRecordsTheScore)
{
    frmTetris &w = TheWindow<frmTetris>();
    for (int version = 0; version < 6; ++version) {
        const QString caption = TetrisVersions()[version].caption;
        w.SetUpForm();
        EXPECT_TRUE(w.VersionFrame().isVisible());
        w.VersionButton(version).click();
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_FALSE(w.VersionFrame().isVisible());
        // Scripted keys: every new piece goes one column left or right, is
        // turned, and is dropped.
        int seen = -1, step = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (w.GameOver())
                return true;
            if (w.Playing() && w.Counters().pieces != seen) {
                seen = w.Counters().pieces;
                EXPECT_TRUE(PieceInGroups(w.Current().piece, TetrisVersions()[version].groups));
                w.PressKey(step % 2 ? Qt::Key_Left : Qt::Key_Right);
                w.PressKey(Qt::Key_Up);
                w.PressKey(Qt::Key_Return);
                ++step;
            }
            return false;
        })) << caption.toStdString();
        EXPECT_FALSE(w.Playing());
        EXPECT_GE(w.Counters().pieces, 5);
        if (w.Counters().lines == 0)
            EXPECT_EQ(w.Counters().score, w.Counters().pieces * 10);
        else
            EXPECT_GT(w.Counters().score, w.Counters().pieces * 10 + 99);
        EXPECT_EQ(Messages("Game over!"), version + 1);
        EXPECT_TRUE(HallHasEntry(caption, QString::number(w.Counters().score))) << caption.toStdString();
        EXPECT_EQ(w.CounterLabel(3).text(), QString::number(w.Counters().score));
    }
    w.close();
}

TEST_F(GameFixture, ClosingDuringAGameRecordsNothingAndRelaunchStartsOver)
{
    frmTetris &w = TheWindow<frmTetris>();
    w.SetUpForm();
    w.VersionButton(0).click();
    ASSERT_TRUE(StepUntil([&] { return w.Counters().pieces >= 2; }));
    w.SetUpForm(); // launched again from the menu mid-game
    EXPECT_FALSE(w.Playing());
    EXPECT_TRUE(w.VersionFrame().isVisible());
    w.VersionButton(2).click();
    EXPECT_EQ(w.Counters().pieces, 0);
    ASSERT_TRUE(StepUntil([&] { return w.Counters().pieces >= 1; }));
    w.close();
    EXPECT_FALSE(w.Playing());
    StepTimers(10);
    EXPECT_EQ(Messages("Game over!"), 0);
}

TEST_F(GameFixture, WelltrisPlaysToGameOverAndRecordsTheScore)
{
    frmWelltris &w = TheWindow<frmWelltris>();
    w.SetUpForm();
    EXPECT_TRUE(w.HelpLabel().text().startsWith("Press:\n\nArrow keys to move piece,\n"));
    EXPECT_TRUE(w.Playing());
    int seen = -1, step = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (w.GameOver())
            return true;
        if (w.Playing() && w.Counters().pieces != seen) {
            seen = w.Counters().pieces;
            EXPECT_GE(w.Current().piece, 1);
            EXPECT_LE(w.Current().piece, 10);
            EXPECT_EQ(w.Current().column % 8, 3); // entered at the middle of a wall
            w.PressKey(step % 3 == 0 ? Qt::Key_Left : Qt::Key_Right);
            w.PressKey(Qt::Key_R);
            w.PressKey(Qt::Key_Return);
            ++step;
        }
        return false;
    }));
    for (int wall = 0; wall < 4; ++wall)
        EXPECT_TRUE(w.Well().Blocked(wall));
    EXPECT_EQ(Messages("Game over!"), 1);
    EXPECT_TRUE(HallHasEntry("Welltris", QString::number(w.Counters().score)));
    w.close();
}

TEST_F(GameFixture, WelltrisKeysFollowTheWall)
{
    frmWelltris &w = TheWindow<frmWelltris>();
    w.SetUpForm();
    // A piece on wall 1 (columns 8 to 15): Up moves it back along the
    // strip, Down forward, Right does nothing.
    w.PutPieceOnWall(1);
    ASSERT_EQ(w.Current().column / 8, 1);
    ASSERT_LT(w.Current().row, 3);
    const int column = w.Current().column;
    w.PressKey(Qt::Key_Up);
    EXPECT_EQ(w.Current().column, column - 1);
    w.PressKey(Qt::Key_Down);
    EXPECT_EQ(w.Current().column, column);
    w.PressKey(Qt::Key_Right);
    EXPECT_EQ(w.Current().column, column);
    w.close();
}
