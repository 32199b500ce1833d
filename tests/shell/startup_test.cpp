/*
 * Checks the startup tables the program builds at launch: the rainbow palette, the piece catalogue
 * with its quarter-turn rotations, and the direction steps. It also checks how the program folder
 * is found from a folder named Source, and that SecondsSince counts past the day's wrap. The
 * tables are read as the test main left them after InitializeProgram. The clock test swaps in a
 * fake time source and must hand the real one back, so later tests see the real clock.
 */
#include "platform/clock.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <set>

TEST(StartupTables, PaletteKeyEntriesAndHalfEvenRounding)
{
    EXPECT_EQ(RainbowPalette[0], 255u);
    EXPECT_EQ(RainbowPalette[43], 0x60FFu);
    EXPECT_EQ(RainbowPalette[128], 0xFF00u);
    EXPECT_EQ(RainbowPalette[213], 0xFF00FFu);
    // Entry 256 equals entry 0, so the table holds one entry past 255 that closes the cycle.
    EXPECT_EQ(RainbowPalette[256], RainbowPalette[0]);
    // 2.5 and 42.5 steps land on halves: they go to the even neighbour.
    EXPECT_EQ(RainbowPalette[50], 0x007AFFu);
    EXPECT_EQ(RainbowPalette[135], 0x2AE410u);
}

TEST(StartupTables, PieceCatalogueHasRotationsByQuarterTurns)
{
    ASSERT_EQ(PieceCount, 29);
    for (int p = 0; p < PieceCount; ++p)
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                // One quarter turn maps each cell (x, y) of rotation r-1 to (-y, x) in rotation r,
                // with index 0 holding x and index 1 holding y. This is checked for all five cell
                // slots of every piece.
                EXPECT_EQ(PieceCells[0][c][r][p], -PieceCells[1][c][r - 1][p]) << p << " " << r << " " << c;
                EXPECT_EQ(PieceCells[1][c][r][p], PieceCells[0][c][r - 1][p]) << p << " " << r << " " << c;
            }
    // The four-in-a-line piece stands upright after one turn.
    std::set<std::pair<int, int>> cells;
    // All five slots are read although the set must end with four cells, so at least one slot of
    // piece 4 repeats a cell and the set absorbs it.
    for (int c = 0; c < 5; ++c)
        cells.insert({PieceCells[0][c][1][4], PieceCells[1][c][1][4]});
    EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{0, -1}, {0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(PieceColor[0], 0xC0C0FFu);
    EXPECT_EQ(PieceColor[28], 0xFF00u);
}

TEST(StartupTables, DirectionSteps)
{
    struct Case { int index, dx, dy; };
    // The tables accept index -1, which reads (0, 0) like entry 8. Entries up to 7 are single
    // steps and 10 to 15 reach two columns apart.
    const Case cases[] = {{-1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {3, -1, 1}, {6, 0, -1}, {7, 1, -1}, {8, 0, 0},
                          {10, 2, 0}, {11, 1, 1}, {12, -1, 1}, {13, -2, 0}, {14, -1, -1}, {15, 1, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(DirX[c.index], c.dx) << c.index;
        EXPECT_EQ(DirY[c.index], c.dy) << c.index;
    }
}

TEST(StartupFolder, SourceFolderReadsFromItsParent)
{
    // A trailing slash does not hide the Source name, so both forms give the parent.
    EXPECT_EQ(AppFolderFor("/opt/quillory/Source"), "/opt/quillory");
    EXPECT_EQ(AppFolderFor("/opt/quillory/Source/"), "/opt/quillory");
    EXPECT_EQ(AppFolderFor("/opt/quillory/source"), "/opt/quillory/source"); // exact case only
    EXPECT_EQ(AppFolderFor("/opt/quillory/bin"), "/opt/quillory/bin");
}

TEST(Clock, SecondsSinceCountsAcrossMidnight)
{
    double now = 0.5;
    SetClockSourceForTests([&] { return now; });
    // The time of day wraps at 86400, so from 86399.5 to 0.5 is 86400 - 86399.5 + 0.5 = 1 second.
    EXPECT_NEAR(SecondsSince(86399.5f), 1.0f, 0.01f);
    now = 100.25;
    EXPECT_NEAR(SecondsSince(100.0f), 0.25f, 0.001f);
    // An empty function gives back the real clock. The fake captures the local `now` by reference
    // and must not outlive it.
    SetClockSourceForTests({});
}
