// The reader of content lines: any bytes, in every decoding and with either
// kind of line end, give lines without an LF (nor a CR with CrOrLf), no more
// lines than line ends plus one, and lines that read the same again once
// written back with CR LF after each.
#include "common/lines.h"
#include "fuzz/fuzz_common.h"

namespace {
QByteArray LinesFuzzWritten(const QStringList &lines, LineText text)
{
    QByteArray bytes = ContentByteOrderMark;
    for (const QString &line : lines)
        bytes += (text == LineText::Latin1 ? line.toLatin1() : line.toUtf8()) + "\r\n";
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const qsizetype lineEnds = bytes.count('\n') + bytes.count('\r');
    for (LineEnds ends : {LineEnds::Lf, LineEnds::CrOrLf}) {
        const QStringList latin1 = ContentLines(bytes, LineText::Latin1, ends);
        FUZZ_CHECK(latin1.size() <= (ends == LineEnds::Lf ? bytes.count('\n') : lineEnds) + 1, "more lines than line ends");
        qsizetype kept = 0;
        for (const QString &line : latin1) {
            FUZZ_CHECK(!line.contains(u'\n'), "a line with an LF in it");
            FUZZ_CHECK(ends == LineEnds::Lf || !line.contains(u'\r'), "a line with a CR in it");
            kept += line.size();
        }
        FUZZ_CHECK(kept <= bytes.size(), "Latin-1 lines longer than the bytes");
        FUZZ_CHECK(ContentLines(LinesFuzzWritten(latin1, LineText::Latin1), LineText::Latin1, ends) == latin1,
                   "Latin-1 lines written back read differently");

        const QStringList utf8 = ContentLines(bytes, LineText::Utf8, ends);
        FUZZ_CHECK(utf8.size() == latin1.size(), "UTF-8 and Latin-1 split into different numbers of lines");
        FUZZ_CHECK(ContentLines(LinesFuzzWritten(utf8, LineText::Utf8), LineText::Utf8, ends) == utf8,
                   "UTF-8 lines written back read differently");

        const QStringList either = ContentLines(bytes, LineText::Utf8ElseLatin1, ends);
        // The same lines, but for a character cut off at the very end.
        FUZZ_CHECK(either.size() == latin1.size() || either.size() + 1 == latin1.size(),
                   "UTF-8 else Latin-1 split into other lines");
    }
    return 0;
}
