/*
 * A small window that lists the words of a search under a count line, with Print and Close
 * buttons. ShowResults fills and shows it, and PrintResults prints either the selected text or the
 * whole list.
 */
#include "tools/frmSearchResults.h"

#include "common/dialogs.h"
#include "common/richtextview_ui.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "tools/wordfinder.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

frmSearchResults::frmSearchResults()
{
    setWindowTitle("Word Search Results");
    SetClientSizeTwips(4200, 5400);
    setFont(VbFont("Verdana", 9.75, true));
    lblNumFound_ = new QLabel(this);
    lblNumFound_->setGeometry(PxRect(120, 120, 3960, 300));
    rtxtResults_ = new RichTextView(this);
    rtxtResults_->setGeometry(PxRect(120, 480, 3960, 4200));
    btnPrint_ = new QPushButton("Print", this);
    btnPrint_->setGeometry(PxRect(240, 4800, 1560, 435));
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setGeometry(PxRect(2400, 4800, 1560, 435));
    connect(btnPrint_, &QPushButton::clicked, this, [this] {
        // PrintResults returns an empty string when printing fails, and the user is then told.
        if (PrintResults().isEmpty())
            ShowMessage("The words could not be printed.", mbOK);
    });
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmSearchResults::ShowResults(int count, const QString &results)
{
    lblNumFound_->setText(WordsFoundText(count));
    QString text = results;
    // Results arrive with CRLF line ends; they become plain newlines and the last one is dropped,
    // so the list ends without a blank line.
    text.replace("\r\n", "\n");
    if (text.endsWith('\n'))
        text.chop(1);
    rtxtResults_->SetPlainText(text);
    rtxtResults_->moveCursor(QTextCursor::Start);
    ShowModeless();
}

QString frmSearchResults::PrintResults(const QString &pdfPath)
{
    const QTextCursor cursor = rtxtResults_->textCursor();
    if (!cursor.hasSelection())
        return rtxtResults_->Print(pdfPath);
    // A selection is printed from a separate view that holds a copy of just that fragment, in the
    // same default font.
    RichTextView selection;
    selection.document()->setDefaultFont(rtxtResults_->document()->defaultFont());
    selection.textCursor().insertFragment(cursor.selection());
    return selection.Print(pdfPath);
}
