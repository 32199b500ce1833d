#pragma once
// A read-only rich-text view: loads an RTF file (through the program's own
// reader, common/rtf.h), shows plain or formatted text, sets the font or
// colour of a character range, and prints its contents.
#include "common/rtf.h"

#include <QTextEdit>

class QTextDocument;

// Fills the document with the paragraphs and formats of an RTF document.
void RtfToTextDocument(const RtfDocument &rtf, QTextDocument *document);

class RichTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextView(QWidget *parent = nullptr);

    // Loads an RTF file (a file that is not RTF is shown as plain text);
    // false when it cannot be read.
    bool LoadRtfFile(const QString &path);
    void SetRtfText(const QByteArray &rtf);
    void SetPlainText(const QString &text);
    // Formats of the characters start .. start + length - 1.
    void SetRangeFont(int start, int length, const QFont &font);
    void SetRangeColor(int start, int length, const QColor &color);
    // Prints to the system's printer; with no printer set up (or when a PDF
    // path is given) writes a PDF file instead. Returns where the pages went
    // (the printer's name or the PDF path), or "" on failure.
    QString Print(const QString &pdfPath = QString());
    // Where a PDF goes when there is no printer.
    static QString DefaultPdfPath();
};
