/*
 * Runs the five simple savers. Each keeps its state between frames and draws one frame per Step.
 * Bouncing Circles and Flying Ribbon erase by redrawing in black, while the Nifty saver and Pi
 * Stampede only add. Color Test paints its strip once and then cycles a swatch. Every random draw
 * comes from Saver's U, and each Step returns the delay before the next frame.
 */
#include "savers/simplesavers.h"

#include "savers/pisymbol.h"

#include <cmath>
#include <numbers>

// u + 1.1 lies in [1.1, 2.1), so values below 1.5 round to 1 and the rest round to 2 (1.5 goes to
// 2, which is even).
int RandomSpeed(double u) { return RoundEven(u + 1.1); }

// ---- Bouncing Circles -------------------------------------------------------

BouncingCircles::BouncingCircles(int w, int h, RandomFn random) : Saver(w, h, std::move(random))
{
    // Slots 1 to 10 are used; slot 0 stays untouched.
    for (int i = 1; i <= 10; ++i) {
        Circle &c = c_[i];
        c.x = float(U() * W);
        c.y = float(U() * H);
        // The speed is 0.5 to 0.75 pixels per frame, with a random sign.
        c.vx = float(U() / 4 + 0.5);
        if (U() < 0.5)
            c.vx = -c.vx;
        c.vy = float(U() / 4 + 0.5);
        if (U() < 0.5)
            c.vy = -c.vy;
    }
}

double BouncingCircles::Step(SaverSurface &s)
{
    for (int i = 1; i <= 10; ++i) {
        Circle &c = c_[i];
        const float r = 10.0f * i;
        // Each circle is erased at its old place in black before it moves.
        s.Circle(c.x, c.y, r, SaverBlack);
        c.x += c.vx;
        c.y += c.vy;
        // Setting the sign, instead of flipping it, keeps a circle that overshot by more than one
        // step from sticking at the wall.
        if (c.x <= r)
            c.vx = std::fabs(c.vx);
        if (c.x >= W - r)
            c.vx = -std::fabs(c.vx);
        if (c.y <= r)
            c.vy = std::fabs(c.vy);
        if (c.y >= H - r)
            c.vy = -std::fabs(c.vy);
        // Each circle gives the shared offset a 5% chance to advance, so all the colours drift
        // together.
        if (U() < 0.05)
            colorOffset_ = (colorOffset_ + 1) % 256;
        // Circle i sits 25i entries along the palette: with offset 0, circle 10 uses 250.
        s.Circle(c.x, c.y, r, PaletteColor((colorOffset_ + 25 * i) % 256));
    }
    return 1;
}

// ---- Color Test -------------------------------------------------------------

double ColorTest::Step(SaverSurface &s)
{
    // The first frame paints the 257 palette columns 0 to 256, and nothing else.
    if (!stripDrawn_) {
        stripDrawn_ = true;
        for (int x = 0; x <= 256; ++x)
            s.Line(x, 0, x, 256, PaletteColor(x));
        return 100;
    }
    // The swatch covers columns 300 to 363 (64 lines), each from y 96 to y 160.
    for (int x = 300; x <= 363; ++x)
        s.Line(x, 96, x, 160, PaletteColor(a_));
    a_ = (a_ + 1) % 256;
    return 100;
}

// ---- Radoz's Nifty Screen Saver --------------------------------------------

std::uint32_t NiftySaver::Color16(int number)
{
    static constexpr std::uint32_t table[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // & 15 folds any number into the table.
    return table[number & 15];
}

void NiftySaver::Move(Coordinate &c, double half)
{
    c.position += c.speed * c.direction;
    // At a reversal, the coordinate turns back within one step of 0 or of half the screen and
    // picks a new speed of 1 or 2.
    if (c.direction == -1 && c.position < c.speed) {
        c.speed = RandomSpeed(U());
        c.direction = 1;
    } else if (c.direction == 1 && c.position > half - c.speed) {
        c.speed = RandomSpeed(U());
        c.direction = -1;
    }
}

double NiftySaver::Step(SaverSurface &s)
{
    Move(x1_, W / 2.0);
    Move(y1_, H / 2.0);
    Move(x2_, W / 2.0);
    Move(y2_, H / 2.0);
    // After limit_ frames, a new colour 0 to 15 and a new limit of 0 to 200 are chosen.
    if (++counter_ > limit_) {
        colorNumber_ = int(std::floor(U() * 16));
        limit_ = RoundEven(U() * 200);
        counter_ = 0;
    }
    const std::uint32_t color = Color16(colorNumber_);
    const int x1 = x1_.position, y1 = y1_.position, x2 = x2_.position, y2 = y2_.position;
    s.Line(x1, y1, x2, y2, color);
    // The mirror images use W - x + 1 and H - y + 1.
    s.Line(W - x1 + 1, y1, W - x2 + 1, y2, color);
    s.Line(W - x1 + 1, H - y1 + 1, W - x2 + 1, H - y2 + 1, color);
    s.Line(x1, H - y1 + 1, x2, H - y2 + 1, color);
    return 1;
}

// ---- Flying Ribbon ----------------------------------------------------------

FlyingRibbon::FlyingRibbon(int w, int h, RandomFn random) : Saver(w, h, std::move(random))
{
    x_ = float(U() * W);
    y_ = float(U() * H);
    vx_ = float(U() / 4);
    vy_ = float(U() / 4);
    g_ = float(U() * 2 * std::numbers::pi);
    f_ = float(U() * 0.005);
}

double FlyingRibbon::Step(SaverSurface &s)
{
    // A 100-pixel stick centred on (x_, y_), at angle g_.
    const float dx = 50 * std::cos(g_), dy = 50 * std::sin(g_);
    const std::array<float, 4> seg{x_ + dx, y_ + dy, x_ - dx, y_ - dy};
    // The colour follows the slot: slots 0 to 1022 give indices 0 to 255.
    s.Line(seg[0], seg[1], seg[2], seg[3], PaletteColor(e_ / 4));
    // This slot holds the segment drawn Used frames ago, and erasing it keeps the trail at 1023.
    // On the first pass the slots are zero, so a black point is drawn at (0, 0).
    const std::array<float, 4> &old = ring_[e_];
    s.Line(old[0], old[1], old[2], old[3], SaverBlack);
    ring_[e_] = seg;

    // A bounce sends the stick back at a fresh speed and changes its turning.
    auto bounce = [this](float a, float b, float limit, float keep) {
        float v = keep;
        if (a < 0 || b < 0)
            v = float(U() / 2 + 0.2);
        else if (a > limit || b > limit)
            v = -float(U() / 2 + 0.2);
        else
            return v;
        f_ = float((f_ + U() * 0.004 - 0.002) * 0.9);
        return v;
    };
    // The new speeds are chosen from this frame's segment but take effect only after the move
    // below, which uses the old ones.
    const float newVx = bounce(seg[0], seg[2], float(W), vx_);
    const float newVy = bounce(seg[1], seg[3], float(H), vy_);

    g_ += f_;
    if (g_ > 2 * std::numbers::pi_v<float>)
        g_ -= 2 * std::numbers::pi_v<float>;
    if (g_ < 0)
        g_ += 2 * std::numbers::pi_v<float>;

    e_ = (e_ + 1) % Used;
    x_ += vx_;
    y_ += vy_;
    vx_ = newVx;
    vy_ = newVy;
    // A 1 ms pause every fourth frame and none in between.
    return e_ % 4 == 0 ? 1 : 0;
}

// ---- Pi Stampede ------------------------------------------------------------

double PiStampede::Step(SaverSurface &s)
{
    // r runs from 20 to 420, and x and y may start up to 100 pixels off the top-left.
    const int r = RoundEven(U() * 400 + 20);
    const int x = RoundEven(U() * W - 100);
    const int y = RoundEven(U() * H - 100);
    const std::uint32_t color = PaletteColor(RoundEven(U() * 256));
    DrawPiSymbol(s, x, y, r, color);
    return 1;
}
