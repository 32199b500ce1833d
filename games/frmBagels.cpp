/*
 * Runs the Zavari Zidur window. The constructor builds the heading and rules, a clipped frame
 * holding a tall inner widget that a scroll bar slides, and the first guess row. NewGame deletes
 * every row after the first, hides that one, resets scrolling and picks a secret. OpenNextRow then
 * adds or reuses one row per guess. Enter in the current box goes through eventFilter to
 * CheckGuess, which shows a refusal, or writes the verdict, locks the box and opens the next row,
 * or on a solve records the guess count as a score.
 */
#include "games/frmBagels.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "games/guessing.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"

#include <QKeyEvent>

namespace {
QLabel *ColouredLabel(const QString &text, std::uint32_t colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, VbColor(colour));
    label->setPalette(p);
    return label;
}
} // namespace

frmBagels::frmBagels()
{
    setWindowTitle("Zavari Zidur");
    SetOuterSizeTwips(7170, 5655);
    SetBackColor(vbWhite);

    auto *heading = new QLabel("Zavari Zidur!", this);
    heading->setFont(VbFont("Verdana", 15.75, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(PxRect(120, 60, 6675, 480));
    auto *rules = new QLabel("Try to guess the four-digit number I'm thinking of.  All the digits are different.  "
                             "PICO means you got a digit right, but in the wrong place.  FERMI means you got a "
                             "digit in the right place.  BAGELS means your guess has no correct digits.  Good luck!",
                             this);
    rules->setWordWrap(true);
    rules->setGeometry(PxRect(120, 540, 6675, 1020));

    picOutside_ = new QWidget(this);
    picOutside_->setGeometry(PxRect(120, 1560, 6675, BagelsFrameHeight));
    picOutside_->setAutoFillBackground(true);
    picInside_ = new QWidget(picOutside_);
    // The inner picture sits 30 twips above the frame, and the valueChanged handler keeps that
    // offset at every scroll value.
    picInside_->setGeometry(PxRect(0, -30, 6420, BagelsInsideHeight));
    picInside_->setFocusPolicy(Qt::StrongFocus);
    vbarScroll_ = new QScrollBar(Qt::Vertical, picOutside_);
    vbarScroll_->setGeometry(PxRect(6420, 0, 255, BagelsFrameHeight));
    vbarScroll_->setSingleStep(360);
    vbarScroll_->setPageStep(3000);
    // The range stays 0 until the rows outgrow the frame; OpenNextRow widens it.
    vbarScroll_->setRange(0, 0);
    // Watching the scroll bar lets focus that lands on it be sent back to the current row.
    vbarScroll_->installEventFilter(this);
    connect(vbarScroll_, &QScrollBar::valueChanged, this,
            [this](int value) { picInside_->move(0, Px(-value - 30)); });

    btnNewGame_ = new QPushButton("New Game", this);
    btnNewGame_->setGeometry(PxRect(1200, 4680, 1800, 435));
    btnExit_ = new QPushButton("Exit", this);
    btnExit_->setGeometry(PxRect(4170, 4680, 1800, 435));
    connect(btnNewGame_, &QPushButton::clicked, this, &frmBagels::NewGame);
    connect(btnExit_, &QPushButton::clicked, this, &QWidget::close);

    Row first;
    first.number = ColouredLabel("", vbRed, picInside_);
    first.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    first.guess = new QLineEdit(picInside_);
    first.result = ColouredLabel("", vbBlue, picInside_);
    // Row 1 is made once here and kept across games; later rows are created per guess and deleted
    // by NewGame.
    rows_.push_back(first);
    PlaceRow(1);
}

void frmBagels::SetUpForm()
{
    ShowModeless();
    NewGame();
}

void frmBagels::PlaceRow(int n)
{
    Row &row = rows_[n - 1];
    const int top = BagelsRowTop(n);
    row.number->setGeometry(PxRect(60, top, 1500, 315));
    row.guess->setGeometry(PxRect(1680, top, 900, 315));
    row.result->setGeometry(PxRect(2760, top, 3600, 315));
    row.guess->setFont(VbFont("Verdana", 9.75, true));
    row.guess->setFrame(false);
    QPalette p = row.guess->palette();
    p.setColor(QPalette::Text, VbColor(vbMagenta));
    row.guess->setPalette(p);
    row.guess->installEventFilter(this);
    // Digits only, also when pasted.
    connect(row.guess, &QLineEdit::textChanged, this, [edit = row.guess](const QString &text) {
        const QString digits = BagelsGuessText(text);
        if (digits != text)
            edit->setText(digits);
    });
    // The rows simply go on past the tall picture's end.
    if (top + 420 > picInside_->height() * TwipsPerPixel)
        picInside_->resize(picInside_->width(), Px(top + 3000));
}

void frmBagels::NewGame()
{
    // Starting at index 1 keeps row 1's widgets; resize(1) then drops the pointers just deleted.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        delete rows_[i].number;
        delete rows_[i].guess;
        delete rows_[i].result;
    }
    rows_.resize(1);
    rows_[0].number->hide();
    rows_[0].guess->hide();
    rows_[0].result->hide();
    // PlaceRow may have grown the picture during the last game.
    picInside_->resize(picInside_->width(), Px(BagelsInsideHeight));
    vbarScroll_->setValue(0);
    vbarScroll_->setRange(0, 0);
    picInside_->move(0, Px(-30));
    secret_ = MakeBagelsSecret(ProgramRandom());
    solved_ = false;
    guessCount_ = 0;
    OpenNextRow();
}

void frmBagels::OpenNextRow()
{
    // guessCount_ is the 1-based number of the open row, so rows_[n - 1] is the current row.
    ++guessCount_;
    const int n = guessCount_;
    // Row 1 already exists from the constructor, so only later guesses create widgets.
    if (n >= 2) {
        Row row;
        row.number = ColouredLabel("", vbRed, picInside_);
        row.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.guess = new QLineEdit(picInside_);
        row.result = ColouredLabel("", vbBlue, picInside_);
        rows_.push_back(row);
        PlaceRow(n);
    }
    Row &row = rows_[n - 1];
    row.number->setText("Guess #" + QString::number(n) + ":");
    row.guess->setText("");
    row.guess->setReadOnly(false);
    row.result->setText("");
    row.number->show();
    row.guess->show();
    row.result->show();
    const int range = BagelsScrollRange(n);
    if (range > 0) {
        vbarScroll_->setRange(0, range);
        // Moving to the top of the range scrolls the new row into view.
        vbarScroll_->setValue(range);
    }
    FocusCurrent();
}

void frmBagels::FocusCurrent()
{
    // With no open row, focus parks on the inner picture, so no box takes typing.
    if (solved_ || guessCount_ < 1)
        picInside_->setFocus();
    else
        rows_[guessCount_ - 1].guess->setFocus();
}

void frmBagels::CheckGuess()
{
    if (solved_ || guessCount_ < 1 || checking_)
        return;
    Row &row = rows_[guessCount_ - 1];
    const BagelsVerdict verdict = CheckBagelsGuess(secret_, row.guess->text());
    if (!verdict.refusal.isEmpty()) {
        // checking_ makes a re-entry into CheckGuess return at once while the message box is open.
        checking_ = true;
        ShowMessage(verdict.refusal, mbOK);
        checking_ = false;
        // The window may have closed during the message, so focus is restored only if it is still
        // shown.
        if (IsShown()) {
            // The refused guess is selected, so the next digits typed replace it.
            FocusCurrent();
            row.guess->selectAll();
        }
        return;
    }
    row.result->setText(verdict.answer);
    // The answered box is locked before the next row opens, so a checked guess cannot be edited.
    row.guess->setReadOnly(true);
    if (!verdict.solved) {
        OpenNextRow();
        return;
    }
    solved_ = true;
    FocusCurrent();
    BusyWaitSeconds(2);
    AddScore("Zavari Zidur", QString::number(guessCount_), "Guesses", false);
}

bool frmBagels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Focus reaching any box but the current one, or the scroll bar, is sent back. Queueing
        // the call lets the focus change finish first.
        bool current = !solved_ && guessCount_ >= 1 && watched == rows_[guessCount_ - 1].guess;
        if (!current && (watched == vbarScroll_ || qobject_cast<QLineEdit *>(watched)))
            QMetaObject::invokeMethod(this, [this] { FocusCurrent(); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CheckGuess();
            // Returning true consumes Enter and Escape so the line edit never acts on them.
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Backspace:
            return false;
        default:
            // Only a single digit without modifiers other than the keypad reaches the box.
            // Letters, arrows and other keys are swallowed by returning true, while Backspace and
            // the paste shortcut pass through.
            if (key->text().size() == 1 && key->text()[0] >= '0' && key->text()[0] <= '9'
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                return false;
            if (key->matches(QKeySequence::Paste))
                return false; // pasted text keeps its digits only
            return true;
        }
    }
    // Events that are neither focus nor key presses in a line edit go to ActivityWindow.
    return ActivityWindow::eventFilter(watched, event);
}
