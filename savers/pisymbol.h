#pragma once
// The π glyph: a wavy bar over two leaning legs whose feet curl outwards.
// The savers draw it, and so do the kids' shapes.
#include "savers/saver.h"

#include <vector>

// The curl profile of the legs: rises smoothly from 0 to 1 by 0.7, falls
// back to 0 along a quarter ellipse by 1, and is 0 beyond.
float PiAux(float m);

struct PiStroke {
    enum Part { Bar, LeftLeg, RightLeg } part;
    double x1, y1, x2, y2;
};
// The one-pixel lines of a glyph of size r with its top-left reference
// point at (x, y): the bar as vertical lines, then the left leg and the
// right leg as horizontal lines.
std::vector<PiStroke> PiSymbolStrokes(int x, int y, int r);
void DrawPiSymbol(SaverSurface &surface, int x, int y, int r, std::uint32_t color);
