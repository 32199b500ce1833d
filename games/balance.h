#pragma once
// Weights and Balances: the levels, the sizes of the weights, the tilt a
// set of weights on the dishes gives, the solution for a weight, the score,
// and the draw of new weights, without a display.
#include "platform/random.h"

#include <QString>
#include <set>
#include <utility>
#include <vector>

struct BalanceLevel {
    QString name;
    int base;
    std::vector<int> arms; // the lever arms of the dishes in use
};
// "Powers of 2" ... "Powers of 5", in list order (index 0 to 4).
const std::vector<BalanceLevel> &BalanceLevels();
// Power weights in use: 7 for bases 2 and 3, 6 for 4, 5 for 5.
int PowerWeightCount(int base);
int PowerValue(int base, int index);
// The square side in twips of power weight i (0 to 7; 7 is the size the
// mean reaches above the largest power weight).
int PowerSide(int index);
// The largest k with base^k <= W, in whole numbers.
int IntegerLog(int w, int base);
// The side of the weight W: its power's size, or the mean of that and the next.
double WeightSide(int w, int base);

constexpr int TiltLimit = 11;
// Σ arm × base^i over the weights on dishes − W; beyond ±10 it is ±11.
int TargetTilt(int base, int w, const std::vector<std::pair<int, int>> &valueArms);
// One place per power weight (0 for the tray) that balances W, or empty
// when none does.
std::vector<int> SolveBalance(const BalanceLevel &level, int w);

// Score of a balance that took `seconds`: W + floor((30 − seconds) / 3).
int BalanceScore(int w, double seconds);
// The clock's text value: floor(31 − seconds), 30 while it would read 31.
int BalanceTimeLeft(double seconds);
// The largest weight after a balance: + 2, or + 5 once it would pass 200;
// at most 127 for base 2.
int NextLargestWeight(int largest, int base);
// Mastered after a balance: 127 balances for base 2, else past 1000.
bool LevelMastered(int base, int balances, int largest);
// Draws 1 + floor(1000 r) until it is at most `largest` and unused.
int DrawWeight(int largest, const std::set<int> &used, const RandomFn &random);

QString BalanceMasteredText();
QString BalancePracticeText();
QString BalanceFinalText(int score, const QString &praise);
