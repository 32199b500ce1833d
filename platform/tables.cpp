/*
 * Fills the shared lookup tables once at startup: a 257-entry palette blended between seven key
 * colours, the direction offsets, and a piece catalogue with all four rotations worked out ahead
 * of time. BlendPaletteRange interpolates each colour byte linearly between two entries already
 * set, and AddPiece appends one piece at PieceCount and derives rotations 1 to 3 from rotation 0.
 * The build and set-up functions must run before anything reads the tables.
 */
#include "platform/tables.h"

#include <cmath>

std::array<std::uint32_t, 257> RainbowPalette{};
int PieceCount = 0;
std::array<std::uint32_t, MaxPieces> PieceColor{};
std::int16_t PieceCells[2][5][4][MaxPieces]{};

namespace {
int g_dirX[17];
int g_dirY[17];
} // namespace

// Offset by one, so DirX[-1] and DirY[-1] are valid and read table entry 0.
const int *const DirX = g_dirX + 1;
const int *const DirY = g_dirY + 1;

void BlendPaletteRange(int low, int high)
{
    // Both ends are only read; entries strictly between low and high are written, so a span of 1
    // or less changes nothing.
    const std::uint32_t a = RainbowPalette[low], b = RainbowPalette[high];
    const int span = high - low;
    for (int i = 1; i < span; ++i) {
        std::uint32_t value = 0;
        // Shifts 0, 8 and 16 take the three colour bytes; the top byte stays zero.
        for (int shift = 0; shift <= 16; shift += 8) {
            const double start = (a >> shift) & 0xFF, end = (b >> shift) & 0xFF;
            // Example: a channel going from 0 to 255 over a span of 43 gives 255 * 1 / 43 ≈ 5.93
            // at step 1, rounded to 6.
            const double c = std::nearbyint(start + (end - start) * i / span);
            value |= static_cast<std::uint32_t>(c) << shift;
        }
        RainbowPalette[low + i] = value;
    }
}

void BuildRainbowPalette()
{
    static const int keys[7] = {0, 43, 85, 128, 170, 213, 256};
    static const std::uint32_t colors[7] = {255, 0x60FF, 0xFFFF, 0xFF00, 0xFF6060, 0xFF00FF, 255};
    // The key entries must be set before blending, since each blend reads its two ends; the last
    // key, 256, holds the same value as the first.
    for (int k = 0; k < 7; ++k)
        RainbowPalette[keys[k]] = colors[k];
    for (int k = 0; k < 6; ++k)
        BlendPaletteRange(keys[k], keys[k + 1]);
}

void SetUpDirectionTables()
{
    static const int table[17][2] = {{0, 0},  {1, 0},  {1, 1},  {0, 1},  {-1, 1}, {-1, 0},
                                     {-1, -1}, {0, -1}, {1, -1}, {0, 0},  {0, 0},  {2, 0},
                                     {1, 1},  {-1, 1}, {-2, 0}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 17; ++i) {
        g_dirX[i] = table[i][0];
        g_dirY[i] = table[i][1];
    }
}

void AddPiece(std::uint32_t color, const int (&cells)[5][2])
{
    // Precondition: PieceCount is below MaxPieces.
    const int p = PieceCount;
    PieceColor[p] = color;
    for (int c = 0; c < 5; ++c) {
        PieceCells[0][c][0][p] = static_cast<std::int16_t>(cells[c][0]);
        PieceCells[1][c][0][p] = static_cast<std::int16_t>(cells[c][1]);
        // A quarter turn: (x, y) of rotation r becomes (-y, x) in rotation r + 1.
        for (int r = 1; r < 4; ++r) {
            // Example: cell (2, 0) becomes (0, 2), then (-2, 0), then (0, -2).
            PieceCells[0][c][r][p] = static_cast<std::int16_t>(-PieceCells[1][c][r - 1][p]);
            PieceCells[1][c][r][p] = PieceCells[0][c][r - 1][p];
        }
    }
    ++PieceCount;
}

void BuildPieceCatalogue()
{
    struct Def {
        std::uint32_t color;
        int cells[5][2];
    };
    // Each piece lists five cells; a repeated cell gives a piece with fewer distinct squares, and
    // the first entry is a single square.
    static const Def pieces[MaxPieces] = {
        {0xC0C0FF, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {0xFFFF00, {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}},
        {0xFF00, {{-1, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}}},
        {0xFF00FF, {{0, -1}, {0, 0}, {1, 0}, {1, 0}, {1, 0}}},
        {255, {{-1, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0}}},
        {0x60FF, {{-1, 0}, {0, 0}, {1, 0}, {1, -1}, {1, -1}}},
        {0xC0C0, {{-1, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}}},
        {0xFF00, {{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {0, -1}}},
        {0xFF6060, {{-1, 0}, {0, 0}, {0, -1}, {1, -1}, {1, -1}}},
        {0xFF0000, {{-1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 1}}},
        {0xFF00FF, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}}},
        {255, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {0x60FF, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {1, -1}}},
        {0xC0C0, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {1, 1}}},
        {0xFF00, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {0, -1}}},
        {0xFF6060, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}},
        {0xFF0000, {{-2, 0}, {-1, 0}, {0, 0}, {0, -1}, {1, -1}}},
        {0xFF00FF, {{-2, 0}, {-1, 0}, {0, 0}, {0, 1}, {1, 1}}},
        {255, {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}},
        {0x60FF, {{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {1, -1}}},
        {0xC0C0, {{-1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {0xFF00, {{-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {1, -1}}},
        {0xFF6060, {{-1, -1}, {0, -1}, {1, -1}, {0, 0}, {0, 1}}},
        {0xFF0000, {{-1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, -1}}},
        {0xFF00FF, {{-1, 0}, {0, 0}, {1, 0}, {0, -1}, {0, 1}}},
        {255, {{-1, 0}, {0, 0}, {0, -1}, {1, -1}, {0, 1}}},
        {0x60FF, {{-1, 0}, {0, 0}, {0, -1}, {0, 1}, {1, 1}}},
        {0xC0C0, {{-1, -1}, {0, -1}, {0, 0}, {0, 1}, {1, 1}}},
        {0xFF00, {{-1, 1}, {0, 1}, {0, 0}, {0, -1}, {1, -1}}},
    };
    // Reset so that building again replaces the catalogue rather than appending to it.
    PieceCount = 0;
    for (const Def &d : pieces)
        AddPiece(d.color, d.cells);
}
