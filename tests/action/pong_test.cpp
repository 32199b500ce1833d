/*
 * Exercises the pong rules as plain functions on a PongCourt and a PongBall, with every random
 * draw passed in as a RandomFn so each result is repeatable. The checks cover which launch angles
 * are allowed, serves, paddle and wall bounces with the speed growth, a long rally at the highest
 * speed, paddle resizing after points, key acceleration, computer paddle moves and the message
 * texts.
 */
#include "action/pong.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Yields v on every call, so serves and bounce angles come out the same each run.
RandomFn Fixed(double v)
{
    return [v] { return v; };
}
} // namespace

TEST(Pong, AllowableAngleTable)
{
    // Angles are in radians: the steep ones near a quarter turn (1.1, 1.5707964) and near three
    // quarters (4.5) are refused, while 1.0471976, 2.0943952, 4.1887903 and 5.2359877 themselves
    // are accepted.
    struct Case {
        float a;
        bool ok;
    } cases[] = {{0, true}, {1.0471976f, true}, {1.1f, false}, {1.5707964f, false}, {2.0943952f, true},
                 {3.14f, true}, {4.1887903f, true}, {4.5f, false}, {5.2359877f, true}, {6.2f, true}};
    for (const Case &c : cases)
        EXPECT_EQ(AllowableAngle(c.a), c.ok) << c.a;
}

TEST(Pong, ServeFromTheCentreNeverSteep)
{
    PongCourt court;
    PongBall ball;
    int n = 0;
    // Cycles through 97 evenly spaced values in [0, 1), so the 200 serves try the whole range of
    // draws.
    RandomFn rnd = [&] { return (n++ % 97) / 97.0; };
    for (int k = 0; k < 200; ++k) {
        ServeBall(ball, court, rnd);
        // The serve puts the 375-unit ball in the centre; its speed is 5 and its vertical part
        // stays within 5 × sin 60°.
        EXPECT_FLOAT_EQ(ball.left, (court.width - 375) / 2);
        EXPECT_FLOAT_EQ(ball.top, (court.height - 375) / 2);
        EXPECT_NEAR(std::hypot(ball.vx, ball.vy), 5, 1e-4);
        EXPECT_LE(std::abs(ball.vy), 5 * std::sin(3.14159265 / 3) + 1e-4);
    }
}

TEST(Pong, PaddleHitReversesTheBall)
{
    PongCourt court;
    court.paddleTop = {2000, 2000};
    PongBall ball;
    // Three units short of the right paddle and moving 5 to the right, the ball reaches it in this
    // step and is then set flush against it.
    ball.left = court.paddleLeft[1] - 375 - 3;
    ball.top = 2500;
    ball.vx = 5;
    ball.vy = -2;
    EXPECT_EQ(MoveBall(ball, court, Fixed(0.5), 10), PongEvent::HitRight);
    EXPECT_FLOAT_EQ(ball.left, court.paddleLeft[1] - 375);
    EXPECT_LT(ball.vx, 0);
    EXPECT_LT(ball.vy, 0); // keeps its vertical direction
    const float a = std::atan2(-ball.vy, -ball.vx);
    EXPECT_LE(a, 3.14159265 / 3 + 1e-5);
    // The last argument 10 raises the speed to 5 × 1.015^10, about 5.80.
    EXPECT_NEAR(ball.speed, 5 * std::pow(1.015, 10), 1e-3);

    // The left paddle, mirror image.
    ball.left = court.paddleLeft[0] + 375 + 2;
    ball.top = 2100;
    ball.vx = -5;
    ball.vy = 1;
    EXPECT_EQ(MoveBall(ball, court, Fixed(0.2), 0), PongEvent::HitLeft);
    EXPECT_GT(ball.vx, 0);
    EXPECT_GT(ball.vy, 0);

    // Missing the paddle vertically: the ball goes on to the edge.
    ball.left = court.paddleLeft[1] - 375 - 3;
    ball.top = 100;
    ball.vx = 5;
    ball.vy = 0;
    EXPECT_EQ(MoveBall(ball, court, Fixed(0.5), 0), PongEvent::None);
    // Four units from the right edge and moving 5 to the right, the ball leaves the court and
    // player 1 scores; at -372 moving left, player 2 scores.
    ball.left = court.width - 4;
    EXPECT_EQ(MoveBall(ball, court, Fixed(0.5), 0), PongEvent::PointPlayer1);
    ball.left = -372;
    ball.vx = -5;
    EXPECT_EQ(MoveBall(ball, court, Fixed(0.5), 0), PongEvent::PointPlayer2);
}

TEST(Pong, WallsBounce)
{
    PongCourt court;
    PongBall ball;
    ball.left = 4000;
    ball.top = 2;
    ball.vx = 1;
    ball.vy = -4;
    MoveBall(ball, court, Fixed(0.5), 0);
    // From top 2 with vy -4 the ball would reach -2; it is held at 0 and vy turns to +4, and the
    // same happens at dividingLine - 375.
    EXPECT_EQ(ball.top, 0);
    EXPECT_EQ(ball.vy, 4);
    ball.top = court.dividingLine - 377;
    MoveBall(ball, court, Fixed(0.5), 0);
    EXPECT_EQ(ball.top, court.dividingLine - 375);
    EXPECT_EQ(ball.vy, -4);
}

TEST(Pong, LongRallyNeverPassesThroughAPaddle)
{
    // After four minutes the speed would pass the hit window's depth; it is
    // held below it, so the ball always meets a paddle it is level with.
    PongCourt court;
    // Full-height paddles at top 0 cover the court, so any miss is a fault of speed; the
    // 200000-step cap stops the loop if the hits never reach 400.
    court.paddleTop = {0, 0};
    court.paddleHeight = {PongMaxHeight, PongMaxHeight};
    court.dividingLine = 2400;
    PongBall ball;
    ServeBall(ball, court, Fixed(0.0));
    int hits = 0;
    for (int step = 0; step < 200000 && hits < 400; ++step) {
        const PongEvent e = MoveBall(ball, court, Fixed(0.3), 600.0f); // ten minutes into the rally
        ASSERT_NE(e, PongEvent::PointPlayer1) << step;
        ASSERT_NE(e, PongEvent::PointPlayer2) << step;
        hits += e == PongEvent::HitLeft || e == PongEvent::HitRight;
    }
    EXPECT_EQ(hits, 400);
    EXPECT_LE(ball.speed, PongMaxSpeed);
}

TEST(Pong, PaddleSizesAfterPointsInARow)
{
    PongCourt court;
    for (int k = 0; k < 3; ++k)
        ResizePaddlesAfterPoint(court, 0);
    // After three points paddle 0 is 1455 × 1.1³ and paddle 1 is 1455 / 1.1³; twenty more points
    // hold them at the limits.
    EXPECT_NEAR(court.paddleHeight[0], 1455 * 1.1 * 1.1 * 1.1, 0.05); // about 1937
    EXPECT_NEAR(court.paddleHeight[1], 1455 / 1.1 / 1.1 / 1.1, 0.05); // about 1093
    for (int k = 0; k < 20; ++k)
        ResizePaddlesAfterPoint(court, 0);
    EXPECT_EQ(court.paddleHeight[0], PongMaxHeight);
    EXPECT_EQ(court.paddleHeight[1], PongMinHeight);
}

TEST(Pong, KeyStepAccelerationAndReset)
{
    PongKeyStep k;
    // Each repeated press of the same key adds 10%: 150, 165, 181.5; any other key starts again at
    // 150.
    EXPECT_FLOAT_EQ(k.Press('Q'), 150);
    EXPECT_FLOAT_EQ(k.Press('Q'), 165);
    EXPECT_FLOAT_EQ(k.Press('Q'), 181.5);
    EXPECT_FLOAT_EQ(k.Press('A'), 150);
    EXPECT_FLOAT_EQ(k.Press('Q'), 150);
}

TEST(Pong, ComputerPaddles)
{
    PongCourt court;
    PongBall ball;
    ball.top = 3000;
    ball.vx = 5; // toward player 2
    // Centres the 1455-high paddle on the 375 ball: 3000 + (375 - 1455) / 2 = 2460.
    const float target = 3000 + (375 - 1455) / 2.0f;
    EXPECT_EQ(MoveComputerPaddle(0, 0, PongComputerFast, ball, court), 0); // ball going away
    // From 0, a slow paddle moves 4 and a medium one 7; a fast one within 10 of the target jumps
    // onto it.
    EXPECT_EQ(MoveComputerPaddle(0, 1, PongComputerSlow, ball, court), 4);
    EXPECT_EQ(MoveComputerPaddle(0, 1, PongComputerMedium, ball, court), 7);
    EXPECT_EQ(MoveComputerPaddle(target - 10, 1, PongComputerFast, ball, court), target); // snaps
    ball.top = 5500; // near the bottom: the target is held inside the court
    // The target 4960 is held to 5880 - 1455 = 4425, so a slow move from 4423 stops at 4425 rather
    // than 4427.
    EXPECT_EQ(MoveComputerPaddle(5880 - 1455 - 2, 1, PongComputerSlow, ball, court), 5880 - 1455);
    // A move of exactly 15 needs no redraw; 15.5 does.
    EXPECT_FALSE(ComputerPaddleNeedsRedraw(100, 115));
    EXPECT_TRUE(ComputerPaddleNeedsRedraw(100, 115.5f));
    EXPECT_STREQ(WinMessage(1), "Player 2 Wins!");
    EXPECT_STREQ(PointMessage(0), "Point for Player 1!");
}
