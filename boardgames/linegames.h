#pragma once
// The rules of the three line-making games: Tic Tac Toe (3 x 3), 3-D Tic Tac
// Toe (4 x 4 x 4) and Tic Tac Toc Tuc Toe (five in a row on 17 x 17). Every
// possible line is scored from a table indexed by the sum of its cells.
#include "boardgames/modSmart.h"

#include <array>

// Tic Tac Toe: X is 1, O is 6; cell (c, r) at r * 25 + c.
struct LineFound {
    bool found = false;
    int column = 0, row = 0; // start cell (3-D: x, y, z in column, row, level)
    int level = 0;
    int direction = 0;       // index into the eight directions (Tic Tac Toe, five in a row)
    int winner = 0;
    int index = -1;          // 3-D: the line's index in the table
};
LineFound FindTicTacToeLine(const GamePosition &pos);

// 3-D Tic Tac Toe: Red 2, Blue 11; cell (x, y, z) at z * 100 + y * 25 + x.
struct CubeCell {
    int x, y, z;
};
using CubeLine = std::array<CubeCell, 4>;
// The 76 lines in their fixed order.
const std::array<CubeLine, 76> &Fill3DRows();
inline int CubeIndex(int x, int y, int z) { return z * 100 + y * 25 + x; }
LineFound Find3DLine(const GamePosition &pos);

// Tic Tac Toc Tuc Toe: X 1, O 6 on 17 x 17, with the bounding box of the stones.
LineFound FindFiveInRow(const GamePosition &pos);
// The empty cell of the first window of five holding four of the side's
// stones; false when there is none.
bool FindFourAndGap(const GamePosition &pos, int side, int &column, int &row);

// The eight directions, clockwise from east, rows growing downwards.
constexpr int kDirX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDirY[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// Line-score tables for the first side.
Score TicTacToeLineScore(int sum);
Score Cube3DLineScore(int sum);
Score FiveLineScore(int sum);
