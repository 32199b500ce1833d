#pragma once
// A small reader for the rich-text (RTF) files of the help topics and the
// program's printable texts, into a plain representation: paragraphs of
// runs, each run with its character format. Windows show it through
// RichTextView (common/richtextview_ui.h).
//
// Understood: groups, \par \line \tab, \b \i \ul \ulnone \plain, \pard \ql
// \qc \qr \qj, \fs, \cf with the colour table, \f with the font table
// (\deff for the default), \'hh (Windows-1252), \uN with \ucN, the escaped
// characters \\ \{ \} \~ \_ \-, a few named punctuation words, and skipping
// of {\*...}, \info, \stylesheet, \pict and similar destinations.
#include <QByteArray>
#include <QString>
#include <vector>

struct RtfColor {
    int red = 0, green = 0, blue = 0;
    bool automatic = true; // the empty first entry of a colour table
    bool operator==(const RtfColor &o) const = default;
};

struct RtfCharFormat {
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24; // \fs: 24 is 12 points
    int color = 0;       // index into the colour table; 0 is automatic
    int font = -1;       // \f number; -1 is the document's default font
    bool operator==(const RtfCharFormat &o) const = default;
};

enum class RtfAlign { Left, Center, Right, Justify };

struct RtfRun {
    QString text; // a \line is U+2028, a \tab is '\t'
    RtfCharFormat format;
};

struct RtfParagraph {
    RtfAlign align = RtfAlign::Left;
    std::vector<RtfRun> runs;
    QString Text() const;
};

struct RtfFont {
    int number = 0;
    QString name;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    std::vector<RtfColor> colors;
    std::vector<RtfFont> fonts;
    int defaultFont = 0;
    // Paragraphs joined by '\n', with line breaks as '\n' too.
    QString PlainText() const;
    // The name of a font number ("" when the table has none).
    QString FontName(int number) const;
    // The colour of an index (automatic when out of the table).
    RtfColor Color(int index) const;
};

RtfDocument ParseRtf(const QByteArray &rtf);
// True when the bytes look like RTF ("{\rtf").
bool LooksLikeRtf(const QByteArray &bytes);
// Windows-1252 byte to its character.
QChar Windows1252Char(unsigned char byte);
