// The engine's choosers and search on fixtures with exact answers.
#include "boardgames/linegames.h"
#include "boardgames/modSmart.h"
#include "boardgames/othello.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <random>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Records the considered-move output for the life of the object.
struct ConsiderRecorder {
    std::vector<QString> seen;
    ConsiderRecorder()
    {
        // The handler is global, so each recorder must be scoped to a single case for its records
        // to stay separate.
        SetConsideredMoveHandler([this](const QString &m) { seen.push_back(m); });
    }
    // Clears the handler, so later output is not pushed into a destroyed object.
    ~ConsiderRecorder() { SetConsideredMoveHandler(nullptr); }
};

void StartGame(int game)
{
    // The global game number is set before the position is reset, because the engine reads both.
    CurrentGame = game;
    RulesFor(game)->NewGame(CurrentPosition);
}

// Sets a Tic Tac Toe board from three rows of "X", "O" and ".".
void SetTicTacToe(const char *row0, const char *row1, const char *row2, int toMove)
{
    StartGame(117);
    const char *rows[] = {row0, row1, row2};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            CurrentPosition.At(c, r) = rows[r][c] == 'X' ? 1 : rows[r][c] == 'O' ? 6 : 0;
    CurrentPosition.SideToMove = toMove;
}

std::vector<QString> MoveTexts(const MoveList &list)
{
    std::vector<QString> out;
    for (int i = 0; i < list.MoveCount; ++i)
        out.push_back(MoveText(list.Moves[i]));
    return out;
}

TEST(Engine, PlayerKindNames)
{
    const char *names[] = {"Human", "Random", "Generous", "Gentleman", "Quick",
                           "Thinker", "Ponderer", "Deep Ponderer", "Meditator", "Master"};
    // Kinds 0 to 9 each have a name; kinds outside that range give an empty string.
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(PlayerKindName(k), QString(names[k]));
    EXPECT_EQ(PlayerKindName(-1), QString());
    EXPECT_EQ(PlayerKindName(10), QString());
}

TEST(Engine, MoveTextsRoundTrip)
{
    // Words are numbered from 1, and a word past Count reads as 0.
    const Move m = ParseMoveText("10 2 4");
    EXPECT_EQ(m.Count, 3);
    EXPECT_EQ(m.Word(1), 10);
    EXPECT_EQ(m.Word(3), 4);
    EXPECT_EQ(m.Word(4), 0);
    EXPECT_EQ(MoveText(m), "10 2 4");
    EXPECT_EQ(MoveText(ParseMoveText("3 -1 -1")), "3 -1 -1");
}

// A jump chain or a Dots turn runs past the words a move keeps in itself:
// the rest must come back in order, and copies must not share them.
TEST(Engine, LongMovesKeepEveryWord)
{
    QStringList words;
    // Word i is (i-1)*7-300. For example, word 57 is 56*7-300 = 92, and word 150 is 743.
    for (int i = 0; i < 150; ++i)
        words << QString::number(i * 7 - 300);
    const QString text = words.join(' ');
    const Move m = ParseMoveText(text);
    ASSERT_EQ(m.Count, 150);
    EXPECT_EQ(m.Word(57), 56 * 7 - 300);
    EXPECT_EQ(m.Word(150), 149 * 7 - 300);
    EXPECT_EQ(m.Word(151), 0);
    EXPECT_EQ(MoveText(m), text);

    MoveList list;
    AddMove(list, m);
    // A copy taken from the list; truncating it must leave the listed move whole.
    Move shorter = list.Moves[0];
    TruncateMove(shorter, 60);
    EXPECT_EQ(MoveText(shorter), words.mid(0, 60).join(' '));
    EXPECT_EQ(MoveText(list.Moves[0]), text);
    // Cuts the move to "-300 -293", then appends 9.
    TruncateMove(shorter, 2);
    PushWord(shorter, 9);
    EXPECT_EQ(MoveText(shorter), "-300 -293 9");

    // A run of digits longer than the joins a move records still reads back as the same digits.
    const QString run = "2 " + QString(70, QChar('3'));
    const Move sown = ParseMoveText(run);
    EXPECT_EQ(MoveDigits(ParseMoveText(MoveText(sown)), 2), MoveDigits(sown, 2));
}

// Found by fuzzing: a word that reads as a number but is not written the way
// the program writes numbers ("+22200", digits followed by other characters)
// came back from its text as a run of five digit words.
TEST(Engine, EveryMoveReadWritesBackAsTheSameMove)
{
    struct Case {
        QString text;
        QString written;
    };
    // From these cases: a leading zero is kept, and a long number is kept as written. A signed or
    // out-of-range word, or one with trailing junk, writes as a lone 0. A non-number among numbers
    // becomes 0, and extra spaces collapse.
    const Case cases[] = {
        {"10 2 4", "10 2 4"},   {"2 05", "2 05"},          {"2 123456789012", "2 123456789012"},
        {"+22200", "0"},        {QString("22200") + QChar(0) + "04", "0"}, {"-40000", "0"},
        {"-12345 7", "-12345 7"}, {"  3   x 12 ", "3 0 12"},
    };
    for (const Case &c : cases) {
        const Move m = ParseMoveText(c.text);
        EXPECT_EQ(MoveText(m), c.written) << c.text.toStdString();
        // Reading the written text back must give the same count and the same words.
        const Move again = ParseMoveText(MoveText(m));
        ASSERT_EQ(again.Count, m.Count) << c.text.toStdString();
        for (int i = 1; i <= m.Count; ++i)
            EXPECT_EQ(again.Word(i), m.Word(i)) << c.text.toStdString();
    }
}

TEST(Engine, OthelloOpeningForEveryKindFromGenerousUp)
{
    StartGame(103);
    MoveList list;
    GenerateMoves(CurrentPosition, OthelloBlack, list);
    // Black's four openings, in generation order.
    EXPECT_EQ(MoveTexts(list), (std::vector<QString>{"10 2 4", "10 3 5", "10 4 2", "10 5 3"}));

    const std::vector<QString> allFour = {"10 2 4", "10 3 5", "10 4 2", "10 5 3"};
    struct Case {
        int kind;
        std::vector<QString> considered;
    };
    // Kinds 3 and 4 report no considered moves at the opening; every other kind from 2 up reports
    // all four.
    const Case cases[] = {{2, allFour}, {3, {}}, {4, {}}, {5, allFour}, {6, allFour},
                          {7, allFour}, {8, allFour}, {9, allFour}};
    for (const Case &c : cases) {
        StartGame(103);
        const GamePosition before = CurrentPosition;
        ConsiderRecorder rec;
        // Every kind lands on the first generated opening.
        EXPECT_EQ(ChooseComputerMove(c.kind), "10 2 4") << "kind " << c.kind;
        EXPECT_EQ(rec.seen, c.considered) << "kind " << c.kind;
        EXPECT_EQ(CurrentPosition.Board, before.Board) << "the engine leaves the board alone";
    }
}

TEST(Engine, OneLegalMoveIsAnsweredWithoutWeighing)
{
    for (int kind = 1; kind <= 9; ++kind) {
        // Only the bottom-right square is free, so every kind must play it and none should report
        // weighing it.
        SetTicTacToe("XOX", "XOO", "OX.", 1);
        ConsiderRecorder rec;
        EXPECT_EQ(ChooseComputerMove(kind), "1 2 2") << "kind " << kind;
        EXPECT_TRUE(rec.seen.empty()) << "kind " << kind;
    }
}

TEST(Engine, NoLegalMoveAndUnknownKindOrGame)
{
    for (int kind = 1; kind <= 9; ++kind) {
        StartGame(103);
        // A board holding only one Black disc leaves White with no move.
        CurrentPosition.Board.fill(0);
        CurrentPosition.At(0, 0) = OthelloBlack;
        CurrentPosition.SideToMove = OthelloWhite;
        ConsiderRecorder rec;
        EXPECT_EQ(ChooseComputerMove(kind), "@No legal moves for me!") << "kind " << kind;
        EXPECT_TRUE(rec.seen.empty());
    }
    StartGame(117);
    // Kind 0 and kinds out of range have no computer choice, so the result is an empty string.
    for (int kind : {0, -1, 10, 99})
        EXPECT_EQ(ChooseComputerMove(kind), QString()) << "kind " << kind;
    CurrentGame = 999;
    EXPECT_EQ(ChooseComputerMove(5), QString());
    // Restores the game number that the later tests expect.
    CurrentGame = 117;
}

TEST(Engine, FiveInARowOpensInTheMiddle)
{
    for (int kind = 1; kind <= 9; ++kind) {
        StartGame(105);
        EXPECT_EQ(ChooseComputerMove(kind), "1 8 8") << "kind " << kind;
    }
}

TEST(Engine, TicTacToeWinAndGentlemanBlock)
{
    struct Case {
        int kind;
        QString answer;
    };
    // X X . / O O . / . . . with X to move.
    const Case cases[] = {{4, "1 2 0"}, {5, "1 2 0"}, {6, "1 2 0"}, {3, "1 2 1"}};
    // Kinds 4 to 6 take the win at column 2, row 0, while Gentleman (3) blocks O's row at column
    // 2, row 1.
    for (const Case &c : cases) {
        SetTicTacToe("XX.", "OO.", "...", 1);
        EXPECT_EQ(ChooseComputerMove(c.kind), c.answer) << "kind " << c.kind;
    }
}

TEST(Engine, GentlemanTakesAWinOnlyWhenEveryMoveWins)
{
    // Only two squares are free and both complete an X line, so even Gentleman ends up winning.
    SetTicTacToe("XX.", "XOO", ".OO", 1);
    EXPECT_EQ(ChooseComputerMove(3), "1 0 2"); // both moves win; the first generated
}

TEST(Engine, GenerousHandsTheOpponentAWin)
{
    SetTicTacToe("XX.", "OO.", "...", 1);
    const QString move = ChooseComputerMove(2);
    // Generous passes up both its own win and the block.
    EXPECT_NE(move, "1 2 0");
    EXPECT_NE(move, "1 2 1");
    ApplyMove(CurrentPosition, move);
    EXPECT_EQ(CurrentPosition.SideToMove, 6);
    // O, playing as Quick (kind 4), then takes the win that Generous left open.
    ApplyMove(CurrentPosition, ChooseComputerMove(4));
    EXPECT_TRUE(HasWon(CurrentPosition, 6));
}

TEST(Engine, SortsTakeTheFirstStrictlyBest)
{
    MoveList list;
    list.MoveCount = 4;
    list.Scores = {};
    const Score best[] = {5, 7, 7, 3};
    std::copy(best, best + 4, list.Scores.begin());
    SortMovesBestFirst(list);
    // The 7 at index 1 beats the tied 7 at index 2 because only a strictly greater score replaces
    // the best so far. Pass 0 swaps index 1 to the front, and pass 1 brings the other 7 forward,
    // giving 1, 2, 0, 3.
    EXPECT_EQ(std::vector<int>(list.Order.begin(), list.Order.begin() + 4), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(std::vector<Score>(list.Scores.begin(), list.Scores.begin() + 4), (std::vector<Score>{7, 7, 5, 3}));

    const Score worst[] = {5, 3, 3, 7};
    std::copy(worst, worst + 4, list.Scores.begin());
    SortMovesWorstFirst(list);
    EXPECT_EQ(std::vector<int>(list.Order.begin(), list.Order.begin() + 4), (std::vector<int>{1, 2, 0, 3}));

    // A pass that beats nothing reuses the index of the pass before.
    list.MoveCount = 3;
    // Both low scores lie below the starting limit. Pass 0 swaps the 5 to the front; pass 1 finds
    // no winner and swaps with index 2 kept from pass 0, giving 2, 0, 1.
    const Score low[] = {-20000000, -20000000, 5};
    std::copy(low, low + 3, list.Scores.begin());
    SortMovesBestFirst(list);
    EXPECT_EQ(std::vector<int>(list.Order.begin(), list.Order.begin() + 3), (std::vector<int>{2, 0, 1}));
}

// The sorts' rule read literally: pass k takes the first strictly better
// score from place k on, starting from the limit; a pass that beats nothing
// keeps the index of the pass before.
void ReferenceSort(MoveList &list, bool bestFirst)
{
    for (int i = 0; i < list.MoveCount; ++i)
        list.Order[i] = i;
    // Kept across passes, so a pass with no winner swaps with the previous pass's index.
    int index = 0;
    // The last place needs no pass of its own.
    for (int k = 0; k + 1 < list.MoveCount; ++k) {
        Score top = bestFirst ? -WindowLimit : WindowLimit;
        for (int j = k; j < list.MoveCount; ++j)
            if (bestFirst ? list.Scores[j] > top : list.Scores[j] < top) {
                top = list.Scores[j];
                index = j;
            }
        std::swap(list.Scores[k], list.Scores[index]);
        std::swap(list.Order[k], list.Order[index]);
    }
}

// Long lists are sorted another way; the order must be the rule's own,
// ties and all, at every length up to the list's limit.
TEST(Engine, SortsKeepTheRulesOrderForListsOfEveryLength)
{
    // A fixed seed makes every run compare the same lists.
    std::mt19937 random(7);
    // The lengths cross neighbouring values such as 47 to 50 and 64 to 65, so any change of method
    // by length is exercised against the rule.
    for (int n : {0, 1, 2, 47, 48, 49, 50, 64, 65, 200, 333, 499, 500}) {
        for (int range : {3, 1000}) {          // many ties, few ties
            for (bool extreme : {false, true}) { // a score at the window's limit
                MoveList list;
                list.MoveCount = n;
                for (int i = 0; i < n; ++i)
                    list.Scores[i] = Score(random() % range) - range / 2;
                if (extreme && n > 2) {
                    // One score sits below the best-first start and one at the worst-first start,
                    // so neither can win a pass in its own direction.
                    list.Scores[n / 2] = -WindowLimit - 5;
                    list.Scores[n / 3] = WindowLimit;
                }
                for (bool bestFirst : {true, false}) {
                    MoveList expected = list, got = list;
                    ReferenceSort(expected, bestFirst);
                    bestFirst ? SortMovesBestFirst(got) : SortMovesWorstFirst(got);
                    EXPECT_TRUE(std::equal(got.Order.begin(), got.Order.begin() + n, expected.Order.begin()) &&
                                std::equal(got.Scores.begin(), got.Scores.begin() + n, expected.Scores.begin()))
                        << n << " moves, scores in " << range << (extreme ? ", one at the limit" : "")
                        << (bestFirst ? ", best first" : ", worst first");
                }
            }
        }
    }
}

// A game with 600 moves whose evaluation is the number of the move played.
class ManyMoves final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        for (int i = 0; i < 600; ++i)
            AddMove(list, {side, i});
    }
    // The move's number goes into the first square, which is all the evaluation reads.
    void PlayMove(GamePosition &pos, const Move &m) const override { pos.Board[0] = m.Word(2); }
    Score EvaluatePosition(const GamePosition &pos, int) const override { return pos.Board[0]; }
    bool HasWon(const GamePosition &, int) const override { return false; }
    int OpponentOf(int side) const override { return side == 1 ? 2 : 1; }
    int FirstSide() const override { return 1; }
    int SecondSide() const override { return 2; }
    void NewGame(GamePosition &pos) const override { pos = GamePosition(); pos.SideToMove = 1; }
    QString GameEndMessage(const GamePosition &) const override { return QString(); }
};

TEST(Engine, OnlyTheFirst500MovesCount)
{
    static const ManyMoves rules;
    RegisterGameRules(990, &rules);
    CurrentGame = 990;
    rules.NewGame(CurrentPosition);
    MoveList list;
    GenerateMoves(CurrentPosition, 1, list);
    // 600 moves are offered, but the list keeps only 500.
    EXPECT_EQ(list.MoveCount, 500);
    // Quick's choice is 499, the best of the kept moves, so moves 500 to 599 were never seen.
    EXPECT_EQ(ChooseComputerMove(4), "1 499");
    // Unregisters the fixture so game 990 does not outlive this test.
    RegisterGameRules(990, nullptr);
    CurrentGame = 117;
}

// A plain minimax over the same node rules (no bounds), for comparison:
// the root choice of the pruned search must be the same.
struct Reference {
    const GameRules &rules;
    int me;
    Score Evaluate(const GamePosition &p) const { return rules.EvaluatePosition(p, me); }
    GamePosition Child(const GamePosition &p, const Move &m) const
    {
        GamePosition c = p;
        rules.PlayMove(c, m);
        c.SideToMove = rules.OpponentOf(c.SideToMove);
        return c;
    }
    // At the opponent's turn the value is the minimum over replies; at depth 1 each reply is
    // scored by evaluating the position it leads to.
    Score Replies(const GamePosition &p, int depth) const
    {
        MoveList l;
        rules.GenerateMoves(p, rules.OpponentOf(me), l);
        if (l.MoveCount == 0)
            return rules.HasWon(p, me) ? 5000000 : rules.HasWon(p, rules.OpponentOf(me)) ? -5000000 : 0;
        Score v = NodeLimit;
        for (int i = 0; i < l.MoveCount; ++i)
            v = std::min(v, depth == 1 ? Evaluate(Child(p, l.Moves[i])) : Own(Child(p, l.Moves[i]), depth - 1));
        return v;
    }
    Score Own(const GamePosition &p, int depth) const
    {
        MoveList l;
        rules.GenerateMoves(p, me, l);
        if (l.MoveCount == 0)
            return rules.HasWon(p, me) ? 1000000 : rules.HasWon(p, rules.OpponentOf(me)) ? -1000000 : 0;
        Score v = -NodeLimit;
        for (int i = 0; i < l.MoveCount; ++i)
            v = std::max(v, depth == 1 ? Evaluate(Child(p, l.Moves[i])) : Replies(Child(p, l.Moves[i]), depth - 1));
        return v;
    }
    QString Choose(const GamePosition &p, int depth) const
    {
        MoveList l;
        rules.GenerateMoves(p, me, l);
        std::vector<std::pair<Score, int>> order;
        for (int i = 0; i < l.MoveCount; ++i)
            order.push_back({Evaluate(Child(p, l.Moves[i])), i});
        // stable_sort keeps generation order among equal first evaluations, and that order decides
        // both the depth-1 answer and ties deeper down.
        std::stable_sort(order.begin(), order.end(), [](auto a, auto b) { return a.first > b.first; });
        if (depth == 1)
            return MoveText(l.Moves[order[0].second]);
        Score best = -RootStart;
        int answer = order[0].second;
        // Only a strictly better value replaces the answer, so the earliest move in the evaluation
        // order wins ties.
        for (auto [s, i] : order) {
            const Score v = Replies(Child(p, l.Moves[i]), depth - 1);
            if (v > best) {
                best = v;
                answer = i;
            }
        }
        return MoveText(l.Moves[answer]);
    }
};

TEST(Engine, PrunedSearchChoosesAsPlainMinimax)
{
    struct Case {
        int game;
        int randomPlies;
        int maxDepth;
    };
    // Each case gives the game, the number of random opening plies and the deepest depth checked.
    const Case cases[] = {{117, 2, 4}, {116, 6, 3}, {103, 10, 4}, {105, 7, 2}};
    SeedRandom(7);
    for (const Case &c : cases)
        for (int trial = 0; trial < 6; ++trial) {
            StartGame(c.game);
            const GameRules &rules = *RulesFor(c.game);
            // Each trial plays one more random ply than the last, so the six trials start from
            // different positions.
            for (int i = 0; i < c.randomPlies + trial; ++i) {
                const QString m = ChooseRandomMove();
                // Stops at a "@" message, which means no move, or at a finished game.
                if (m.startsWith('@') || !rules.GameEndMessage(CurrentPosition).isEmpty())
                    break;
                ApplyMove(CurrentPosition, m);
            }
            if (!rules.GameEndMessage(CurrentPosition).isEmpty())
                continue;
            for (int depth = 1; depth <= c.maxDepth; ++depth) {
                const Reference ref{rules, CurrentPosition.SideToMove};
                MoveList l;
                GenerateMoves(CurrentPosition, CurrentPosition.SideToMove, l);
                // With fewer than two moves there is no choice to compare.
                if (l.MoveCount < 2)
                    break;
                EXPECT_EQ(ChooseSearchedMove(depth), ref.Choose(CurrentPosition, depth))
                    << "game " << c.game << " trial " << trial << " depth " << depth;
            }
        }
}

} // namespace
