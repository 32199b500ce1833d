#pragma once
// Mazes: perfect mazes of square, triangular or hexagonal cells carved on
// one grid of cells and walls by a single random walk, the two ends of a
// longest path, moves through open walls and steering toward the pointer.
// No display: the window draws a Maze and calls these.
#include "platform/random.h"

#include <cstdint>
#include <functional>
#include <vector>

enum class MazeType { Square = 1, Triangle = 2, Hexagon = 3 };

struct MazeCell {
    int column = 0, row = 0;
    bool operator==(const MazeCell &o) const { return column == o.column && row == o.row; }
};

// Directions of the grid (indexes of DirX/DirY): squares and triangles
// 0 east, 2 south, 4 west, 6 north; hexagons 10 east, 11 down-right,
// 12 down-left, 13 west, 14 up-left, 15 up-right.
enum MazeDirection : int {
    DirEast = 0, DirSouth = 2, DirWest = 4, DirNorth = 6,
    HexEast = 10, HexDownRight = 11, HexDownLeft = 12, HexWest = 13, HexUpLeft = 14, HexUpRight = 15,
};

constexpr int WallGridSize = 211;
constexpr int MazeMinSide = 2, MazeMaxSide = 50, HexMaxSide = 25;

class Maze
{
public:
    // Squares take tall and wide; triangles and hexagons their side in
    // `tall` (wide is ignored). Sizes are clamped to 2..50 (hexagons 2..25).
    void GenerateMaze(MazeType type, int tall, int wide, const RandomFn &rnd);

    MazeType Type() const { return type_; }
    int Tall() const { return tall_; }
    int Wide() const { return wide_; }
    int Side() const { return side_; }
    // m = 2s - 1 for hexagons.
    int HexRows() const { return 2 * side_ - 1; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    // The cells, columns first and within a column rows first.
    const std::vector<MazeCell> &Cells() const { return cells_; }
    const std::vector<int> &Directions() const;

    std::int16_t Wall(int x, int y) const { return grid_[x * WallGridSize + y]; }
    int GridX(const MazeCell &c) const;
    int GridY(const MazeCell &c) const { return 2 * c.row + 1; }
    MazeCell CellAt(int x, int y) const;
    bool IsCell(int x, int y) const;
    // The grid's bounds for this type (0..MaxX, 0..MaxY).
    int MaxX() const;
    int MaxY() const;
    // An up triangle has neighbours left, right and below.
    bool IsUpTriangle(const MazeCell &c) const;
    // Open walls between two cells.
    int OpenWalls() const;

    // The neighbour in a direction when it exists and the wall is open.
    bool CanMove(const MazeCell &from, int dir, MazeCell *to = nullptr) const;

    // The cell farthest from a cell by in-place sweeps (ties to the cell
    // assigned first); its distance in *steps.
    MazeCell FarthestCell(const MazeCell &from, int *steps = nullptr) const;
    void PlaceStartAndGoal(const RandomFn &rnd);
    MazeCell Start() const { return start_; }
    MazeCell Goal() const { return goal_; }
    int StartGoalSteps() const { return steps_; }

private:
    int CellIndex(const MazeCell &c) const;

    MazeType type_ = MazeType::Square;
    int tall_ = 0, wide_ = 0, side_ = 0;
    std::vector<std::int16_t> grid_ = std::vector<std::int16_t>(WallGridSize * WallGridSize, 0);
    std::vector<MazeCell> cells_;
    std::vector<int> index_; // grid position -> cell index, -1 elsewhere
    MazeCell start_, goal_;
    int steps_ = 0;
};

// The move a key makes for a maze type, or -1 (Qt key codes are not used
// here: 'L' left, 'R' right, 'U' up, 'D' down, and for hexagons 'H' home
// (up-left), 'P' page up (up-right), 'E' end (down-left), 'N' page down).
int MazeKeyDirection(MazeType type, char key, bool upTriangle);

// The moves steering tries toward the pointer's cell, in order; for a
// diagonal the vertical move is repeated at the end (it is tried again only
// when the first try was blocked).
std::vector<int> SteerPlan(const Maze &maze, const MazeCell &player, const MazeCell &pointer);
// Runs a steering plan: each allowed move puts the player on the next cell
// and calls `moved` (the window glides the disc there); `stop` tells when to
// stop (the goal reached, the window closed). Stops on the pointer's cell.
void Steer(const Maze &maze, MazeCell &player, const MazeCell &pointer,
           const std::function<void(const MazeCell &from, const MazeCell &to)> &moved,
           const std::function<bool()> &stop);

// The cell under a point for a maze of this type drawn from (left, top)
// with cells w by h; false when there is none.
bool PointerCell(const Maze &maze, double x, double y, double left, double top, double w, double h, MazeCell &cell);
