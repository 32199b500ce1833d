#pragma once
// Word Finder: the dictionary words that meet up to nine criteria.
#include "platform/activitywindow_ui.h"
#include "tools/wordfinder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class frmWordFinder : public ActivityWindow
{
    Q_OBJECT
public:
    frmWordFinder();
    // Loads the word lists and shows the window.
    void SetUpForm();

    enum Field { WordLength, Starting, Ending, Anagram, ChosenFrom, MustInclude, Pattern, FieldCount };
    // For tests.
    QLineEdit &Criterion(Field f) { return *fields_[f]; }
    QCheckBox &ProperNouns() { return *chkProper_; }
    QCheckBox &PalindromesOnly() { return *chkPalindromes_; }
    QPushButton &SearchButton() { return *btnSearch_; }
    QLabel &Progress() { return *lblSearching_; }
    // How many times the progress label was repainted in the last search.
    int ProgressRepaints() const { return repaints_; }
    FinderCriteria Criteria() const;
    void Search();

private:
    std::array<QLineEdit *, FieldCount> fields_{};
    QCheckBox *chkProper_, *chkPalindromes_;
    QPushButton *btnSearch_, *btnHelp_, *btnClose_;
    QLabel *lblSearching_;
    int repaints_ = 0;
};
