/*
 * Checks maze generation and the queries built on it against answers worked out only from CanMove.
 * Bfs and SweptFarthest recompute distances on their own, so Maze's start, goal and farthest-cell
 * results can be compared with them. SeedRandom before each generation makes one seed always give
 * one layout through ProgramRandom. The other tests pin size clamping, triangle orientation,
 * steering and pointer hit-testing.
 */
#include "games/mazes.h"
#include "platform/random.h"

#include <deque>
#include <gtest/gtest.h>

namespace {
// Breadth-first distances through open walls, written apart from the
// maze's own sweeps.
std::vector<int> Bfs(const Maze &maze, const MazeCell &from)
{
    // -1 marks a cell not yet reached; a cell still at -1 once the queue empties is cut off from
    // from.
    std::vector<int> dist(maze.CellCount(), -1);
    // Linear search, so every lookup scans Cells() and the whole search is quadratic in the cell
    // count; -1 means not found.
    auto index = [&](const MazeCell &c) {
        for (int i = 0; i < maze.CellCount(); ++i)
            if (maze.Cells()[i] == c)
                return i;
        return -1;
    };
    std::deque<MazeCell> queue{from};
    dist[index(from)] = 0;
    while (!queue.empty()) {
        const MazeCell c = queue.front();
        queue.pop_front();
        for (int d : maze.Directions()) {
            MazeCell to;
            if (maze.CanMove(c, d, &to) && dist[index(to)] < 0) {
                dist[index(to)] = dist[index(c)] + 1;
                queue.push_back(to);
            }
        }
    }
    return dist;
}
} // namespace

// A connected maze of n cells with n - 1 open walls is a tree. Counts follow the shapes: tall ×
// wide squares, tall² triangles (5 gives 25) and 3s(s - 1) + 1 hexagons (3 gives 19, 25 gives
// 1801).
TEST(Maze, EveryMazeIsATreeWithStartAndGoalAtItsDiameter)
{
    struct Case {
        MazeType type;
        int tall, wide, cells;
    } cases[] = {
        {MazeType::Square, 2, 2, 4},       {MazeType::Square, 4, 7, 28},   {MazeType::Square, 50, 50, 2500},
        {MazeType::Triangle, 2, 0, 4},     {MazeType::Triangle, 5, 0, 25}, {MazeType::Triangle, 50, 0, 2500},
        {MazeType::Hexagon, 2, 0, 7},      {MazeType::Hexagon, 3, 0, 19},  {MazeType::Hexagon, 25, 0, 1801},
    };
    for (const Case &c : cases)
        for (std::uint32_t seed = 1; seed <= (c.cells > 1000 ? 3u : 40u); ++seed) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.tall << " seed " << seed);
            SeedRandom(seed);
            Maze maze;
            maze.GenerateMaze(c.type, c.tall, c.wide, ProgramRandom());
            maze.PlaceStartAndGoal(ProgramRandom());
            ASSERT_EQ(maze.CellCount(), c.cells);
            EXPECT_EQ(maze.OpenWalls(), c.cells - 1);
            const std::vector<int> fromStart = Bfs(maze, maze.Start());
            int diameter = 0;
            for (int d : fromStart) {
                ASSERT_GE(d, 0) << "a cell cannot be reached";
                diameter = std::max(diameter, d);
            }
            // The start is an end of a longest path: the farthest from it is the diameter.
            int longest = 0;
            // In a tree the cell farthest from any cell ends a longest path, so the goal being
            // farthest from the start makes the goal's own farthest distance the true diameter;
            // matching it shows the start is an end too.
            for (int d : Bfs(maze, maze.Goal()))
                longest = std::max(longest, d);
            EXPECT_EQ(maze.StartGoalSteps(), diameter);
            EXPECT_EQ(longest, diameter);
        }
}

// Every cell of a 2 × 2 grid has only two neighbours, so any spanning tree is a four-cell path
// whose ends are 3 steps apart.
TEST(Maze, TwoByTwoIsAPathOfFour)
{
    SeedRandom(7);
    Maze maze;
    maze.GenerateMaze(MazeType::Square, 2, 2, ProgramRandom());
    maze.PlaceStartAndGoal(ProgramRandom());
    EXPECT_EQ(maze.OpenWalls(), 3);
    EXPECT_EQ(maze.StartGoalSteps(), 3);
}

// The vertical key for a triangle's pointed side maps to -1, and CanMove through that side is
// refused for every cell.
TEST(Maze, TrianglesMoveVerticallyOnlyThroughTheirFlatSide)
{
    SeedRandom(3);
    Maze maze;
    maze.GenerateMaze(MazeType::Triangle, 6, 0, ProgramRandom());
    for (const MazeCell &c : maze.Cells()) {
        const bool up = maze.IsUpTriangle(c);
        EXPECT_EQ(MazeKeyDirection(MazeType::Triangle, 'U', up), up ? -1 : DirNorth);
        EXPECT_EQ(MazeKeyDirection(MazeType::Triangle, 'D', up), up ? DirSouth : -1);
        EXPECT_FALSE(maze.CanMove(c, up ? DirNorth : DirSouth));
    }
    // The apex triangle points up.
    EXPECT_TRUE(maze.IsUpTriangle({5, 0}));
}

// Out-of-range sizes are pulled into range, not rejected: side 40 becomes 25, tall 1 becomes 2,
// wide 99 becomes 50. Only sizes are checked, so the draws need no seed.
TEST(Maze, SizesAreClamped)
{
    Maze maze;
    maze.GenerateMaze(MazeType::Hexagon, 40, 0, ProgramRandom());
    EXPECT_EQ(maze.Side(), 25);
    maze.GenerateMaze(MazeType::Square, 1, 99, ProgramRandom());
    EXPECT_EQ(maze.Tall(), 2);
    EXPECT_EQ(maze.Wide(), 50);
}

TEST(Maze, SteeringGoesAroundAClosedWall)
{
    // Find a square maze where, from some cell, the wall above is closed
    // but left then up is open; steering toward the up-left cell gets there.
    bool tried = false;
    for (std::uint32_t seed = 1; seed < 200 && !tried; ++seed) {
        SeedRandom(seed);
        Maze maze;
        maze.GenerateMaze(MazeType::Square, 5, 5, ProgramRandom());
        for (const MazeCell &c : maze.Cells()) {
            MazeCell left, target{c.column - 1, c.row - 1};
            // Keep only cells off the top row and left column whose north wall is closed while
            // west then north is open.
            if (c.column == 0 || c.row == 0 || maze.CanMove(c, DirNorth) || !maze.CanMove(c, DirWest, &left)
                || !maze.CanMove(left, DirNorth))
                continue;
            MazeCell player = c;
            int moves = 0;
            // The callback counts moves and the empty stop function never halts; two moves show
            // steering took the west-then-north detour.
            Steer(maze, player, target, [&](const MazeCell &, const MazeCell &) { ++moves; }, {});
            EXPECT_EQ(player, target);
            EXPECT_EQ(moves, 2);
            tried = true;
            break;
        }
    }
    EXPECT_TRUE(tried);
}

TEST(Maze, SteeringStopsOnThePointerAndWhenAskedTo)
{
    // Up first moves; the repeated Up is not tried then.
    SeedRandom(11);
    for (std::uint32_t seed = 1; seed < 100; ++seed) {
        SeedRandom(seed);
        Maze maze;
        maze.GenerateMaze(MazeType::Square, 4, 4, ProgramRandom());
        const MazeCell c{2, 2};
        MazeCell up;
        if (!maze.CanMove(c, DirNorth, &up) || maze.CanMove(up, DirWest))
            continue;
        MazeCell player = c;
        Steer(maze, player, {1, 1}, {}, {});
        EXPECT_EQ(player, up) << "Up moved, Left was closed, and the second Up is not tried";
        MazeCell stopped = c;
        // The stop function answers true after the first move, so steering toward (2, 0), two rows
        // up, halts one row short.
        Steer(maze, stopped, {2, 0}, {}, [] { return true; });
        EXPECT_EQ(stopped, up) << "the stop after the first move ends the steering";
        return;
    }
    FAIL() << "no maze with that shape";
}

TEST(Maze, PointerCells)
{
    Maze maze;
    maze.GenerateMaze(MazeType::Triangle, 3, 0, ProgramRandom());
    MazeCell cell;
    // Row 0's apex triangle (column 2) spans columns 2..4 of width 100.
    ASSERT_TRUE(PointerCell(maze, 300, 80, 0, 0, 100, 100, cell));
    EXPECT_EQ(cell, (MazeCell{2, 0}));
    // Left of its slanted side there is no triangle in row 0.
    EXPECT_FALSE(PointerCell(maze, 210, 20, 0, 0, 100, 100, cell));
    maze.GenerateMaze(MazeType::Hexagon, 2, 0, ProgramRandom());
    ASSERT_TRUE(PointerCell(maze, 250, 150, 0, 0, 100, 100, cell));
    EXPECT_EQ(cell, (MazeCell{2, 1}));
}

namespace {
// The farthest cell by literal in-place sweeps over the cells in order,
// keeping the first cell given a distance above every earlier one.
MazeCell SweptFarthest(const Maze &maze, const MazeCell &from, int &steps)
{
    const std::vector<MazeCell> &cells = maze.Cells();
    std::vector<int> dist(cells.size(), -1);
    auto index = [&](const MazeCell &c) {
        return int(std::find(cells.begin(), cells.end(), c) - cells.begin());
    };
    dist[index(from)] = 0;
    MazeCell farthest = from;
    steps = 0;
    // Passes repeat until one finds every cell measured; values set earlier in a pass feed later
    // cells of the same pass. In a tree the only neighbour that can already hold a distance is the
    // one back toward from, so the first match is exact.
    for (bool unknown = true; unknown;) {
        unknown = false;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (dist[i] >= 0)
                continue;
            unknown = true;
            for (int d : maze.Directions()) {
                MazeCell to;
                if (maze.CanMove(cells[i], d, &to) && dist[index(to)] >= 0) {
                    dist[i] = dist[index(to)] + 1;
                    // Strict > keeps, among equally far cells, the first one measured in sweep
                    // order; FarthestCell must break ties the same way for the cell comparison to
                    // pass.
                    if (dist[i] > steps) {
                        steps = dist[i];
                        farthest = cells[i];
                    }
                    break;
                }
            }
        }
    }
    return farthest;
}
} // namespace

TEST(Maze, FarthestCellMatchesInPlaceSweeps)
{
    for (MazeType type : {MazeType::Square, MazeType::Triangle, MazeType::Hexagon})
        for (std::uint32_t seed = 1; seed <= 15; ++seed) {
            SeedRandom(seed);
            Maze maze;
            maze.GenerateMaze(type, 6 + seed % 3, 9, ProgramRandom());
            for (size_t i = 0; i < maze.Cells().size(); i += 3) {
                const MazeCell from = maze.Cells()[i];
                int steps = 0, sweptSteps = 0;
                const MazeCell fast = maze.FarthestCell(from, &steps);
                const MazeCell swept = SweptFarthest(maze, from, sweptSteps);
                ASSERT_EQ(fast, swept) << static_cast<int>(type) << " seed " << seed << " cell " << i;
                ASSERT_EQ(steps, sweptSteps);
            }
        }
}
