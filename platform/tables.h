#pragma once
// Tables every layer shares, built once at startup: the rainbow palette,
// the direction tables and the falling-piece catalogue.
#include <array>
#include <cstdint>

// 257 colours, indexes 0 to 256, red through orange, yellow, green, light
// blue and magenta back to red (&H00BBGGRR).
extern std::array<std::uint32_t, 257> RainbowPalette;
void BuildRainbowPalette();
void BlendPaletteRange(int low, int high);

// Steps to a neighbouring cell, valid for indexes -1 to 15: 0-7 the eight
// neighbours clockwise from east (y grows downwards), 10-15 the six
// neighbours of a hexagonal grid stored with doubled columns.
extern const int *const DirX;
extern const int *const DirY;
void SetUpDirectionTables();

// The falling-piece catalogue: PieceCells[coordinate 0=x 1=y][cell 0-4][rotation 0-3][piece].
constexpr int MaxPieces = 29;
extern int PieceCount;
extern std::array<std::uint32_t, MaxPieces> PieceColor;
extern std::int16_t PieceCells[2][5][4][MaxPieces];
void BuildPieceCatalogue();
void AddPiece(std::uint32_t color, const int (&cells)[5][2]);
