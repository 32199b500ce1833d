/*
 * Implements Varadu Vorudud's rules: a 10 by 10 grid dealt with ten squares of each of ten
 * colours, like colours joined by a path of at most three straight segments, and a level clock. A
 * first click frames a square, and a matching second click queues the pair as a removal;
 * FinishRemoval clears pairs from the grid in queue order. OnTick runs the clock, ends the game
 * when time runs out, and deals the next level once the board is cleared and no removal waits.
 * Clock readings wrap after 86400 seconds.
 */
#include "action/varadu.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

const std::array<std::uint32_t, 10> VaraduColors = {
    0x0000FF, 0x0060FF, 0x00FFFF, 0x00FF00, 0x008000, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xC0C0C0, 0x808080,
};

// 120 seconds for level 1 and 105 for level 2. From level 3 it is 95, dropping 5 per level to 35
// at level 15, and 0 beyond.
int TimeLimit(int level)
{
    if (level <= 1)
        return 120;
    if (level == 2)
        return 105;
    if (level <= 15)
        return 95 - 5 * (level - 3);
    return 0;
}

QString TimeText(double seconds)
{
    // Negative times show as 0:00; 95.7 seconds gives 1:35.
    const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
    return QString("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

void DealGrid(VaraduGrid &grid, const RandomFn &rnd)
{
    grid.color.fill(-1);
    // Each colour goes into ten random cells, redrawing an index 0 to 99 until it finds an empty
    // one, so all 100 cells end up filled.
    for (int c = 0; c < 10; ++c)
        for (int n = 0; n < 10; ++n) {
            int k;
            do
                k = static_cast<int>(std::floor(rnd() * 100));
            while (grid.color[k] >= 0);
            grid.color[k] = c;
        }
}

bool DirectlyConnectable(const VaraduGrid &grid, int x1, int y1, int x2, int y2)
{
    // Squares on one row or column connect when every square strictly between them is empty. The
    // ends themselves are not checked.
    if (x1 == x2) {
        for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y)
            if (!grid.Empty(x1, y))
                return false;
        return true;
    }
    if (y1 == y2) {
        for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x)
            if (!grid.Empty(x, y1))
                return false;
        return true;
    }
    return false;
}

bool DirectlyConnectable(const VaraduGrid &grid, VaraduPoint a, VaraduPoint b)
{
    return DirectlyConnectable(grid, a.x, a.y, b.x, b.y);
}

namespace {
int Length(VaraduPoint a, VaraduPoint b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
} // namespace

// Tries a straight line first, then the two one-turn corners. Last it tries every two-turn pair of
// corners a and b over -1 to 10, so a path may run outside the grid's squares 0 to 9. Among
// two-turn paths the shortest Manhattan length wins, and strict < keeps the first found on ties.
std::vector<VaraduPoint> ConnectPair(const VaraduGrid &grid, VaraduPoint p, VaraduPoint q)
{
    if (DirectlyConnectable(grid, p, q))
        return {p, q};
    for (const VaraduPoint c : {VaraduPoint{p.x, q.y}, VaraduPoint{q.x, p.y}})
        if (grid.Empty(c.x, c.y) && DirectlyConnectable(grid, p, c) && DirectlyConnectable(grid, c, q))
            return {p, c, q};
    int best = INT_MAX;
    std::vector<VaraduPoint> path;
    for (int ax = -1; ax <= VaraduSide; ++ax)
        for (int ay = -1; ay <= VaraduSide; ++ay) {
            const VaraduPoint a{ax, ay};
            if (!grid.Empty(ax, ay) || !DirectlyConnectable(grid, p, a))
                continue;
            for (int bx = -1; bx <= VaraduSide; ++bx)
                for (int by = -1; by <= VaraduSide; ++by) {
                    const VaraduPoint b{bx, by};
                    if (!grid.Empty(bx, by) || !DirectlyConnectable(grid, a, b) || !DirectlyConnectable(grid, b, q))
                        continue;
                    const int total = Length(p, a) + Length(a, b) + Length(b, q);
                    if (total < best) {
                        best = total;
                        path = {p, a, b, q};
                    }
                }
        }
    return path;
}

double SecondsBetween(double start, double now)
{
    double d = now - start;
    if (d < 0)
        d += 86400;
    return d;
}

// Refills the count of 100 squares and stops the clock until the next click. The shown time is the
// full limit.
void VaraduGame::NewLevel(const RandomFn &rnd)
{
    DealGrid(grid_, rnd);
    remaining_ = 100;
    pending_ = false;
    removals_.clear();
    clockRunning_ = false;
    timeText_ = TimeText(TimeLimit(level_));
}

// An end of a queued removal cannot be clicked again before it clears.
bool VaraduGame::Going(int x, int y) const
{
    const VaraduPoint square{x, y};
    for (const VaraduRemoval &r : removals_)
        if (r.path.front() == square || r.path.back() == square)
            return true;
    return false;
}

// The first accepted click starts the clock. A second click always drops the frame; it queues a
// removal only for a different square of the same colour that ConnectPair can join.
VaraduGame::Click VaraduGame::ClickSquare(int x, int y, double now)
{
    if (level_ == 0 || !grid_.Present(x, y) || Going(x, y))
        return Click::Ignored;
    if (!clockRunning_) {
        clockRunning_ = true;
        clockStart_ = now;
    }
    if (!pending_) {
        pending_ = true;
        first_ = {x, y};
        return Click::Framed;
    }
    pending_ = false;
    const VaraduPoint second{x, y};
    if (second == first_ || grid_.At(x, y) != grid_.At(first_.x, first_.y))
        return Click::Dropped;
    std::vector<VaraduPoint> path = ConnectPair(grid_, first_, second);
    if (path.empty())
        return Click::Dropped;
    removals_.push_back({std::move(path), now});
    return Click::Connected;
}

// Clears the two ends of the oldest queued pair; nothing happens when none waits.
void VaraduGame::FinishRemoval()
{
    if (removals_.empty())
        return;
    const VaraduRemoval r = removals_.front();
    removals_.erase(removals_.begin());
    grid_.At(r.path.front().x, r.path.front().y) = -1;
    grid_.At(r.path.back().x, r.path.back().y) = -1;
    remaining_ -= 2;
}

double VaraduGame::SecondsToNextRemoval(double now) const
{
    // RemovalWait minus the oldest removal's age, kept within 0 to RemovalWait. It is 0 when
    // nothing is queued.
    if (removals_.empty())
        return 0;
    return std::clamp(RemovalWait - SecondsBetween(removals_.front().since, now), 0.0, RemovalWait);
}

double VaraduGame::TimeLeft(double now) const
{
    return TimeLimit(level_) - SecondsBetween(clockStart_, now);
}

void VaraduGame::EndGame()
{
    clockRunning_ = false;
    // Setting level_ to 0 makes ClickSquare ignore clicks, and endedLevel_ keeps the level
    // reached.
    endedLevel_ = level_;
    level_ = 0;
    pending_ = false;
    removals_.clear(); // pairs still waiting stay on the board of the ended game
}

QString VaraduGame::EndMessage(int level, const QString &praise)
{
    // Level 1 or below gets only "Game over!".
    if (level <= 1)
        return "Game over!";
    return QString("You made it to level %1.  ").arg(level) + praise;
}

VaraduGame::Tick VaraduGame::OnTick(double now, const RandomFn &rnd)
{
    Tick result = Tick::Nothing;
    // The clock is checked first, so running out beats a cleared board in the same tick.
    if (clockRunning_) {
        const double left = TimeLeft(now);
        if (left < 0) {
            EndGame();
            return Tick::GameOver;
        }
        timeText_ = TimeText(left);
        result = Tick::TimeShown;
    }
    // A new deal replaces TimeShown as the result and leaves the clock stopped until the next
    // click.
    if (remaining_ <= 0 && removals_.empty()) {
        ++level_;
        NewLevel(rnd);
        result = Tick::LevelDealt;
    }
    return result;
}
