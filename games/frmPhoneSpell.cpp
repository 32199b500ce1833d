/*
 * Runs the phone-spelling quiz: a drawn keypad, the digits to decode and one or two answer boxes.
 * SetUpForm loads the word lists, builds PhoneWords once, resets progress and calls NewPuzzle.
 * NewPuzzle asks words_ for digits, and ShowPuzzle lays the window out for one-word or two-word
 * mode and looks up the accepted answers. CheckAnswer hands the boxes to CheckPhoneAnswer and acts
 * on the outcome. busy_ stops Check and See from re-entering, and stops Skip from starting a
 * puzzle, while a message box is open.
 */
#include "games/frmPhoneSpell.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "common/settings.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QApplication>
#include <QPainter>

namespace {
// Keys are 735 twips square in a three-by-four grid whose top-left corner is PadLeft, PadTop.
constexpr double KeySide = 735;
constexpr double PadLeft = 3960, PadTop = 120;
// KeyDigits and KeyLetters run in parallel, both indexed by key number.
const char *const KeyDigits[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
const char *const KeyLetters[12] = {"", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", "", "oper", ""};
} // namespace

PhonePad::PhonePad(QWidget *parent) : QWidget(parent) {}

void PhonePad::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    const QFont digitFont = VbFont("Verdana", 12, true);
    const QFont letterFont = VbFont("Verdana", 6.75, false);
    for (int k = 0; k < 12; ++k) {
        // Key k sits in column k%3 and row k/3; key 10 ("0"), for example, is at (735, 2205) twips
        // relative to the pad. The 15-twip shrink leaves a gap between keys.
        const QRect key = PxRect(KeySide * (k % 3), KeySide * (k / 3), KeySide - 15, KeySide - 15);
        p.drawRect(key);
        p.setFont(digitFont);
        // The digit fills the top two-thirds of the key and the letters a band in the bottom
        // third.
        p.drawText(key.adjusted(0, 2, 0, -key.height() / 3), Qt::AlignCenter, KeyDigits[k]);
        p.setFont(letterFont);
        p.drawText(key.adjusted(0, key.height() * 2 / 3 - 4, 0, -2), Qt::AlignCenter, KeyLetters[k]);
    }
}

frmPhoneSpell::frmPhoneSpell()
{
    setWindowTitle("Phone Spelling");
    // The flags give only a title and a close button, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetOuterSizeTwips(6510, 4335);
    SetBackColor(vbWhite);

    lblWhat_ = new QLabel(PhoneQuestion(1), this);
    lblWhat_->setWordWrap(true);
    lblWhat_->setAlignment(Qt::AlignCenter);
    lblWhat_->setGeometry(PxRect(120, 120, 3660, 780));
    lblNumbers_ = new QLabel(this);
    lblNumbers_->setAlignment(Qt::AlignCenter);
    QPalette blue = lblNumbers_->palette();
    blue.setColor(QPalette::WindowText, VbColor(vbBlue));
    lblNumbers_->setPalette(blue);
    for (int i = 0; i < 2; ++i) {
        txtWord_[i] = new QLineEdit(this);
        txtWord_[i]->setFont(VbFont("Verdana", 12, true));
        QPalette red = txtWord_[i]->palette();
        red.setColor(QPalette::Text, VbColor(vbRed));
        txtWord_[i]->setPalette(red);
        txtWord_[i]->setGeometry(PxRect(600, 2040 + 600 * i, 2640, 435));
    }
    btnCheck_ = new QPushButton("Check Answer", this);
    btnCheck_->setDefault(true);
    btnSee_ = new QPushButton("See Correct Answer(s)", this);
    btnSee_->setGeometry(PxRect(1680, 3240, 2160, 435));
    btnSkip_ = new QPushButton("Skip", this);
    btnSkip_->setGeometry(PxRect(PadLeft, 3240, 600, 435));
    btnPad_ = new QPushButton("Hide Phone Pad", this);
    btnPad_->setGeometry(PxRect(PadLeft + 660, 3240, 1620, 435));
    grpPhone_ = new PhonePad(this);
    grpPhone_->setGeometry(PxRect(PadLeft, PadTop, 3 * KeySide, 4 * KeySide));

    connect(btnCheck_, &QPushButton::clicked, this, &frmPhoneSpell::CheckAnswer);
    connect(btnSee_, &QPushButton::clicked, this, &frmPhoneSpell::SeeAnswers);
    connect(btnSkip_, &QPushButton::clicked, this, [this] {
        if (!busy_)
            NewPuzzle();
    });
    connect(btnPad_, &QPushButton::clicked, this, [this] {
        grpPhone_->setVisible(!grpPhone_->isVisible());
        btnPad_->setText(grpPhone_->isVisible() ? "Hide Phone Pad" : "Show Phone Pad");
    });
}

void frmPhoneSpell::SetUpForm()
{
    // The window is shown first; if LoadWordLists fails it is closed again and no puzzle is set.
    ShowModeless();
    if (!LoadWordLists()) {
        close();
        return;
    }
    // PhoneWords is built only on the first call and reused afterwards, while progress restarts on
    // every call.
    if (!words_)
        words_ = std::make_unique<PhoneWords>(DictionaryWords, MiniWords);
    progress_ = PhoneProgress();
    busy_ = false;
    NewPuzzle();
}

void frmPhoneSpell::NewPuzzle()
{
    if (!words_)
        return;
    // The wait cursor covers the puzzle search; restoreOverrideCursor undoes this one
    // setOverrideCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // SkipUnplayable moves progress past settings with no puzzle. If the current setting is still
    // unplayable, digits_ becomes empty.
    progress_.SkipUnplayable(*words_);
    digits_ = words_->Playable(progress_.length, progress_.mode)
                  ? words_->NewPuzzle(progress_.length, progress_.mode, ProgramRandom())
                  : QString();
    QApplication::restoreOverrideCursor();
    ShowPuzzle();
}

void frmPhoneSpell::SetPuzzleForTests(const QString &digits)
{
    digits_ = digits;
    ShowPuzzle();
}

void frmPhoneSpell::ShowPuzzle()
{
    // More than seven digits switch to a smaller font placed lower. Eight digits, for example, get
    // 26 pt at top 1200, against 36 pt at 1080.
    const bool longDigits = digits_.size() > 7;
    lblNumbers_->setFont(VbFont("Verdana", longDigits ? 26 : 36, true));
    lblNumbers_->setGeometry(PxRect(120, longDigits ? 1200 : 1080, 3660, 900));
    lblNumbers_->setText(digits_);
    // Mode 2 shows the second box and moves Check down beneath it.
    const bool two = progress_.mode == 2;
    txtWord_[1]->setVisible(two);
    btnCheck_->setGeometry(PxRect(120, two ? 3240 : 2640, 1500, 435));
    lblWhat_->setText(PhoneQuestion(progress_.mode));
    // answers_ is left empty when words_ has not been built.
    answers_ = words_ ? words_->Answers(digits_) : QString();
    txtWord_[0]->clear();
    txtWord_[1]->clear();
    txtWord_[0]->setFocus();
}

void frmPhoneSpell::CheckAnswer()
{
    ReentryGuard guard(busy_);
    if (!guard)
        return;
    const PhoneCheck check =
        CheckPhoneAnswer(progress_.mode, answers_, txtWord_[0]->text(), txtWord_[1]->text());
    using O = PhoneCheck::Outcome;
    // Each IsShown check stops here if the window was closed while a message was open.
    // progress_.Solved() decides whether the master message and Hall of Fame entry come before the
    // next puzzle.
    if (check.outcome == O::Right) {
        ShowMessage(RandomPraise(), mbOK);
        if (!IsShown())
            return;
        if (progress_.Solved()) {
            ShowMessage(PhoneMasterText(), mbOK);
            AddScore("Phone Spelling", "54", "Words", true);
            if (!IsShown())
                return;
        }
        NewPuzzle();
        return;
    }
    ShowMessage(check.message, mbOK);
    if (!IsShown())
        return;
    // SameWord keeps both entries. FirstWrong and SecondWrong empty only the box at fault, and
    // every other wrong outcome empties both.
    switch (check.outcome) {
    case O::SameWord:
        break;
    case O::FirstWrong:
        txtWord_[0]->clear();
        txtWord_[0]->setFocus();
        break;
    case O::SecondWrong:
        txtWord_[1]->clear();
        txtWord_[1]->setFocus();
        break;
    default: // wrong: the box, or both boxes, emptied
        txtWord_[0]->clear();
        txtWord_[1]->clear();
        txtWord_[0]->setFocus();
        break;
    }
}

void frmPhoneSpell::SeeAnswers()
{
    ReentryGuard guard(busy_);
    if (!guard)
        return;
    // Seeing the answers always moves on to a new puzzle if the window is still open, so the shown
    // puzzle cannot be answered afterwards.
    ShowMessage(PhoneAnswersText(digits_, answers_), mbOK);
    if (IsShown())
        NewPuzzle();
}
