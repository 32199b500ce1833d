#pragma once
// The rules of Varadu Vorudud: a 10 by 10 grid of coloured squares, ten of
// each of ten colours, removed in pairs joined by at most three straight
// segments through empty places (around the outside too), against a clock
// that starts at the first click of a level. No display; the clock reading
// and the random source are passed in.
#include "platform/random.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

constexpr int VaraduSide = 10;
// The ten colours, &H00BBGGRR.
extern const std::array<std::uint32_t, 10> VaraduColors;

// Seconds allowed for a level: 120, 105, 95, then 5 less a level; 0 from 16.
int TimeLimit(int level);
// Minutes, ":" and two-digit seconds of whole seconds ("2:00", "1:45").
QString TimeText(double seconds);

struct VaraduPoint {
    int x = 0, y = 0;
    bool operator==(const VaraduPoint &) const = default;
};

// The squares: colour 0..9, or -1 where none is (removed or not dealt).
// Cell k is column k mod 10, row k div 10.
struct VaraduGrid {
    std::array<int, 100> color;
    VaraduGrid() { color.fill(-1); }
    bool Present(int x, int y) const
    {
        return x >= 0 && x < VaraduSide && y >= 0 && y < VaraduSide && color[y * VaraduSide + x] >= 0;
    }
    // Grid points from -1 to 10; outside the squares every point is empty.
    bool Empty(int x, int y) const { return !Present(x, y); }
    int &At(int x, int y) { return color[y * VaraduSide + x]; }
    int At(int x, int y) const { return color[y * VaraduSide + x]; }
};

// Deals a full grid: for each colour in turn, ten times, a random cell
// (floor(100 r), drawn again while taken) gets a square of that colour.
void DealGrid(VaraduGrid &grid, const RandomFn &rnd);

// True when the points share a column or a row and every point strictly
// between them is empty.
bool DirectlyConnectable(const VaraduGrid &grid, int x1, int y1, int x2, int y2);
bool DirectlyConnectable(const VaraduGrid &grid, VaraduPoint a, VaraduPoint b);

// The path of one to three segments from p to q (p, the corners, q), or an
// empty list when there is none. One segment first, then two (through
// (p.x, q.y), then (q.x, p.y)), then the shortest of three.
std::vector<VaraduPoint> ConnectPair(const VaraduGrid &grid, VaraduPoint p, VaraduPoint q);

// Seconds from one clock reading (seconds since midnight) to a later one,
// counting on across midnight.
double SecondsBetween(double start, double now);

// A connected pair shown with its connector for half a second before it goes.
struct VaraduRemoval {
    std::vector<VaraduPoint> path; // the first square, the corners, the second square
    double since = 0;              // the clock reading of the connecting click
};

// One game: levels, the squares, the clock and the pending pair.
class VaraduGame
{
public:
    enum class Click { Ignored, Framed, Dropped, Connected };
    enum class Tick { Nothing, TimeShown, GameOver, LevelDealt };
    // Seconds a connected pair stays on the board with its connector.
    static constexpr double RemovalWait = 0.5;

    int Level() const { return level_; }
    int Remaining() const { return remaining_; }
    const VaraduGrid &Grid() const { return grid_; }
    bool ClockRunning() const { return clockRunning_; }
    bool PairPending() const { return pending_; }
    VaraduPoint PendingSquare() const { return first_; }
    // Connected pairs still on the board, oldest first. Play goes on while
    // they wait: other squares may be clicked and other pairs connected.
    bool Removing() const { return !removals_.empty(); }
    const std::vector<VaraduRemoval> &Removals() const { return removals_; }
    // True when the square belongs to a pair waiting to go.
    bool Going(int x, int y) const;
    // The time label's text.
    QString TimeLabel() const { return timeText_; }

    // A new game: level 1 (or the level given) dealt, waiting for its first click.
    void Start(const RandomFn &rnd, int level = 1)
    {
        level_ = level;
        NewLevel(rnd);
    }
    // Deals the current level afresh: remaining 100, no pair, clock stopped.
    void NewLevel(const RandomFn &rnd);

    // A click on square (x, y) at the clock reading `now`. A square of a pair
    // that is going takes no click. Connected leaves the pair on the board
    // until FinishRemoval.
    Click ClickSquare(int x, int y, double now);
    // After its wait: the oldest connected pair goes (nothing when none waits).
    void FinishRemoval();
    // Seconds until the oldest connected pair has waited its half second at
    // `now` (0 when it has, or none waits).
    double SecondsToNextRemoval(double now) const;

    // The 500 ms tick.
    Tick OnTick(double now, const RandomFn &rnd);
    // Seconds left on a running clock at `now`.
    double TimeLeft(double now) const;
    // The level the last game ended at, and its message ("Game over!" at
    // level 1, else "You made it to level N.  " and the praise given).
    int EndedLevel() const { return endedLevel_; }
    static QString EndMessage(int level, const QString &praise);

private:
    void EndGame();

    VaraduGrid grid_;
    int level_ = 0;
    int remaining_ = 0;
    bool clockRunning_ = false;
    double clockStart_ = 0;
    bool pending_ = false;
    VaraduPoint first_;
    std::vector<VaraduRemoval> removals_;
    QString timeText_;
    int endedLevel_ = 0;
};
