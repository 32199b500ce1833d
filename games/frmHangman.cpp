/*
 * Plays hangman on words read from a file, moving to the next word length after each win.
 * HangmanRound holds the word and the guesses. The form shows them as 26 clickable letters, one
 * blank label per letter of the word, and a figure drawn stroke by stroke from the miss count. A
 * click goes through LetterClicked, which updates the round, greys the letter and reveals found
 * letters. On a win or loss it pauses a second and asks whether to play on.
 */
#include "games/frmHangman.h"

#include "common/dialogs.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr char HangmanWordFile[] = "Typewrds.txt";
constexpr double BlankWidth = 375, BlankTop = 3840, LetterSize = 375;
constexpr std::uint32_t Untried = 0xFF0000, Tried = 0x808080, Body = 0x8080FF;

// Twips to pixels as floating point, for drawing.
QPointF Pt(double x, double y) { return QPointF(x / TwipsPerPixel, y / TwipsPerPixel); }
} // namespace

HangmanLetter::HangmanLetter(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // With tracking on, hovered fires with no button held.
    setMouseTracking(true);
}
void HangmanLetter::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}
void HangmanLetter::mouseMoveEvent(QMouseEvent *) { emit hovered(); }

frmHangman::frmHangman()
{
    setWindowTitle("Hangman");
    // Tall enough inside for the second row of letters.
    SetClientSizeTwips(7230, 5760);
    SetBackColor(vbWhite);
    setMouseTracking(true);

    auto *prompt = new QLabel("Click on a letter below:", this);
    prompt->setGeometry(PxRect(1320, 4440, 4875, 315));

    shpHighlight_ = new QFrame(this);
    shpHighlight_->setFrameShape(QFrame::Box);
    shpHighlight_->setStyleSheet("border: 1px solid #0000FF; background: transparent;");
    shpHighlight_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpHighlight_->resize(Px(LetterSize), Px(LetterSize));
    shpHighlight_->hide();

    for (int i = 0; i < 26; ++i) {
        auto *letter = new HangmanLetter(QString(QChar('A' + i)), this);
        letter->setFont(VbFont("Verdana", 15.75, true));
        letter->setAlignment(Qt::AlignCenter);
        letter->setGeometry(PxRect(1320 + LetterSize * (i % 13), i < 13 ? 4800 : 5250, LetterSize, LetterSize));
        connect(letter, &HangmanLetter::clicked, this, [this, i] { LetterClicked(i); });
        // Hovering an untried letter moves the shared blue box onto it; over a tried letter the
        // box hides.
        connect(letter, &HangmanLetter::hovered, this, [this, i] {
            if (round_.Tried(i)) {
                shpHighlight_->hide();
                return;
            }
            shpHighlight_->move(letters_[i]->x(), letters_[i]->y() + 1);
            shpHighlight_->show();
            shpHighlight_->raise();
        });
        letters_[i] = letter;
        ColourLetter(i, Untried);
    }
    auto *blank = new QLabel("_", this);
    blank->setFont(VbFont("Verdana", 15.75, true));
    blank->setAlignment(Qt::AlignCenter);
    blank->setGeometry(PxRect(3720, BlankTop, BlankWidth, 480));
    // This first blank lasts for the form's lifetime, and StartWord reuses it as position 0.
    blanks_.push_back(blank);
}

void frmHangman::ColourLetter(int index, std::uint32_t colour)
{
    QPalette p = letters_[index]->palette();
    p.setColor(QPalette::WindowText, VbColor(colour));
    letters_[index]->setPalette(p);
}

void frmHangman::SetUpHangman()
{
    QFile f(ContentPath(HangmanWordFile));
    table_ = f.open(QIODevice::ReadOnly) ? ParseHangmanWords(f.readAll()) : std::vector<QString>{};
    length_ = HangmanLengthFrom(table_, HangmanFirstLength);
    // A file that cannot be opened gives an empty table; length 0 means no usable word, so the
    // message is shown and the form is not.
    if (length_ == 0) {
        ShowMessage(HangmanNoWordsText(HangmanWordFile), mbOK);
        length_ = HangmanFirstLength;
        return;
    }
    NewWord();
    ShowModeless();
}

void frmHangman::NewWord() { StartWord(DrawHangmanWord(table_, length_, ProgramRandom())); }

void frmHangman::StartWord(const QString &word)
{
    round_ = HangmanRound(word);
    for (int i = 0; i < 26; ++i)
        ColourLetter(i, Untried);
    // Blanks left from the last word are deleted, except the first.
    while (blanks_.size() > 1) {
        delete blanks_.back();
        blanks_.pop_back();
    }
    const int length = static_cast<int>(word.size());
    for (int i = 0; i < length; ++i) {
        QLabel *blank = blanks_[0];
        if (i > 0) {
            blank = new QLabel("_", this);
            blank->setFont(blanks_[0]->font());
            blank->setAlignment(Qt::AlignCenter);
            blanks_.push_back(blank);
        }
        blank->setText("_");
        // Blanks are centred on x = 3720: with 4 letters the first starts at 3720 − 750 = 2970 and
        // the last ends at 4470.
        blank->setGeometry(PxRect(3720 - BlankWidth * length / 2 + BlankWidth * i, BlankTop, BlankWidth, 480));
        blank->show();
    }
    shpHighlight_->hide();
    update();
}

QString frmHangman::Blanks() const
{
    QString text;
    for (const QLabel *b : blanks_)
        text += b->text();
    return text;
}

void frmHangman::LetterClicked(int index)
{
    // Clicks are ignored during the pause and the question, while this call is still running.
    if (asking_)
        return;
    const HangmanRound::Result result = round_.Guess(index);
    if (result == HangmanRound::Result::Ignored)
        return;
    ColourLetter(index, Tried);
    shpHighlight_->hide();
    const QString shown = round_.Shown();
    for (int i = 0; i < shown.size() && i < static_cast<int>(blanks_.size()); ++i)
        blanks_[i]->setText(QString(shown[i]));
    update();
    // Only a finished word, found or hanged, goes on to the pause and the question.
    if (result != HangmanRound::Result::Found && result != HangmanRound::Result::Hanged)
        return;
    asking_ = true;
    // repaint rather than update, so the last letter and stroke are drawn before the one-second
    // wait.
    repaint();
    BusyWaitSeconds(1);
    const bool found = result == HangmanRound::Result::Found;
    const int answer = ShowMessage(found ? HangmanFoundText(RandomPraise()) : HangmanLostText(round_.Word()), mbYesNo);
    asking_ = false;
    // If the form closed while the question was up, nothing more is done.
    if (!IsShown())
        return;
    if (answer != idYes) {
        close();
        return;
    }
    // Only a win moves to the next length; after a loss a word of the same length is drawn.
    if (found)
        length_ = NextHangmanLength(table_, length_);
    NewWord();
}

void frmHangman::mouseMoveEvent(QMouseEvent *e)
{
    // Moves over the form's own background hide the box; over a letter, that letter's label gets
    // the move instead.
    shpHighlight_->hide();
    ActivityWindow::mouseMoveEvent(e);
}

void frmHangman::paintEvent(QPaintEvent *e)
{
    ActivityWindow::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    auto line = [&](double x1, double y1, double x2, double y2) { p.drawLine(Pt(x1, y1), Pt(x2, y2)); };
    p.setPen(QPen(Qt::black, 3));
    line(2025, 3600, 5385, 3600);
    line(3720, 480, 3720, 3600);
    line(2640, 480, 3720, 480);
    line(2640, 480, 2640, 840);
    // The figure grows with the misses: the head at 1, each of the six segments below at i + 2,
    // then the eyes at 8 and 9 and more strokes at 10 and 11. With 5 misses the head and the first
    // four segments show.
    const int misses = round_.Misses();
    p.setPen(QPen(VbColor(Body), 2));
    if (misses >= 1)
        p.drawEllipse(QRectF(Pt(2250, 855), Pt(2250 + 780, 855 + 720)));
    const double body[6][4] = {{2640, 1575, 2640, 1800}, {2640, 1800, 1920, 2040}, {2640, 1800, 3360, 2040},
                               {2640, 1800, 2640, 2400}, {2640, 2400, 2040, 3000}, {2640, 2400, 3240, 3000}};
    for (int i = 0; i < 6; ++i)
        if (misses >= i + 2)
            line(body[i][0], body[i][1], body[i][2], body[i][3]);
    p.setPen(QPen(VbColor(vbBlue), 1));
    if (misses >= 8)
        p.drawEllipse(QRectF(Pt(2445, 1050), Pt(2445 + 135, 1050 + 135)));
    if (misses >= 9)
        p.drawEllipse(QRectF(Pt(2685, 1050), Pt(2685 + 135, 1050 + 135)));
    if (misses >= 10) {
        p.setPen(QPen(VbColor(0xC000), 1));
        line(2535, 1305, 2625, 1170);
        line(2610, 1170, 2700, 1305);
        line(2535, 1290, 2700, 1305);
    }
    if (misses >= 11) {
        p.setPen(QPen(VbColor(vbRed), 1));
        line(2445, 1395, 2805, 1395);
    }
}
