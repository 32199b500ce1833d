/*
 * Tests the Gridlock sliding-block rules: parsing and formatting puzzle lines, how far each block
 * may slide, red blocks leaving through the opening on the right, snapping a drop to a cell, the
 * move-count solver, block colours and the check of the shipped gridlock.txt. A line is parsed
 * into a GridlockPuzzle and then loaded into a GridlockBoard to be moved, or handed straight to
 * GridlockSolve and GridlockHardestFrom. The file tests read the shipped content folder and
 * compare each stored move count with the solver.
 */
#include "common/files.h"
#include "puzzles/gridlock.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
GridlockPuzzle Parse(const QString &line)
{
    const auto p = ParseGridlockLine(line);
    EXPECT_TRUE(p.has_value()) << line.toStdString();
    // A line that fails to parse is reported and replaced by an empty puzzle, so the test goes on.
    return p.value_or(GridlockPuzzle{});
}

QByteArray ShippedGridlock() { return ReadWholeFile(ShippedContentFolder() + "/gridlock.txt").value_or(QByteArray()); }
} // namespace

TEST(Gridlock, LimitsStopAtBlocksEdgesAndTheOpening)
{
    // back and forward are the expected counts of cells that block index block may slide along its
    // length.
    struct Case {
        const char *line;
        int block, back, forward;
    } cases[] = {
        {"001112023023", 0, 1, 0}, // the standing block bars the red one's way
        {"001112023023", 1, 0, 3}, // ... and may go down to the bottom edge
        {"000102020003", 0, 0, 7}, // a clear row: four cells and the opening's three
        {"000142020003", 0, 4, 3},
        {"00010202300342022422", 2, 2, 0}, // a plain block in the exit row: the opening is shut to it
        {"00010202300342022422", 0, 0, 2},
        {"00010202300342022422", 1, 3, 0}, // row 0 against the right edge
        {"00010202300342022422", 3, 4, 0}, // standing on the bottom edge
    };
    for (const Case &c : cases) {
        GridlockBoard board;
        board.Load(Parse(c.line));
        // LimitsOf gives both directions at once for the block's current place.
        const auto l = board.LimitsOf(c.block);
        EXPECT_EQ(l.back, c.back) << c.line << " block " << c.block;
        EXPECT_EQ(l.forward, c.forward) << c.line << " block " << c.block;
    }
}

TEST(Gridlock, ParserFindsRedBlocksAndRefusesBadLines)
{
    EXPECT_EQ(Parse("001112023023").RedCount(), 1);
    EXPECT_EQ(Parse("000102023202").RedCount(), 2); // the second lies in the exit row
    EXPECT_EQ(Parse("001112023023").level, 1);
    // The first three digits hold the stored move count, so 017 reads as 17.
    EXPECT_EQ(Parse("017412023023").movesField, 17);
    // Each malformed line gives no value at all, never a partial puzzle.
    for (const char *bad : {"", "0011", "00111202302", "0011120230233", "001112023027", "0011120231", "001103021202", "001112023013",
                            "0011120212021", "0011520212", "00111202x023", "001112022202"})
        EXPECT_FALSE(ParseGridlockLine(bad).has_value()) << bad;
    // Formatting a parsed line gives back the same twelve characters.
    EXPECT_EQ(FormatGridlockLine(Parse("012312023023")), "012312023023");
}

TEST(Gridlock, RedBlocksLeaveOnlyThroughTheOpening)
{
    GridlockBoard board;
    board.Load(Parse("001112023023"));
    // MoveTo takes a target cell along the block's length and reports whether the block moved; a
    // refused move leaves x at 1.
    EXPECT_FALSE(board.MoveTo(0, 6)); // held by the standing block
    EXPECT_EQ(board.Blocks()[0].x, 1);
    board.MoveTo(1, 5); // clamped to the bottom edge
    EXPECT_EQ(board.Blocks()[1].y, 3);
    // With the standing block moved down, the red block can be sent past the right edge, which
    // takes it out and solves the single-red puzzle.
    EXPECT_TRUE(board.MoveTo(0, 9));
    EXPECT_TRUE(board.Solved());

    board.Load(Parse("000102023202"));
    EXPECT_TRUE(board.MoveTo(1, 9));
    EXPECT_FALSE(board.Solved()); // one red block is still in
    EXPECT_TRUE(board.MoveTo(0, 6));
    EXPECT_TRUE(board.Solved());
    // Reset restores the loaded puzzle, so no block counts as gone.
    board.Reset();
    EXPECT_EQ(board.LeftCount(), 0);
    EXPECT_FALSE(board.Gone(1));
}

TEST(Gridlock, DropsSnapToTheNearestCellHalvesToEven)
{
    // Each input is 480 plus a cell count times 720, so the result is that count rounded to the
    // nearest cell with halves to even: 1.5 and 2.5 both give 2, 0.5 gives 0.
    EXPECT_EQ(GridSnap(480 + 1.5 * 720), 2);
    EXPECT_EQ(GridSnap(480 + 2.5 * 720), 2);
    EXPECT_EQ(GridSnap(480 + 0.5 * 720), 0);
    EXPECT_EQ(GridSnap(480 + 1.4 * 720), 1);
    EXPECT_EQ(GridSnap(480 + 1.6 * 720), 2);
}

TEST(Gridlock, SolverCountsDragsOfAnyLength)
{
    struct Case {
        const char *line;
        int moves;
    } cases[] = {
        {"001112023023", 2},
        {"000102023202", 2}, // each red block drags out once
        {"000002020003", 1},
        {"000002025024", -1}, // the standing block always covers the exit row
        {"00010202300342022422", -1}, // a plain block lies in front of the opening
    };
    for (const Case &c : cases)
        EXPECT_EQ(GridlockSolve(Parse(c.line)), c.moves) << c.line;
}

TEST(Gridlock, ColoursAreShuffledOncePerBlock)
{
    const GridlockPuzzle p = Parse("000102023202000350231322");
    std::vector<double> draws = {0.9, 0.1, 0.5, 0.3, 0.7, 0.2, 0.8, 0.4, 0.6, 0.0, 0.95, 0.05};
    std::size_t next = 0;
    // The draw function cycles through twelve fixed values, so the colours are repeatable.
    const auto colors = GridlockColors(p, [&] { return draws[next++ % draws.size()]; });
    ASSERT_EQ(colors.size(), 5u);
    // Blocks 0 and 1 both get 0x0000FF, and the other three must differ pairwise.
    EXPECT_EQ(colors[0], 0x0000FFu);
    EXPECT_EQ(colors[1], 0x0000FFu);
    EXPECT_NE(colors[2], colors[3]);
    EXPECT_NE(colors[3], colors[4]);
    EXPECT_NE(colors[2], colors[4]);
}

TEST(Gridlock, HardestPositionIsFartherThanItsBoard)
{
    const GridlockPuzzle board = Parse("00010202300342022422");
    // An unsolvable board has no hardest position.
    EXPECT_FALSE(GridlockHardestFrom(board).has_value()); // no solution anywhere
    const GridlockPuzzle start = Parse("000012023023");
    const auto hard = GridlockHardestFrom(start);
    ASSERT_TRUE(hard.has_value());
    // The returned position stores its own solver count and needs at least as many moves as the
    // start.
    EXPECT_EQ(GridlockSolve(*hard), hard->movesField);
    EXPECT_GE(hard->movesField, GridlockSolve(start));
}

TEST(Gridlock, ShippedFileIsSolvedAsItSays)
{
    const PuzzleCheck check = CheckGridlockFile(ShippedGridlock(), "gridlock.txt");
    EXPECT_TRUE(check.ok) << check.lines.join("\n").toStdString();
    // Five lines of report before a final summary line.
    ASSERT_EQ(check.lines.size(), 6);
    EXPECT_EQ(check.lines.last(), "gridlock.txt: 200 puzzles, all solved");
    const GridlockFile file = ParseGridlockFile(ShippedGridlock());
    ASSERT_TRUE(file.good);
    int twoRed = 0;
    // Level rises every GridlockGroupSize puzzles, move counts never fall through the file, and
    // from the fifth group on each puzzle needs at least 20 moves.
    for (int i = 0; i < GridlockPuzzles; ++i) {
        EXPECT_EQ(file.puzzles[i].level, i / GridlockGroupSize + 1);
        if (i > 0)
            EXPECT_GE(file.puzzles[i].movesField, file.puzzles[i - 1].movesField);
        if (i >= 4 * GridlockGroupSize)
            EXPECT_GE(file.puzzles[i].movesField, 20);
        twoRed += file.puzzles[i].RedCount() == 2;
    }
    EXPECT_GT(twoRed, 0);
}

TEST(Gridlock, CheckNamesEachDamagedLine)
{
    QStringList lines = SplitTextLines(ShippedGridlock());
    ASSERT_EQ(lines.size(), GridlockPuzzles);
    const QString third = lines[2];
    // Four lines are damaged in four ways: a wrong count, a line that is not a puzzle, a duplicate
    // and an unsolvable board; each is named by its one-based line number.
    lines[2] = "999" + third.mid(3);
    lines[5] = "junk";
    lines[7] = lines[0];
    lines[9] = "0001020200034202"; // a plain block before the opening
    const PuzzleCheck check = CheckGridlockFile(JoinTextLines(lines), "gridlock.txt");
    EXPECT_FALSE(check.ok);
    const QStringList expected = {
        "line 3: " + lines[2] + ": moves " + QString::number(third.left(3).toInt()) + ", file says 999",
        "line 6: junk: not a puzzle line",
        "line 8: " + lines[0] + ": duplicate of line 1",
        "line 10: 0001020200034202: unsolvable",
    };
    EXPECT_EQ(check.lines, expected);
    // A file one puzzle short is not good.
    lines.removeLast();
    EXPECT_FALSE(ParseGridlockFile(JoinTextLines(lines)).good);
}
