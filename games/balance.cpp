/*
 * Works out the rules of Weights and Balances without a display. Each level pairs a base with the
 * lever arms of its dishes. SolveBalance writes a weight W as base digits drawn from those arms or
 * 0. TargetTilt measures how far a placement is from balance, and the size, score, clock and draw
 * helpers turn weights and times into what the window shows. BalanceLevels builds its table once
 * and returns the same list on every call.
 */
#include "games/balance.h"

#include <algorithm>
#include <cmath>

const std::vector<BalanceLevel> &BalanceLevels()
{
    static const std::vector<BalanceLevel> levels = {
        {"Powers of 2", 2, {1}},
        {"Powers of 3", 3, {-1, 1}},
        {"Powers of 4 (A)", 4, {-1, 1, 2}},
        {"Powers of 4 (B)", 4, {-2, -1, 1}},
        {"Powers of 5", 5, {-2, -1, 1, 2}},
    };
    return levels;
}

int PowerWeightCount(int base) { return base <= 3 ? 7 : base == 4 ? 6 : 5; }

int PowerValue(int base, int index)
{
    int v = 1;
    // Repeated multiplication: base 3, index 4 gives 81; an index of 0 or less gives 1.
    for (int i = 0; i < index; ++i)
        v *= base;
    return v;
}

int PowerSide(int index)
{
    static const int sides[8] = {210, 300, 420, 540, 660, 780, 900, 1020};
    // An out-of-range index takes the nearest end, so -1 gives 210 and 9 gives 1020.
    return sides[std::clamp(index, 0, 7)];
}

int IntegerLog(int w, int base)
{
    int k = 0;
    // p is long long, so the step past W cannot overflow int. W=30, base 3: p runs 3, 9, 27, then
    // stops at 81, giving k=3; W below base gives 0.
    for (long long p = base; p <= w; p *= base)
        ++k;
    return k;
}

double WeightSide(int w, int base)
{
    const int k = IntegerLog(w, base);
    // W=27, base 3 is exactly 3^3 and gets 540. W=30 gets (540+660)/2 = 600.
    if (PowerValue(base, k) == w)
        return PowerSide(k);
    return (PowerSide(k) + PowerSide(k + 1)) / 2.0;
}

int TargetTilt(int base, int w, const std::vector<std::pair<int, int>> &valueArms)
{
    // The sum starts at −W, so a balanced placement gives 0; base is unused because valueArms
    // already carry power values. A sum of 12 is capped at TiltLimit (11).
    long long sum = -w;
    for (const auto &[value, arm] : valueArms)
        sum += static_cast<long long>(arm) * value;
    (void)base;
    if (sum > 10)
        return TiltLimit;
    if (sum < -10)
        return -TiltLimit;
    return static_cast<int>(sum);
}

std::vector<int> SolveBalance(const BalanceLevel &level, int w)
{
    // Digits of W in the base, each an arm or 0; every level's digits are
    // one of each remainder, so the digit is forced at every place.
    std::vector<int> digits = level.arms;
    // The extra 0 lets a place leave its weight on the tray.
    digits.push_back(0);
    const int count = PowerWeightCount(level.base);
    std::vector<int> places(count, 0);
    long long rest = w;
    for (int i = 0; i < count && rest != 0; ++i) {
        bool found = false;
        for (int d : digits)
            if (((rest - d) % level.base + level.base) % level.base == 0) {
                places[i] = d;
                rest = (rest - d) / level.base;
                found = true;
                break;
            }
        if (!found)
            return {};
    }
    // A leftover rest means W needs more places than the level's weights. Base 2 has seven places,
    // so it tops out at 127.
    return rest == 0 ? places : std::vector<int>{};
}

// W=40 in 12.5 s gives 40 + floor(17.5/3) = 45. After 30 s the bonus goes negative: 36 s gives −2.
int BalanceScore(int w, double seconds) { return w + static_cast<int>(std::floor((30 - seconds) / 3)); }

int BalanceTimeLeft(double seconds)
{
    const int left = static_cast<int>(std::floor(31 - seconds));
    // At 0 s, floor(31) would read 31 and is shown as 30; at 30.5 s it reads 0.
    return left >= 31 ? 30 : left;
}

int NextLargestWeight(int largest, int base)
{
    // 198 gives 200, but 199 would pass 200 and gives 204. Base 2 stops at 127, the sum of its
    // seven weights on one arm.
    int next = largest + 2 > 200 ? largest + 5 : largest + 2;
    if (base == 2)
        next = std::min(next, 127);
    return next;
}

bool LevelMastered(int base, int balances, int largest)
{
    // Base 2 counts balances because its largest weight cannot pass 127.
    return base == 2 ? balances >= 127 : largest > 1000;
}

int DrawWeight(int largest, const std::set<int> &used, const RandomFn &random)
{
    for (;;) {
        // The loop returns only when a draw lands on an unused weight no larger than largest.
        const int w = 1 + static_cast<int>(std::floor(1000 * random()));
        if (w <= largest && !used.count(w))
            return w;
    }
}

QString BalanceMasteredText() { return "You have totally mastered this level!"; }
QString BalancePracticeText()
{
    return "You seem to be pretty good at this!  Click on 'Start Game' if you'd like to start a real game.";
}
QString BalanceFinalText(int score, const QString &praise)
{
    return "Your final score was " + QString::number(score) + ".  " + praise;
}
