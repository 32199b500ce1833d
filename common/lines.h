#pragma once
// The lines of a content file: the one reader every file reader splits its
// bytes with, so that a byte-order mark, CR LF or LF line ends and a missing
// last line end are treated the same way everywhere.
//
//  - A UTF-8 byte-order mark (EF BB BF) at the very start is dropped, once,
//    whatever the decoding; the same bytes anywhere else are text.
//  - LineEnds::Lf: each LF ends a line, and one CR at the end of a line is
//    dropped (the CR of CR LF, or of a last line cut after its CR); any other
//    CR stays in its line. LineEnds::CrOrLf: CR LF, a lone LF and a lone CR
//    each end a line, so no line holds a CR or an LF.
//  - A line end after the last line adds no empty line: "a" and "a\r\n" both
//    give {"a"}. So an empty file gives no lines, a file of only "\n" (or
//    "\r\n") gives one empty line, and "\n\n" gives two. With LineEnds::Lf, a
//    last line that is empty once its CR is dropped is no line: "a\n\r" gives
//    {"a"} and "\r" gives none.
//  - Lines written back as bytes, each followed by CR LF, read as the same
//    lines again (with the byte-order mark put back in front when the first
//    line begins with one).
#include <QByteArray>
#include <QString>
#include <QStringList>

enum class LineText {
    Latin1,        // one character per byte; the lines give back the bytes exactly
    Utf8,          // a sequence that is not UTF-8 reads as U+FFFD
    Utf8ElseLatin1 // UTF-8 when the whole file is (a character cut off at its
                   // very end is left out), else Latin-1: files of older versions
};

enum class LineEnds { Lf, CrOrLf };

QStringList ContentLines(const QByteArray &bytes, LineText text = LineText::Latin1, LineEnds ends = LineEnds::Lf);

// The same splitting for a text a file reader has decoded itself (no
// byte-order mark is looked for).
QStringList SplitContentText(const QString &text, LineEnds ends = LineEnds::Lf);

inline constexpr char ContentByteOrderMark[] = "\xEF\xBB\xBF";
