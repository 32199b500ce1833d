/*
 * Checks the Towers of Hanoi rules and display helpers. Disks start on peg 0 with disk 0 the
 * largest, a disk stays held between Lift and Drop and only one may be held, and the puzzle is
 * solved only with every disk on peg 2 and none held. The other tests fix disk widths and colours,
 * the glide fraction per tick, the clock text and the prompts.
 */
#include "puzzles/hanoi.h"

#include <gtest/gtest.h>

namespace {
// Plays moves "AB" (lift from A, drop on B); false at the first refusal.
bool Play(HanoiTowers &t, std::initializer_list<const char *> moves)
{
    // Each move is two digits, source peg then target peg; subtracting '0' turns the character
    // into the peg number.
    for (const char *m : moves) {
        if (!t.Lift(m[0] - '0'))
            return false;
        if (!t.Drop(m[1] - '0'))
            return false;
    }
    return true;
}
} // namespace

TEST(HanoiRules, StartsOnTheLeftPegLargestAtTheBottom)
{
    HanoiTowers t(4);
    // Pegs list disks from the bottom, so disk 0 is the largest.
    EXPECT_EQ(t.Peg(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(t.Peg(1).empty());
    EXPECT_TRUE(t.Peg(2).empty());
    // -1 means no disk is held.
    EXPECT_EQ(t.Held(), -1);
    EXPECT_FALSE(t.Solved());
}

TEST(HanoiRules, DropRule)
{
    HanoiTowers t(3);
    ASSERT_TRUE(Play(t, {"02"})); // disk 2 (smallest) on the right
    ASSERT_TRUE(t.Lift(0));       // disk 1
    EXPECT_EQ(t.Held(), 1);
    EXPECT_FALSE(t.Lift(1)) << "one disk at a time";
    EXPECT_FALSE(t.CanDrop(2)) << "bigger on smaller";
    EXPECT_FALSE(t.Drop(2));
    EXPECT_EQ(t.Held(), 1) << "a refused disk stays held";
    EXPECT_TRUE(t.CanDrop(1)) << "an empty peg";
    EXPECT_TRUE(t.CanDrop(0)) << "back on its own peg";
    ASSERT_TRUE(t.Drop(0));
    EXPECT_EQ(t.Peg(0), (std::vector<int>{0, 1}));
    EXPECT_FALSE(t.Lift(1)) << "an empty peg gives nothing";
    EXPECT_FALSE(t.Drop(1)) << "nothing held";
}

TEST(HanoiRules, SolvedOnlyWithEverythingOnTheRightAndNothingHeld)
{
    HanoiTowers t(3);
    // Six of the seven moves that solve three disks; the seventh is split to show a held disk
    // keeps the puzzle unsolved.
    ASSERT_TRUE(Play(t, {"02", "01", "21", "02", "10", "12"}));
    EXPECT_FALSE(t.Solved());
    ASSERT_TRUE(t.Lift(0));
    EXPECT_FALSE(t.Solved()) << "the last disk is still in the air";
    ASSERT_TRUE(t.Drop(2));
    EXPECT_TRUE(t.Solved());
    EXPECT_EQ(t.Peg(2), (std::vector<int>{0, 1, 2}));
    HanoiTowers one(1);
    ASSERT_TRUE(Play(one, {"01"}));
    EXPECT_FALSE(one.Solved()) << "the middle peg is not the goal";
}

TEST(HanoiRules, DiskLooks)
{
    // Widths of n disks: base / (n + 1) * (n - i + 1).
    EXPECT_DOUBLE_EQ(HanoiDiskWidth(2880, 3, 0), 2880);
    EXPECT_DOUBLE_EQ(HanoiDiskWidth(2880, 3, 2), 1440);
    EXPECT_DOUBLE_EQ(HanoiDiskWidth(2880, 1, 0), 2880);
    // 2700 / 9 * (8 - 7 + 1) = 600; disk 0 of any count gets the full base.
    EXPECT_DOUBLE_EQ(HanoiDiskWidth(2700, 8, 7), 600);
    const std::uint32_t colors[8] = {0x0000FF, 24831, 0x00C0C0, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x808080};
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(HanoiDiskColor(d), colors[d]) << d;
}

TEST(HanoiRules, GlideMovesFifteenHundredthsATickAndStopsAtTheTarget)
{
    // Progress grows by 0.15 a tick and is capped at 1, reached at the seventh tick instead of
    // 1.05.
    const double expected[9] = {0, 0.15, 0.30, 0.45, 0.60, 0.75, 0.90, 1, 1};
    for (int ticks = 0; ticks < 9; ++ticks)
        EXPECT_NEAR(HanoiGlideProgress(ticks), expected[ticks], 1e-12) << ticks;
}

TEST(HanoiRules, ClockTextAndHall)
{
    struct Case { double seconds; const char *text; };
    // Seconds are cut down to whole seconds, minutes are never carried into hours, and a negative
    // time shows 0:00.
    const Case cases[] = {{0, "Time: 0:00"},     {9.99, "Time: 0:09"},  {59.999, "Time: 0:59"},
                          {60, "Time: 1:00"},    {61.5, "Time: 1:01"},  {599.9, "Time: 9:59"},
                          {3725, "Time: 62:05"}, {-0.5, "Time: 0:00"}};
    for (const Case &c : cases)
        EXPECT_EQ(HanoiClockText(c.seconds).toStdString(), c.text) << c.seconds;
    EXPECT_EQ(HanoiHall(2).toStdString(), "Towers of Hanoi: 2 disks");
    // The question offers one more disk.
    EXPECT_EQ(HanoiNextQuestion(7).toStdString(), "Would you like to try 8 disks?");
}
