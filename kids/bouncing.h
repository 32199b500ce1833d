#pragma once
// Bouncing Letters and Numbers: which character a key shows, and the
// characters flying and bouncing around the screen (positions in twips).
#include "platform/random.h"

#include <QString>
#include <array>
#include <cstdint>

// A character to show: its text, and the family asked for it ("Verdana",
// or the symbol font whose glyph the text stands for).
struct BounceGlyph {
    QString text;
    QString font;
    int symbolCode = 0; // the character code in that symbol font, 0 for none
};
// The key's character, upper case; symbol keys as their pictures.
BounceGlyph BounceGlyphFor(QChar key);

struct BouncingChar {
    BounceGlyph glyph;
    std::uint32_t color = 0;
    int edge = 0;
    float x = 0, y = 0, vx = 0, vy = 0;
    float width = 0, height = 0; // the label's size
};

class BouncingChars
{
public:
    static constexpr int MaxChars = 40;
    static constexpr float TopBound = -450;

    BouncingChars(float width, float height) : W_(width), H_(height) {}

    int Count() const { return n_; }
    const BouncingChar &At(int i) const { return chars_[std::size_t(i)]; }

    // A character key: clears the screen when all forty are in use, then
    // adds one (colour, edge, angle and position drawn in that order).
    // Returns its index.
    int Add(const BounceGlyph &glyph, float labelWidth, float labelHeight, RandomFn random);
    void Clear() { n_ = 0; }           // Space
    void RemoveLast() { n_ = n_ > 0 ? n_ - 1 : 0; } // Backspace
    // Moves every character one step and turns it at the edges.
    void Tick();

private:
    float W_, H_;
    std::array<BouncingChar, MaxChars> chars_{};
    int n_ = 0;
};
