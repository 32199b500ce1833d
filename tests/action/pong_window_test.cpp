#include "action/frmPong.h"
#include "common/dialogs.h"
#include "common/modError.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// Held timers (the match moves on only as the test steps it) and a clock
// that moves on a hundredth of a second at every reading.
class PongFixture : public ::testing::Test
{
protected:
    HeldTimers held_;
    void SetUp() override { SetClockSourceForTests([this] { return now_ += 0.01; }); }
    void TearDown() override
    {
        TheWindow<frmPong>().stepHookForTests = {};
        TheWindow<frmPong>().close();
        SetClockSourceForTests({});
    }
    double now_ = 2000;
};
} // namespace

TEST_F(PongFixture, SetupSeatsThePlayers)
{
    frmPongSetup &s = TheWindow<frmPongSetup>();
    s.SetUpForPong();
    EXPECT_EQ(s.PlayerCode(0), PongMouse);
    EXPECT_EQ(s.PlayerCode(1), PongComputerSlow);
    EXPECT_TRUE(s.ControlFrame(0).isVisible());
    EXPECT_FALSE(s.SpeedFrame(0).isVisible());
    EXPECT_TRUE(s.SpeedFrame(1).isVisible());
    s.ControlOption(0, 1).click();
    EXPECT_EQ(s.PlayerCode(0), PongKeysQA);
    s.ComputerOption(0).click();
    EXPECT_EQ(s.PlayerCode(0), PongComputerSlow);
    s.SpeedOption(0, 2).click();
    EXPECT_EQ(s.PlayerCode(0), PongComputerFast);
    s.HumanOption(1).click();
    EXPECT_EQ(s.PlayerCode(1), PongKeysOL);
    s.ControlOption(1, 2).click();
    EXPECT_EQ(s.PlayerCode(1), PongArrows);
    s.SpeedOption(1, 1).click(); // hidden frame, but the choice is kept for later
    s.ComputerOption(1).click();
    EXPECT_EQ(s.PlayerCode(1), PongComputerMedium);
    s.close();
}

TEST_F(PongFixture, ComputerMatchEndsWithAWinner)
{
    ScopedDialogResponder answers(AnswerEverything());
    frmPongSetup &s = TheWindow<frmPongSetup>();
    s.SetUpForPong();
    s.ComputerOption(0).click();
    s.SpeedOption(0, 2).click(); // fast against slow
    s.StartButton().click();
    frmPong &p = TheWindow<frmPong>();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.ScoreLabel(0).text(), "Player 1: 0");
    ASSERT_TRUE(StepUntil([&] { return !p.isVisible(); }, 1000000));
    ASSERT_EQ(answers.Seen().size(), 1u);
    const QString win = answers.Seen()[0].text;
    EXPECT_TRUE(win == "Player 1 Wins!" || win == "Player 2 Wins!") << win.toStdString();
    const int winner = win == "Player 1 Wins!" ? 0 : 1;
    EXPECT_EQ(p.Score(winner), 7);
    EXPECT_LT(p.Score(1 - winner), 7);
    EXPECT_EQ(p.ScoreLabel(winner).text(), QString("Player %1: 7").arg(winner + 1));
    EXPECT_FALSE(p.Running());
}

TEST_F(PongFixture, KeysMoveTheirPaddlesAndAccelerate)
{
    frmPong &p = TheWindow<frmPong>();
    p.StartGame(PongKeysQA, PongArrows);
    p.stepHookForTests = [] {};
    const float top0 = p.Court().paddleTop[0], top1 = p.Court().paddleTop[1];
    p.PressKey(Qt::Key_A);
    EXPECT_FLOAT_EQ(p.Court().paddleTop[0], top0 + 150);
    p.PressKey(Qt::Key_A);
    EXPECT_FLOAT_EQ(p.Court().paddleTop[0], top0 + 315);
    EXPECT_FLOAT_EQ(p.Court().paddleTop[1], top1); // the arrows' paddle did not move
    p.PressKey(Qt::Key_Up);
    EXPECT_FLOAT_EQ(p.Court().paddleTop[1], top1 - 150);
    for (int k = 0; k < 30; ++k)
        p.PressKey(Qt::Key_Up);
    EXPECT_EQ(p.Court().paddleTop[1], 0); // not above the top
    p.PressKey(Qt::Key_O); // not player 2's keys: nothing
    EXPECT_EQ(p.Court().paddleTop[1], 0);
    p.close();
    // Mouse players follow the pointer's height, kept in the court.
    p.StartGame(PongMouse, PongMouse);
    p.MouseAt(3000);
    EXPECT_FLOAT_EQ(p.Court().paddleTop[0], 3000 - 1455 / 2.0f);
    EXPECT_FLOAT_EQ(p.Court().paddleTop[1], 3000 - 1455 / 2.0f);
    p.MouseAt(10);
    EXPECT_EQ(p.Court().paddleTop[0], 0);
}

TEST_F(PongFixture, ClosingDuringThePauseServesNoMore)
{
    ScopedDialogResponder answers(AnswerEverything());
    frmPong &p = TheWindow<frmPong>();
    p.StartGame(PongComputerSlow, PongComputerSlow);
    ASSERT_TRUE(StepUntil([&] { return p.MessageLabel().isVisible(); }, 1000000));
    EXPECT_TRUE(p.MessageLabel().text().startsWith("Point for Player "));
    EXPECT_TRUE(p.Running()); // the pause runs
    const PongBall before = p.Ball();
    p.close();
    StepTimers(20); // the pause's timer would have ended many times over
    EXPECT_FALSE(p.Running());
    EXPECT_EQ(p.Ball().left, before.left); // no new serve
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PongFixture, ErrorsInAStepOfferRetryIgnoreAndExit)
{
    frmPong &p = TheWindow<frmPong>();
    int choice = errRetry, asked = 0, thrown = 0;
    QString seenText;
    ScopedDialogResponder answers([&](const DialogRequest &r) {
        DialogAnswer a;
        ++asked;
        seenText = r.text;
        a.code = choice;
        return a;
    });
    bool exited = false;
    SetExitAfterErrorHandler([&] { exited = true; });
    // Retry: the step runs again and the ball moves on.
    p.StartGame(PongComputerFast, PongComputerFast);
    p.stepHookForTests = [&] {
        if (thrown++ == 0)
            throw QuilloryError(5, "Invalid procedure call or argument");
    };
    StepTimers(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(seenText.contains("frmPong.MoveBall")) << seenText.toStdString();
    EXPECT_TRUE(p.Running());
    // Ignore: every step fails, the match goes on without moving the ball.
    choice = errIgnore;
    p.stepHookForTests = [] { throw QuilloryError(6, "Overflow"); };
    const float left = p.Ball().left;
    StepTimers(3); // at least one step a round, each failing
    EXPECT_GT(asked, 2);
    EXPECT_EQ(p.Ball().left, left);
    EXPECT_TRUE(p.Running());
    // Exit: the exit screen is asked for and the match stops.
    choice = errExit;
    StepTimers(1);
    EXPECT_TRUE(exited);
    EXPECT_FALSE(p.Running());
    SetExitAfterErrorHandler({});
}
