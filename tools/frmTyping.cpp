/*
 * Runs four typing exercises in one window whose widgets are all built once by the constructor and
 * then shown as panels. HideAll hides everything, and each Start method shows its own panel and
 * sets exercise_, which every timer slot and key handler checks before acting. The falling letters
 * run on LetterRain through tmrLetterMotion_ and tmrIncreaseRate_, and the flying words on
 * FlyingWords through tmrWordMotion_. The sentence copy runs on the text-changed signal alone, and
 * the minute test on tmrWPM_. EndLetters and EndWords stop the timers, show a message, record the
 * score and return to a menu if the window is still shown; the minute test ends inside WpmTick.
 */
#include "tools/frmTyping.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/folders.h"
#include "platform/fonts_ui.h"

#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace {
// A missing file and a file with no entries are told apart. TypingPractice records whether each
// file opened, and the Start methods give a different message for each case.
constexpr char TypingWordFile[] = "Typewrds.txt";
constexpr char SentenceFile[] = "Sentence.txt";
constexpr std::uint32_t TypingBlue = 0xFF0000, TypingRed = 0x0000FF;

// Sets both colour roles, Text for line edits and WindowText for labels, so the helper serves
// either kind of widget.
void TextColour(QWidget *w, std::uint32_t colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, VbColor(colour));
    p.setColor(QPalette::WindowText, VbColor(colour));
    w->setPalette(p);
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty array.
std::optional<QByteArray> ReadContent(const char *name)
{
    QFile f(ContentPath(name));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QString NoEntriesText(const QString &name)
{
    return "The file " + name + " holds nothing to practise with, so this exercise cannot start.";
}
} // namespace

TypingLine::TypingLine(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}
void TypingLine::keyPressEvent(QKeyEvent *e)
{
    // The platform's paste shortcuts are swallowed; every other key, copy and cut included, is
    // handled as usual.
    if (e->matches(QKeySequence::Paste))
        return;
    QLineEdit::keyPressEvent(e);
}
void TypingLine::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::MiddleButton) // the selection paste
        return;
    QLineEdit::mousePressEvent(e);
}

TypingBox::TypingBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}
void TypingBox::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Paste))
        return;
    QPlainTextEdit::keyPressEvent(e);
}

frmTyping::frmTyping() : random_(ProgramRandom())
{
    setWindowTitle("Typing Practice");
    SetOuterSizeTwips(7230, 5145);
    setFont(VbFont("Verdana", 9.75, true));
    setFocusPolicy(Qt::StrongFocus);

    // Every button is registered in buttons_, which Button() searches by caption and HideAll
    // walks. Each is 435 twips high.
    auto button = [this](const QString &text, QWidget *parent, double l, double t, double w) {
        auto *b = new QPushButton(text, parent);
        b->setGeometry(PxRect(l, t, w, 435));
        buttons_.push_back(b);
        return b;
    };
    auto label = [this](const QString &text, double l, double t, double w, double h) {
        auto *lbl = new QLabel(text, this);
        lbl->setGeometry(PxRect(l, t, w, h));
        lbl->setWordWrap(true);
        return lbl;
    };

    grpPractice_ = new QGroupBox("Typing Practice Options", this);
    grpPractice_->setGeometry(PxRect(1800, 360, 3480, 3720));
    connect(button("Practice Letters", grpPractice_, 360, 480, 2760), &QPushButton::clicked, this,
            &frmTyping::ChooseLetters);
    connect(button("Practice Words", grpPractice_, 360, 1080, 2760), &QPushButton::clicked, this,
            &frmTyping::StartWords);
    connect(button("Practice Sentences", grpPractice_, 360, 1680, 2760), &QPushButton::clicked, this,
            &frmTyping::StartSentences);
    connect(button("Find Your WPM", grpPractice_, 360, 2280, 2760), &QPushButton::clicked, this,
            &frmTyping::StartWpm);
    connect(button("Exit", grpPractice_, 360, 2880, 2760), &QPushButton::clicked, this, &QWidget::close);

    grpLetters_ = new QGroupBox("Practice Typing Letters", this);
    grpLetters_->setGeometry(PxRect(840, 360, 5400, 3720));
    auto *choose = new QLabel("Select the set or sets of characters you want to practice this round:", grpLetters_);
    choose->setWordWrap(true);
    choose->setGeometry(PxRect(240, 360, 4920, 600));
    const char *sets[4] = {"Lowercase Letters", "Uppercase Letters", "Numbers", "Punctuation Characters"};
    // Each box maps by index to LowerCaseSet, UpperCaseSet, NumberSet and PunctuationSet in
    // StartLetters, so the two orders must match.
    for (int i = 0; i < 4; ++i) {
        setBoxes_[i] = new QCheckBox(sets[i], grpLetters_);
        setBoxes_[i]->setGeometry(PxRect(840, 1080 + 420 * i, 4200, 345));
    }
    connect(button("Practice", grpLetters_, 600, 2880, 1920), &QPushButton::clicked, this, &frmTyping::StartLetters);
    connect(button("Cancel", grpLetters_, 2880, 2880, 1920), &QPushButton::clicked, this, &frmTyping::ShowOptions);

    lblLetterScore_ = label("Score: 0", 120, 120, 2400, 300);

    lblWord_ = new QLabel(this);
    lblWord_->setFont(VbFont("Verdana", 12, true));
    lblTypeWord_ = label("Type the word above, before it flies away!", 600, 3000, 6000, 300);
    lblTypeWord_->setAlignment(Qt::AlignCenter);
    txtWord_ = new TypingLine(this);
    txtWord_->setGeometry(PxRect(1800, 3360, 3600, 345));
    lblWordScore_ = label("Words typed: 0", 600, 3900, 6000, 300);
    lblWordScore_->setAlignment(Qt::AlignCenter);
    connect(txtWord_, &QLineEdit::textChanged, this, &frmTyping::WordTyped);

    lblPractice_ = label("Here's a practice sentence:", 240, 240, 6600, 300);
    lblSentence_ = label(QString(), 240, 600, 6600, 660);
    lblSentence_->setFont(VbFont("Verdana", 12, true));
    lblType_ = label("Type the above sentence in the box below:", 240, 1380, 6600, 300);
    txtSentence_ = new TypingLine(this);
    txtSentence_->setGeometry(PxRect(240, 1740, 6600, 345));
    lblSpeed_ = label(QString(), 240, 2280, 6600, 900);
    connect(txtSentence_, &QLineEdit::textChanged, this, &frmTyping::SentenceChanged);
    connect(button("New Sentence", this, 960, 3480, 2400), &QPushButton::clicked, this, &frmTyping::NewSentence);
    connect(button("No More Sentences!", this, 3720, 3480, 2400), &QPushButton::clicked, this,
            &frmTyping::ShowOptions);

    lblWPM_ = label("In the box below, you may type whatever you wish.  After 60 seconds, the number of words you have "
                    "typed is your typing speed in words per minute (WPM).  Begin whenever you're ready.",
                    240, 60, 6600, 1260);
    lblSecondsLeft_ = label("Seconds left: 60", 240, 1380, 3000, 300);
    lblWordsTyped_ = label("Words typed: 0", 3720, 1380, 3000, 300);
    txtWPM_ = new TypingBox(this);
    txtWPM_->setGeometry(PxRect(240, 1740, 6600, 1680));
    connect(txtWPM_, &QPlainTextEdit::textChanged, this, &frmTyping::WpmChanged);
    connect(button("Restart Test", this, 960, 3600, 2400), &QPushButton::clicked, this, &frmTyping::RestartWpm);
    connect(button("Cancel", this, 3720, 3600, 2400), &QPushButton::clicked, this, &frmTyping::ShowOptions);

    // The motion timers tick every 50 ms. tmrIncreaseRate_ calls LetterRain::Second once a second,
    // and tmrWPM_ refreshes the minute test five times a second.
    tmrLetterMotion_.setInterval(50);
    tmrIncreaseRate_.setInterval(1000);
    tmrWordMotion_.setInterval(50);
    tmrWPM_.setInterval(200);
    connect(&tmrLetterMotion_, &StepTimer::timeout, this, &frmTyping::LetterTick);
    // rain_ is checked because it stays empty until the first letter round.
    connect(&tmrIncreaseRate_, &StepTimer::timeout, this, [this] {
        if (rain_)
            rain_->Second();
    });
    connect(&tmrWordMotion_, &StepTimer::timeout, this, &frmTyping::WordTick);
    connect(&tmrWPM_, &StepTimer::timeout, this, &frmTyping::WpmTick);
    // Everything starts hidden; TypingPractice later shows the options panel.
    HideAll();
}

QPushButton &frmTyping::OptionButton(const QString &text) { return Button(text); }

QPushButton &frmTyping::Button(const QString &text)
{
    // The visible one first: two exercises have a "Cancel".
    for (QPushButton *b : buttons_)
        if (b->text() == text && b->isVisibleTo(this))
            return *b;
    // With no visible match, any button with the caption is taken. The last resort is the first
    // button created (Practice Letters), so an unknown caption still returns a button.
    for (QPushButton *b : buttons_)
        if (b->text() == text)
            return *b;
    return *buttons_.front();
}

void frmTyping::TypingPractice()
{
    // Both files are read again on every call, so changes to them are picked up each time the
    // window is opened this way.
    const std::optional<QByteArray> words = ReadContent(TypingWordFile);
    wordsRead_ = words.has_value();
    words_ = words ? ParseTypingWords(*words) : std::vector<QString>{};
    const std::optional<QByteArray> sentences = ReadContent(SentenceFile);
    sentencesRead_ = sentences.has_value();
    sentences_ = sentences ? ParseSentences(*sentences) : std::vector<QString>{};
    ShowOptions();
    ShowModeless();
}

void frmTyping::StopTimers()
{
    tmrLetterMotion_.stop();
    tmrIncreaseRate_.stop();
    tmrWordMotion_.stop();
    tmrWPM_.stop();
}

void frmTyping::HideAll()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             grpPractice_, grpLetters_, lblLetterScore_, lblWord_, lblTypeWord_, txtWord_, lblWordScore_, lblPractice_,
             lblSentence_, lblType_, txtSentence_, lblSpeed_, lblWPM_, lblSecondsLeft_, lblWordsTyped_, txtWPM_})
        w->hide();
    // The pooled letter labels are only hidden here; StartLetters and EndLetters trim the pool.
    for (QLabel *l : fallingLabels_)
        l->hide();
    // Group boxes hide their own buttons, so only buttons parented directly to the window need
    // hiding.
    for (QPushButton *b : buttons_)
        if (b->parentWidget() == this)
            b->hide();
}

void frmTyping::ShowOptions()
{
    // Timers stop before the panels change. Resetting exercise_ also makes any late tick return at
    // its guard.
    StopTimers();
    HideAll();
    exercise_ = Exercise::None;
    grpPractice_->show();
}

void frmTyping::hideEvent(QHideEvent *e)
{
    // Closing mid-round stops every timer and clears exercise_, so the round stops without
    // reaching an End method and no score is recorded.
    StopTimers();
    exercise_ = Exercise::None;
    ActivityWindow::hideEvent(e);
}

// ---- Letters -------------------------------------------------------------

void frmTyping::ChooseLetters()
{
    HideAll();
    exercise_ = Exercise::Choosing;
    // Each time the letter menu opens, only the first box (lowercase) is ticked.
    for (int i = 0; i < 4; ++i)
        setBoxes_[i]->setChecked(i == 0);
    grpLetters_->show();
}

void frmTyping::StartLetters()
{
    int sets = 0;
    const int flags[4] = {LowerCaseSet, UpperCaseSet, NumberSet, PunctuationSet};
    for (int i = 0; i < 4; ++i)
        if (setBoxes_[i]->isChecked())
            sets |= flags[i];
    // With no set ticked, the menu stays up and shows a message.
    if (sets == 0) {
        ShowMessage(EmptySetText(), mbOK);
        return;
    }
    // A round left by closing the window keeps only its first label too.
    while (fallingLabels_.size() > 1) {
        delete fallingLabels_.back();
        fallingLabels_.pop_back();
    }
    // Tw converts the window size to twips for the rain; ShowFalling converts positions back with
    // PxRect.
    rain_.emplace(PracticeCharacters(sets), Tw(width()), Tw(height()));
    // The first label stays from the last round, hidden, with its caption.
    if (!fallingLabels_.empty())
        rain_->Restore(fallingLabels_.front()->property("caption").toString());
    ending_ = false;
    exercise_ = Exercise::Letters;
    lblLetterScore_->setText("Score: 0");
    lblLetterScore_->show();
    grpLetters_->hide();
    // Focus goes to the window itself so that keyPressEvent, not a child widget, receives the
    // typed characters.
    setFocus();
    tmrLetterMotion_.start();
    tmrIncreaseRate_.start();
}

void frmTyping::ShowFalling()
{
    const std::vector<FallingLetter> &letters = rain_->Letters();
    // The pool only grows here, one label per letter in the rain.
    while (fallingLabels_.size() < letters.size()) {
        auto *l = new QLabel(this);
        l->setFont(VbFont("Verdana", 12, true));
        l->setAlignment(Qt::AlignCenter);
        TextColour(l, TypingBlue);
        fallingLabels_.push_back(l);
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        QLabel *l = fallingLabels_[i];
        QString shown = letters[i].caption;
        // Captions keep ampersands doubled; the label shows one, so && is displayed as &.
        shown.replace("&&", "&");
        l->setText(shown);
        // The raw caption stays on the label so StartLetters can give it to Restore in the next
        // round.
        l->setProperty("caption", letters[i].caption);
        l->setGeometry(PxRect(letters[i].left, letters[i].top, 480, 360));
        l->setVisible(letters[i].shown);
    }
}

void frmTyping::LetterTick()
{
    if (exercise_ != Exercise::Letters || !rain_)
        return;
    // Tick moves the letters and reports whether one has landed. The labels are updated before the
    // round ends.
    const bool landed = rain_->Tick(random_);
    ShowFalling();
    if (landed)
        EndLetters();
}

void frmTyping::EndLetters()
{
    // ending_ makes the end run only once, even if a tick or a key arrives while the message is
    // up.
    if (ending_)
        return;
    ending_ = true;
    // Timers stop before the message, so the rain stands still while it is read.
    StopTimers();
    const int score = rain_->Score();
    ShowMessage(LettersEndText(RandomPraise(), score), mbOK);
    AddScore("Typing Practice: Letters", QString::number(score), "Score", true);
    // The rain and the label pool are cut back to one letter, whose caption the next StartLetters
    // restores.
    rain_->KeepFirstOnly();
    while (fallingLabels_.size() > 1) {
        delete fallingLabels_.back();
        fallingLabels_.pop_back();
    }
    if (!fallingLabels_.empty())
        fallingLabels_.front()->hide();
    lblLetterScore_->hide();
    // If the window was closed during the message, hideEvent has already cleared exercise_, so the
    // menu is not shown again.
    if (!IsShown())
        return;
    exercise_ = Exercise::Choosing;
    grpLetters_->show();
}

void frmTyping::keyPressEvent(QKeyEvent *e)
{
    // Only the first character of the key's text counts. Keys with no text, such as arrows, go to
    // the base handler.
    if (exercise_ == Exercise::Letters && rain_ && !e->text().isEmpty()) {
        rain_->KeyTyped(e->text()[0]);
        lblLetterScore_->setText("Score: " + QString::number(rain_->Score()));
        ShowFalling();
        return;
    }
    ActivityWindow::keyPressEvent(e);
}

// ---- Words ---------------------------------------------------------------

void frmTyping::StartWords()
{
    // wordsRead_ is false only when the file did not open. An opened file with nothing usable is
    // caught after FlyingWords is built.
    if (!wordsRead_) {
        ShowMessage(MissingFileText(TypingWordFile), mbOK);
        return;
    }
    flying_.emplace(words_);
    if (flying_->Empty()) {
        ShowMessage(NoEntriesText(TypingWordFile), mbOK);
        return;
    }
    HideAll();
    ending_ = false;
    exercise_ = Exercise::Words;
    lblWord_->show();
    lblTypeWord_->show();
    {
        // Signals are blocked so that clearing the box does not call WordTyped.
        const QSignalBlocker quiet(txtWord_);
        txtWord_->clear();
    }
    txtWord_->show();
    txtWord_->setFocus();
    lblWordScore_->setText("Words typed: 0");
    lblWordScore_->show();
    // NextFlyingWord ends the round at once when it draws no word. That is why the timer starts
    // only if the exercise is still Words afterwards.
    NextFlyingWord();
    // The word moves 60 twips per 50 ms tick.
    flightStep_ = 60;
    if (exercise_ == Exercise::Words)
        tmrWordMotion_.start();
}

void frmTyping::NextFlyingWord()
{
    word_ = flying_->Next(random_);
    if (word_.isEmpty()) {
        EndWords();
        return;
    }
    // Each word enters at the right edge, at a random height in the top third plus 240 twips. For
    // example, 0.5 in a 3000-twip window gives 500 + 240 = 740.
    wordLeft_ = Tw(width());
    const double top = random_() * Tw(height()) / 3 + 240;
    lblWord_->setText(word_);
    // The label is the word's pixel advance plus 2 wide, so the text is not clipped.
    const int widthPx = QFontMetrics(lblWord_->font()).horizontalAdvance(word_) + 2;
    lblWord_->setGeometry(Px(wordLeft_), Px(top), widthPx, Px(360));
}

void frmTyping::WordTyped(const QString &text)
{
    // Only an exact match of the whole box counts; wrong or partial text simply stays in the box.
    if (exercise_ != Exercise::Words || text != word_)
        return;
    {
        const QSignalBlocker quiet(txtWord_);
        txtWord_->clear();
    }
    flying_->Typed();
    lblWordScore_->setText("Words typed: " + QString::number(flying_->Total()));
    NextFlyingWord();
}

void frmTyping::WordTick()
{
    if (exercise_ != Exercise::Words)
        return;
    // The round ends once the left edge is more than the label's own width past the window's left
    // side, that is, when the word has fully left the view.
    wordLeft_ -= flightStep_;
    lblWord_->move(Px(wordLeft_), lblWord_->y());
    if (wordLeft_ < -Tw(lblWord_->width()))
        EndWords();
}

void frmTyping::EndWords()
{
    if (ending_)
        return;
    ending_ = true;
    StopTimers();
    // flying_ is checked so the total is 0 when no word round was built.
    const int total = flying_ ? flying_->Total() : 0;
    ShowMessage(WordsEndText(RandomPraise(), total), mbOK);
    AddScore("Typing Practice: Words", QString::number(total), "Words", true);
    // Returns to the options only while the window is shown.
    if (IsShown())
        ShowOptions();
}

// ---- Sentences -----------------------------------------------------------

void frmTyping::StartSentences()
{
    // A missing file and an empty file give different messages, as with the words.
    if (!sentencesRead_) {
        ShowMessage(MissingFileText(SentenceFile), mbOK);
        return;
    }
    if (sentences_.empty()) {
        ShowMessage(NoEntriesText(SentenceFile), mbOK);
        return;
    }
    HideAll();
    exercise_ = Exercise::Sentences;
    // The two sentence buttons are children of the window rather than of a group, so they are
    // looked up by caption and shown here.
    for (QWidget *w : std::initializer_list<QWidget *>{lblPractice_, lblSentence_, lblType_, txtSentence_,
                                                        &Button("New Sentence"), &Button("No More Sentences!")})
        w->show();
    NewSentence();
}

void frmTyping::SetSentenceForTests(const QString &sentence)
{
    // NewSentence resets the box, colour and timing first; the given sentence then replaces the
    // random draw.
    NewSentence();
    sentence_ = sentence;
    lblSentence_->setText(sentence);
}

void frmTyping::NewSentence()
{
    // The index is the random value scaled by the count, so 0.73 with 5 sentences gives 3. The
    // min() keeps a value of 1.0 from going one past the end, and an empty list gives an empty
    // sentence.
    const std::size_t i = static_cast<std::size_t>(random_() * static_cast<double>(sentences_.size()));
    sentence_ = sentences_.empty() ? QString() : sentences_[std::min(i, sentences_.size() - 1)];
    lblSentence_->setText(sentence_);
    {
        const QSignalBlocker quiet(txtSentence_);
        txtSentence_->clear();
    }
    // The box becomes editable again after a finished sentence left it read-only.
    txtSentence_->setReadOnly(false);
    TextColour(txtSentence_, TypingBlue);
    lblSpeed_->hide();
    txtSentence_->setFocus();
    sentenceStarted_ = false;
}

void frmTyping::SentenceChanged(const QString &text)
{
    if (exercise_ != Exercise::Sentences || txtSentence_->isReadOnly())
        return;
    // The clock starts at the first keystroke of each attempt, not when the sentence appears.
    if (!sentenceStarted_) {
        sentenceStarted_ = true;
        sentenceStart_ = ClockReading();
    }
    // The box turns red as soon as TypedColour judges the text off course, and back to blue once
    // it is corrected.
    TextColour(txtSentence_, TypedColour(text, sentence_) == SentenceColour::Blue ? TypingBlue : TypingRed);
    // Speed is worked out only when the box holds the whole sentence exactly.
    if (text != sentence_)
        return;
    const std::optional<int> speed = SentenceSpeed(text, SecondsSince(sentenceStart_));
    // With no speed, TooFastText is shown and the box is cleared with signals blocked. Timing then
    // restarts at the next keystroke.
    if (!speed) {
        lblSpeed_->setText(TooFastText());
        lblSpeed_->show();
        const QSignalBlocker quiet(txtSentence_);
        txtSentence_->clear();
        sentenceStarted_ = false;
        return;
    }
    // The speed text's CRLF breaks become plain newlines for the label.
    lblSpeed_->setText(SentenceSpeedText(*speed, RandomPraise()).replace("\r\n", "\n"));
    lblSpeed_->show();
    // Read-only makes later changes stop at the guard above until New Sentence is pressed.
    txtSentence_->setReadOnly(true);
    Button("New Sentence").setFocus();
}

// ---- The minute test -------------------------------------------------------

void frmTyping::StartWpm()
{
    HideAll();
    exercise_ = Exercise::Wpm;
    for (QWidget *w : std::initializer_list<QWidget *>{lblWPM_, lblSecondsLeft_, lblWordsTyped_, txtWPM_,
                                                        &Button("Restart Test")})
        w->show();
    // The second "Cancel" belongs to this exercise.
    for (QPushButton *b : buttons_)
        if (b->text() == "Cancel" && b->parentWidget() == this)
            b->show();
    RestartWpm();
}

void frmTyping::RestartWpm()
{
    // Restarting stops the countdown; the next keystroke starts a new minute through WpmChanged.
    tmrWPM_.stop();
    ending_ = false;
    wpmStarted_ = false;
    lblSecondsLeft_->setText("Seconds left: " + QString::number(WpmTestSeconds));
    lblWordsTyped_->setText("Words typed: 0");
    {
        const QSignalBlocker quiet(txtWPM_);
        txtWPM_->clear();
    }
    txtWPM_->setReadOnly(false);
    txtWPM_->setFocus();
}

void frmTyping::WpmChanged()
{
    // Only the first change of a test starts the clock. Read-only covers the time after a test has
    // ended.
    if (exercise_ != Exercise::Wpm || wpmStarted_ || txtWPM_->isReadOnly())
        return;
    wpmStarted_ = true;
    wpmStart_ = ClockReading();
    tmrWPM_.start();
}

void frmTyping::WpmTick()
{
    if (exercise_ != Exercise::Wpm)
        return;
    // Seconds left are recomputed from the start time on each tick rather than counted down, and
    // the label never shows less than 0.
    const int left = WpmSecondsLeft(SecondsSince(wpmStart_));
    const int words = WordsIn(txtWPM_->toPlainText());
    lblSecondsLeft_->setText("Seconds left: " + QString::number(std::max(left, 0)));
    lblWordsTyped_->setText("Words typed: " + QString::number(words));
    // The end runs once, on the first tick with no time left.
    if (left > 0 || ending_)
        return;
    ending_ = true;
    tmrWPM_.stop();
    // The box is frozen so the word count in the message matches the text.
    txtWPM_->setReadOnly(true);
    ShowMessage(WpmEndText(RandomPraise(), words), mbOK);
    AddScore("Typing Practice: WPM", QString::number(words), "WPM", true);
}
