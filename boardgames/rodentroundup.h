#pragma once
// Divovo Zirarud: three cats (side 4, pieces 30..32) hunt one mouse (side 5,
// piece 33) on eleven points joined by 22 lines. Point (c, r) at r * 25 + c,
// row 0 at the top. The cats move sideways or down, the mouse anywhere.
#include "boardgames/modSmart.h"

constexpr int RodentCats = 4;
constexpr int RodentMouse = 5;
constexpr int FirstCat = 30, LastCat = 32, MousePiece = 33;

// True for a point of the board.
bool IsRodentPoint(int column, int row);
// True when a line joins the two points.
bool PointLinks(int fromColumn, int fromRow, int toColumn, int toRow);
// Both points on the board, joined by a line, the destination empty.
bool CanStep(const GamePosition &pos, int fromColumn, int fromRow, int toColumn, int toRow);
// 4 when the cats have won, 5 when the mouse has, 0 while the game goes on.
int RodentGameOver(const GamePosition &pos);
