/*
 * Runs one Pong rally: serving, moving the ball, paddle and wall bounces, paddle resizing after
 * points, computer paddle tracking and key-repeat steps. MoveBall is called once per frame and
 * reports scores and hits as a PongEvent; after a point the caller resizes paddles and serves
 * again. Bounce speed depends on the seconds since the serve, which the caller passes in.
 */
#include "action/pong.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

// Rejects angles inside two open bands, in radians; the band edges themselves are allowed.
bool AllowableAngle(float a)
{
    if (a > 1.0471976f && a < 2.0943952f)
        return false;
    if (a > 4.1887903f && a < 5.2359877f)
        return false;
    return true;
}

void ServeBall(PongBall &ball, const PongCourt &court, const RandomFn &rnd)
{
    ball.left = (court.width - PongBallSize) / 2;
    ball.top = (court.height - PongBallSize) / 2;
    float a;
    // Draws until the angle passes AllowableAngle, so the loop ends only once the random source
    // returns an allowed value.
    do
        a = static_cast<float>(rnd() * 2 * Pi);
    while (!AllowableAngle(a));
    ball.speed = PongStartSpeed;
    ball.vx = static_cast<float>(PongStartSpeed * std::cos(a));
    ball.vy = static_cast<float>(PongStartSpeed * std::sin(a));
}

namespace {
float BounceAngle(const RandomFn &rnd)
{
    float a;
    // Only the top of this range falls in a rejected band, so those draws are retried.
    do
        a = static_cast<float>(rnd() * Pi / 2);
    while (!AllowableAngle(a));
    return a;
}

void PongBounce(PongBall &ball, float direction, const RandomFn &rnd, float secondsSinceServe)
{
    const float a = BounceAngle(rnd);
    const float sign = ball.vy < 0 ? -1.0f : 1.0f;
    ball.vx = static_cast<float>(direction * ball.speed * std::cos(a));
    ball.vy = static_cast<float>(sign * ball.speed * std::sin(a));
    // The new speed applies from the next bounce, since vx and vy already used the old one. After
    // 10 seconds, 1.015^10 is about 1.16, so the speed is about 1.16 times the start speed, capped
    // at PongMaxSpeed.
    ball.speed = std::min(PongMaxSpeed, static_cast<float>(PongStartSpeed * std::pow(1.015, secondsSinceServe)));
}

bool VerticallyOnPaddle(const PongBall &ball, const PongCourt &court, int side)
{
    return ball.top >= court.paddleTop[side] - PongBallSize && ball.top <= court.paddleTop[side] + court.paddleHeight[side];
}
} // namespace

PongEvent MoveBall(PongBall &ball, const PongCourt &court, const RandomFn &rnd, float secondsSinceServe)
{
    ball.left += ball.vx;
    ball.top += ball.vy;
    // Scoring is checked before the paddle test, so a ball past the right edge never bounces.
    if (ball.left >= court.width)
        return PongEvent::PointPlayer1;
    PongEvent event = PongEvent::None;
    const float right = court.paddleLeft[1];
    // The hit window is only half a ball wide, which keeps a ball that has already passed the
    // paddle face from being pulled back.
    if (ball.left >= right - PongBallSize && ball.left <= right - PongBallSize / 2 && VerticallyOnPaddle(ball, court, 1)) {
        ball.left = right - PongBallSize;
        PongBounce(ball, -1, rnd, secondsSinceServe);
        event = PongEvent::HitRight;
    }
    if (ball.left <= -PongBallSize)
        return PongEvent::PointPlayer2;
    const float leftEdge = court.paddleLeft[0] + PongPaddleWidth;
    if (ball.left <= leftEdge && ball.left >= leftEdge - PongBallSize / 2 && VerticallyOnPaddle(ball, court, 0)) {
        ball.left = leftEdge;
        PongBounce(ball, +1, rnd, secondsSinceServe);
        event = PongEvent::HitLeft;
    }
    // Wall bounces still run after a paddle hit, and the hit event is what gets returned.
    if (ball.top <= 0) {
        ball.top = 0;
        ball.vy = std::abs(ball.vy);
    } else if (ball.top >= court.dividingLine - PongBallSize) {
        ball.top = court.dividingLine - PongBallSize;
        ball.vy = -std::abs(ball.vy);
    }
    return event;
}

void ResizePaddlesAfterPoint(PongCourt &court, int scorer)
{
    const int loser = 1 - scorer;
    // With height 100, the loser drops to about 90.9 and the scorer grows to 110, each kept within
    // the min and max heights.
    court.paddleHeight[loser] = std::max(court.paddleHeight[loser] / 1.1f, PongMinHeight);
    court.paddleHeight[scorer] = std::min(court.paddleHeight[scorer] * 1.1f, PongMaxHeight);
}

float ComputerStep(int code)
{
    switch (code) {
    case PongComputerSlow:
        return 4;
    case PongComputerMedium:
        return 7;
    // Any unknown code gets the fastest step.
    default:
        return 20;
    }
}

float ClampPaddleTop(float top, float height, const PongCourt &court)
{
    // The outer max keeps the upper bound from going below 0 when the paddle is taller than the
    // court, because std::clamp needs lo <= hi.
    return std::clamp(top, 0.0f, std::max(0.0f, court.dividingLine - height));
}

float MoveComputerPaddle(float storedTop, int side, int code, const PongBall &ball, const PongCourt &court)
{
    // The paddle only moves while the ball is heading toward its own side.
    const bool coming = side == 0 ? ball.vx < 0 : ball.vx > 0;
    if (!coming)
        return storedTop;
    const float height = court.paddleHeight[side];
    const float target = ClampPaddleTop(ball.top + (PongBallSize - height) / 2, height, court);
    const float step = ComputerStep(code);
    // When the paddle is within one step of the target, it snaps to the target instead of
    // overshooting.
    if (std::abs(target - storedTop) < step)
        return target;
    return storedTop + (target > storedTop ? step : -step);
}

float PongKeyStep::Press(int key)
{
    // Holding the same key grows the step by 10% per press (150, 165, 181.5); a different key
    // resets it to 150.
    if (key == lastKey_)
        step_ *= 1.1f;
    else
        step_ = 150;
    lastKey_ = key;
    return step_;
}

// Scorer 0 is Player 1.
const char *PointMessage(int scorer) { return scorer == 0 ? "Point for Player 1!" : "Point for Player 2!"; }
const char *WinMessage(int scorer) { return scorer == 0 ? "Player 1 Wins!" : "Player 2 Wins!"; }
