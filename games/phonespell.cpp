/*
 * Maps words to telephone keypad digit strings and back, draws puzzles whose digits spell enough
 * words of the mini list, tracks a game's length and mode, and judges typed answers. PhoneWords
 * indexes both lists by digit string once, in its constructor, and Answers, MiniCount, Playable
 * and NewPuzzle then read only those tables. A game calls SkipUnplayable before NewPuzzle so that
 * the draw can end. It checks the boxes with CheckPhoneAnswer against Answers for the same digits,
 * and calls Solved after a right answer.
 */
#include "games/phonespell.h"

#include "common/textutil.h"

#include <algorithm>
#include <cmath>

namespace {
// Keys[d − 2] holds the letters of digit d, so both KeypadLetters and DigitsOf index by the digit
// minus '2'.
const char *const Keys[8] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};

// Lower-case a to z only: the words a digit string can spell.
bool Spellable(const QString &word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}
} // namespace

QString KeypadLetters(QChar digit)
{
    if (digit < '2' || digit > '9')
        return QString();
    return QString::fromLatin1(Keys[digit.unicode() - '2']);
}

QString DigitsOf(const QString &word)
{
    // The key of each letter a to z.
    static const QString keyOf = [] {
        QString keys(26, ' ');
        for (int k = 0; k < 8; ++k)
            for (const char *c = Keys[k]; *c; ++c)
                keys[*c - 'a'] = QChar('2' + k);
        return keys;
    }();
    QString digits = word;
    for (QChar &c : digits) {
        // Upper-case letters are lowered only for the look-up, so "Cab" gives "222". Digits,
        // spaces and other characters are copied unchanged.
        const QChar lower = c.toLower();
        if (lower >= 'a' && lower <= 'z')
            c = keyOf[lower.unicode() - 'a'];
    }
    return digits;
}

QString MatchingWords(const QString &digits, const QStringList &list)
{
    QString result;
    for (const QString &w : list) {
        if (w.size() != digits.size())
            continue;
        bool fits = true;
        for (int i = 0; i < w.size() && fits; ++i)
            fits = KeypadLetters(digits[i]).contains(w[i]);
        if (fits)
            result += w + ' ';
    }
    return result;
}

PhoneWords::PhoneWords(const QStringList &dictionary, const QStringList &mini) : dictionary_(dictionary)
{
    // The mini list is indexed first so that miniCount_ is complete when each dictionary word is
    // judged. A word listed twice counts twice.
    for (const QString &w : mini)
        if (Spellable(w)) {
            const QString d = DigitsOf(w);
            miniWords_[d].push_back(w);
            ++miniCount_[d];
        }
    for (const QString &w : dictionary)
        if (Spellable(w)) {
            const QString d = DigitsOf(w);
            dictionaryWords_[d].push_back(w);
            const int count = miniCount_.value(d, 0);
            // Lengths of 64 and up would pass the end of playable_ and are never marked.
            if (w.size() < 64)
                for (int mode = 1; mode <= 2; ++mode)
                    if (count >= mode)
                        playable_[mode - 1][w.size()] = true;
        }
}

QString PhoneWords::Answers(const QString &digits) const
{
    QString all;
    for (const QString &w : miniWords_.value(digits))
        all += w + ' ';
    for (const QString &w : dictionaryWords_.value(digits))
        all += w + ' ';
    return DistinctWords(all);
}

bool PhoneWords::Playable(int length, int mode) const
{
    // The range checks match the array's bounds, so any length or mode outside them is unplayable.
    return length > 0 && length < 64 && mode >= 1 && mode <= 2 && playable_[mode - 1][length];
}

QString PhoneWords::NewPuzzle(int length, int mode, const RandomFn &random) const
{
    const int count = static_cast<int>(dictionary_.size());
    for (;;) {
        // The clamp keeps r = 1 inside the list; the dictionary must not be empty.
        const int i = std::clamp(static_cast<int>(random() * count), 0, count - 1);
        QString digits = DigitsOf(dictionary_[i]);
        if (digits.size() != length) {
            digits.clear();
            // Character 50 is '2', so each random digit falls in '2'..'9'.
            for (int k = 0; k < length; ++k)
                digits += QChar(50 + static_cast<int>(std::floor(8 * random())));
        }
        // Either path ends only on digits with enough mini matches. Playable(length, mode) being
        // true means some dictionary word's digits qualify.
        if (MiniCount(digits) >= mode)
            return digits;
    }
}

QString PhoneWrongText() { return "Sorry.  Try again!"; }
QString PhoneSameWordText() { return "That's the same word twice!  Try again."; }
QString PhoneOneRightText(const QString &right, const QString &wrong)
{
    return "\"" + right + "\" is correct, but \"" + wrong + "\" is not.  Try again!";
}
QString PhoneMasterText() { return "You are indeed a master phone speller!"; }

QString PhoneAnswersText(const QString &digits, const QString &answers)
{
    // A single answer gets a sentence of its own, with its trailing space trimmed.
    if (WordCount(answers) < 2)
        return "With the numbers " + digits + ", you can spell the word \"" + answers.trimmed() + ".\"";
    return "The following words can be formed with the numbers " + digits + ":\r\n\r\n" + answers;
}

QString PhoneQuestion(int mode)
{
    return mode == 2 ? "What TWO words can you spell with these numbers?" : "What word can you spell with these numbers?";
}

bool PhoneProgress::Solved()
{
    // Two puzzles per length, lengths 2 to 9, first in mode 1 and then in mode 2. The 32nd solved
    // puzzle returns true and goes back to length 2, mode 1.
    if (++solved < 2)
        return false;
    solved = 0;
    if (++length <= PhoneLastLength)
        return false;
    length = PhoneFirstLength;
    if (mode == 1) {
        mode = 2;
        return false;
    }
    mode = 1;
    return true;
}

void PhoneProgress::SkipUnplayable(const PhoneWords &words)
{
    // At most 16 moves visit each (length, mode) pair once. If none is playable, the state is left
    // where the last move put it. 3 − mode swaps 1 and 2.
    for (int tries = 0; tries < 2 * (PhoneLastLength - PhoneFirstLength + 1) && !words.Playable(length, mode); ++tries) {
        solved = 0;
        if (++length > PhoneLastLength) {
            length = PhoneFirstLength;
            mode = 3 - mode;
        }
    }
}

PhoneCheck CheckPhoneAnswer(int mode, const QString &answers, const QString &first, const QString &second)
{
    // An entry counts only as one non-empty word found among the answers.
    auto isAnswer = [&](const QString &w) { return !w.isEmpty() && !w.contains(' ') && HasWord(answers, w); };
    PhoneCheck check;
    if (mode == 1) {
        if (isAnswer(first))
            check.outcome = PhoneCheck::Outcome::Right;
        else
            check.message = PhoneWrongText();
        return check;
    }
    // Equal entries are refused before either is judged, even when both are empty.
    if (first == second) {
        check.outcome = PhoneCheck::Outcome::SameWord;
        check.message = PhoneSameWordText();
        return check;
    }
    const bool a = isAnswer(first), b = isAnswer(second);
    if (a && b) {
        check.outcome = PhoneCheck::Outcome::Right;
    } else if (a) {
        check.outcome = PhoneCheck::Outcome::SecondWrong;
        check.message = PhoneOneRightText(first, second);
    } else if (b) {
        check.outcome = PhoneCheck::Outcome::FirstWrong;
        check.message = PhoneOneRightText(second, first);
    } else {
        check.message = PhoneWrongText();
    }
    return check;
}
