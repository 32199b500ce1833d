/*
 * Records every drawing call a saver makes, so tests can step a saver and then inspect what it
 * drew. Each call appends one RecordedShape holding its arguments in order, with unused slots set
 * to zero. Clear only counts calls, and the label calls keep the last text and whether labels are
 * showing. Drawn filters the record by kind and drops shapes drawn in SaverBlack. Scripted gives a
 * random source that repeats a fixed list.
 */
#pragma once
// A drawing surface that writes down what a saver draws.
#include "savers/saver.h"

#include <QString>
#include <cstdint>
#include <vector>

struct RecordedShape {
    enum Kind { Line, Circle, Arc, Dot } kind;
    // The fields hold the call's arguments in order: Line x1, y1, x2, y2; Circle cx, cy, r; Arc
    // cx, cy, r, start, end; Dot x, y.
    double a, b, c, d, e;
    std::uint32_t color;
};

class RecordingSurface : public SaverSurface
{
public:
    void Clear() override { ++clears; }
    void Line(double x1, double y1, double x2, double y2, std::uint32_t color) override
    {
        shapes.push_back({RecordedShape::Line, x1, y1, x2, y2, 0, color});
    }
    void Circle(double cx, double cy, double r, std::uint32_t color) override
    {
        shapes.push_back({RecordedShape::Circle, cx, cy, r, 0, 0, color});
    }
    void Arc(double cx, double cy, double r, double start, double end, std::uint32_t color) override
    {
        shapes.push_back({RecordedShape::Arc, cx, cy, r, start, end, color});
    }
    void Dot(double x, double y, std::uint32_t color) override
    {
        shapes.push_back({RecordedShape::Dot, x, y, 0, 0, 0, color});
    }
    void ShowLabels(const QString &d, const QString &p) override
    {
        dimensions = d;
        pointsEdges = p;
        labelsShown = true;
    }
    void HideLabels() override { labelsShown = false; }

    // Returns copies of the recorded shapes of one kind. Shapes in SaverBlack are left out, so
    // tests see only what is still visible.
    std::vector<RecordedShape> Drawn(RecordedShape::Kind kind) const
    {
        std::vector<RecordedShape> out;
        for (const RecordedShape &s : shapes)
            if (s.kind == kind && s.color != SaverBlack)
                out.push_back(s);
        return out;
    }

    std::vector<RecordedShape> shapes;
    int clears = 0;
    QString dimensions, pointsEdges;
    bool labelsShown = false;
};

// Random numbers read from a list, over and over.
inline RandomFn Scripted(std::vector<double> values)
{
    // The index sits in a shared_ptr, so every copy of the returned function advances the same
    // position. The modulo wraps around the list, so Scripted({0.9}) returns 0.9 on every call.
    auto i = std::make_shared<std::size_t>(0);
    return [values = std::move(values), i] { return values[(*i)++ % values.size()]; };
}
