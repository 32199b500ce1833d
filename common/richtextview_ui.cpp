/*
 * Shows RTF or plain text read-only in a QTextEdit and prints it. A file is read whole; if it
 * looks like RTF, it is parsed and rebuilt as QTextDocument blocks with a character format for
 * each run; otherwise it is shown as Latin-1 text. Ranges can be restyled afterwards by character
 * position. Printing goes to the default printer or to a PDF file.
 */
#include "common/richtextview_ui.h"

#include "common/files.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
Qt::Alignment AlignmentOf(RtfAlign a)
{
    switch (a) {
    case RtfAlign::Center: return Qt::AlignHCenter;
    case RtfAlign::Right: return Qt::AlignRight;
    case RtfAlign::Justify: return Qt::AlignJustify;
    case RtfAlign::Left: break;
    }
    return Qt::AlignLeft;
}
} // namespace

void RtfToTextDocument(const RtfDocument &rtf, QTextDocument *document)
{
    document->clear();
    QTextCursor cursor(document);
    const QString defaultFamily = rtf.FontName(rtf.defaultFont);
    bool first = true;
    for (const RtfParagraph &p : rtf.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(AlignmentOf(p.align));
        // The first paragraph reuses the empty block left by clear(), and each later one opens a
        // new block, so no empty paragraph appears in front.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const RtfRun &run : p.runs) {
            QTextCharFormat f;
            // A negative font index means the run uses the document's default font, and an empty
            // family leaves Qt's own default.
            const QString family = run.format.font >= 0 ? rtf.FontName(run.format.font) : defaultFamily;
            if (!family.isEmpty())
                f.setFontFamilies({family});
            // Sizes are kept in half points, so 24 gives 12 pt.
            f.setFontPointSize(run.format.halfPoints / 2.0);
            f.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.format.italic);
            f.setFontUnderline(run.format.underline);
            const RtfColor c = rtf.Color(run.format.color);
            // An automatic color is drawn in black.
            f.setForeground(c.automatic ? QBrush(Qt::black) : QBrush(QColor(c.red, c.green, c.blue)));
            cursor.insertText(run.text, f);
        }
    }
}

RichTextView::RichTextView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool RichTextView::LoadRtfFile(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return false;
    if (LooksLikeRtf(*bytes))
        SetRtfText(*bytes);
    else
        SetPlainText(QString::fromLatin1(*bytes));
    return true;
}

void RichTextView::SetRtfText(const QByteArray &rtf)
{
    RtfToTextDocument(ParseRtf(rtf), document());
    moveCursor(QTextCursor::Start);
}

void RichTextView::SetPlainText(const QString &text)
{
    setPlainText(text);
    moveCursor(QTextCursor::Start);
}

void RichTextView::SetRangeFont(int start, int length, const QFont &font)
{
    QTextCursor c(document());
    // Positions count characters in the document; the second setPosition keeps the anchor and
    // selects start to start + length, and mergeCharFormat changes only the font properties set
    // here.
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFont(font);
    c.mergeCharFormat(f);
}

void RichTextView::SetRangeColor(int start, int length, const QColor &color)
{
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(color);
    c.mergeCharFormat(f);
}

QString RichTextView::DefaultPdfPath()
{
    // Falls back to the home folder when there is no documents folder or it does not exist.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder + "/Quillory printout.pdf";
}

QString RichTextView::Print(const QString &pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    QString where;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A real printer is used only when no PDF path is given and a default printer exists;
    // otherwise the output is a PDF at the given path or at the default path.
    if (pdfPath.isEmpty() && !info.isNull()) {
        printer.setPrinterName(info.printerName());
        where = info.printerName();
    } else {
        where = pdfPath.isEmpty() ? DefaultPdfPath() : pdfPath;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(where);
    }
    if (!printer.isValid())
        return QString();
    document()->print(&printer);
    // Returns the printer name or PDF path on success, and an empty string when the printer is
    // invalid or ends in an error state.
    return printer.printerState() == QPrinter::Error ? QString() : where;
}
