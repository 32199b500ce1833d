/*
 * Implements Mancala's rules and the bookkeeping the window needs to show sowing. Sow moves stones
 * along a side's 13-place path and records an extra turn in a board cell. GenerateMoves reads that
 * cell to chain pits into one whole-turn move, and PlayMove replays a move's pits through Sow. The
 * bin functions translate between the engine's (row, cell) layout and the window's bin numbers.
 * The totals and messages describe the end of the game, which comes when either side's pits are
 * empty.
 */
#include "boardgames/mancala.h"

#include <QStringList>

namespace {

constexpr TwoSides kMancalaSides{MancalaRed, MancalaBlue};

// Where the extra-turn flag of the last sowing is kept, beside the rows.
constexpr int kExtraTurnCell = 7;

class Mancala final : public GameRules
{
public:
    // Every whole turn: a work list of pit runs, each run that lands in the
    // store with stones left growing one entry per non-empty pit.
    void GenerateMoves(const GamePosition &pos, int side, MoveList &list) const override
    {
        list.MoveCount = 0;
        std::vector<Move> work;
        for (int pit = 0; pit <= 5; ++pit)
            if (pos.At(pit, MancalaRow(side)) > 0)
                work.push_back(MakeMove({side, pit}));
        // Each entry is copied before the vector can grow. A run that earns another turn is
        // replaced by its extensions. For example, Red sowing four stones from pit 2 ends in the
        // store, so the run grows into moves such as "2 20".
        for (std::size_t i = 0; i < work.size() && list.MoveCount < MaxMoves; ++i) {
            const Move entry = work[i];
            GamePosition copy = pos;
            PlayMove(copy, entry);
            // Extension also stops when the side has no stones left in its pits or the move has
            // used MaxMoveWords words; such a run counts as a finished turn.
            if (copy.Board[kExtraTurnCell] && MancalaStonesInPits(copy, side) > 0 && entry.Count < MaxMoveWords) {
                for (int pit = 0; pit <= 5; ++pit)
                    if (copy.At(pit, MancalaRow(side)) > 0) {
                        Move next = entry;
                        PushWord(next, pit, true);
                        work.push_back(next);
                    }
            } else {
                AddMove(list, entry);
            }
        }
    }
    void PlayMove(GamePosition &pos, const Move &m) const override
    {
        const int side = m.Word(1);
        if (side != MancalaRed && side != MancalaBlue)
            return;
        // Digits outside 0..5 are skipped.
        for (int pit : MancalaPits(m))
            if (pit >= 0 && pit <= 5)
                Sow(pos, side, pit);
    }
    Score EvaluatePosition(const GamePosition &pos, int side) const override
    {
        // The score is the difference between the two stores, taken from the given side.
        return MancalaStore(pos, side) - MancalaStore(pos, kMancalaSides.Other(side));
    }
    // No position counts as won here; GameEndMessage tells when the game ends.
    bool HasWon(const GamePosition &, int) const override { return false; }
    int OpponentOf(int side) const override { return kMancalaSides.Other(side); }
    int FirstSide() const override { return MancalaRed; }
    int SecondSide() const override { return MancalaBlue; }
    void NewGame(GamePosition &pos) const override
    {
        pos = GamePosition();
        for (int row = 0; row <= 1; ++row)
            for (int pit = 0; pit <= 5; ++pit)
                pos.At(pit, row) = 4;
        pos.SideToMove = MancalaRed;
    }
    QString GameEndMessage(const GamePosition &pos) const override
    {
        // The game ends once either side has an empty row. The result then sweeps each side's
        // remaining stones into its own total.
        if (MancalaStonesInPits(pos, MancalaRed) > 0 && MancalaStonesInPits(pos, MancalaBlue) > 0)
            return QString();
        return MancalaResultMessages(MancalaFinalTotals(pos)).join(QLatin1Char('\n'));
    }
};

} // namespace

int MancalaRow(int side) { return side == MancalaBlue ? 1 : 0; }

bool Sow(GamePosition &pos, int side, int pit, std::vector<StoneStep> *steps)
{
    const int row = MancalaRow(side), otherRow = 1 - row;
    // The path: own pits 0..5 (places 0..5), own store (6), the other row's
    // pits 0..5 (7..12), then round again; the starting pit is skipped.
    auto rowOf = [&](int place) { return place <= 6 ? row : otherRow; };
    auto cellOf = [&](int place) { return place <= 6 ? place : place - 7; };
    auto binOf = [&](int place) { return MancalaBinOfCell(rowOf(place), cellOf(place)); };
    auto carry = [&](int from, int to, bool capture) {
        if (steps)
            steps->push_back({from, to, capture});
    };
    // Place starts at the pit, so the first stone goes to the next place, and the pit itself is
    // passed over on every lap. For example, Red's pit 4 with 3 stones fills places 5, 6 (the
    // store) and 7 (Blue's pit 0).
    int place = pit;
    while (pos.At(pit, row) > 0) {
        place = (place + 1) % 13;
        if (place == pit)
            place = (place + 1) % 13;
        --pos.At(pit, row);
        ++pos.At(cellOf(place), rowOf(place));
        carry(binOf(pit), binOf(place), false);
    }
    // The last stone landed in the side's own store, so the side moves again.
    if (place == 6) {
        pos.Board[kExtraTurnCell] = 1;
        return true;
    }
    // The flag is cleared so that an earlier sowing's flag is not read as this one's.
    pos.Board[kExtraTurnCell] = 0;
    // The pit across from own pit p is the other row's pit 5 - p, because each row counts its pits
    // in its own sowing direction. A capture needs the last stone in an own pit that was empty (it
    // now holds 1) and stones across from it. For example, ending in Red pit 1 with 3 stones in
    // Blue pit 4 moves 4 stones to Red's store.
    if (place <= 5 && place != pit && pos.At(place, row) == 1 && pos.At(5 - place, otherRow) > 0) {
        const int store = binOf(6), opposite = MancalaBinOfCell(otherRow, 5 - place);
        // Captured stones are recorded one step at a time, the opposite pit's first and the sown
        // stone last, matching the order described in the header.
        for (int n = pos.At(5 - place, otherRow); n > 0; --n)
            carry(opposite, store, true);
        carry(binOf(place), store, true);
        pos.At(6, row) += pos.At(5 - place, otherRow) + 1;
        pos.At(5 - place, otherRow) = 0;
        pos.At(place, row) = 0;
    }
    return false;
}

int MancalaStonesInPits(const GamePosition &pos, int side)
{
    int n = 0;
    for (int pit = 0; pit <= 5; ++pit)
        n += pos.At(pit, MancalaRow(side));
    return n;
}

int MancalaStore(const GamePosition &pos, int side) { return pos.At(6, MancalaRow(side)); }

std::vector<int> MancalaPits(const Move &move) { return MoveDigits(move, 2); }

// Gives the bin after another on the side's sowing path. Red runs 6..11, into its store 21, then 5
// down to 0 and back to 6. Blue runs 5 down to 0, into store 20, then 6..11 and back to 5. Each
// side passes over the other's store, and an unknown bin gives -1.
int NextBin(int bin, int side)
{
    if (bin >= 6 && bin < 11)
        return bin + 1;
    if (bin == 11)
        return side == MancalaRed ? RedStoreBin : 5;
    if (bin == RedStoreBin)
        return 5;
    if (bin >= 1 && bin <= 5)
        return bin - 1;
    if (bin == 0)
        return side == MancalaBlue ? BlueStoreBin : 6;
    if (bin == BlueStoreBin)
        return 6;
    return -1;
}

// Red's pit p is bin 6 + p and Blue's pit p is bin 5 - p, so Blue's pit 0 sits in bin 5.
int MancalaBinOfPit(int side, int pit) { return side == MancalaRed ? 6 + pit : 5 - pit; }

int MancalaBinOfCell(int row, int cell)
{
    if (cell == 6)
        return row == 0 ? RedStoreBin : BlueStoreBin;
    return row == 0 ? 6 + cell : 5 - cell;
}

// Any bin that is neither a store nor in 6..11 is read as Blue's pit 5 - bin.
void MancalaCellOfBin(int bin, int &row, int &cell)
{
    if (bin == RedStoreBin) {
        row = 0;
        cell = 6;
    } else if (bin == BlueStoreBin) {
        row = 1;
        cell = 6;
    } else if (bin >= 6 && bin <= 11) {
        row = 0;
        cell = bin - 6;
    } else {
        row = 1;
        cell = 5 - bin;
    }
}

// The totals are taken at the end of the game, when each side's pits are swept into its own store.
MancalaTotals MancalaFinalTotals(const GamePosition &pos)
{
    return {MancalaStore(pos, MancalaRed) + MancalaStonesInPits(pos, MancalaRed),
            MancalaStore(pos, MancalaBlue) + MancalaStonesInPits(pos, MancalaBlue)};
}

// The first message gives both totals and the second names the winner or a tie.
QStringList MancalaResultMessages(const MancalaTotals &t)
{
    return {QStringLiteral("Red's Mancala has %1 stones, blue has %2.").arg(t.red).arg(t.blue),
            t.red > t.blue   ? QStringLiteral("Red wins!")
            : t.blue > t.red ? QStringLiteral("Blue wins!")
                             : QStringLiteral("It's a tie!")};
}

const GameRules *MancalaRules()
{
    static const Mancala rules;
    return &rules;
}
