#pragma once
// Divivezuza Riverazu: snatch palindromes out of a word until nothing is left.
#include "games/palindromes.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class frmPalindromes : public ActivityWindow
{
    Q_OBJECT
public:
    frmPalindromes();

    // From the menu: reads the word file, length 5, a first word, the window shown.
    void StartGame();

    // For tests.
    PalindromeGame &Game() { return game_; }
    QLineEdit &WordBox() { return *txtWord_; }
    QPushButton &SnatchButton() { return *btnSnatch_; }
    QPushButton &ResetButton() { return *btnReset_; }
    QLabel &NeededLabel() { return *lblNeeded_; }
    QLabel &UsedLabel() { return *lblUsed_; }
    QLabel &ReducedLabel() { return *lblReduced_; }
    void Snatch();

private:
    void NextWord();
    void ShowWord();
    void Refresh();

    QLineEdit *txtWord_;
    QLabel *lblNeeded_, *lblUsed_, *lblReduced_;
    QPushButton *btnSnatch_, *btnReset_, *btnExit_;
    PalindromeGame game_;
    bool busy_ = false;
    // The word box's selection as it last stood while the box had the
    // focus: a button that takes the focus clears the box's own.
    int selectionStart_ = -1, selectionLength_ = 0;
};
