#pragma once
// Number Trees: four digits on the leaves of a binary tree of one of five
// shapes, an operation (+, –, ×, ÷, ^) on each of its three inner nodes, and
// the root's value must equal the goal. Values stay exact as fractions while
// their parts are small; the texts are what the window shows.
#include "platform/random.h"
#include "puzzles/puzzlecheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

constexpr int NumberTreesLevels = 11, NumberTreesPerLevel = 1000;
constexpr int NumberTreesStyles = 5;
// Operations: 0 "+", 1 "–", 2 "×", 3 "÷", 4 "^"; -1 not set yet.
constexpr int OpPlus = 0, OpMinus = 1, OpTimes = 2, OpDivide = 3, OpPower = 4, OpUnset = -1;

struct TreeValue {
    bool Unset = true;        // no value: an empty leaf or node, or an operand that has none
    bool Failed = false;      // an arithmetic fault or a value out of range: "Error"
    bool IsFraction = false;  // exact as Numerator / Denominator
    bool IsImaginary = false; // Value times i
    float Numerator = 0, Denominator = 1;
    float Value = 0;
    QString Text;

    static TreeValue Digit(int digit);
};

// "+", "–", "×", "÷", "^"; a space for an unset operation, "?" for any other.
QString OperatorSymbol(int operation);
// The highest operation a level allows: 1 for level 1, 2 for 2, 3 for 3, else 4.
int MaxOperationForLevel(int level);
// Levels 8 to 10: the player picks the digits.
bool PickDigitsLevel(int level);
// The entries of the level list, "Level 1: Just + and -" … "Level 11: All 24's".
const QStringList &NumberTreesLevelNames();

// A single-precision value to 7 significant digits, never with an exponent,
// trailing zeros dropped, "0" for zero of either sign.
QString PrintedValue(float value);

// One inner node: a op b, its value and its text.
TreeValue ApplyOperation(const TreeValue &a, const TreeValue &b, int operation);

struct TreeNodes {
    TreeValue P, Q, R; // R is the root
};
// What node P (0), Q (1) or the root R (2) of a style combines: leaves 0..3
// (left to right), 4 for P, 5 for Q.
std::array<int, 2> NodeOperands(int style, int node);

// The three node values of a tree of the style from its leaves (left to
// right; unset leaves allowed) and the operations of P, Q and R.
TreeNodes ComputeTree(int style, const std::array<TreeValue, 4> &leaves, int op0, int op1, int op2);
// The same for four digits.
TreeNodes TestTree(int style, int d0, int d1, int d2, int d3, int op0, int op1, int op2);

// The root of a tree of four digits in exact arithmetic: "n" or "n/d" in
// lowest terms, or empty when it is no rational number (an irrational or
// imaginary power, a division by 0, 0 raised to a power of 0 or less) or
// does not fit 64 bits.
QString ExactTreeValue(int style, int d0, int d1, int d2, int d3, int op0, int op1, int op2);

// The written form of a tree, such as "((1 + 2) × 3) – 4".
QString FormatSolution(int style, int d0, int d1, int d2, int d3, int op0, int op1, int op2);

// Difficulty ratings, 1 (easiest) to 8; -1 when a rule does not apply.
int RateOperation(const QString &left, const QString &right, int operation);
int RateSolution(int style, int op0, int op1, int op2, const QString &p, const QString &q, const QString &root);

// Puzzle lines: four digits 1..9, then the goal as the window writes it.
bool IsNumberTreesLine(const QString &line);
// The written form of the first tree with the lowest rating (every
// operation tried, whatever the level), or empty when none reaches the goal.
QString SimplestSolution(const QString &line);
// The simplest solution with its root worked out in exact arithmetic. The
// window takes a tree as solved when the root's text (cut to five
// characters) equals the goal; a shipped puzzle must also be solved
// exactly: `exactRoot`, the root's value as "n" or "n/d" in lowest terms
// (empty when it is no rational number), equals the goal.
struct CheckedSolution {
    int rating = -1;  // -1: no solution
    QString solution; // as SimplestSolution writes it
    QString exactRoot;
};
CheckedSolution CheckSimplestSolution(const QString &line);
// A puzzle line whose simplest solution reaches the goal exactly.
bool SolvedExactly(const QString &line);
// The lowest rating of any solution, or -1 when there is none.
int RatePuzzle(const QString &line);
// "Start with 1 + 2." from the simplest solution; empty when there is none.
QString HintForPuzzle(const QString &line);

// NumberTrees.txt: eleven blocks of "Level L" and 1000 puzzle lines. `good`
// is false when the file is short, a header is wrong or a puzzle line is
// damaged; the window then says so once and does not open.
struct NumberTreesFile {
    std::array<QStringList, NumberTreesLevels> levels;
    bool good = false;
    // The puzzle of number L × 1000 + i (L 1..11, i 0..999), or empty.
    QString GetPuzzle(int number) const;
};
NumberTreesFile ParseNumberTreesFile(const QByteArray &bytes);

// The level a puzzle number belongs to (number div 1000).
inline int LevelOfPuzzle(int number) { return number / NumberTreesPerLevel; }

// Puzzles shown in this run, by number.
class ShownPuzzles
{
public:
    void Clear() { shown_.assign(shown_.size(), false); }
    void Mark(int number);
    bool Shown(int number) const;
    void ClearLevel(int level);
    bool AllShown(int level) const;

private:
    std::vector<bool> shown_ = std::vector<bool>((NumberTreesLevels + 1) * NumberTreesPerLevel, false);
};
// A random number of the level not yet shown in this run; when all 1000
// have been shown, the level's marks are cleared first.
int PickUnplayedPuzzle(int level, ShownPuzzles &shown, const RandomFn &random);

// The rating range each level's puzzles are filed by.
struct RatingRange {
    int low, high;
};
RatingRange LevelRatings(int level);

// The whole file, written by the generator with the seed: levels 1 to 7
// from random trees; levels 8 to 10, where only the goal shows, with as many
// different goals as the level's ratings allow, each as often as the others
// (give or take one); level 11 with every digit multiset that makes 24, each
// as often as the others where its digit orders allow. Every puzzle's
// simplest solution is exact.
QStringList GenerateNumberTreesFile(std::uint32_t seed);
// Checking a file: per level "Level L: 1000 puzzles, rated A to B" and
// "Level L: G different goals, D different digit sets" (digit sets as
// multisets), then "FILE: 11000 puzzles, all solved"; or the faults, one of
// them a simplest solution that is not exactly the goal.
PuzzleCheck CheckNumberTreesFile(const QByteArray &bytes, const QString &fileName);
