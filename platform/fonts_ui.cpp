/*
 * Makes the program's font names usable on this system by registering free substitutes, builds
 * fonts from a family, a point size and a style, and maps symbol-font character codes to Unicode
 * glyphs. SymbolGlyph uses a fixed table keyed by font name and code, and GlyphFont supplies one
 * fixed family to draw the result in.
 */
#include "platform/fonts_ui.h"

#include <QFontInfo>
#include <QHash>
#include <QPair>

void RegisterFontSubstitutes()
{
    // A static guard makes every call after the first a no-op.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Qt tries each listed family in order when the named family is missing.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Script MT Bold", {"Dancing Script", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont::insertSubstitutions("Symbol", {"DejaVu Sans"});
    QFont::insertSubstitutions("Wingdings", {"DejaVu Sans"});
}

QFont VbFont(const QString &family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    // Only a hint to prefer antialiased rendering; the font is still returned when it cannot be
    // honoured.
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString SymbolGlyph(const QString &symbolFont, int code)
{
    // Keyed by the exact font name and code, so a name differing in case or spelling misses the
    // table.
    static const QHash<QPair<QString, int>, char32_t> table = {
        {{"Wingdings", 'J'}, U'\u263A'},   // smiling face
        {{"Wingdings", 'K'}, U'\u2610'},   // neutral face (shown as a box)
        {{"Wingdings", 'L'}, U'\u2639'},   // frowning face
        {{"Wingdings", 'N'}, U'\u2620'},   // skull
        {{"Wingdings", 'l'}, U'\u25CF'},   // filled circle
        {{"Wingdings", 'n'}, U'\u25A0'},   // filled square
        {{"Wingdings", 'u'}, U'\u25C6'},   // filled diamond
        {{"Wingdings", 0xAB}, U'\u2605'},  // star
        {{"Wingdings", 0xFC}, U'\u2714'},  // check mark
        {{"Wingdings", 0xF0}, U'\u21E8'},  // white arrow to the right
        {{"Wingdings", 0xFB}, U'\u2716'},  // cross
        {{"Wingdings", 240}, U'\u21E8'},   // white right arrow
        {{"Wingdings", 239}, U'\u21E6'},   // white left arrow
        {{"Wingdings", 241}, U'\u21E7'},   // white up arrow
        {{"Wingdings", 242}, U'\u21E9'},   // white down arrow
        {{"Symbol", 'p'}, U'\u03C0'},      // pi
        {{"Symbol", 'P'}, U'\u03A0'},
        {{"Symbol", 'a'}, U'\u03B1'},
        {{"Symbol", 'b'}, U'\u03B2'},
        {{"Symbol", 'q'}, U'\u03B8'},
        {{"Symbol", 'S'}, U'\u03A3'},
        {{"Symbol", 0xA5}, U'\u221E'},     // infinity
        {{"Symbol", 0xB4}, U'\u00D7'},     // times
        {{"Symbol", 0xB8}, U'\u00F7'},     // divide
    };
    auto it = table.find({symbolFont, code});
    // An unknown pair gives the code as one character, so 'A' comes back as "A".
    if (it == table.end())
        return QString(QChar(code));
    const char32_t c = it.value();
    // Built from a single code point, so one character is returned.
    return QString::fromUcs4(&c, 1);
}

QFont GlyphFont(double points, bool bold)
{
    // Always DejaVu Sans, whatever size or weight is asked for.
    return VbFont("DejaVu Sans", points, bold);
}
