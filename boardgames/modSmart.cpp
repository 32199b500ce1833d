/*
 * Holds the engine's shared state and the computer players. CurrentGame selects the GameRules
 * through RulesFor, and the free functions at the end dispatch to them. CurrentPosition is the
 * position a chooser answers for, and CurrentMoves holds the root moves it leaves behind. Each
 * chooser starts from StartChoice and scores and orders the root moves; the searching kinds then
 * run an alpha-beta search for the chooser's side through Searcher. Searcher's per-ply move lists
 * and child positions are static and reused by every search. Moves are lists of 16-bit words,
 * written as numbers separated by spaces except where a word is joined to the one before.
 */
#include "boardgames/modSmart.h"

#include "platform/random.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// The game number that every wrapper and chooser passes to RulesFor.
int CurrentGame = 0;
// The position the choosers answer for; they work on a copy and leave it unchanged.
GamePosition CurrentPosition;
// The root moves of the latest choice, in whatever order that chooser left them.
MoveList CurrentMoves;

namespace {
// Called with each root move's text as the searching choosers take it up; empty means nobody
// listens.
ConsiderFn g_consider;
// Counts evaluations across all searches; EvaluationCount reports it.
std::uint64_t g_evaluations = 0;

// Rules registered at run time. RulesFor looks here before the built-in games, so a registration
// overrides one of them.
std::map<int, const GameRules *> &PluggedRules()
{
    static std::map<int, const GameRules *> rules;
    return rules;
}

// The search: every node keeps its own move list and one child buffer per
// ply, so a child copies only the position record.
class Searcher
{
public:
    Searcher(const GameRules &rules, int me) : rules_(rules), me_(me), opponent_(rules.OpponentOf(me)) {}

    // Steps the position the same way ApplyMove does: play the move, then hand the turn over.
    void Play(GamePosition &pos, const Move &move) const
    {
        rules_.PlayMove(pos, move);
        pos.SideToMove = rules_.OpponentOf(pos.SideToMove);
    }

    Score Evaluate(const GamePosition &pos) const
    {
        ++g_evaluations;
        return rules_.SearchEvaluate(pos, me_);
    }

    // The evaluation of the position after a move: from the game's shortcut
    // where it has one, else by playing the move on `child`.
    Score EvaluateAfter(const GamePosition &pos, const Move &move, GamePosition &child) const
    {
        Score score;
        // A game may score a move without playing it. That still counts as one evaluation, and it
        // leaves child untouched.
        if (rules_.SearchEvaluateAfter(pos, move, me_, score)) {
            ++g_evaluations;
            return score;
        }
        child = pos;
        Play(child, move);
        return Evaluate(child);
    }

    // Fills each move's score with the evaluation of the position after it.
    void EvaluateChildren(const GamePosition &pos, MoveList &list, GamePosition &child) const
    {
        for (int i = 0; i < list.MoveCount; ++i)
            list.Scores[i] = EvaluateAfter(pos, list.Moves[i], child);
    }

    // The opponent is to move; the smaller value is better for the opponent.
    Score SearchReplies(const GamePosition &pos, int depth, Score alpha, Score beta, int ply)
    {
        // Each ply uses its own list and child, so the deeper call made from here cannot overwrite
        // the moves this ply is still stepping through.
        MoveList &list = ListAt(ply);
        list.MoveCount = 0;
        rules_.GenerateMoves(pos, opponent_, list);
        // With no replies, a win for either side ends this line at plus or minus SearchWinScore,
        // and anything else is a draw.
        if (list.MoveCount == 0) {
            if (rules_.HasWon(pos, me_))
                return SearchWinScore;
            if (rules_.HasWon(pos, opponent_))
                return -SearchWinScore;
            return DrawScore();
        }
        GamePosition &child = ChildAt(ply);
        // At the last ply the opponent takes the smallest evaluation. Once that smallest falls to
        // alpha, the side above already has a move at least this good, so the remaining replies
        // are skipped.
        if (depth <= 1) {
            Score smallest = NodeLimit;
            for (int i = 0; i < list.MoveCount; ++i) {
                const Score s = EvaluateAfter(pos, list.Moves[i], child);
                list.Scores[i] = s;
                if (s < smallest)
                    smallest = s;
                if (alpha >= smallest)
                    return alpha;
            }
            return smallest;
        }
        // Replies are taken worst-for-the-searcher first, which tends to lower beta early and cut
        // more. Child is reset from pos before each reply because EvaluateChildren left its last
        // move there.
        EvaluateChildren(pos, list, child);
        SortMovesWorstFirst(list);
        for (int k = 0; k < list.MoveCount; ++k) {
            child = pos;
            Play(child, list.Moves[list.Order[k]]);
            const Score c = SearchOwnMoves(child, depth - 1, alpha, beta, ply + 1);
            if (c < beta)
                beta = c;
            if (alpha >= beta)
                return alpha;
        }
        return beta;
    }

    // Me to move.
    Score SearchOwnMoves(const GamePosition &pos, int depth, Score alpha, Score beta, int ply)
    {
        MoveList &list = ListAt(ply);
        list.MoveCount = 0;
        rules_.GenerateMoves(pos, me_, list);
        if (list.MoveCount == 0) {
            if (rules_.HasWon(pos, me_))
                return WinScore;
            if (rules_.HasWon(pos, opponent_))
                return -WinScore;
            return DrawScore();
        }
        GamePosition &child = ChildAt(ply);
        // Mirrors the reply case: the largest evaluation counts, and once it reaches beta the
        // opponent above will avoid this line.
        if (depth <= 1) {
            Score largest = -NodeLimit;
            for (int i = 0; i < list.MoveCount; ++i) {
                const Score s = EvaluateAfter(pos, list.Moves[i], child);
                list.Scores[i] = s;
                if (s > largest)
                    largest = s;
                if (largest >= beta)
                    return beta;
            }
            return largest;
        }
        // Own moves are taken best first so alpha rises early.
        EvaluateChildren(pos, list, child);
        SortMovesBestFirst(list);
        for (int k = 0; k < list.MoveCount; ++k) {
            child = pos;
            Play(child, list.Moves[list.Order[k]]);
            const Score c = SearchReplies(child, depth - 1, alpha, beta, ply + 1);
            if (c > alpha)
                alpha = c;
            if (alpha >= beta)
                return beta;
        }
        return alpha;
    }

    // Like ListAt, this grows the buffer one ply at a time on demand. The returned reference stays
    // valid because each position lives in its own heap block.
    GamePosition &ChildAt(int ply)
    {
        auto &children = Children();
        while (static_cast<int>(children.size()) <= ply)
            children.push_back(std::make_unique<GamePosition>());
        return *children[ply];
    }

private:
    // Each list is held by a unique_ptr so that its address stays fixed while deeper plies grow
    // the vector; outer plies keep references into it.
    static std::vector<std::unique_ptr<MoveList>> &Lists()
    {
        static std::vector<std::unique_ptr<MoveList>> lists;
        return lists;
    }
    static std::vector<std::unique_ptr<GamePosition>> &Children()
    {
        static std::vector<std::unique_ptr<GamePosition>> children;
        return children;
    }
    static MoveList &ListAt(int ply)
    {
        auto &lists = Lists();
        while (static_cast<int>(lists.size()) <= ply)
            lists.push_back(std::make_unique<MoveList>());
        return *lists[ply];
    }

    const GameRules &rules_;
    // The side the search maximises for; every evaluation is taken from its point of view.
    int me_;
    int opponent_;
};

// The common start of every chooser: the rules, the root position and its
// moves. False when the game is unknown.
struct Root {
    const GameRules *rules = nullptr;
    GamePosition position;
    int me = 0;
};

// PreparePosition runs on the copy so that games with running totals, such as five in a row, start
// the search from a correct score. CurrentMoves is cleared only once the game is known.
bool StartChoice(Root &root)
{
    root.rules = RulesFor(CurrentGame);
    if (!root.rules)
        return false;
    root.position = CurrentPosition;
    root.rules->PreparePosition(root.position);
    root.me = root.position.SideToMove;
    CurrentMoves.MoveCount = 0;
    root.rules->GenerateMoves(root.position, root.me, CurrentMoves);
    return true;
}

const QString kNoMoves = QStringLiteral("@No legal moves for me!");

// The answer when nothing is left to weigh: "" for an unknown game or kind,
// the no-moves message, or the only legal move; nothing when a choice remains.
std::optional<QString> ObviousAnswer(Root &root)
{
    if (!StartChoice(root))
        return QString();
    if (CurrentMoves.MoveCount == 0)
        return kNoMoves;
    if (CurrentMoves.MoveCount == 1)
        return GameMoveText(CurrentMoves.Moves[0]);
    return std::nullopt;
}

// Scores every root move by the evaluation after it, using the searcher's ply-0 child.
void EvaluateRoot(Searcher &searcher, const Root &root)
{
    searcher.EvaluateChildren(root.position, CurrentMoves, searcher.ChildAt(0));
}
} // namespace

Move MakeMove(std::initializer_list<int> words)
{
    Move m;
    for (int w : words)
        PushWord(m, w);
    return m;
}

// Bit i of Joined marks word i as written straight after the word before it, so word 0 and words
// past 63 cannot be joined. The first MaxMoveWords words live in Words and the rest in More. For
// example, MakeMove({2, 4}) followed by PushWord(m, 0, true) gives three words that print as "2
// 40".
void PushWord(Move &move, int word, bool joined)
{
    if (joined && move.Count > 0 && move.Count < 64)
        move.Joined |= std::uint64_t(1) << move.Count;
    const auto value = static_cast<std::int16_t>(word);
    if (move.Count < MaxMoveWords)
        move.Words[move.Count] = value;
    else
        move.More.push_back(value);
    ++move.Count;
}

void TruncateMove(Move &move, int count)
{
    // A negative count, or one not shorter than the move, leaves the move as it is. Otherwise the
    // overflow and the joined bits past the new end are dropped, so later pushes start clean.
    if (count < 0 || count >= move.Count)
        return;
    move.Count = count;
    move.More.resize(count > MaxMoveWords ? count - MaxMoveWords : 0);
    if (count < 64)
        move.Joined &= (std::uint64_t(1) << count) - 1;
}

QString MoveText(const Move &move)
{
    QString text;
    // Word takes a 1-based index here: word i + 1 is the i-th word pushed.
    for (int i = 0; i < move.Count; ++i) {
        if (i && !(i < 64 && (move.Joined >> i & 1)))
            text += QLatin1Char(' ');
        text += QString::number(move.Word(i + 1));
    }
    return text;
}

Move ParseMoveText(const QString &text)
{
    Move m;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &w : words) {
        bool ok = false;
        const int value = w.toInt(&ok);
        const bool digitsOnly = !w.isEmpty() && std::all_of(w.begin(), w.end(), [](QChar ch) { return ch.isDigit(); });
        // A run of two or more digits that starts with 0 or is longer than four digits becomes one
        // word per digit, joined, which is how joined words are written back. For example, "012"
        // gives 0, 1, 2 and prints as "012", while "40" stays the single word 40.
        if (digitsOnly && w.size() > 1 && (w.startsWith(QLatin1Char('0')) || w.size() > 4)) {
            for (int k = 0; k < w.size(); ++k)
                PushWord(m, w[k].digitValue(), k > 0);
            continue;
        }
        // A number word stands as the program writes it; anything else
        // ("+5", a number with other characters after it, one too large for
        // a move word) is no move word and reads as 0, so what is read
        // always writes back as a text that reads the same.
        const bool plainNumber = ok && QString::number(value) == w && value >= std::numeric_limits<std::int16_t>::min() &&
                                 value <= std::numeric_limits<std::int16_t>::max();
        PushWord(m, plainNumber ? value : 0);
    }
    return m;
}

// fromWord is 1-based. A minus sign is dropped and only digits are kept, so a pit run reads the
// same whether it was parsed as the word 40 or as the joined words 4 and 0.
std::vector<int> MoveDigits(const Move &move, int fromWord)
{
    std::vector<int> digits;
    for (int i = fromWord - 1; i >= 0 && i < move.Count; ++i) {
        const QString w = QString::number(move.Word(i + 1));
        for (QChar ch : w)
            if (ch.isDigit())
                digits.push_back(ch.digitValue());
    }
    return digits;
}

void AddMove(MoveList &list, const Move &move)
{
    // When the list is full, the move is silently dropped.
    if (list.MoveCount < MaxMoves)
        list.Moves[list.MoveCount++] = move;
}

void AddMove(MoveList &list, std::initializer_list<int> words)
{
    if (list.MoveCount >= MaxMoves)
        return;
    Move &m = list.Moves[list.MoveCount++];
    // The slot may still hold an earlier move, so its joined bits and overflow are cleared first.
    m.Joined = 0;
    m.More.clear();
    if (words.size() <= MaxMoveWords) {
        // Every word fits in the move: write them in one go.
        m.Count = static_cast<int>(words.size());
        std::int16_t *out = m.Words.data();
        for (int w : words)
            *out++ = static_cast<std::int16_t>(w);
        return;
    }
    m.Count = 0;
    for (int w : words)
        PushWord(m, w);
}

const GameRules *TicTacToeRules();
const GameRules *TicTacToe3DRules();
const GameRules *FiveInARowRules();
const GameRules *OthelloRules();
const GameRules *CheckersRules();
const GameRules *ConnectFourRules();
const GameRules *MancalaRules();
const GameRules *RodentRoundupRules();
const GameRules *QuatroRules();
const GameRules *ChessRules();
const GameRules *SuicideChessRules();
const GameRules *DotsRules();
const GameRules *ChineseCheckersRules();
const GameRules *ChineseCheckersMiniRules();

// Registered rules come first. Unknown numbers give nullptr, which every caller here treats as no
// game.
const GameRules *RulesFor(int game)
{
    auto &plugged = PluggedRules();
    if (auto it = plugged.find(game); it != plugged.end())
        return it->second;
    switch (game) {
    case 101: return ChessRules();
    case 102: return CheckersRules();
    case 103: return OthelloRules();
    case 104: return ConnectFourRules();
    case 108: return MancalaRules();
    case 113: return RodentRoundupRules();
    case 114: return QuatroRules();
    case 115: return DotsRules();
    case 105: return FiveInARowRules();
    case 106: return SuicideChessRules();
    case 107: return ChineseCheckersRules();
    case 118: return ChineseCheckersMiniRules();
    case 116: return TicTacToe3DRules();
    case 117: return TicTacToeRules();
    default: return nullptr;
    }
}

void RegisterGameRules(int game, const GameRules *rules)
{
    // A null pointer removes the registration, so the built-in rules apply again. The map stores
    // the pointer only.
    if (rules)
        PluggedRules()[game] = rules;
    else
        PluggedRules().erase(game);
}

QString PlayerKindName(int kind)
{
    static const char *const names[] = {"Human", "Random", "Generous", "Gentleman", "Quick",
                                        "Thinker", "Ponderer", "Deep Ponderer", "Meditator", "Master"};
    // Names exist only for kinds 0..9; any other kind gives an empty name.
    if (kind < 0 || kind > 9)
        return QString();
    return QString::fromLatin1(names[kind]);
}

void SetConsideredMoveHandler(ConsiderFn handler) { g_consider = std::move(handler); }

void ShowConsideredMove(const QString &move)
{
    if (g_consider)
        g_consider(move);
}

QString ChooseComputerMove(int kind)
{
    switch (kind) {
    case 1: return ChooseRandomMove();
    case 2: return ChooseGenerousMove();
    case 3: return ChooseGentlemanMove();
    // Kinds 4..9 search from 1 to 6 plies deep. Unknown kinds, including 0, give an empty answer.
    case 4: case 5: case 6: case 7: case 8: case 9: return ChooseSearchedMove(kind - 3);
    default: return QString();
    }
}

QString GameRules::ComputerAnswer(int kind) const { return ChooseComputerMove(kind); }

QString ChooseRandomMove()
{
    Root root;
    if (!StartChoice(root))
        return QString();
    if (CurrentMoves.MoveCount == 0)
        return kNoMoves;
    // The clamp keeps the index in range should the product ever reach MoveCount.
    int i = static_cast<int>(Rnd() * CurrentMoves.MoveCount);
    if (i >= CurrentMoves.MoveCount)
        i = CurrentMoves.MoveCount - 1;
    return GameMoveText(CurrentMoves.Moves[i]);
}

QString ChooseSearchedMove(int depth)
{
    Root root;
    if (const auto obvious = ObviousAnswer(root))
        return *obvious;
    MoveList &moves = CurrentMoves;
    Searcher searcher(*root.rules, root.me);
    EvaluateRoot(searcher, root);
    SortMovesBestFirst(moves);
    // At one ply the best evaluation after the move decides, and ties go to the move placed first
    // by the sort.
    if (depth <= 1)
        return GameMoveText(moves.Moves[moves.Order[0]]);

    // Each root move is searched with alpha raised to the best value so far, so replies that
    // cannot beat it are cut. Only a strictly higher value changes the answer, which leaves ties
    // with the move that scored better before the search.
    Score alpha = -WindowLimit;
    Score best = -RootStart;
    int answer = moves.Order[0];
    GamePosition &child = searcher.ChildAt(0);
    for (int k = 0; k < moves.MoveCount; ++k) {
        const int i = moves.Order[k];
        ShowConsideredMove(GameMoveText(moves.Moves[i]));
        child = root.position;
        searcher.Play(child, moves.Moves[i]);
        const Score v = searcher.SearchReplies(child, depth - 1, alpha, WindowLimit, 1);
        if (v > best) {
            answer = i;
            best = v;
        }
        if (v > alpha)
            alpha = v;
    }
    return GameMoveText(moves.Moves[answer]);
}

QString ChooseGenerousMove()
{
    Root root;
    if (const auto obvious = ObviousAnswer(root))
        return *obvious;
    MoveList &moves = CurrentMoves;
    Searcher searcher(*root.rules, root.me);
    EvaluateRoot(searcher, root);
    SortMovesWorstFirst(moves);

    // Picks the move that leaves the side worst off after the opponent's best one-ply reply. Moves
    // are taken worst first, and the lowest value wins, with ties going to the earlier move.
    Score lowest = WindowLimit;
    Score best = RootStart;
    int answer = moves.Order[0];
    GamePosition &child = searcher.ChildAt(0);
    for (int k = 0; k < moves.MoveCount; ++k) {
        const int i = moves.Order[k];
        ShowConsideredMove(GameMoveText(moves.Moves[i]));
        child = root.position;
        searcher.Play(child, moves.Moves[i]);
        const Score v = searcher.SearchReplies(child, 1, -WindowLimit, lowest, 1);
        if (v < best) {
            answer = i;
            best = v;
        }
        if (v < lowest)
            lowest = v;
    }
    return GameMoveText(moves.Moves[answer]);
}

QString ChooseGentlemanMove()
{
    Root root;
    if (const auto obvious = ObviousAnswer(root))
        return *obvious;
    MoveList &moves = CurrentMoves;
    Searcher searcher(*root.rules, root.me);
    EvaluateRoot(searcher, root);
    // There is no search here: the root scores alone decide. The highest score wins after any
    // score above GentlemanThreshold is flipped, and ties go to the move generated first.
    Score best = -WindowLimit;
    int answer = 0;
    for (int i = 0; i < moves.MoveCount; ++i) {
        Score v = moves.Scores[i];
        if (v > GentlemanThreshold)
            v = -v; // a move that wins at once is the last choice
        if (v > best) {
            best = v;
            answer = i;
        }
    }
    return GameMoveText(moves.Moves[answer]);
}

namespace {
// A selection sort that takes the first strictly better score of each
// pass, starting from `start`; a pass that beats nothing reuses the
// previous pass's index.
template <class Better>
void EngineSelectionSort(MoveList &list, Score start, Better better)
{
    for (int i = 0; i < list.MoveCount; ++i)
        list.Order[i] = i;
    int index = 0;
    for (int k = 0; k <= list.MoveCount - 2; ++k) {
        Score top = start;
        for (int j = k; j < list.MoveCount; ++j)
            if (better(list.Scores[j], top)) {
                top = list.Scores[j];
                index = j;
            }
        // Scores are swapped along with Order, so after sorting Scores[k] belongs to
        // Moves[Order[k]], not to Moves[k].
        std::swap(list.Scores[k], list.Scores[index]);
        std::swap(list.Order[k], list.Order[index]);
    }
}

// The same order for a long list in which every pass beats its start: a
// tournament over the places still to sort names each pass's pick (the
// best score, the first place among equals) without looking at every place.
template <class Better>
void EngineTournamentSort(MoveList &list, Better better)
{
    const int n = list.MoveCount;
    for (int i = 0; i < n; ++i)
        list.Order[i] = i;
    // leaves is the smallest power of two that is at least n. For example, 50 moves use 64 leaves,
    // and the unused ones hold -1. The array has room for 512 leaves.
    int leaves = 1;
    while (leaves < n)
        leaves *= 2;
    std::array<int, 2 * 512> tree; // a place, or -1 for none
    auto winner = [&](int a, int b) {
        if (a < 0 || b < 0)
            return a < 0 ? b : a;
        // Ties go to the lower place, matching the selection sort's first strictly better pick.
        if (better(list.Scores[b], list.Scores[a]))
            return b;
        if (better(list.Scores[a], list.Scores[b]))
            return a;
        return a < b ? a : b;
    };
    for (int i = 0; i < leaves; ++i)
        tree[leaves + i] = i < n ? i : -1;
    for (int node = leaves - 1; node >= 1; --node)
        tree[node] = winner(tree[2 * node], tree[2 * node + 1]);
    auto replay = [&](int place) {
        for (int node = (leaves + place) / 2; node >= 1; node /= 2)
            tree[node] = winner(tree[2 * node], tree[2 * node + 1]);
    };
    for (int k = 0; k <= n - 2; ++k) {
        // The root names the pick for place k. After the swap, place k is done and its leaf is
        // emptied, while leaf index now holds the score moved from k, so both paths are replayed.
        const int index = tree[1];
        std::swap(list.Scores[k], list.Scores[index]);
        std::swap(list.Order[k], list.Order[index]);
        tree[leaves + k] = -1;
        replay(k);
        if (index != k)
            replay(index);
    }
}

// Lists longer than this are sorted by the tournament.
constexpr int kEngineTournamentFrom = 48;
} // namespace

void SortMovesBestFirst(MoveList &list)
{
    auto higher = [](Score a, Score b) { return a > b; };
    // The tournament is used only for more than 48 moves and when no score is at or below
    // -WindowLimit. In that case every selection pass beats its start, so both sorts give the same
    // order.
    const bool everyPassBeatsItsStart =
        std::none_of(list.Scores.begin(), list.Scores.begin() + list.MoveCount, [](Score s) { return s <= -WindowLimit; });
    if (list.MoveCount > kEngineTournamentFrom && everyPassBeatsItsStart)
        EngineTournamentSort(list, higher);
    else
        EngineSelectionSort(list, -WindowLimit, higher);
}

void SortMovesWorstFirst(MoveList &list)
{
    auto lower = [](Score a, Score b) { return a < b; };
    // This mirrors the best-first sort with the comparison reversed, so here no score may be at or
    // above WindowLimit.
    const bool everyPassBeatsItsStart =
        std::none_of(list.Scores.begin(), list.Scores.begin() + list.MoveCount, [](Score s) { return s >= WindowLimit; });
    if (list.MoveCount > kEngineTournamentFrom && everyPassBeatsItsStart)
        EngineTournamentSort(list, lower);
    else
        EngineSelectionSort(list, WindowLimit, lower);
}

// Dispatches to the current game's rules; with no rules the list stays empty.
void GenerateMoves(const GamePosition &pos, int side, MoveList &list)
{
    list.MoveCount = 0;
    if (const GameRules *r = RulesFor(CurrentGame))
        r->GenerateMoves(pos, side, list);
}

void ApplyMove(GamePosition &pos, const Move &move)
{
    // For an unknown game the position is left unchanged, the side to move included.
    if (const GameRules *r = RulesFor(CurrentGame)) {
        r->PlayMove(pos, move);
        pos.SideToMove = r->OpponentOf(pos.SideToMove);
    }
}

void ApplyMove(GamePosition &pos, const QString &moveText) { ApplyMove(pos, ParseGameMove(moveText)); }

QString GameMoveText(const Move &move)
{
    const GameRules *r = RulesFor(CurrentGame);
    // Without rules the plain word format is used in both directions.
    return r ? r->MoveToText(move) : MoveText(move);
}

Move ParseGameMove(const QString &text)
{
    const GameRules *r = RulesFor(CurrentGame);
    return r ? r->TextToMove(text) : ParseMoveText(text);
}

Score EvaluatePosition(const GamePosition &pos, int side)
{
    const GameRules *r = RulesFor(CurrentGame);
    return r ? r->EvaluatePosition(pos, side) : 0;
}

bool HasWon(const GamePosition &pos, int side)
{
    const GameRules *r = RulesFor(CurrentGame);
    return r && r->HasWon(pos, side);
}

int OpponentOf(int side)
{
    const GameRules *r = RulesFor(CurrentGame);
    return r ? r->OpponentOf(side) : 0;
}

// Counts every evaluation since the program started, including game shortcuts; nothing here resets
// it.
std::uint64_t EvaluationCount() { return g_evaluations; }
