#pragma once
// Twips and the program's &H00BBGGRR colour values (no display needed).
#include <cmath>
#include <cstdint>

constexpr int TwipsPerPixel = 15;
constexpr double Pi = 3.14159265358979323846;

// Twips to logical pixels, rounding halves to even like the rest of the program.
inline int Px(double twips) { return static_cast<int>(std::nearbyint(twips / TwipsPerPixel)); }
inline double Tw(double pixels) { return pixels * TwipsPerPixel; }

inline std::uint32_t RGBValue(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8)
           | (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

// Common colours as the program writes them.
constexpr std::uint32_t vbBlack = 0x000000;
constexpr std::uint32_t vbWhite = 0xFFFFFF;
constexpr std::uint32_t vbRed = 0x0000FF;
constexpr std::uint32_t vbGreen = 0x00FF00;
constexpr std::uint32_t vbBlue = 0xFF0000;
constexpr std::uint32_t vbYellow = 0x00FFFF;
constexpr std::uint32_t vbMagenta = 0xFF00FF;
constexpr std::uint32_t vbCyan = 0xFFFF00;
constexpr std::uint32_t vbLightGrey = 0xE0E0E0;
