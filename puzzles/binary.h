#pragma once
// Binary Bewilderment's arithmetic: bit strings ("0"/"1", most significant
// first) changed by seven tools, and the cheapest way to reach a target.
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The tools, numbered 1..7.
QString BinaryToolName(int tool);

// The bits read as a binary number, most significant first.
int ValueOfBitString(const QString &bits);

// One tool on a bit string; `position` counts from 1 at the left and matters
// for tools 1..3. Carries and borrows move left and are lost past the first
// character. A bad tool or position leaves the text as it is.
QString ApplyToolToBitString(const QString &bits, int tool, int position);

// The seven tools' costs (index 0 is tool 1).
using BinaryCosts = std::array<int, 7>;
int CostOfSolution(const QString &toolDigits, const BinaryCosts &costs);

// The cheapest sequence of at most `maxTools` tools (as tool digits in the
// order applied) that turns the bits into the target: "" when they already
// are, "[none]" when nothing works. Tools 1..3 are tried at positions 1..n
// in turn, then 4..7; only a strictly cheaper sequence replaces the best.
QString EasiestSolution(int target, const QString &bits, int maxTools, const BinaryCosts &costs);

// The lock cost added for a lock's number of bits.
int CostForNumBits(int bits);

// A puzzle: W × H rooms, the start room, the locks between them and the
// tools lying in the rooms.
struct BinaryLock {
    bool vertical = true; // between (c - 1, r) and (c, r); else between (c, r - 1) and (c, r)
    int column = 0, row = 0;
    int target = 0;
    QString bits; // most significant first
};
struct BinaryTool {
    int column = 0, row = 0, tool = 1;
};
struct BinaryPuzzle {
    int width = 2, height = 2, startColumn = 0, startRow = 0;
    std::vector<BinaryLock> locks; // vertical ones first, each column's rows in turn
    std::vector<BinaryTool> tools;
};

// The puzzle string: W, H, start column and row (a digit each), 13
// characters a lock (the target right-aligned in 3, the bits left-aligned in
// 10), then 3 digits a tool (column, row, tool). Empty when damaged.
std::optional<BinaryPuzzle> ParseBinaryPuzzle(const QString &text);
// The string of a puzzle; targets above 999 are written as 999.
QString FormatBinaryPuzzle(const BinaryPuzzle &p);

// The two rooms a lock separates: (column, row) of each.
std::array<std::array<int, 2>, 2> BinaryLockRooms(const BinaryLock &lock);

// A puzzle being played: reached rooms, open locks, used tools.
class BinaryBoard
{
public:
    void Load(const BinaryPuzzle &p);
    const BinaryPuzzle &Puzzle() const { return puzzle_; }
    bool Reachable(int column, int row) const { return reached_[row * puzzle_.width + column]; }
    bool Open(int lock) const { return open_[lock]; }
    // A lock that is still shut and borders a reached room.
    bool Usable(int lock) const;
    const QString &Bits(int lock) const { return puzzle_.locks[lock].bits; }
    bool Used(int tool) const { return used_[tool]; }
    // A tool may be picked up while unused and lying in a reached room.
    bool CanPickUp(int tool) const;
    // Drops the tool on a usable lock's bit (1 the leftmost); the tool is
    // used up and the lock opens when its value then equals its target.
    // False (and nothing changes) when the tool or lock may not be used.
    bool UseTool(int tool, int lock, int position);
    bool Solved() const;

private:
    void Reach(int column, int row);
    BinaryPuzzle puzzle_;
    std::vector<bool> reached_, open_, used_;
};

// A random solvable puzzle of W × H rooms whose locks have `bits` plus a
// random 0..range bits, with `extras` spare tools; the tool costs are drawn
// once for it. `cost` (when given) receives the puzzle's cost.
QString SpecialPuzzle(int width, int height, int bits, int range, int extras, const std::function<double()> &random,
                      int *cost = nullptr);

// One tool on a lock's value of `bits` bits, the way ApplyToolToBitString
// changes its text (the solver works on values).
int BinaryValueAfterTool(int value, int bits, int tool, int position);

// Whether every room can be reached with the tools of reached rooms, each
// used once, opening each lock with at most four tools.
bool BinarySolvable(const BinaryPuzzle &p);

// BinaryPuz.txt: "NNN" (the puzzle number) and the puzzle string a line; the
// last line of a number wins. `damaged` lists the numbers whose lines could
// not be read (each number once).
struct BinaryFile {
    std::map<int, BinaryPuzzle> puzzles;
    std::vector<int> damaged;
};
BinaryFile ParseBinaryFile(const QByteArray &bytes);
// Lines "001" … "101", each a SpecialPuzzle a little larger than the one
// before: from 2 × 2 rooms with 3-bit locks to 5 × 4 with 8-bit ones.
QStringList GenerateBinaryFile(std::uint32_t seed);
// Checks every line: one summary line per room size, then "FILE: N puzzles, all solved".
#include "puzzles/puzzlecheck.h"
PuzzleCheck CheckBinaryFile(const QByteArray &bytes, const QString &fileName);
