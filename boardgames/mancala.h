#pragma once
// Mancala with six pits a side and a store at each end: Red 2 moves first,
// Blue 11. Each side has a row of the board (Red row 0, Blue row 1): cells
// 0..5 are its pits in sowing order, cell 6 its store. A move is a whole
// turn: the side code and the pits sown, as one run of digits ("2 40").
#include "boardgames/modSmart.h"

#include <vector>

constexpr int MancalaRed = 2;
constexpr int MancalaBlue = 11;

// Row 0 for Red, 1 for Blue.
int MancalaRow(int side);
// One stone carried from one window bin to another while sowing; a capture
// carries the opposite pit's stones, then the last one sown, to the store.
struct StoneStep {
    int from = 0, to = 0;
    bool capture = false;
    bool operator==(const StoneStep &) const = default;
};

// Sows one pit of the side; true when the last stone fell into its own
// store (the side moves again). With steps, each stone carried is added
// to it in order, for the window to show.
bool Sow(GamePosition &pos, int side, int pit, std::vector<StoneStep> *steps = nullptr);
// The side's stones left in its pits.
int MancalaStonesInPits(const GamePosition &pos, int side);
int MancalaStore(const GamePosition &pos, int side);
// The pits of a move text's run, in order.
std::vector<int> MancalaPits(const Move &move);

// The window's bins: 0..5 Blue's pits left to right, 6..11 Red's, 20 Blue's
// store, 21 Red's.
constexpr int BlueStoreBin = 20;
constexpr int RedStoreBin = 21;
int NextBin(int bin, int side);
// The window bin of a side's pit, and the reverse (-1 for a store).
int MancalaBinOfPit(int side, int pit);
// The engine's row and cell of a window bin, and the reverse.
void MancalaCellOfBin(int bin, int &row, int &cell);
int MancalaBinOfCell(int row, int cell);

// At the end of the game: each side's store with its own stones swept in.
struct MancalaTotals {
    int red = 0, blue = 0;
};
MancalaTotals MancalaFinalTotals(const GamePosition &pos);
// The two result messages.
QStringList MancalaResultMessages(const MancalaTotals &totals);
