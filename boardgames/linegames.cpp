/*
 * Implements the three line games as GameRules, along with the line finders and score tables they
 * share. Each cell holds 0 or a side's code, so a line's sum tells what it holds. Tic Tac Toe and
 * the five-in-a-row game use codes 1 and 6, and the cube uses 2 and 11. A sum made of one side's
 * codes alone is looked up in a table, while mixed lines score 0. Evaluations total these scores
 * for the first side and negate the total for the second. The five-in-a-row rules keep a bounding
 * box of the stones and a running score updated on each move; PreparePosition must seed that score
 * before a search.
 */
#include "boardgames/linegames.h"

namespace {

// ---------------------------------------------------------------- Tic Tac Toe

class TicTacToe final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        // A finished game has no moves, so the search sees it as ended and asks HasWon.
        if (FindTicTacToeLine(pos).found)
            return;
        // Empty cells are taken in column-major order: (0,0), (0,1), (0,2), (1,0) and so on. Each
        // move is the words side, column, row.
        for (int c = 0; c <= 2; ++c)
            for (int r = 0; r <= 2; ++r)
                if (pos.At(c, r) == 0)
                    AddMove(list, {side, c, r});
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        // Word 1 is the mover's code, and it is written into the cell as that side's mark.
        pos.At(m.Word(2), m.Word(3)) = static_cast<std::int16_t>(m.Word(1));
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        const LineFound line = FindTicTacToeLine(pos);
        // A finished line decides the score outright at plus or minus WinScore.
        if (line.found)
            return line.winner == side ? WinScore : -WinScore;
        Score total = 0;
        for (int i = 0; i < 3; ++i) {
            // Row i and column i. For example, X, X and an empty cell sum to 2 and score 10, while
            // X with O sums to 7 and scores 0.
            total += TicTacToeLineScore(pos.At(0, i) + pos.At(1, i) + pos.At(2, i));
            total += TicTacToeLineScore(pos.At(i, 0) + pos.At(i, 1) + pos.At(i, 2));
        }
        total += TicTacToeLineScore(pos.At(0, 0) + pos.At(1, 1) + pos.At(2, 2));
        total += TicTacToeLineScore(pos.At(2, 0) + pos.At(1, 1) + pos.At(0, 2));
        // The total is worked out from X's side, so O (6) gets its negation.
        return side == 6 ? -total : total;
    }
    bool HasWon(const GamePosition &pos, int side) const override
    {
        const LineFound line = FindTicTacToeLine(pos);
        return line.found && line.winner == side;
    }
    // Codes other than 1 and 6 map to 0.
    int OpponentOf(int side) const override { return side == 1 ? 6 : side == 6 ? 1 : 0; }
    int FirstSide() const override { return 1; }
    int SecondSide() const override { return 6; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        pos.SideToMove = 1;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        const LineFound line = FindTicTacToeLine(pos);
        if (line.found)
            return line.winner == 1 ? QStringLiteral("X wins!") : QStringLiteral("O wins!");
        // With no line and at least one empty cell the game goes on, which the empty message
        // signals.
        for (int c = 0; c <= 2; ++c)
            for (int r = 0; r <= 2; ++r)
                if (pos.At(c, r) == 0)
                    return QString();
        return QStringLiteral("Cat game!");
    }
};

// ------------------------------------------------------------ 3-D Tic Tac Toe

class TicTacToe3D final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        if (Find3DLine(pos).found)
            return;
        // Cells run with x outermost and z innermost. Each move is the words side, x, y, z.
        for (int x = 0; x <= 3; ++x)
            for (int y = 0; y <= 3; ++y)
                for (int z = 0; z <= 3; ++z)
                    if (pos.Board[CubeIndex(x, y, z)] == 0)
                        AddMove(list, {side, x, y, z});
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        // Cell (x, y, z) is stored at z * 100 + y * 25 + x, so each level and row keeps room
        // beyond its four cells.
        pos.Board[CubeIndex(m.Word(2), m.Word(3), m.Word(4))] = static_cast<std::int16_t>(m.Word(1));
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        const LineFound line = Find3DLine(pos);
        if (line.found)
            return line.winner == side ? WinScore : -WinScore;
        Score total = 0;
        // All 76 lines are scored. For example, three red stones and one empty cell sum to 6 and
        // score 1000.
        for (const CubeLine &l : Fill3DRows())
            total += Cube3DLineScore(LineSum(pos, l));
        // Totals are from Red's side, so Blue (11) gets the negation.
        return side == 11 ? -total : total;
    }
    bool HasWon(const GamePosition &pos, int side) const override
    {
        const LineFound line = Find3DLine(pos);
        return line.found && line.winner == side;
    }
    int OpponentOf(int side) const override { return side == 2 ? 11 : side == 11 ? 2 : 0; }
    int FirstSide() const override { return 2; }
    int SecondSide() const override { return 11; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        pos.SideToMove = 2;
    }
    // While fewer than two stones lie on the board a computer side plays at random.
    int EffectiveKind(const GamePosition &pos, int kind) const override
    {
        return kind != 0 && Stones(pos) < 2 ? 1 : kind;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        const LineFound line = Find3DLine(pos);
        if (line.found)
            return line.winner == 2 ? QStringLiteral("Red wins!") : QStringLiteral("Blue wins!");
        // A draw needs all 64 cells filled without a line; otherwise the empty message means play
        // goes on.
        return Stones(pos) == 64 ? QStringLiteral("Cat game!") : QString();
    }
    // The sum of a line's four cells, which Cube3DLineScore turns into a score.
    static int LineSum(const GamePosition &pos, const CubeLine &l)
    {
        int sum = 0;
        for (const CubeCell &c : l)
            sum += pos.Board[CubeIndex(c.x, c.y, c.z)];
        return sum;
    }
    // Counts the occupied cells of the 4 x 4 x 4 board. It drives both the random opening and the
    // draw test.
    static int Stones(const GamePosition &pos)
    {
        int n = 0;
        for (int x = 0; x <= 3; ++x)
            for (int y = 0; y <= 3; ++y)
                for (int z = 0; z <= 3; ++z)
                    n += pos.Board[CubeIndex(x, y, z)] != 0;
        return n;
    }
};

// -------------------------------------------------------- Tic Tac Toc Tuc Toe

// The four window directions in scan order: east, south-east, south, south-west.
constexpr int kWinDX[4] = {1, 1, 0, -1};
constexpr int kWinDY[4] = {0, 1, 1, 1};

// Sums five cells from (c, r), stepping (dx, dy). Every caller here picks starts that keep all
// five cells on the 17 x 17 board.
inline int WindowSum(const GamePosition &pos, int c, int r, int dx, int dy)
{
    int sum = 0;
    for (int k = 0; k < 5; ++k)
        sum += pos.At(c + k * dx, r + k * dy);
    return sum;
}

// Scores every window of five from X's side: 221 eastward, 169 south-east, 221 southward and 169
// south-west, 780 in all. The start ranges keep the far end on the board. Eastward windows start
// at columns 0..12 because 12 + 4 = 16, and south-west ones start at columns 4..16 because they
// end four columns to the left.
Score FullFiveScore(const GamePosition &pos)
{
    Score total = 0;
    for (int c = 0; c <= 12; ++c)
        for (int r = 0; r <= 16; ++r)
            total += FiveLineScore(WindowSum(pos, c, r, 1, 0));
    for (int c = 0; c <= 12; ++c)
        for (int r = 0; r <= 12; ++r)
            total += FiveLineScore(WindowSum(pos, c, r, 1, 1));
    for (int c = 0; c <= 16; ++c)
        for (int r = 0; r <= 12; ++r)
            total += FiveLineScore(WindowSum(pos, c, r, 0, 1));
    for (int c = 4; c <= 16; ++c)
        for (int r = 0; r <= 12; ++r)
            total += FiveLineScore(WindowSum(pos, c, r, -1, 1));
    return total;
}

class FiveInARow final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        // A MinColumn of 17 is NewGame's mark of an empty board, and there the only move is the
        // centre (8, 8).
        if (pos.MinColumn == 17) {
            AddMove(list, {side, 8, 8});
            return;
        }
        if (FindFiveInRow(pos).found)
            return;
        int c = 0, r = 0;
        // A four with a single gap is played at once. The mover's own four comes first, which is a
        // win; failing that, the opponent's, which is a block.
        if (FindFourAndGap(pos, side, c, r) || FindFourAndGap(pos, OpponentOf(side), c, r)) {
            AddMove(list, {side, c, r});
            return;
        }
        // Otherwise every empty cell of the stones' bounding box, grown by one and clamped to
        // 0..16, is a move. For example, a lone stone at (8, 8) gives the eight cells around it.
        const int c0 = std::max(pos.MinColumn - 1, 0), c1 = std::min(pos.MaxColumn + 1, 16);
        const int r0 = std::max(pos.MinRow - 1, 0), r1 = std::min(pos.MaxRow + 1, 16);
        for (int col = c0; col <= c1; ++col)
            for (int row = r0; row <= r1; ++row)
                if (pos.At(col, row) == 0)
                    AddMove(list, {side, col, row});
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        const int side = m.Word(1), c = m.Word(2), r = m.Word(3);
        // Off-board cells are ignored, leaving the position and its running score unchanged.
        if (c < 0 || c > 16 || r < 0 || r > 16)
            return;
        // The change must be taken before the stone is placed, because ScoreChange adds the side's
        // code to each window's present sum.
        pos.RunningScore += ScoreChange(pos, c, r, side);
        pos.At(c, r) = static_cast<std::int16_t>(side);
        // The bounding box grows to take in the new stone; the move generator and the line finders
        // scan only near this box.
        pos.MinColumn = std::min(pos.MinColumn, c);
        pos.MaxColumn = std::max(pos.MaxColumn, c);
        pos.MinRow = std::min(pos.MinRow, r);
        pos.MaxRow = std::max(pos.MaxRow, r);
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        const Score total = FullFiveScore(pos);
        return side == 6 ? -total : total;
    }
    // The search's cheap evaluation: it uses the running total that PlayMove keeps instead of
    // rescanning all 780 windows.
    Score SearchEvaluate(const GamePosition &pos, int side) const override
    {
        return side == 6 ? -pos.RunningScore : pos.RunningScore;
    }
    // Seeds the running total from a full scan. Without this call, a position carries whatever
    // total it had before.
    void PreparePosition(GamePosition &pos) const override { pos.RunningScore = FullFiveScore(pos); }
    bool HasWon(const GamePosition &pos, int side) const override
    {
        const LineFound line = FindFiveInRow(pos);
        return line.found && line.winner == side;
    }
    int OpponentOf(int side) const override { return side == 1 ? 6 : side == 6 ? 1 : 0; }
    int FirstSide() const override { return 1; }
    int SecondSide() const override { return 6; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        // The inverted box (17 > -1) marks the empty board. The first PlayMove collapses it onto
        // its stone.
        pos.MinColumn = 17;
        pos.MaxColumn = -1;
        pos.MinRow = 17;
        pos.MaxRow = -1;
        pos.SideToMove = 1;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        const LineFound line = FindFiveInRow(pos);
        if (line.found)
            return line.winner == 1 ? QStringLiteral("X wins!") : QStringLiteral("O wins!");
        // Only a full board of 289 cells with no five is a draw.
        for (int c = 0; c <= 16; ++c)
            for (int r = 0; r <= 16; ++r)
                if (pos.At(c, r) == 0)
                    return QString();
        return QStringLiteral("Cat game!");
    }

private:
    // The change of the first side's window total when the side takes (c, r):
    // only the windows through that cell change.
    static Score ScoreChange(const GamePosition &pos, int c, int r, int side)
    {
        Score delta = 0;
        for (int d = 0; d < 4; ++d) {
            const int dx = kWinDX[d], dy = kWinDY[d];
            for (int k = 0; k < 5; ++k) {
                const int sc = c - k * dx, sr = r - k * dy;
                const int ec = sc + 4 * dx, er = sr + 4 * dy;
                // Windows that reach off the board are skipped. Because dy is never negative, sr
                // <= er, so only the top of sr and the bottom of er need checking.
                if (sc < 0 || sc > 16 || ec < 0 || ec > 16 || sr < 0 || er > 16)
                    continue;
                const int sum = WindowSum(pos, sc, sr, dx, dy);
                // The stone raises each window's sum by the side's code. For example, a window
                // with two X stones (sum 2) goes from 100 to 1000 when an X is added, a change of
                // +900. A window holding one O (sum 6) goes from -10 to 0 as X joins it, a change
                // of +10.
                delta += FiveLineScore(sum + side) - FiveLineScore(sum);
            }
        }
        return delta;
    }
};

} // namespace

// Sums 1 and 2 are one or two X with the rest empty; sums 6 and 12 are one or two O. Full lines
// (3, 18) and mixed lines fall to 0, since the callers catch wins first.
Score TicTacToeLineScore(int sum)
{
    switch (sum) {
    case 1: return 1;
    case 2: return 10;
    case 6: return -1;
    case 12: return -10;
    default: return 0;
    }
}

// Sums 2, 4 and 6 are one to three red stones (2 each) with the rest empty; sums 11, 22 and 33 are
// one to three blue stones (11 each). Sums 8 and 44 are full lines. Any mix of both colours gives
// another sum, which scores 0.
Score Cube3DLineScore(int sum)
{
    switch (sum) {
    case 2: return 10;
    case 4: return 100;
    case 6: return 1000;
    case 8: return 1000000;
    case 11: return -10;
    case 22: return -100;
    case 33: return -1000;
    case 44: return -1000000;
    default: return 0;
    }
}

// Indexed by a window's sum. Sums 1..5 are one to five X stones (1 each) and score 10 up to
// 1000000. Sums 6, 12, 18, 24 and 30 are one to five O stones (6 each) and score the same values
// negated. No mix of both codes in five cells lands on a scored sum, and sums outside 0..30 also
// give 0.
Score FiveLineScore(int sum)
{
    static constexpr Score table[31] = {0,      10, 100, 1000, 10000, 1000000, -10, 0, 0, 0, 0,
                                        0,      -100, 0, 0, 0, 0, 0, -1000, 0, 0, 0, 0,
                                        0,      -10000, 0, 0, 0, 0, 0, -1000000};
    return sum >= 0 && sum <= 30 ? table[sum] : 0;
}

// Tests the three rows, then the three columns, then the two diagonals, and reports the first full
// line. Sum 3 can only be three X and 18 only three O. The winner is read from the line's start
// cell.
LineFound FindTicTacToeLine(const GamePosition &pos)
{
    LineFound f;
    auto test = [&](int c, int r, int d) {
        const int sum = pos.At(c, r) + pos.At(c + kDirX[d], r + kDirY[d]) + pos.At(c + 2 * kDirX[d], r + 2 * kDirY[d]);
        if (sum == 3 || sum == 18) {
            f = {true, c, r, 0, d, pos.At(c, r), -1};
            return true;
        }
        return false;
    };
    for (int r = 0; r <= 2; ++r)
        if (test(0, r, 0))
            return f;
    for (int c = 0; c <= 2; ++c)
        if (test(c, 0, 2))
            return f;
    // Direction 1 runs from (0,0) to (2,2); direction 3 runs (2,0), (1,1), (0,2).
    if (test(0, 0, 1) || test(2, 0, 3))
        return f;
    return f;
}

// Built once. The table holds 16 lines along each axis (48), two diagonals in each of the 12
// axis-aligned planes (24) and then the 4 space diagonals, which fills exactly 76 entries in a
// fixed order.
const std::array<CubeLine, 76> &Fill3DRows()
{
    static const std::array<CubeLine, 76> lines = [] {
        std::array<CubeLine, 76> t{};
        int n = 0;
        auto add = [&](int x, int y, int z, int dx, int dy, int dz) {
            for (int k = 0; k < 4; ++k)
                t[n][k] = {x + k * dx, y + k * dy, z + k * dz};
            ++n;
        };
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 3; ++j)
                add(0, i, j, 1, 0, 0);
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 3; ++j)
                add(i, 0, j, 0, 1, 0);
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 3; ++j)
                add(i, j, 0, 0, 0, 1);
        for (int i = 0; i <= 3; ++i)
            add(0, 0, i, 1, 1, 0);
        for (int i = 0; i <= 3; ++i)
            add(3, 0, i, -1, 1, 0);
        for (int i = 0; i <= 3; ++i)
            add(0, i, 0, 1, 0, 1);
        for (int i = 0; i <= 3; ++i)
            add(3, i, 0, -1, 0, 1);
        for (int i = 0; i <= 3; ++i)
            add(i, 0, 0, 0, 1, 1);
        for (int i = 0; i <= 3; ++i)
            add(i, 3, 0, 0, -1, 1);
        add(0, 0, 0, 1, 1, 1);
        add(3, 0, 0, -1, 1, 1);
        add(0, 3, 0, 1, -1, 1);
        add(3, 3, 0, -1, -1, 1);
        return t;
    }();
    return lines;
}

// Returns the first line in table order that sums to 8 (four red) or 44 (four blue). Column, row
// and level hold its first cell's x, y and z, and index is its place in Fill3DRows.
LineFound Find3DLine(const GamePosition &pos)
{
    LineFound f;
    const auto &lines = Fill3DRows();
    for (int i = 0; i < 76; ++i) {
        int sum = 0;
        for (const CubeCell &c : lines[i])
            sum += pos.Board[CubeIndex(c.x, c.y, c.z)];
        if (sum == 8 || sum == 44) {
            const CubeCell &s = lines[i][0];
            f = {true, s.x, s.y, s.z, 0, sum == 8 ? 2 : 11, i};
            return f;
        }
    }
    return f;
}

// Scans only windows that start inside the stones' bounding box: east, south-east, south, then
// south-west. On NewGame's inverted box no loop runs. Sum 5 is five X and 30 is five O.
LineFound FindFiveInRow(const GamePosition &pos)
{
    LineFound f;
    auto test = [&](int c, int r, int d) {
        const int sum = WindowSum(pos, c, r, kDirX[d], kDirY[d]);
        if (sum == 5 || sum == 30) {
            f = {true, c, r, 0, d, pos.At(c, r), -1};
            return true;
        }
        return false;
    };
    for (int c = pos.MinColumn; c <= pos.MaxColumn - 4; ++c)
        for (int r = pos.MinRow; r <= pos.MaxRow; ++r)
            if (test(c, r, 0))
                return f;
    for (int c = pos.MinColumn; c <= pos.MaxColumn - 4; ++c)
        for (int r = pos.MinRow; r <= pos.MaxRow - 4; ++r)
            if (test(c, r, 1))
                return f;
    for (int c = pos.MinColumn; c <= pos.MaxColumn; ++c)
        for (int r = pos.MinRow; r <= pos.MaxRow - 4; ++r)
            if (test(c, r, 2))
                return f;
    for (int c = pos.MinColumn + 4; c <= pos.MaxColumn; ++c)
        for (int r = pos.MinRow; r <= pos.MaxRow - 4; ++r)
            if (test(c, r, 3))
                return f;
    return f;
}

// The sum 4 * side can only mean four of the side's stones and one empty cell: 4 for X and 24 for
// O, since no mix of 1s and 6s in five cells gives either. Windows are tried east, south-east,
// south, then south-west, and the first hit's empty cell is returned.
bool FindFourAndGap(const GamePosition &pos, int side, int &column, int &row)
{
    const int target = 4 * side;
    auto test = [&](int c, int r, int d) {
        if (WindowSum(pos, c, r, kDirX[d], kDirY[d]) != target)
            return false;
        for (int k = 0; k < 5; ++k) {
            const int cc = c + k * kDirX[d], rr = r + k * kDirY[d];
            if (pos.At(cc, rr) == 0) {
                column = cc;
                row = rr;
                return true;
            }
        }
        return false;
    };
    // The start ranges let a window reach one cell past the bounding box at either end, which is
    // enough for a gap just outside the stones. The clamps keep every window on the board.
    const int eastC0 = std::max(pos.MinColumn - 1, 0), eastC1 = std::min(pos.MaxColumn - 3, 12);
    const int rowsR0 = std::max(pos.MinRow, 0), rowsR1 = std::min(pos.MaxRow, 16);
    const int downR0 = std::max(pos.MinRow - 1, 0), downR1 = std::min(pos.MaxRow - 3, 12);
    for (int c = eastC0; c <= eastC1; ++c)
        for (int r = rowsR0; r <= rowsR1; ++r)
            if (test(c, r, 0))
                return true;
    for (int c = eastC0; c <= eastC1; ++c)
        for (int r = downR0; r <= downR1; ++r)
            if (test(c, r, 1))
                return true;
    for (int c = std::max(pos.MinColumn, 0); c <= std::min(pos.MaxColumn, 16); ++c)
        for (int r = downR0; r <= downR1; ++r)
            if (test(c, r, 2))
                return true;
    // A south-west window starting at column c ends at c - 4. Starts therefore run from MinColumn
    // + 3 (ending one left of the box) to MaxColumn + 1, and never below 4.
    for (int c = std::max(pos.MinColumn + 3, 4); c <= std::min(pos.MaxColumn + 1, 16); ++c)
        for (int r = downR0; r <= downR1; ++r)
            if (test(c, r, 3))
                return true;
    return false;
}

// Each factory returns one shared instance, built on its first call. The rules classes hold no
// data members.
const GameRules *TicTacToeRules()
{
    static const TicTacToe rules;
    return &rules;
}
const GameRules *TicTacToe3DRules()
{
    static const TicTacToe3D rules;
    return &rules;
}
const GameRules *FiveInARowRules()
{
    static const FiveInARow rules;
    return &rules;
}
