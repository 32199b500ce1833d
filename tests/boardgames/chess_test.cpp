// Chess and Suicide Chess: the generator counted by perft through the
// engine's own operations, castling, en passant, promotion, compulsory
// captures and the end messages on small positions.
#include "boardgames/chess.h"
#include "boardgames/modSmart.h"
#include "boardgames/perft.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

GamePosition Fen(const char *fen)
{
    GamePosition p;
    QString error;
    EXPECT_TRUE(ReadChessFen(QString::fromLatin1(fen), p, error)) << fen << ": " << error.toStdString();
    return p;
}

QStringList Moves(int game, const GamePosition &pos)
{
    CurrentGame = game;
    MoveList list;
    GenerateMoves(pos, pos.SideToMove, list);
    QStringList out;
    for (int i = 0; i < list.MoveCount; ++i)
        out << MoveText(list.Moves[i]);
    return out;
}

TEST(Chess, PerftMatchesPublishedCountsWhereNoPromotionIsReachable)
{
    struct Case {
        const char *fen;
        int depth;
        std::uint64_t nodes;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, 20},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2, 400},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
        // Castling both ways, en passant, pins, a bishop and queen battery.
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, 48},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
        // Rook-and-pawn ending: en passant that would expose the king along the row.
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 1, 14},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 2, 191},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3, 2812},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
        // Kings and rooks only: castling through and out of attacks.
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 1, 26},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 2, 568},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 3, 13744},
    };
    CurrentGame = ChessGame;
    for (const Case &c : cases)
        EXPECT_EQ(CountPositions(Fen(c.fen), c.depth), c.nodes) << c.fen << " depth " << c.depth;
}

// The generator plays each move on its own board and takes it back, and
// skips the test for a piece that shields nothing; the reference here plays
// every move on a copy as a game does. Both sides of a position must list
// the same moves, and the count the evaluation uses must agree.
void ExpectMovesAsOnACopy(const GamePosition &pos, bool suicide, const std::string &where)
{
    const GameRules *rules = RulesFor(suicide ? SuicideChessGame : ChessGame);
    for (int side : {ChessWhite, ChessBlack}) {
        MoveList pseudo;
        PseudoMoves(pos, side, suicide, pseudo);
        bool capture = false;
        for (int i = 0; i < pseudo.MoveCount; ++i)
            capture = capture || pos.At(pseudo.Moves[i].Word(3), pseudo.Moves[i].Word(4)) != 0;
        QStringList expected;
        for (int i = 0; i < pseudo.MoveCount; ++i) {
            const Move &m = pseudo.Moves[i];
            if (suicide) {
                if (SuicideGameOver(pos) == 0 && (!capture || pos.At(m.Word(3), m.Word(4)) != 0))
                    expected << MoveText(m);
                continue;
            }
            GamePosition copy = pos;
            PlayChessMove(copy, m, false);
            if (!KingAttacked(copy, side))
                expected << MoveText(m);
        }
        MoveList list;
        rules->GenerateMoves(pos, side, list);
        QStringList got;
        for (int i = 0; i < list.MoveCount; ++i)
            got << MoveText(list.Moves[i]);
        EXPECT_EQ(got, expected) << where << " side " << side << (suicide ? " suicide" : "");
        EXPECT_EQ(ChessMoveCount(pos, side, suicide), expected.size()) << where << " side " << side << (suicide ? " suicide" : "");
    }
}

TEST(Chess, LegalMovesAndTheirCountMatchPlayingEachMoveOnACopy)
{
    const char *fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
        "4k3/8/8/2pP4/8/8/8/4K3 w - c6 0 1",       // en passant
        "8/8/8/K1pP3r/8/8/8/7k w - c6 0 1",        // en passant would bare the king on the row
        "4k3/8/8/8/3pP3/8/8/4K3 b - e3 0 1",
        "3qk3/2P5/8/8/8/8/5p2/4K1N1 w - - 0 1",    // promotions with and without capture
        "4k3/8/8/8/8/8/8/4K2R w K - 0 1",          // no capture anywhere
        "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1",       // a pinned bishop
        "4k3/4q3/8/8/8/8/4R3/4K3 w - - 0 1",       // a pinned rook that may take its pinner
        "4k3/8/8/8/7q/8/5B2/4K3 w - - 0 1",        // a pinned bishop on the pinning line
        "4k3/8/8/8/8/2b5/3N4/4K3 w - - 0 1",       // a pinned knight
        "4k3/8/8/8/1b6/8/3R4/4K2r w - - 0 1",      // in check, with a piece that can block
        "4k3/8/8/8/8/8/4P3/r3K2R w K - 0 1",       // castling past an attacked square
        "8/8/8/8/8/8/8/8 w - - 0 1",               // no pieces
        "8/3p4/8/8/8/8/3P4/8 w - - 0 1",           // no kings
        "k7/8/8/8/8/8/8/K1K4r w - - 0 1",          // two kings of one side
        "r1b1k2r/1P4P1/8/3pP3/8/8/1p4p1/R3K1NR w KQkq d6 0 1",
    };
    for (bool suicide : {false, true})
        for (const char *fen : fens)
            ExpectMovesAsOnACopy(Fen(fen), suicide, fen);
}

// Every position of random games, in both games: pins, checks, en passant
// and promotions come up in their many shapes.
TEST(Chess, LegalMovesAndTheirCountMatchPlayingEachMoveOnACopyThroughRandomGames)
{
    for (bool suicide : {false, true}) {
        const int game = suicide ? SuicideChessGame : ChessGame;
        const GameRules *rules = RulesFor(game);
        for (int seed = 1; seed <= 12; ++seed) {
            SeedRandom(seed);
            GamePosition pos;
            rules->NewGame(pos);
            for (int ply = 0; ply < 160; ++ply) {
                ExpectMovesAsOnACopy(pos, suicide, "seed " + std::to_string(seed) + " ply " + std::to_string(ply));
                if (::testing::Test::HasFailure())
                    return;
                MoveList list;
                rules->GenerateMoves(pos, pos.SideToMove, list);
                if (list.MoveCount == 0 || !rules->GameEndMessage(pos).isEmpty())
                    break;
                const int pick = std::min(list.MoveCount - 1, static_cast<int>(Rnd() * list.MoveCount));
                rules->PlayMove(pos, list.Moves[pick]);
                pos.SideToMove = rules->OpponentOf(pos.SideToMove);
            }
        }
    }
}

TEST(Chess, StartMovesComeInGenerationOrder)
{
    GamePosition p;
    RulesFor(ChessGame)->NewGame(p);
    const QStringList moves = Moves(ChessGame, p);
    ASSERT_EQ(moves.size(), 20);
    // Squares by column, then row: the a-pawn, the b-pawn, then the knight's
    // jumps in the order (-1, -2) before (1, -2).
    EXPECT_EQ(moves.mid(0, 6), (QStringList{"0 6 0 5 0", "0 6 0 4 0", "1 6 1 5 0", "1 6 1 4 0", "1 7 0 5 0", "1 7 2 5 0"}));
    for (const QString &m : moves)
        EXPECT_EQ(MoveText(ParseMoveText(m)), m);
}

TEST(Chess, CastlingIsRefusedInCheckThroughAttackOrAfterAMove)
{
    struct Case {
        const char *fen;
        bool kingSide, queenSide;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", true, true},
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", false, false},       // both rooks have moved
        {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", true, false},        // the column-0 rook has moved
        {"4k3/8/8/8/4r3/8/8/R3K2R w KQ - 0 1", false, false},    // in check
        {"4k3/8/8/8/5r2/8/8/R3K2R w KQ - 0 1", false, true},     // passes an attacked square
        {"4k3/8/8/8/3r4/8/8/R3K2R w KQ - 0 1", true, false},
        {"4k3/8/8/8/6r1/8/8/R3K2R w KQ - 0 1", false, true},     // lands on an attacked square
        {"4k3/8/8/8/1r6/8/8/R3K2R w KQ - 0 1", true, true},      // only the rook crosses b1
        {"4k3/8/8/8/8/8/8/RN2K1NR w KQ - 0 1", false, false},    // blocked
    };
    for (const Case &c : cases) {
        const QStringList moves = Moves(ChessGame, Fen(c.fen));
        EXPECT_EQ(moves.contains("4 7 6 7 0"), c.kingSide) << c.fen;
        EXPECT_EQ(moves.contains("4 7 2 7 0"), c.queenSide) << c.fen;
    }
    // The king's move and a rook taken on its corner both cost the right.
    CurrentGame = ChessGame;
    GamePosition p = Fen("4k3/8/8/8/8/8/6b1/R3K2R b KQ - 0 1");
    ApplyMove(p, QStringLiteral("6 6 7 7 0")); // the bishop takes the h1 rook
    EXPECT_NE(p.WhiteRook7Moved, 0);
    EXPECT_EQ(p.WhiteRook0Moved, 0);
    p = Fen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    ApplyMove(p, QStringLiteral("4 7 6 7 0"));
    EXPECT_EQ(p.At(5, 7), WhiteRook);
    EXPECT_EQ(p.At(7, 7), 0);
    EXPECT_NE(p.WhiteKingMoved, 0);
}

TEST(Chess, EnPassantOnlyRightAfterTheDoubleStep)
{
    CurrentGame = ChessGame;
    GamePosition p = Fen("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    ApplyMove(p, QStringLiteral("3 1 3 3 0"));
    EXPECT_EQ(p.EnPassantColumn, 3);
    ASSERT_TRUE(Moves(ChessGame, p).contains("4 3 3 2 0"));
    GamePosition taken = p;
    ApplyMove(taken, QStringLiteral("4 3 3 2 0"));
    EXPECT_EQ(taken.At(3, 3), 0);
    EXPECT_EQ(taken.At(3, 2), WhitePawn);
    // One waiting move each and the chance is gone.
    ApplyMove(p, QStringLiteral("4 7 3 7 0"));
    ApplyMove(p, QStringLiteral("4 0 3 0 0"));
    EXPECT_FALSE(Moves(ChessGame, p).contains("4 3 3 2 0"));
}

TEST(Chess, PawnsPromoteToAQueenOnly)
{
    CurrentGame = ChessGame;
    GamePosition p = Fen("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
    const QStringList moves = Moves(ChessGame, p);
    EXPECT_EQ(moves.filter(QRegularExpression("^0 1 ")), QStringList{"0 1 0 0 0"});
    ApplyMove(p, QStringLiteral("0 1 0 0 0"));
    EXPECT_EQ(p.At(0, 0), WhiteQueen);
}

TEST(Chess, EndMessages)
{
    struct Case {
        const char *fen;
        const char *message;
    };
    const Case cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 1", "Checkmate.  White wins!"},
        {"4k3/8/8/8/8/8/5PPP/3r2K1 w - - 0 1", "Checkmate.  Black wins!"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "Stalemate.  Tie game!"},
        {"7k/8/8/8/8/8/8/K7 w - - 0 1", "Not enough pieces to checkmate.  Tie game!"},
        {"7k/8/8/8/8/8/8/KN6 b - - 0 1", "Not enough pieces to checkmate.  Tie game!"},
        {"7k/8/8/8/8/8/8/KB6 w - - 0 1", "Not enough pieces to checkmate.  Tie game!"},
        {"7k/8/8/8/8/8/8/KNN5 w - - 0 1", ""},
        {"7k/8/8/8/8/8/8/KR6 w - - 99 1", ""},
        {"7k/8/8/8/8/8/8/KR6 w - - 100 1", "Fifty moves without a capture or a pawn move.  Tie game!"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RulesFor(ChessGame)->GameEndMessage(Fen(c.fen)), QString::fromLatin1(c.message)) << c.fen;
    EXPECT_EQ(ChessMoveMessage(Fen("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1"), false), "Check.");
    EXPECT_EQ(ChessMoveMessage(Fen("4k3/8/8/8/8/8/3R4/4K3 b - - 0 1"), false), "");
    // The checkmate is a win for the engine too.
    GamePosition mate = Fen("R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 1");
    EXPECT_EQ(ChessGameOver(mate), ChessWhite);
    EXPECT_TRUE(RulesFor(ChessGame)->HasWon(mate, ChessWhite));
    EXPECT_EQ(RulesFor(ChessGame)->EvaluatePosition(mate, ChessBlack), -WinScore);
}

TEST(Chess, QuietPliesCountUntilACaptureOrPawnMove)
{
    CurrentGame = ChessGame;
    GamePosition p;
    RulesFor(ChessGame)->NewGame(p);
    ApplyMove(p, QStringLiteral("6 7 5 5 0"));
    ApplyMove(p, QStringLiteral("6 0 5 2 0"));
    EXPECT_EQ(ChessQuietPlies(p), 2);
    ApplyMove(p, QStringLiteral("4 6 4 4 0"));
    EXPECT_EQ(ChessQuietPlies(p), 0);
}

TEST(Chess, FenFaultsAreNamed)
{
    for (const char *bad : {"", "8/8/8 w", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
                            "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "rnbqkbnr/ppppxppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - -3 1"}) {
        GamePosition p;
        QString error;
        EXPECT_FALSE(ReadChessFen(QString::fromLatin1(bad), p, error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

// The knights out and home again twice: the start position is there a
// third time after eight moves (the start itself counts).
TEST(Chess, ThreeRepetitionsTieTheGameThroughTheSession)
{
    const QStringList shuffle = {"6 7 5 5 0", "6 0 5 2 0", "5 5 6 7 0", "5 2 6 0 0"};
    for (int game : {ChessGame, SuicideChessGame}) {
        SelfPlayStart start;
        start.movesFirst = shuffle + shuffle.mid(0, 3);
        EXPECT_EQ(PlaySelfGame(game, 1, 1, 0, start).endMessage, "") << game;
        start.movesFirst << shuffle[3];
        const SelfPlayResult r = PlaySelfGame(game, 1, 1, 5, start);
        EXPECT_EQ(r.endMessage, "Same position three times.  Tie game!") << game;
        EXPECT_TRUE(r.answers.isEmpty()) << game;
        EXPECT_TRUE(r.illegalMove.isEmpty()) << game;
    }
}

TEST(Chess, RepetitionComparesSquaresSideFlagsAndEnPassantOnly)
{
    const GamePosition base = Fen("4k3/8/8/3pP3/8/8/8/R3K2R w KQ d6 0 1");
    struct Case {
        const char *fen;
        bool same;
    };
    const Case cases[] = {
        {"4k3/8/8/3pP3/8/8/8/R3K2R w KQ d6 37 9", true}, // the quiet-ply count does not matter
        {"4k3/8/8/3pP3/8/8/8/R3K2R w K d6 0 1", false},  // a castling right gone
        {"4k3/8/8/3pP3/8/8/8/R3K2R w KQ - 0 1", false},  // no en-passant capture any more
        {"4k3/8/8/3pP3/8/8/8/R3K1R1 w Q d6 0 1", false}, // a square differs
    };
    for (const Case &c : cases) {
        GamePosition other = Fen(c.fen);
        EXPECT_EQ(SameChessPosition(base, other), c.same) << c.fen;
    }
    GamePosition moved = base;
    moved.WhiteKingMoved = -1;
    EXPECT_FALSE(SameChessPosition(base, moved));
    GamePosition turned = base;
    turned.SideToMove = ChessBlack;
    EXPECT_FALSE(SameChessPosition(base, turned));
}

// Several draw rules at once: the first in the list decides.
TEST(Chess, DrawRulesComeInTheirOrder)
{
    struct Case {
        int game;
        const char *fen;
        const char *message;
    };
    const Case cases[] = {
        {ChessGame, "7k/8/8/8/8/8/8/KB6 w - - 100 1", "Not enough pieces to checkmate.  Tie game!"},
        {ChessGame, "7k/8/8/8/8/8/8/KR6 w - - 100 1", "Fifty moves without a capture or a pawn move.  Tie game!"},
        {ChessGame, "7k/8/8/8/8/8/8/KR6 w - - 99 1", "Same position three times.  Tie game!"},
        {SuicideChessGame, "8/8/8/4p3/4P3/8/8/8 w - - 100 1", "Fifty moves without a capture or a pawn move.  Tie game!"},
        {SuicideChessGame, "8/8/8/4p3/4P3/8/8/8 w - - 0 1", "Same position three times.  Tie game!"},
    };
    for (const Case &c : cases) {
        const GamePosition p = Fen(c.fen);
        const GameHistory thrice(3, p);
        EXPECT_EQ(RulesFor(c.game)->GameEndMessageWithHistory(p, thrice), QString::fromLatin1(c.message)) << c.fen;
        // Without the game so far there is no repetition to see.
        EXPECT_EQ(RulesFor(c.game)->GameEndMessageWithHistory(p, GameHistory(1, p)), RulesFor(c.game)->GameEndMessage(p));
    }
}

TEST(Chess, CheckIsNotedAfterATurnInChessOnly)
{
    const GamePosition checked = Fen("4k3/8/8/8/8/8/4R3/4K3 b - - 0 1");
    EXPECT_EQ(RulesFor(ChessGame)->MoveMessage(checked), "Check.");
    EXPECT_EQ(RulesFor(SuicideChessGame)->MoveMessage(checked), "");
    EXPECT_EQ(RulesFor(ChessGame)->MoveMessage(Fen("4k3/8/8/8/8/8/3R4/4K3 b - - 0 1")), "");
}

// A mate in one: Quick plays it, Gentleman leaves it.
TEST(Chess, QuickTakesTheMateGentlemanDeclinesIt)
{
    for (int kind : {4, 3}) {
        CurrentGame = ChessGame;
        CurrentPosition = Fen("k7/8/1K6/8/8/8/8/7R w - - 0 1");
        const QString answer = ChooseComputerMove(kind);
        if (kind == 4)
            EXPECT_EQ(answer, "7 7 7 0 0");
        else
            EXPECT_NE(answer, "7 7 7 0 0");
    }
}

TEST(SuicideChess, CapturesAreCompulsoryButEnPassantIsNoCapture)
{
    // White's e5 pawn may take d6; nothing else may move.
    EXPECT_EQ(Moves(SuicideChessGame, Fen("4k3/8/3p4/4P3/8/8/8/4K3 w - - 0 1")), QStringList{"4 3 3 2 0"});
    // An en-passant chance alone forces nothing.
    const QStringList open = Moves(SuicideChessGame, Fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"));
    EXPECT_TRUE(open.contains("4 3 3 2 0"));
    EXPECT_TRUE(open.contains("4 3 4 2 0"));
    EXPECT_TRUE(open.contains("4 7 3 7 0"));
    // With a real capture elsewhere, the en-passant move is dropped too.
    EXPECT_EQ(Moves(SuicideChessGame, Fen("4k3/8/5n2/3pP3/8/8/8/4K3 w - d6 0 1")), QStringList{"4 3 5 2 0"});
    // What the window tells a player who clicks a piece that may not move.
    EXPECT_TRUE(SuicideCaptureDue(Fen("4k3/8/3p4/4P3/8/8/8/4K3 w - - 0 1"), ChessWhite));
    EXPECT_FALSE(SuicideCaptureDue(Fen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"), ChessWhite));
    EXPECT_TRUE(SuicideCaptureDue(Fen("4k3/8/3p4/4P3/8/8/8/4K3 w - - 0 1"), ChessBlack));
}

TEST(SuicideChess, BothSidesPromoteToTheirOwnPieces)
{
    CurrentGame = SuicideChessGame;
    EXPECT_EQ(Moves(SuicideChessGame, Fen("8/P7/8/8/8/8/8/7k w - - 0 1")).filter(QRegularExpression("^0 1 ")),
              (QStringList{"0 1 0 0 15", "0 1 0 0 14", "0 1 0 0 13", "0 1 0 0 12"}));
    EXPECT_EQ(Moves(SuicideChessGame, Fen("K7/8/8/8/8/8/7p/8 b - - 0 1")),
              (QStringList{"7 6 7 7 25", "7 6 7 7 24", "7 6 7 7 23", "7 6 7 7 22"}));
    for (int piece : {25, 24, 23, 22}) {
        GamePosition p = Fen("K7/8/8/8/8/8/7p/8 b - - 0 1");
        ApplyMove(p, QStringLiteral("7 6 7 7 %1").arg(piece));
        EXPECT_EQ(p.At(7, 7), piece);
    }
    // No choice made, or another side's piece named: a queen of the mover.
    for (const char *text : {"7 6 7 7 0", "7 6 7 7 15"}) {
        GamePosition p = Fen("K7/8/8/8/8/8/7p/8 b - - 0 1");
        ApplyMove(p, QString::fromLatin1(text));
        EXPECT_EQ(p.At(7, 7), BlackQueen) << text;
    }
}

TEST(SuicideChess, LosingEveryPieceWins)
{
    const GameRules &rules = *RulesFor(SuicideChessGame);
    CurrentGame = SuicideChessGame;
    GamePosition p = Fen("8/8/8/8/8/8/1p6/K7 w - - 0 1");
    ASSERT_EQ(Moves(SuicideChessGame, p), QStringList{"0 7 1 6 0"});
    ApplyMove(p, QStringLiteral("0 7 1 6 0"));
    EXPECT_EQ(SuicideGameOver(p), ChessBlack);
    EXPECT_TRUE(rules.HasWon(p, ChessBlack));
    EXPECT_EQ(rules.GameEndMessage(p), "Black wins!");
    EXPECT_TRUE(Moves(SuicideChessGame, p).isEmpty());
    EXPECT_EQ(rules.EvaluatePosition(p, ChessBlack), WinScore);
    // Blocked pawns facing each other: nobody can move.
    EXPECT_EQ(rules.GameEndMessage(Fen("8/8/8/4p3/4P3/8/8/8 w - - 0 1")), "Neither side can move.  Tie game!");
    // Fewer pieces of one's own score higher.
    const GamePosition fewer = Fen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    const GamePosition more = Fen("4k3/8/8/8/8/8/8/3QK3 w - - 0 1");
    EXPECT_GT(rules.EvaluatePosition(fewer, ChessWhite), rules.EvaluatePosition(more, ChessWhite));
}

} // namespace
