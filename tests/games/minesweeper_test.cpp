/*
 * Exercises Minefield on boards written as text rows, parsed by ParseMineBoard and read back by
 * MineBoardText, plus the free functions for win reports, size settings and elf movement. In the
 * rows '*' is a mine, '.' a covered safe cell, digits are uncovered counts, and 'F' and 'f' are
 * flags on a mine and on a safe cell. The first left release shifts the whole layout around the
 * torus so the clicked cell lands where the safest cell was; floods, chords and elves then work on
 * the shifted layout.
 */
#include "games/minesweeper.h"

#include <gtest/gtest.h>

namespace {
// EXPECT, not ASSERT: a bad board prints the parser's error and the test goes on with whatever the
// field holds.
Minefield Board(const QStringList &rows)
{
    Minefield f;
    QString error;
    EXPECT_TRUE(ParseMineBoard(rows, f, &error)) << error.toStdString();
    return f;
}

// Random numbers from a script, for laying mines exactly.
RandomFn Script(std::vector<double> values)
{
    // Shared pointers let every copy of the function advance one position; past the end the draws
    // wrap round.
    auto shared = std::make_shared<std::vector<double>>(std::move(values));
    auto at = std::make_shared<size_t>(0);
    return [shared, at] { return (*shared)[(*at)++ % shared->size()]; };
}
} // namespace

TEST(Minefield, FirstClickRotatesTheSafestCellUnderIt)
{
    // 5 × 5 with row 0 mined: rows 2 and 3 are equally far from it around
    // the torus, so the first cell in column order wins: (0, 2).
    Minefield f = Board({"*****", ".....", ".....", ".....", "....."});
    EXPECT_EQ(f.SafestColumn(), 0);
    EXPECT_EQ(f.SafestRow(), 2);
    EXPECT_FALSE(f.FirstClickDone());

    // Against the safest cell (0, 2), clicking (4, 4) shifts by dx = 4 and dy = 2, so row 0's
    // mines land on row 2.
    EXPECT_FALSE(f.LeftRelease(4, 4));
    EXPECT_TRUE(f.FirstClickDone());
    // The mines moved down two rows (right four steps wraps onto itself).
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(f.IsMine(c, 2));
        EXPECT_FALSE(f.IsMine(c, 0));
    }
    // Counts do not wrap although the rotation does: the end cells of row 3 see only two mines.
    const int row3[5] = {2, 3, 3, 3, 2};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(f.Number(c, 3), row3[c]);
    EXPECT_FALSE(f.Covered(4, 4));
    EXPECT_FALSE(f.Won());
    EXPECT_FALSE(f.Over());
    EXPECT_EQ(MineBoardText(f), QStringList({".....", ".....", "*****", "23332", "00000"}));
}

TEST(Minefield, LaidLayoutIsSeenRotatedUnderTheFirstClick)
{
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        Minefield f;
        std::uint32_t state = 12345u + seed * 7919u;
        RandomFn rnd = [&state] {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) / 16777216.0;
        };
        f.NewGame(9, 11, 20, rnd);
        std::vector<bool> laid;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 11; ++c)
                laid.push_back(f.IsMine(c, r));
        const int sc = f.SafestColumn(), sr = f.SafestRow();
        const int clickC = seed % 11, clickR = (seed * 3) % 9;
        f.LeftRelease(clickC, clickR);
        EXPECT_FALSE(f.IsMine(clickC, clickR));
        // The double modulo keeps negative offsets in range: c = 1 with dx = -3 on width 11 gives
        // (-2 % 11 + 11) % 11 = 9.
        const int dx = clickC - sc, dy = clickR - sr;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 11; ++c)
                EXPECT_EQ(f.IsMine(((c + dx) % 11 + 11) % 11, ((r + dy) % 9 + 9) % 9), laid[r * 11 + c]);
    }
}

TEST(Minefield, LayingDrawsColumnThenRowUntilAFreeCell)
{
    Minefield f;
    // (1, 2), then (1, 2) again (taken), then (4, 0).
    f.NewGame(5, 5, 2, Script({0.2, 0.4, 0.2, 0.5, 0.8, 0.1}));
    EXPECT_TRUE(f.IsMine(1, 2));
    EXPECT_TRUE(f.IsMine(4, 0));
    EXPECT_EQ(f.Mines(), 2);
}

TEST(Minefield, AFlaggedCoverIgnoresTheFirstClick)
{
    Minefield f = Board({"*****", ".....", ".....", ".....", "f...."});
    f.LeftRelease(0, 4);
    EXPECT_FALSE(f.FirstClickDone());
    EXPECT_TRUE(f.Covered(0, 4));
    EXPECT_TRUE(f.IsMine(0, 0)); // the layout did not move
}

TEST(Minefield, MarksCycleAndCountFlags)
{
    Minefield f = Board({"*....", "1....", ".....", ".....", "....."});
    f.CycleMark(2, 2);
    EXPECT_EQ(f.Mark(2, 2), CoverMark::Flag);
    EXPECT_EQ(f.MinesMarked(), 1);
    f.CycleMark(2, 2);
    EXPECT_EQ(f.Mark(2, 2), CoverMark::Question);
    EXPECT_EQ(f.MinesMarked(), 0);
    f.CycleMark(2, 2);
    EXPECT_EQ(f.Mark(2, 2), CoverMark::None);
}

TEST(Minefield, FloodThroughAWrongFlagDropsItAndItsCount)
{
    // (0, 0) is walled in by mines and stays covered, so the game goes on.
    Minefield f = Board({".*..0", "**...", ".....", "...f."});
    ASSERT_EQ(f.MinesMarked(), 1);
    // The flood from (4, 3) runs through the wrong flag at (3, 3), uncovering it and taking back
    // its count.
    f.LeftRelease(4, 3);
    EXPECT_EQ(MineBoardText(f), QStringList({".*200", "**200", "22100", "00000"}));
    EXPECT_EQ(f.MinesMarked(), 0);
    EXPECT_FALSE(f.Over());
}

TEST(Minefield, FloodStopsWhenTheWindowGoesOrANewGameStarts)
{
    const QStringList board = {"*1....", "......", "......", "......", "......"};
    Minefield f = Board(board);
    int passes = 0;
    // The callback is asked between passes; its false on the first call ends the flood after one
    // pass.
    f.LeftRelease(5, 4, [&] { return ++passes > 1; });
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(f.Covered(4, 3));
    EXPECT_TRUE(f.Covered(0, 4)); // the first pass does not reach back that far

    Minefield g = Board(board);
    // This callback starts a new game and answers true; the flood must see the field was replaced
    // and leave the fresh board fully covered.
    const bool won = g.LeftRelease(5, 4, [&] {
        g.NewGame(5, 5, 3, Script({0.1, 0.3, 0.5, 0.7, 0.9}));
        return true;
    });
    EXPECT_FALSE(won);
    EXPECT_FALSE(g.FirstClickDone());
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_TRUE(g.Covered(c, r));
}

TEST(Minefield, ChordUncoversWhenTheFlagsMatch)
{
    // An uncovered 2 with two flagged neighbours and three plain covered ones.
    Minefield f = Board({"F.F", ".2.", "000"});
    // The pressed cells are the three plain covered neighbours (1, 0), (0, 1) and (2, 1).
    ASSERT_EQ(f.ChordPressed(1, 1).size(), 3u);
    EXPECT_TRUE(f.Chord(1, 1));
    EXPECT_EQ(MineBoardText(f), QStringList({"F2F", "121", "000"}));
    EXPECT_TRUE(f.Won());
}

TEST(Minefield, ChordDoesNothingWithoutPressedCellsOrWithTooFewFlags)
{
    // Only a question mark left unflagged: nothing was pressed, nothing opens.
    Minefield f = Board({"F?F", "F3?", "110"});
    // Question-marked cells are not pressed, so although the three flags match the 3 there is
    // nothing to open.
    EXPECT_TRUE(f.ChordPressed(1, 1).empty());
    f.Chord(1, 1);
    EXPECT_TRUE(f.Covered(1, 0));
    // Too few flags: nothing opens either.
    Minefield g = Board({"F.*", ".2.", "000"});
    g.Chord(1, 1);
    EXPECT_TRUE(g.Covered(1, 0));
    EXPECT_FALSE(g.Over());
}

TEST(Minefield, ChordOnAWrongFlagLoses)
{
    Minefield f = Board({"f*.", ".1.", "..."});
    // The wrong flag makes one flag match the 1, so the chord opens the unflagged mine at (1, 0).
    f.Chord(1, 1);
    EXPECT_TRUE(f.Lost());
    EXPECT_EQ(MineBoardText(f)[0], "fX.");
}

TEST(Minefield, LossShowsTheMinesAndFreezesTheBoard)
{
    Minefield f = Board({"*.*", "F3.", "f.."});
    f.LeftRelease(0, 0);
    EXPECT_TRUE(f.Lost());
    EXPECT_EQ(MineBoardText(f), QStringList({"X.x", "F3.", "f.."}));
    f.LeftRelease(1, 0);
    EXPECT_TRUE(f.Covered(1, 0));
}

TEST(MinesweeperPoints, WinTextsAndTheOneTimeHint)
{
    struct Case {
        int points, total;
        bool hint;
        QStringList texts;
        int newTotal;
    } cases[] = {
        {1, 0, false, {"Great!", "That game was worth 1 point, bringing your total to 1."}, 1},
        {6,
         0,
         false,
         {"Great!", "That game was worth 6 points, bringing your total to 6.",
          "Now that you have at least 3 points, you can add a helper elf, if you like.  Click on 'Add Helper' to do "
          "so."},
         6},
        {6, 6, true, {"Great!", "That game was worth 6 points, bringing your total to 12."}, 12},
        {0, 2, false, {"Great!"}, 2},
    };
    // "point" is singular for 1; the elf hint comes once the new total reaches 3 while hint is
    // still false; no points give the title alone and leave the total.
    for (const Case &c : cases) {
        const WinReport w = ReportWin("Great!", c.points, c.total, c.hint);
        EXPECT_EQ(w.messages, c.texts);
        EXPECT_EQ(w.total, c.newTotal);
    }
    EXPECT_TRUE(CanHireElf(3));
    EXPECT_FALSE(CanHireElf(3 - ElfCost));
}

TEST(MinesweeperSize, PresetsAndCustomClamps)
{
    EXPECT_EQ(MatchingSizeOption({16, 30, 99, 6}), 2);
    EXPECT_EQ(MatchingSizeOption({16, 30, 98, 0}), -1);
    const MineSettings s = ClampCustomSize("5", "5", "20");
    EXPECT_EQ(s.mines, 15);
    // Mines are capped at the cell count minus 10, 15 on 5 × 5; empty or non-numeric entries come
    // out as 5 here and width 99 clamps to 30. The 70 below matches height 40 and width 2 clamped
    // to 16 × 5.
    const MineSettings t = ClampCustomSize("", "99", "x");
    EXPECT_EQ(t.height, 5);
    EXPECT_EQ(t.width, 30);
    EXPECT_EQ(t.mines, 5);
    EXPECT_EQ(ClampCustomSize("40", "2", "1000").mines, 16 * 5 - 10);
}

TEST(MineBoard, RejectsCountsThatDoNotMatch)
{
    Minefield f;
    QString error;
    // Rejected: a 2 touching one mine, rows of unequal length and an 'x'; the last board's counts
    // match.
    EXPECT_FALSE(ParseMineBoard({"*1", "22"}, f, &error));
    EXPECT_FALSE(ParseMineBoard({"*1", "1"}, f, &error));
    EXPECT_FALSE(ParseMineBoard({"*x", "11"}, f, &error));
    EXPECT_TRUE(ParseMineBoard({"*1", "11"}, f, &error));
}

TEST(Elves, EachRuleFindsItsCell)
{
    // Action 1 flags the target and action 2 uncovers it, as the Kelsey test shows; -1, -1 with
    // action 0 means nothing found.
    struct Case {
        const char *what;
        int elf;
        QStringList board;
        int column, row, action;
    } cases[] = {
        // Alfred skips the 1 whose one covered neighbour is flagged already.
        {"Alfred skips", 0, {"F1001*", "110011"}, 5, 0, 1},
        {"Alfred none", 0, {"F1", "11"}, -1, -1, 0},
        {"Bertha", 1, {"F1.", "11.", "000"}, 2, 0, 2},
        {"Constance", 2, {"*2*", "121", "000"}, 2, 0, 1},
        {"Donald", 3, {"F2F", ".2.", "000"}, 2, 1, 2},
        {"Ernest", 4, {"***", "232", "000"}, 0, 0, 1},
        // Ichabod: the 1 at (0, 1) touches (0, 0) and (1, 0); the 2 at (1, 1)
        // touches those and (2, 0). Jerome's second 1 touches them and (2, 0);
        // Lawrence's touches them and (2, 1), (2, 2), (2, 0), in that order.
        {"Ichabod", 8, {".**", "122", "000"}, 2, 0, 1},
        {"Jerome", 9, {"*..", "110", "000"}, 2, 0, 2},
        {"Lawrence", 11, {"*...", "11..", "00.."}, 2, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Minefield f = Board(c.board);
        const ElfTarget t = f.FindElfTarget(c.elf);
        EXPECT_EQ(t.column, c.column);
        EXPECT_EQ(t.row, c.row);
        EXPECT_EQ(t.action, c.action);
    }
}

TEST(Elves, KelseyFlagsFirstThenClears)
{
    Minefield f = Board({"..**1", "01221", "00000", "00000", "00000"});
    // Elf 10 first flags (3, 0), the only covered neighbour of the 1 at (4, 0), then uncovers (0,
    // 0) with that flag in place.
    ElfTarget t = f.FindElfTarget(10);
    EXPECT_EQ(t.column, 3);
    EXPECT_EQ(t.row, 0);
    EXPECT_EQ(t.action, 1);
    f.ElfAct(t);
    EXPECT_TRUE(f.Flagged(3, 0));
    t = f.FindElfTarget(10);
    EXPECT_EQ(t.column, 0);
    EXPECT_EQ(t.row, 0);
    EXPECT_EQ(t.action, 2);
    EXPECT_TRUE(f.ElfAct(t));
    EXPECT_FALSE(f.Covered(0, 0));
}

TEST(Elves, MoveAtMost300TwipsABeat)
{
    double x = 0, y = 0;
    // Toward (600, 800), 1000 away, one beat moves 300 along the line, 0.3 of each offset: (180,
    // 240). The remaining 200 is under the limit, so the second call lands exactly.
    MoveElfToward(x, y, 600, 800);
    EXPECT_NEAR(x, 180, 1e-3);
    EXPECT_NEAR(y, 240, 1e-3);
    MoveElfToward(x, y, 300, 400);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 400);
}
