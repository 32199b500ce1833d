// Chinese Checkers: the two boards, the goal distances against a
// breadth-first count, the jump chains, the winners of a round, the colours
// of the seats, the no-progress tie and whole games between computers.
#include "boardgames/chinesecheckers.h"
#include "platform/random.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <memory>

namespace {

constexpr int Red = 50, Orange = 51, Yellow = 52, Green = 53, Blue = 54, Purple = 55;
constexpr int kHexX[6] = {2, 1, -1, -2, -1, 1};
constexpr int kHexY[6] = {0, 1, 1, 0, -1, -1};

QStringList MoveTexts(const MoveList &list)
{
    QStringList out;
    for (int i = 0; i < list.MoveCount; ++i)
        out << MoveText(list.Moves[i]);
    return out;
}

GamePosition Empty() { return GamePosition(); }

// An empty board with pieces of the given side at the listed holes.
void Put(GamePosition &pos, int side, std::initializer_list<std::pair<int, int>> holes)
{
    for (auto [c, r] : holes)
        pos.At(c, r) = static_cast<std::int16_t>(side);
}

TEST(ChineseCheckersBoard, RowsHoldTheirHoles)
{
    struct Case {
        int game;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {107, {1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1}},
        {118, {1, 2, 3, 10, 9, 8, 7, 8, 9, 10, 3, 2, 1}},
    };
    for (const Case &k : cases) {
        std::vector<int> rows;
        for (int r = 0; r <= ChineseCheckersMaxRow(k.game); ++r) {
            int n = 0;
            for (int c = -2; c <= ChineseCheckersMaxColumn(k.game) + 2; ++c)
                n += OnChineseCheckersBoard(k.game, c, r);
            rows.push_back(n);
        }
        EXPECT_EQ(rows, k.rows) << k.game;
        EXPECT_FALSE(OnChineseCheckersBoard(k.game, 0, -1));
    }
}

// Each side's goal distance is the number of single steps to its tip, as a
// breadth-first walk over the holes counts them; home and goal points hold
// ten (six) holes each, at the far ends of the table.
TEST(ChineseCheckersBoard, GoalDistancesAreBreadthFirstCounts)
{
    BuildGoalDistances();
    struct Tip {
        int game, side, column, row;
    };
    const Tip tips[] = {
        {107, Red, 12, 0}, {107, Orange, 24, 4}, {107, Yellow, 24, 12}, {107, Green, 12, 16}, {107, Blue, 0, 12},
        {107, Purple, 0, 4}, {118, Red, 9, 0}, {118, Orange, 18, 3}, {118, Yellow, 18, 9}, {118, Green, 9, 12},
        {118, Blue, 0, 9}, {118, Purple, 0, 3},
    };
    for (const Tip &t : tips) {
        const int cols = ChineseCheckersMaxColumn(t.game), rows = ChineseCheckersMaxRow(t.game);
        std::vector<int> bfs((cols + 1) * (rows + 1), -1);
        auto at = [&](int c, int r) -> int & { return bfs[r * (cols + 1) + c]; };
        std::deque<std::pair<int, int>> queue{{t.column, t.row}};
        at(t.column, t.row) = 0;
        while (!queue.empty()) {
            auto [c, r] = queue.front();
            queue.pop_front();
            for (int d = 0; d < 6; ++d) {
                const int nc = c + kHexX[d], nr = r + kHexY[d];
                if (OnChineseCheckersBoard(t.game, nc, nr) && at(nc, nr) < 0) {
                    at(nc, nr) = at(c, r) + 1;
                    queue.push_back({nc, nr});
                }
            }
        }
        int home = 0, goal = 0, largest = 0;
        for (int c = 0; c <= cols; ++c)
            for (int r = 0; r <= rows; ++r) {
                ASSERT_EQ(GoalDistance(t.game, t.side, c, r), at(c, r))
                    << t.game << " side " << t.side << " at " << c << "," << r;
                home += InHomePoint(t.game, t.side, c, r);
                goal += InGoalPoint(t.game, t.side, c, r);
                largest = std::max(largest, at(c, r));
            }
        EXPECT_EQ(home, ChineseCheckersPieceCount(t.game));
        EXPECT_EQ(goal, ChineseCheckersPieceCount(t.game));
        EXPECT_EQ(largest, ChineseCheckersMaxDistance(t.game));
    }
    EXPECT_EQ(GoalDistance(107, Red, 1, 1), -1);
    EXPECT_EQ(GoalDistance(107, 49, 12, 0), -1);
}

// From (12, 8) the chains reach four holes. (18, 10) is reached both through
// (16, 8) (two jumps) and through (10, 10) and (14, 10) (three): the scan
// over columns extends (14, 10) in the same pass that found it, before it
// comes to (16, 8), so the first path found is the longer one and it alone
// is listed. No chain lands on the start hole, although several point at it.
TEST(ChineseCheckersRules, JumpChainsKeepTheFirstPathToEachHole)
{
    GamePosition pos = Empty();
    Put(pos, Red, {{12, 8}});
    Put(pos, Green, {{11, 9}, {12, 10}, {14, 8}, {16, 10}, {17, 9}});
    MoveList list;
    list.MoveCount = 0;
    AddJumpMoves(107, pos, 12, 8, list);
    EXPECT_EQ(MoveTexts(list), (QStringList{"12 8 10 10", "12 8 10 10 14 10", "12 8 16 8", "12 8 10 10 14 10 18 10"}));

    // The generator: steps in direction order, then the chains.
    CurrentGame = 107;
    RulesFor(107)->GenerateMoves(pos, Red, list);
    EXPECT_EQ(MoveTexts(list), (QStringList{"12 8 13 9", "12 8 10 8", "12 8 11 7", "12 8 13 7", "12 8 10 10",
                                            "12 8 10 10 14 10", "12 8 16 8", "12 8 10 10 14 10 18 10"}));
}

// Pieces farthest from the goal move first; a side that has won has no moves.
TEST(ChineseCheckersRules, GenerationOrderAndTheWonSide)
{
    const GameRules &rules = *RulesFor(118);
    GamePosition pos = Empty();
    Put(pos, Red, {{9, 4}, {3, 8}});
    ASSERT_EQ(GoalDistance(118, Red, 3, 8), 8);
    ASSERT_EQ(GoalDistance(118, Red, 9, 4), 4);
    MoveList list;
    rules.GenerateMoves(pos, Red, list);
    ASSERT_EQ(list.MoveCount, 12);
    EXPECT_EQ(MoveText(list.Moves[0]), "3 8 5 8") << "distance 8 before distance 4";
    EXPECT_EQ(MoveText(list.Moves[6]), "9 4 11 4");

    pos = Empty();
    Put(pos, Red, {{9, 0}, {8, 1}, {10, 1}, {7, 2}, {9, 2}, {11, 2}});
    rules.GenerateMoves(pos, Red, list);
    EXPECT_EQ(list.MoveCount, 0);
    EXPECT_TRUE(rules.HasWon(pos, Red));
    EXPECT_EQ(rules.EvaluatePosition(pos, Red), WinScore);
}

// A board full of pieces except a lattice of landing holes two steps apart:
// the chains from (12, 8) reach every landing hole a breadth-first walk of
// jumps reaches, each once, never the start; every hop of every chain is a
// jump over a piece onto an empty hole, and long chains read back exactly.
TEST(ChineseCheckersRules, JumpChainsOnACrowdedBoard)
{
    GamePosition pos = Empty();
    auto landing = [](int c, int r) { return (r - 8) % 2 == 0 && ((c - 12) - (r - 8)) % 4 == 0; };
    for (int c = 0; c <= 24; ++c)
        for (int r = 0; r <= 16; ++r)
            if (OnStandardBoard(c, r) && !landing(c, r))
                pos.At(c, r) = Green;
    pos.At(12, 8) = Red;
    // The breadth-first count of landing holes reachable by jumps.
    std::vector<std::pair<int, int>> seen{{12, 8}};
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (int d = 0; d < 6; ++d) {
            const int c = seen[i].first + 2 * kHexX[d], r = seen[i].second + 2 * kHexY[d];
            const int mc = seen[i].first + kHexX[d], mr = seen[i].second + kHexY[d];
            if (OnStandardBoard(c, r) && OnStandardBoard(mc, mr) && pos.At(mc, mr) != 0 &&
                std::find(seen.begin(), seen.end(), std::make_pair(c, r)) == seen.end())
                seen.push_back({c, r});
        }
    MoveList list;
    list.MoveCount = 0;
    AddJumpMoves(107, pos, 12, 8, list);
    ASSERT_EQ(list.MoveCount, static_cast<int>(seen.size()) - 1);
    std::set<std::pair<int, int>> destinations;
    int longest = 0;
    for (int i = 0; i < list.MoveCount; ++i) {
        const Move &m = list.Moves[i];
        ASSERT_EQ(m.Word(1), 12);
        ASSERT_EQ(m.Word(2), 8);
        std::vector<int> path{12, 8};
        for (int k = 3; k < m.Count; k += 2) {
            EXPECT_TRUE(IsValidNextHop(107, pos, path, m.Word(k), m.Word(k + 1))) << MoveText(m).toStdString();
            EXPECT_NE(std::abs(m.Word(k) - path[path.size() - 2]) + std::abs(m.Word(k + 1) - path.back()), 2)
                << "no steps inside a chain";
            path.push_back(m.Word(k));
            path.push_back(m.Word(k + 1));
        }
        EXPECT_TRUE(destinations.insert({m.Word(m.Count - 1), m.Word(m.Count)}).second);
        EXPECT_FALSE(m.Word(m.Count - 1) == 12 && m.Word(m.Count) == 8);
        EXPECT_EQ(MoveText(ParseMoveText(MoveText(m))), MoveText(m));
        longest = std::max(longest, m.Count);
    }
    EXPECT_GT(longest, 8);
}

// A side whose goal point holds another side's piece cannot win while it stays.
TEST(ChineseCheckersRules, AnOccupiedGoalCannotBeWon)
{
    const GameRules &rules = *RulesFor(118);
    GamePosition pos = Empty();
    Put(pos, Red, {{9, 0}, {8, 1}, {10, 1}, {7, 2}, {9, 2}, {9, 6}});
    Put(pos, Green, {{11, 2}});
    EXPECT_FALSE(rules.HasWon(pos, Red));
    MoveList list;
    rules.GenerateMoves(pos, Red, list);
    EXPECT_GT(list.MoveCount, 0);
    // Green leaves, Red fills the hole: won.
    pos.At(11, 2) = Red;
    pos.At(9, 6) = 0;
    EXPECT_TRUE(rules.HasWon(pos, Red));
    EXPECT_EQ(TotalGoalDistance(118, pos, Red), 8);
}

TEST(ChineseCheckersRules, EvaluationAddsTheOthersDistancesLessOurOwn)
{
    const GameRules &rules = *RulesFor(107);
    GamePosition pos = Empty();
    Put(pos, Red, {{12, 8}});   // 8 from Red's tip
    Put(pos, Green, {{12, 4}}); // 12 from Green's tip
    Put(pos, Blue, {{12, 16}}); // Blue's tip is (0, 12)
    const int blue = GoalDistance(107, Blue, 12, 16);
    EXPECT_EQ(rules.EvaluatePosition(pos, Red), 12 + blue - 8);
    EXPECT_EQ(rules.EvaluatePosition(pos, Green), 8 + blue - 12);
    EXPECT_EQ(rules.OpponentOf(Red), Green);
    EXPECT_EQ(rules.OpponentOf(Purple), Yellow);
    EXPECT_EQ(rules.OpponentOf(3), 0);
    // A move travels from its first pair to its last.
    rules.PlayMove(pos, ParseMoveText("12 8 10 10 14 10"));
    EXPECT_EQ(pos.At(14, 10), Red);
    EXPECT_EQ(pos.At(12, 8), 0);
}

TEST(ChineseCheckersHops, StepOnlyFirstJumpsAfterAnyHop)
{
    GamePosition pos = Empty();
    Put(pos, Red, {{12, 8}});
    Put(pos, Green, {{14, 8}, {15, 9}, {11, 9}});
    struct Case {
        std::vector<int> path;
        int column, row;
        bool valid;
    };
    const Case cases[] = {
        {{12, 8}, 13, 9, true},            // a step
        {{12, 8}, 14, 8, false},           // onto a piece
        {{12, 8}, 16, 8, true},            // a jump over (14, 8)
        {{12, 8}, 14, 10, false},          // two away, nothing between
        {{12, 8}, 12, 10, false},          // no direction
        {{12, 8, 13, 9}, 14, 10, false},   // no second step
        {{12, 8, 13, 9}, 17, 9, true},     // a jump after a step, over (15, 9)
        {{12, 8, 16, 8}, 14, 10, true},    // a second jump, over (15, 9)
        {{12, 8, 16, 8}, 17, 9, false},    // a step after a jump
        {{12, 8, 10, 10}, 12, 8, false},   // back onto the start hole: occupied
        {{12, 8}, 10, 10, true},
    };
    for (const Case &k : cases)
        EXPECT_EQ(IsValidNextHop(107, pos, k.path, k.column, k.row), k.valid) << k.column << "," << k.row;
}

TEST(ChineseCheckersSeats, SidesPerCountAndChangeColors)
{
    auto sides = [](const ChineseCheckersFlags &f) {
        QStringList names;
        for (int s = 0; s < 6; ++s)
            if (f[s])
                names << SideColorName(50 + s);
        return names.join(',');
    };
    EXPECT_EQ(sides(DefaultPlayingSides(2)), "Red,Green");
    EXPECT_EQ(sides(DefaultPlayingSides(3)), "Red,Yellow,Blue");
    EXPECT_EQ(sides(DefaultPlayingSides(4)), "Orange,Yellow,Blue,Purple");
    EXPECT_EQ(sides(DefaultPlayingSides(6)), "Red,Orange,Yellow,Green,Blue,Purple");
    EXPECT_EQ(sides(RotateSideColors(DefaultPlayingSides(2))), "Orange,Blue") << "still opposite";
    EXPECT_EQ(sides(RotateSideColors(RotateSideColors(DefaultPlayingSides(2)))), "Yellow,Purple");
    EXPECT_EQ(sides(RotateSideColors(DefaultPlayingSides(3))), "Orange,Green,Purple");
    EXPECT_EQ(sides(RotateSideColors(DefaultPlayingSides(4))), "Red,Yellow,Green,Purple");
    EXPECT_EQ(SideColor(Orange), 0x60FFu);
    EXPECT_EQ(SideColor(Yellow), 0xD0D0u);

    // The start position: each playing side in its home point.
    GamePosition pos;
    SetUpChineseCheckers(107, RotateSideColors(DefaultPlayingSides(2)), pos);
    EXPECT_EQ(pos.SideToMove, Orange);
    EXPECT_EQ(pos.At(0, 12), Orange) << "Orange's home is Blue's goal";
    EXPECT_EQ(pos.At(24, 4), Blue);
    EXPECT_EQ(TotalGoalDistance(107, pos, Orange), 10 * 16 - 20);
}

TEST(ChineseCheckersSession, WinnerTexts)
{
    EXPECT_EQ(ChineseCheckersWinnerText({}), "");
    EXPECT_EQ(ChineseCheckersWinnerText({Yellow}), "Yellow wins!");
    EXPECT_EQ(ChineseCheckersWinnerText({Red, Green}), "Red and Green both win!");
    EXPECT_EQ(ChineseCheckersWinnerText({Orange, Blue, Purple}), "Orange and Blue and Purple all win!");
}

// Mini, Red and Green each one step from home. The round is judged only
// when it is complete: Red's winning move ends nothing, Green's completes it.
TEST(ChineseCheckersSession, WinnersAreNamedAfterTheWholeRound)
{
    auto nearlyDone = [] {
        GamePosition pos = Empty();
        Put(pos, Red, {{9, 0}, {8, 1}, {10, 1}, {7, 2}, {9, 2}, {12, 3}});   // (11, 2) empty
        Put(pos, Green, {{9, 12}, {8, 11}, {10, 11}, {7, 10}, {9, 10}, {12, 9}}); // (11, 10) empty
        return pos;
    };
    struct Case {
        const char *redMove, *greenMove, *message;
    };
    const Case cases[] = {
        {"12 3 11 2", "12 9 11 10", "Red and Green both win!"},
        {"12 3 11 2", "12 9 13 8", "Red wins!"},
        {"12 3 13 4", "12 9 11 10", "Green wins!"},
        {"12 3 13 4", "12 9 13 8", ""},
    };
    const GameRules &rules = *RulesFor(118);
    for (const Case &k : cases) {
        ChineseCheckersSession session(118, {0, -1, -1, 4, -1, -1});
        GamePosition pos;
        session.NewGame(pos);
        EXPECT_EQ(session.SideToMove(), Red);
        pos = nearlyDone();
        rules.PlayMove(pos, ParseMoveText(k.redMove));
        EXPECT_EQ(session.FinishTurn(pos), "") << "the round is not over";
        EXPECT_EQ(session.SideToMove(), Green);
        rules.PlayMove(pos, ParseMoveText(k.greenMove));
        EXPECT_EQ(session.FinishTurn(pos), k.message);
        EXPECT_EQ(session.Over(), *k.message != 0);
        if (!session.Over())
            EXPECT_EQ(session.SideToMove(), Red);
    }
}

// Fifty rounds in a row in which no side gets nearer its goal than ever
// before tie the game; a round with a new lowest total starts the count again.
TEST(ChineseCheckersSession, NoProgressInFiftyRoundsTies)
{
    ChineseCheckersSession session(118, {1, -1, 1, -1, 1, -1});
    GamePosition pos;
    session.NewGame(pos);
    ASSERT_EQ(session.Sides(), (std::vector<int>{Red, Yellow, Blue}));
    auto round = [&] {
        QString m;
        for (int i = 0; i < 3; ++i)
            m = session.FinishTurn(pos);
        return m;
    };
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(round(), "");
    EXPECT_EQ(session.QuietRounds(), 30);
    // Blue steps nearer: progress. Back again and forth again: no new lowest.
    const GameRules &rules = *RulesFor(118);
    MoveList list;
    rules.GenerateMoves(pos, Blue, list);
    ASSERT_GT(list.MoveCount, 0);
    Move there;
    const int before = TotalGoalDistance(118, pos, Blue);
    for (int i = 0; i < list.MoveCount && there.Count == 0; ++i) {
        GamePosition after = pos;
        rules.PlayMove(after, list.Moves[i]);
        if (TotalGoalDistance(118, after, Blue) < before)
            there = list.Moves[i];
    }
    ASSERT_GT(there.Count, 0);
    rules.PlayMove(pos, there);
    EXPECT_EQ(round(), "");
    EXPECT_EQ(session.QuietRounds(), 0);
    Move back;
    for (int k = there.Count / 2; k >= 1; --k) {
        PushWord(back, there.Word(2 * k - 1));
        PushWord(back, there.Word(2 * k));
    }
    for (int i = 0; i < 49; ++i) {
        rules.PlayMove(pos, i % 2 ? there : back);
        EXPECT_EQ(round(), "") << i;
    }
    rules.PlayMove(pos, there);
    EXPECT_EQ(round(), "No progress in 50 rounds.  Tie game!");
    EXPECT_TRUE(session.Over());
}

// Whole games between computers through the same session the window uses:
// two, three, four and six sides end with a winner text or the tie.
TEST(ChineseCheckersSelfPlay, ComputerGamesEnd)
{
    struct Case {
        int game;
        std::vector<int> kinds;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {118, {4, 4}, 1}, {118, {1, 1}, 2}, {118, {3, 4, 1}, 3}, {118, {4, 4, 4, 4}, 4},
        {118, {4, 4, 4, 4, 4, 4}, 5}, {107, {4, 4}, 6},
    };
    for (const Case &k : cases) {
        SeedRandom(k.seed);
        const SelfPlayResult r = PlayChineseCheckersSelfGame(k.game, k.kinds, 5000);
        std::printf("%d, %d sides, seed %u: %lld answers, \"%s\"\n", k.game, static_cast<int>(k.kinds.size()), k.seed,
                    static_cast<long long>(r.answers.size()), r.endMessage.toUtf8().constData());
        EXPECT_TRUE(r.endMessage.endsWith("win!") || r.endMessage.endsWith("wins!") ||
                    r.endMessage == "No progress in 50 rounds.  Tie game!")
            << k.game << " " << k.kinds.size() << ": " << r.endMessage.toStdString();
        EXPECT_EQ(r.answers.size() % static_cast<int>(k.kinds.size()), 0) << "every side moved as often";
    }
}

TEST(ChineseCheckersSelfPlay, MovesFirstAndTheCap)
{
    SeedRandom(7);
    QString illegal;
    SelfPlayResult r = PlayChineseCheckersSelfGame(118, {4, 4}, 0, {"9 10 10 9", "9 2 10 3"}, &illegal);
    EXPECT_TRUE(illegal.isEmpty());
    EXPECT_TRUE(r.answers.isEmpty());
    EXPECT_EQ(r.nextSide, Red);
    EXPECT_EQ(CurrentPosition.At(10, 9), Red);
    EXPECT_EQ(CurrentPosition.At(9, 10), 0);
    EXPECT_EQ(CurrentPosition.At(10, 3), Green);

    r = PlayChineseCheckersSelfGame(118, {4, 4}, 3, {"9 10 10 9", "9 2 10 3"}, &illegal);
    EXPECT_EQ(r.answers.size(), 3);
    EXPECT_EQ(r.nextSide, Green);

    // Kinds the start dialog does not offer for that many sides, or a count it does not seat: nothing.
    for (const std::vector<int> &kinds : {std::vector<int>{5, 4, 4}, {0, 4}, {4, 4, 4, 4, 4}, {4}})
        EXPECT_TRUE(PlayChineseCheckersSelfGame(118, kinds, 10).answers.isEmpty()) << kinds.size();
    EXPECT_EQ(ChineseCheckersKindsOffered(3), (std::vector<int>{0, 1, 3, 4}));

    r = PlayChineseCheckersSelfGame(118, {4, 4}, 3, {"9 10 10 9", "9 10 10 9"}, &illegal);
    EXPECT_EQ(illegal, "9 10 10 9") << "Green has no piece there";
    EXPECT_TRUE(r.answers.isEmpty());
    EXPECT_EQ(r.nextSide, Green);
}

} // namespace

namespace {

// Recorded games (tests/boardgames/chinesecheckers_games.txt): a header
// '= GAME SEED KIND KIND ...', each engine answer, the end message, then '.'.
// They replay exactly, so any change to the generator's order, the
// evaluation or the round's end shows here.
TEST(ChineseCheckersSelfPlay, RecordedGamesReplay)
{
    QFile file(QString(QUILLORY_SOURCE_DIR) + "/tests/boardgames/chinesecheckers_games.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    int games = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("= "))
            continue;
        const QStringList head = lines[i].mid(2).split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(head.size(), 4);
        std::vector<int> kinds;
        for (int k = 2; k < head.size(); ++k)
            kinds.push_back(head[k].toInt());
        QStringList expected;
        for (++i; i < lines.size() && lines[i] != "."; ++i)
            expected << lines[i];
        SeedRandom(head[1].toUInt());
        const SelfPlayResult r = PlayChineseCheckersSelfGame(head[0].toInt(), kinds, 5000);
        EXPECT_EQ((r.answers + QStringList{r.endMessage}).join('\n').toStdString(), expected.join('\n').toStdString())
            << head.join(' ').toStdString();
        ++games;
    }
    EXPECT_GE(games, 2);
}

} // namespace
