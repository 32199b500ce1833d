/*
 * Game rules for the falling-piece games, with no drawing: piece choice and scoring counters, an
 * upright well, and a Welltris well whose four walls of eight columns form one 32-column strip
 * around an 8 by 8 floor. Both wells fit, turn, move and land pieces, testing a copy and writing
 * it back only when it fits. Full Welltris floor lines are removed by sliding the floor and a
 * wall's deepest row in from the side they face. The helpers at the end give each wall square's
 * screen quadrilateral.
 */
#include "action/fallingpieces.h"

#include "platform/tables.h"

#include <cmath>

// PieceCells is indexed by axis (0 for x, 1 for y), then cell, rotation and piece.
int CellX(const FallingPiece &p, int cell) { return PieceCells[0][cell][p.rotation][p.piece]; }
int CellY(const FallingPiece &p, int cell) { return PieceCells[1][cell][p.rotation][p.piece]; }

const std::array<TetrisVersion, 6> &TetrisVersions()
{
    static const std::array<TetrisVersion, 6> versions{{
        {"Tetris", "Just tetrominoes:", Tetrominoes},
        {"Zodezavuziduro", "Tetrominoes and smaller pieces:", Tetrominoes | SmallPieces},
        {"Rorari", "Just pentominoes:", Pentominoes},
        {"Vozoravorezazu", "Pentominoes and smaller pieces:", Pentominoes | SmallPieces},
        {"Dirivuvuvov", "Tetrominoes and Pentominoes:", Tetrominoes | Pentominoes},
        {"Vadazazudoruvadozuz", "All of the above!", Tetrominoes | Pentominoes | SmallPieces},
    }};
    return versions;
}

// Piece numbers 0 to 3 are small pieces, 4 to 10 tetrominoes and 11 onward pentominoes.
bool PieceInGroups(int piece, int groups)
{
    if (piece <= 3)
        return groups & SmallPieces;
    if (piece <= 10)
        return groups & Tetrominoes;
    return groups & Pentominoes;
}

int ChooseNextPiece(int groups, const RandomFn &rnd)
{
    // With none of the three groups the loop below could never return, so the choice falls back to
    // tetrominoes.
    if (!(groups & (Tetrominoes | Pentominoes | SmallPieces)))
        groups = Tetrominoes;
    for (;;) {
        int piece;
        // Each rnd() call is a fresh draw: 70% a tetromino (4 to 10), then 70% of the rest, 21%
        // overall, a pentomino (11 to 28), and the remaining 9% a small piece (0 to 3). A piece
        // outside the allowed groups is thrown away and the loop draws again, so with Pentominoes
        // alone every piece is one of 11 to 28.
        if (rnd() < 0.7)
            piece = 4 + static_cast<int>(std::floor(7 * rnd()));
        else if (rnd() < 0.7)
            piece = 11 + static_cast<int>(std::floor(18 * rnd()));
        else
            piece = static_cast<int>(std::floor(4 * rnd()));
        if (PieceInGroups(piece, groups))
            return piece;
    }
}

// Welltris draws evenly from pieces 1 to 10, whatever groups are set.
int ChooseWelltrisPiece(const RandomFn &rnd) { return 1 + static_cast<int>(std::floor(10 * rnd())); }

std::int32_t LineBonus(int lines)
{
    static const std::int32_t bonus[6] = {0, 100, 300, 600, 1000, 2000};
    // Zero or negative counts score nothing; past five lines each extra line adds 1000, so 7 lines
    // earn 2000 + 2000 = 4000.
    if (lines <= 0)
        return 0;
    if (lines <= 5)
        return bonus[lines];
    return 2000 + 1000 * (lines - 5);
}

void GameCounters::Landed()
{
    ++pieces;
    score += 10;
}

void GameCounters::LinesCleared(int n)
{
    lines += n;
    // The level rises every ten lines: 25 lines give level 3 and a drop interval of 0.8 squared,
    // 0.64 seconds, against 1 second at level 1.
    level = lines / 10 + 1;
    dropInterval = static_cast<float>(std::pow(0.8, level - 1));
    score += LineBonus(n);
}

// ---------------------------------------------------------------- upright well

void TetrisWell::Clear()
{
    for (auto &row : squares_)
        row.fill(Empty);
}

bool TetrisWell::PieceFits(const FallingPiece &p) const
{
    // Every piece has five cells; x must stay inside the columns and y above the bottom, while
    // cells above the top (y < 0) always fit so a piece can enter from above.
    for (int c = 0; c < 5; ++c) {
        const int x = p.column + CellX(p, c), y = p.row + CellY(p, c);
        if (x < 0 || x >= Columns || y >= Rows)
            return false;
        if (y >= 0 && Filled(x, y))
            return false;
    }
    return true;
}

bool TetrisWell::Turn(FallingPiece &p, int direction) const
{
    FallingPiece t = p;
    t.rotation = (p.rotation + direction + 4) % 4;
    // If the turned piece does not fit in place it is tried one column right, one left, two right,
    // two left, and the first that fits is kept.
    for (int shift : {0, 1, -1, 2, -2}) {
        FallingPiece s = t;
        s.column += shift;
        if (PieceFits(s)) {
            p = s;
            return true;
        }
    }
    return false;
}

bool TetrisWell::Move(FallingPiece &p, int columns) const
{
    FallingPiece t = p;
    t.column += columns;
    if (!PieceFits(t))
        return false;
    p = t;
    return true;
}

int TetrisWell::Drop(FallingPiece &p) const { return DropToBottom(*this, p); }

void TetrisWell::Land(const FallingPiece &p)
{
    // Cells outside the well, such as those still above the top, are skipped instead of written.
    for (int c = 0; c < 5; ++c) {
        const int x = p.column + CellX(p, c), y = p.row + CellY(p, c);
        if (y >= 0 && y < Rows && x >= 0 && x < Columns)
            squares_[y][x] = PieceColor[p.piece];
    }
}

std::vector<int> TetrisWell::FullRows() const
{
    std::vector<int> rows;
    for (int r = 0; r < Rows; ++r) {
        bool full = true;
        for (int c = 0; c < Columns && full; ++c)
            full = Filled(c, r);
        if (full)
            rows.push_back(r);
    }
    return rows;
}

int TetrisWell::RemoveFullRows()
{
    int removed = 0;
    // Scanning from the bottom and holding r after a removal lets adjacent full rows both go: when
    // rows r and r - 1 are full, removing r shifts the other into r, where it is found again.
    for (int r = Rows - 1; r >= 0;) {
        bool full = true;
        for (int c = 0; c < Columns && full; ++c)
            full = Filled(c, r);
        if (!full) {
            --r;
            continue;
        }
        for (int k = r; k > 0; --k)
            squares_[k] = squares_[k - 1];
        squares_[0].fill(Empty);
        ++removed; // the same row is examined again
    }
    return removed;
}

bool TetrisWell::GameOver() const
{
    // The game ends as soon as anything has landed in the top row.
    for (int c = 0; c < Columns; ++c)
        if (Filled(c, 0))
            return true;
    return false;
}

// ---------------------------------------------------------------- Welltris

void WallToFloor(int column, int depth, int &fx, int &fy)
{
    // Normalised to 0 to 31; column / 8 picks the wall, and the depth past 24 says how far onto
    // the floor the square goes. Wall 1's column 10 at depth 25 maps to floor x 6, y 2; wall 2's
    // column 16 at depth 24 maps to x 7, y 7.
    column = ((column % 32) + 32) % 32;
    switch (column / 8) {
    case 0:
        fx = column;
        fy = depth - 24;
        break;
    case 1:
        fx = 31 - depth;
        fy = column - 8;
        break;
    case 2:
        fx = 23 - column;
        fy = 31 - depth;
        break;
    default:
        fx = depth - 24;
        fy = 31 - column;
        break;
    }
}

void WelltrisWell::Clear()
{
    for (auto &c : wall_)
        c.fill(Empty);
    for (auto &c : floor_)
        c.fill(Empty);
    blocked_.fill(false);
}

bool WelltrisWell::PieceFits(const FallingPiece &p) const
{
    for (int c = 0; c < 5; ++c) {
        // The column wraps around the strip, so moving past the end of wall 3 continues on wall 0.
        const int column = ((p.column + CellX(p, c)) % StripColumns + StripColumns) % StripColumns;
        const int depth = p.row + CellY(p, c);
        // Cells above the wall's top fit; cells past the floor fail; floor cells test the floor
        // square; wall cells fail on a blocked wall or a filled square.
        if (depth < 0)
            continue;
        if (depth >= WallDepth + FloorSize)
            return false;
        if (depth >= WallDepth) {
            int fx, fy;
            WallToFloor(column, depth, fx, fy);
            if (FloorFilled(fx, fy))
                return false;
            continue;
        }
        if (blocked_[column / 8] || WallFilled(column, depth))
            return false;
    }
    return true;
}

bool WelltrisWell::Turn(FallingPiece &p, int direction) const
{
    FallingPiece t = p;
    t.rotation = (p.rotation + direction + 4) % 4;
    // Unlike the upright well there are no sideways kicks: a turn that does not fit is refused.
    if (!PieceFits(t))
        return false;
    p = t;
    return true;
}

bool WelltrisWell::Move(FallingPiece &p, int columns) const
{
    FallingPiece t = p;
    t.column = ((p.column + columns) % StripColumns + StripColumns) % StripColumns;
    if (!PieceFits(t))
        return false;
    p = t;
    return true;
}

int WelltrisWell::Drop(FallingPiece &p) const { return DropToBottom(*this, p); }

void WelltrisWell::Land(const FallingPiece &p)
{
    for (int c = 0; c < 5; ++c) {
        const int column = ((p.column + CellX(p, c)) % StripColumns + StripColumns) % StripColumns;
        const int depth = p.row + CellY(p, c);
        // Squares above the top or past the floor are skipped.
        if (depth < 0 || depth >= WallDepth + FloorSize)
            continue;
        if (depth >= WallDepth) {
            int fx, fy;
            WallToFloor(column, depth, fx, fy);
            floor_[fx][fy] = PieceColor[p.piece];
        } else {
            wall_[column][depth] = PieceColor[p.piece];
        }
    }
}

int WelltrisWell::ChooseWall(const RandomFn &rnd) const
{
    // -1 once the game is over; otherwise random walls are drawn until an unblocked one comes up,
    // and the range check discards a draw of 4 should rnd() return 1.
    if (GameOver())
        return -1;
    for (;;) {
        const int w = static_cast<int>(std::floor(4 * rnd()));
        if (w >= 0 && w < 4 && !blocked_[w])
            return w;
    }
}

FallingPiece WelltrisWell::StartOnWall(int piece, int wall)
{
    FallingPiece p;
    p.piece = piece;
    p.rotation = 0;
    // Column 3 of the chosen wall, so wall 2 starts at strip column 19, one row above depth 0.
    p.column = 8 * wall + 3;
    p.row = -1;
    return p;
}

namespace {
bool RowFull(const std::array<std::array<std::uint32_t, 8>, 8> &f, int y)
{
    for (int x = 0; x < 8; ++x)
        if (f[x][y] == WelltrisWell::Empty)
            return false;
    return true;
}
bool ColumnFull(const std::array<std::array<std::uint32_t, 8>, 8> &f, int x)
{
    for (int y = 0; y < 8; ++y)
        if (f[x][y] == WelltrisWell::Empty)
            return false;
    return true;
}
} // namespace

int WelltrisWell::CountFullLines() const
{
    int n = 0;
    for (int i = 0; i < FloorSize; ++i)
        n += RowFull(floor_, i) + ColumnFull(floor_, i);
    return n;
}

std::vector<std::pair<int, int>> WelltrisWell::FullLineSquares() const
{
    std::vector<std::pair<int, int>> squares;
    for (int i = 0; i < FloorSize; ++i) {
        // A square in both a full row and a full column is listed twice.
        if (RowFull(floor_, i))
            for (int x = 0; x < FloorSize; ++x)
                squares.emplace_back(x, i);
        if (ColumnFull(floor_, i))
            for (int y = 0; y < FloorSize; ++y)
                squares.emplace_back(i, y);
    }
    return squares;
}

void WelltrisWell::PullWallDown(int wall)
{
    // Each row from depth 1 to WallDepth - 1 takes the contents of the row above it; the deepest
    // row is overwritten after RemoveFullLines has copied it onto the floor.
    for (int column = 8 * wall; column < 8 * wall + 8; ++column)
        for (int r = WallDepth - 1; r >= 1; --r)
            wall_[column][r] = wall_[column][r - 1];
}

int WelltrisWell::RemoveFullLines()
{
    // The full lines are marked once; the marks travel with their rows and columns.
    std::array<bool, 8> rowFull{}, columnFull{};
    int n = 0;
    for (int i = 0; i < FloorSize; ++i) {
        rowFull[i] = RowFull(floor_, i);
        columnFull[i] = ColumnFull(floor_, i);
        // n is counted before any shifting, so a line made full by squares slid in from a wall is
        // neither counted nor removed in this call.
        n += rowFull[i] + columnFull[i];
    }
    // Rows 3 to 0: the rows above come down, wall 0 slides onto row 0.
    for (int y = 3; y >= 0; --y)
        while (rowFull[y]) {
            for (int r = y; r > 0; --r) {
                for (int x = 0; x < 8; ++x)
                    floor_[x][r] = floor_[x][r - 1];
                rowFull[r] = rowFull[r - 1];
            }
            for (int i = 0; i < 8; ++i)
                floor_[i][0] = wall_[i][WallDepth - 1];
            rowFull[0] = false;
            PullWallDown(0);
        }
    // Columns 4 to 7: the columns to the right move left, wall 1 slides onto column 7.
    for (int x = 4; x <= 7; ++x)
        while (columnFull[x]) {
            for (int c = x; c < 7; ++c) {
                floor_[c] = floor_[c + 1];
                columnFull[c] = columnFull[c + 1];
            }
            for (int i = 8; i < 16; ++i)
                floor_[7][i - 8] = wall_[i][WallDepth - 1];
            columnFull[7] = false;
            PullWallDown(1);
        }
    // Rows 4 to 7: the rows below move up, wall 2 slides onto row 7.
    for (int y = 4; y <= 7; ++y)
        while (rowFull[y]) {
            for (int r = y; r < 7; ++r) {
                for (int x = 0; x < 8; ++x)
                    floor_[x][r] = floor_[x][r + 1];
                rowFull[r] = rowFull[r + 1];
            }
            for (int i = 16; i < 24; ++i)
                floor_[23 - i][7] = wall_[i][WallDepth - 1];
            rowFull[7] = false;
            PullWallDown(2);
        }
    // Columns 3 to 0: the columns to the left move right, wall 3 slides onto column 0.
    for (int x = 3; x >= 0; --x)
        while (columnFull[x]) {
            for (int c = x; c > 0; --c) {
                floor_[c] = floor_[c - 1];
                columnFull[c] = columnFull[c - 1];
            }
            for (int i = 24; i < 32; ++i)
                floor_[0][31 - i] = wall_[i][WallDepth - 1];
            columnFull[0] = false;
            PullWallDown(3);
        }
    return n;
}

void WelltrisWell::UpdateBlockedWalls()
{
    // A wall is blocked once any of its eight columns has a square at the deepest wall row;
    // PieceFits then rejects pieces on it and ChooseWall skips it.
    for (int w = 0; w < 4; ++w) {
        bool blocked = false;
        for (int column = 8 * w; column < 8 * w + 8; ++column)
            blocked = blocked || WallFilled(column, WallDepth - 1);
        blocked_[w] = blocked;
    }
}

WellKeyAction WelltrisArrow(int originColumn, ArrowKey key)
{
    // Rows: origin columns 30-1, 2-5, 6-9, ..., 26-29; columns: Left, Right,
    // Up, Down. 0 nothing, 9 drop one row, else the move.
    static const int table[8][4] = {
        {-1, +1, +1, -1}, {-1, +1, 0, 9}, {-1, +1, -1, +1}, {9, 0, -1, +1},
        {+1, -1, -1, +1}, {+1, -1, 9, 0}, {+1, -1, +1, -1}, {0, 9, +1, -1},
    };
    // Adding 2 before dividing by 4 puts columns 30, 31, 0 and 1 in group 0; column 12 falls in
    // group 3, where Left drops one row and Right does nothing.
    const int group = (((originColumn + 2) % 32 + 32) % 32) / 4;
    const int code = table[group][static_cast<int>(key)];
    WellKeyAction a;
    if (code == 9)
        a.kind = WellKeyAction::Kind::DropOneRow;
    else if (code != 0) {
        a.kind = WellKeyAction::Kind::Move;
        a.columns = code;
    }
    return a;
}

WellRing WelltrisRing(int ring)
{
    // Rings grow outward from a 64 by 64 base square: ring 23 widens it by 6 on every side to 474,
    // 234, 550, 310, each lower ring adds its step on top, and a ring of 24 or more gets the base
    // square itself.
    WellRing r{480, 240, 544, 304};
    for (int k = 23; k >= ring; --k) {
        const int step = 6 + (23 - k) / 3; // 6 for rings 23-21, 7 for 20-18, ... 13 for 2-0
        r.left -= step;
        r.top -= step;
        r.right += step;
        r.bottom += step;
    }
    return r;
}

namespace {
// The point a fraction t along wall w's edge of a ring, clockwise.
std::pair<double, double> AlongWall(const WellRing &r, int wall, double t)
{
    switch (wall) {
    case 0:
        return {r.left + t * (r.right - r.left), r.top};
    case 1:
        return {r.right, r.top + t * (r.bottom - r.top)};
    case 2:
        return {r.right - t * (r.right - r.left), r.bottom};
    default:
        return {r.left, r.bottom - t * (r.bottom - r.top)};
    }
}
} // namespace

std::array<std::pair<double, double>, 4> WelltrisWallQuad(int column, int row)
{
    column = ((column % 32) + 32) % 32;
    const int wall = column / 8, part = column % 8;
    // Row r's square lies between ring r and the smaller ring r + 1, so row 23 has the base square
    // as its inner edge.
    const WellRing outer = WelltrisRing(row), inner = WelltrisRing(row + 1);
    // The corners run outer start, outer end, inner end, inner start, tracing the quadrilateral's
    // edge; column 3 of a wall spans 3/8 to 4/8 of that wall's side.
    return {AlongWall(outer, wall, part / 8.0), AlongWall(outer, wall, (part + 1) / 8.0),
            AlongWall(inner, wall, (part + 1) / 8.0), AlongWall(inner, wall, part / 8.0)};
}
