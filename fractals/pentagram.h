#pragma once
// The pentagram fractal: a star and, level by level, five smaller stars on
// each star of the level before. Star geometry, the order of drawing and the
// HSI colours. No display needed.
#include <array>
#include <cstdint>
#include <utility>

constexpr std::uint32_t RandomColorMarker = 31415;
constexpr float GoldenRatio = 1.618034f;        // phi
constexpr float GoldenRatioSquared = 2.6180339f; // phi squared

struct PentagramSettings {
    std::int16_t style = 0;                     // 0 Interlocking, 1 Detached
    float distanceDivisor = GoldenRatioSquared; // parent radius / this = distance to a child's centre
    float radiusDivisor = GoldenRatio;          // parent radius / this = child's radius
    std::int16_t levels = 1;                    // 1 to 6
    std::uint32_t color = 0x0000FF;             // a colour or RandomColorMarker
    float delay = 0;                            // seconds before each star below the first
};

// Interlocking: distance phi squared, radius phi; Detached: the two swapped.
void SetStyleRatios(PentagramSettings &s);

struct Star {
    float x = 0, y = 0, radius = 0;
};

// The main star (twips).
constexpr Star MainStar{4500.0f, 4590.0f, 4500.0f};

// Child n (0 to 4, in the direction of the parent's vertex n) of a star.
void SetChildParams(float x, float y, float radius, std::int16_t child, float &childX, float &childY,
                    float &childRadius, const PentagramSettings &s);

// The five vertices, V0 at the top, counter-clockwise on the screen.
std::array<std::pair<double, double>, 5> PentagramVertices(float x, float y, float radius);
// The five lines of a star as pairs of vertex numbers, in drawing order.
constexpr std::array<std::pair<int, int>, 5> PentagramLines{{{0, 2}, {1, 3}, {2, 4}, {3, 0}, {4, 1}}};

// Stars on level L (1 is the main star): 5^(L-1).
int StarsOnLevel(int level);
// The star number `index` of level L: the path of child numbers is the
// index written in base five with L-1 digits, the first child slowest.
Star StarOnLevel(int level, int index, const PentagramSettings &s);

// Hue as a fraction of a turn, saturation and intensity 0 to 1; &H00BBGGRR.
std::uint32_t ColorFromHSI(float hue, float saturation, float intensity);
