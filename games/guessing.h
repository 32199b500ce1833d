#pragma once
// Zavari Zidur (guess the four different digits) and Hangman (guess the word
// letter by letter): the rules and every text they show, without a display.
#include "common/wordfile.h"
#include "platform/random.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// ---- Zavari Zidur --------------------------------------------------------

// Four different digits: each digit is the character 48 + floor(10 r), drawn
// again while it is already in the secret. A leading "0" is allowed.
QString MakeBagelsSecret(const RandomFn &random);

// A checked guess: either a refusal (the row stays open, no guess counted)
// or the answer written into the row.
struct BagelsVerdict {
    QString refusal; // "Please enter four digits." or the repeated-digit text
    QString answer;  // "YOU GOT IT!", "PICO " ... "FERMI " ..., or "BAGELS"
    bool solved = false;
};
BagelsVerdict CheckBagelsGuess(const QString &secret, const QString &guess);

// The text a guess box keeps of what was typed or pasted: digits only, at
// most four.
QString BagelsGuessText(const QString &typed);

// Rows of the guess list, in twips: row n (from 1) stands at this top inside
// the tall picture, and the scroll range that brings it into the frame.
constexpr int BagelsFrameHeight = 3015;
constexpr int BagelsInsideHeight = 60000;
inline int BagelsRowTop(int n) { return 60 + 360 * (n - 1); }
int BagelsScrollRange(int n);

// ---- Hangman -------------------------------------------------------------

constexpr int HangmanTableSize = 561;   // entries 0 to 560 are read
constexpr int HangmanDrawRange = 560;   // the draw picks entries 0 to 559
constexpr int HangmanFirstLength = 5, HangmanLastLength = 18;
constexpr int HangmanMaxMisses = 11;

// The first 561 lines of the word file (ParseWordFileLines,
// common/wordfile.h), the ones Hangman reads.
std::vector<QString> ParseHangmanWords(const QByteArray &bytes);
// An entry the draw can take for a length: within the drawn range, that
// many characters, letters only.
bool HangmanUsable(const QString &entry, int length);
bool HangmanHasWord(const std::vector<QString> &table, int length);
// The first length from `length` on (5..18, wrapping after 18) that has a
// usable entry; 0 when none has.
int HangmanLengthFrom(const std::vector<QString> &table, int length);
// The length after a found word: one more, 18 going back to 5, skipping
// lengths without a usable entry.
int NextHangmanLength(const std::vector<QString> &table, int length);
// Draws floor(560 r) until the entry is usable for the length; the word in
// capitals. The length must have a usable entry.
QString DrawHangmanWord(const std::vector<QString> &table, int length, const RandomFn &random);

QString HangmanNoWordsText(const QString &fileName);
QString HangmanLostText(const QString &word);
QString HangmanFoundText(const QString &praise);

// One word in play.
class HangmanRound
{
public:
    enum class Result { Ignored, Hit, Miss, Found, Hanged };

    HangmanRound() = default;
    explicit HangmanRound(const QString &word);

    // A click on the letter with alphabet index 0..25.
    Result Guess(int letter);

    const QString &Word() const { return word_; }
    // The blanks as shown: the letter where found, "_" elsewhere.
    QString Shown() const { return shown_; }
    int Misses() const { return misses_; }
    bool Tried(int letter) const { return tried_[letter]; }

private:
    QString word_, shown_;
    int misses_ = 0;
    std::array<bool, 26> tried_{};
};
