#include "action/fallingpieces.h"
#include "platform/tables.h"

#include <gtest/gtest.h>
#include <set>

namespace {
// Scripted random numbers, then a fixed value.
RandomFn Script(std::vector<double> values, double rest = 0.5)
{
    auto shared = std::make_shared<std::vector<double>>(std::move(values));
    auto index = std::make_shared<size_t>(0);
    return [shared, index, rest] { return *index < shared->size() ? (*shared)[(*index)++] : rest; };
}

int Squares(int piece)
{
    std::set<std::pair<int, int>> cells;
    for (int c = 0; c < 5; ++c)
        cells.insert({PieceCells[0][c][0][piece], PieceCells[1][c][0][piece]});
    return int(cells.size());
}

void FillRow(TetrisWell &w, int row, int except = -1)
{
    for (int c = 0; c < TetrisWell::Columns; ++c)
        if (c != except)
            w.Fill(c, row, 0x123456);
}
} // namespace

TEST(PieceCatalogue, RotationsAreQuarterTurns)
{
    ASSERT_EQ(PieceCount, 29);
    for (int p = 0; p < PieceCount; ++p)
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                EXPECT_EQ(PieceCells[0][c][r][p], -PieceCells[1][c][r - 1][p]);
                EXPECT_EQ(PieceCells[1][c][r][p], PieceCells[0][c][r - 1][p]);
            }
}

TEST(ChooseNextPiece, VersionsGetOnlyTheirGroups)
{
    RandomFn rnd = [] { return Rnd(); };
    for (const TetrisVersion &v : TetrisVersions()) {
        for (int k = 0; k < 400; ++k) {
            const int p = ChooseNextPiece(v.groups, rnd);
            EXPECT_TRUE(PieceInGroups(p, v.groups)) << v.caption << " " << p;
        }
    }
    // "Rorari" has no piece of fewer than five squares.
    for (int k = 0; k < 200; ++k)
        EXPECT_EQ(Squares(ChooseNextPiece(Pentominoes, rnd)), 5);
    // Scripted draws: below 0.7 a tetromino; else a second draw below 0.7 a pentomino.
    EXPECT_EQ(ChooseNextPiece(Tetrominoes | Pentominoes | SmallPieces, Script({0.1, 0.99})), 10);
    EXPECT_EQ(ChooseNextPiece(Tetrominoes | Pentominoes | SmallPieces, Script({0.8, 0.1, 0.0})), 11);
    EXPECT_EQ(ChooseNextPiece(Tetrominoes | Pentominoes | SmallPieces, Script({0.8, 0.9, 0.5})), 2);
    // A small piece drawn for "Tetris" is drawn again.
    EXPECT_EQ(ChooseNextPiece(Tetrominoes, Script({0.8, 0.9, 0.5, 0.0, 0.0})), 4);
    EXPECT_EQ(ChooseWelltrisPiece(Script({0.0})), 1);
    EXPECT_EQ(ChooseWelltrisPiece(Script({0.999})), 10);
}

TEST(TetrisWell, UprightIAtTheRightWallTurnsWithAKick)
{
    TetrisWell w;
    FallingPiece p{4, 1, 9, 5}; // the I tetromino standing upright in column 9
    ASSERT_TRUE(w.PieceFits(p));
    ASSERT_TRUE(w.Turn(p, +1));
    EXPECT_EQ(p.rotation, 2);
    EXPECT_EQ(p.column, 8);
    std::set<int> columns;
    for (int c = 0; c < 5; ++c)
        columns.insert(p.column + CellX(p, c));
    EXPECT_EQ(columns, (std::set<int>{6, 7, 8, 9}));
    // With the kicks blocked too, nothing happens.
    TetrisWell full;
    for (int c = 0; c < 9; ++c)
        full.Fill(c, 5, 1);
    FallingPiece q{4, 1, 9, 5};
    EXPECT_FALSE(full.Turn(q, +1));
    EXPECT_EQ(q.rotation, 1);
    EXPECT_EQ(q.column, 9);
}

TEST(TetrisWell, FitsMovesDropsAndCellsAboveTheTop)
{
    TetrisWell w;
    FallingPiece p{10, 0, 4, -1}; // the square piece, half above the top
    EXPECT_TRUE(w.PieceFits(p));
    EXPECT_FALSE(w.Move(p, 6));
    EXPECT_TRUE(w.Move(p, 4));
    EXPECT_EQ(p.column, 8);
    EXPECT_EQ(w.Drop(p), 19);
    EXPECT_EQ(p.row, 18);
    w.Land(p);
    EXPECT_TRUE(w.Filled(9, 19));
    EXPECT_EQ(w.Color(8, 18), PieceColor[10]);
    EXPECT_FALSE(w.GameOver());
}

TEST(TetrisWell, FourRowsAtOnceScoreAndLevels)
{
    TetrisWell w;
    for (int r = 16; r < 20; ++r)
        FillRow(w, r, 9);
    w.Fill(3, 15, 7); // above the full rows: comes down four rows
    FallingPiece p{4, 1, 9, 0};
    w.Drop(p);
    w.Land(p);
    EXPECT_EQ(w.FullRows(), (std::vector<int>{16, 17, 18, 19}));
    GameCounters g;
    g.Landed();
    const int n = w.RemoveFullRows();
    g.LinesCleared(n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(g.score, 1010);
    EXPECT_EQ(g.lines, 4);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(w.Color(3, 19), 7u);
    EXPECT_FALSE(w.Filled(0, 18));
    g.LinesCleared(6); // ten lines
    EXPECT_EQ(g.level, 2);
    EXPECT_FLOAT_EQ(g.dropInterval, 0.8f);
    g.LinesCleared(10);
    EXPECT_EQ(g.level, 3);
    EXPECT_FLOAT_EQ(g.dropInterval, 0.64f);
}

TEST(TetrisWell, RowsWithGapsStayAndGameOver)
{
    TetrisWell w;
    FillRow(w, 19);
    FillRow(w, 18, 0);
    FillRow(w, 17);
    EXPECT_EQ(w.RemoveFullRows(), 2);
    EXPECT_FALSE(w.Filled(0, 19)); // the row with a gap came down to the bottom
    EXPECT_TRUE(w.Filled(1, 19));
    EXPECT_FALSE(w.Filled(1, 18));
    w.Fill(4, 0, 1);
    EXPECT_TRUE(w.GameOver());
}

TEST(LineBonus, TableAndBeyond)
{
    const int bonus[] = {0, 100, 300, 600, 1000, 2000};
    for (int n = 0; n <= 5; ++n)
        EXPECT_EQ(LineBonus(n), bonus[n]);
    EXPECT_GE(LineBonus(6), LineBonus(5)); // six lines at once cannot score less
    EXPECT_GE(LineBonus(7), LineBonus(6));
}

TEST(Welltris, WallToFloorTable)
{
    struct Case {
        int column, depth, fx, fy;
    } cases[] = {
        {0, 24, 0, 0},  {5, 27, 5, 3},  {7, 31, 7, 7},   // wall 0: straight down
        {8, 24, 7, 0},  {15, 26, 5, 7}, {12, 31, 0, 4},  // wall 1: leftward
        {16, 24, 7, 7}, {23, 25, 0, 6}, {20, 31, 3, 0},  // wall 2: upward
        {24, 24, 0, 7}, {31, 24, 0, 0}, {28, 30, 6, 3},  // wall 3: rightward
        {-1, 24, 0, 0}, {33, 25, 1, 1},                  // wrapping strip columns
    };
    for (const Case &c : cases) {
        int fx, fy;
        WallToFloor(c.column, c.depth, fx, fy);
        EXPECT_EQ(fx, c.fx) << c.column << "," << c.depth;
        EXPECT_EQ(fy, c.fy) << c.column << "," << c.depth;
    }
}

TEST(Welltris, CornerPieceWrapsAndFits)
{
    WelltrisWell w;
    FallingPiece p{4, 0, 0, 5}; // flat I at strip columns 31, 0, 1, 2
    EXPECT_TRUE(w.PieceFits(p));
    w.FillWall(31, 5, 1);
    EXPECT_FALSE(w.PieceFits(p));
    EXPECT_TRUE(w.Move(p, 1));
    EXPECT_FALSE(w.Move(p, -1)); // back onto the filled square
    FallingPiece q{4, 0, 1, 10};
    EXPECT_TRUE(w.Move(q, -2)); // origin wraps from 1 to 31
    EXPECT_EQ(q.column, 31);
    FallingPiece deep{4, 1, 3, 29}; // upright I: depths 28 to 31
    EXPECT_TRUE(w.PieceFits(deep));
    deep.row = 30; // depth 32 is past the floor
    EXPECT_FALSE(w.PieceFits(deep));
}

TEST(Welltris, BlockedWallsRefusePiecesUntilALineFreesThem)
{
    WelltrisWell w;
    w.FillWall(2, 23, 5); // wall 0's deepest row
    w.UpdateBlockedWalls();
    EXPECT_TRUE(w.Blocked(0));
    EXPECT_FALSE(w.Blocked(1));
    EXPECT_FALSE(w.PieceFits(WelltrisWell::StartOnWall(10, 0)));
    EXPECT_TRUE(w.PieceFits(WelltrisWell::StartOnWall(10, 1)));
    // Only wall 1 to 3 are drawn.
    EXPECT_EQ(w.ChooseWall(Script({0.1, 0.1, 0.6})), 2);
    // A full floor row 0 pulls wall 0 down by one row: its row 23 empties.
    for (int x = 0; x < 8; ++x)
        w.FillFloor(x, 0, 9);
    w.FillWall(2, 22, 6);
    EXPECT_EQ(w.CountFullLines(), 1);
    EXPECT_EQ(w.RemoveFullLines(), 1);
    EXPECT_EQ(w.FloorColor(2, 0), 5u); // the wall's deepest square slid onto the floor
    EXPECT_EQ(w.WallColor(2, 23), 6u);
    EXPECT_FALSE(w.FloorFilled(0, 0));
    w.FillWall(2, 23, WelltrisWell::Empty);
    w.UpdateBlockedWalls();
    EXPECT_FALSE(w.Blocked(0));
    for (int k = 0; k < 4; ++k)
        w.FillWall(8 * k, 23, 1);
    w.UpdateBlockedWalls();
    EXPECT_TRUE(w.GameOver());
    EXPECT_EQ(w.ChooseWall(Script({0.1})), -1);
}

TEST(Welltris, OneRowAndTwoColumnsCountThree)
{
    WelltrisWell w;
    for (int i = 0; i < 8; ++i) {
        w.FillFloor(i, 2, 1);  // row 2
        w.FillFloor(5, i, 2);  // column 5
        w.FillFloor(6, i, 3);  // column 6
    }
    w.FillFloor(0, 1, 4);      // above row 2: moves down into it
    w.FillFloor(7, 6, 5);      // right of column 6: moves left to column 5
    EXPECT_EQ(w.CountFullLines(), 3);
    EXPECT_EQ(w.RemoveFullLines(), 3);
    EXPECT_EQ(w.FloorColor(0, 2), 4u);
    EXPECT_EQ(w.FloorColor(5, 6), 5u);
    EXPECT_EQ(w.CountFullLines(), 0);
    EXPECT_EQ(LineBonus(3), 600);
}

TEST(Welltris, CornerPieceCompletesSixLines)
{
    // A flat I at strip columns 6 to 9, depth 26, maps through walls 0 and 1
    // onto floor squares (6,2), (7,2), (5,0), (5,1).
    WelltrisWell w;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if (!((i == 6 || i == 7) && j == 2) && !(i == 5 && (j == 0 || j == 1)))
                w.FillFloor(i, j, 1);
    // Leave other lines incomplete: one hole each in rows 3-7 and columns 0-4.
    for (int k = 0; k < 5; ++k)
        w.FillFloor(k, 3 + k, WelltrisWell::Empty);
    FallingPiece p{4, 0, 7, 26};
    ASSERT_TRUE(w.PieceFits(p));
    w.Land(p);
    const int n = w.RemoveFullLines();
    EXPECT_EQ(n, 6); // rows 0, 1, 2 and columns 5, 6, 7
    GameCounters g;
    g.LinesCleared(n);
    EXPECT_GE(g.score, LineBonus(5));
}

TEST(Welltris, ArrowKeysByWall)
{
    using K = WellKeyAction::Kind;
    struct Case {
        int column;
        ArrowKey key;
        K kind;
        int delta;
    } cases[] = {
        {3, ArrowKey::Left, K::Move, -1},     {3, ArrowKey::Up, K::Nothing, 0},
        {3, ArrowKey::Down, K::DropOneRow, 0}, {11, ArrowKey::Left, K::DropOneRow, 0},
        {11, ArrowKey::Up, K::Move, -1},       {19, ArrowKey::Right, K::Move, -1},
        {19, ArrowKey::Up, K::DropOneRow, 0},  {27, ArrowKey::Right, K::DropOneRow, 0},
        {27, ArrowKey::Left, K::Nothing, 0},   {31, ArrowKey::Up, K::Move, +1},
        {0, ArrowKey::Down, K::Move, -1},      {7, ArrowKey::Down, K::Move, +1},
        {15, ArrowKey::Left, K::Move, +1},     {23, ArrowKey::Up, K::Move, +1},
    };
    for (const Case &c : cases) {
        const WellKeyAction a = WelltrisArrow(c.column, c.key);
        EXPECT_EQ(a.kind, c.kind) << c.column << " key " << int(c.key);
        EXPECT_EQ(a.columns, c.delta) << c.column << " key " << int(c.key);
    }
}

TEST(Welltris, PerspectiveRings)
{
    const WellRing floor = WelltrisRing(24), rim = WelltrisRing(0), r21 = WelltrisRing(21), r20 = WelltrisRing(20);
    EXPECT_EQ(floor.left, 480);
    EXPECT_EQ(floor.bottom, 304);
    EXPECT_EQ(rim.left, 252);
    EXPECT_EQ(rim.right, 772);
    EXPECT_EQ(rim.top, 12);
    EXPECT_EQ(rim.bottom, 532);
    EXPECT_EQ(floor.left - r21.left, 18); // 6 for rings 23, 22, 21
    EXPECT_EQ(r21.left - r20.left, 7);
    // Wall 1's first square at the rim: the top of the right-hand band.
    const auto q = WelltrisWallQuad(8, 0);
    EXPECT_EQ(q[0], (std::pair<double, double>{772, 12}));
    EXPECT_EQ(q[3].first, WelltrisRing(1).right);
}
