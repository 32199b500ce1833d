/*
 * Checks the balance game's rules through its free functions: tilts of given placements, a
 * solution for every weight of every level, weight sizes, and the score, clock and weight-growth
 * helpers, ending with a seeded base-2 run driven to mastery. Level looks a level up by name among
 * BalanceLevels() and throws when none matches, so a renamed level fails the test rather than
 * going unchecked.
 */
#include "games/balance.h"

#include <gtest/gtest.h>

namespace {
const BalanceLevel &Level(const char *name)
{
    for (const BalanceLevel &l : BalanceLevels())
        if (l.name == name)
            return l;
    throw std::runtime_error("no level");
}

TEST(Balance, TheThreeBalancesOfTheRules)
{
    // A placement is a list of (weight value, place) pairs; the tilt is 0 when the target equals
    // the sum of value times place, e.g. 13 = 1 + 4 + 8, 2 = 3 - 1 and 8 = 5*2 - 1*2, and its sign
    // follows the heavier side.
    EXPECT_EQ(TargetTilt(2, 13, {{1, 1}, {4, 1}, {8, 1}}), 0);
    EXPECT_EQ(TargetTilt(3, 2, {{3, 1}, {1, -1}}), 0);
    EXPECT_EQ(TargetTilt(5, 8, {{5, 2}, {1, -2}}), 0);
    EXPECT_EQ(TargetTilt(2, 20, {}), -11);
    EXPECT_EQ(TargetTilt(2, 1, {{64, 1}}), 11);
    EXPECT_EQ(TargetTilt(2, 14, {{4, 1}}), -10);
}

TEST(Balance, EveryWeightOfEveryLevelIsSolvable)
{
    for (const BalanceLevel &level : BalanceLevels()) {
        // The limits match mastery below: base 2 ends at weight 127, the others once weights pass
        // 1000.
        const int top = level.base == 2 ? 127 : 1000;
        for (int w = 1; w <= top; ++w) {
            const std::vector<int> places = SolveBalance(level, w);
            // One place per power weight, 0 meaning the weight is left off; each other place must
            // be one of the level's arms.
            ASSERT_EQ(static_cast<int>(places.size()), PowerWeightCount(level.base)) << level.name.toStdString() << w;
            std::vector<std::pair<int, int>> on;
            for (int i = 0; i < static_cast<int>(places.size()); ++i) {
                if (places[i] != 0) {
                    EXPECT_NE(std::find(level.arms.begin(), level.arms.end(), places[i]), level.arms.end());
                    on.push_back({PowerValue(level.base, i), places[i]});
                }
            }
            EXPECT_EQ(TargetTilt(level.base, w, on), 0) << level.name.toStdString() << w;
        }
    }
    // Index i holds the place of PowerValue(5, i): 1 at -2 and 5 at 2 give -2 + 10 = 8.
    EXPECT_EQ(SolveBalance(Level("Powers of 5"), 8), (std::vector<int>{-2, 2, 0, 0, 0}));
}

TEST(Balance, SizesUseTheIntegerLogarithm)
{
    // 3^5 = 243, so the logarithm is exact here.
    EXPECT_EQ(IntegerLog(243, 3), 5);
    EXPECT_EQ(WeightSide(243, 3), 780);
    EXPECT_EQ(WeightSide(1, 2), 210);
    EXPECT_EQ(WeightSide(3, 2), 360);
    EXPECT_EQ(WeightSide(100, 2), 960);
    EXPECT_EQ(WeightSide(1000, 3), 960);
    EXPECT_EQ(WeightSide(1000, 4), 720);
}

TEST(Balance, ScoreClockAndGrowth)
{
    EXPECT_EQ(BalanceScore(13, 6), 21);
    EXPECT_EQ(BalanceScore(13, 29.5), 13);
    // Seconds left of 30: 1.5 s gone leaves 29, and past 30 s it stays at 0.
    EXPECT_EQ(BalanceTimeLeft(0), 30);
    EXPECT_EQ(BalanceTimeLeft(0.5), 30);
    EXPECT_EQ(BalanceTimeLeft(1.5), 29);
    EXPECT_EQ(BalanceTimeLeft(30.2), 0);
    EXPECT_EQ(NextLargestWeight(5, 3), 7);
    EXPECT_EQ(NextLargestWeight(198, 3), 200);
    EXPECT_EQ(NextLargestWeight(199, 3), 204);
    EXPECT_EQ(NextLargestWeight(200, 3), 205);
    // Base 2 stops growing at 127.
    EXPECT_EQ(NextLargestWeight(127, 2), 127);

    // Base 2 is mastered after its 127th balance, the others past 1000.
    int largest = 5, balances = 0;
    std::set<int> used;
    // Seeding first makes the drawn weights repeatable.
    SeedRandom(9);
    const RandomFn random = ProgramRandom();
    while (!LevelMastered(2, balances, largest)) {
        const int w = DrawWeight(largest, used, random);
        ASSERT_LE(w, largest);
        ASSERT_FALSE(used.count(w));
        if (balances == 0)
            EXPECT_LE(w, 5);
        used.insert(w);
        ++balances;
        largest = NextLargestWeight(largest, 2);
    }
    // All draws are distinct and none exceeds the cap of 127, so 127 balances means each weight 1
    // to 127 came up exactly once.
    EXPECT_EQ(balances, 127);
    EXPECT_FALSE(LevelMastered(3, 500, 1000));
    // Base 3 mastery turns on the largest weight passing 1000, not on the count of balances.
    EXPECT_TRUE(LevelMastered(3, 500, 1005));
}
} // namespace
