/*
 * Connect Four rules for the shared search: a move drops a side code into the lowest empty cell of
 * a column, FindFourInLine looks for a finished line over the fixed window list, and the
 * evaluation sums WindowScore over that same list. ConnectFourRules hands out one static rules
 * object.
 */
#include "boardgames/connect4.h"

#include "boardgames/linegames.h"

namespace {

constexpr TwoSides kConnect4Sides{Connect4Red, Connect4Black};

// A cell can be filled next when it is on the bottom row 5 or the cell below it is taken;
// WindowScore counts only such empty cells as playable.
bool Playable(const GamePosition &pos, int column, int row) { return row == 5 || pos.At(column, row + 1) != 0; }

class ConnectFour final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        // Once a line of four stands the game is over and no side gets moves.
        if (FindFourInLine(pos).found)
            return;
        for (int c = 0; c <= 6; ++c) {
            if (pos.At(c, 0) != 0)
                continue;
            // An empty top cell means the column has room, so the scan climbing from row 5 always
            // stops at its lowest empty cell.
            int r = 5;
            while (pos.At(c, r) != 0)
                --r;
            AddMove(list, {side, c, r});
        }
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        const int c = m.Word(2), r = m.Word(3);
        // Word 1 is the side, words 2 and 3 the column and row; a move off the 7 by 6 board
        // changes nothing.
        if (c >= 0 && c <= 6 && r >= 0 && r <= 5)
            pos.At(c, r) = static_cast<std::int16_t>(m.Word(1));
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        Score total = 0;
        for (const FourWindow &w : ConnectFourWindows())
            total += WindowScore(pos, w.column, w.row, w.direction, side);
        return total;
    }
    bool HasWon(const GamePosition &pos, int side) const override
    {
        const FourInLine line = FindFourInLine(pos);
        return line.found && line.winner == side;
    }
    int OpponentOf(int side) const override { return kConnect4Sides.Other(side); }
    int FirstSide() const override { return Connect4Red; }
    int SecondSide() const override { return Connect4Black; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        pos.SideToMove = Connect4Red;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        const FourInLine line = FindFourInLine(pos);
        if (line.found)
            return line.winner == Connect4Red ? QStringLiteral("Red wins!") : QStringLiteral("Black wins!");
        // Without a line, any empty top cell leaves a move and the game goes on, so only a full
        // board is a draw.
        for (int c = 0; c <= 6; ++c)
            if (pos.At(c, 0) == 0)
                return QString();
        return QStringLiteral("It's a draw!");
    }
};

} // namespace

const std::vector<FourWindow> &ConnectFourWindows()
{
    // Built once on first use: 24 across, 12 down-right, 21 down and 12 down-left windows, 69 in
    // all, each lying wholly on the board.
    static const std::vector<FourWindow> windows = [] {
        std::vector<FourWindow> w;
        for (int c = 0; c <= 3; ++c)
            for (int r = 0; r <= 5; ++r)
                w.push_back({c, r, 0});
        for (int c = 0; c <= 3; ++c)
            for (int r = 0; r <= 2; ++r)
                w.push_back({c, r, 1});
        for (int c = 0; c <= 6; ++c)
            for (int r = 0; r <= 2; ++r)
                w.push_back({c, r, 2});
        for (int c = 3; c <= 6; ++c)
            for (int r = 0; r <= 2; ++r)
                w.push_back({c, r, 3});
        return w;
    }();
    return windows;
}

FourInLine FindFourInLine(const GamePosition &pos)
{
    FourInLine found;
    for (const FourWindow &w : ConnectFourWindows()) {
        int sum = 0;
        for (int k = 0; k < 4; ++k)
            sum += pos.At(w.column + k * kDirX[w.direction], w.row + k * kDirY[w.direction]);
        // The side codes make the sum decide it: four Reds give 8, four Blacks 40, and no other
        // mix of 0, 2 and 10 over four cells gives either, so sum / 4 is the winner's code. A
        // later window overwrites an earlier find.
        if (sum == 4 * Connect4Red || sum == 4 * Connect4Black)
            found = {true, w.column, w.row, w.direction, sum / 4};
    }
    return found;
}

Score WindowScore(const GamePosition &pos, int column, int row, int direction, int side)
{
    const int other = kConnect4Sides.Other(side);
    int own = 0, theirs = 0, playable = 0;
    for (int k = 0; k < 4; ++k) {
        const int c = column + k * kDirX[direction], r = row + k * kDirY[direction];
        const int v = pos.At(c, r);
        if (v == side)
            ++own;
        else if (v == other)
            ++theirs;
        else if (v == 0 && Playable(pos, c, r))
            ++playable;
    }
    // A window holding both colours can never be completed and scores nothing.
    if (own > 0 && theirs > 0)
        return 0;
    if (own == 4)
        return WinScore;
    // Empty cells that can be filled now weigh more. Example: Red in columns 0..2 of row 5 with
    // column 3 empty scores 10000 for Red and -10000 for Black.
    if (own == 3)
        return playable == 1 ? 10000 : 3000;
    if (own == 2)
        return playable == 2 ? 1000 : playable == 1 ? 300 : 100;
    if (own == 1)
        return 10;
    if (theirs == 1)
        return -10;
    if (theirs == 2)
        return playable == 0 ? -100 : playable == 1 ? -300 : -1000;
    if (theirs == 3)
        return playable == 0 ? -3000 : -10000;
    if (theirs == 4)
        return -WinScore;
    return 0;
}

const GameRules *ConnectFourRules()
{
    static const ConnectFour rules;
    return &rules;
}
