/*
 * Runs the palindrome-snatching game. StartGame parses the word file into a PalindromeGame and
 * shows the first word. Snatch removes the selected letters through SnatchPiece, and NextWord
 * moves through the word lengths, offering a restart when they run out. The read-only word box
 * always shows game_.Text(). Its selection is copied into selectionStart_ and selectionLength_
 * because clicking a button can clear it. busy_ is the reentry flag shared by Snatch and Reset, so
 * neither runs while one of Snatch's message boxes is open.
 */
#include "games/frmPalindromes.h"

#include "common/dialogs.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"

#include <QFile>
#include <QFontMetricsF>

namespace {
constexpr char PalindromesWordFile[] = "Snatches.txt";
// Twip positions for the word box: ShowWord sizes its width to the word and centres it on
// WordCentre.
constexpr double WordCentre = 2220, WordTop = 2160, WordHeight = 480;

} // namespace

frmPalindromes::frmPalindromes()
{
    setWindowTitle("Palindromes");
    SetOuterSizeTwips(6840, 4785);
    SetBackColor(vbWhite);

    auto *heading = new QLabel("Divivezuza Riverazu!", this);
    heading->setFont(VbFont("Verdana", 15.75, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(PxRect(120, 60, 6480, 480));
    auto *rules = new QLabel("Highlight one or more letters in the word below.  If you highlight a palindrome, you can "
                             "snatch it (remove it from the word).  Try to reduce the word to nothing in the fewest "
                             "snatches possible!  Remember: a single letter by itself is a palindrome.",
                             this);
    rules->setWordWrap(true);
    rules->setGeometry(PxRect(120, 540, 6480, 1380));

    txtWord_ = new QLineEdit("AREALLYNICEWORD", this);
    txtWord_->setReadOnly(true);
    txtWord_->setFont(VbFont("Verdana", 14.25, true));
    txtWord_->setAlignment(Qt::AlignCenter);
    SetWidgetColor(txtWord_, vbBlue, QPalette::Text);

    // An empty selection counts as a clear only while the box has focus; a selection lost because
    // a button took the focus keeps the last remembered range.
    connect(txtWord_, &QLineEdit::selectionChanged, this, [this] {
        if (txtWord_->hasSelectedText()) {
            selectionStart_ = txtWord_->selectionStart();
            selectionLength_ = int(txtWord_->selectedText().size());
        } else if (txtWord_->hasFocus()) {
            selectionStart_ = -1; // cleared in the box itself
            selectionLength_ = 0;
        }
    });
    // Any text change drops the remembered range, since its positions referred to the old text.
    connect(txtWord_, &QLineEdit::textChanged, this, [this] {
        selectionStart_ = -1;
        selectionLength_ = 0;
    });

    lblNeeded_ = new QLabel(this);
    lblUsed_ = new QLabel(this);
    lblReduced_ = new QLabel(this);
    SetWidgetColor(lblNeeded_, vbRed);
    SetWidgetColor(lblUsed_, 0x0080FF);
    SetWidgetColor(lblReduced_, 0x008000);
    lblNeeded_->setGeometry(PxRect(4560, 2040, 2160, 315));
    lblUsed_->setGeometry(PxRect(4560, 2400, 2160, 315));
    lblReduced_->setGeometry(PxRect(4560, 2760, 2160, 315));

    btnSnatch_ = new QPushButton("Snatch", this);
    btnSnatch_->setGeometry(PxRect(600, 3480, 1680, 435));
    btnReset_ = new QPushButton("Reset Word", this);
    btnReset_->setGeometry(PxRect(2520, 3480, 1680, 435));
    btnExit_ = new QPushButton("Exit", this);
    btnExit_->setGeometry(PxRect(4440, 3480, 1680, 435));
    connect(btnSnatch_, &QPushButton::clicked, this, &frmPalindromes::Snatch);
    connect(btnReset_, &QPushButton::clicked, this, [this] {
        // Ignored while Snatch holds busy_, so the word cannot be reset underneath an open
        // question.
        if (busy_)
            return;
        game_.ResetWord();
        ShowWord();
        Refresh();
    });
    connect(btnExit_, &QPushButton::clicked, this, &QWidget::close);
}

void frmPalindromes::StartGame()
{
    QFile f(ContentPath(PalindromesWordFile));
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMessage(SnatchesMissingText(PalindromesWordFile), mbOK);
        return;
    }
    int skipped = 0;
    // skipped counts the entries ParseSnatchesFile rejected; the player is warned, but play goes
    // on if any entries remain.
    std::vector<SnatchEntry> entries = ParseSnatchesFile(f.readAll(), &skipped);
    if (skipped > 0)
        ShowMessage(SnatchesSkippedText(PalindromesWordFile, skipped), mbOK);
    if (entries.empty()) {
        ShowMessage(SnatchesNoWordsText(PalindromesWordFile), mbOK);
        return;
    }
    // The new game replaces the old one, and busy_ is cleared so a fresh game never starts locked.
    game_ = PalindromeGame(std::move(entries));
    game_.Restart();
    busy_ = false;
    ShowModeless();
    NextWord();
}

void frmPalindromes::NextWord()
{
    // When no length is left, a No or a window closed while the question was open ends the game.
    // After a restart, a second failure closes the window instead of asking again.
    if (!game_.AdvanceLength()) {
        if (ShowMessage(PalindromesDoneText(), mbYesNo) != idYes || !IsShown()) {
            if (IsShown())
                ShowMessage(PalindromesThanksText(), mbOK);
            close();
            return;
        }
        game_.Restart();
        if (!game_.AdvanceLength()) {
            close();
            return;
        }
    }
    game_.DrawWord(ProgramRandom());
    ShowWord();
    Refresh();
}

void frmPalindromes::ShowWord()
{
    const QString &word = game_.InPlay().word;
    // Width is the full word's text advance in twips plus 120 on each side; for example, a
    // 2000-twip word gives 2240, placed at left 2220 − 1120 = 1100.
    const double width = Tw(QFontMetricsF(txtWord_->font()).horizontalAdvance(word)) + 120 + 120;
    txtWord_->setGeometry(PxRect(WordCentre - width / 2, WordTop, width, WordHeight));
    // The width comes from InPlay().word, but the box shows Text(), so the box keeps its size as
    // letters are snatched away.
    txtWord_->setText(game_.Text());
}

void frmPalindromes::Refresh()
{
    lblNeeded_->setText("Snatches needed: " + QString::number(game_.InPlay().needed));
    lblUsed_->setText("Snatches used: " + QString::number(game_.Used()));
    lblReduced_->setText("Words reduced: " + QString::number(game_.Total()));
}

void frmPalindromes::Snatch()
{
    ReentryGuard guard(busy_);
    if (!guard)
        return;
    // The live selection is tried first. If a button click cleared it, the range remembered while
    // the box had focus is used.
    int start = txtWord_->selectionStart();
    int length = static_cast<int>(txtWord_->selectedText().size());
    if (start < 0 || length == 0) {
        start = selectionStart_;
        length = selectionLength_;
    }
    // Rejects an empty range and one that runs past the current text, such as a stale remembered
    // range.
    if (start < 0 || length == 0 || start + length > game_.Text().size())
        return;
    // The first try passes false. A NotPalindrome answer is retried with true only after the
    // player says Yes.
    PalindromeGame::Snatch outcome = game_.SnatchPiece(start, length, false);
    if (outcome == PalindromeGame::Snatch::NotPalindrome) {
        if (ShowMessage(NotPalindromeText(game_.Text().mid(start, length)), mbYesNo) != idYes || !IsShown())
            return;
        outcome = game_.SnatchPiece(start, length, true);
    }
    txtWord_->setText(game_.Text());
    Refresh();
    // After Finished, the next word comes only if the window survived the praise. TooMany resets
    // the same word for another try.
    if (outcome == PalindromeGame::Snatch::Finished) {
        ShowMessage(RandomPraise(), mbOK);
        if (IsShown())
            NextWord();
    } else if (outcome == PalindromeGame::Snatch::TooMany) {
        ShowMessage(SnatchedTooManyText(game_.Used(), game_.InPlay().needed), mbOK);
        game_.ResetWord();
        txtWord_->setText(game_.Text());
        Refresh();
    }
}
