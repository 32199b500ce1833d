/*
 * Turns a content file's bytes into lines: ContentLines drops one leading UTF-8 byte-order mark,
 * decodes the rest as the chosen text kind, and passes the text to SplitContentText.
 * SplitContentText splits on LF alone or on CR, LF and CR LF, and it is also used by readers that
 * decode their text themselves.
 */
#include "common/lines.h"

#include <QStringDecoder>

namespace {
QString DecodeContentText(QByteArrayView bytes, LineText text)
{
    switch (text) {
    case LineText::Latin1:
        return QString::fromLatin1(bytes);
    case LineText::Utf8: {
        // Stateless decoding treats a sequence cut off at the end as an error, so it reads as
        // U+FFFD instead of being held back for more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(bytes);
    }
    case LineText::Utf8ElseLatin1: {
        // Without Stateless, a sequence cut off at the very end is held back rather than flagged,
        // so it is left out and does not force the Latin-1 fallback.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString decoded = utf8.decode(bytes);
        return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
    }
    }
    return QString();
}
} // namespace

QStringList SplitContentText(const QString &text, LineEnds ends)
{
    QStringList lines;
    const bool crEnds = ends == LineEnds::CrOrLf;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\n' || (crEnds && c == u'\r')) {
            qsizetype end = i;
            // With Lf ends, a CR just before the LF is dropped; end > start keeps this from
            // reaching back before the line's start.
            if (!crEnds && end > start && text[end - 1] == u'\r')
                --end;
            lines << text.mid(start, end - start);
            // In CrOrLf mode, a CR followed by an LF is one line end, so the LF is skipped.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    qsizetype end = n;
    if (!crEnds && end > start && text[end - 1] == u'\r')
        --end;
    // The trailing piece is added only when it is not empty, so a final line end adds no empty
    // line: "a\r\n" with Lf gives {"a"}.
    if (end > start)
        lines << text.mid(start, end - start);
    return lines;
}

QStringList ContentLines(const QByteArray &bytes, LineText text, LineEnds ends)
{
    QByteArrayView view(bytes);
    if (view.startsWith(QByteArrayView(ContentByteOrderMark, 3)))
        view = view.sliced(3);
    return SplitContentText(DecodeContentText(view, text), ends);
}
