#pragma once
// Hangman: guess the word letter by letter before the man is drawn whole.
#include "games/guessing.h"
#include "platform/activitywindow_ui.h"

#include <QFrame>
#include <QLabel>
#include <array>
#include <vector>

// A letter to click; it reports the pointer passing over it.
class HangmanLetter : public QLabel
{
    Q_OBJECT
public:
    HangmanLetter(const QString &text, QWidget *parent);
signals:
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};

class frmHangman : public ActivityWindow
{
    Q_OBJECT
public:
    frmHangman();

    // From the menu: reads the words, length 5, a new word, the window shown.
    void SetUpHangman();

    // For tests.
    const HangmanRound &Round() const { return round_; }
    int WordLength() const { return length_; }
    void SetWordForTests(const QString &word) { StartWord(word); }
    HangmanLetter &Letter(int index) { return *letters_[index]; }
    QString Blanks() const;
    bool PartShown(int miss) const { return round_.Misses() >= miss; }
    QFrame &Highlight() { return *shpHighlight_; }
    // A click on the letter with alphabet index 0..25.
    void LetterClicked(int index);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void NewWord();
    void StartWord(const QString &word);
    void ColourLetter(int index, std::uint32_t colour);

    std::vector<QString> table_;
    HangmanRound round_;
    int length_ = HangmanFirstLength;
    std::array<HangmanLetter *, 26> letters_{};
    std::vector<QLabel *> blanks_;
    QFrame *shpHighlight_;
    bool asking_ = false;
};
