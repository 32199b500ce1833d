/*
 * Tests the prime-collecting game: the generated number sequence, claiming primes from the moving
 * line, building composites by multiplying collected primes, the error limit, the line's timing
 * and screen positions. PrimeOrdealGame holds a line of numbers, a collection of claimed primes, a
 * queue taken from that collection and a work area. The work area's running product captures a
 * matching number off the line.
 */
#include "games/primeordeal.h"

#include "common/textutil.h"

#include <gtest/gtest.h>
#include <set>

namespace {
TEST(PrimeOrdeal, SequenceInvariantsOverSeeds)
{
    // Every sequence has PrimeOrdealLength entries. Each entry is at least 2 and under 8 + 1.5 ×
    // its index, so entry 10 is below 23. No entry repeats, and each prime factor of a composite
    // entry appears earlier.
    for (std::uint32_t seed : {1u, 2u, 77u, 20261213u}) {
        SeedRandom(seed);
        const std::vector<int> s = CreateSequence(ProgramRandom());
        ASSERT_EQ(s.size(), std::size_t(PrimeOrdealLength));
        std::set<int> seen;
        for (int i = 0; i < PrimeOrdealLength; ++i) {
            const int a = s[i];
            EXPECT_GE(a, 2);
            EXPECT_LT(a, 8 + 1.5 * i) << i;
            EXPECT_FALSE(seen.count(a)) << a;
            // Every prime factor arrived earlier.
            int rest = a;
            for (int p = 2; p * p <= rest; ++p)
                while (rest % p == 0) {
                    if (p != a)
                        EXPECT_TRUE(seen.count(p)) << a << " before " << p;
                    rest /= p;
                }
            // Whatever remains above 1 after trial division is a prime factor larger than the
            // square root; it is skipped only when a is itself prime. For a = 10, division by 2
            // leaves 5, and 5 must already have been seen.
            if (rest > 1 && rest != a)
                EXPECT_TRUE(seen.count(rest)) << a << " before " << rest;
            seen.insert(a);
        }
    }
}

TEST(PrimeOrdeal, NineIsRefusedThenBuiltFromThreeTwice)
{
    BuildPrimeTable();
    PrimeOrdealGame g;
    g.PutOnLine(3, 9000);
    g.PutOnLine(9, 9900);
    // Only the 3 at 9000 counts as near a box at 9100 with width 700; the 9 at 9900 does not.
    EXPECT_EQ(g.NumbersNearBox(9100, 700), (std::vector<int>{3}));
    EXPECT_EQ(g.ClaimPrime(9), "Sorry, 9 isn't prime!");
    // One wrong claim leaves 9 errors allowed.
    EXPECT_EQ(g.ErrorsAllowed(), 9);
    EXPECT_EQ(g.Line().size(), 2u) << "a refused number stays on the line";
    EXPECT_EQ(g.ClaimPrime(3), "");
    // A correct claim scores the prime's value and moves it into the collection.
    EXPECT_EQ(g.Score(), 3);
    ASSERT_EQ(g.Collection(), (std::vector<int>{3}));
    g.QueueFromCollection(0);
    g.QueueFromCollection(0);
    ASSERT_EQ(g.Queue().size(), 2u);
    EXPECT_FALSE(g.MultiplyIntoWorkArea(*g.TakeQueued()).captured);
    EXPECT_EQ(g.Product(), 3);
    // The second 3 brings the product to 9, which captures the 9 from the line. The capture
    // reports the 9's left edge and adds 9 to the score, giving 3 + 9 = 12, and it empties both
    // the line and the work area.
    const PrimeOrdealGame::Multiplied m = g.MultiplyIntoWorkArea(*g.TakeQueued());
    EXPECT_TRUE(m.captured);
    EXPECT_EQ(m.number.value, 9);
    EXPECT_EQ(m.number.left, 9900);
    EXPECT_EQ(g.Score(), 12);
    EXPECT_TRUE(g.Line().empty());
    EXPECT_TRUE(g.Factors().empty());
}

TEST(PrimeOrdeal, ALargeProductClearsTheWorkingArea)
{
    PrimeOrdealGame g;
    for (int p : {101, 97})
        g.MultiplyIntoWorkArea(p);
    // 101 × 97 = 9797; multiplying by 2 then clears the work area instead of growing the product.
    EXPECT_EQ(g.Product(), 9797);
    EXPECT_TRUE(g.MultiplyIntoWorkArea(2).cleared);
    EXPECT_TRUE(g.Factors().empty());
}

TEST(PrimeOrdeal, TheCollectionSortsOneSwapPassPerTick)
{
    BuildPrimeTable();
    PrimeOrdealGame g;
    for (int p : {5, 3, 2}) {
        g.PutOnLine(p, 1000);
        g.ClaimPrime(p);
    }
    // Claim order leaves the collection as 5, 3, 2; each pass makes one sweep of swaps, giving 3,
    // 2, 5 and then 2, 3, 5.
    g.SortPass();
    EXPECT_EQ(g.Collection(), (std::vector<int>{3, 2, 5}));
    g.SortPass();
    EXPECT_EQ(g.Collection(), (std::vector<int>{2, 3, 5}));
}

TEST(PrimeOrdeal, TheEleventhErrorEndsTheGame)
{
    PrimeOrdealGame g;
    g.PutOnLine(4, 1000);
    for (int i = 0; i < 10; ++i)
        g.ClaimPrime(4);
    EXPECT_FALSE(g.Over());
    // Ten errors use up the allowance without ending the game; the eleventh ends it.
    EXPECT_EQ(g.ErrorsAllowed(), 0);
    g.ClaimPrime(4);
    EXPECT_TRUE(g.Over());
    EXPECT_EQ(g.ClaimPrime(4), "") << "nothing is judged after the end";
}

TEST(PrimeOrdeal, TheLineSendsEvery31TicksAndEndsAfterTheLastNumber)
{
    PrimeOrdealGame g({2, 3});
    // Timeline: the first tick sends the first number, and the second moves it to OrdealLineStart.
    // The 32nd tick sends the second number; by then the first has moved 30 ticks at 30 units
    // each.
    g.MoveLine(11490);
    ASSERT_EQ(g.Line().size(), 1u) << "the first number goes at once";
    EXPECT_EQ(g.Line()[0].left, 11490);
    g.MoveLine(11490);
    EXPECT_EQ(g.Line()[0].left, OrdealLineStart) << "a lone number jumps to where the line starts";
    for (int i = 0; i < 29; ++i)
        g.MoveLine(11490);
    EXPECT_EQ(g.Line().size(), 1u);
    g.MoveLine(11490);
    ASSERT_EQ(g.Line().size(), 2u);
    EXPECT_EQ(g.Line()[0].left, OrdealLineStart - 30 * 30);
    // Nothing more comes; the numbers run off the left edge.
    while (!g.Over())
        g.MoveLine(11490);
    EXPECT_LT(g.Line()[0].left, OrdealEscape);

    PrimeOrdealGame empty({7});
    // Once the last number is claimed and the line is empty, the next move ends the game.
    empty.MoveLine(11490);
    empty.ClaimPrime(7);
    empty.MoveLine(11490);
    EXPECT_TRUE(empty.Over()) << "an empty line after the last number ends the game";
}

TEST(PrimeOrdeal, PlacesOfTheCollectionAndTheWorkingArea)
{
    // Rows hold 21 primes each and are 540 apart from top 2520. Both 540 × 21 − 11160 and 540 × 42
    // − 22500 come to 180, so each row starts at the same left edge as index 0.
    EXPECT_EQ(CollectionLeft(20), 180 + 540 * 20);
    EXPECT_EQ(CollectionTop(20), 2520);
    EXPECT_EQ(CollectionLeft(21), 540 * 21 - 11160);
    EXPECT_EQ(CollectionTop(42), 3600);
    EXPECT_EQ(CollectionLeft(42), 540 * 42 - 22500);
    EXPECT_EQ(CollectionTop(63), 4140) << "the 64th prime starts a fourth row";
    EXPECT_EQ(CollectionShift(63), 0);
    EXPECT_EQ(CollectionShift(64), 540);
    // Factors sit 750 apart, centred on 5595: one factor is at 5595, and three run from 4845 to
    // 6345.
    EXPECT_EQ(FactorLeft(0, 1), 5595);
    EXPECT_EQ(FactorLeft(2, 3), 5595 + 375 * 2);
    EXPECT_EQ(FactorLeft(1, 3) - FactorLeft(0, 3), 750);
    EXPECT_EQ(OrdealColor(9), 0xFF00FFu);
    EXPECT_EQ(OrdealColor(13), 0x0000FFu);
}
} // namespace
