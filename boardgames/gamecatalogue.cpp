/*
 * Holds the fixed table of games the start dialog offers and builds each side's player list from
 * it. FindBoardGame does a linear search of that table. PlayerEntries turns a game's strongest
 * kind and gentleman flag into a list of named kinds; Tic Tac Toe (117) gets its own three-entry
 * list and its own names.
 */
#include "boardgames/gamecatalogue.h"

#include "boardgames/modSmart.h"

namespace {
constexpr std::uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0x000000;

const std::vector<BoardGameInfo> &Games()
{
    // Built once on the first call; FindBoardGame returns pointers into it, and they stay valid
    // for the rest of the program.
    static const std::vector<BoardGameInfo> games = {
        {101, "Chess", "White", "Black", kBlack, kBlack, true, 7},
        {102, "Checkers", "Red", "Black", kRed, kBlack, true, 8},
        {103, "Othello", "Black", "White", kBlack, kBlack, false, 9},
        {104, "Connect Four", "Red", "Black", kRed, kBlack, true, 9},
        {105, "Tic Tac Toc Tuc Toe", "Player X", "Player O", kRed, kBlue, true, 7},
        {106, "Suicide Chess", "White", "Black", kBlack, kBlack, true, 9},
        {108, "Mancala", "Red", "Blue", kRed, kBlue, false, 6},
        {113, "Divovo Zirarud", "Cats", "Mouse", kRed, kBlue, true, 8},
        {114, "Quatro", "Red", "Blue", kRed, kBlue, true, 7},
        {115, "Dots", "Red", "Blue", kRed, kBlue, false, 6},
        {116, "3-D Tic Tac Toe", "Red", "Blue", kRed, kBlue, true, 6},
        {117, "Tic Tac Toe", "X's", "O's", kRed, kBlue, false, 5},
    };
    return games;
}
} // namespace

const BoardGameInfo *FindBoardGame(int game)
{
    for (const BoardGameInfo &g : Games())
        if (g.number == game)
            return &g;
    return nullptr;
}

std::vector<PlayerEntry> PlayerEntries(int game)
{
    std::vector<PlayerEntry> entries;
    // Tic Tac Toe lists only kinds 0, 1 and 5, under the names TicTacToeKindName gives them.
    if (game == 117) {
        for (int kind : {0, 1, 5})
            entries.push_back({TicTacToeKindName(kind), kind});
        return entries;
    }
    const BoardGameInfo *info = FindBoardGame(game);
    if (!info)
        return entries;
    // Kinds run from 0 up to strongestKind, skipping kind 3 unless the game offers it. For
    // example, Othello (strongest 9, no gentleman) lists nine kinds.
    for (int kind = 0; kind <= info->strongestKind; ++kind)
        if (kind != 3 || info->gentlemanOffered)
            entries.push_back({PlayerKindName(kind), kind});
    return entries;
}

// Only Tic Tac Toe's second side starts on entry 1 of {0, 1, 5}, which is kind 1.
int InitialPlayerIndex(int game, int sideIndex) { return game == 117 && sideIndex == 1 ? 1 : 0; }

QString TicTacToeKindName(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("Human");
    case 1: return QStringLiteral("Easy");
    case 5: return QStringLiteral("Hard");
    // Any other kind keeps its common name.
    default: return PlayerKindName(kind);
    }
}
