#pragma once
// The rules of Pong: serve and bounce angles, the ball's step with the paddle
// hit windows and the walls, paddle growth after a point, the computer
// paddles and the accelerating key steps. All in twips; no display.
#include "platform/random.h"

#include <array>
#include <cmath>

// False within 30 degrees of vertical (strictly between 60 and 120 degrees,
// or 240 and 300).
bool AllowableAngle(float a);

constexpr float PongBallSize = 375;
constexpr float PongPaddleWidth = 375;
constexpr float PongStartHeight = 1455;
constexpr float PongMinHeight = 600;
constexpr float PongMaxHeight = 2400;
constexpr float PongStartSpeed = 5;
// A paddle's hit window is 187.5 twips deep; a ball that moved further in one
// step could pass through it. The speed stays below that.
constexpr float PongMaxSpeed = 150;
constexpr int PongWinningScore = 7;

struct PongCourt {
    float width = 8295;         // the window's inside width
    float height = 6375;        // and height
    float dividingLine = 5880;  // the bottom of the playing area
    std::array<float, 2> paddleLeft{360, 7680};
    std::array<float, 2> paddleTop{0, 0};
    std::array<float, 2> paddleHeight{PongStartHeight, PongStartHeight};
};

struct PongBall {
    float left = 0, top = 0;
    float vx = 0, vy = 0;
    float speed = PongStartSpeed;
};

// The ball in the centre, moving at speed 5 in an allowable direction.
void ServeBall(PongBall &ball, const PongCourt &court, const RandomFn &rnd);

enum class PongEvent { None, PointPlayer1, PointPlayer2, HitLeft, HitRight };
// One step of the ball; secondsSinceServe sets the speed for the next bounce.
PongEvent MoveBall(PongBall &ball, const PongCourt &court, const RandomFn &rnd, float secondsSinceServe);

// After a point: the scorer's paddle grows by a tenth (at most 2400), the
// loser's shrinks (at least 600). scorer is 0 or 1.
void ResizePaddlesAfterPoint(PongCourt &court, int scorer);

// Player codes.
enum PongPlayer : int {
    PongMouse = 0, PongKeysQA = 1, PongKeysOL = 2, PongArrows = 3,
    PongComputerSlow = 4, PongComputerMedium = 5, PongComputerFast = 6
};
inline bool IsComputer(int code) { return code >= PongComputerSlow; }
float ComputerStep(int code); // 4, 7, 20

// A computer player's stored top moves toward its target while the ball
// comes its way; returns the new stored top.
float MoveComputerPaddle(float storedTop, int side, int code, const PongBall &ball, const PongCourt &court);
// The drawn paddle follows the stored top only when they differ by more than 15.
inline bool ComputerPaddleNeedsRedraw(float drawnTop, float storedTop) { return std::abs(drawnTop - storedTop) > 15; }

// A paddle top kept within the playing area.
float ClampPaddleTop(float top, float height, const PongCourt &court);

// The key step: 150 twips, times 1.1 for each repeat of the same key.
class PongKeyStep
{
public:
    float Press(int key);
    float Step() const { return step_; }

private:
    int lastKey_ = 0;
    float step_ = 150;
};

// "Point for Player N!" and "Player N Wins!".
const char *PointMessage(int scorer);
const char *WinMessage(int scorer);
