#pragma once
// The words a search found, with Print and Close; shared by Word Finder and
// Cryptoquip Help.
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QPushButton>

class RichTextView;

class frmSearchResults : public ActivityWindow
{
    Q_OBJECT
public:
    frmSearchResults();
    // "N words found:" and the words (one a line), shown without blocking.
    void ShowResults(int count, const QString &results);
    // Prints the selected text, or all of it when nothing is selected; a
    // PDF path sends the pages there. Returns where they went ("" on failure).
    QString PrintResults(const QString &pdfPath = QString());

    // For tests.
    QLabel &CountLabel() { return *lblNumFound_; }
    RichTextView &Results() { return *rtxtResults_; }
    QPushButton &PrintButton() { return *btnPrint_; }

private:
    QLabel *lblNumFound_;
    RichTextView *rtxtResults_;
    QPushButton *btnPrint_, *btnClose_;
};
