#pragma once
// The simple savers: Bouncing Circles, Color Test, the Nifty saver, Flying
// Ribbon and Pi Stampede.
#include "savers/saver.h"

#include <array>

// 1 or 2: u + 1.1 rounded (u in [0, 1)).
int RandomSpeed(double u);

// Ten circles of radii 10 to 100 bouncing off the edges, slowly changing colour.
class BouncingCircles : public Saver
{
public:
    BouncingCircles(int w, int h, RandomFn random);
    double Step(SaverSurface &s) override;

    struct Circle { float x, y, vx, vy; };
    const std::array<Circle, 11> &Circles() const { return c_; } // 1 to 10

private:
    std::array<Circle, 11> c_{};
    int colorOffset_ = 0;
};

// The palette as a strip, then a swatch running through it.
class ColorTest : public Saver
{
public:
    using Saver::Saver;
    double Step(SaverSurface &s) override;

private:
    bool stripDrawn_ = false;
    int a_ = 0;
};

// One bouncing line in the top-left quarter, mirrored four ways, piling up.
class NiftySaver : public Saver
{
public:
    using Saver::Saver;
    double Step(SaverSurface &s) override;

    // The standard 16-colour table.
    static std::uint32_t Color16(int number);
    int ColorNumber() const { return colorNumber_; }

private:
    struct Coordinate { int position, speed, direction; };
    void Move(Coordinate &c, double half);

    Coordinate x1_{1, 2, 1}, y1_{1, 3, -1}, x2_{320, 2, 1}, y2_{240, 3, -1};
    int colorNumber_ = 6, counter_ = 0, limit_ = 50;
};

// A 100-pixel stick that flies and turns, trailing its last 1023 places.
class FlyingRibbon : public Saver
{
public:
    static constexpr int Slots = 1024, Used = 1023;
    FlyingRibbon(int w, int h, RandomFn random);
    double Step(SaverSurface &s) override;
    int Slot() const { return e_; }

private:
    float x_, y_, vx_, vy_, g_, f_;
    int e_ = 0;
    std::array<std::array<float, 4>, Slots> ring_{};
};

// One π glyph a frame, anywhere, any size, never erased.
class PiStampede : public Saver
{
public:
    using Saver::Saver;
    double Step(SaverSurface &s) override;
};
