/*
 * Builds the π glyph as a list of one-pixel strokes and hands them to a surface. PiSymbolStrokes
 * walks the bar column by column, then calls AddLeg for the left leg and then the right leg.
 * AddLeg walks its leg row by row and uses PiAux to bend the foot. DrawPiSymbol draws the strokes
 * in that same order through the surface's Line.
 */
#include "savers/pisymbol.h"

#include <cmath>
#include <numbers>

float PiAux(float m)
{
    // A raised cosine over [0, 0.7): m = 0.35 gives (1 - cos(π/2)) / 2 = 0.5.
    if (m < 0.7f)
        return (1.0f - std::cos(m * std::numbers::pi_v<float> / 0.7f)) / 2.0f;
    if (m < 1.0f) {
        // z maps [0.7, 1) onto [0, 1), and max keeps sqrt off a tiny negative. For example, m =
        // 0.85 gives z = 0.5 and a result of about 0.866.
        const float z = (m - 0.7f) / 0.3f;
        return std::sqrt(std::max(0.0f, 1.0f - z * z));
    }
    return 0.0f;
}

namespace {
// One leg: rows from `top` to y + 0.8r, its left edge leaning one pixel left
// every 20 rows from `left`; below half height the foot narrows and curls.
void AddLeg(std::vector<PiStroke> &out, PiStroke::Part part, int x, int y, int r, double top, double left)
{
    const double bottom = y + 0.8 * r, curlFrom = y + 0.5 * r;
    // k lives outside the loop, so the rows past the curl (width 0) keep the last shift.
    double k = 0;
    // With y = 0, r = 100 and top = 15, this walks rows 15 to 80, which is 66 strokes.
    for (int i = 0; top + i <= bottom; ++i) {
        const double v = top + i;
        const double b = left + x - (v - y) / 20.0;
        double w = 0.15 * r;
        if (v >= curlFrom) {
            // s runs from 0 to 1 over 0.3r rows. For r = 100 and y = 0, rows 50 to 80 give s from
            // 0 to 1.
            const double s = (v - curlFrom) / (0.3 * r);
            if (s <= 1) {
                k = PiAux(float(s)) * r / 20.0;
                w = 0.15 * r * std::sqrt(1 - s * s) + k;
            } else {
                w = 0;
            }
        }
        out.push_back({part, b - k, std::floor(v), b - k + w, std::floor(v)});
    }
}
} // namespace

std::vector<PiStroke> PiSymbolStrokes(int x, int y, int r)
{
    std::vector<PiStroke> out;
    // For r = 100 the bar spans 81 columns, from x + 10 to x + 90.
    const double from = x + 0.1 * r, to = x + 0.9 * r;
    for (int i = 0; from + i <= to; ++i) {
        const double c = from + i;
        // One full sine period across the bar, so the top wobbles by ±0.05r around y + 0.15r.
        const double theta = (c - from) / (0.8 * r) * 2 * std::numbers::pi;
        const double top = y + 0.15 * r - 0.05 * r * std::sin(theta);
        out.push_back({PiStroke::Bar, std::floor(c), top, std::floor(c), top + 0.15 * r});
    }
    AddLeg(out, PiStroke::LeftLeg, x, y, r, y + 0.15 * r, 0.3 * r);
    AddLeg(out, PiStroke::RightLeg, x, y, r, y + 0.2 * r, 0.6 * r);
    return out;
}

void DrawPiSymbol(SaverSurface &surface, int x, int y, int r, std::uint32_t color)
{
    for (const PiStroke &s : PiSymbolStrokes(x, y, r))
        surface.Line(s.x1, s.y1, s.x2, s.y2, color);
}
