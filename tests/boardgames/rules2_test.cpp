// Generators, evaluations, win tests and counters of Checkers, Connect Four,
// Quatro, Mancala and Divovo Zirarud on small fixtures.
#include "boardgames/checkers.h"
#include "boardgames/connect4.h"
#include "boardgames/mancala.h"
#include "boardgames/modSmart.h"
#include "boardgames/quatro.h"
#include "boardgames/rodentroundup.h"
#include "platform/random.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::vector<QString> Texts(const MoveList &list)
{
    std::vector<QString> out;
    for (int i = 0; i < list.MoveCount; ++i)
        out.push_back(MoveText(list.Moves[i]));
    return out;
}

std::vector<QString> MovesOf(int game, const GamePosition &pos, int side)
{
    CurrentGame = game;
    MoveList list;
    GenerateMoves(pos, side, list);
    return Texts(list);
}

// An empty checkers board with pieces placed, Red to move.
GamePosition CheckersBoard(std::initializer_list<std::tuple<int, int, int>> pieces, int toMove = CheckersRed)
{
    GamePosition p;
    for (auto [c, r, piece] : pieces)
        p.At(c, r) = static_cast<std::int16_t>(piece);
    p.SideToMove = toMove;
    return p;
}

TEST(Checkers, StartGenerationOrderAndSteps)
{
    CurrentGame = 102;
    GamePosition p;
    RulesFor(102)->NewGame(p);
    // Red's men of row 5, columns outer, each trying direction 5 then 7.
    const std::vector<QString> expected = {"0 5 1 4", "2 5 1 4", "2 5 3 4", "4 5 3 4", "4 5 5 4", "6 5 5 4", "6 5 7 4"};
    EXPECT_EQ(MovesOf(102, p, CheckersRed), expected);
    EXPECT_EQ(MovesOf(102, p, CheckersBlack).size(), 7u);
    EXPECT_EQ(EvaluatePosition(p, CheckersRed), -EvaluatePosition(p, CheckersBlack));
}

TEST(Checkers, CaptureChainsAreWholeMoves)
{
    struct Case {
        const char *name;
        GamePosition position;
        std::vector<QString> moves;
    };
    const Case cases[] = {
        {"double capture is one move",
         CheckersBoard({{1, 6, CheckersRedMan}, {2, 5, CheckersBlackMan}, {4, 3, CheckersBlackMan}, {7, 0, CheckersBlackKing}}),
         {"1 6 3 4 5 2"}},
        {"a man reaching the far row mid-chain stays a man",
         CheckersBoard({{1, 2, CheckersRedMan}, {2, 1, CheckersBlackMan}, {4, 1, CheckersBlackMan}}),
         {"1 2 3 0"}},
        {"a king's chains branch",
         CheckersBoard({{2, 5, CheckersRedKing}, {3, 4, CheckersBlackMan}, {3, 2, CheckersBlackMan}, {5, 2, CheckersBlackMan}, {5, 4, CheckersBlackMan}}),
         {"2 5 4 3 6 5", "2 5 4 3 2 1", "2 5 4 3 6 1"}},
        {"no step while a capture exists anywhere",
         CheckersBoard({{0, 7, CheckersRedMan}, {5, 6, CheckersRedMan}, {4, 5, CheckersBlackMan}}),
         {"5 6 3 4"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MovesOf(102, c.position, CheckersRed), c.moves) << c.name;

    // The chain that stops on the far row crowns at its end; (4,1) stays.
    GamePosition p = cases[1].position;
    ApplyMove(p, QStringLiteral("1 2 3 0"));
    EXPECT_EQ(p.At(3, 0), CheckersRedKing);
    EXPECT_EQ(p.At(2, 1), 0);
    EXPECT_EQ(p.At(4, 1), CheckersBlackMan);
    EXPECT_EQ(p.At(1, 2), 0);
    // A king's branch removes every jumped piece.
    GamePosition k = cases[2].position;
    ApplyMove(k, QStringLiteral("2 5 4 3 6 5"));
    EXPECT_EQ(k.At(6, 5), CheckersRedKing);
    EXPECT_EQ(k.At(3, 4), 0);
    EXPECT_EQ(k.At(5, 4), 0);
    EXPECT_EQ(k.At(3, 2), CheckersBlackMan);
}

// A side that cannot move loses: the position is won for the other side.
GamePosition WinInOne()
{
    return CheckersBoard({{1, 6, CheckersRedMan}, {3, 6, CheckersRedKing}, {6, 5, CheckersRedMan}, {7, 4, CheckersRedMan}, {0, 5, CheckersBlackMan}});
}

// The same rules with the win test always false.
class CheckersWithoutWins final : public GameRules
{
public:
    explicit CheckersWithoutWins(const GameRules &base) : base_(base) {}
    void GenerateMoves(const GamePosition &p, int s, MoveList &l) const override { base_.GenerateMoves(p, s, l); }
    void PlayMove(GamePosition &p, const Move &m) const override { base_.PlayMove(p, m); }
    Score EvaluatePosition(const GamePosition &p, int s) const override { return base_.EvaluatePosition(p, s); }
    bool HasWon(const GamePosition &, int) const override { return false; }
    int OpponentOf(int s) const override { return base_.OpponentOf(s); }
    int FirstSide() const override { return base_.FirstSide(); }
    int SecondSide() const override { return base_.SecondSide(); }
    void NewGame(GamePosition &p) const override { base_.NewGame(p); }
    QString GameEndMessage(const GamePosition &p) const override { return base_.GameEndMessage(p); }

private:
    const GameRules &base_;
};

TEST(Checkers, EveryKindTakesAWinInOne)
{
    CurrentGame = 102;
    GamePosition after = WinInOne();
    ApplyMove(after, QStringLiteral("3 6 2 7"));
    EXPECT_TRUE(HasWon(after, CheckersRed));
    EXPECT_FALSE(HasWon(after, CheckersBlack));
    EXPECT_FALSE(HasWon(WinInOne(), CheckersRed)) << "Red is to move: nothing is won yet";
    EXPECT_EQ(RulesFor(102)->GameEndMessage(after), "Red wins!");

    for (int kind = 4; kind <= 8; ++kind) {
        CurrentPosition = WinInOne();
        EXPECT_EQ(ChooseComputerMove(kind), "3 6 2 7") << PlayerKindName(kind).toStdString();
    }
    CurrentPosition = WinInOne();
    EXPECT_NE(ChooseComputerMove(3), "3 6 2 7") << "Gentleman declines a win while another move exists";

    // Without the win test, a found win scores as a draw and Thinker up turn it down.
    CheckersWithoutWins blind(*RulesFor(102));
    RegisterGameRules(102, &blind);
    CurrentPosition = WinInOne();
    EXPECT_EQ(ChooseComputerMove(4), "3 6 2 7");
    for (int kind = 5; kind <= 8; ++kind) {
        CurrentPosition = WinInOne();
        EXPECT_EQ(ChooseComputerMove(kind), "1 6 2 5") << PlayerKindName(kind).toStdString();
    }
    RegisterGameRules(102, nullptr);
}

TEST(Checkers, QuietTurnsDrawAfterFortyEach)
{
    CurrentGame = 102;
    const GameRules &rules = *RulesFor(102);
    const GamePosition start = CheckersBoard({{2, 5, CheckersRedKing}, {4, 5, CheckersRedMan}, {0, 1, CheckersBlackKing}, {6, 1, CheckersBlackMan}});
    struct Case {
        const char *move;
        int turnsAfter;
        const char *message;
    };
    const Case cases[] = {
        {"2 5 1 4", 80, "No capture and no man moved in 40 moves each.\nIt's a draw!"},
        {"4 5 3 4", 0, ""},
    };
    for (const Case &c : cases) {
        GamePosition p = start;
        SetCheckersQuietTurns(p, 79);
        EXPECT_EQ(rules.GameEndMessage(p), QString());
        ApplyMove(p, QString::fromLatin1(c.move));
        EXPECT_EQ(CheckersQuietTurns(p), c.turnsAfter) << c.move;
        EXPECT_EQ(rules.GameEndMessage(p), QString::fromLatin1(c.message)) << c.move;
    }
    // A capture starts the count again; a side without a move loses before any draw.
    GamePosition cap = CheckersBoard({{2, 5, CheckersRedKing}, {3, 4, CheckersBlackMan}, {0, 1, CheckersBlackKing}});
    SetCheckersQuietTurns(cap, 79);
    ApplyMove(cap, QStringLiteral("2 5 4 3"));
    EXPECT_EQ(CheckersQuietTurns(cap), 0);
    GamePosition stuck = WinInOne();
    ApplyMove(stuck, QStringLiteral("3 6 2 7"));
    SetCheckersQuietTurns(stuck, 90);
    EXPECT_EQ(rules.GameEndMessage(stuck), "Red wins!");
    // The search ignores the counter.
    GamePosition counted = start;
    SetCheckersQuietTurns(counted, 50);
    EXPECT_EQ(EvaluatePosition(counted, CheckersRed), EvaluatePosition(start, CheckersRed));
}

TEST(ConnectFour, WindowScoresAndLines)
{
    CurrentGame = 104;
    GamePosition p;
    // Three Red discs across row 5; the fourth cell (3, 5) can be played at once.
    for (int c = 0; c < 3; ++c)
        p.At(c, 5) = Connect4Red;
    EXPECT_EQ(WindowScore(p, 0, 5, 0, Connect4Red), 10000);
    EXPECT_EQ(WindowScore(p, 0, 5, 0, Connect4Black), -10000);
    // The same three in row 4 over an empty cell hang in the air.
    GamePosition q;
    for (int c = 0; c < 3; ++c) {
        q.At(c, 5) = Connect4Black;
        q.At(c, 4) = Connect4Red;
    }
    q.At(4, 5) = Connect4Black;
    EXPECT_EQ(WindowScore(q, 0, 4, 0, Connect4Red), 3000);
    EXPECT_EQ(WindowScore(q, 0, 4, 0, Connect4Black), -3000);
    p.At(3, 5) = Connect4Black;
    EXPECT_EQ(WindowScore(p, 0, 5, 0, Connect4Red), 0) << "a mixed window is worth nothing";

    // One disc completing two lines: the later one in examination order is reported.
    GamePosition two;
    for (int c = 0; c < 4; ++c)
        two.At(c, 5) = Connect4Red;
    for (int r = 2; r < 5; ++r)
        two.At(3, r) = Connect4Red;
    const FourInLine line = FindFourInLine(two);
    ASSERT_TRUE(line.found);
    EXPECT_EQ(std::make_tuple(line.column, line.row, line.direction, line.winner), std::make_tuple(3, 2, 2, Connect4Red));
    EXPECT_TRUE(HasWon(two, Connect4Red));
    EXPECT_TRUE(MovesOf(104, two, Connect4Black).empty());
    EXPECT_EQ(RulesFor(104)->GameEndMessage(two), "Red wins!");
    EXPECT_EQ(ConnectFourWindows().size(), 69u);
}

TEST(ConnectFour, ColumnsFillAndAFullBoardIsADraw)
{
    CurrentGame = 104;
    GamePosition p;
    RulesFor(104)->NewGame(p);
    for (int r = 5; r >= 1; --r)
        p.At(2, r) = r % 2 ? Connect4Red : Connect4Black;
    const std::vector<QString> expected = {"2 0 5", "2 1 5", "2 2 0", "2 3 5", "2 4 5", "2 5 5", "2 6 5"};
    EXPECT_EQ(MovesOf(104, p, Connect4Red), expected);
    p.At(2, 0) = Connect4Black;
    EXPECT_EQ(MovesOf(104, p, Connect4Red).size(), 6u) << "a full column takes no disc";

    // A board filled with no line.
    const char *rows[] = {"RBRRBRR", "BBRBRBB", "BRBRBBR", "BRBBRRR", "RBRRRBB", "RBBBRRB"};
    GamePosition full;
    for (int c = 0; c <= 6; ++c)
        for (int r = 0; r <= 5; ++r)
            full.At(c, r) = rows[r][c] == 'R' ? Connect4Red : Connect4Black;
    ASSERT_FALSE(FindFourInLine(full).found);
    EXPECT_EQ(RulesFor(104)->GameEndMessage(full), "It's a draw!");
}

GamePosition QuatroStart()
{
    CurrentGame = 114;
    GamePosition p;
    RulesFor(114)->NewGame(p);
    return p;
}

TEST(Quatro, LinesNameTheHighestSharedAttribute)
{
    struct Case {
        const char *name;
        std::vector<std::array<int, 4>> placements; // piece, column, row, side
        QString message;
    };
    const Case cases[] = {
        {"blue over large", {{12, 0, 0, 11}, {13, 1, 0, 11}, {14, 2, 0, 11}, {15, 3, 0, 11}},
         "These four pieces are all blue.\nBlue wins!"},
        {"mixed owners: the fourth piece's side wins", {{4, 0, 1, 2}, {12, 1, 1, 11}, {5, 2, 1, 2}, {13, 3, 1, 11}},
         "These four pieces are all large.\nBlue wins!"},
        {"open on the rising diagonal", {{0, 3, 0, 2}, {10, 2, 1, 11}, {4, 1, 2, 11}, {2, 0, 3, 2}},
         "These four pieces are all open.\nRed wins!"},
        {"nothing shared", {{0, 0, 2, 2}, {7, 1, 2, 2}, {9, 2, 2, 11}, {14, 3, 2, 11}}, ""},
    };
    for (const Case &c : cases) {
        GamePosition p = QuatroStart();
        for (const auto &pl : c.placements) {
            p.SideToMove = pl[3];
            ApplyMove(p, MakeMove({pl[0], pl[1], pl[2]}));
        }
        EXPECT_EQ(RulesFor(114)->GameEndMessage(p), c.message) << c.name;
        EXPECT_EQ(MovesOf(114, p, p.SideToMove).empty(), !c.message.isEmpty()) << c.name;
    }
}

TEST(Quatro, GeneratorFollowsTheSideToMoveAndKindsStartEasy)
{
    GamePosition p = QuatroStart();
    const std::vector<QString> red = MovesOf(114, p, QuatroBlue); // the side asked for is ignored
    ASSERT_EQ(red.size(), 128u);
    EXPECT_EQ(red[0], "0 0 0");
    EXPECT_EQ(red[1], "0 0 1");
    EXPECT_EQ(red[4], "0 1 0");
    EXPECT_EQ(red[16], "1 0 0");
    p.SideToMove = QuatroBlue;
    EXPECT_EQ(MovesOf(114, p, QuatroRed)[0], "8 0 0");

    const GameRules &rules = *RulesFor(114);
    struct Case {
        int placed, kind, plays;
    };
    const Case cases[] = {{0, 9, 1}, {1, 4, 1}, {2, 7, 5}, {3, 6, 5}, {3, 8, 8}, {2, 4, 4}, {4, 7, 7}, {0, 0, 0}};
    for (const Case &c : cases) {
        GamePosition q = QuatroStart();
        for (int i = 0; i < c.placed; ++i) {
            q.SideToMove = i % 2 ? QuatroBlue : QuatroRed;
            ApplyMove(q, MakeMove({i % 2 ? 8 + i : i, i, 3}));
        }
        EXPECT_EQ(rules.EffectiveKind(q, c.kind), c.plays) << c.placed << " placed, kind " << c.kind;
    }
}

TEST(Quatro, EvaluationCountsSupplies)
{
    GamePosition p = QuatroStart();
    // Piece 0 (open square small red) alone on the board, the rest unplayed:
    // each line through (0,0) scores per bit mine-2 and 2-theirs where >= 3.
    p.SideToMove = QuatroRed;
    ApplyMove(p, MakeMove({0, 0, 0}));
    // Red keeps 7 pieces: bits 1, 2, 4 clear in 3 of them, bit 8 clear in all 7.
    // Blue's 8: bits 1, 2, 4 clear in 4, bit 8 clear in none.
    const Score perLine = 3 * ((3 - 2) + (2 - 4)) + (7 - 2);
    EXPECT_EQ(EvaluatePosition(p, QuatroRed), 3 * perLine);
    EXPECT_EQ(Supply(p, QuatroRed, 8, 0), 7);
    EXPECT_EQ(Supply(p, QuatroBlue, 1, 1), 4);
    // Two pieces sharing bits: 10 mine (mine - 1) - 10 theirs (theirs - 1).
    GamePosition q = QuatroStart();
    q.At(0, 0) = 0;
    q.At(1, 0) = 8;
    q.Board[QuatroSupplyCell + 0] = 0;
    q.Board[QuatroSupplyCell + 8] = 0;
    // Bits 1, 2, 4 clear in both: Red has 3 left with each clear, Blue 3.
    EXPECT_EQ(LineScore(q, QuatroLines()[0], QuatroRed), 3 * (10 * 3 * 2 - 10 * 3 * 2));
}

GamePosition MancalaStart()
{
    CurrentGame = 108;
    GamePosition p;
    RulesFor(108)->NewGame(p);
    return p;
}

std::vector<int> Row(const GamePosition &p, int side)
{
    std::vector<int> v;
    for (int i = 0; i <= 6; ++i)
        v.push_back(p.At(i, MancalaRow(side)));
    return v;
}

TEST(Mancala, SowingPassesTheStartCapturesAndEarnsTurns)
{
    // Thirteen stones go once round and skip their own pit.
    GamePosition p;
    p.At(0, 0) = 13;
    EXPECT_FALSE(Sow(p, MancalaRed, 0));
    EXPECT_EQ(Row(p, MancalaRed), (std::vector<int>{0, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Row(p, MancalaBlue), (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));

    // Ending in an own empty pit captures only when the opposite pit has stones.
    GamePosition q;
    q.At(0, 0) = 1;      // Red pit 0 sows into pit 1 (empty)
    q.At(4, 1) = 5;      // Blue pit 4 faces Red pit 1
    EXPECT_FALSE(Sow(q, MancalaRed, 0));
    EXPECT_EQ(Row(q, MancalaRed), (std::vector<int>{0, 0, 0, 0, 0, 0, 6}));
    EXPECT_EQ(q.At(4, 1), 0);
    GamePosition r;
    r.At(0, 0) = 1;
    r.At(3, 1) = 5;
    Sow(r, MancalaRed, 0);
    EXPECT_EQ(Row(r, MancalaRed), (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));

    // The stones the window carries: the sowing bin by bin, then a capture's
    // opposite stones and the last one sown into the store.
    GamePosition qs;
    qs.At(0, 0) = 1;
    qs.At(4, 1) = 2;
    std::vector<StoneStep> steps;
    Sow(qs, MancalaRed, 0, &steps);
    const std::vector<StoneStep> captured = {
        {6, 7, false}, {1, RedStoreBin, true}, {1, RedStoreBin, true}, {7, RedStoreBin, true}};
    EXPECT_EQ(steps, captured);
    // Blue's stones pass Blue's store and Red's pits and skip nothing else;
    // the last lands in Blue's empty pit 1 facing the stone just sown there.
    GamePosition round;
    round.At(5, 1) = 9;
    steps.clear();
    Sow(round, MancalaBlue, 5, &steps);
    std::vector<StoneStep> expected;
    for (int to : {BlueStoreBin, 6, 7, 8, 9, 10, 11, 5, 4})
        expected.push_back({0, to, false});
    expected.push_back({10, BlueStoreBin, true});
    expected.push_back({4, BlueStoreBin, true});
    EXPECT_EQ(steps, expected);

    // Landing in the store moves again; the generator chains such turns.
    GamePosition s = MancalaStart();
    EXPECT_TRUE(Sow(s, MancalaRed, 2));
    const std::vector<QString> moves = MovesOf(108, MancalaStart(), MancalaRed);
    const std::vector<QString> chained = {"2 0", "2 1", "2 3", "2 4", "2 5", "2 20", "2 21", "2 23", "2 24", "2 25"};
    EXPECT_EQ(moves, chained);

    // A store landing that leaves the side without stones ends the turn.
    GamePosition last;
    last.At(5, 0) = 1;
    last.At(2, 1) = 4;
    EXPECT_EQ(MovesOf(108, last, MancalaRed), std::vector<QString>{"2 5"});
}

TEST(Mancala, RunsKeepTheirDigitsThroughText)
{
    // A leading zero and a run longer than any number both come back unchanged.
    for (const char *text : {"2 05", "11 0", "2 23", "2 54321054321", "11 0123450123450"}) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(MoveText(ParseMoveText(t)), t);
    }
    const Move m = ParseMoveText(QStringLiteral("2 05"));
    EXPECT_EQ(MancalaPits(m), (std::vector<int>{0, 5}));
    EXPECT_EQ(MancalaPits(ParseMoveText(QStringLiteral("2 23"))), (std::vector<int>{2, 3}));

    // Pits 6 5 4 3 2 1: every generated turn survives its text, and the
    // turn that sows each pit straight into the store is 21 pits long.
    GamePosition p;
    for (int pit = 0; pit <= 5; ++pit)
        p.At(pit, 0) = 6 - pit;
    for (int pit = 0; pit <= 5; ++pit)
        p.At(pit, 1) = 4;
    CurrentGame = 108;
    MoveList list;
    GenerateMoves(p, MancalaRed, list);
    EXPECT_EQ(list.MoveCount, MaxMoves) << "the list stops at 500 turns";
    for (int i = 0; i < list.MoveCount; ++i) {
        const QString t = MoveText(list.Moves[i]);
        const Move back = ParseMoveText(t);
        EXPECT_EQ(MoveText(back), t);
        GamePosition a = p, b = p;
        ApplyMove(a, list.Moves[i]);
        ApplyMove(b, back);
        EXPECT_EQ(a.Board, b.Board) << t.toStdString();
    }
    // The longest turn from there, found depth first, comes back whole from its text.
    QString longest;
    GamePosition longestEnd;
    std::function<void(const GamePosition &, const QString &)> extend = [&](const GamePosition &at, const QString &run) {
        for (int pit = 0; pit <= 5; ++pit) {
            if (at.At(pit, 0) == 0)
                continue;
            GamePosition next = at;
            const QString longer = run + QString::number(pit);
            if (Sow(next, MancalaRed, pit) && MancalaStonesInPits(next, MancalaRed) > 0)
                extend(next, longer);
            else if (longer.size() > longest.size()) {
                longest = longer;
                longestEnd = next;
            }
        }
    };
    extend(p, QString());
    EXPECT_GT(longest.size(), 10);
    const QString text = QStringLiteral("2 ") + longest;
    EXPECT_EQ(MoveText(ParseMoveText(text)), text);
    GamePosition replay = p;
    ApplyMove(replay, text);
    EXPECT_EQ(replay.Board, longestEnd.Board);
}

TEST(Mancala, BinsFollowTheEnginePath)
{
    // Window sowing along NextBin, skipping the starting bin, ends as Sow does.
    for (int side : {MancalaRed, MancalaBlue})
        for (int pit = 0; pit <= 5; ++pit)
            for (int stones : {1, 6, 13, 14, 27}) {
                GamePosition p;
                p.At(pit, MancalaRow(side)) = static_cast<std::int16_t>(stones);
                int bins[22] = {};
                const int start = MancalaBinOfPit(side, pit);
                bins[start] = stones;
                int bin = start;
                while (bins[start] > 0) {
                    bin = NextBin(bin, side);
                    if (bin == start)
                        bin = NextBin(bin, side);
                    --bins[start];
                    ++bins[bin];
                }
                GamePosition q;
                for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21}) {
                    int row = 0, cell = 0;
                    MancalaCellOfBin(b, row, cell);
                    q.At(cell, row) = static_cast<std::int16_t>(bins[b]);
                }
                Sow(p, side, pit);
                for (int row = 0; row <= 1; ++row)
                    for (int cell = 0; cell <= 6; ++cell)
                        EXPECT_EQ(p.At(cell, row), q.At(cell, row)) << side << " " << pit << " " << stones;
            }
}

TEST(Mancala, EndSweepsAndReports)
{
    GamePosition p = MancalaStart();
    EXPECT_EQ(RulesFor(108)->GameEndMessage(p), QString());
    for (int pit = 0; pit <= 5; ++pit)
        p.At(pit, 0) = 0;
    p.At(6, 0) = 20;
    p.At(6, 1) = 4;
    EXPECT_EQ(RulesFor(108)->GameEndMessage(p), "Red's Mancala has 20 stones, blue has 28.\nBlue wins!");
    EXPECT_EQ(MancalaResultMessages({24, 24}).last(), "It's a tie!");
    EXPECT_EQ(EvaluatePosition(p, MancalaRed), 16);
}

GamePosition Rodents(std::initializer_list<std::pair<int, int>> cats, std::pair<int, int> mouse, int toMove = RodentCats)
{
    GamePosition p;
    int piece = FirstCat;
    for (auto [c, r] : cats)
        p.At(c, r) = static_cast<std::int16_t>(piece++);
    p.At(mouse.first, mouse.second) = MousePiece;
    p.SideToMove = toMove;
    return p;
}

TEST(RodentRoundup, BoardAndFirstMoves)
{
    int links = 0;
    for (int a = 0; a < 15; ++a)
        for (int b = 0; b < 15; ++b)
            if (PointLinks(a % 3, a / 3, b % 3, b / 3)) {
                ++links;
                EXPECT_TRUE(PointLinks(b % 3, b / 3, a % 3, a / 3));
            }
    EXPECT_EQ(links, 44); // 22 lines, both ways
    CurrentGame = 113;
    GamePosition p;
    RulesFor(113)->NewGame(p);
    const std::vector<QString> cats = {"0 1 0 2", "0 1 1 2", "0 1 1 1", "1 0 1 1", "2 1 1 1", "2 1 1 2", "2 1 2 2"};
    EXPECT_EQ(MovesOf(113, p, RodentCats), cats);
    const std::vector<QString> mouse = {"1 4 0 3", "1 4 1 3", "1 4 2 3"};
    EXPECT_EQ(MovesOf(113, p, RodentMouse), mouse);
}

TEST(RodentRoundup, EndsOfTheGame)
{
    CurrentGame = 113;
    struct Case {
        const char *name;
        GamePosition position;
        int winner;
        QString message;
    };
    GamePosition sideways = Rodents({{0, 2}, {1, 1}, {2, 2}}, {1, 4});
    sideways.CatMovesSinceAdvance = 6;
    const Case cases[] = {
        {"trapped mouse", Rodents({{0, 3}, {1, 3}, {2, 3}}, {1, 4}), RodentCats, "Cats win!"},
        {"six sideways moves", sideways, RodentMouse, "Mouse wins!"},
        {"mouse level with the top cat", Rodents({{0, 2}, {1, 3}, {2, 3}}, {2, 2}), RodentMouse, "Mouse wins!"},
        {"game on", Rodents({{0, 1}, {1, 0}, {2, 1}}, {1, 3}), 0, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RodentGameOver(c.position), c.winner) << c.name;
        EXPECT_EQ(RulesFor(113)->GameEndMessage(c.position), c.message) << c.name;
        if (c.winner) {
            EXPECT_TRUE(HasWon(c.position, c.winner)) << c.name;
            EXPECT_EQ(EvaluatePosition(c.position, c.winner), WinScore) << c.name;
            EXPECT_TRUE(MovesOf(113, c.position, RodentCats).empty()) << c.name;
        }
    }

    // Sideways cat moves count, a move down starts again, mouse moves leave it.
    GamePosition p = Rodents({{0, 1}, {1, 0}, {2, 1}}, {1, 4});
    const char *moves[] = {"0 1 0 2", "1 4 1 3", "0 2 1 2", "1 3 0 3", "1 2 0 2"};
    const int counts[] = {0, 0, 1, 1, 2};
    for (int i = 0; i < 5; ++i) {
        ApplyMove(p, QString::fromLatin1(moves[i]));
        EXPECT_EQ(p.CatMovesSinceAdvance, counts[i]) << moves[i];
    }
    // Cats never move up.
    for (const QString &m : MovesOf(113, p, RodentCats))
        EXPECT_GE(ParseMoveText(m).Word(4), ParseMoveText(m).Word(2)) << m.toStdString();
}

TEST(RodentRoundup, EvaluationTakesTheMoverFromTheSideToMove)
{
    CurrentGame = 113;
    // A = 1 (the top point), B = 1 (1,1): the +-200 term goes to the side that just moved.
    GamePosition afterCats = Rodents({{1, 0}, {1, 1}, {0, 3}}, {2, 3}, RodentMouse);
    GamePosition afterMouse = afterCats;
    afterMouse.SideToMove = RodentCats;
    EXPECT_EQ(EvaluatePosition(afterCats, RodentCats) - EvaluatePosition(afterMouse, RodentCats), 400);
    EXPECT_EQ(EvaluatePosition(afterCats, RodentMouse), -EvaluatePosition(afterCats, RodentCats));
}

} // namespace
