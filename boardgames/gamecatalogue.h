#pragma once
// What the start dialog knows of each two-sided board game: its name, the
// names and label colours of its sides and which player kinds it offers.
#include <QString>
#include <cstdint>
#include <vector>

struct BoardGameInfo {
    int number = 0;
    QString name;
    QString firstSide, secondSide;
    std::uint32_t firstColor = 0, secondColor = 0;
    bool gentlemanOffered = false;
    int strongestKind = 0;
};

// The entry of a game number, or nullptr for an unknown number.
const BoardGameInfo *FindBoardGame(int game);

struct PlayerEntry {
    QString name;
    int kind = 0;
};
// The entries of a side's player list, in order.
std::vector<PlayerEntry> PlayerEntries(int game);
// The entry each side's list starts on (index into PlayerEntries).
int InitialPlayerIndex(int game, int sideIndex);

// Tic Tac Toe's own names for its three kinds ("Human", "Easy", "Hard").
QString TicTacToeKindName(int kind);
