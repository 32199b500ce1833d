// The position counter on games other than chess, and where self-play
// starts: a chess position, moves given first, a move that is not legal.
#include "boardgames/chess.h"
#include "boardgames/modSmart.h"
#include "boardgames/perft.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <gtest/gtest.h>

namespace {

TEST(Perft, CountsEveryGamesGenerator)
{
    struct Case {
        int game;
        int depth;
        std::uint64_t positions;
    };
    const Case cases[] = {
        {103, 1, 4}, {103, 3, 56}, {103, 6, 8200}, // Othello's published counts
        {104, 4, 2401},                            // seven columns, none full yet
        {117, 0, 1},  {117, 3, 504},               // Tic Tac Toe: 9 * 8 * 7
    };
    for (const Case &c : cases) {
        CurrentGame = c.game;
        GamePosition start;
        RulesFor(c.game)->NewGame(start);
        start.SideToMove = RulesFor(c.game)->FirstSide();
        EXPECT_EQ(CountPositions(start, c.depth), c.positions) << c.game << " depth " << c.depth;
        std::uint64_t total = 0;
        const auto divided = CountPositionsByFirstMove(start, c.depth);
        for (const auto &[move, count] : divided)
            total += count;
        if (c.depth > 0)
            EXPECT_EQ(total, c.positions) << c.game;
    }
    // Divided counts come in generation order, with the game's move texts.
    CurrentGame = 103;
    GamePosition start;
    RulesFor(103)->NewGame(start);
    start.SideToMove = RulesFor(103)->FirstSide();
    const auto divided = CountPositionsByFirstMove(start, 2);
    ASSERT_EQ(divided.size(), 4u);
    EXPECT_EQ(divided[0].first, "10 2 4");
    EXPECT_EQ(divided[0].second, 3u);
}

TEST(SelfPlayStart, AChessPositionsSideToMoveStarts)
{
    SelfPlayStart start;
    start.fen = QStringLiteral("4k3/8/8/8/8/8/3p4/4K3 b - - 0 1");
    SeedRandom(1);
    const SelfPlayResult r = PlaySelfGame(SuicideChessGame, 4, 4, 1, start);
    ASSERT_EQ(r.answers.size(), 1);
    // Black moves first: its pawn or its king.
    EXPECT_TRUE(r.answers[0].startsWith("3 6 ") || r.answers[0].startsWith("4 0 ")) << r.answers[0].toStdString();
    EXPECT_EQ(r.nextSide, ChessWhite);

    QString error;
    start.fen = QStringLiteral("4k3/8/8 b");
    EXPECT_FALSE(SelfPlayStartPosition(ChessGame, start, error));
    EXPECT_FALSE(error.isEmpty());
    start.fen = QStringLiteral("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_FALSE(SelfPlayStartPosition(103, start, error)) << "a FEN is for chess only";
    start.fen.clear();
    start.width = 5;
    start.height = 5;
    EXPECT_FALSE(SelfPlayStartPosition(ChessGame, start, error)) << "chess has no board size";
}

TEST(SelfPlayStart, GivenMovesArePlayedInTurnOrderAndChecked)
{
    SelfPlayStart start;
    start.movesFirst = {"4 6 4 4 0", "4 1 4 3 0", "6 7 5 5 0"};
    PlaySelfGame(ChessGame, 4, 4, 0, start);
    EXPECT_EQ(CurrentPosition.At(4, 4), WhitePawn);
    EXPECT_EQ(CurrentPosition.At(4, 3), BlackPawn);
    EXPECT_EQ(CurrentPosition.At(5, 5), WhiteKnight);
    EXPECT_EQ(CurrentPosition.SideToMove, ChessBlack);

    struct Case {
        QStringList moves;
        QString illegal;
    };
    const Case cases[] = {
        {{"4 6 4 4 0", "4 6 4 4 0"}, "4 6 4 4 0"},   // White's move again at Black's turn
        {{"4 6 4 3 0"}, "4 6 4 3 0"},                // three rows
        {{"4 6 4 4"}, "4 6 4 4"},                    // a text the generator never writes
        // Fool's mate, then one move too many.
        {{"5 6 5 5 0", "4 1 4 3 0", "6 6 6 4 0", "3 0 7 4 0", "0 6 0 5 0"}, "0 6 0 5 0"},
    };
    for (const Case &c : cases) {
        start.movesFirst = c.moves;
        const SelfPlayResult r = PlaySelfGame(ChessGame, 4, 4, 10, start);
        EXPECT_EQ(r.illegalMove, c.illegal) << c.moves.join(',').toStdString();
        EXPECT_TRUE(r.answers.isEmpty());
    }
    start.movesFirst = {"5 6 5 5 0", "4 1 4 3 0", "6 6 6 4 0", "3 0 7 4 0"};
    const SelfPlayResult mate = PlaySelfGame(ChessGame, 4, 4, 10, start);
    EXPECT_EQ(mate.endMessage, "Checkmate.  Black wins!");
    EXPECT_TRUE(mate.answers.isEmpty());
    EXPECT_TRUE(mate.illegalMove.isEmpty());
}

} // namespace
