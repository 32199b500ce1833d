#pragma once
// Divivezuza Riverazu: reduce a word to nothing by snatching palindromic
// pieces, in the least number of snatches. The least number, the word file
// and the rules of a word in play, without a display.
#include "platform/random.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The least number of snatches that reduce the word to nothing. A snatch
// removes a palindrome (a single letter is one) and joins what was beside
// it. Interval recurrence: the first letter goes alone, with an equal
// neighbour, or around the last piece snatched from between it and an
// equal letter further on.
int LeastSnatches(const QString &word);

constexpr int SnatchesFirstLength = 5, SnatchesLastLength = 16;
constexpr int SnatchesTableSize = 1001; // entries 0 to 1000
constexpr int SnatchesWordsPerLength = 4;

struct SnatchEntry {
    QString word;
    int needed = 0;
};
// The lines of the word file: "WORD N" (letters, N from 1). Other lines are
// counted in `skipped` and left out; at most 1001 entries are kept.
std::vector<SnatchEntry> ParseSnatchesFile(const QByteArray &bytes, int *skipped = nullptr);

QString SnatchesSkippedText(const QString &fileName, int skipped);
QString SnatchesMissingText(const QString &fileName);
QString SnatchesNoWordsText(const QString &fileName);
QString NotPalindromeText(const QString &piece);
QString SnatchedTooManyText(int used, int needed);
QString PalindromesDoneText();
QString PalindromesThanksText();

// One game: the length in play, the words finished at it, the words played.
class PalindromeGame
{
public:
    explicit PalindromeGame(std::vector<SnatchEntry> entries = {});

    // Starts afresh: length 5, nothing played (the total stays).
    void Restart();
    // Moves to the length of the next word when four are finished at this
    // one, skipping lengths without an unplayed word. False when the
    // lengths are used up (past 16): the game asks whether to start again.
    bool AdvanceLength();
    // Draws floor(r × lines) until the word has the length in play and has
    // not been played; it becomes the word in play. AdvanceLength first.
    void DrawWord(const RandomFn &random);
    // Puts a word into play and into the played list.
    void Play(const SnatchEntry &entry);

    // The outcome of snatching the selection [start, start + length).
    enum class Snatch { Nothing, Snatched, NotPalindrome, Finished, TooMany };
    // A palindrome is removed at once; any other piece only with `oneByOne`
    // (the player said Yes), costing a snatch per letter.
    Snatch SnatchPiece(int start, int length, bool oneByOne);
    void ResetWord();

    const QString &Text() const { return text_; }
    const SnatchEntry &InPlay() const { return inPlay_; }
    int Used() const { return used_; }
    int Length() const { return length_; }
    int FinishedAtLength() const { return finished_; }
    int Total() const { return total_; }
    const std::vector<QString> &Played() const { return played_; }

private:
    bool HasUnplayed(int length) const;

    std::vector<SnatchEntry> entries_;
    std::vector<QString> played_;
    SnatchEntry inPlay_;
    QString text_;
    int length_ = SnatchesFirstLength, finished_ = 0, total_ = 0, used_ = 0;
};
