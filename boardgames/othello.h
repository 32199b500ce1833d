#pragma once
// Othello on 8 x 8: Black 10 moves first, White 3. Cell (c, r) at r * 25 + c.
#include "boardgames/modSmart.h"

#include <array>

constexpr int OthelloBlack = 10;
constexpr int OthelloWhite = 3;

// The square weights W(row, column), built from one quarter by symmetry.
using OthelloWeightTable = std::array<std::array<Score, 8>, 8>;
const OthelloWeightTable &OthelloWeights();

// Places a disc and turns the flanked lines in all eight directions.
void PlaceDisc(GamePosition &pos, int column, int row, int side);
// True when the side may place a disc at (column, row).
bool IsOthelloMove(const GamePosition &pos, int column, int row, int side);
int CountDiscs(const GamePosition &pos, int side);
// The end-of-game text with the counts and the verdict.
QString OthelloResultText(const GamePosition &pos);
