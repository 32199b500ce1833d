#include "puzzles/npuzzle.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {
// Rows of tile numbers, "." for the gap, as the harness prints them.
std::string Rows(const NPuzzleBoard &b)
{
    std::string out;
    for (int y = 0; y < b.N(); ++y) {
        for (int x = 0; x < b.N(); ++x) {
            const int t = b.TileAt(x, y);
            out += (x ? " " : "") + (t < 0 ? std::string(".") : std::to_string(t + 1));
        }
        out += "\n";
    }
    return out;
}

// Solvable from the solved board: inversions of the tiles in reading order,
// plus (for even sizes) the gap's row, keep the solved board's parity.
bool Solvable(const NPuzzleBoard &b)
{
    std::vector<int> tiles;
    for (int y = 0; y < b.N(); ++y)
        for (int x = 0; x < b.N(); ++x)
            if (b.TileAt(x, y) >= 0)
                tiles.push_back(b.TileAt(x, y));
    int inversions = 0;
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            inversions += tiles[i] > tiles[j];
    if (b.N() % 2 == 1)
        return inversions % 2 == 0;
    return (inversions + b.GapY()) % 2 == (b.N() - 1) % 2;
}
} // namespace

TEST(NPuzzleRules, PushesAlongTheGapsRowAndColumnOnly)
{
    NPuzzleBoard b(4);
    EXPECT_TRUE(b.Solved());
    EXPECT_TRUE(b.PushSquareTowardsOpen(1, 3)); // two places left of the gap: both tiles move
    EXPECT_EQ(Rows(b), "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 . 14 15\n");
    EXPECT_FALSE(b.Solved());
    EXPECT_FALSE(b.PushSquareTowardsOpen(2, 2)) << "neither row nor column of the gap";
    EXPECT_FALSE(b.PushSquareTowardsOpen(1, 3)) << "the gap itself";
    EXPECT_EQ(Rows(b), "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 . 14 15\n");
    EXPECT_TRUE(b.PushSquareTowardsOpen(1, 0)); // the whole column down
    EXPECT_EQ(Rows(b), "1 . 3 4\n5 2 7 8\n9 6 11 12\n13 10 14 15\n");
    EXPECT_EQ(b.GapX(), 1);
    EXPECT_EQ(b.GapY(), 0);
    EXPECT_TRUE(b.PushSquareTowardsOpen(1, 3));
    EXPECT_TRUE(b.PushSquareTowardsOpen(3, 3)); // towards the right
    EXPECT_TRUE(b.Solved());
}

TEST(NPuzzleRules, ScrambleAlwaysLeavesASolvablePuzzle)
{
    for (int n = NPuzzleMin; n <= NPuzzleMax; ++n)
        for (unsigned seed = 1; seed <= 40; ++seed) {
            std::mt19937 gen(seed * 131 + n);
            std::uniform_real_distribution<double> unit(0, 1);
            NPuzzleBoard b(n);
            b.Scramble([&] { return unit(gen); });
            EXPECT_TRUE(Solvable(b)) << n << " seed " << seed;
            EXPECT_FALSE(b.Solved()) << n << " seed " << seed;
            EXPECT_EQ(b.TileAt(b.GapX(), b.GapY()), -1);
        }
    // Scramble starts again from the solved board: a board already moved
    // and a fresh one end the same with the same numbers.
    auto numbers = [] {
        auto i = std::make_shared<int>(0);
        return [i] { return ((*i)++ * 37 % 100) / 100.0; };
    };
    NPuzzleBoard moved(5), fresh(5);
    moved.PushSquareTowardsOpen(0, 4);
    moved.Scramble(numbers());
    fresh.Scramble(numbers());
    EXPECT_EQ(Rows(moved), Rows(fresh));
}

TEST(NPuzzleRules, SizesFontsAndPieces)
{
    struct Case { int n, twips; double points; int top; };
    const Case cases[] = {{3, 1995, 72, 0}, {4, 1500, 44, 150}, {5, 1200, 36, 120}, {6, 990, 28, 150},
                          {7, 855, 24, 120}, {8, 750, 24, 90},  {9, 660, 20, 75},   {10, 600, 18, 75}};
    for (const Case &c : cases) {
        EXPECT_EQ(NPuzzleTileTwips(c.n), c.twips) << c.n;
        EXPECT_DOUBLE_EQ(NPuzzleFontFor(c.n).points, c.points) << c.n;
        EXPECT_EQ(NPuzzleFontFor(c.n).top, c.top) << c.n;
    }
    EXPECT_EQ(NPuzzlePiece(4, 6), (std::array<int, 3>{200, 100, 100}));
    EXPECT_EQ(NPuzzlePiece(3, 8), (std::array<int, 3>{266, 266, 133}));
}
