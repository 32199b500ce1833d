#pragma once
// Fonts by the names the program uses, with free substitutes on this system,
// and the symbol-font characters that the program draws as pictures.
#include <QFont>
#include <QString>

// Registers Verdana, MS Sans Serif, Arial, Times New Roman and Script MT Bold
// substitutes. Called once at startup (and by the test main).
void RegisterFontSubstitutes();

// A font by family and point size (fractional sizes such as 11.25 allowed).
QFont VbFont(const QString &family, double points, bool bold = false, bool italic = false);

// The Unicode glyph that stands for a character of a symbol font
// ("Wingdings", "Symbol", "Wingdings 2", "Wingdings 3"), e.g. Wingdings 'J'
// is the smiley U+263A. Unknown codes give the character itself.
QString SymbolGlyph(const QString &symbolFont, int code);
// A font that has the glyphs of SymbolGlyph at the given size.
QFont GlyphFont(double points, bool bold = false);
