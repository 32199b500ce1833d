#pragma once
// Word Finder and Cryptoquip Help without a display: the wildcard matcher,
// the nine search criteria, and the cryptoquip key, lines and suggestions.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// ---- Wildcard patterns ---------------------------------------------------

// A pattern anchored at both ends: ? any one character, * any run (also
// empty), # one digit, [list] one character of the list, [!list] one not in
// it; a list holds characters and upward ranges such as a-z. A "-" first or
// last in a list is itself. Everything else stands for itself.
class LikePattern
{
public:
    LikePattern() = default;
    // With `vowelMarks`, ^ stands for a vowel and $ for a consonant (y counts
    // as a consonant); inside a list they add those letters to it.
    static LikePattern Parse(const QString &pattern, bool ignoreCase, bool vowelMarks = false);

    // Built element by element, so that typed text is never read as wildcards.
    void AddLiteral(QChar c);
    void AddAny();
    void AddOneOf(const QString &characters);

    bool Valid() const { return valid_; }
    bool Matches(const QString &text) const;
    // The fewest characters a matching text has; also the exact length when
    // the pattern has no *.
    int MinLength() const { return minLength_; }
    bool HasStar() const { return hasStar_; }

private:
    enum class Kind { Literal, Any, Digit, Star, Set };
    struct Element {
        Kind kind = Kind::Literal;
        QChar c;
        bool negated = false;
        std::vector<std::pair<char16_t, char16_t>> ranges;
    };
    bool ElementMatches(const Element &e, QChar c) const;
    void Add(Element e);

    std::vector<Element> elements_;
    bool ignoreCase_ = false;
    bool valid_ = true;
    bool hasStar_ = false;
    int minLength_ = 0;
};

// One-call form; an invalid pattern matches nothing.
bool Like(const QString &text, const QString &pattern, bool ignoreCase);

// "The pattern to match is not valid.  ..."
QString InvalidPatternText();

// ---- Word Finder ---------------------------------------------------------

// How many times each letter a to z occurs in the text (other characters are not counted).
std::array<int, 26> LetterOccurrences(const QString &text);

// The criteria as typed into the window's fields.
struct FinderCriteria {
    QString length, starting, ending, anagram, chosenFrom, mustInclude, pattern;
    bool proper = false;
    bool palindromes = false;
};

// The criteria read once: trimmed, lower case, counts made, the pattern compiled.
class WordFinder
{
public:
    explicit WordFinder(const FinderCriteria &criteria);
    // Empty, or the message that the pattern is not valid.
    QString Problem() const { return problem_; }
    // True when the dictionary word meets every criterion; the cheapest are
    // tested first and the first failing one ends the test.
    bool Matches(const QString &word) const;

private:
    int length_ = 0;
    QString starting_, ending_, anagram_, sortedAnagram_, chosenFrom_, mustInclude_;
    std::array<int, 26> chosenCounts_{}, includeCounts_{};
    bool proper_ = false, palindromes_ = false, hasPattern_ = false;
    // Only the proper-noun rule and the pattern look at the word as it stands.
    bool needsNormalWord_ = true;
    LikePattern pattern_;
    QString problem_;
};

// What a search shows: the words found (one a line, CR LF after each) and
// their count, or the message when there is none or the pattern is bad.
struct FinderResult {
    int count = 0;
    QString results;
    QString message;
};
// Reports the percent done before every 1024th word.
FinderResult FindWords(const QStringList &words, const FinderCriteria &criteria,
                       const std::function<void(int percent)> &progress = {});
QString NoWordsMatchText();
// "N words found:" or "1 word found:".
QString WordsFoundText(int count);

// ---- Cryptoquip ----------------------------------------------------------

// The message as the puzzle keeps it: upper case, each line break (CR LF,
// CR or LF) and each tab one space.
QString CryptoquipMessage(const QString &typed);
// Lines of at most 25 characters (26 when the 26th is the space it is cut
// after), each trimmed.
QStringList CryptoquipLines(const QString &message);

class CryptoquipKey
{
public:
    CryptoquipKey() { plain_.fill(QChar('_')); }
    // The plain letter of code letter i (0 = A), "_" when unknown.
    QChar Plain(int i) const { return plain_[i]; }
    // A letter key sets the entry in upper case; any other key resets it to "_".
    void Set(int i, QChar key);
    // Every code letter A to Z replaced by its entry.
    QString Decode(const QString &text) const;
    // Code letters whose entry is the letter itself.
    bool Green(int i) const { return plain_[i] == QChar('A' + i); }
    // Code letters whose entry another code letter has too.
    bool Orange(int i) const;
    bool AnyGreen() const;
    bool AnyOrange() const;
    // The words of the message decoded so far that are neither whole nor
    // empty, each once, in message order; "_" marks an unknown letter.
    QStringList PartialWords(const QString &message) const;

private:
    std::array<QChar, 26> plain_;
};

// The dictionary words that fit a partial word: "_" any one character, a
// letter A to Z that letter in either case, anything else itself. Each is
// followed by a space.
QString SuggestionsForPartial(const QString &partial, const QStringList &words);
// How a listed partial shows: "P-RT--L: 1".
QString PartialLine(const QString &partial, const QString &suggestions);
