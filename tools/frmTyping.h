/*
 * Declares two edit widgets that refuse pasted text and the window that hosts all four exercises.
 * frmTyping keeps one set of widgets per exercise, shown and hidden as a panel, plus the exercise_
 * state that decides which timer slot and key handler act. LetterRain and FlyingWords live in
 * optionals that stay empty until their exercise first starts. The accessors and SetRandomForTests
 * let tests drive rounds with their own random numbers.
 */
#pragma once
// Typing Practice: falling letters, flying words, sentences to copy and the
// one-minute words-per-minute test.
#include "platform/activitywindow_ui.h"
#include "platform/steptimer.h"
#include "tools/typing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <optional>
#include <vector>

// Typing boxes take keys only: pasting, dropping and the context menu are
// switched off, since the exercises measure typing.
class TypingLine : public QLineEdit
{
    Q_OBJECT
public:
    explicit TypingLine(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};
class TypingBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TypingBox(QWidget *parent);

protected:
    // Refuses mime data and inserts nothing from it, so drops and pastes reaching QPlainTextEdit's
    // insertion path add no text.
    bool canInsertFromMimeData(const QMimeData *) const override { return false; }
    void insertFromMimeData(const QMimeData *) override {}
    void keyPressEvent(QKeyEvent *e) override;
};

class frmTyping : public ActivityWindow
{
    Q_OBJECT
public:
    frmTyping();
    // Reads the word and sentence files and shows the options.
    void TypingPractice();

    // None is the options panel and Choosing the letter-set menu; the rest mark a running
    // exercise. Timer and key handlers act only when exercise_ matches their own exercise.
    enum class Exercise { None, Choosing, Letters, Words, Sentences, Wpm };
    // For tests.
    Exercise Current() const { return exercise_; }
    QPushButton &OptionButton(const QString &text);
    QPushButton &Button(const QString &text);
    QCheckBox &SetBox(int index) { return *setBoxes_[index]; }
    // Needs a letter round to have started, since rain_ is empty until then.
    const LetterRain &Rain() const { return *rain_; }
    std::vector<QLabel *> &FallingLabels() { return fallingLabels_; }
    QLabel &LetterScore() { return *lblLetterScore_; }
    QLabel &WordLabel() { return *lblWord_; }
    QLineEdit &WordBox() { return *txtWord_; }
    QLabel &WordScore() { return *lblWordScore_; }
    QLabel &SentenceLabel() { return *lblSentence_; }
    QLineEdit &SentenceBox() { return *txtSentence_; }
    QLabel &SpeedLabel() { return *lblSpeed_; }
    QPlainTextEdit &WpmBox() { return *txtWPM_; }
    QLabel &SecondsLeft() { return *lblSecondsLeft_; }
    QLabel &WordsTyped() { return *lblWordsTyped_; }
    // The random numbers the exercises draw (tests give their own).
    void SetRandomForTests(RandomFn random) { random_ = std::move(random); }
    // A sentence to type, as if New Sentence had drawn it.
    void SetSentenceForTests(const QString &sentence);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void ShowOptions();
    void HideAll();
    void StopTimers();
    // Letters
    void ChooseLetters();
    void StartLetters();
    void LetterTick();
    void EndLetters();
    void ShowFalling();
    // Words
    void StartWords();
    void NextFlyingWord();
    void WordTyped(const QString &text);
    void WordTick();
    void EndWords();
    // Sentences
    void StartSentences();
    void NewSentence();
    void SentenceChanged(const QString &text);
    // The minute test
    void StartWpm();
    void RestartWpm();
    void WpmChanged();
    void WpmTick();

    RandomFn random_;
    Exercise exercise_ = Exercise::None;
    // Set while a round is ending so its end runs only once; reset when a round starts.
    bool ending_ = false;
    std::vector<QString> words_, sentences_;
    // Whether each file opened, kept apart from the lists so an unreadable file and an empty one
    // get different messages.
    bool wordsRead_ = false, sentencesRead_ = false;

    QGroupBox *grpPractice_, *grpLetters_;
    // Every button in creation order. Button() searches it by caption and falls back to its first
    // entry.
    std::vector<QPushButton *> buttons_;
    std::array<QCheckBox *, 4> setBoxes_{};
    StepTimer tmrLetterMotion_, tmrIncreaseRate_, tmrWordMotion_, tmrWPM_;

    std::optional<LetterRain> rain_;
    // Pooled labels, one per falling letter; the first survives between rounds with its caption.
    std::vector<QLabel *> fallingLabels_;
    QLabel *lblLetterScore_;

    std::optional<FlyingWords> flying_;
    QString word_;
    // wordLeft_ is the flying word's left edge in twips; flightStep_ is how far it moves each
    // tick.
    double wordLeft_ = 0, flightStep_ = 60;
    QLabel *lblWord_, *lblTypeWord_, *lblWordScore_;
    TypingLine *txtWord_;

    QString sentence_;
    bool sentenceStarted_ = false;
    // The ClockReading taken at the first keystroke of an attempt, passed to SecondsSince.
    float sentenceStart_ = 0;
    QLabel *lblPractice_, *lblSentence_, *lblType_, *lblSpeed_;
    TypingLine *txtSentence_;

    bool wpmStarted_ = false;
    // The ClockReading taken at the first change of a minute test, used by WpmTick to count down.
    float wpmStart_ = 0;
    QLabel *lblWPM_, *lblSecondsLeft_, *lblWordsTyped_;
    TypingBox *txtWPM_;
};
