/*
 * Builds the standard and the mini Chinese Checkers star boards once, on first use, and plays the
 * game on them for two to six sides. Each board keeps its holes, the neighbour and the
 * jump-landing cell in six directions, and each side's goal distance for every hole. Those
 * distances drive move order, evaluation, the win test and the start set-up. The rules class lists
 * steps and multi-hop jumps, while the session counts turns in rounds and decides wins and ties
 * only when a round ends. Self-play seats computer kinds on the default sides, checks any given
 * moves against the generated list, then plays answers until the game ends or the limit is hit.
 */
#include "boardgames/chinesecheckers.h"

#include <algorithm>
#include <memory>

namespace {

// The six neighbours on the doubled-column grid: east, south-east,
// south-west, west, north-west, north-east (rows grow downwards).
constexpr int kHexX[6] = {2, 1, -1, -2, -1, 1};
constexpr int kHexY[6] = {0, 1, 1, 0, -1, -1};

// Maps a side number to 0..5, the index into every per-side array here.
int SideIndex(int side) { return side - FirstChineseCheckersSide; }
bool IsSide(int side) { return side >= FirstChineseCheckersSide && side < FirstChineseCheckersSide + ChineseCheckersSides; }

// One board: its holes, their neighbours, the goal distances per side and,
// per side, the holes in the order the generator visits them.
struct StarBoard {
    bool mini = false;
    // goalSum is what a side's distances total when its goal point is full: 0 + 2×1 + 3×2 + 4×3 =
    // 20 for 10 pieces, or 0 + 2×1 + 3×2 = 8 for 6 on the mini board.
    int maxColumn = 0, maxRow = 0, maxDistance = 0, pieces = 0, goalSum = 0, goalDepth = 0;
    // Indexed by r * BoardStride + c; true only for holes of this star.
    std::array<bool, BoardCells> hole{};
    std::array<std::array<int, 6>, BoardCells> neighbour{};   // cell or -1
    std::array<std::array<int, 6>, BoardCells> beyond{};      // the cell two steps away, or -1
    // Per side index; -1 for cells that are not holes.
    std::array<std::array<std::int8_t, BoardCells>, ChineseCheckersSides> distance{};
    std::vector<int> holes;                                   // columns outer, rows inner
    std::array<std::vector<int>, ChineseCheckersSides> generationOrder;

    // The bounds are tested before `hole` is read, so a step or jump past the edge is refused
    // without indexing outside the array.
    bool OnBoard(int c, int r) const { return c >= 0 && c <= maxColumn && r >= 0 && r <= maxRow && hole[r * BoardStride + c]; }
};

// Index 0 is the standard board, index 1 the mini board; both are filled together by
// BuildGoalDistances.
StarBoard g_boards[2];
bool g_built = false;

int ChineseCheckersCell(int c, int r) { return r * BoardStride + c; }

// Fills every table of one board; BoardOf makes sure this has run before any board is used.
void BuildBoard(StarBoard &b, bool mini)
{
    b.mini = mini;
    b.maxColumn = mini ? 18 : 24;
    b.maxRow = mini ? 12 : 16;
    b.maxDistance = mini ? 12 : 16;
    b.pieces = mini ? 6 : 10;
    b.goalSum = mini ? 8 : 20;
    b.goalDepth = mini ? 2 : 3;
    b.hole.fill(false);
    b.holes.clear();
    // Holes are listed with columns outer and rows inner, which fixes the order of jump moves and
    // breaks ties in the generation order.
    for (int c = 0; c <= b.maxColumn; ++c)
        for (int r = 0; r <= b.maxRow; ++r)
            if (mini ? OnMiniBoard(c, r) : OnStandardBoard(c, r)) {
                b.hole[ChineseCheckersCell(c, r)] = true;
                b.holes.push_back(ChineseCheckersCell(c, r));
            }
    // Every cell, hole or not, gets its six neighbours and its six jump landings (two steps on),
    // with -1 where the target is no hole.
    for (int cell = 0; cell < BoardCells; ++cell) {
        const int c = cell % BoardStride, r = cell / BoardStride;
        for (int d = 0; d < 6; ++d) {
            b.neighbour[cell][d] = b.OnBoard(c + kHexX[d], r + kHexY[d]) ? ChineseCheckersCell(c + kHexX[d], r + kHexY[d]) : -1;
            b.beyond[cell][d] = b.OnBoard(c + 2 * kHexX[d], r + 2 * kHexY[d]) ? ChineseCheckersCell(c + 2 * kHexX[d], r + 2 * kHexY[d]) : -1;
        }
    }

    // Sides 50 and 51 by passes from their tips; the others by symmetry.
    const int tips[2][2] = {{mini ? 9 : 12, 0}, {mini ? 18 : 24, mini ? 3 : 4}};
    // Each pass gives an unset hole one more than the smallest set neighbour, including cells set
    // earlier in the same pass, until no hole is left unset. From tip (12,0) at 0: (11,1) and
    // (13,1) get 1, then (12,2) gets 2.
    for (int s = 0; s < 2; ++s) {
        auto &dist = b.distance[s];
        dist.fill(-1);
        dist[ChineseCheckersCell(tips[s][0], tips[s][1])] = 0;
        bool missing = true;
        while (missing) {
            missing = false;
            bool changed = false;
            for (int c = 0; c <= b.maxColumn; ++c)
                for (int r = 0; r <= b.maxRow; ++r) {
                    const int cell = ChineseCheckersCell(c, r);
                    if (!b.hole[cell] || dist[cell] >= 0)
                        continue;
                    int smallest = -1;
                    for (int d = 0; d < 6; ++d) {
                        const int n = b.neighbour[cell][d];
                        if (n >= 0 && dist[n] >= 0 && (smallest < 0 || dist[n] < smallest))
                            smallest = dist[n];
                    }
                    if (smallest >= 0) {
                        dist[cell] = static_cast<std::int8_t>(smallest + 1);
                        changed = true;
                    } else {
                        missing = true;
                    }
                }
            if (!changed)
                break; // cannot happen on a connected board; never loop for ever
        }
    }
    // Goals run top (50), upper right (51, tip (24,4)), lower right (52), bottom (53), lower left
    // (54), upper left (55). maxColumn and maxRow are even, so the flips keep the parity of column
    // + row and map holes onto holes.
    for (int c = 0; c <= b.maxColumn; ++c)
        for (int r = 0; r <= b.maxRow; ++r) {
            const int mc = b.maxColumn - c, mr = b.maxRow - r;
            b.distance[2][ChineseCheckersCell(c, r)] = b.distance[1][ChineseCheckersCell(c, mr)];
            b.distance[3][ChineseCheckersCell(c, r)] = b.distance[0][ChineseCheckersCell(c, mr)];
            b.distance[4][ChineseCheckersCell(c, r)] = b.distance[1][ChineseCheckersCell(mc, mr)];
            b.distance[5][ChineseCheckersCell(c, r)] = b.distance[1][ChineseCheckersCell(mc, r)];
        }

    // Farthest from the goal first; within a distance, columns outer, rows inner.
    for (int s = 0; s < ChineseCheckersSides; ++s) {
        auto &order = b.generationOrder[s];
        order.clear();
        for (int d = b.maxDistance; d >= 0; --d)
            for (int cell : b.holes)
                if (b.distance[s][cell] == d)
                    order.push_back(cell);
    }
}

// Both boards are built on the first call; any game other than the mini one gets the standard
// board.
const StarBoard &BoardOf(int game)
{
    if (!g_built)
        BuildGoalDistances();
    return g_boards[game == ChineseCheckersMini ? 1 : 0];
}

// Column then row as two words, the pair layout that PlayMove and IsValidNextHop read back.
void PushPair(Move &m, int cell)
{
    PushWord(m, cell % BoardStride);
    PushWord(m, cell / BoardStride);
}

// Lists one move for each hole reachable by one or more jumps over an occupied neighbour onto an
// empty hole. The board is not changed during the search. The start is occupied, so it can never
// be a landing, and that ends every walk up the parents.
void AddJumps(const StarBoard &b, const GamePosition &pos, int start, MoveList &list)
{
    // The path to each landing hole is the path to the hole it was reached
    // from, then the hole itself: a parent per hole keeps them all.
    std::array<std::int16_t, BoardCells> parent;
    std::array<bool, BoardCells> reached{};
    auto tryFrom = [&](int from) {
        bool added = false;
        for (int d = 0; d < 6; ++d) {
            const int over = b.neighbour[from][d], landing = b.beyond[from][d];
            if (landing < 0 || over < 0 || pos.Board[over] == 0 || pos.Board[landing] != 0 || reached[landing])
                continue;
            reached[landing] = true;
            parent[landing] = static_cast<std::int16_t>(from);
            added = true;
        }
        return added;
    };
    // Sweeps repeat until one adds no landing. A hole keeps the parent that reached it first, so
    // each landing yields exactly one path.
    bool added = tryFrom(start);
    while (added) {
        added = false;
        for (int cell : b.holes)
            if (reached[cell] && tryFrom(cell))
                added = true;
    }
    std::vector<int> chain;
    for (int cell : b.holes) {
        if (!reached[cell])
            continue;
        // Once the list is full, later landings are left out.
        if (list.MoveCount >= MaxMoves)
            return;
        chain.clear();
        // The chain is gathered from the landing back to the start and then reversed. A jump from
        // (12,4) to (16,4) and on to (20,4) gives the words 12 4 16 4 20 4.
        for (int at = cell; at != start; at = parent[at])
            chain.push_back(at);
        Move m;
        PushPair(m, start);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            PushPair(m, *it);
        AddMove(list, m);
    }
}

class ChineseCheckers final : public GameRules
{
public:
    explicit ChineseCheckers(int game) : game_(game) {}

    // The list is empty for a non-side or for a side that has already won. For each piece in
    // generation order, its single steps into empty neighbours come before its jumps.
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        if (!IsSide(side) || HasWon(pos, side))
            return;
        const StarBoard &b = BoardOf(game_);
        for (int cell : b.generationOrder[SideIndex(side)]) {
            if (pos.Board[cell] != side)
                continue;
            for (int d = 0; d < 6; ++d) {
                const int to = b.neighbour[cell][d];
                if (to >= 0 && pos.Board[to] == 0)
                    AddMove(list, {cell % BoardStride, cell / BoardStride, to % BoardStride, to / BoardStride});
            }
            AddJumps(b, pos, cell, list);
        }
    }

    // Only the first and last pairs are used, and hops in between are not checked. A word count
    // that is odd or under 4, an end off the board, or a move onto its own start leaves the
    // position unchanged.
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        if (m.Count < 4 || m.Count % 2)
            return;
        const StarBoard &b = BoardOf(game_);
        const int fc = m.Word(1), fr = m.Word(2), tc = m.Word(m.Count - 1), tr = m.Word(m.Count);
        if (!b.OnBoard(fc, fr) || !b.OnBoard(tc, tr) || (fc == tc && fr == tr))
            return;
        pos.At(tc, tr) = pos.At(fc, fr);
        pos.At(fc, fr) = 0;
    }

    // The score is every other side's goal distance minus the side's own: own 30 against others 45
    // gives 15.
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        // One pass: the score and, for the win test, the side's own total and pieces.
        const StarBoard &b = BoardOf(game_);
        Score score = 0;
        int own = 0, count = 0;
        for (int cell : b.holes) {
            const int owner = pos.Board[cell];
            if (!IsSide(owner))
                continue;
            const int d = b.distance[SideIndex(owner)][cell];
            if (owner == side) {
                score -= d;
                own += d;
                ++count;
            } else {
                score += d;
            }
        }
        // Same test as HasWon, done in this pass.
        if (own == b.goalSum && count == b.pieces)
            return WinScore;
        return score;
    }

    // Two passes over the holes: the side's distance total, then its piece count.
    bool HasWon(const GamePosition &pos, int side) const override
    {
        if (!IsSide(side))
            return false;
        const StarBoard &b = BoardOf(game_);
        return TotalGoalDistance(game_, pos, side) == b.goalSum && CountPieces(b, pos, side) == b.pieces;
    }

    // The opposite point, three indices on: 50↔53, 51↔54, 52↔55; 0 for a non-side.
    int OpponentOf(int side) const override
    {
        if (!IsSide(side))
            return 0;
        return FirstChineseCheckersSide + (SideIndex(side) + 3) % 6;
    }

    int FirstSide() const override { return 50; }
    int SecondSide() const override { return 53; }
    // A two-side game of 50 and 53.
    void NewGame(GamePosition &pos) const override { SetUpChineseCheckers(game_, DefaultPlayingSides(2), pos); }

    // All six sides are tested, not only the seated ones, and winners are named in side order.
    QString GameEndMessage(const GamePosition &pos) const override
    {
        std::vector<int> winners;
        for (int s = 50; s <= 55; ++s)
            if (HasWon(pos, s))
                winners.push_back(s);
        return ChineseCheckersWinnerText(winners);
    }

private:
    static int CountPieces(const StarBoard &b, const GamePosition &pos, int side)
    {
        int n = 0;
        for (int cell : b.holes)
            n += pos.Board[cell] == side;
        return n;
    }
    int game_;
};

} // namespace

bool IsChineseCheckersGame(int game) { return game == ChineseCheckersStandard || game == ChineseCheckersMini; }

// Holes have an even column + row, with rows folded at 8. Row 0 holds only column 12 and row 3
// holds 9–15; from row 4 the span is r−4 to 28−r, so row 4 covers 0–24 and row 8 covers 4–20.
bool OnStandardBoard(int column, int row)
{
    if (column < 0 || column > 24 || row < 0 || row > 16 || (column + row) % 2)
        return false;
    const int r = row > 8 ? 16 - row : row;
    if (r < 4)
        return 12 - r <= column && column <= 12 + r;
    return r - 4 <= column && column <= 28 - r;
}

// Holes have an odd column + row, with rows folded at 6. Row 0 holds only column 9; row 3 covers
// 0–18 and row 6 covers 3–15.
bool OnMiniBoard(int column, int row)
{
    if (column < 0 || column > 18 || row < 0 || row > 12 || (column + row) % 2 == 0)
        return false;
    const int r = row > 6 ? 12 - row : row;
    if (r < 3)
        return 9 - r <= column && column <= 9 + r;
    return r - 3 <= column && column <= 21 - r;
}

bool OnChineseCheckersBoard(int game, int column, int row)
{
    return game == ChineseCheckersMini ? OnMiniBoard(column, row) : OnStandardBoard(column, row);
}

int ChineseCheckersMaxColumn(int game) { return game == ChineseCheckersMini ? 18 : 24; }
int ChineseCheckersMaxRow(int game) { return game == ChineseCheckersMini ? 12 : 16; }
int ChineseCheckersMaxDistance(int game) { return game == ChineseCheckersMini ? 12 : 16; }
int ChineseCheckersPieceCount(int game) { return game == ChineseCheckersMini ? 6 : 10; }

// May be called again; it rebuilds both boards from scratch.
void BuildGoalDistances()
{
    BuildBoard(g_boards[0], false);
    BuildBoard(g_boards[1], true);
    g_built = true;
}

// -1 for a non-side or a point that is no hole.
int GoalDistance(int game, int side, int column, int row)
{
    const StarBoard &b = BoardOf(game);
    if (!IsSide(side) || !b.OnBoard(column, row))
        return -1;
    return b.distance[SideIndex(side)][ChineseCheckersCell(column, row)];
}

// Distances above 12 (9 on the mini board) are the last four (three) levels before maxDistance 16
// (12). That is the point opposite the goal, where SetUpChineseCheckers puts the side's pieces.
bool InHomePoint(int game, int side, int column, int row)
{
    return GoalDistance(game, side, column, row) > (game == ChineseCheckersMini ? 9 : 12);
}

// Levels 0–3 (0–2 on the mini board) from the goal tip; -1 for a non-hole fails the first test.
bool InGoalPoint(int game, int side, int column, int row)
{
    const int d = GoalDistance(game, side, column, row);
    return d >= 0 && d <= (game == ChineseCheckersMini ? 2 : 3);
}

void AddJumpMoves(int game, const GamePosition &pos, int column, int row, MoveList &list)
{
    const StarBoard &b = BoardOf(game);
    if (b.OnBoard(column, row))
        AddJumps(b, pos, ChineseCheckersCell(column, row), list);
}

// 0 for a non-side.
std::uint32_t SideColor(int side)
{
    static const std::uint32_t colors[6] = {0x0000FF, 0x0060FF, 0x00D0D0, 0x00C000, 0xFF0000, 0xFF00FF};
    return IsSide(side) ? colors[SideIndex(side)] : 0;
}

QString SideColorName(int side)
{
    static const char *const names[6] = {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
    return IsSide(side) ? QString::fromLatin1(names[SideIndex(side)]) : QString();
}

// Counts other than 2, 3, 4 and 6 give no sides, which self-play treats as a refusal. Four sides
// are two opposite pairs, leaving out 50 and 53.
ChineseCheckersFlags DefaultPlayingSides(int count)
{
    ChineseCheckersFlags f{};
    std::vector<int> sides;
    switch (count) {
    case 2: sides = {50, 53}; break;
    case 3: sides = {50, 52, 54}; break;
    case 4: sides = {51, 52, 54, 55}; break;
    case 6: sides = {50, 51, 52, 53, 54, 55}; break;
    default: break;
    }
    for (int s : sides)
        f[SideIndex(s)] = true;
    return f;
}

// Each flag moves to the next index and the last wraps to the first: {50, 53} becomes {51, 54}.
ChineseCheckersFlags RotateSideColors(const ChineseCheckersFlags &flags)
{
    ChineseCheckersFlags f{};
    for (int i = 0; i < ChineseCheckersSides; ++i)
        f[(i + 1) % ChineseCheckersSides] = flags[i];
    return f;
}

std::vector<int> ChineseCheckersKindsOffered(int sideCount)
{
    if (sideCount == 2)
        return {0, 1, 2, 3, 4, 5, 6, 7};
    return {0, 1, 3, 4};
}

// Clears the position and fills each seated side's home point. The side to move is the
// lowest-numbered seated side; if none is seated, it stays as GamePosition sets it.
void SetUpChineseCheckers(int game, const ChineseCheckersFlags &playing, GamePosition &pos)
{
    pos = GamePosition();
    const StarBoard &b = BoardOf(game);
    for (int cell : b.holes)
        for (int s = 0; s < ChineseCheckersSides; ++s)
            if (playing[s] && InHomePoint(game, FirstChineseCheckersSide + s, cell % BoardStride, cell / BoardStride))
                pos.Board[cell] = static_cast<std::int16_t>(FirstChineseCheckersSide + s);
    for (int s = 0; s < ChineseCheckersSides; ++s)
        if (playing[s]) {
            pos.SideToMove = FirstChineseCheckersSide + s;
            break;
        }
}

// 0 for a non-side or a side without pieces.
int TotalGoalDistance(int game, const GamePosition &pos, int side)
{
    if (!IsSide(side))
        return 0;
    const StarBoard &b = BoardOf(game);
    int total = 0;
    for (int cell : b.holes)
        if (pos.Board[cell] == side)
            total += b.distance[SideIndex(side)][cell];
    return total;
}

// One winner gives "Red wins!", two give "Red and Green both win!", more give "… all win!", and
// none give an empty string.
QString ChineseCheckersWinnerText(const std::vector<int> &winners)
{
    QStringList names;
    for (int s : winners)
        names << SideColorName(s);
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return names[0] + " wins!";
    return names.join(" and ") + (names.size() == 2 ? " both win!" : " all win!");
}

// `path` holds column, row pairs of the hops made so far, and the target must be an empty hole. A
// single step is allowed only as the first hop, when the path holds just the start; a jump is
// allowed whenever the hole in between is occupied. From (12,4), (16,4) needs (14,4) filled.
bool IsValidNextHop(int game, const GamePosition &pos, const std::vector<int> &path, int column, int row)
{
    const StarBoard &b = BoardOf(game);
    if (path.size() < 2 || path.size() % 2 || !b.OnBoard(column, row) || pos.At(column, row) != 0)
        return false;
    const int c = path[path.size() - 2], r = path[path.size() - 1];
    for (int d = 0; d < 6; ++d) {
        if (path.size() == 2 && c + kHexX[d] == column && r + kHexY[d] == row)
            return true;
        // A jump target matches one direction at most, so this return decides.
        if (c + 2 * kHexX[d] == column && r + 2 * kHexY[d] == row)
            return b.OnBoard(c + kHexX[d], r + kHexY[d]) && pos.At(c + kHexX[d], r + kHexY[d]) != 0;
    }
    return false;
}

// A negative kind means the side is not seated; seated sides are kept in index order.
ChineseCheckersSession::ChineseCheckersSession(int game, const std::array<int, ChineseCheckersSides> &kinds)
    : game_(game), kinds_(kinds)
{
    for (int s = 0; s < ChineseCheckersSides; ++s)
        if (kinds_[s] >= 0)
            sides_.push_back(FirstChineseCheckersSide + s);
}

int ChineseCheckersSession::Kind(int side) const { return IsSide(side) ? kinds_[SideIndex(side)] : -1; }

ChineseCheckersFlags ChineseCheckersSession::Playing() const
{
    ChineseCheckersFlags f{};
    for (int s : sides_)
        f[SideIndex(s)] = true;
    return f;
}

// lowest_ starts at each side's starting total, the bar that later progress must beat.
void ChineseCheckersSession::NewGame(GamePosition &pos)
{
    SetUpChineseCheckers(game_, Playing(), pos);
    turn_ = 0;
    over_ = false;
    endMessage_.clear();
    quietRounds_ = 0;
    for (int s = 0; s < ChineseCheckersSides; ++s)
        lowest_[s] = TotalGoalDistance(game_, pos, FirstChineseCheckersSide + s);
    pos.SideToMove = SideToMove();
}

// Call once after every move. It returns an empty string until a round ends, and after the game
// ends it returns the stored message without counting.
QString ChineseCheckersSession::FinishTurn(const GamePosition &pos)
{
    if (over_ || sides_.empty())
        return endMessage_;
    if (++turn_ < sides_.size())
        return QString();
    // A whole round: every side has moved once.
    turn_ = 0;
    const GameRules *rules = RulesFor(game_);
    std::vector<int> winners;
    bool progress = false;
    for (int s : sides_) {
        if (rules && rules->HasWon(pos, s))
            winners.push_back(s);
        const int total = TotalGoalDistance(game_, pos, s);
        // Only a new lowest total counts as progress, so moving pieces back and forth never resets
        // the quiet count.
        if (total < lowest_[SideIndex(s)]) {
            lowest_[SideIndex(s)] = total;
            progress = true;
        }
    }
    quietRounds_ = progress ? 0 : quietRounds_ + 1;
    endMessage_ = ChineseCheckersWinnerText(winners);
    // A win takes precedence over the no-progress tie.
    if (endMessage_.isEmpty() && quietRounds_ >= ChineseCheckersQuietRoundLimit)
        endMessage_ = QStringLiteral("No progress in 50 rounds.  Tie game!");
    over_ = !endMessage_.isEmpty();
    return endMessage_;
}

// Returns an empty result for an unknown game, a side count with no defaults, or a kind that is 0
// or not offered for that many sides.
SelfPlayResult PlayChineseCheckersSelfGame(int game, const std::vector<int> &kinds, int maxMoves,
                                           const QStringList &movesFirst, QString *illegalMove)
{
    SelfPlayResult result;
    const GameRules *rules = RulesFor(game);
    const ChineseCheckersFlags playing = DefaultPlayingSides(static_cast<int>(kinds.size()));
    if (!rules || !IsChineseCheckersGame(game) || std::none_of(playing.begin(), playing.end(), [](bool b) { return b; }))
        return result;
    const std::vector<int> offered = ChineseCheckersKindsOffered(static_cast<int>(kinds.size()));
    for (int kind : kinds)
        if (kind == 0 || std::find(offered.begin(), offered.end(), kind) == offered.end())
            return result; // only the computer kinds the start dialog offers for that many sides
    std::array<int, ChineseCheckersSides> seats;
    seats.fill(-1);
    std::size_t k = 0;
    // The kinds are seated on the playing sides in index order: with two kinds, the first goes to
    // 50 and the second to 53.
    for (int s = 0; s < ChineseCheckersSides; ++s)
        if (playing[s])
            seats[s] = kinds[k++];
    CurrentGame = game;
    ChineseCheckersSession session(game, seats);
    session.NewGame(CurrentPosition);
    result.nextSide = session.SideToMove();

    // The moves given first, each checked against the side's own list.
    const auto list = std::make_unique<MoveList>();
    // Each given text must equal the text of a move generated for the side to move. At the first
    // that does not, it is reported through `illegalMove` and play stops.
    for (const QString &text : movesFirst) {
        const int side = session.SideToMove();
        rules->GenerateMoves(CurrentPosition, side, *list);
        bool legal = false;
        for (int i = 0; i < list->MoveCount && !legal; ++i)
            legal = rules->MoveToText(list->Moves[i]) == text;
        if (!legal) {
            if (illegalMove)
                *illegalMove = text;
            return result;
        }
        rules->PlayMove(CurrentPosition, rules->TextToMove(text));
        result.endMessage = session.FinishTurn(CurrentPosition);
        result.nextSide = session.SideToMove();
        CurrentPosition.SideToMove = result.nextSide;
        if (session.Over())
            return result;
    }

    // Every answer is recorded, played or not, until maxMoves answers exist or the session ends.
    while (result.answers.size() < maxMoves) {
        const int side = session.SideToMove();
        CurrentGame = game;
        CurrentPosition.SideToMove = side;
        // The answer call takes only a kind, so the game and the side to move are set in the
        // globals just before it.
        const QString answer = rules->ComputerAnswer(rules->EffectiveKind(CurrentPosition, session.Kind(side)));
        result.answers << answer;
        // An empty answer or one starting with '@' is not played, yet the turn still passes
        // through FinishTurn.
        if (!answer.isEmpty() && !answer.startsWith('@'))
            rules->PlayMove(CurrentPosition, rules->TextToMove(answer));
        result.endMessage = session.FinishTurn(CurrentPosition);
        result.nextSide = session.SideToMove();
        CurrentPosition.SideToMove = result.nextSide;
        if (session.Over())
            break;
    }
    return result;
}

// One shared rules object per variant, built on first use.
const GameRules *ChineseCheckersRules()
{
    static const ChineseCheckers rules(ChineseCheckersStandard);
    return &rules;
}

const GameRules *ChineseCheckersMiniRules()
{
    static const ChineseCheckers rules(ChineseCheckersMini);
    return &rules;
}
