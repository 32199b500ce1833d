/*
 * Maps between pixels and logistic-map values for the bifurcation window. ColumnR and
 * BifurcationRows turn a column into r and into plotted rows. LogisticPointText inverts the same
 * mapping for the cursor, and ZoomLogistic turns a dragged rectangle into new ranges.
 */
#include "fractals/logistic.h"

#include "fractals/modFractal.h"

#include <cmath>
#include <utility>

// With the default ranges, column 250 gives 0 + 4 * 250 / 500 = 2.
double ColumnR(const LogisticRanges &g, int p) { return g.rMin + (g.rMax - g.rMin) * p / LogisticColumns; }

std::vector<float> BifurcationRows(const LogisticRanges &g, int p, double x0)
{
    std::vector<float> rows;
    const double r = ColumnR(g, p);
    double x = x0;
    // The first 1000 steps are discarded so that only the points the orbit keeps returning to are
    // plotted.
    for (int i = 0; i < 1000; ++i)
        x = r * x * (1 - x);
    for (int i = 0; i < 1000; ++i) {
        x = r * x * (1 - x);
        // With x from 0 to 1, x = 0.75 gives 400 - 0.75 * 400 = 100; x above xMax would give a
        // negative row and is skipped.
        const float q = static_cast<float>(LogisticRows - (x - g.xMin) / (g.xMax - g.xMin) * LogisticRows);
        if (q >= 0 && q <= LogisticRows)
            rows.push_back(q);
    }
    return rows;
}

QString LogisticPointText(const LogisticRanges &g, double px, double py)
{
    const double r = g.rMin + px * (g.rMax - g.rMin) / LogisticColumns;
    const double x = g.xMax - py * (g.xMax - g.xMin) / LogisticRows;
    return "(" + DoubleText(r) + ", " + DoubleText(x) + ")";
}

bool ZoomLogistic(LogisticRanges &g, double x0, double y0, double x1, double y1)
{
    if (x1 == x0 || y1 == y0)
        return false;
    const double dR = g.rMax - g.rMin, dX = g.xMax - g.xMin;
    LogisticRanges n;
    // Rows measure down from xMax, so the press's row gives xMin only when the drag went upward;
    // the swaps below order each pair either way.
    n.rMin = g.rMin + x0 * dR / LogisticColumns;
    n.rMax = g.rMin + x1 * dR / LogisticColumns;
    n.xMin = g.xMax - y0 * dX / LogisticRows;
    n.xMax = g.xMax - y1 * dX / LogisticRows;
    if (n.rMin > n.rMax)
        std::swap(n.rMin, n.rMax);
    if (n.xMin > n.xMax)
        std::swap(n.xMin, n.xMax);
    if (n.xMin < 0)
        n.xMin = 0;
    if (n.rMin < 0)
        n.rMin = 0;
    if (n.xMax > 1)
        n.xMax = 1;
    if (n.rMax > 4)
        n.rMax = 4;
    // A range squeezed to nothing (a press on the very edge and a release
    // beyond it) would leave nothing to divide by: refuse the zoom.
    if (!(n.xMax > n.xMin) || !(n.rMax > n.rMin))
        return false;
    g = n;
    return true;
}
