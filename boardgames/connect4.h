#pragma once
// Connect Four on 7 columns by 6 rows (row 0 at the top): Red 2 moves first,
// Black 10. Cell (c, r) at r * 25 + c; 0 empty.
#include "boardgames/modSmart.h"

constexpr int Connect4Red = 2;
constexpr int Connect4Black = 10;

struct FourInLine {
    bool found = false;
    int column = 0, row = 0; // start cell
    int direction = 0;       // 0 across, 1 down-right, 2 down, 3 down-left
    int winner = 0;
};
// The last line of four found, examining across, down-right, down, then
// down-left windows, start columns outer and rows inner.
FourInLine FindFourInLine(const GamePosition &pos);
// The score of the window of four from (column, row) in a direction for a side.
Score WindowScore(const GamePosition &pos, int column, int row, int direction, int side);
// Every window of four in examination order.
struct FourWindow {
    int column, row, direction;
};
const std::vector<FourWindow> &ConnectFourWindows();
