#pragma once
// Phone Spelling: type the word (later two words) that keypad digits spell.
#include "games/phonespell.h"
#include "platform/activitywindow_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

// The drawn telephone keypad: twelve keys with their digits and letters.
class PhonePad : public QWidget
{
    Q_OBJECT
public:
    explicit PhonePad(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *e) override;
};

class frmPhoneSpell : public ActivityWindow
{
    Q_OBJECT
public:
    frmPhoneSpell();

    // From the menu: the word lists, length 2, one-word mode, a first puzzle.
    void SetUpForm();

    // For tests.
    const PhoneProgress &Progress() const { return progress_; }
    void SetProgressForTests(const PhoneProgress &p) { progress_ = p; }
    const QString &Digits() const { return digits_; }
    const QString &Answers() const { return answers_; }
    void SetPuzzleForTests(const QString &digits);
    QLineEdit &WordBox(int i) { return *txtWord_[i]; }
    QLabel &Question() { return *lblWhat_; }
    QLabel &Numbers() { return *lblNumbers_; }
    QPushButton &CheckButton() { return *btnCheck_; }
    QPushButton &SeeButton() { return *btnSee_; }
    QPushButton &SkipButton() { return *btnSkip_; }
    QPushButton &PadButton() { return *btnPad_; }
    PhonePad &Pad() { return *grpPhone_; }
    void NewPuzzle();

private:
    void CheckAnswer();
    void SeeAnswers();
    void ShowPuzzle();

    QLabel *lblWhat_, *lblNumbers_;
    std::array<QLineEdit *, 2> txtWord_{};
    QPushButton *btnCheck_, *btnSee_, *btnSkip_, *btnPad_;
    PhonePad *grpPhone_;
    std::unique_ptr<PhoneWords> words_;
    PhoneProgress progress_;
    QString digits_, answers_;
    bool busy_ = false;
};
