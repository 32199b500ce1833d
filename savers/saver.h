#pragma once
// The screen savers' common ground: the surface a saver draws on, the saver
// itself (one state object per animation, stepped frame by frame) and the
// factory that makes one by its menu number.
//
// A saver never waits: Step() draws one frame and answers how long until the
// next one is due, so the window paces the frames with its timer and a test
// or a benchmark can run them as fast as it likes.
#include "platform/random.h"

#include <QString>
#include <cstdint>
#include <memory>

// Colours are &H00BBGGRR values; black erases.
class SaverSurface
{
public:
    virtual ~SaverSurface() = default;
    // The whole picture black.
    virtual void Clear() = 0;
    // One-pixel lines and outlines, in pixels, y growing downwards.
    virtual void Line(double x1, double y1, double x2, double y2, std::uint32_t color) = 0;
    virtual void Circle(double cx, double cy, double r, std::uint32_t color) = 0;
    // From start to end angle, radians counter-clockwise from east as seen
    // on the screen.
    virtual void Arc(double cx, double cy, double r, double start, double end, std::uint32_t color) = 0;
    // A dot of radius 3: the circles of radii 3, 2, 1 and 0.
    virtual void Dot(double x, double y, std::uint32_t color) = 0;
    // The two captions over the picture (the hypercubes name their shape).
    virtual void ShowLabels(const QString &dimensions, const QString &pointsEdges) = 0;
    virtual void HideLabels() = 0;
};

// A surface that draws nothing, for runs that only look at a saver's state.
class NullSaverSurface : public SaverSurface
{
public:
    void Clear() override {}
    void Line(double, double, double, double, std::uint32_t) override {}
    void Circle(double, double, double, std::uint32_t) override {}
    void Arc(double, double, double, double, double, std::uint32_t) override {}
    void Dot(double, double, std::uint32_t) override {}
    void ShowLabels(const QString &, const QString &) override {}
    void HideLabels() override {}
};

class Saver
{
public:
    Saver(int width, int height, RandomFn random) : W(width), H(height), rnd_(std::move(random)) {}
    virtual ~Saver() = default;
    // Draws one frame; returns the milliseconds until the next one is due.
    virtual double Step(SaverSurface &surface) = 0;
    // The "Add a Bin" button (only Gaussian Drops listens).
    virtual void RequestAddBin() {}

protected:
    double U() { return rnd_(); }
    const int W, H;

private:
    RandomFn rnd_;
};

constexpr int FirstSaver = 200, LastSaver = 208;
constexpr int GaussianDropsSaver = 205, HypercubesSaver = 206;

// A fresh saver by its menu number (200 to 208); null for any other number.
std::unique_ptr<Saver> MakeSaver(int number, int width, int height, RandomFn random);

// Rounding to a whole number takes halves to the even neighbour.
int RoundEven(double v);
// Palette entry (index taken modulo nothing: 0 to 256).
std::uint32_t PaletteColor(int index);
constexpr std::uint32_t SaverBlack = 0x000000, SaverWhite = 0xFFFFFF;
