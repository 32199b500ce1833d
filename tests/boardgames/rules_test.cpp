// Generators, evaluations and win tests of Tic Tac Toe, 3-D Tic Tac Toe,
// Tic Tac Toc Tuc Toe and Othello on small boards.
#include "boardgames/gamecatalogue.h"
#include "boardgames/linegames.h"
#include "boardgames/modSmart.h"
#include "boardgames/othello.h"
#include "platform/random.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

GamePosition Fresh(int game)
{
    CurrentGame = game;
    GamePosition p;
    RulesFor(game)->NewGame(p);
    return p;
}

void Play(GamePosition &p, int side, int c, int r)
{
    ApplyMove(p, MakeMove({side, c, r}));
}

TEST(TicTacToe, LinesInTestOrderAndEvaluation)
{
    GamePosition p = Fresh(117);
    EXPECT_FALSE(FindTicTacToeLine(p).found);
    // X X . / O O . : the table scores for X: row0 10, row1 -10, columns
    // X O . (7) nothing, diagonals X O . nothing and . O . -1.
    p.At(0, 0) = 1; p.At(1, 0) = 1; p.At(0, 1) = 6; p.At(1, 1) = 6;
    EXPECT_EQ(EvaluatePosition(p, 1), 10 - 10 - 1);
    EXPECT_EQ(EvaluatePosition(p, 6), -(10 - 10 - 1));

    struct Case {
        std::vector<std::pair<int, int>> cells;
        int column, row, direction;
    };
    const Case cases[] = {
        {{{0, 2}, {1, 2}, {2, 2}}, 0, 2, 0},
        {{{1, 0}, {1, 1}, {1, 2}}, 1, 0, 2},
        {{{0, 0}, {1, 1}, {2, 2}}, 0, 0, 1},
        {{{2, 0}, {1, 1}, {0, 2}}, 2, 0, 3},
    };
    for (const Case &c : cases)
        for (int side : {1, 6}) {
            GamePosition q = Fresh(117);
            for (auto [col, row] : c.cells)
                q.At(col, row) = side;
            const LineFound f = FindTicTacToeLine(q);
            ASSERT_TRUE(f.found);
            EXPECT_EQ(std::tie(f.column, f.row, f.direction, f.winner), std::tie(c.column, c.row, c.direction, side));
            EXPECT_TRUE(HasWon(q, side));
            EXPECT_FALSE(HasWon(q, 7 - side));
            EXPECT_EQ(EvaluatePosition(q, side), 1000000);
            EXPECT_EQ(EvaluatePosition(q, 7 - side), -1000000);
            MoveList l;
            GenerateMoves(q, 7 - side, l);
            EXPECT_EQ(l.MoveCount, 0) << "no moves after a line";
            EXPECT_EQ(RulesFor(117)->GameEndMessage(q), side == 1 ? "X wins!" : "O wins!");
        }
}

TEST(TicTacToe, FullBoardIsACatGame)
{
    GamePosition p = Fresh(117);
    const char *rows[] = {"XOX", "XOO", "OXX"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.At(c, r) = rows[r][c] == 'X' ? 1 : 6;
    EXPECT_EQ(RulesFor(117)->GameEndMessage(p), "Cat game!");
    p.At(2, 2) = 0;
    EXPECT_EQ(RulesFor(117)->GameEndMessage(p), QString());
}

TEST(Cube, The76LinesAreDistinctStraightAndAllWin)
{
    const auto &lines = Fill3DRows();
    std::set<std::set<int>> distinct;
    for (int i = 0; i < 76; ++i) {
        std::set<int> cells;
        for (int k = 0; k < 4; ++k) {
            const CubeCell &c = lines[i][k];
            ASSERT_TRUE(c.x >= 0 && c.x <= 3 && c.y >= 0 && c.y <= 3 && c.z >= 0 && c.z <= 3) << "line " << i;
            cells.insert(CubeIndex(c.x, c.y, c.z));
        }
        EXPECT_EQ(cells.size(), 4u);
        distinct.insert(cells);
        for (int side : {2, 11}) {
            GamePosition p = Fresh(116);
            for (const CubeCell &c : lines[i])
                p.Board[CubeIndex(c.x, c.y, c.z)] = side;
            const LineFound f = Find3DLine(p);
            ASSERT_TRUE(f.found) << "line " << i;
            EXPECT_EQ(f.index, i);
            EXPECT_EQ(f.winner, side);
            EXPECT_TRUE(HasWon(p, side));
            EXPECT_EQ(EvaluatePosition(p, side), 1000000);
            EXPECT_EQ(RulesFor(116)->GameEndMessage(p), side == 2 ? "Red wins!" : "Blue wins!");
        }
    }
    EXPECT_EQ(distinct.size(), 76u);
    // The table order: first the x rows, the space diagonals last.
    EXPECT_EQ(std::tie(lines[0][3].x, lines[0][3].y, lines[0][3].z), std::make_tuple(3, 0, 0));
    EXPECT_EQ(std::tie(lines[75][0].x, lines[75][0].y, lines[75][3].x, lines[75][3].y, lines[75][3].z),
              std::make_tuple(3, 3, 0, 0, 3));
}

TEST(Cube, GenerationOrderEvaluationAndOpening)
{
    GamePosition p = Fresh(116);
    MoveList l;
    GenerateMoves(p, 2, l);
    ASSERT_EQ(l.MoveCount, 64);
    EXPECT_EQ(MoveText(l.Moves[0]), "2 0 0 0");
    EXPECT_EQ(MoveText(l.Moves[1]), "2 0 0 1"); // z inner
    EXPECT_EQ(MoveText(l.Moves[4]), "2 0 1 0");
    EXPECT_EQ(MoveText(l.Moves[16]), "2 1 0 0");
    // Three red stones on a line and one blue alone.
    for (int x = 0; x < 3; ++x)
        p.Board[CubeIndex(x, 0, 0)] = 2;
    p.Board[CubeIndex(3, 3, 3)] = 11;
    const Score red = EvaluatePosition(p, 2);
    EXPECT_EQ(EvaluatePosition(p, 11), -red);
    EXPECT_GT(red, 1000);
    // Computer sides play at random until two stones lie on the board.
    GamePosition q = Fresh(116);
    EXPECT_EQ(RulesFor(116)->EffectiveKind(q, 9), 1);
    q.Board[0] = 2;
    EXPECT_EQ(RulesFor(116)->EffectiveKind(q, 9), 1);
    EXPECT_EQ(RulesFor(116)->EffectiveKind(q, 0), 0);
    q.Board[1] = 11;
    EXPECT_EQ(RulesFor(116)->EffectiveKind(q, 9), 9);
}

TEST(Cube, FullBoardWithoutLineIsACatGame)
{
    // A filled cube in which no line is one colour; per level, rows y = 0..3, x across.
    const char *levels[4] = {"RBBB BRRB RBRR RRRB", "BBRB BRRR BBBR RBBR", "BBRR BBRB RRBB BRBR",
                             "RRBR RBBR BRRR BBRB"};
    GamePosition p = Fresh(116);
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.Board[CubeIndex(x, y, z)] = levels[z][y * 5 + x] == 'R' ? 2 : 11;
    ASSERT_FALSE(Find3DLine(p).found);
    EXPECT_EQ(RulesFor(116)->GameEndMessage(p), "Cat game!");
    MoveList l;
    GenerateMoves(p, 2, l);
    EXPECT_EQ(l.MoveCount, 0);
    p.Board[CubeIndex(1, 1, 1)] = 0;
    EXPECT_EQ(RulesFor(116)->GameEndMessage(p), QString());
}

TEST(FiveInARow, BoundingBoxAndWinScan)
{
    GamePosition p = Fresh(105);
    EXPECT_EQ(p.MinColumn, 17);
    Play(p, 1, 8, 8);
    Play(p, 6, 3, 12);
    EXPECT_EQ(std::tie(p.MinColumn, p.MaxColumn, p.MinRow, p.MaxRow), std::make_tuple(3, 8, 8, 12));

    struct Case {
        int c, r, dx, dy, direction;
    };
    const Case cases[] = {{0, 0, 1, 0, 0}, {12, 16, 1, 0, 0}, {2, 3, 1, 1, 1}, {16, 12, 0, 1, 2}, {16, 0, -1, 1, 3}, {4, 12, -1, 1, 3}};
    for (const Case &c : cases)
        for (int side : {1, 6}) {
            GamePosition q = Fresh(105);
            for (int k = 0; k < 5; ++k)
                Play(q, side, c.c + k * c.dx, c.r + k * c.dy);
            const LineFound f = FindFiveInRow(q);
            ASSERT_TRUE(f.found);
            EXPECT_EQ(std::tie(f.column, f.row, f.direction, f.winner), std::tie(c.c, c.r, c.direction, side));
            EXPECT_TRUE(HasWon(q, side));
            MoveList l;
            GenerateMoves(q, side, l);
            EXPECT_EQ(l.MoveCount, 0);
        }
}

TEST(FiveInARow, FourAndGapScanRanges)
{
    // Four stones and the gap, the gap placed at each end of the window and
    // just outside the bounding box.
    struct Case {
        std::vector<std::pair<int, int>> stones;
        int gapColumn, gapRow;
        std::vector<std::pair<int, int>> crosses = {}; // X stones that spoil a window
    };
    const Case cases[] = {
        {{{5, 3}, {6, 3}, {7, 3}, {8, 3}}, 4, 3},     // east, gap left of the box
        {{{0, 3}, {1, 3}, {2, 3}, {3, 3}}, 4, 3},     // east at the left edge, gap right of the box
        {{{13, 0}, {14, 0}, {15, 0}, {16, 0}}, 12, 0}, // east at the right edge
        {{{5, 5}, {6, 6}, {7, 7}, {8, 8}}, 4, 4},     // south-east, gap above-left
        {{{9, 2}, {9, 3}, {9, 4}, {9, 5}}, 9, 1},     // south, gap above the box
        {{{9, 12}, {9, 13}, {9, 14}, {9, 16}}, 9, 15}, // south with a gap inside
        {{{8, 2}, {7, 3}, {6, 4}, {5, 5}}, 4, 6},     // south-west: the window from (8,2) comes first
        {{{8, 2}, {7, 3}, {6, 4}, {5, 5}}, 9, 1, {{4, 6}}}, // that end blocked: gap above-right
        {{{3, 0}, {2, 1}, {1, 2}, {0, 3}}, 4, -1},    // south-west cut off by the top edge: none
        {{{16, 12}, {15, 13}, {14, 14}, {13, 15}}, 12, 16},
    };
    for (const Case &c : cases) {
        GamePosition p = Fresh(105);
        for (auto [col, row] : c.stones)
            Play(p, 6, col, row);
        for (auto [col, row] : c.crosses)
            Play(p, 1, col, row);
        int col = -9, row = -9;
        const bool found = FindFourAndGap(p, 6, col, row);
        if (c.gapRow < 0) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found) << c.gapColumn << "," << c.gapRow;
        EXPECT_EQ(std::make_pair(col, row), std::make_pair(c.gapColumn, c.gapRow));
        EXPECT_FALSE(FindFourAndGap(p, 1, col, row));
        // X to move must block that gap; O to move takes it.
        MoveList l;
        GenerateMoves(p, 1, l);
        ASSERT_EQ(l.MoveCount, 1);
        EXPECT_EQ(MoveText(l.Moves[0]), QString("1 %1 %2").arg(c.gapColumn).arg(c.gapRow));
        GenerateMoves(p, 6, l);
        ASSERT_EQ(l.MoveCount, 1);
        EXPECT_EQ(MoveText(l.Moves[0]), QString("6 %1 %2").arg(c.gapColumn).arg(c.gapRow));
    }
}

TEST(FiveInARow, OwnWinBeforeBlockAndNeighbourhood)
{
    GamePosition p = Fresh(105);
    for (int c = 2; c <= 5; ++c)
        Play(p, 1, c, 2);
    for (int c = 2; c <= 5; ++c)
        Play(p, 6, c, 9);
    MoveList l;
    GenerateMoves(p, 6, l);
    ASSERT_EQ(l.MoveCount, 1);
    EXPECT_EQ(MoveText(l.Moves[0]), "6 1 9"); // its own win comes first

    GamePosition q = Fresh(105);
    Play(q, 1, 0, 0);
    GenerateMoves(q, 6, l);
    EXPECT_EQ(l.MoveCount, 3); // the box widened by one, clamped at the edge
    EXPECT_EQ(MoveText(l.Moves[0]), "6 0 1");
    EXPECT_EQ(MoveText(l.Moves[1]), "6 1 0");
    EXPECT_EQ(MoveText(l.Moves[2]), "6 1 1");
}

TEST(FiveInARow, EvaluationTablesAndRunningScore)
{
    GamePosition p = Fresh(105);
    Play(p, 1, 0, 0);
    // A corner stone lies in one east, one south-east and one south window.
    EXPECT_EQ(EvaluatePosition(p, 1), 30);
    EXPECT_EQ(EvaluatePosition(p, 6), -30);
    Play(p, 6, 16, 0); // east, south, south-west windows
    EXPECT_EQ(EvaluatePosition(p, 1), 30 - 30);

    // The running score the search reads stays equal to a full rescan.
    SeedRandom(11);
    const GameRules &rules = *RulesFor(105);
    for (int game = 0; game < 5; ++game) {
        GamePosition g = Fresh(105);
        for (int ply = 0; ply < 60; ++ply) {
            MoveList l;
            rules.GenerateMoves(g, g.SideToMove, l);
            if (l.MoveCount == 0)
                break;
            ApplyMove(g, l.Moves[RandomInt(l.MoveCount)]);
            ASSERT_EQ(rules.SearchEvaluate(g, 1), rules.EvaluatePosition(g, 1));
            ASSERT_EQ(rules.SearchEvaluate(g, 6), rules.EvaluatePosition(g, 6));
        }
    }
}

TEST(Othello, WeightTableBySymmetry)
{
    const auto &w = OthelloWeights();
    const Score row0[] = {50, 30, 40, 20, 20, 40, 30, 50};
    const Score row3[] = {20, 7, 15, 10, 10, 15, 7, 20};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(w[0][c], row0[c]);
        EXPECT_EQ(w[3][c], row3[c]);
        EXPECT_EQ(w[7][c], row0[c]);
    }
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(w[r][c], w[c][r]);
            EXPECT_EQ(w[r][c], w[7 - r][7 - c]);
            EXPECT_GT(w[r][c], 0);
        }
}

TEST(Othello, FlipsInSeveralDirectionsAndNeverPastAnEdge)
{
    GamePosition p = Fresh(103);
    p.Board.fill(0);
    // Black at (4,4) to play: white lines east, south and south-east ending in black,
    // a white line to the west that runs into the edge, and one north with a gap.
    for (int c = 5; c <= 6; ++c) p.At(c, 4) = OthelloWhite;
    p.At(7, 4) = OthelloBlack;
    for (int r = 5; r <= 6; ++r) p.At(4, r) = OthelloWhite;
    p.At(4, 7) = OthelloBlack;
    p.At(5, 5) = OthelloWhite;
    p.At(6, 6) = OthelloBlack;
    for (int c = 0; c <= 3; ++c) p.At(c, 4) = OthelloWhite; // to the edge, no black
    p.At(4, 3) = OthelloWhite;                               // then an empty cell at (4,2)
    p.At(4, 1) = OthelloBlack;
    EXPECT_TRUE(IsOthelloMove(p, 4, 4, OthelloBlack));
    PlaceDisc(p, 4, 4, OthelloBlack);
    for (int c = 5; c <= 6; ++c) EXPECT_EQ(p.At(c, 4), OthelloBlack);
    for (int r = 5; r <= 6; ++r) EXPECT_EQ(p.At(4, r), OthelloBlack);
    EXPECT_EQ(p.At(5, 5), OthelloBlack);
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(p.At(c, 4), OthelloWhite);
    EXPECT_EQ(p.At(4, 3), OthelloWhite);

    // A line of seven from the corner with nothing behind it turns nothing.
    GamePosition q = Fresh(103);
    q.Board.fill(0);
    for (int c = 1; c <= 7; ++c) q.At(c, 0) = OthelloWhite;
    EXPECT_FALSE(IsOthelloMove(q, 0, 0, OthelloBlack));
    PlaceDisc(q, 0, 0, OthelloBlack);
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(q.At(c, 0), OthelloWhite);
}

TEST(Othello, EvaluationAndEndOfGame)
{
    GamePosition p = Fresh(103);
    EXPECT_EQ(EvaluatePosition(p, OthelloBlack), 0);
    Play(p, OthelloBlack, 2, 4); // black (2,4) turns (3,4)
    EXPECT_EQ(p.SideToMove, OthelloWhite);
    // Black now has (2,4) 15, (3,4) 10, (3,3) 10, (4,4) 10; White (4,3) 10.
    EXPECT_EQ(EvaluatePosition(p, OthelloBlack), 15 + 10 + 10 + 10 - 10);
    EXPECT_FALSE(HasWon(p, OthelloBlack));

    const GameRules &rules = *RulesFor(103);
    EXPECT_EQ(rules.GameEndMessage(p), QString());
    GamePosition all = Fresh(103);
    all.Board.fill(0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            all.At(c, r) = OthelloBlack;
    EXPECT_EQ(rules.GameEndMessage(all), "Black: 64\nWhite: 0\n\nBlack wins!");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            all.At(c, r) = OthelloWhite;
    EXPECT_EQ(rules.GameEndMessage(all), "Black: 32\nWhite: 32\n\nGame tied!");
    // White still has a move while Black has none: the game goes on.
    GamePosition one = Fresh(103);
    one.Board.fill(0);
    one.At(0, 0) = OthelloWhite;
    one.At(1, 0) = OthelloBlack;
    EXPECT_EQ(rules.GameEndMessage(one), QString());
}

TEST(StartDialogLists, KindsOfferedPerGame)
{
    auto names = [](int game) {
        QStringList out;
        for (const PlayerEntry &e : PlayerEntries(game))
            out << e.name;
        return out;
    };
    EXPECT_EQ(names(117), QStringList({"Human", "Easy", "Hard"}));
    EXPECT_EQ(PlayerEntries(117)[2].kind, 5);
    EXPECT_EQ(InitialPlayerIndex(117, 0), 0);
    EXPECT_EQ(InitialPlayerIndex(117, 1), 1);
    EXPECT_EQ(InitialPlayerIndex(103, 1), 0);
    EXPECT_EQ(names(103), QStringList({"Human", "Random", "Generous", "Quick", "Thinker", "Ponderer",
                                       "Deep Ponderer", "Meditator", "Master"}));
    struct Case {
        int game;
        bool gentleman;
        QString strongest;
    };
    const Case cases[] = {{101, true, "Deep Ponderer"}, {102, true, "Meditator"}, {103, false, "Master"},
                          {104, true, "Master"},        {105, true, "Deep Ponderer"}, {106, true, "Master"},
                          {108, false, "Ponderer"},     {113, true, "Meditator"},     {114, true, "Deep Ponderer"},
                          {115, false, "Ponderer"},     {116, true, "Ponderer"},      {117, false, "Hard"}};
    for (const Case &c : cases) {
        const QStringList n = names(c.game);
        EXPECT_EQ(n.contains("Gentleman"), c.gentleman) << c.game;
        EXPECT_EQ(n.last(), c.strongest) << c.game;
        EXPECT_EQ(n.first(), "Human");
    }
    EXPECT_TRUE(PlayerEntries(999).empty());
    EXPECT_EQ(FindBoardGame(105)->firstSide, "Player X");
    EXPECT_EQ(FindBoardGame(117)->secondColor, 0xFF0000u);
}

} // namespace
