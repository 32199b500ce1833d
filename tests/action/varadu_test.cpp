/*
 * Tests Varadu's rules apart from any window. These cover the time limit of each level and its
 * m:ss label, a deal of ten squares of each of ten colours, and straight-line and corner
 * connections between two squares. They also cover the clock across midnight and VaraduGame's tick
 * and click replies, including the half-second wait before a connected pair leaves. Helpers build
 * grids from rows of text, fill a grid with one colour and give a repeatable sequence of random
 * numbers. GameAt searches a game's grid for a pair that connects or one that does not.
 */
#include "action/varadu.h"

#include <gtest/gtest.h>

namespace {
// A grid from ten rows of ten characters: a colour digit or "." for none.
VaraduGrid GridOf(const std::array<const char *, 10> &rows)
{
    // Squares written as "." keep the grid's default, which the connection cases treat as no
    // square.
    VaraduGrid g;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if (rows[y][x] != '.')
                g.At(x, y) = rows[y][x] - '0';
    return g;
}

VaraduGrid Full()
{
    VaraduGrid g;
    // With every square occupied, a path can only run between neighbours or around the outside of
    // the grid.
    g.color.fill(9);
    return g;
}

RandomFn Counting()
{
    // The counter lives in a shared_ptr, so copies of the returned function advance one count.
    // Calls give 0.005, 0.375, 0.745, ...; since 37 and 100 share no factor, the first 100 calls
    // take each of 0.005 to 0.995 once.
    auto k = std::make_shared<int>(0);
    return [k] { return ((*k)++ * 37 % 100 + 0.5) / 100.0; };
}
} // namespace

TEST(VaraduRules, TimeLimitsAndTheirLabels)
{
    // Levels from 16 upward have a limit of 0.
    const std::pair<int, int> limits[] = {{1, 120}, {2, 105}, {3, 95}, {4, 90}, {5, 85}, {15, 35}, {16, 0}, {40, 0}};
    for (auto [level, seconds] : limits)
        EXPECT_EQ(TimeLimit(level), seconds) << level;
    EXPECT_EQ(TimeText(TimeLimit(1)), "2:00");
    EXPECT_EQ(TimeText(TimeLimit(2)), "1:45");
    // Seconds are truncated: 9.7 shows as 0:09.
    EXPECT_EQ(TimeText(9.7), "0:09");
    EXPECT_EQ(TimeText(70), "1:10");
}

TEST(VaraduRules, DealPutsTenOfEachColour)
{
    VaraduGrid g;
    DealGrid(g, Counting());
    std::array<int, 10> count{};
    for (int c : g.color) {
        // The check keeps a bad colour from indexing outside count.
        ASSERT_GE(c, 0);
        ++count[c];
    }
    for (int n : count)
        EXPECT_EQ(n, 10);
}

TEST(VaraduRules, DirectConnections)
{
    VaraduGrid g = Full();
    EXPECT_TRUE(DirectlyConnectable(g, 3, 3, 4, 3));   // neighbours: nothing between
    EXPECT_FALSE(DirectlyConnectable(g, 3, 3, 5, 3));  // a square between
    EXPECT_FALSE(DirectlyConnectable(g, 3, 3, 4, 4));  // not on one line
    // Column -1 lies outside the grid, so the whole line from row 0 to row 9 is empty.
    EXPECT_TRUE(DirectlyConnectable(g, -1, 0, -1, 9)); // outside everything is empty
    EXPECT_TRUE(DirectlyConnectable(g, -1, 5, 0, 5));
    g.At(4, 3) = -1;
    EXPECT_TRUE(DirectlyConnectable(g, 3, 3, 5, 3));
}

TEST(VaraduRules, ConnectPairFixtures)
{
    struct Case {
        const char *name;
        std::array<const char *, 10> rows;
        VaraduPoint p, q;
        std::vector<VaraduPoint> path;
    };
    const std::array<const char *, 10> full = {"9999999999", "9999999999", "9999999999", "9999999999", "9999999999",
                                               "9999999999", "9999999999", "9999999999", "9999999999", "9999999999"};
    // A path lists both squares and every corner; -1 is a coordinate outside the grid, and an
    // empty path means no connection of at most three segments. Around the outside, (0, 2) to (5,
    // 9) would need (-1, 2), (-1, 10), (5, 10): four segments. In the last case, the route through
    // column 3 is 1 + 3 + 1 = 5 squares long and the one around column -1 is 3 + 3 + 3 = 9.
    const Case cases[] = {
        {"adjacent", full, {4, 4}, {5, 4}, {{4, 4}, {5, 4}}},
        {"both on the top edge, around the outside", full, {2, 0}, {7, 0}, {{2, 0}, {2, -1}, {7, -1}, {7, 0}}},
        {"left and bottom edges would need four segments", full, {0, 2}, {5, 9}, {}},
        {"inside squares boxed in need four segments", full, {3, 3}, {6, 6}, {}},
        {"one corner",
         {"9999999999", "9999999999", "999.......", "999.999999", "999.999999", "999.999999", "999.999999",
          "9999999999", "9999999999", "9999999999"},
         {3, 7}, {9, 2}, {{3, 7}, {3, 2}, {9, 2}}},
        {"the shortest of several three-segment paths, not the first found (around the left)",
         {"9999999999", "9999999999", "9999999999", "..9.999999", "999.999999", "999.999999", "..9.999999",
          "9999999999", "9999999999", "9999999999"},
         {2, 3}, {2, 6}, {{2, 3}, {3, 3}, {3, 6}, {2, 6}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ConnectPair(GridOf(c.rows), c.p, c.q), c.path) << c.name;
}

TEST(VaraduRules, SecondsAcrossMidnight)
{
    EXPECT_DOUBLE_EQ(SecondsBetween(100, 130.5), 30.5);
    // The count wraps at midnight: 30 s from 86370 to 86400, then 30 s more.
    EXPECT_DOUBLE_EQ(SecondsBetween(86370, 30), 60);
}

namespace {
struct GameAt {
    VaraduGame game;
    // Finds a pair of one colour that connects, and a pair that does not,
    // among the squares that are not going already.
    bool FindPair(bool connectable, VaraduPoint &a, VaraduPoint &b) const
    {
        const VaraduGrid &g = game.Grid();
        // Each index i stands for square (i % 10, i / 10), and j > i so each pair is tried once.
        for (int i = 0; i < 100; ++i)
            for (int j = i + 1; j < 100; ++j) {
                a = {i % 10, i / 10};
                b = {j % 10, j / 10};
                // Comparing empty() with connectable picks a connecting pair when connectable is
                // true and a stuck one when it is false.
                if (g.Present(a.x, a.y) && g.Present(b.x, b.y) && g.At(a.x, a.y) == g.At(b.x, b.y)
                    && !game.Going(a.x, a.y) && !game.Going(b.x, b.y)
                    && ConnectPair(g, a, b).empty() != connectable)
                    return true;
            }
        // On failure a and b hold the last pair looked at.
        return false;
    }
};
} // namespace

TEST(VaraduGameRules, FirstTickDealsLevelOneAndTheClockWaitsForAClick)
{
    VaraduGame game;
    EXPECT_EQ(game.Level(), 0);
    // The first tick deals level 1 with its full 120 s, but the clock does not run until a square
    // is clicked.
    EXPECT_EQ(game.OnTick(1000, Counting()), VaraduGame::Tick::LevelDealt);
    EXPECT_EQ(game.Level(), 1);
    EXPECT_EQ(game.Remaining(), 100);
    EXPECT_EQ(game.TimeLabel(), "2:00");
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_EQ(game.OnTick(5000, Counting()), VaraduGame::Tick::Nothing); // studying is free
    EXPECT_EQ(game.ClickSquare(0, 0, 5000), VaraduGame::Click::Framed);
    EXPECT_TRUE(game.ClockRunning());
    // Clicked at 5000, the clock at 5010.5 has 120 - 10.5 = 109.5 s left, shown truncated as 1:49.
    EXPECT_EQ(game.OnTick(5010.5, Counting()), VaraduGame::Tick::TimeShown);
    EXPECT_EQ(game.TimeLabel(), "1:49");
    EXPECT_EQ(game.ClickSquare(0, 0, 5011), VaraduGame::Click::Dropped); // the same square again
    EXPECT_FALSE(game.PairPending());
}

TEST(VaraduGameRules, PlayGoesOnWhileAPairWaitsToGo)
{
    GameAt g;
    g.game.OnTick(0, Counting());
    VaraduPoint a, b;
    ASSERT_TRUE(g.FindPair(true, a, b));
    g.game.ClickSquare(a.x, a.y, 1);
    EXPECT_EQ(g.game.ClickSquare(b.x, b.y, 2), VaraduGame::Click::Connected);
    EXPECT_TRUE(g.game.Removing());
    EXPECT_EQ(g.game.Remaining(), 100); // still on the board during the wait
    // Connected at 2, the pair goes at 2.5, so at 2.2 there are 0.3 s to wait.
    EXPECT_NEAR(g.game.SecondsToNextRemoval(2.2), 0.3, 1e-9);
    // The going squares take no click; another pair connects meanwhile.
    EXPECT_EQ(g.game.ClickSquare(a.x, a.y, 2.1), VaraduGame::Click::Ignored);
    EXPECT_EQ(g.game.ClickSquare(b.x, b.y, 2.1), VaraduGame::Click::Ignored);
    VaraduPoint c, d;
    ASSERT_TRUE(g.FindPair(true, c, d));
    EXPECT_EQ(g.game.ClickSquare(c.x, c.y, 2.2), VaraduGame::Click::Framed);
    EXPECT_EQ(g.game.ClickSquare(d.x, d.y, 2.3), VaraduGame::Click::Connected);
    ASSERT_EQ(g.game.Removals().size(), 2u);
    // The second pair connected at 2.3 and is due at 2.8: 0.3 s from 2.5, and 0 rather than a
    // negative number at 3.
    g.game.FinishRemoval(); // the older pair first
    EXPECT_EQ(g.game.Remaining(), 98);
    EXPECT_FALSE(g.game.Grid().Present(a.x, a.y));
    EXPECT_FALSE(g.game.Grid().Present(b.x, b.y));
    EXPECT_TRUE(g.game.Grid().Present(c.x, c.y));
    EXPECT_NEAR(g.game.SecondsToNextRemoval(2.5), 0.3, 1e-9);
    EXPECT_EQ(g.game.SecondsToNextRemoval(3), 0);
    g.game.FinishRemoval();
    EXPECT_EQ(g.game.Remaining(), 96);
    EXPECT_FALSE(g.game.Removing());
    g.game.FinishRemoval(); // a finish with no pair waiting removes nothing
    EXPECT_EQ(g.game.Remaining(), 96);
    // A pair that needs four segments stays.
    ASSERT_TRUE(g.FindPair(false, a, b));
    g.game.ClickSquare(a.x, a.y, 3);
    EXPECT_EQ(g.game.ClickSquare(b.x, b.y, 3), VaraduGame::Click::Dropped);
    EXPECT_EQ(g.game.Remaining(), 96);
}

TEST(VaraduGameRules, GameEndingDuringTheWaitRemovesNothingAndDealsNothing)
{
    GameAt g;
    g.game.OnTick(0, Counting());
    VaraduPoint a, b;
    ASSERT_TRUE(g.FindPair(true, a, b));
    g.game.ClickSquare(a.x, a.y, 10);
    // The clock started at 10 with 120 s, so it runs out at 130. The pair connected at 129.8 would
    // go at 130.3, but the tick at 130.2 ends the game first.
    g.game.ClickSquare(b.x, b.y, 129.8);
    ASSERT_TRUE(g.game.Removing());
    EXPECT_EQ(g.game.OnTick(130.2, Counting()), VaraduGame::Tick::GameOver);
    EXPECT_EQ(g.game.EndedLevel(), 1);
    EXPECT_EQ(g.game.Level(), 0);
    // A removal still queued when the game ended changes nothing.
    g.game.FinishRemoval();
    EXPECT_EQ(g.game.Remaining(), 100);
    EXPECT_EQ(g.game.OnTick(131, Counting()), VaraduGame::Tick::Nothing); // no level dealt by itself
    EXPECT_EQ(g.game.Level(), 0);
    EXPECT_EQ(g.game.ClickSquare(a.x, a.y, 132), VaraduGame::Click::Ignored);
}

TEST(VaraduGameRules, ClockAcrossMidnight)
{
    // Begun at 23:59:30: a minute later, just after midnight, 60 s are left.
    VaraduGame game;
    // This tick deals; the click at 86370, 23:59:30, starts the 120 s.
    game.OnTick(86300, Counting());
    game.ClickSquare(0, 0, 86370);
    EXPECT_EQ(game.OnTick(30, Counting()), VaraduGame::Tick::TimeShown);
    EXPECT_EQ(game.TimeLabel(), "1:00");
    // 30 s before midnight plus 89.5 after leaves 0.5 s, shown as 0:00.
    EXPECT_EQ(game.OnTick(89.5, Counting()), VaraduGame::Tick::TimeShown);
    EXPECT_EQ(game.TimeLabel(), "0:00");
    // Past the deadline after midnight the game ends rather than showing a day.
    EXPECT_EQ(game.OnTick(90.5, Counting()), VaraduGame::Tick::GameOver);
}

TEST(VaraduGameRules, LevelSixteenEndsAtTheNextTick)
{
    VaraduGame game;
    // Level 16 has a 0 s limit, so the first tick after a click ends the game.
    game.Start(Counting(), 16);
    EXPECT_EQ(game.TimeLabel(), "0:00");
    EXPECT_EQ(game.OnTick(100, Counting()), VaraduGame::Tick::Nothing); // no click yet
    game.ClickSquare(5, 5, 100.2);
    EXPECT_EQ(game.OnTick(100.7, Counting()), VaraduGame::Tick::GameOver);
    EXPECT_EQ(game.EndedLevel(), 16);
}

TEST(VaraduGameRules, ClearedGridDealsTheNextLevel)
{
    // Clear a dealt grid pair by pair, taking the first pair that connects.
    // Not every deal clears that way, so the first seed whose deal does is used.
    VaraduGame game;
    double now = 10;
    bool cleared = false;
    // Seeds run from 1 to 199, and each is a new level 2 on the same game until one deal clears.
    for (std::uint32_t seed = 1; seed < 200 && !cleared; ++seed) {
        SeedRandom(seed);
        game.Start(ProgramRandom(), 2);
        for (bool progress = true; progress && game.Remaining() > 0;) {
            progress = false;
            for (int i = 0; i < 100 && !progress; ++i)
                for (int j = i + 1; j < 100 && !progress; ++j) {
                    const VaraduGrid &g = game.Grid();
                    const int ax = i % 10, ay = i / 10, bx = j % 10, by = j / 10;
                    if (!g.Present(ax, ay) || !g.Present(bx, by) || g.At(ax, ay) != g.At(bx, by)
                        || ConnectPair(g, {ax, ay}, {bx, by}).empty())
                        continue;
                    game.ClickSquare(ax, ay, now);
                    ASSERT_EQ(game.ClickSquare(bx, by, now), VaraduGame::Click::Connected);
                    // At the same moment as the connection the pair is still waiting, so the tick
                    // only shows the time.
                    EXPECT_EQ(game.OnTick(now, Counting()), VaraduGame::Tick::TimeShown); // still waiting
                    game.FinishRemoval();
                    progress = true;
                }
        }
        cleared = game.Remaining() == 0;
    }
    ASSERT_TRUE(cleared);
    // Level 3 has 95 s, and its clock again waits for a click.
    EXPECT_EQ(game.OnTick(now + 0.5, Counting()), VaraduGame::Tick::LevelDealt);
    EXPECT_EQ(game.Level(), 3);
    EXPECT_EQ(game.Remaining(), 100);
    EXPECT_EQ(game.TimeLabel(), "1:35");
    EXPECT_FALSE(game.ClockRunning());
}

TEST(VaraduGameRules, EndMessages)
{
    // Ending on level 1 gives the bare message; later levels name the level and add the given
    // text.
    EXPECT_EQ(VaraduGame::EndMessage(1, "Great!"), "Game over!");
    EXPECT_EQ(VaraduGame::EndMessage(4, "Great!"), "You made it to level 4.  Great!");
}
