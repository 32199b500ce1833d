#pragma once
// Typing Practice without a display: word counts, the character sets, the
// falling letters, the flying words, the sentence speed and the one-minute
// test. The window passes the clock readings and the random numbers in.
#include "platform/random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Words are runs of characters other than space, CR, LF and tab.
int WordsIn(const QString &text);

// ---- Letters -------------------------------------------------------------

// The window's inside, in twips, which the letters fall through.
constexpr double TypingWindowWidth = 7230, TypingWindowHeight = 5145;

enum PracticeSet : int { LowerCaseSet = 1, UpperCaseSet = 2, NumberSet = 4, PunctuationSet = 8 };
// The characters of the chosen sets, in table order.
QString PracticeCharacters(int sets);

// A character to drop: any of the set once the captions already falling
// (`captions` joined, a "&&" counting two) are at least one short of the
// set's size, otherwise one not among them. "&" comes back as "&&".
QString RandomPracticeChar(const QString &set, const QString &captions, const RandomFn &random);

struct FallingLetter {
    QString caption;
    double left = 0, top = 0;
    bool shown = false;
};

// The letters exercise: every Tick is 50 ms, every Second one second.
class LetterRain
{
public:
    LetterRain(const QString &set, double width, double height);
    // Spawns when due (or when nothing shows) and moves every shown letter
    // down; true when a letter has landed (the exercise is over).
    bool Tick(const RandomFn &random);
    // Spawns one letter now: the first hidden one is reused, else one is added.
    int Spawn(const RandomFn &random);
    void Second();
    // After a round: only the first letter stays, hidden; a new round starts
    // from it (its caption still counts as falling).
    void KeepFirstOnly();
    void Restore(const QString &firstCaption);
    // Hides every shown letter starting with the character; the number hidden
    // is added to the score and returned.
    int KeyTyped(QChar c);

    int Score() const { return score_; }
    float Interval() const { return interval_; }
    float Step() const { return step_; }
    const std::vector<FallingLetter> &Letters() const { return letters_; }
    QString Captions() const;

private:
    QString set_;
    double width_, height_;
    float interval_ = 1.5f, step_ = 30.0f, sinceSpawn_ = 0.0f;
    int score_ = 0;
    std::vector<FallingLetter> letters_;
};

QString EmptySetText();
QString LettersEndText(const QString &praise, int score);

// ---- Words ---------------------------------------------------------------

constexpr int TypingFirstLength = 3, TypingLastLength = 18, TypingWordsPerLength = 5;

// The lines of the word file (as Hangman reads them, without a limit), and
// of the sentence file (lines shorter than two characters left out), without
// line ends.
std::vector<QString> ParseTypingWords(const QByteArray &bytes);
std::vector<QString> ParseSentences(const QByteArray &bytes);

// A length the words exercise can play: five different letters-only words.
bool TypingLengthPlayable(const std::vector<QString> &words, int length);
// Draws lines until one has the length and is found nowhere in `used`
// (a word inside a used word counts as used), then appends it and a space
// to `used`. "" when no word is left to draw.
QString PickTypingWord(const std::vector<QString> &words, int length, QString &used, const RandomFn &random);

// The words exercise's progress.
class FlyingWords
{
public:
    explicit FlyingWords(const std::vector<QString> &words);
    // True when no length can be played at all.
    bool Empty() const;
    // The next word, or "" when the exercise is over (after five words of
    // each playable length from 3 to 18).
    QString Next(const RandomFn &random);
    // The word typed: the counts grow.
    void Typed();
    int Total() const { return total_; }
    int Length() const { return length_; }

private:
    std::vector<QString> words_;
    std::vector<bool> playable_;
    int length_ = TypingFirstLength, atLength_ = 0, total_ = 0;
    QString used_;
};

QString WordsEndText(const QString &praise, int total);
QString MissingFileText(const QString &name);

// ---- Sentences and the minute test ----------------------------------------

enum class SentenceColour { Blue, Red };
// Blue while the box holds the beginning of the sentence, red otherwise.
SentenceColour TypedColour(const QString &typed, const QString &sentence);
// Words a minute for a sentence typed in `seconds`; nothing when it took
// less than a second (too fast to time).
std::optional<int> SentenceSpeed(const QString &text, double seconds);
QString SentenceSpeedText(int speed, const QString &praise);
QString TooFastText();

constexpr int WpmTestSeconds = 60;
int WpmSecondsLeft(double seconds);
QString WpmEndText(const QString &praise, int words);
