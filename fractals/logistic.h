#pragma once
// The bifurcation diagram of the logistic map x -> r x (1 - x): the ranges
// shown, the points of one column and the zoom by a dragged rectangle.
#include <QString>
#include <vector>

constexpr int LogisticColumns = 500; // columns 0 to 500 stand for RMin..RMax
constexpr int LogisticRows = 400;    // rows 0 to 400 stand for XMax..XMin

struct LogisticRanges {
    double xMin = 0, xMax = 1; // vertical: the values of x
    double rMin = 0, rMax = 4; // horizontal: the parameter r
};

// r for column p.
double ColumnR(const LogisticRanges &g, int p);
// The rows of the points that column p shows: from the start value x0, 1000
// steps of the map unseen, then 1000 steps each giving the row
// 400 - (x - XMin) / (XMax - XMin) * 400 if it lies within 0..400.
std::vector<float> BifurcationRows(const LogisticRanges &g, int p, double x0);

// The text under the mouse at (px, py): "(r, x)".
QString LogisticPointText(const LogisticRanges &g, double px, double py);

// The zoom from the press point (x0, y0) to the release point (x1, y1), in
// pixels. False (ranges unchanged) when the release shares the press's column
// or row, or when a range would be left with no width after it is held
// within x 0..1 and r 0..4.
bool ZoomLogistic(LogisticRanges &g, double x0, double y0, double x1, double y1);
