/*
 * Checks the N Queens board: numbered queens are placed on squares by column and row, a queen or
 * square is attacked along a row, column or either diagonal, and the board is solved when no queen
 * is attacked. Picture draws each square from QueenAt and Attacked, so whole boards are compared
 * as text. The layout tests fix square size, window size and queen start positions per board size,
 * and the target tests map a point to the square under it.
 */
#include "puzzles/nqueens.h"

#include <gtest/gtest.h>

namespace {
struct Square { int column, row; };

// Queens are numbered 0, 1, 2 in list order, and every placement must succeed.
QueensBoard With(int n, std::initializer_list<Square> squares)
{
    QueensBoard b(n);
    int q = 0;
    for (Square s : squares)
        EXPECT_TRUE(b.Place(q++, s.column, s.row));
    return b;
}

// The board as the harness prints it: Q safe queen, q attacked queen,
// # attacked empty square, . free.
std::string Picture(const QueensBoard &b)
{
    std::string out;
    for (int r = 0; r < b.N(); ++r) {
        for (int c = 0; c < b.N(); ++c)
            out += b.QueenAt(c, r) >= 0 ? (b.Attacked(c, r) ? 'q' : 'Q') : (b.Attacked(c, r) ? '#' : '.');
        out += '\n';
    }
    return out;
}
} // namespace

TEST(QueensRules, FourQueensSolution)
{
    const QueensBoard b = With(4, {{1, 0}, {3, 1}, {0, 2}, {2, 3}});
    EXPECT_EQ(Picture(b), "#Q##\n"
                          "###Q\n"
                          "Q###\n"
                          "##Q#\n");
    // No pair of queens attacks, so all four are safe.
    EXPECT_TRUE(b.AttackLines().empty());
    EXPECT_EQ(b.SafeQueens(), 4);
    EXPECT_TRUE(b.Solved());
}

TEST(QueensRules, RaysPassThroughQueensButNeverMarkTheirOwnSquare)
{
    const QueensBoard one = With(5, {{2, 2}});
    EXPECT_EQ(Picture(one), "#.#.#\n"
                            ".###.\n"
                            "##Q##\n"
                            ".###.\n"
                            "#.#.#\n");
    // Three on a diagonal: the outer two see each other through the middle one.
    const QueensBoard three = With(5, {{0, 0}, {2, 2}, {4, 4}});
    EXPECT_TRUE(three.Attacked(0, 0));
    EXPECT_TRUE(three.Attacked(4, 4));
    EXPECT_EQ(three.SafeQueens(), 0);
    const std::vector<std::pair<int, int>> lines = {{0, 1}, {0, 2}, {1, 2}};
    // AttackLines lists each attacking pair of queen numbers once, lower number first; 0 and 2 see
    // each other across queen 1.
    EXPECT_EQ(three.AttackLines(), lines);
    // Rows and columns count as well as both diagonals.
    const QueensBoard mixed = With(6, {{0, 5}, {5, 5}, {5, 0}, {3, 3}});
    // 0 and 1 share row 5, 1 and 2 column 5, 0 and 2 the diagonal where column plus row is 5, 1
    // and 3 the main diagonal; queen 3 and queen 0 share no line.
    const std::vector<std::pair<int, int>> mixedLines = {{0, 1}, {0, 2}, {1, 2}, {1, 3}};
    EXPECT_EQ(mixed.AttackLines(), mixedLines);
    EXPECT_FALSE(mixed.Solved());
}

TEST(QueensRules, PlacingAndTakingOff)
{
    QueensBoard b(4);
    ASSERT_TRUE(b.Place(0, 1, 1));
    // The refused queen stays unplaced, so SquareOf reports false for it.
    EXPECT_FALSE(b.Place(1, 1, 1)) << "the square is taken";
    int c = -1, r = -1;
    EXPECT_FALSE(b.SquareOf(1, c, r));
    EXPECT_FALSE(b.Place(1, 4, 0)) << "outside the board";
    // Placing a queen that is already on the board moves it and frees its old square.
    ASSERT_TRUE(b.Place(0, 2, 3)) << "a queen moves";
    EXPECT_EQ(b.QueenAt(1, 1), -1);
    ASSERT_TRUE(b.SquareOf(0, c, r));
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 3);
    b.Remove(0);
    EXPECT_EQ(b.PlacedCount(), 0);
    EXPECT_FALSE(b.Attacked(2, 0)) << "nothing attacks an empty board";
}

TEST(QueensRules, Layout)
{
    struct Case { int n, size; double width, height, startTop1; };
    // Boards up to 10 use squares of 660 and larger ones 360, each group with its own first start
    // top.
    const Case cases[] = {{4, 660, 6705, 4740, 1020},   {8, 660, 7080, 7380, 1020},
                          {10, 660, 8400, 8700, 1020},  {11, 360, 6705, 6060, 720},
                          {20, 360, 9000, 9300, 720}};
    for (const Case &c : cases) {
        const QueensLayout l = QueensLayoutFor(c.n);
        EXPECT_EQ(l.size, c.size) << c.n;
        EXPECT_DOUBLE_EQ(l.windowWidth, c.width) << c.n;
        EXPECT_DOUBLE_EQ(l.windowHeight, c.height) << c.n;
        EXPECT_DOUBLE_EQ(QueenStartTop(c.n, 1), c.startTop1) << c.n;
    }
    // The board is centred: (6585 minus 4 times 660) / 2 = 1972.5.
    EXPECT_DOUBLE_EQ(QueensBoardLeft(4, 6585), 1972.5);
}

TEST(QueensRules, TargetSquareUnderTheCentre)
{
    struct Case { double x, y; bool on; int column, row; };
    // Four queens, squares of 660, board left at 1000, top at 300.
    const Case cases[] = {
        {1000, 300, true, 0, 0},     {1659.9, 959.9, true, 0, 0}, {1660, 960, true, 1, 1},
        {999.5, 500, false, -1, 0},  {3639, 2939, true, 3, 3},    {3640, 500, false, 4, 0},
        {1200, 299, false, 0, -1},   {1200, 2940, false, 0, 4},
    };
    for (const Case &c : cases) {
        int column = 99, row = 99;
        EXPECT_EQ(QueenTargetSquare(4, 1000, c.x, c.y, column, row), c.on) << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
    EXPECT_EQ(QueensNextQuestion(7).toStdString(), "Would you like to try 8 queens?");
}
