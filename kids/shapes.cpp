/*
 * Turns the Shapes and Colors keys into state, and that state into geometry. ShapeKeyFor maps a
 * key code to a ShapeKey, and ShapesAndColors::Apply folds it into the count, size, shape kind and
 * colours. LayoutShapes picks the centres and a starting size for a count. For painting,
 * ShapeSpans breaks one shape at a centre and size into horizontal spans; each shape helper walks
 * rows either out from the centre or down from the top. Layouts and growth cap the size at 32767.
 */
#include "kids/shapes.h"

#include "savers/saver.h"

#include <QHash>
#include <Qt>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Stores the span with its ends ordered, so callers may pass them either way round; the heart's
// right notch passes them reversed.
void Add(std::vector<ShapeSpan> &out, int row, double a, double b)
{
    out.push_back({row, std::min(a, b), std::max(a, b)});
}

// Row i from the centre gets half-width sqrt(r²-i²), mirrored above and below: r = 5, i = 3 gives
// x-4 to x+4 on rows y-3 and y+3. Row y is added twice.
std::vector<ShapeSpan> Circle(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    for (int i = 0; i <= r; ++i) {
        const double h = std::sqrt(double(r) * r - double(i) * i);
        Add(out, y - i, x - h, x + h);
        Add(out, y + i, x - h, x + h);
    }
    return out;
}

// The 2r+1 rows from y-r to y+r, each spanning x-r to x+r.
std::vector<ShapeSpan> Square(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    for (int row = y - r; row <= y + r; ++row)
        Add(out, row, x - r, x + r);
    return out;
}

// Apex on row y-r, widening by 0.577 (tan 30 degrees) per row down to row y+r, so the sides slope
// as an equilateral triangle's; r = 10 ends with half-width 11.54.
std::vector<ShapeSpan> Triangle(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    for (int i = 0; i <= 2 * r; ++i)
        Add(out, y - r + i, x - 0.577 * i, x + 0.577 * i);
    return out;
}

// From the apex at y-1.236r the rows widen by 1.378 per row down to the shoulder at y-0.382r, then
// narrow by 0.326 per row. Both formulas give about 1.177r at the shoulder: for r = 100 that is
// 117.7, and the bottom row y+100 has 72.6.
std::vector<ShapeSpan> Pentagon(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    const double top = y - 1.236 * r;
    const double shoulder = y - 0.382 * r;
    for (int row = RoundEven(top); row <= y + r; ++row) {
        const double w = row < shoulder ? (row - top) * 1.378 : (y - row) * 0.326 + 1.052 * r;
        Add(out, row, x - w, x + w);
    }
    return out;
}

// Flat top and bottom at y±r: the half-width is 1.1547r on row y and falls linearly to 0.577r at i
// = r. The r = 0 test avoids dividing by zero.
std::vector<ShapeSpan> Hexagon(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    for (int i = 0; i <= r; ++i) {
        const double w = 1.1547 * r * (2 - (r ? double(i) / r : 0)) / 2;
        Add(out, y - i, x - w, x + w);
        Add(out, y + i, x - w, x + w);
    }
    return out;
}

// Rows within 0.414r of the centre are full width r; beyond that the corners cut in at 45 degrees
// as 1.414r - i. For r = 100, row i = 70 has half-width 71.4 and the last row 41.4.
std::vector<ShapeSpan> Octagon(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    for (int i = 0; i <= r; ++i) {
        const double w = 0.414 * r > i ? double(r) : 1.414 * r - i;
        Add(out, y - i, x - w, x + w);
        Add(out, y + i, x - w, x + w);
    }
    return out;
}

// The tops of two circles of radius r/2 side by side, the notch between
// them filled, then sides narrowing along a quarter cosine to the point.
std::vector<ShapeSpan> Heart(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    const double half = r / 2.0;
    const double l = 0.14644 * r;
    const int mid = RoundEven(half);
    // Rows y-r to y-r+mid trace the upper halves of circles of radius r/2 centred at (x∓half,
    // y-r+half); h is that circle's half-chord at row offset i.
    for (int i = 0; i <= mid; ++i) {
        const double d = half - i;
        const double h = std::sqrt(std::max(0.0, half * half - d * d));
        const int row = y - r + i;
        Add(out, row, x - half - h, x - half + h);
        Add(out, row, x + half - h, x + half + h);
        // Once i passes l, the notch fill grows one unit per row inward from x-l and x+l; the
        // right span is given reversed and Add reorders it.
        if (i > l) {
            Add(out, row, x - l, x - l + (i - l));
            Add(out, row, x + l, x + l - (i - l));
        }
    }
    // The half-width r·cos is r at i = half (the lobes' outer edges x±r) and 0 at i = 2r, the
    // point on row y+r; row mid is drawn by both loops.
    for (int i = mid; i <= 2 * r; ++i) {
        const double c = r * std::cos(((i - half) / (1.5 * r)) * std::numbers::pi / 2);
        Add(out, y - r + i, x - c, x + c);
    }
    return out;
}

std::vector<ShapeSpan> ShapesStar(int x, int y, int r)
{
    std::vector<ShapeSpan> out;
    // Also keeps the division by r below defined.
    if (r <= 0)
        return out;
    // b runs from -1 at the top point. The loop ends once L + C < 0, just past b ≈ 0.809, so for r
    // = 100 the last row is y+80.
    for (int row = y - r;; ++row) {
        const double b = double(row - y) / r;
        const double L = 0.32492 * (b + 1);
        const double C = -1.37638 * b + 0.525738;
        if (L + C < 0)
            break;
        // Above b = -0.30902 only the top point's edges bound the row; below it, the wider of the
        // two lines does.
        const double w = b < -0.30902 ? L : std::max(L, C);
        // Once C reaches zero or below (about b = 0.382, row y+39 when r = 100), the row splits
        // into two legs with a gap from x+C·r to x-C·r.
        if (C > 0) {
            Add(out, row, x - w * r, x + w * r);
        } else {
            Add(out, row, x - w * r, x + C * r);
            Add(out, row, x - C * r, x + w * r);
        }
    }
    return out;
}

} // namespace

std::vector<ShapeSpan> ShapeSpans(ShapeKind kind, int x, int y, int r)
{
    switch (kind) {
    case ShapeKind::Circle: return Circle(x, y, r);
    case ShapeKind::Heart: return Heart(x, y, r);
    case ShapeKind::Triangle: return Triangle(x, y, r);
    case ShapeKind::Square: return Square(x, y, r);
    case ShapeKind::Pentagon: return Pentagon(x, y, r);
    case ShapeKind::Hexagon: return Hexagon(x, y, r);
    case ShapeKind::Octagon: return Octagon(x, y, r);
    case ShapeKind::Star: return ShapesStar(x, y, r);
    // Pi has no spans; a value outside the enum also falls through to an empty list.
    case ShapeKind::Pi: return {};
    }
    return {};
}

bool ShapeKindFromName(const QString &name, ShapeKind &kind)
{
    // Matching ignores case through toLower, and no name maps to Pi; kind is left untouched when
    // false is returned.
    static const QHash<QString, ShapeKind> names = {
        {"circle", ShapeKind::Circle},     {"square", ShapeKind::Square},   {"triangle", ShapeKind::Triangle},
        {"pentagon", ShapeKind::Pentagon}, {"hexagon", ShapeKind::Hexagon}, {"octagon", ShapeKind::Octagon},
        {"heart", ShapeKind::Heart},       {"star", ShapeKind::Star}};
    auto it = names.find(name.toLower());
    if (it == names.end())
        return false;
    kind = it.value();
    return true;
}

// Counts 1 to 9 get fixed centre patterns, spaced across by the height so groups keep their shape,
// with a radius taken from the width. Any other count gives no centres, r 0 and setsSize false.
// For 800 by 600 and n = 1, the centre is (400, 300) and r is 200.
ShapeLayout LayoutShapes(int n, int W, int H)
{
    ShapeLayout l;
    auto at = [&](double x, double y) { l.centres.push_back({RoundEven(x), RoundEven(y)}); };
    const double w = W, h = H;
    l.setsSize = n >= 1 && n <= 9;
    switch (n) {
    case 1:
        at(w / 2, h / 2);
        l.r = RoundEven(h / 3);
        break;
    case 2:
        at(w / 4, h / 2), at(3 * w / 4, h / 2);
        l.r = RoundEven(w / 5);
        break;
    case 3:
        at(w / 2, h / 4), at(w / 4, 3 * h / 4), at(3 * w / 4, 3 * h / 4);
        l.r = RoundEven(w / 6);
        break;
    case 4:
        at(w / 2 - h / 4, h / 4), at(w / 2 + h / 4, h / 4);
        at(w / 2 - h / 4, 3 * h / 4), at(w / 2 + h / 4, 3 * h / 4);
        l.r = RoundEven(w / 6.5);
        break;
    case 5:
        at(w / 2 - 3 * h / 16, h / 3), at(w / 2 + 3 * h / 16, h / 3);
        at(w / 2 - 3 * h / 8, 2 * h / 3), at(w / 2, 2 * h / 3), at(w / 2 + 3 * h / 8, 2 * h / 3);
        l.r = RoundEven(w / 8.5);
        break;
    case 6:
        for (double y : {h / 4, 3 * h / 4})
            at(w / 2 - 3 * h / 8, y), at(w / 2, y), at(w / 2 + 3 * h / 8, y);
        l.r = RoundEven(w / 9);
        break;
    case 7:
        at(w / 2 - 3 * h / 16, h / 5), at(w / 2 + 3 * h / 16, h / 5);
        at(w / 2 - 3 * h / 8, h / 2), at(w / 2, h / 2), at(w / 2 + 3 * h / 8, h / 2);
        at(w / 2 - 3 * h / 16, 4 * h / 5), at(w / 2 + 3 * h / 16, 4 * h / 5);
        l.r = RoundEven(w / 9);
        break;
    case 8:
        // Two rows of four, h/3 apart, across a band h wide centred on the screen.
        for (double y : {h / 3, 2 * h / 3})
            for (int i = 0; i <= 3; ++i)
                at((w - h) / 2 + i * h / 3, y);
        l.r = RoundEven(w / 10);
        break;
    case 9:
        for (double y : {h / 5, h / 2, 4 * h / 5})
            for (int i = 0; i <= 2; ++i)
                at(w / 2 - 3 * h / 8 + i * 3 * h / 8, y);
        l.r = RoundEven(w / 10);
        break;
    default:
        break;
    }
    l.r = std::min(l.r, 32767);
    return l;
}

// Grows by 5 percent, then caps at half the height and at 32767: r = 100 with height 600 gives
// 105, while r = 295 gives 310, capped to 300.
int GrowSize(int r, int height)
{
    return std::min(32767, RoundEven(std::min(double(RoundEven(1.05 * r)), height / 2.0)));
}

// Shrinks by 4 percent: 100 becomes 96.
int ShrinkSize(int r) { return RoundEven(0.96 * r); }

ShapeKey ShapeKeyFor(int key)
{
    ShapeKey k;
    auto shape = [&](ShapeKind s) { k.kind = ShapeKey::Shape, k.shape = s; };
    auto fore = [&](std::uint32_t c) { k.kind = ShapeKey::ShapeColor, k.color = c; };
    auto back = [&](std::uint32_t c) { k.kind = ShapeKey::BackColor, k.color = c; };
    // Digit keys give Count 0 to 9 as their offset from Key_0.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        k.kind = ShapeKey::Count;
        k.count = key - Qt::Key_0;
        return k;
    }
    // Keys not listed return kind None, which Apply ignores.
    switch (key) {
    case Qt::Key_Escape: k.kind = ShapeKey::Close; break;
    case Qt::Key_Z: shape(ShapeKind::Circle); break;
    case Qt::Key_X: shape(ShapeKind::Heart); break;
    case Qt::Key_C: shape(ShapeKind::Triangle); break;
    case Qt::Key_V: shape(ShapeKind::Square); break;
    case Qt::Key_B: shape(ShapeKind::Pentagon); break;
    case Qt::Key_N: shape(ShapeKind::Hexagon); break;
    case Qt::Key_M: shape(ShapeKind::Octagon); break;
    case Qt::Key_Comma: case Qt::Key_Less: shape(ShapeKind::Star); break;
    case Qt::Key_Period: case Qt::Key_Greater: shape(ShapeKind::Pi); break;
    case Qt::Key_Q: fore(0x0000FF); break;
    case Qt::Key_W: fore(0x0060FF); break;
    case Qt::Key_E: fore(0x00FFFF); break;
    case Qt::Key_R: fore(0x00FF00); break;
    case Qt::Key_T: fore(0xFF0000); break;
    case Qt::Key_Y: fore(0xFF00FF); break;
    case Qt::Key_U: fore(0x000000); break;
    case Qt::Key_I: fore(0xFFFFFF); break;
    case Qt::Key_O: fore(0x808080); break;
    case Qt::Key_P: fore(0x003090); break;
    case Qt::Key_A: back(0x000080); break;
    case Qt::Key_S: back(0x0060FF); break;
    case Qt::Key_D: back(0x00C0C0); break;
    case Qt::Key_F: back(0x008000); break;
    case Qt::Key_G: back(0x800000); break;
    case Qt::Key_H: back(0xFF00FF); break;
    case Qt::Key_J: back(0xFFFFFF); break;
    case Qt::Key_K: back(0x000000); break;
    case Qt::Key_L: back(0x808080); break;
    case Qt::Key_Plus: case Qt::Key_Equal: k.kind = ShapeKey::Grow; break;
    case Qt::Key_Minus: case Qt::Key_Underscore: k.kind = ShapeKey::Shrink; break;
    default: break;
    }
    return k;
}

// Starts with the one-shape layout and its size; colours and kind take the member defaults.
ShapesAndColors::ShapesAndColors(int width, int height) : W_(width), H_(height)
{
    layout_ = LayoutShapes(1, W_, H_);
    r_ = layout_.r;
}

bool ShapesAndColors::Apply(const ShapeKey &key)
{
    switch (key.kind) {
    // A count with no layout (0) empties the centres but keeps the current size.
    case ShapeKey::Count: {
        const int keep = r_;
        layout_ = LayoutShapes(key.count, W_, H_);
        r_ = layout_.setsSize ? layout_.r : keep;
        break;
    }
    case ShapeKey::Shape: kind_ = key.shape; break;
    case ShapeKey::ShapeColor: fore_ = key.color; break;
    // This is the only case that can return true, and only when the new colour differs from the
    // old.
    case ShapeKey::BackColor: {
        const bool changed = back_ != key.color;
        back_ = key.color;
        return changed;
    }
    case ShapeKey::Grow: r_ = GrowSize(r_, H_); break;
    case ShapeKey::Shrink: r_ = ShrinkSize(r_); break;
    default: break;
    }
    return false;
}
