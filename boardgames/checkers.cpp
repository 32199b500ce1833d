/*
 * Implements the Checkers rules behind GameRules: listing moves, playing a move, scoring, the end
 * tests and the start position, plus the free helpers the header declares. A move is a path of
 * (column, row) words. GenerateMoves lists the capture chains built by Chains through
 * AddCaptureChains, and looks at single steps only when there are none, which makes capturing
 * compulsory. PlayMove walks the path, removes each jumped piece, crowns at the end, and updates
 * the quiet-turn count that GameEndMessage compares with CheckersQuietLimit. HasAnyMove reuses
 * GenerateMoves for the no-move loss test shared by EvaluatePosition, HasWon and GameEndMessage.
 */
#include "boardgames/checkers.h"

#include "boardgames/linegames.h"

#include <cstdlib>

namespace {

// The four diagonal directions: Black men take 1 and 3, Red men take 5 and 7, and kings take all
// four (see PieceMayMove).
constexpr int kDirections[4] = {1, 3, 5, 7};
// The quiet-turn counter lives in a cell below the board, which no rule reads.
constexpr int kCheckersQuietCell = 9 * BoardStride;

constexpr TwoSides kCheckersSides{CheckersRed, CheckersBlack};

// The chains from (column, row), each a list of squares starting there.
void Chains(const GamePosition &pos, int column, int row, int piece, int side, std::vector<std::vector<int>> &out)
{
    const int other = kCheckersSides.Other(side);
    for (int d : kDirections) {
        if (!PieceMayMove(d, piece))
            continue;
        const int mc = column + kDirX[d], mr = row + kDirY[d];
        const int lc = column + 2 * kDirX[d], lr = row + 2 * kDirY[d];
        // A jump needs an opposing piece on the next square and a landing square that reads
        // exactly 0.
        if (PieceOwner(CellAt(pos, mc, mr)) != other || CellAt(pos, lc, lr) != 0)
            continue;
        // The jump is played on a copy, so the captured piece cannot be jumped again. Each level
        // of recursion has one opposing piece fewer, which ends it. The piece keeps its kind
        // through the whole chain.
        GamePosition copy = pos;
        copy.At(column, row) = 0;
        copy.At(mc, mr) = 0;
        copy.At(lc, lr) = static_cast<std::int16_t>(piece);
        std::vector<std::vector<int>> further;
        Chains(copy, lc, lr, piece, side, further);
        // Only chains that cannot go further are kept. A jump with no follow-up is a two-square
        // chain; otherwise this square is put in front of each longer chain. For example, two
        // jumps give {c0, r0, c1, r1, c2, r2}.
        if (further.empty()) {
            out.push_back({column, row, lc, lr});
        } else {
            for (std::vector<int> &f : further) {
                f.insert(f.begin(), {column, row});
                out.push_back(std::move(f));
            }
        }
    }
}

bool IsMan(int piece) { return piece == CheckersRedMan || piece == CheckersBlackMan; }

class Checkers final : public GameRules
{
public:
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        for (int c = 0; c <= 7; ++c)
            for (int r = 0; r <= 7; ++r)
                if (PieceOwner(pos.At(c, r)) == side)
                    AddCaptureChains(pos, c, r, pos.At(c, r), side, list);
        // Any capture by any piece makes the capture chains the only moves.
        if (list.MoveCount > 0)
            return;
        for (int c = 0; c <= 7; ++c)
            for (int r = 0; r <= 7; ++r) {
                const int piece = pos.At(c, r);
                if (PieceOwner(piece) != side)
                    continue;
                for (int d : kDirections)
                    if (PieceMayMove(d, piece) && CellAt(pos, c + kDirX[d], r + kDirY[d]) == 0)
                        AddMove(list, {c, r, c + kDirX[d], r + kDirY[d]});
            }
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        // Words come in (column, row) pairs, so there are Count / 2 squares. A path needs at least
        // two squares and every word in 0..7; otherwise the position is left unchanged.
        const int squares = m.Count / 2;
        if (squares < 2)
            return;
        for (int i = 1; i <= 2 * squares; ++i)
            if (m.Word(i) < 0 || m.Word(i) > 7)
                return; // not a path on the board
        const int moving = pos.At(m.Word(1), m.Word(2));
        bool captured = false;
        for (int k = 1; k < squares; ++k) {
            const int fc = m.Word(2 * k - 1), fr = m.Word(2 * k);
            const int tc = m.Word(2 * k + 1), tr = m.Word(2 * k + 2);
            pos.At(tc, tr) = pos.At(fc, fr);
            pos.At(fc, fr) = 0;
            // A two-column step is a jump, and the captured piece sits halfway: from (2, 5) to (4,
            // 3) it is at (3, 4).
            if (std::abs(tc - fc) == 2) {
                pos.At((fc + tc) / 2, (fr + tr) / 2) = 0;
                captured = true;
            }
        }
        // Crowning looks only at the final square, so a man that reaches the far row in mid-chain
        // stays a man unless the chain ends there.
        const int lc = m.Word(2 * squares - 1), lr = m.Word(2 * squares);
        if (pos.At(lc, lr) == CheckersRedMan && lr == 0)
            pos.At(lc, lr) = CheckersRedKing;
        else if (pos.At(lc, lr) == CheckersBlackMan && lr == 7)
            pos.At(lc, lr) = CheckersBlackKing;
        // The conditional takes the whole ||, so the count restarts after any capture or any man's
        // move and otherwise grows by one.
        SetCheckersQuietTurns(pos, captured || IsMan(moving) ? 0 : CheckersQuietTurns(pos) + 1);
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        // A side to move with no move has lost, so the score is a loss for it and a win for the
        // other side.
        if (!HasAnyMove(pos, pos.SideToMove))
            return pos.SideToMove == side ? -WinScore : WinScore;
        Score total = 0;
        for (int r = 0; r <= 7; ++r)
            for (int c = 0; c <= 7; ++c)
                switch (pos.At(c, r)) {
                // A man's score grows as it advances. A Red man on row r and a Black man on row 7
                // - r both get 170 - 10r plus the edge term. For example, Red at (3, 5) and Black
                // at (3, 2) both score 126. The total is from Red's view and is negated for Black.
                case CheckersRedMan: total += 170 + EdgeValue(c) - 10 * r; break;
                case CheckersRedKing: total += 200 + EdgeValue(c) + EdgeValue(r); break;
                case CheckersBlackMan: total -= 100 + 10 * r + EdgeValue(c); break;
                case CheckersBlackKing: total -= 200 + EdgeValue(c) + EdgeValue(r); break;
                default: break;
                }
        return side == CheckersBlack ? -total : total;
    }
    // A side has won when its opponent is to move and cannot.
    bool HasWon(const GamePosition &pos, int side) const override
    {
        return pos.SideToMove == kCheckersSides.Other(side) && !HasAnyMove(pos, pos.SideToMove);
    }
    int OpponentOf(int side) const override { return kCheckersSides.Other(side); }
    int FirstSide() const override { return CheckersRed; }
    int SecondSide() const override { return CheckersBlack; }
    void NewGame(GamePosition &pos) const override
    {
        // Gives twelve men each on the squares with odd c + r: Black on rows 0-2 and Red on rows
        // 5-7, with Red to move.
        pos = GamePosition();
        for (int r = 0; r <= 7; ++r)
            for (int c = 0; c <= 7; ++c)
                if ((c + r) % 2 == 1 && (r <= 2 || r >= 5))
                    pos.At(c, r) = r <= 2 ? CheckersBlackMan : CheckersRedMan;
        pos.SideToMove = CheckersRed;
    }
    // A side without a move loses before the quiet-turn draw is looked at.
    QString GameEndMessage(const GamePosition &pos) const override
    {
        if (!HasAnyMove(pos, pos.SideToMove))
            return pos.SideToMove == CheckersRed ? QStringLiteral("Black wins!") : QStringLiteral("Red wins!");
        if (CheckersQuietTurns(pos) >= CheckersQuietLimit)
            return QStringLiteral("No capture and no man moved in 40 moves each.\nIt's a draw!");
        return QString();
    }

private:
    bool HasAnyMove(const GamePosition &pos, int side) const
    {
        // One static list serves every call, so its contents last only until the next call; only
        // the count is read here.
        MoveList &list = Scratch();
        GenerateMoves(pos, side, list);
        return list.MoveCount > 0;
    }
    static MoveList &Scratch()
    {
        static MoveList list;
        return list;
    }
};

} // namespace

int PieceOwner(int piece)
{
    switch (piece) {
    case CheckersRedMan: case CheckersRedKing: return CheckersRed;
    case CheckersBlackMan: case CheckersBlackKing: return CheckersBlack;
    case -1: return -1;
    default: return 0;
    }
}

bool PieceMayMove(int direction, int piece)
{
    switch (piece) {
    case CheckersRedMan: return direction == 5 || direction == 7;
    case CheckersBlackMan: return direction == 1 || direction == 3;
    case CheckersRedKing: case CheckersBlackKing: return direction == 1 || direction == 3 || direction == 5 || direction == 7;
    default: return false;
    }
}

int EdgeValue(int columnOrRow)
{
    static const int values[8] = {0, 1, 3, 6, 6, 3, 1, 0};
    return columnOrRow >= 0 && columnOrRow <= 7 ? values[columnOrRow] : 0;
}

void AddCaptureChains(const GamePosition &pos, int column, int row, int piece, int side, MoveList &list)
{
    std::vector<std::vector<int>> chains;
    Chains(pos, column, row, piece, side, chains);
    for (const std::vector<int> &chain : chains) {
        // Chains beyond MaxMoves are dropped, so the list never overflows.
        if (list.MoveCount >= MaxMoves)
            return;
        Move m;
        for (int w : chain)
            PushWord(m, w);
        AddMove(list, m);
    }
}

int CheckersQuietTurns(const GamePosition &pos) { return pos.Board[kCheckersQuietCell]; }
void SetCheckersQuietTurns(GamePosition &pos, int turns) { pos.Board[kCheckersQuietCell] = static_cast<std::int16_t>(turns); }

// One rules object for the whole run, built on the first call.
const GameRules *CheckersRules()
{
    static const Checkers rules;
    return &rules;
}
