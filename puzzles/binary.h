#pragma once
// Binary Bewilderment's arithmetic: bit strings ("0"/"1", most significant
// first) changed by seven tools, and the cheapest way to reach a target.
#include <QString>
#include <array>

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
