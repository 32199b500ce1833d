/*
 * Builds the Word Finder window: seven labelled text fields for the criteria, two check boxes, and
 * Search, Help and Close buttons, all placed in twips. SetUpForm loads the word lists before the
 * window is shown, then gives the first field focus. Search reads every field into a
 * FinderCriteria and runs FindWords over DictionaryWords; a progress callback rewrites a label
 * that takes the Search button's place while the search runs. On success the count and results go
 * to the results window; otherwise the returned message is shown instead.
 */
#include "tools/frmWordFinder.h"

#include "common/dialogs.h"
#include "common/frmHelp.h"
#include "common/settings.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "tools/frmSearchResults.h"

#include <QApplication>

frmWordFinder::frmWordFinder()
{
    setWindowTitle("Word Finder");
    SetClientSizeTwips(6600, 6420);
    setFont(VbFont("Verdana", 9.75, true));
    SetHelpTopic("WordF");

    auto *header = new QLabel("Word Finder!", this);
    header->setFont(VbFont("Verdana", 15.75, true));
    header->setAlignment(Qt::AlignCenter);
    header->setGeometry(PxRect(120, 60, 6360, 480));
    auto *note = new QLabel("Enter criteria for the search you want to perform.  Any options left blank will be ignored.",
                            this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setGeometry(PxRect(240, 600, 6120, 540));

    const char *labels[FieldCount] = {"Number of letters:", "Starting letter(s):", "Ending letter(s):", "Anagram of:",
                                      "Letters chosen from:", "Must include:", "Pattern to match:"};
    for (int i = 0; i < FieldCount; ++i) {
        // Rows are 420 twips apart starting at 1260, so the seventh field (i = 6) sits at 3780,
        // above the first check box at 4260.
        const double top = 1260 + 420 * i;
        auto *label = new QLabel(labels[i], this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(PxRect(120, top, 2880, 345));
        fields_[i] = new QLineEdit(this);
        fields_[i]->setGeometry(PxRect(3120, top, 3000, 345));
    }
    chkProper_ = new QCheckBox("Include proper nouns", this);
    chkProper_->setGeometry(PxRect(1800, 4260, 3600, 300));
    chkPalindromes_ = new QCheckBox("Palindromes only", this);
    chkPalindromes_->setGeometry(PxRect(1800, 4620, 3600, 300));

    btnSearch_ = new QPushButton("Search", this);
    btnSearch_->setGeometry(PxRect(360, 5280, 1800, 435));
    btnSearch_->setDefault(true);
    btnHelp_ = new QPushButton("Help", this);
    btnHelp_->setGeometry(PxRect(2400, 5280, 1800, 435));
    btnClose_ = new QPushButton("Close", this);
    btnClose_->setGeometry(PxRect(4440, 5280, 1800, 435));
    lblSearching_ = new QLabel(this);
    lblSearching_->setAlignment(Qt::AlignCenter);
    lblSearching_->setGeometry(PxRect(120, 5880, 6360, 345));
    // Hidden until a search runs; Search shows it in the Search button's place and hides it again
    // afterwards.
    lblSearching_->hide();

    connect(btnSearch_, &QPushButton::clicked, this, &frmWordFinder::Search);
    connect(btnHelp_, &QPushButton::clicked, this, [] { ShowHelp("WordF"); });
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

void frmWordFinder::SetUpForm()
{
    // The word lists are loaded before the window appears, so a search started at once has words
    // to work on.
    LoadWordLists();
    ShowModeless();
    fields_[WordLength]->setFocus();
}

FinderCriteria frmWordFinder::Criteria() const
{
    FinderCriteria c;
    c.length = fields_[WordLength]->text();
    c.starting = fields_[Starting]->text();
    c.ending = fields_[Ending]->text();
    c.anagram = fields_[Anagram]->text();
    c.chosenFrom = fields_[ChosenFrom]->text();
    c.mustInclude = fields_[MustInclude]->text();
    c.pattern = fields_[Pattern]->text();
    c.proper = chkProper_->isChecked();
    c.palindromes = chkPalindromes_->isChecked();
    return c;
}

void frmWordFinder::Search()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnSearch_->hide();
    lblSearching_->show();
    // Counts only this search's repaints, which ProgressRepaints reports.
    repaints_ = 0;
    // -1 equals no percentage, so the first report always updates the label.
    int shown = -1;
    // The callback ignores a percentage equal to the one last shown, so the label is repainted
    // only when the number changes: reports 0, 0, 1, 1, 2 cause three repaints.
    const FinderResult r = FindWords(DictionaryWords, Criteria(), [this, &shown](int percent) {
        if (percent == shown)
            return;
        shown = percent;
        lblSearching_->setText("Searching... " + QString::number(percent) + "% done");
        // repaint paints at once instead of waiting for the event loop, which does not run until
        // FindWords returns.
        lblSearching_->repaint();
        ++repaints_;
    });
    // The button and cursor are restored before any results or message window opens.
    lblSearching_->hide();
    btnSearch_->show();
    QApplication::restoreOverrideCursor();
    // An empty message means the search succeeded; any other message is shown in place of the
    // results window.
    if (r.message.isEmpty())
        TheWindow<frmSearchResults>().ShowResults(r.count, r.results);
    else
        ShowMessage(r.message, mbOK);
}
