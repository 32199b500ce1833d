/*
 * Maps a typed key to the character and font to show, and keeps up to forty characters flying
 * inside a W_ by H_ area. Add places a new character on a random edge with a random colour and a
 * speed of 50 per tick. Tick moves every active character and turns it back at the edges. Adding
 * when the slots are full resets the count first, so only the new character remains.
 */
#include "kids/bouncing.h"

#include "platform/tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

BounceGlyph BounceGlyphFor(QChar key)
{
    // Builds the text from one code point, so a code point outside the BMP, such as U+1F878,
    // becomes a surrogate pair.
    auto symbol = [](char32_t c, const char *font, int code) {
        return BounceGlyph{QString::fromUcs4(&c, 1), font, code};
    };
    switch (key.unicode()) {
    case '&': return {"&", "Verdana", 0};
    case '`': return symbol(U'\u03C0', "Symbol", 112);      // pi
    case '[': return {QString(QChar(0x00A2)), "Verdana", 0}; // cent
    case '.': return symbol(U'\u25A0', "Wingdings", 110);   // filled square
    case '\\': return symbol(U'\U0001F878', "Wingdings", 231); // heavy left arrow
    case ',': return symbol(U'\u25B2', "Wingdings 3", 112); // triangle up
    case '\'': return symbol(U'\U0001F7CA', "Wingdings 2", 234); // heavy star
    case ';': return symbol(U'\U0001F552', "Wingdings", 185); // clock at three
    case ']': return symbol(U'\u25CF', "Wingdings 2", 152); // filled circle
    case '/': return {"?", "Verdana", 0};
    default: return {QString(key).toUpper(), "Verdana", 0};
    }
}

int BouncingChars::Add(const BounceGlyph &glyph, float lw, float lh, RandomFn random)
{
    // On a forty-first add, the count drops to 0 and slot 0 is reused.
    if (n_ >= MaxChars)
        n_ = 0;
    BouncingChar &c = chars_[std::size_t(n_)];
    // Clears whatever the reused slot held before the new values are set.
    c = BouncingChar{};
    c.glyph = glyph;
    c.width = lw;
    c.height = lh;
    // floor(u*256) is clamped to 0 to 255, so the palette index stays in range.
    c.color = RainbowPalette[std::size_t(std::clamp(int(std::floor(random() * 256)), 0, 255))];
    c.edge = std::clamp(int(std::floor(random() * 4)), 0, 3);
    // Beta lies in [-pi/4, pi/4). Edges 0 and 1 add pi/2, so they move mostly along y. For
    // example, beta 0 gives vx 0 and vy 50. Edges 2 and 3 move mostly along x.
    const double beta = random() * std::numbers::pi / 2 - std::numbers::pi / 4;
    const double alpha = c.edge < 2 ? beta + std::numbers::pi / 2 : beta;
    // The position along the chosen edge covers only its first 80%.
    const double u = random();
    switch (c.edge) {
    case 0: c.x = float(u * W_ * 0.8), c.y = 0; break;
    case 1: c.x = float(u * W_ * 0.8), c.y = H_ - lh; break;
    case 2: c.x = 0, c.y = float(u * H_ * 0.8); break;
    default: c.x = W_ - lw, c.y = float(u * H_ * 0.8); break;
    }
    c.vx = float(50 * std::cos(alpha));
    c.vy = float(50 * std::sin(alpha));
    return n_++;
}

void BouncingChars::Tick()
{
    for (int i = 0; i < n_; ++i) {
        BouncingChar &c = chars_[std::size_t(i)];
        c.x += c.vx;
        c.y += c.vy;
        // The sign is set rather than flipped, so a character still past an edge on the next tick
        // keeps heading back instead of reversing again.
        if (c.x > W_ - c.width)
            c.vx = -std::fabs(c.vx);
        else if (c.x < 0)
            c.vx = std::fabs(c.vx);
        if (c.y > H_ - c.height)
            c.vy = -std::fabs(c.vy);
        else if (c.y < TopBound)
            c.vy = std::fabs(c.vy);
    }
}
