#pragma once
// The rules of the Long, Windy Road: stages of 250 ticks, a road of 25 rows
// that scrolls, winds and narrows, up to 101 obstacles that fall (and later
// rise) and bounce off its edges, and the car with its allowed collisions.
// All in twips; no display. The clock reading (seconds since midnight) and
// the random source are passed in.
#include "platform/random.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr float RoadWindowWidth = 10560;  // the window's inside
constexpr float RoadWindowHeight = 7260;
constexpr int RoadRows = 25;
constexpr float RoadRowHeight = 360;
constexpr float RoadEdgeWidth = 255;      // the black block at each edge
constexpr float RoadFullRight = RoadWindowWidth - 330;
constexpr int RoadSlots = 101;
constexpr int RoadLastStage = 155;
constexpr float CarWidth = 360, CarHeight = 480;
constexpr float RoadPictureSize = 480, RoadTreasureSize = 360;
// Picture kinds: 0-2 cats, 3 the mouse, 4-8 black knight, bishop, rook,
// queen, king; 20 the Treasure.
constexpr int RoadTreasure = 20;

// What MaybeAddObstacle allows at a stage.
struct RoadLimits {
    int obstacles = 0;   // at once
    float sideways = 0;  // greatest sideways speed
    float tilt = 0;      // greatest tilt of the vertical speed
    float width = 0;     // target road width
    float size = 0;      // greatest shape size
    float drift = 0;     // greatest road drift
};
RoadLimits DifficultyFor(int stage);
inline int RoadLevel(int stage) { return (stage - 1) / 5 + 1; }

struct RoadObstacle {
    bool active = false;
    float top = 0, left = 0, height = 0, width = 0;
    float vx = 0, vy = 0;
    bool picture = false;
    int kind = 0;      // a picture's kind, or 0 square and 1 circle
    int colorIndex = 0; // a shape's colour in the rainbow palette
};

struct RoadEdges {
    std::array<float, RoadRows> left{}, right{};
};

class RoadGame
{
public:
    enum class Step { Nothing, Counters, EndOfRoad, GameOver };

    // Stage 1, 10 collisions, score 0, the full straight road, no obstacles;
    // the last collision 3 seconds before `now`.
    void Start(double now);

    // One tick of the game loop (about 17 ms).
    Step Tick(double now, const RandomFn &rnd);

    void ScrollRoad(const RandomFn &rnd);
    void MoveObstacles();
    void MaybeAddObstacle(const RandomFn &rnd);
    // A new obstacle in the first free slot: a shape (picture false, kind 0
    // square or 1 circle, of side `size`) or a picture of a kind. Returns
    // its slot, or -1 when every slot is taken.
    int AddObstacle(bool picture, int kind, float size, float sideways, float tilt, const RandomFn &rnd);
    // Collisions with the edges and obstacles; Counters, GameOver or Nothing.
    Step CheckCar(double now);
    // Hidden while it blinks.
    bool CarHidden(double now) const;

    // The car's centre on a point, kept inside the window.
    void MoveCarTo(float centreX, float centreY);

    int Stage() const { return stage_; }
    int Level() const { return RoadLevel(stage_); }
    int TickInStage() const { return tick_; }
    int Collisions() const { return collisions_; }
    std::int32_t Score() const { return score_; }
    int ActiveObstacles() const { return active_; }
    const std::array<RoadObstacle, RoadSlots> &Obstacles() const { return obstacles_; }
    const RoadEdges &Edges() const { return edges_; }
    float CarLeft() const { return carLeft_; }
    float CarTop() const { return carTop_; }
    float Drift() const { return drift_; }
    float TargetWidth() const { return targetWidth_; }

    // The end texts.
    QString EndOfRoadMessage(const QString &praise) const;
    QString GameOverMessage() const;

    // For tests: set the state directly.
    void SetStage(int stage, int tick = 0) { stage_ = stage; tick_ = tick; }
    void SetCollisions(int n) { collisions_ = n; }
    void SetScore(std::int32_t s) { score_ = s; }
    void SetDrift(float d) { drift_ = d; }
    RoadEdges &EdgesForTests() { return edges_; }
    RoadObstacle &ObstacleForTests(int i) { return obstacles_[i]; }
    void CountActive();

private:
    int stage_ = 1;
    int tick_ = 0;
    int collisions_ = 10;
    std::int32_t score_ = 0;
    double lastCollision_ = 0;
    RoadEdges edges_;
    float targetWidth_ = RoadFullRight;
    float greatestDrift_ = 0;
    float drift_ = 0;
    std::array<RoadObstacle, RoadSlots> obstacles_{};
    int active_ = 0;
    float carLeft_ = (RoadWindowWidth - CarWidth) / 2;
    float carTop_ = RoadWindowHeight - CarHeight - 480;
};
