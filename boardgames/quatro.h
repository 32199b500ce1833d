#pragma once
// Quatro on 4 x 4: sixteen pieces whose numbers are their attribute bits
// (1 solid, 2 circles, 4 large, 8 blue). Red 2 places pieces 0..7 and moves
// first, Blue 11 places 8..15. Cell (c, r) at r * 25 + c holds a piece or -1;
// Board(100 + i) is 1 while piece i is unplayed; Board(125) the side that
// completed a line, -1 while none has.
#include "boardgames/modSmart.h"

constexpr int QuatroRed = 2;
constexpr int QuatroBlue = 11;
constexpr int QuatroSupplyCell = 100;
constexpr int QuatroWinnerCell = 125;

// One of the ten lines: the four cells (column, row) in order.
struct QuatroLine {
    int cells[4][2];
};
// Rows 0..3, columns 0..3, the diagonal from (0,0), the diagonal from (3,0).
const std::array<QuatroLine, 10> &QuatroLines();
// Four cells all filled and agreeing on some bit; `bit` receives the highest one.
bool SharesAttribute(const GamePosition &pos, const QuatroLine &line, int *bit = nullptr);
// The index of the first line that shares an attribute, or -1.
int AnyLine(const GamePosition &pos);
// The side's unplayed pieces whose bit has the value (0 or 1).
int Supply(const GamePosition &pos, int side, int bit, int value);
Score LineScore(const GamePosition &pos, const QuatroLine &line, int side);
// "solid", "open", "circles", "squares", "large", "small", "blue", "red".
QString QuatroAttributeWord(int bit, bool set);
int QuatroPiecesPlaced(const GamePosition &pos);
