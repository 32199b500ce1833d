/*
 * Builds mazes on a square, triangular or hexagonal lattice held in one grid. Cells sit at the
 * points given by GridX and GridY, and the point between two neighbouring cells is the wall
 * joining them, which is 0 when open. GenerateMaze marks out the shape, numbers its cells in
 * cells_ and index_, and carves passages with a random walk. PlaceStartAndGoal then uses
 * FarthestCell to put the start and goal far apart. CanMove is the passage test used by
 * FarthestCell, OpenWalls and Steer, while SteerPlan, Steer and PointerCell turn a pointer
 * position into moves.
 */
#include "games/mazes.h"

#include "platform/tables.h"

#include <algorithm>
#include <cmath>

namespace {
// Indices into DirX and DirY: the first list serves square and triangle mazes, the second
// hexagons.
const std::vector<int> SquareDirs = {0, 2, 4, 6};
const std::vector<int> HexDirs = {10, 11, 12, 13, 14, 15};

// Uses floor rather than truncation, so negative values round down as well.
int MazeFloor(double v) { return static_cast<int>(std::floor(v)); }
} // namespace

const std::vector<int> &Maze::Directions() const { return type_ == MazeType::Hexagon ? HexDirs : SquareDirs; }

int Maze::MaxX() const
{
    switch (type_) {
    // A square maze w cells wide spans grid points 0..2w, with a wall point on each side of every
    // cell.
    case MazeType::Square: return 2 * wide_;
    case MazeType::Triangle: return 4 * side_;
    default: return 4 * HexRows();
    }
}

int Maze::MaxY() const
{
    switch (type_) {
    case MazeType::Square: return 2 * tall_;
    case MazeType::Triangle: return 2 * side_;
    default: return 2 * HexRows();
    }
}

int Maze::GridX(const MazeCell &c) const { return type_ == MazeType::Square ? 2 * c.column + 1 : 2 * c.column + 2; }

MazeCell Maze::CellAt(int x, int y) const
{
    // The inverse of GridX and GridY at cell points.
    return {type_ == MazeType::Square ? (x - 1) / 2 : (x - 2) / 2, (y - 1) / 2};
}

bool Maze::IsCell(int x, int y) const
{
    if (x < 0 || y < 0 || x > MaxX() || y > MaxY())
        return false;
    // index_ holds the cell number at each cell point and -1 everywhere else, including wall
    // points.
    return index_[x * WallGridSize + y] >= 0;
}

int Maze::CellIndex(const MazeCell &c) const
{
    const int x = GridX(c), y = GridY(c);
    if (x < 0 || y < 0 || x >= WallGridSize || y >= WallGridSize)
        return -1;
    return index_[x * WallGridSize + y];
}

bool Maze::IsUpTriangle(const MazeCell &c) const
{
    // Triangles alternate between up and down along a row and between rows.
    return type_ == MazeType::Triangle && (c.row + c.column + side_) % 2 != 0;
}

void Maze::GenerateMaze(MazeType type, int tall, int wide, const RandomFn &rnd)
{
    type_ = type;
    if (type == MazeType::Square) {
        tall_ = std::clamp(tall, MazeMinSide, MazeMaxSide);
        wide_ = std::clamp(wide, MazeMinSide, MazeMaxSide);
        side_ = 0;
    } else {
        side_ = std::clamp(tall, MazeMinSide, type == MazeType::Hexagon ? HexMaxSide : MazeMaxSide);
        tall_ = wide_ = 0;
    }
    // During generation, 1 is an uncarved wall or an unvisited cell, 0 is an open wall or a
    // visited cell, and 2 is a finished cell.
    std::fill(grid_.begin(), grid_.end(), 0);
    index_.assign(WallGridSize * WallGridSize, -1);
    cells_.clear();
    // The shape's region, and its cells (columns first, then rows).
    auto set = [&](int x, int y) { grid_[x * WallGridSize + y] = 1; };
    if (type == MazeType::Square) {
        for (int x = 0; x <= 2 * wide_; ++x)
            for (int y = 0; y <= 2 * tall_; ++y)
                set(x, y);
        for (int c = 0; c < wide_; ++c)
            for (int r = 0; r < tall_; ++r)
                cells_.push_back({c, r});
    } else if (type == MazeType::Triangle) {
        const int n = side_;
        // The triangle region widens by one point on each side per row: row y covers x from 2n - y
        // to 2n + y.
        for (int y = 0; y <= 2 * n; ++y)
            for (int x = 2 * n - y; x <= 2 * n + y; ++x)
                set(x, y);
        // Row r holds columns n - r - 1 to n + r - 1, which is 2r + 1 triangles; with n = 4, row 1
        // holds columns 2 to 4.
        for (int j = 0; j <= 2 * n - 2; ++j)
            for (int r = 0; r < n; ++r)
                if (j >= n - r - 1 && j <= n + r - 1)
                    cells_.push_back({j, r});
    } else {
        const int m = HexRows();
        for (int y = 0; y <= 2 * m; ++y) {
            // The hexagon region widens over the first m rows and narrows after that, clipped to x
            // from 0 to 4m.
            const int c = y <= m ? y + m : 3 * m - y;
            for (int x = 2 * m - c; x <= 2 * m + c; ++x)
                if (x >= 0 && x <= 4 * m)
                    set(x, y);
        }
        for (int j = 0; j <= 2 * m - 2; ++j)
            for (int r = 0; r < m; ++r) {
                const int x = 2 * j + 2, y = 2 * r + 1;
                // Only points inside the region where x + y + m is divisible by 4 become hexagon
                // cells.
                if ((x + y + m) % 4 == 0 && grid_[x * WallGridSize + y] == 1)
                    cells_.push_back({j, r});
            }
    }
    // index_ is filled once cells_ is complete, so cell numbers follow the columns-first order
    // above.
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
        index_[GridX(cells_[i]) * WallGridSize + GridY(cells_[i])] = i;

    // The first cell.
    int x = 0, y = 0;
    // The walk starts at a random square cell, a random triangle in the bottom row, or a hexagon
    // in one fixed row.
    if (type == MazeType::Square) {
        x = 2 * MazeFloor(wide_ * rnd()) + 1;
        y = 2 * MazeFloor(tall_ * rnd()) + 1;
    } else if (type == MazeType::Triangle) {
        x = 2 + 2 * MazeFloor((2 * side_ - 1) * rnd());
        y = 2 * side_ - 1;
    } else {
        x = 2 + 4 * MazeFloor(HexRows() * rnd());
        y = HexRows();
    }
    grid_[x * WallGridSize + y] = 0;

    const std::vector<int> &dirs = Directions();
    const int total = CellCount();
    const int maxX = MaxX(), maxY = MaxY();
    std::int16_t *grid = grid_.data();
    const int *index = index_.data();
    const bool triangles = type == MazeType::Triangle;
    int finished = 0;
    int possible[6];
    // Each pass looks at the current cell's neighbours and moves to one of them. The walk ends
    // when every cell is finished or the current cell has no way out.
    while (finished < total) {
        int count = 0;
        const bool up = triangles && IsUpTriangle(CellAt(x, y));
        for (int d : dirs) {
            const int nx = x + 2 * DirX[d], ny = y + 2 * DirY[d];
            if (nx < 0 || ny < 0 || nx > maxX || ny > maxY || index[nx * WallGridSize + ny] < 0)
                continue;
            const std::int16_t wall = grid[(x + DirX[d]) * WallGridSize + y + DirY[d]];
            const std::int16_t next = grid[nx * WallGridSize + ny];
            // A neighbour can be reached by carving into an unvisited cell or by going back
            // through an open wall to a visited one. Finished cells are never entered.
            if ((wall == 1 && next != 1) || next == 2)
                continue;
            if (triangles && ((d == DirSouth && !up) || (d == DirNorth && up)))
                continue;
            possible[count++] = d;
        }
        // A cell with at most one way out is marked finished and counted, and the walk then leaves
        // through that way if it has one.
        if (count <= 1) {
            grid[x * WallGridSize + y] = 2;
            ++finished;
        }
        if (count == 0)
            break;
        int d = possible[0];
        // With several ways out, directions are drawn from all of the shape's directions until one
        // of them is among the ways, so each way has the same chance.
        if (count > 1)
            do
                d = dirs[MazeFloor(dirs.size() * rnd())];
            while (std::find(possible, possible + count, d) == possible + count);
        // Opening the wall and stepping two points lands on the neighbour; an unvisited neighbour
        // becomes visited.
        grid[(x + DirX[d]) * WallGridSize + y + DirY[d]] = 0;
        x += 2 * DirX[d];
        y += 2 * DirY[d];
        if (grid[x * WallGridSize + y] == 1)
            grid[x * WallGridSize + y] = 0;
    }
    // Finished cells read as visited (0) once the walk is over.
    for (const MazeCell &c : cells_)
        grid_[GridX(c) * WallGridSize + GridY(c)] = 0;
    // Start and goal are reset here; PlaceStartAndGoal sets them.
    start_ = goal_ = {};
    steps_ = 0;
}

int Maze::OpenWalls() const
{
    int open = 0;
    for (const MazeCell &c : cells_)
        for (int d : Directions()) {
            MazeCell to;
            // Counting only toward the higher cell number counts each open passage once rather
            // than from both sides.
            if (CanMove(c, d, &to) && CellIndex(to) > CellIndex(c))
                ++open;
        }
    return open;
}

bool Maze::CanMove(const MazeCell &from, int dir, MazeCell *to) const
{
    // Non-cells have no moves. Up triangles cannot go north and down triangles cannot go south.
    if (CellIndex(from) < 0)
        return false;
    if (type_ == MazeType::Triangle) {
        const bool up = IsUpTriangle(from);
        if ((dir == DirSouth && !up) || (dir == DirNorth && up))
            return false;
    }
    const int x = GridX(from), y = GridY(from);
    const int nx = x + 2 * DirX[dir], ny = y + 2 * DirY[dir];
    // A passage needs a cell on the far side and an open wall point between; after generation
    // every cell point is 0 as well.
    if (!IsCell(nx, ny) || grid_[(x + DirX[dir]) * WallGridSize + y + DirY[dir]] != 0)
        return false;
    if (to)
        *to = CellAt(nx, ny);
    return true;
}

MazeCell Maze::FarthestCell(const MazeCell &from, int *steps) const
{
    // The sweeps go over the cells in order (columns first) and give an
    // unknown cell its neighbour's distance + 1, a cell set earlier in the
    // same sweep counting. In a perfect maze a cell's only neighbour that
    // can be known before it is the one toward `from`, so the sweep in
    // which a cell is set follows from its parent's: the same sweep when
    // the cell comes later in the order, the next one otherwise. The cells
    // are then taken in the order the sweeps set them, without sweeping.
    const int n = CellCount();
    const int source = CellIndex(from);
    if (steps)
        *steps = 0;
    if (source < 0)
        return from;
    std::vector<int> distance(n, -1), sweep(n, 0);
    // Depth-first over open passages. Each cell gets its distance once, from the cell that first
    // reaches it.
    std::vector<int> stack{source};
    distance[source] = 0;
    std::vector<int> order;
    order.reserve(n);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        if (i != source)
            order.push_back(i);
        for (int d : Directions()) {
            MazeCell to;
            if (!CanMove(cells_[i], d, &to))
                continue;
            const int j = CellIndex(to);
            if (distance[j] >= 0)
                continue;
            distance[j] = distance[i] + 1;
            // Children of the source start at sweep 1. A child with a higher number keeps its
            // parent's sweep, and a lower one takes the next: parent 10 in sweep 2 gives child 14
            // sweep 2 and child 6 sweep 3.
            sweep[j] = i == source ? 1 : sweep[i] + (j > i ? 0 : 1);
            stack.push_back(j);
        }
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return sweep[a] != sweep[b] ? sweep[a] < sweep[b] : a < b;
    });
    MazeCell farthest = from;
    int best = 0;
    // Only a strictly larger distance replaces the best, so among equally far cells the first in
    // sweep order wins.
    for (int i : order)
        if (distance[i] > best) {
            best = distance[i];
            farthest = cells_[i];
        }
    if (steps)
        *steps = best;
    return farthest;
}

void Maze::PlaceStartAndGoal(const RandomFn &rnd)
{
    MazeCell pick;
    if (type_ == MazeType::Square) {
        pick.column = MazeFloor(wide_ * rnd());
        pick.row = MazeFloor(tall_ * rnd());
    } else if (type_ == MazeType::Triangle) {
        pick.row = MazeFloor(side_ * rnd());
        pick.column = side_ - pick.row - 1 + MazeFloor((2 * pick.row + 1) * rnd());
    } else {
        pick.row = (HexRows() - 1) / 2;
        pick.column = 2 * MazeFloor(HexRows() * rnd());
    }
    // The start is the cell farthest from a random pick, and the goal is the cell farthest from
    // the start; steps_ is the distance between them.
    start_ = FarthestCell(pick);
    goal_ = FarthestCell(start_, &steps_);
}

int MazeKeyDirection(MazeType type, char key, bool upTriangle)
{
    if (type == MazeType::Hexagon) {
        switch (key) {
        case 'L': return HexWest;
        case 'R': return HexEast;
        case 'H': return HexUpLeft;
        case 'P': return HexUpRight;
        case 'E': return HexDownLeft;
        case 'N': return HexDownRight;
        default: return -1;
        }
    }
    switch (key) {
    case 'L': return DirWest;
    case 'R': return DirEast;
    // Up triangles refuse U and down triangles refuse D, matching CanMove, and both return -1 as
    // unknown keys do.
    case 'U': return type == MazeType::Triangle && upTriangle ? -1 : DirNorth;
    case 'D': return type == MazeType::Triangle && !upTriangle ? -1 : DirSouth;
    default: return -1;
    }
}

std::vector<int> SteerPlan(const Maze &maze, const MazeCell &player, const MazeCell &pointer)
{
    const int dc = pointer.column - player.column, dr = pointer.row - player.row;
    if (maze.Type() == MazeType::Hexagon) {
        // A pointer within four columns on the same row gives one west or east step. One row up or
        // down and one column across gives the matching diagonal step.
        if (dr == 0 && (dc == -2 || dc == -4))
            return {HexWest};
        if (dr == 0 && (dc == 2 || dc == 4))
            return {HexEast};
        if (dr == -1 && (dc == -1 || dc == 1))
            return {dc < 0 ? HexUpLeft : HexUpRight};
        if (dr == 1 && (dc == -1 || dc == 1))
            return {dc < 0 ? HexDownLeft : HexDownRight};
        return {};
    }
    // Triangle rows allow a vertical reach of one row, and squares allow two.
    const int vertical = maze.Type() == MazeType::Triangle ? 1 : 2;
    if (dc == 0 && dr < 0 && -dr <= vertical)
        return {DirNorth};
    if (dc == 0 && dr > 0 && dr <= vertical)
        return {DirSouth};
    if (dr == 0 && dc < 0 && dc >= -2)
        return {DirWest};
    if (dr == 0 && dc > 0 && dc <= 2)
        return {DirEast};
    if (std::abs(dc) == 1 && std::abs(dr) == 1) {
        const int v = dr < 0 ? DirNorth : DirSouth, h = dc < 0 ? DirWest : DirEast;
        // A diagonal pointer is tried vertical, horizontal, vertical.
        return {v, h, v};
    }
    return {};
}

void Steer(const Maze &maze, MazeCell &player, const MazeCell &pointer,
           const std::function<void(const MazeCell &from, const MazeCell &to)> &moved,
           const std::function<bool()> &stop)
{
    const std::vector<int> plan = SteerPlan(maze, player, pointer);
    bool verticalMoved = false;
    for (size_t i = 0; i < plan.size(); ++i) {
        if (player == pointer)
            return;
        // The third step runs only when the first vertical step was walled, so at most one
        // vertical move is made.
        if (i == 2 && verticalMoved)
            return;
        MazeCell to;
        if (!maze.CanMove(player, plan[i], &to))
            continue;
        const MazeCell from = player;
        player = to;
        if (i == 0)
            verticalMoved = true;
        if (moved)
            moved(from, to);
        // stop lets the caller end steering after any reported move.
        if (stop && stop())
            return;
    }
}

bool PointerCell(const Maze &maze, double x, double y, double left, double top, double w, double h, MazeCell &cell)
{
    if (w <= 0 || h <= 0)
        return false;
    // fx and fy give the pointer position in cell widths and heights from the maze origin.
    const double fx = (x - left) / w, fy = (y - top) / h;
    int c = MazeFloor(fx), d = MazeFloor(fy);
    if (maze.Type() == MazeType::Triangle) {
        const double across = fx - c, down = fy - d;
        const MazeCell here{c, d};
        const bool up = (d + c + maze.Side()) % 2 != 0;
        (void)here;
        // A diagonal splits the unit square into two triangles. The part that belongs to the left
        // neighbour lowers the column by one: above the anti-diagonal for an up triangle, below
        // the main diagonal otherwise.
        if (up ? down < 1 - across : down > across)
            --c;
    } else if (maze.Type() == MazeType::Hexagon) {
        // Hexagon cells use alternate column numbers, so a square of the wrong parity belongs to
        // the cell one column to the left.
        if ((c + d + maze.Side()) % 2 == 0)
            --c;
    }
    cell = {c, d};
    const int gx = maze.GridX(cell), gy = maze.GridY(cell);
    // cell is written in every case, but the result is true only when that cell exists in the
    // maze.
    return maze.IsCell(gx, gy);
}
