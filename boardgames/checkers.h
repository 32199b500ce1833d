#pragma once
// Checkers on the dark squares of 8 x 8: Red 2 moves first, up the board
// (towards row 0); Black 10. Captures are compulsory and chain; a chain is
// one move. Cell (c, r) at r * 25 + c.
#include "boardgames/modSmart.h"

constexpr int CheckersRed = 2;
constexpr int CheckersBlack = 10;
constexpr int CheckersRedMan = 40, CheckersRedKing = 41, CheckersBlackMan = 42, CheckersBlackKing = 43;
// Turns in a row without a capture or a man moving; 80 (40 each) draw the game.
constexpr int CheckersQuietLimit = 80;

// 2 for a Red piece, 10 for a Black one, -1 off the board, 0 otherwise.
int PieceOwner(int piece);
// Whether a piece may step in direction d (1, 3, 5 or 7 of the eight).
bool PieceMayMove(int direction, int piece);
// 0, 1, 3, 6, 6, 3, 1, 0 by column or row.
int EdgeValue(int columnOrRow);
// Appends every maximal capture chain of the piece at (column, row).
void AddCaptureChains(const GamePosition &pos, int column, int row, int piece, int side, MoveList &list);
// The turns since the last capture or man move, kept outside the board.
int CheckersQuietTurns(const GamePosition &pos);
void SetCheckersQuietTurns(GamePosition &pos, int turns);
