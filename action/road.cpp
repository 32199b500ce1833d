/*
 * Turns a stage number into the limits for new obstacles and runs one game tick. On every fourth
 * tick the road's rows shift down one and only the top row narrows, widens or drifts toward the
 * stage's target. Then obstacles move and bounce off the edges of their row, a new one may appear,
 * and the car is checked unless the stage is past 150. MaybeAddObstacle refreshes targetWidth_ and
 * greatestDrift_, which ScrollRoad reads on its next call. active_ must equal the number of active
 * slots; AddObstacle, MoveObstacles and CountActive keep it so. Each 250 ticks the stage advances.
 */
#include "action/road.h"

#include <algorithm>
#include <cmath>

namespace {
// Clock readings wrap at midnight, so a negative difference gains a day's 86400 seconds: start
// 86390, now 5 gives 15.
double SecondsFrom(double start, double now)
{
    double d = now - start;
    if (d < 0)
        d += 86400;
    return d;
}
// -1 when rnd() is below 0.5, else 1.
float RandomSign(const RandomFn &rnd) { return rnd() < 0.5 ? -1.0f : 1.0f; }
} // namespace

// Base values follow the stage s, and then the bands below override them. For s = 20: sideways is
// round(26.7) = 27, tilt is 20, width is 10560 - 1300 = 9260 and drift is 800. Obstacles are
// floor(4 * 20^0.25) = floor(8.46) = 8, and the cap floor(9260/990) - 1 = 8 is not below 6, so it
// does not apply. Size is min(840, 1852) = 840.
RoadLimits DifficultyFor(int s)
{
    RoadLimits l;
    l.sideways = std::min(120.0f, static_cast<float>(std::nearbyint(4.0 * s / 3.0)));
    l.tilt = std::clamp(2.0f * s - 20, 0.0f, 45.0f);
    l.width = std::max(1110.0f, RoadWindowWidth - 65.0f * s);
    l.drift = 40.0f * s;
    bool full = false;
    // From stage 151 the road is full and still, with up to 25 obstacles.
    if (s >= 151) {
        l.obstacles = 25;
        l.sideways = 60;
        l.tilt = 60;
        full = true;
    } else if (s <= 5) {
        l.obstacles = s;
        l.sideways = 0;
        full = true;
    } else if (s <= 10) {
        l.obstacles = s - 3;
        full = true;
    } else if (s <= 15) {
        l.obstacles = s - 6;
    } else {
        // Once the narrowing road is under 6930 twips wide (from stage 56), the count is capped.
        // At stage 100 the width is 4060, the cap is 4 - 1 = 3, and min(12, 3) = 3.
        l.obstacles = static_cast<int>(std::floor(4 * std::pow(static_cast<double>(s), 0.25)));
        const int cap = static_cast<int>(std::floor(l.width / 990)) - 1;
        if (cap < 6)
            l.obstacles = std::min(l.obstacles, cap);
    }
    // A full road spans the whole playable width and never drifts.
    if (full) {
        l.width = RoadFullRight;
        l.drift = 0;
    }
    // Shapes grow 30 twips per stage from 240, but never past a fifth of the road width.
    l.size = std::min(30.0f * s + 240, l.width / 5);
    return l;
}

// Setting the last collision 3 seconds back shows the car at once. It also lets a hit count as
// soon as more than 3 seconds have passed since that moment.
void RoadGame::Start(double now)
{
    *this = RoadGame{};
    lastCollision_ = now - 3;
    edges_.left.fill(0);
    edges_.right.fill(RoadFullRight);
}

// Brings active_ back in line with the slots after they were changed directly, as ObstacleForTests
// allows.
void RoadGame::CountActive()
{
    active_ = static_cast<int>(std::count_if(obstacles_.begin(), obstacles_.end(), [](const RoadObstacle &o) { return o.active; }));
}

int RoadGame::AddObstacle(bool picture, int kind, float size, float sideways, float tilt, const RandomFn &rnd)
{
    auto slot = std::find_if(obstacles_.begin(), obstacles_.end(), [](const RoadObstacle &o) { return !o.active; });
    if (slot == obstacles_.end())
        return -1;
    RoadObstacle o;
    o.active = true;
    o.picture = picture;
    o.kind = kind;
    o.width = o.height = size;
    // Only row 0 places a new obstacle. Its left lies at random from just inside the left edge
    // block to where it touches row 0's right edge.
    const float rowWidth = edges_.right[0] - edges_.left[0];
    o.left = edges_.left[0] + RoadEdgeWidth + static_cast<float>(rnd()) * (rowWidth - RoadEdgeWidth - size);
    // Starts exactly one height above the window. MoveObstacles does not treat that as gone.
    o.top = -size;
    o.vx = static_cast<float>(rnd()) * sideways;
    o.vx *= RandomSign(rnd);
    float extra = static_cast<float>(rnd()) * tilt;
    extra *= RandomSign(rnd);
    o.vy = 90 + extra;
    // From stage 61, when rnd() is below 0.2, the obstacle starts at the bottom and rises, its
    // vertical speed reversed.
    if (stage_ >= 61 && rnd() < 0.2) {
        o.vy = -o.vy;
        o.top = RoadWindowHeight;
    }
    *slot = o;
    ++active_;
    return static_cast<int>(slot - obstacles_.begin());
}

// The road targets are refreshed even when nothing is added. At most one obstacle is added per
// tick, and only below the stage's count: with chance 0.05 in the first 100 ticks of a stage and
// 0.1 after.
void RoadGame::MaybeAddObstacle(const RandomFn &rnd)
{
    const RoadLimits l = DifficultyFor(stage_);
    targetWidth_ = l.width;
    greatestDrift_ = l.drift;
    if (active_ >= l.obstacles)
        return;
    if (rnd() >= (tick_ < 100 ? 0.05 : 0.1))
        return;
    if (stage_ >= 151) {
        AddObstacle(true, RoadTreasure, RoadTreasureSize, l.sideways, l.tilt, rnd);
        return;
    }
    // From stage 41, a picture of kind 0 to 8 comes with chance 0.3. Stages 31 to 40 give only
    // kinds 0 to 2, with chance 0.1. Otherwise a square or circle appears.
    if (stage_ >= 41 && rnd() < 0.3) {
        AddObstacle(true, static_cast<int>(std::floor(9 * rnd())), RoadPictureSize, l.sideways, l.tilt, rnd);
        return;
    }
    if (stage_ >= 31 && stage_ <= 40 && rnd() < 0.1) {
        AddObstacle(true, static_cast<int>(std::floor(3 * rnd())), RoadPictureSize, l.sideways, l.tilt, rnd);
        return;
    }
    const int shape = rnd() < 0.5 ? 0 : 1;
    // Shape side is random between 240 and the stage's size limit, with colour index 0 to 256.
    const float size = 240 + static_cast<float>(rnd()) * (l.size - 240);
    const int color = static_cast<int>(std::floor(257 * rnd()));
    const int slot = AddObstacle(false, shape, size, l.sideways, l.tilt, rnd);
    // The colour is stored only when a slot was free.
    if (slot >= 0)
        obstacles_[slot].colorIndex = color;
}

void RoadGame::MoveObstacles()
{
    for (RoadObstacle &o : obstacles_) {
        if (!o.active)
            continue;
        o.top += o.vy;
        // The row nearest the obstacle's top gives the edges it bounces off. Above the window that
        // is row 0, and rows beyond 24 are not checked.
        const int row = std::max(0, static_cast<int>(std::nearbyint(o.top / RoadRowHeight)));
        o.left += o.vx;
        if (row < RoadRows) {
            if (o.left < edges_.left[row] + RoadEdgeWidth) {
                o.left = edges_.left[row] + RoadEdgeWidth;
                o.vx = std::abs(o.vx);
            } else if (o.left + o.width > edges_.right[row]) {
                o.left = edges_.right[row] - o.width;
                o.vx = -std::abs(o.vx);
            }
        }
        // An obstacle is gone once wholly above or below the window. It scores 10 for a picture or
        // 5 for a shape.
        if (o.top > RoadWindowHeight || o.top < -o.height) {
            o.active = false;
            --active_;
            score_ += o.picture ? 10 : 5;
        }
    }
}

// Copies each row into the one below it, dropping the last row, then changes only row 0. If row 0
// is wider than the target, one random side moves in by 15. If it is more than 15 narrower, a
// random side moves out by 60 unless it is near the border. Otherwise the row drifts.
void RoadGame::ScrollRoad(const RandomFn &rnd)
{
    for (int r = RoadRows - 1; r > 0; --r) {
        edges_.left[r] = edges_.left[r - 1];
        edges_.right[r] = edges_.right[r - 1];
    }
    float &left = edges_.left[0];
    float &right = edges_.right[0];
    const float width = right - left;
    if (width > targetWidth_) {
        if (rnd() < 0.5)
            left += 15;
        else
            right -= 15;
    } else if (width < targetWidth_ - 15) {
        if (rnd() < 0.5) {
            if (left > 60)
                left -= 60;
        } else if (right < RoadWindowWidth - 270) {
            right += 60;
        }
    } else {
        // Reaching a border stops the drift. Otherwise the drift grows with the stage, gets a
        // nudge of -15 to +15 and stays within the stage's greatest drift, which is 0 up to stage
        // 10. At stage 70 with drift 100 and rnd 0.5, it becomes 100 * 1.01 = 101.
        left += drift_;
        right += drift_;
        if (left < 0) {
            left = 0;
            drift_ = 0;
        } else if (right > RoadFullRight) {
            right = RoadFullRight;
            drift_ = 0;
        } else {
            drift_ = drift_ * (1 + stage_ / 7000.0f) + 30 * static_cast<float>(rnd()) - 15;
            drift_ = std::clamp(drift_, -greatestDrift_, greatestDrift_);
        }
    }
}

// For 3 seconds after a collision, round(8 * since) is computed, and the car is hidden when that
// is even. At 0.3 s round(2.4) = 2, so it is hidden; at 0.4 s round(3.2) = 3, so it shows.
bool RoadGame::CarHidden(double now) const
{
    const double since = SecondsFrom(lastCollision_, now);
    if (since >= 3)
        return false;
    return static_cast<long long>(std::nearbyint(8 * since)) % 2 == 0;
}

void RoadGame::MoveCarTo(float centreX, float centreY)
{
    // Clamped so the whole car stays inside the window.
    carLeft_ = std::clamp(centreX - CarWidth / 2, 0.0f, RoadWindowWidth - CarWidth);
    carTop_ = std::clamp(centreY - CarHeight / 2, 0.0f, RoadWindowHeight - CarHeight);
}

// The row nearest the car's top gives the edges. The car may overlap an edge block or an obstacle
// by up to 120 twips before it counts as a hit.
RoadGame::Step RoadGame::CheckCar(double now)
{
    const int row = std::clamp(static_cast<int>(std::nearbyint(carTop_ / RoadRowHeight)), 0, RoadRows - 1);
    bool hit = false;
    if (carLeft_ + 120 < edges_.left[row] + RoadEdgeWidth) {
        // An edge hit also pushes the car back onto the road.
        carLeft_ = edges_.left[row] + RoadEdgeWidth;
        hit = true;
    } else if (carLeft_ + CarWidth - 120 > edges_.right[row]) {
        carLeft_ = edges_.right[row] - CarWidth;
        hit = true;
    }
    if (!hit)
        for (const RoadObstacle &o : obstacles_)
            if (o.active && carLeft_ + 120 < o.left + o.width && carLeft_ + CarWidth - 120 > o.left
                && carTop_ + 120 < o.top + o.height && carTop_ + CarHeight - 120 > o.top) {
                hit = true;
                break;
            }
    // A hit costs a collision only when more than 3 seconds have passed since the last one. With 0
    // left, one more hit makes -1 and GameOver.
    if (!hit || SecondsFrom(lastCollision_, now) <= 3)
        return Step::Nothing;
    --collisions_;
    lastCollision_ = now;
    return collisions_ >= 0 ? Step::Counters : Step::GameOver;
}

RoadGame::Step RoadGame::Tick(double now, const RandomFn &rnd)
{
    // The road scrolls on every fourth tick only.
    if (tick_ % 4 == 0)
        ScrollRoad(rnd);
    MoveObstacles();
    MaybeAddObstacle(rnd);
    Step result = Step::Nothing;
    if (stage_ <= 150) {
        result = CheckCar(now);
        if (result == Step::GameOver)
            return result;
    }
    ++tick_;
    // From stage 100, an empty road earns 10 points every 20 ticks.
    if (stage_ >= 100 && active_ == 0 && tick_ % 20 == 0)
        score_ += 10;
    if (tick_ >= 250) {
        ++stage_;
        // Stages 11, 26, 41 and so on, where the stage mod 15 is 11, give back one collision.
        if (stage_ % 15 == 11)
            ++collisions_;
        tick_ = 0;
        result = Step::Counters;
        // Passing stage 155 ends the road.
        if (stage_ > RoadLastStage)
            return Step::EndOfRoad;
    }
    return result;
}

QString RoadGame::EndOfRoadMessage(const QString &praise) const
{
    // The praise comes first, then two spaces.
    return praise + "  Your final score was " + QString::number(score_) + "!";
}

QString RoadGame::GameOverMessage() const
{
    return QString("Game Over!  You made it to Level %1 with a score of %2.").arg(Level()).arg(score_);
}
