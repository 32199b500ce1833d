/*
 * Implements the rules of Zavari Zidur and Hangman as plain functions over QString and a word
 * table, plus HangmanRound for the state of one word. The caller shows the texts they return.
 */
#include "games/guessing.h"

#include <QList>
#include <cmath>

QString MakeBagelsSecret(const RandomFn &random)
{
    QString secret;
    while (secret.size() < 4) {
        QChar digit;
        do {
            // floor(10 r) gives 0..9 for r in [0, 1). A digit already in the secret is drawn
            // again, so the four digits always differ.
            digit = QChar(48 + static_cast<int>(std::floor(10 * random())));
        } while (secret.contains(digit));
        secret += digit;
    }
    return secret;
}

BagelsVerdict CheckBagelsGuess(const QString &secret, const QString &guess)
{
    BagelsVerdict v;
    if (guess.size() < 4) {
        v.refusal = "Please enter four digits.";
        return v;
    }
    // Repeats are checked over the whole guess before any scoring, so a refused guess scores
    // nothing.
    for (int i = 0; i < guess.size(); ++i)
        for (int j = i + 1; j < guess.size(); ++j)
            if (guess[i] == guess[j]) {
                v.refusal = "Your guess must have four different digits.";
                return v;
            }
    // A matching digit in the right place is a fermi, and one elsewhere in the secret is a pico.
    // Secret 1234 and guess 1325 give "PICO PICO FERMI ", with the picos always listed first.
    int picos = 0, fermis = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (guess[i] == secret[j])
                (i == j ? fermis : picos) += 1;
    if (fermis == 4) {
        v.answer = "YOU GOT IT!";
        v.solved = true;
        return v;
    }
    v.answer = QString("PICO ").repeated(picos) + QString("FERMI ").repeated(fermis);
    if (v.answer.isEmpty())
        v.answer = "BAGELS";
    return v;
}

QString BagelsGuessText(const QString &typed)
{
    QString digits;
    for (QChar c : typed)
        if (c >= '0' && c <= '9' && digits.size() < 4)
            digits += c;
    return digits;
}

int BagelsScrollRange(int n)
{
    // Row n ends 360(n-1) + 510 twips down, and scrolling starts once that passes the frame
    // height: n = 8 gives 3030 - 3015 = 15.
    const int excess = 360 * (n - 1) + 510 - BagelsFrameHeight;
    return excess > 0 ? excess : 0;
}

std::vector<QString> ParseHangmanWords(const QByteArray &bytes) { return ParseWordFileLines(bytes, HangmanTableSize); }

bool HangmanUsable(const QString &entry, int length)
{
    if (entry.size() != length)
        return false;
    for (QChar c : entry)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

bool HangmanHasWord(const std::vector<QString> &table, int length)
{
    const std::size_t n = std::min<std::size_t>(table.size(), HangmanDrawRange);
    for (std::size_t i = 0; i < n; ++i)
        if (HangmanUsable(table[i], length))
            return true;
    return false;
}

int HangmanLengthFrom(const std::vector<QString> &table, int length)
{
    const int count = HangmanLastLength - HangmanFirstLength + 1;
    for (int step = 0; step < count; ++step) {
        // Lengths are tried cyclically: starting from 17, the order is 17, 18, 5, 6 and so on up
        // to 16.
        const int l = HangmanFirstLength + (length - HangmanFirstLength + step) % count;
        if (HangmanHasWord(table, l))
            return l;
    }
    return 0;
}

int NextHangmanLength(const std::vector<QString> &table, int length)
{
    return HangmanLengthFrom(table, length >= HangmanLastLength ? HangmanFirstLength : length + 1);
}

QString DrawHangmanWord(const std::vector<QString> &table, int length, const RandomFn &random)
{
    for (;;) {
        // An index at or beyond the table size is drawn but skipped.
        const std::size_t index = static_cast<std::size_t>(std::floor(HangmanDrawRange * random()));
        if (index < table.size() && HangmanUsable(table[index], length))
            return table[index].toUpper();
    }
}

QString HangmanNoWordsText(const QString &fileName)
{
    return "The word file " + fileName + " holds no words for Hangman.";
}

QString HangmanLostText(const QString &word)
{
    return "Sorry!  Hangman is hanged!  The answer was " + word + ".  Do you want to try again?";
}

QString HangmanFoundText(const QString &praise) { return praise + "  Try another word?"; }

HangmanRound::HangmanRound(const QString &word) : word_(word), shown_(word.size(), '_') {}

HangmanRound::Result HangmanRound::Guess(int letter)
{
    // Out-of-range letters, letters already tried and guesses after the round has ended are
    // ignored and count nothing.
    if (letter < 0 || letter >= 26 || tried_[letter] || misses_ >= HangmanMaxMisses || !shown_.contains('_'))
        return Result::Ignored;
    tried_[letter] = true;
    // The comparison is against capitals, the form in which DrawHangmanWord returns words.
    const QChar c('A' + letter);
    bool matched = false;
    for (int i = 0; i < word_.size(); ++i)
        if (word_[i] == c) {
            shown_[i] = c;
            matched = true;
        }
    if (matched)
        return shown_.contains('_') ? Result::Hit : Result::Found;
    ++misses_;
    return misses_ >= HangmanMaxMisses ? Result::Hanged : Result::Miss;
}
