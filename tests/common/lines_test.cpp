// The one reader of content lines: line ends, the byte-order mark, the last
// line, and the decodings the file readers choose between.
#include "common/lines.h"

#include <gtest/gtest.h>

namespace {
// One input file and the lines expected from it under each line-end mode; what is printed with any
// failed check so the failing case can be found.
struct LinesCase {
    const char *what;
    QByteArray bytes;
    QStringList lf;      // LineEnds::Lf
    QStringList crOrLf;  // LineEnds::CrOrLf
};

// Passes the length explicitly so the bytes after an embedded NUL are kept; a plain char pointer
// would end the array at the NUL.
QByteArray Bytes(const char *text, qsizetype size) { return QByteArray(text, size); }

TEST(ContentLines, LineEndsAndTheLastLine)
{
    // The three mark bytes read as one character each under LineText::Latin1, so a mark that is
    // not stripped shows up as this three-character text.
    const QString bomText = QString::fromLatin1("\xEF\xBB\xBF");
    // Lf splits only at LF and drops just the one CR directly before it, so "a\r\r\nb" gives "a\r"
    // and "b"; CrOrLf also ends a line at a lone CR, giving "a", "", "b". A final line end adds no
    // empty line, and a CR as the very last byte is taken as a cut-off line end, which is why "\r"
    // alone gives no lines under Lf but one empty line under CrOrLf.
    const std::vector<LinesCase> cases = {
        {"empty file", "", {}, {}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}, {}},
        {"only LF", "\n", {""}, {""}},
        {"only CR LF", "\r\n", {""}, {""}},
        {"only LFs", "\n\n\n", {"", "", ""}, {"", "", ""}},
        {"only a CR", "\r", {}, {""}},
        {"LF", "ab\ncd\n", {"ab", "cd"}, {"ab", "cd"}},
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}, {"ab", "cd"}},
        {"mixed CR LF and LF", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}, {"ab", "cd", "ef"}},
        {"missing last line end", "ab\r\ncd", {"ab", "cd"}, {"ab", "cd"}},
        {"last line cut after its CR", "ab\r\ncd\r", {"ab", "cd"}, {"ab", "cd"}},
        {"empty lines inside", "a\r\n\r\n\r\nb", {"a", "", "", "b"}, {"a", "", "", "b"}},
        {"empty last line kept", "a\r\n\r\n", {"a", ""}, {"a", ""}},
        {"lone CR inside a line", "a\rb\r\nc", {"a\rb", "c"}, {"a", "b", "c"}},
        {"two CRs before LF", "a\r\r\nb", {"a\r", "b"}, {"a", "", "b"}},
        {"LF CR at the end", "a\n\r", {"a"}, {"a", ""}},
        {"CR CR LF LF", "\r\r\n\n", {"\r", ""}, {"", "", ""}},
        {"byte-order mark then CR LF", "\xEF\xBB\xBF" "ab\r\ncd\r\n", {"ab", "cd"}, {"ab", "cd"}},
        {"only the first mark goes", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", {bomText + "a"}, {bomText + "a"}},
        {"a mark after the start is text", "a\n\xEF\xBB\xBF" "b", {"a", bomText + "b"}, {"a", bomText + "b"}},
        {"a NUL byte is text", Bytes("a\0b\r\n", 5), {QString(QChar(u'a')) + QChar(0) + "b"},
         {QString(QChar(u'a')) + QChar(0) + "b"}},
    };
    // Latin-1 maps each byte to one character, so the expected lists can be written byte for byte.
    for (const LinesCase &c : cases) {
        EXPECT_EQ(ContentLines(c.bytes, LineText::Latin1, LineEnds::Lf), c.lf) << c.what;
        EXPECT_EQ(ContentLines(c.bytes, LineText::Latin1, LineEnds::CrOrLf), c.crOrLf) << c.what;
    }
}

TEST(ContentLines, LinesWrittenBackReadTheSame)
{
    const std::vector<QByteArray> files = {"",        "\n",          "\r",      "a\r\r\nb", "a\n\r",
                                           "\r\r\n\n", "\xEF\xBB\xBF\xEF\xBB\xBFx\r\ny", "a\rb\nc\r",
                                           "caf\xE9\r\n\xA5\r\n"};
    for (const QByteArray &file : files)
        for (LineEnds ends : {LineEnds::Lf, LineEnds::CrOrLf}) {
            const QStringList lines = ContentLines(file, LineText::Latin1, ends);
            // Starts with the mark so reading it back also checks that the leading mark is
            // stripped.
            QByteArray written = ContentByteOrderMark;
            for (const QString &line : lines)
                written += line.toLatin1() + "\r\n";
            // The file is printed in hex because many of the inputs are control bytes.
            EXPECT_EQ(ContentLines(written, LineText::Latin1, ends), lines) << file.toHex().constData();
        }
}

TEST(ContentLines, Decodings)
{
    const QByteArray utf8 = "caf\xC3\xA9\r\n\xE2\x82\xAC" "5\r\n";
    EXPECT_EQ(ContentLines(utf8, LineText::Utf8), QStringList({u"café"_qs, u"€5"_qs}));
    EXPECT_EQ(ContentLines(utf8, LineText::Utf8ElseLatin1), QStringList({u"café"_qs, u"€5"_qs}));
    // Latin-1 gives each byte its own character, so the two-byte UTF-8 é stays two characters.
    EXPECT_EQ(ContentLines(utf8, LineText::Latin1)[0], QString::fromLatin1("caf\xC3\xA9"));

    // Not UTF-8: each bad sequence reads as U+FFFD, or the whole file as Latin-1.
    const QByteArray latin1 = "caf\xE9\r\nok\r\n";
    EXPECT_EQ(ContentLines(latin1, LineText::Utf8), QStringList({u"caf\uFFFD"_qs, u"ok"_qs}));
    EXPECT_EQ(ContentLines(latin1, LineText::Utf8ElseLatin1), QStringList({u"café"_qs, u"ok"_qs}));

    // The byte-order mark goes before decoding; a second one is a character.
    EXPECT_EQ(ContentLines("\xEF\xBB\xBF\xEF\xBB\xBFx", LineText::Utf8), QStringList({u"\uFEFFx"_qs}));
    // The mark is removed before the UTF-8 check, so the Latin-1 fallback does not turn it into
    // three characters.
    EXPECT_EQ(ContentLines("\xEF\xBB\xBF" "caf\xE9\r\n", LineText::Utf8ElseLatin1), QStringList({u"café"_qs}));

    // A character cut off at the very end: left out when the rest is UTF-8,
    // U+FFFD with LineText::Utf8.
    EXPECT_EQ(ContentLines("ab\r\ncaf\xC3", LineText::Utf8ElseLatin1), QStringList({"ab", "caf"}));
    EXPECT_EQ(ContentLines("ab\r\ncaf\xC3", LineText::Utf8), QStringList({u"ab"_qs, u"caf\uFFFD"_qs}));
}

// SplitContentText applies the same line-end rules to text that is already decoded.
TEST(ContentLines, DecodedTextSplitsAlike)
{
    // CrOrLf also splits at the lone CR, and the final LF adds no empty line.
    EXPECT_EQ(SplitContentText(u"a\r\nb\rc\n"_qs, LineEnds::CrOrLf), QStringList({"a", "b", "c"}));
    // Under Lf the lone CR stays inside the second line.
    EXPECT_EQ(SplitContentText(u"a\r\nb\rc\n"_qs, LineEnds::Lf), QStringList({"a", "b\rc"}));
    EXPECT_EQ(SplitContentText(u"\uFEFFa"_qs), QStringList({u"\uFEFFa"_qs})); // decoded text keeps its marks
}
} // namespace
