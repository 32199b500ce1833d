#pragma once
// The rules of the falling-piece games: the upright 10 by 20 well and the
// Welltris well (four walls of a square well seen from above and its 8 by 8
// floor), the fit tests, turns, landing, line clearing, scoring, levels and
// the choice of the next piece. No display; random numbers are passed in.
#include "platform/random.h"

#include <array>
#include <cstdint>
#include <vector>

// A piece of the catalogue (platform/tables.h) at a rotation and a place: the
// origin's column and row (upright well) or strip column and depth (Welltris).
struct FallingPiece {
    int piece = 0;
    int rotation = 0;
    int column = 0;
    int row = 0;
};
int CellX(const FallingPiece &p, int cell);
int CellY(const FallingPiece &p, int cell);

// One row down when the piece fits there (either well); false when it must land.
template <class Well> bool StepDown(const Well &well, FallingPiece &p)
{
    FallingPiece lower = p;
    ++lower.row;
    if (!well.PieceFits(lower))
        return false;
    p = lower;
    return true;
}

// As far down as it fits; the rows it fell.
template <class Well> int DropToBottom(const Well &well, FallingPiece &p)
{
    int rows = 0;
    while (StepDown(well, p))
        ++rows;
    return rows;
}

// Piece groups of the six versions.
enum PieceGroup : int { Tetrominoes = 1, Pentominoes = 2, SmallPieces = 4 };
struct TetrisVersion {
    const char *caption;     // button caption, window title and hall of fame
    const char *explanation; // the text beside the button
    int groups;
};
const std::array<TetrisVersion, 6> &TetrisVersions();
bool PieceInGroups(int piece, int groups);
// Draws until the piece belongs to an enabled group: 70 % tetrominoes, then
// 70 % of the rest pentominoes, the remainder small pieces.
int ChooseNextPiece(int groups, const RandomFn &rnd);
// Welltris: the domino, the trominoes and the tetrominoes, equally often.
int ChooseWelltrisPiece(const RandomFn &rnd);

// Counters and scoring shared by both games.
struct GameCounters {
    int pieces = 0;
    int lines = 0;
    int level = 1;
    std::int32_t score = 0;
    float dropInterval = 1.0f;

    // A landing: one piece, ten points.
    void Landed();
    // Lines cleared at once: the bonus, the level and the drop interval.
    void LinesCleared(int n);
};
// 100, 300, 600, 1000, 2000 for one to five lines; more lines at once (a
// Welltris corner piece can complete six) earn 1000 more for each line.
std::int32_t LineBonus(int lines);

// The upright well.
class TetrisWell
{
public:
    static constexpr int Columns = 10, Rows = 20;
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;

    TetrisWell() { Clear(); }
    void Clear();
    bool Filled(int column, int row) const { return squares_[row][column] != Empty; }
    std::uint32_t Color(int column, int row) const { return squares_[row][column]; }
    void Fill(int column, int row, std::uint32_t color) { squares_[row][column] = color; }

    bool PieceFits(const FallingPiece &p) const;
    // A quarter turn (+1 clockwise, -1 anticlockwise), trying the piece in
    // place, then moved by +1, -1, +2, -2 columns. False if none fits.
    bool Turn(FallingPiece &p, int direction) const;
    bool Move(FallingPiece &p, int columns) const;
    // As far down as it fits.
    int Drop(FallingPiece &p) const;
    // Its squares at row 0 or below take its colour.
    void Land(const FallingPiece &p);
    std::vector<int> FullRows() const;
    // Removes every full row (the rows above come down); returns how many.
    int RemoveFullRows();
    // Any filled square in the top row.
    bool GameOver() const;

private:
    std::array<std::array<std::uint32_t, Columns>, Rows> squares_;
};

// The Welltris well.
class WelltrisWell
{
public:
    static constexpr int StripColumns = 32, WallDepth = 24, FloorSize = 8;
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;

    WelltrisWell() { Clear(); }
    void Clear();

    std::uint32_t WallColor(int column, int depth) const { return wall_[column][depth]; }
    std::uint32_t FloorColor(int fx, int fy) const { return floor_[fx][fy]; }
    bool WallFilled(int column, int depth) const { return wall_[column][depth] != Empty; }
    bool FloorFilled(int fx, int fy) const { return floor_[fx][fy] != Empty; }
    void FillWall(int column, int depth, std::uint32_t c) { wall_[column][depth] = c; }
    void FillFloor(int fx, int fy, std::uint32_t c) { floor_[fx][fy] = c; }
    bool Blocked(int wall) const { return blocked_[wall]; }

    bool PieceFits(const FallingPiece &p) const;
    bool Turn(FallingPiece &p, int direction) const; // in place only
    bool Move(FallingPiece &p, int columns) const;   // the origin wraps around the rim
    int Drop(FallingPiece &p) const;
    void Land(const FallingPiece &p);

    // A free wall chosen at random (draws again until one is free); -1 if
    // all are blocked.
    int ChooseWall(const RandomFn &rnd) const;
    // The start place of a piece on wall w.
    static FallingPiece StartOnWall(int piece, int wall);

    // Full floor rows and columns together.
    int CountFullLines() const;
    // Squares of the full lines (for the flash), as floor (fx, fy).
    std::vector<std::pair<int, int>> FullLineSquares() const;
    // Removes the full lines, pulling in the walls' contents; returns how many.
    int RemoveFullLines();
    // A wall is blocked when its deepest row holds a filled square.
    void UpdateBlockedWalls();
    bool GameOver() const { return blocked_[0] && blocked_[1] && blocked_[2] && blocked_[3]; }

private:
    void PullWallDown(int wall);

    std::array<std::array<std::uint32_t, WallDepth>, StripColumns> wall_;
    std::array<std::array<std::uint32_t, FloorSize>, FloorSize> floor_;
    std::array<bool, 4> blocked_{};
};

// Depth 24 to 31 of a strip column continues across the floor.
void WallToFloor(int column, int depth, int &fx, int &fy);

// The arrow keys of Welltris by where the origin stands on the strip.
enum class ArrowKey { Left, Right, Up, Down };
struct WellKeyAction {
    enum class Kind { Nothing, Move, DropOneRow } kind = Kind::Nothing;
    int columns = 0;
};
WellKeyAction WelltrisArrow(int originColumn, ArrowKey key);

// The perspective of the Welltris well, in pixels: ring 24 is the floor's
// edge (480, 240)-(544, 304), ring 0 the rim (252, 12)-(772, 532).
struct WellRing {
    int left, top, right, bottom;
};
WellRing WelltrisRing(int ring);
// The four corners of wall square (strip column, row) between rings row and
// row + 1, in order around the quadrilateral.
std::array<std::pair<double, double>, 4> WelltrisWallQuad(int column, int row);
