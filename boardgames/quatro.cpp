/*
 * Implements Quatro's rules for the shared GameRules interface, plus free helpers for its lines,
 * line scores and end text. The ten lines come from one table built on first use. AnyLine walks
 * them with SharesAttribute to decide whether the game is over, and move generation, play,
 * evaluation, the win test and the end message all consult it. PlayMove writes the mover into the
 * winner cell the first time a line appears, so win tests read that cell instead of tracking
 * turns. The evaluation sums LineScore over all ten lines, weighing partly filled lines against
 * the unplayed pieces each side still holds.
 */
#include "boardgames/quatro.h"

namespace {

constexpr TwoSides kQuatroSides{QuatroRed, QuatroBlue};
// The four attribute bits that LineScore tests one at a time.
constexpr int kBits[4] = {1, 2, 4, 8};

class Quatro final : public GameRules
{
public:
    // The pieces are those of the side to move, whatever side is asked for.
    void GenerateMoves(const GamePosition &pos, int, MoveList &list) const override
    {
        list.MoveCount = 0;
        // Once any line shares an attribute no moves are listed, which is how a won game stops for
        // the generator.
        if (AnyLine(pos) >= 0)
            return;
        const int first = pos.SideToMove == QuatroRed ? 0 : 8;
        for (int piece = first; piece < first + 8; ++piece) {
            // A supply cell of 1 marks an unplayed piece. Each such piece pairs with every empty
            // cell, so Red's first turn lists 8 × 16 = 128 moves.
            if (pos.Board[QuatroSupplyCell + piece] != 1)
                continue;
            for (int c = 0; c <= 3; ++c)
                for (int r = 0; r <= 3; ++r)
                    if (pos.At(c, r) == -1)
                        AddMove(list, {piece, c, r});
        }
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        const int piece = m.Word(1), c = m.Word(2), r = m.Word(3);
        // Words out of range leave the position unchanged.
        if (piece < 0 || piece > 15 || c < 0 || c > 3 || r < 0 || r > 3)
            return;
        pos.At(c, r) = static_cast<std::int16_t>(piece);
        pos.Board[QuatroSupplyCell + piece] = 0;
        // Only the first completed line records a winner. The mover is taken from SideToMove, so
        // the turn must not have passed before this runs.
        if (AnyLine(pos) >= 0 && pos.Board[QuatroWinnerCell] == -1)
            pos.Board[QuatroWinnerCell] = static_cast<std::int16_t>(pos.SideToMove);
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        // A finished board scores ±WinScore from the recorded winner, not from whose turn it is.
        if (AnyLine(pos) >= 0)
            return pos.Board[QuatroWinnerCell] == side ? WinScore : -WinScore;
        Score total = 0;
        for (const QuatroLine &line : QuatroLines())
            total += LineScore(pos, line, side);
        return total;
    }
    bool HasWon(const GamePosition &pos, int side) const override
    {
        return AnyLine(pos) >= 0 && pos.Board[QuatroWinnerCell] == side;
    }
    int OpponentOf(int side) const override { return kQuatroSides.Other(side); }
    int FirstSide() const override { return QuatroRed; }
    int SecondSide() const override { return QuatroBlue; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        for (int c = 0; c <= 3; ++c)
            for (int r = 0; r <= 3; ++r)
                pos.At(c, r) = -1;
        for (int i = 0; i < 16; ++i)
            pos.Board[QuatroSupplyCell + i] = 1;
        pos.Board[QuatroWinnerCell] = -1;
        pos.SideToMove = QuatroRed;
    }
    // The first two placements are random; the two deepest kinds think two
    // plies until four pieces are down.
    int EffectiveKind(const GamePosition &pos, int kind) const override
    {
        // Kind 0 passes through unchanged at every stage of the game.
        if (kind == 0)
            return kind;
        const int placed = QuatroPiecesPlaced(pos);
        // With 0 or 1 pieces placed, every nonzero kind becomes kind 1.
        if (placed < 2)
            return 1;
        // With 2 or 3 pieces placed, kinds 6 and 7 drop to 5; from 4 placed onward every kind
        // stands as asked.
        if (placed < 4 && (kind == 6 || kind == 7))
            return 5;
        return kind;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        const int index = AnyLine(pos);
        if (index >= 0) {
            int bit = 0;
            // SharesAttribute reports the highest shared bit, and the first cell's piece tells
            // whether that bit is set or clear along the line. For example, four pieces with bit 4
            // clear give "small".
            SharesAttribute(pos, QuatroLines()[index], &bit);
            const bool set = (pos.At(QuatroLines()[index].cells[0][0], QuatroLines()[index].cells[0][1]) & bit) != 0;
            return QStringLiteral("These four pieces are all %1.\n%2")
                .arg(QuatroAttributeWord(bit, set),
                     pos.Board[QuatroWinnerCell] == QuatroBlue ? QStringLiteral("Blue wins!") : QStringLiteral("Red wins!"));
        }
        // With no line and all sixteen pieces placed the game is a draw; empty text means it goes
        // on.
        return QuatroPiecesPlaced(pos) == 16 ? QStringLiteral("It's a draw!") : QString();
    }
};

} // namespace

const std::array<QuatroLine, 10> &QuatroLines()
{
    // Built once on first use. Rows take indices 0..3, columns 4..7 and the diagonals 8 and 9,
    // with each cell stored as (column, row).
    static const std::array<QuatroLine, 10> lines = [] {
        std::array<QuatroLine, 10> l{};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) {
                l[i].cells[k][0] = k; // row i
                l[i].cells[k][1] = i;
                l[4 + i].cells[k][0] = i; // column i
                l[4 + i].cells[k][1] = k;
            }
        for (int k = 0; k < 4; ++k) {
            l[8].cells[k][0] = k;
            l[8].cells[k][1] = k;
            l[9].cells[k][0] = 3 - k;
            l[9].cells[k][1] = k;
        }
        return l;
    }();
    return lines;
}

bool SharesAttribute(const GamePosition &pos, const QuatroLine &line, int *bit)
{
    // all keeps the bits every piece has set and none the bits every piece has clear. Example:
    // pieces 5, 7, 13 and 15 give all = 5, none = 0, shared = 5, and the bit reported is 4.
    int all = 15, none = 15;
    for (const auto &cell : line.cells) {
        const int piece = pos.At(cell[0], cell[1]);
        // An empty cell (-1) means the line cannot share anything yet.
        if (piece < 0)
            return false;
        all &= piece;
        none &= ~piece;
    }
    const int shared = (all | none) & 15;
    if (!shared)
        return false;
    if (bit)
        *bit = shared & 8 ? 8 : shared & 4 ? 4 : shared & 2 ? 2 : 1;
    return true;
}

int AnyLine(const GamePosition &pos)
{
    const auto &lines = QuatroLines();
    // Returns the lowest index, so when several lines complete at once a row is reported before a
    // column or a diagonal.
    for (int i = 0; i < 10; ++i)
        if (SharesAttribute(pos, lines[i]))
            return i;
    return -1;
}

int Supply(const GamePosition &pos, int side, int bit, int value)
{
    const int first = side == QuatroRed ? 0 : 8;
    int n = 0;
    for (int piece = first; piece < first + 8; ++piece)
        if (pos.Board[QuatroSupplyCell + piece] == 1 && ((piece & bit) != 0) == (value != 0))
            ++n;
    return n;
}

Score LineScore(const GamePosition &pos, const QuatroLine &line, int side)
{
    const int other = kQuatroSides.Other(side);
    int pieces[4];
    int count = 0;
    for (const auto &cell : line.cells) {
        const int piece = pos.At(cell[0], cell[1]);
        if (piece >= 0)
            pieces[count++] = piece;
    }
    Score total = 0;
    // One piece placed: for each bit value, a side holding 3 or more matching pieces moves the
    // score by its count minus 2. For example, 4 of mine and 3 of theirs give +2 - 1 = +1 for that
    // bit.
    if (count == 1) {
        for (int b : kBits) {
            const int v = (pieces[0] & b) ? 1 : 0;
            const int mine = Supply(pos, side, b, v);
            const int theirs = Supply(pos, other, b, v);
            if (mine >= 3)
                total += mine - 2;
            if (theirs >= 3)
                total += 2 - theirs;
        }
    } else if (count == 2 || count == 3) {
        for (int b : kBits) {
            const int v = (pieces[0] & b) ? 1 : 0;
            // A bit counts only when every placed piece in the line agrees on it.
            bool agree = true;
            for (int k = 1; k < count; ++k)
                agree = agree && (((pieces[k] & b) ? 1 : 0) == v);
            if (!agree)
                continue;
            const int mine = Supply(pos, side, b, v);
            const int theirs = Supply(pos, other, b, v);
            // Two pieces score 10 × n × (n - 1), so 3 matching pieces give 60. Three pieces score
            // 500 for each matching piece, since any one of them would complete the line. Empty
            // and full lines add nothing.
            if (count == 2)
                total += 10 * mine * (mine - 1) - 10 * theirs * (theirs - 1);
            else
                total += 500 * mine - 500 * theirs;
        }
    }
    return total;
}

QString QuatroAttributeWord(int bit, bool set)
{
    switch (bit) {
    case 1: return set ? QStringLiteral("solid") : QStringLiteral("open");
    case 2: return set ? QStringLiteral("circles") : QStringLiteral("squares");
    case 4: return set ? QStringLiteral("large") : QStringLiteral("small");
    case 8: return set ? QStringLiteral("blue") : QStringLiteral("red");
    default: return QString();
    }
}

int QuatroPiecesPlaced(const GamePosition &pos)
{
    int n = 0;
    // Placed pieces are those whose supply cell is 0.
    for (int i = 0; i < 16; ++i)
        n += pos.Board[QuatroSupplyCell + i] == 0;
    return n;
}

const GameRules *QuatroRules()
{
    // One static instance serves every caller.
    static const Quatro rules;
    return &rules;
}
