#pragma once
// Gridlock: blocks one cell thick slide along their length on a 6 × 6 board;
// the red block (or both red ones) must leave through the opening at the
// right end of row 2. Only red blocks may use the opening.
#include "platform/random.h"
#include "puzzles/puzzlecheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

constexpr int GridSize = 6, GridExitRow = 2, GridExitCells = 3;
constexpr int GridlockPuzzles = 200, GridlockGroupSize = 40;
// A position that means "has left through the opening".
constexpr int GridGone = 15;

struct GridBlock {
    int x = 0, y = 0;
    int direction = 0; // 0 lying along the row, 2 standing along the column
    int length = 2;
    bool red = false;
    bool Lying() const { return direction == 0; }
};

struct GridlockPuzzle {
    int movesField = 0; // characters 1..3 of the line (the file's minimal moves)
    int level = 1; // character 4
    std::vector<GridBlock> blocks; // the first is red; the second too when it lies in row 2
    int RedCount() const;
};

// One line of gridlock.txt: three characters (the minimal moves), the level
// digit, then four digits a block: column, row, direction (0 or 2), length.
// Blocks lie inside the board without overlapping, the first lies in row 2.
std::optional<GridlockPuzzle> ParseGridlockLine(const QString &line);
// The line of a puzzle (its moves field and level as given).
QString FormatGridlockLine(const GridlockPuzzle &p);

// gridlock.txt: the good lines in file order; `good` false when there are
// fewer than 200 of them (the window then refuses to open).
struct GridlockFile {
    std::vector<GridlockPuzzle> puzzles;
    bool good = false;
};
GridlockFile ParseGridlockFile(const QByteArray &bytes);

// The names in the puzzle list: "A-1" … "A-40", "B-1" … "E-40".
QString GridlockPuzzleName(int index);

// The board while playing.
class GridlockBoard
{
public:
    void Load(const GridlockPuzzle &p);
    void Reset() { Load(start_); }
    const std::vector<GridBlock> &Blocks() const { return blocks_; }
    bool Gone(int i) const { return gone_[i]; }
    int LeftCount() const { return left_; }
    bool Solved() const { return left_ > 0 && left_ == start_.RedCount(); }

    // The free cells before and after block i along its direction (up to 7;
    // the opening's three cells are free for red blocks only).
    struct Limits {
        int back = 0, forward = 0;
    };
    Limits LimitsOf(int i) const;
    // Puts block i at `position` (its column when lying, row when standing),
    // clamped to its limits; a block whose column goes beyond 5 has left.
    // True when the block left.
    bool MoveTo(int i, int position);

private:
    GridlockPuzzle start_;
    std::vector<GridBlock> blocks_;
    std::vector<bool> gone_;
    int left_ = 0;
};

// The cell a dropped block snaps to: (left or top in twips − 480) / 720,
// halves to the even neighbour.
int GridSnap(double twips);

// The fewest moves that take every red block out (a move drags one block any
// distance; a red block's drag out through the opening is one move), or -1.
int GridlockSolve(const GridlockPuzzle &p);

// The colours of the blocks (&H00BBGGRR): red for red blocks, the others the
// first n colours of the fixed list in a random order, black past thirteen.
std::vector<std::uint32_t> GridlockColors(const GridlockPuzzle &p, const RandomFn &random);

// Generation: of the positions a board reaches, the one farthest from a
// solution (its moves in movesField); empty when the board has no solution.
std::optional<GridlockPuzzle> GridlockHardestFrom(const GridlockPuzzle &board);
// The whole file, written by the generator with the seed.
QStringList GenerateGridlockFile(std::uint32_t seed);

// Checking a file: one summary line per group ("A: 40 puzzles, moves 1 to
// 6"), then "FILE: 200 puzzles, all solved", or the faults.
PuzzleCheck CheckGridlockFile(const QByteArray &bytes, const QString &fileName);
