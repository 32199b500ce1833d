/*
 * Plays Othello for the engine. A legal move is an empty cell that brackets a straight line of
 * opposing discs, and playing it flips every such line. A position is scored by summing a
 * symmetric table of cell weights: plus for the side's own discs, minus for the opponent's. The
 * rules class wraps the free functions below, with moves written as the words side, column, row.
 * The game ends only when neither side has a legal move, and the side with more discs wins.
 */
#include "boardgames/othello.h"

#include "boardgames/linegames.h"

namespace {

constexpr TwoSides kOthelloSides{OthelloBlack, OthelloWhite};

class Othello final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        // Resets the list, then scans column by column, so moves come out ordered by column and
        // then by row.
        list.MoveCount = 0;
        for (int c = 0; c <= 7; ++c)
            for (int r = 0; r <= 7; ++r)
                if (IsOthelloMove(pos, c, r, side))
                    AddMove(list, {side, c, r});
    }
    // Word 1 is the side and words 2 and 3 are the cell, matching what GenerateMoves builds.
    void PlayMove(GamePosition &pos, const Move &m) const override { PlaceDisc(pos, m.Word(2), m.Word(3), m.Word(1)); }
    // Example: with own discs on (0,0) and (1,1) and an opposing disc on (7,7), the total is 50 +
    // 3 - 50 = 3.
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        const OthelloWeightTable &w = OthelloWeights();
        const int other = kOthelloSides.Other(side);
        Score total = 0;
        for (int r = 0; r <= 7; ++r)
            for (int c = 0; c <= 7; ++c) {
                const int v = pos.At(c, r);
                if (v == side)
                    total += w[r][c];
                else if (v == other)
                    total -= w[r][c];
            }
        return total;
    }
    // Never reports a win; the end of a game comes from GameEndMessage.
    bool HasWon(const GamePosition &, int) const override { return false; }
    int OpponentOf(int side) const override { return kOthelloSides.Other(side); }
    int FirstSide() const override { return OthelloBlack; }
    int SecondSide() const override { return OthelloWhite; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        pos.At(3, 3) = OthelloBlack;
        pos.At(4, 4) = OthelloBlack;
        pos.At(3, 4) = OthelloWhite;
        pos.At(4, 3) = OthelloWhite;
        pos.SideToMove = OthelloBlack;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        // A side without a move does not end the game while the other side still has one.
        if (HasAnyMove(pos, OthelloBlack) || HasAnyMove(pos, OthelloWhite))
            return QString();
        return OthelloResultText(pos);
    }

private:
    static bool HasAnyMove(const GamePosition &pos, int side)
    {
        for (int c = 0; c <= 7; ++c)
            for (int r = 0; r <= 7; ++r)
                if (IsOthelloMove(pos, c, r, side))
                    return true;
        return false;
    }
};

} // namespace

const OthelloWeightTable &OthelloWeights()
{
    // Built once: only one quadrant's lower triangle is given, and the rest is filled by
    // reflection.
    static const OthelloWeightTable table = [] {
        OthelloWeightTable w{};
        w[0][0] = 50;
        w[1][0] = 30;
        w[2][0] = 40;
        w[3][0] = 20;
        w[1][1] = 3;
        w[2][1] = 5;
        w[3][1] = 7;
        w[2][2] = 35;
        w[3][2] = 15;
        w[3][3] = 10;
        // Mirrors across the diagonal, so w[0][1] takes w[1][0] = 30.
        for (int r = 0; r <= 3; ++r)
            for (int c = 0; c < r; ++c)
                w[c][r] = w[r][c];
        // Reflects left to right, then the top half onto the bottom half, so every corner ends at
        // 50.
        for (int r = 0; r <= 3; ++r)
            for (int c = 4; c <= 7; ++c)
                w[r][c] = w[r][7 - c];
        for (int r = 4; r <= 7; ++r)
            for (int c = 0; c <= 7; ++c)
                w[r][c] = w[7 - r][c];
        return w;
    }();
    return table;
}

bool IsOthelloMove(const GamePosition &pos, int column, int row, int side)
{
    // CellAt gives -1 off the board, so an off-board cell is never empty and every walk along a
    // line stops at the edge.
    if (CellAt(pos, column, row) != 0)
        return false;
    const int other = kOthelloSides.Other(side);
    for (int d = 0; d < 8; ++d) {
        const int dx = kDirX[d], dy = kDirY[d];
        if (CellAt(pos, column + dx, row + dy) != other)
            continue;
        // The first opposing disc is at distance 1, so the walk checks from distance 2 onward.
        int m = 2;
        while (CellAt(pos, column + m * dx, row + m * dy) == other)
            ++m;
        if (CellAt(pos, column + m * dx, row + m * dy) == side)
            return true;
    }
    return false;
}

void PlaceDisc(GamePosition &pos, int column, int row, int side)
{
    // Refuses only an off-board cell; emptiness and legality are not checked, so a legal move must
    // be passed.
    if (CellAt(pos, column, row) < 0)
        return;
    pos.At(column, row) = static_cast<std::int16_t>(side);
    const int other = kOthelloSides.Other(side);
    for (int d = 0; d < 8; ++d) {
        const int dx = kDirX[d], dy = kDirY[d];
        if (CellAt(pos, column + dx, row + dy) != other)
            continue;
        int m = 2;
        while (m <= 7 && CellAt(pos, column + m * dx, row + m * dy) == other)
            ++m;
        // Flips cells 1 to m-1 only when the opposing run ends on an own disc within the board; a
        // run ending at an empty cell or the edge flips nothing.
        if (m <= 7 && CellAt(pos, column + m * dx, row + m * dy) == side)
            for (int k = 1; k < m; ++k)
                pos.At(column + k * dx, row + k * dy) = static_cast<std::int16_t>(side);
    }
}

int CountDiscs(const GamePosition &pos, int side)
{
    int n = 0;
    for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 7; ++c)
            n += pos.At(c, r) == side;
    return n;
}

QString OthelloResultText(const GamePosition &pos)
{
    const int black = CountDiscs(pos, OthelloBlack), white = CountDiscs(pos, OthelloWhite);
    QString verdict = black > white ? QStringLiteral("Black wins!")
                      : white > black ? QStringLiteral("White wins!")
                                      : QStringLiteral("Game tied!");
    // For 30 black and 34 white discs this reads Black: 30, White: 34, then White wins!
    return QStringLiteral("Black: %1\nWhite: %2\n\n%3").arg(black).arg(white).arg(verdict);
}

const GameRules *OthelloRules()
{
    // One shared instance, built on the first call.
    static const Othello rules;
    return &rules;
}
