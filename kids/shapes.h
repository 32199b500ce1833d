#pragma once
// Shapes and Colors: the layouts, the shapes as horizontal spans, the keys
// and the size steps. The window only paints what these give.
#include <QString>
#include <cstdint>
#include <vector>

enum class ShapeKind { Circle, Heart, Triangle, Square, Pentagon, Hexagon, Octagon, Star, Pi };

// One horizontal line of a filled shape, x1 <= x2.
struct ShapeSpan {
    int row;
    double x1, x2;
};

// The shape's lines in drawing order for the centre (x, y) and size r.
// The pi glyph is drawn by its own strokes and has no spans.
std::vector<ShapeSpan> ShapeSpans(ShapeKind kind, int x, int y, int r);
// "circle", "square", ... as the harness names them; false when unknown.
bool ShapeKindFromName(const QString &name, ShapeKind &kind);

struct ShapeLayout {
    bool setsSize = false; // false: R stays as it was (no shapes)
    int r = 0;
    std::vector<std::pair<int, int>> centres;
};
ShapeLayout LayoutShapes(int n, int width, int height);

// The size after "+" (at most half the height) and after "-".
int GrowSize(int r, int height);
int ShrinkSize(int r);

// What a key does.
struct ShapeKey {
    enum Kind { None, Close, Count, Shape, ShapeColor, BackColor, Grow, Shrink } kind = None;
    int count = 0;
    ShapeKind shape = ShapeKind::Circle;
    std::uint32_t color = 0;
};
// By the window's key code (Qt::Key values; plus, minus and "=" on the main
// keys and on the number pad).
ShapeKey ShapeKeyFor(int qtKey);

// The whole state of the toy.
class ShapesAndColors
{
public:
    ShapesAndColors(int width, int height);

    int Width() const { return W_; }
    int Height() const { return H_; }
    std::uint32_t BackColor() const { return back_; }
    std::uint32_t ShapeColor() const { return fore_; }
    int Count() const { return int(layout_.centres.size()); }
    int Size() const { return r_; }
    ShapeKind Kind() const { return kind_; }
    const std::vector<std::pair<int, int>> &Centres() const { return layout_.centres; }

    // Applies a key; true when the background colour changed.
    bool Apply(const ShapeKey &key);

private:
    int W_, H_;
    std::uint32_t back_ = 0xFFFFFF, fore_ = 0x0000FF;
    ShapeKind kind_ = ShapeKind::Circle;
    ShapeLayout layout_;
    int r_ = 0;
};
