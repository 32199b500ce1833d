/*
 * Implements the cat-and-mouse game's rules on a grid of five rows and three columns, of which
 * eleven points are used. IsRodentPoint, PointLinks and CanStep decide which steps exist.
 * SideMoves uses them both for move generation and for mobility in the evaluation. RodentGameOver
 * settles the result from the mouse's freedom, the cats' sideways-move counter, and whether the
 * mouse is level with or above the highest cat. PlayMove keeps that counter in the position, so
 * the end test depends on it being updated on every cat move.
 */
#include "boardgames/rodentroundup.h"

#include <cstdlib>

namespace {

constexpr TwoSides kRodentSides{RodentCats, RodentMouse};

bool IsCat(int piece) { return piece >= FirstCat && piece <= LastCat; }

// Cats step left, right or one row down (rows grow downward) and never up; the mouse may try all
// eight directions. Only steps along a drawn line pass CanStep.
constexpr int kCatSteps[5][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};
constexpr int kMouseSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool FindMouse(const GamePosition &pos, int &column, int &row)
{
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 4; ++r)
            if (pos.At(c, r) == MousePiece) {
                column = c;
                row = r;
                return true;
            }
    return false;
}

// Lists either side's steps without the game-over check, so the evaluation can measure both sides'
// mobility on one board.
void SideMoves(const GamePosition &pos, int side, MoveList &list)
{
    list.MoveCount = 0;
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 4; ++r) {
            const int piece = pos.At(c, r);
            if (side == RodentCats && IsCat(piece)) {
                for (const auto &s : kCatSteps)
                    if (CanStep(pos, c, r, c + s[0], r + s[1]))
                        AddMove(list, {c, r, c + s[0], r + s[1]});
            } else if (side == RodentMouse && piece == MousePiece) {
                for (const auto &s : kMouseSteps)
                    if (CanStep(pos, c, r, c + s[0], r + s[1]))
                        AddMove(list, {c, r, c + s[0], r + s[1]});
            }
        }
}

class RodentRoundup final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        if (RodentGameOver(pos) != 0)
            return;
        SideMoves(pos, side, list);
    }
    // The counter follows the piece that moves: a cat's sideways move adds
    // one, a cat's move down starts it again.
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        const int fc = m.Word(1), fr = m.Word(2), tc = m.Word(3), tr = m.Word(4);
        // Steps that start or end off the board leave the position unchanged.
        if (!IsRodentPoint(fc, fr) || !IsRodentPoint(tc, tr))
            return;
        const int piece = pos.At(fc, fr);
        pos.At(tc, tr) = static_cast<std::int16_t>(piece);
        pos.At(fc, fr) = 0;
        if (IsCat(piece))
            pos.CatMovesSinceAdvance = fr == tr ? pos.CatMovesSinceAdvance + 1 : 0;
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        const int winner = RodentGameOver(pos);
        if (winner != 0)
            return winner == side ? WinScore : -WinScore;
        Score total = 0;
        // A cat standing on the mouse's start point costs the cats 1000.
        if (IsCat(pos.At(1, 4)))
            total -= 1000;
        auto occupied = [&](int c, int r) { return pos.At(c, r) != 0 ? 1 : 0; };
        // a counts the occupied points of the centre column at rows 0, 2 and 4; b counts the four
        // points around the centre.
        const int a = occupied(1, 0) + occupied(1, 2) + occupied(1, 4);
        const int b = occupied(1, 1) + occupied(0, 2) + occupied(2, 2) + occupied(1, 3);
        // The side that just moved is the one not to move now.
        const bool catsJustMoved = pos.SideToMove == RodentMouse;
        // Exactly one occupied point in each group gives 200 to the side that just moved, and a
        // lopsided spread gives it 100. Example: a = 3 and b = 0 gives |3 - 2| = 1, but a > 2, so
        // 100.
        if (a == 1 && b == 1)
            total += catsJustMoved ? 200 : -200;
        else if (std::abs(a + b - 2) > 1 || a > 2 || b > 2)
            total += catsJustMoved ? 100 : -100;
        // One static scratch list serves both mobility counts, and each SideMoves call resets it.
        MoveList &list = Scratch();
        SideMoves(pos, RodentCats, list);
        total += 5 * list.MoveCount;
        SideMoves(pos, RodentMouse, list);
        total -= 5 * list.MoveCount;
        int mc = 0, mr = 0;
        // Each row the mouse stands lower adds 10 for the cats.
        if (FindMouse(pos, mc, mr))
            total += 10 * mr;
        total -= pos.CatMovesSinceAdvance;
        // The total is built from the cats' view and negated when scored for the mouse.
        return side == RodentMouse ? -total : total;
    }
    bool HasWon(const GamePosition &pos, int side) const override { return RodentGameOver(pos) == side; }
    int OpponentOf(int side) const override { return kRodentSides.Other(side); }
    int FirstSide() const override { return RodentCats; }
    int SecondSide() const override { return RodentMouse; }
    bool PlayersChooseFirstSide() const override { return true; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        // The cats, pieces 30 to 32, start on (0,1), (1,0) and (2,1); the mouse starts on the
        // bottom point.
        pos.At(0, 1) = 30;
        pos.At(1, 0) = 31;
        pos.At(2, 1) = 32;
        pos.At(1, 4) = MousePiece;
        pos.CatMovesSinceAdvance = 0;
        pos.SideToMove = RodentCats;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        switch (RodentGameOver(pos)) {
        case RodentCats: return QStringLiteral("Cats win!");
        case RodentMouse: return QStringLiteral("Mouse wins!");
        default: return QString();
        }
    }

private:
    static MoveList &Scratch()
    {
        static MoveList list;
        return list;
    }
};

} // namespace

bool IsRodentPoint(int column, int row)
{
    if (row < 0 || row > 4 || column < 0 || column > 2)
        return false;
    // Rows 1..3 use all three columns, while rows 0 and 4 have only the centre point, giving 3 × 3
    // + 2 = 11 points.
    return (row >= 1 && row <= 3) || column == 1;
}

bool PointLinks(int fc, int fr, int tc, int tr)
{
    if (!IsRodentPoint(fc, fr) || !IsRodentPoint(tc, tr))
        return false;
    auto joined = [](int c1, int r1, int c2, int r2) {
        // The top point to all three of row 1; the bottom point to all three of row 3.
        if (c1 == 1 && r1 == 0 && r2 == 1)
            return true;
        if (c1 == 1 && r1 == 4 && r2 == 3)
            return true;
        // Along rows 1..3 between neighbouring columns.
        if (r1 == r2 && r1 >= 1 && r1 <= 3 && std::abs(c1 - c2) == 1)
            return true;
        // Down each column between rows 1-2 and 2-3.
        if (c1 == c2 && std::abs(r1 - r2) == 1 && r1 >= 1 && r1 <= 3 && r2 >= 1 && r2 <= 3)
            return true;
        // The centre to the four corners of rows 1 and 3.
        if (c1 == 1 && r1 == 2 && (c2 == 0 || c2 == 2) && (r2 == 1 || r2 == 3))
            return true;
        return false;
    };
    // joined tests each link from one end only, so both orders are tried.
    return joined(fc, fr, tc, tr) || joined(tc, tr, fc, fr);
}

bool CanStep(const GamePosition &pos, int fc, int fr, int tc, int tr)
{
    return IsRodentPoint(fc, fr) && IsRodentPoint(tc, tr) && PointLinks(fc, fr, tc, tr) && pos.At(tc, tr) == 0;
}

int RodentGameOver(const GamePosition &pos)
{
    int mc = 0, mr = 0;
    if (!FindMouse(pos, mc, mr))
        return 0;
    bool canStep = false;
    // If no linked empty point is next to the mouse, the cats have caught it.
    for (const auto &s : kMouseSteps)
        canStep = canStep || CanStep(pos, mc, mr, mc + s[0], mr + s[1]);
    if (!canStep)
        return RodentCats;
    // Six cat moves in a row without one going down give the mouse the game.
    if (pos.CatMovesSinceAdvance >= 6)
        return RodentMouse;
    // 99 lies below no row, so with no cat on the board the mouse wins. Otherwise it wins at or
    // above the highest cat; for example, the mouse on row 1 with cats on rows 1 and 2 gives 1 ≤
    // 1.
    int topCat = 99;
    for (int c = 0; c <= 2; ++c)
        for (int r = 0; r <= 4; ++r)
            if (IsCat(pos.At(c, r)) && r < topCat)
                topCat = r;
    return mr <= topCat ? RodentMouse : 0;
}

const GameRules *RodentRoundupRules()
{
    static const RodentRoundup rules;
    return &rules;
}
