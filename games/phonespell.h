#pragma once
// Phone Spelling: words from the digits of a telephone keypad. The keypad
// table, the words of a digit string, the puzzles and the game's progress,
// without a display.
#include "platform/random.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The keypad letters of a digit "2".."9" ("" for any other character).
QString KeypadLetters(QChar digit);
// Each character in lower case becomes the digit of its key; any other
// character stays as it is.
QString DigitsOf(const QString &word);

// The words of a list that fit a digit string letter by letter (case
// counting), in list order, each followed by one space.
QString MatchingWords(const QString &digits, const QStringList &list);

// The two lists indexed by digit string, made once: puzzles and answers
// then cost a look-up instead of a scan of both lists.
class PhoneWords
{
public:
    PhoneWords() = default;
    PhoneWords(const QStringList &dictionary, const QStringList &mini);

    // The same answers as matching both lists: MiniWords first, then the
    // dictionary's, without repeats.
    QString Answers(const QString &digits) const;
    int MiniCount(const QString &digits) const { return miniCount_.value(digits, 0); }
    // True when some dictionary word of the length has digits with at least
    // `mode` MiniWords matches, so that the draw can end.
    bool Playable(int length, int mode) const;
    // Draws until the digits have at least `mode` MiniWords matches: a
    // dictionary word (floor(r × count)) and its digits, or, when their
    // length differs, that many digits 50 + floor(8 r). The length must be
    // playable.
    QString NewPuzzle(int length, int mode, const RandomFn &random) const;
    const QStringList &Dictionary() const { return dictionary_; }

private:
    QStringList dictionary_;
    QHash<QString, QStringList> miniWords_, dictionaryWords_;
    QHash<QString, int> miniCount_;
    // For each length and mode, whether a dictionary word reaches a digit
    // string with enough MiniWords matches.
    bool playable_[2][64] = {};
};

QString PhoneWrongText();
QString PhoneSameWordText();
QString PhoneOneRightText(const QString &right, const QString &wrong);
QString PhoneMasterText();
QString PhoneAnswersText(const QString &digits, const QString &answers);
QString PhoneQuestion(int mode);

constexpr int PhoneFirstLength = 2, PhoneLastLength = 9;

// The progress of a game: the length, the puzzles solved at it, the mode.
struct PhoneProgress {
    int length = PhoneFirstLength;
    int solved = 0;
    int mode = 1;
    // A solved puzzle; true when the two-word lengths are all done (the
    // game records it and starts over in one-word mode).
    bool Solved();
    // Moves past lengths with no puzzle (after 9: the other mode, length 2).
    void SkipUnplayable(const PhoneWords &words);
};

// What Check Answer does with the boxes.
struct PhoneCheck {
    enum class Outcome { Right, Wrong, SameWord, FirstWrong, SecondWrong } outcome = Outcome::Wrong;
    QString message; // the text shown, "" for a praise
};
PhoneCheck CheckPhoneAnswer(int mode, const QString &answers, const QString &first, const QString &second);
