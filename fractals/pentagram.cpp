/*
 * Computes the pentagram fractal's geometry and colours: vertex angles, where each child star sits
 * and how large it is, how many stars each level has and where any one of them lies, and an HSI to
 * packed-RGB conversion. SetStyleRatios fills the two divisors that SetChildParams reads, so it
 * must run after any change of style. StarOnLevel starts from MainStar and applies SetChildParams
 * once per level below the first.
 */
#include "fractals/pentagram.h"

#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace {
// Vertex n lies at a quarter turn plus n fifths of a turn, so vertex 0 points straight up; callers
// subtract the sine because screen y grows downward.
float StarAngle(int n) { return static_cast<float>(Pi / 2 + n * 2 * Pi / 5); }
} // namespace

void SetStyleRatios(PentagramSettings &s)
{
    if (s.style == 0) {
        s.distanceDivisor = GoldenRatioSquared;
        s.radiusDivisor = GoldenRatio;
    } else {
        s.distanceDivisor = GoldenRatio;
        s.radiusDivisor = GoldenRatioSquared;
    }
}

void SetChildParams(float x, float y, float radius, std::int16_t child, float &childX, float &childY,
                    float &childRadius, const PentagramSettings &s)
{
    const float theta = StarAngle(child);
    // The distance and the radius are both fractions of the parent's radius, so every level
    // shrinks by the same ratios.
    const float distance = radius / s.distanceDivisor;
    childX = static_cast<float>(x + distance * std::cos(static_cast<double>(theta)));
    childY = static_cast<float>(y - distance * std::sin(static_cast<double>(theta)));
    childRadius = radius / s.radiusDivisor;
}

std::array<std::pair<double, double>, 5> PentagramVertices(float x, float y, float radius)
{
    std::array<std::pair<double, double>, 5> v;
    for (int i = 0; i < 5; ++i) {
        const double theta = StarAngle(i);
        v[i] = {x + radius * std::cos(theta), y - radius * std::sin(theta)};
    }
    return v;
}

int StarsOnLevel(int level)
{
    // Multiplies by five once per level after the first, so level 1 or lower gives 1 and level 3
    // gives 25.
    int n = 1;
    for (int l = 1; l < level; ++l)
        n *= 5;
    return n;
}

Star StarOnLevel(int level, int index, const PentagramSettings &s)
{
    Star star = MainStar;
    int place = StarsOnLevel(level) / 5; // weight of the first (slowest) child number
    // For level 3 and index 13, place starts at 25 / 5 = 5, giving child 13 / 5 % 5 = 2, then
    // place 1 gives child 13 % 5 = 3; level 1 skips the loop and returns MainStar.
    for (int l = 2; l <= level; ++l) {
        const auto child = static_cast<std::int16_t>(index / place % 5);
        Star next;
        SetChildParams(star.x, star.y, star.radius, child, next.x, next.y, next.radius, s);
        star = next;
        place /= 5;
    }
    return star;
}

std::uint32_t ColorFromHSI(float hue, float saturation, float intensity)
{
    const double i = intensity, s = saturation;
    const float h = static_cast<float>(hue * 2 * Pi);
    auto f = [&](double a) { return i * (1 + s * std::cos(a) / std::cos(Pi / 3 - a)); };
    double red, green, blue;
    // Each third of the turn fixes its smallest channel at i (1 - s), takes one channel from the
    // formula, and gives the last one whatever keeps the sum at 3 i.
    if (h < 2 * Pi / 3) {
        blue = i * (1 - s);
        red = f(h);
        green = 3 * i - (red + blue);
    } else if (h < 4 * Pi / 3) {
        const double a = h - 2 * Pi / 3;
        red = i * (1 - s);
        green = f(a);
        blue = 3 * i - (red + green);
    } else {
        const double a = h - 4 * Pi / 3;
        green = i * (1 - s);
        blue = f(a);
        red = 3 * i - (green + blue);
    }
    // Channels can fall a little outside 0 to 1, so the scaled value is floored and then clamped
    // to 0 to 255.
    auto channel = [](double v) { return static_cast<int>(std::clamp(std::floor(v * 255), 0.0, 255.0)); };
    return RGBValue(channel(red), channel(green), channel(blue));
}
