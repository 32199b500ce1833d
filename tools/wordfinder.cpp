/*
 * Provides a wildcard matcher and two word tools built on it. LikePattern is compiled into a list
 * of elements, either by Parse from pattern text or one element at a time, and keeps a minimum
 * length and whether a * appears; Matches walks a text against those elements. WordFinder prepares
 * the criteria once, and FindWords runs its Matches over each dictionary word, collecting the hits
 * and a count. For the cryptoquip, the message is upper-cased and wrapped into lines,
 * CryptoquipKey maps code letters to guessed plain letters, PartialWords lists half-decoded words,
 * and SuggestionsForPartial turns each one into a LikePattern to look up candidates.
 */
#include "tools/wordfinder.h"

#include "common/textutil.h"

#include <cmath>

namespace {
// These serve the ^ and $ marks when vowelMarks is set; y sits among the consonants.
const QString Vowels = QStringLiteral("aeiou");
const QString Consonants = QStringLiteral("bcdfghjklmnpqrstvwxyz");
} // namespace

// ---- Wildcard patterns ---------------------------------------------------

void LikePattern::Add(Element e)
{
    // Every element other than * takes exactly one character, so minLength_ counts them: "a*b?"
    // gives 3 with hasStar_ set.
    if (e.kind == Kind::Star)
        hasStar_ = true;
    else
        ++minLength_;
    elements_.push_back(std::move(e));
}

void LikePattern::AddLiteral(QChar c)
{
    Element e;
    e.kind = Kind::Literal;
    e.c = c;
    Add(e);
}

void LikePattern::AddAny()
{
    Element e;
    e.kind = Kind::Any;
    Add(e);
}

void LikePattern::AddOneOf(const QString &characters)
{
    Element e;
    e.kind = Kind::Set;
    for (QChar c : characters)
        e.ranges.emplace_back(c.unicode(), c.unicode());
    Add(e);
}

LikePattern LikePattern::Parse(const QString &pattern, bool ignoreCase, bool vowelMarks)
{
    LikePattern p;
    // The pattern text itself is not case-folded here; ignoreCase_ is applied by ElementMatches.
    p.ignoreCase_ = ignoreCase;
    auto addLetters = [](Element &e, const QString &letters) {
        for (QChar c : letters)
            e.ranges.emplace_back(c.unicode(), c.unicode());
    };
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = pattern[i];
        Element e;
        if (ch == '?') {
            e.kind = Kind::Any;
        } else if (ch == '*') {
            e.kind = Kind::Star;
        } else if (ch == '#') {
            e.kind = Kind::Digit;
        } else if (vowelMarks && (ch == '^' || ch == '$')) {
            e.kind = Kind::Set;
            addLetters(e, ch == '^' ? Vowels : Consonants);
        } else if (ch == '[') {
            e.kind = Kind::Set;
            qsizetype j = i + 1;
            // A '!' right after '[' negates the list, so "[!]" leaves an empty list and is
            // invalid.
            if (j < n && pattern[j] == '!') {
                e.negated = true;
                ++j;
            }
            const qsizetype close = pattern.indexOf(']', j);
            // A missing ']' or an empty list stops parsing at once; valid_ stays false and Matches
            // then rejects every text.
            if (close < 0 || close == j) {
                p.valid_ = false;
                return p;
            }
            const QString list = pattern.mid(j, close - j);
            for (qsizetype k = 0; k < list.size();) {
                const QChar c = list[k];
                if (vowelMarks && (c == '^' || c == '$')) {
                    addLetters(e, c == '^' ? Vowels : Consonants);
                    ++k;
                } else if (k + 2 < list.size() && list[k + 1] == '-') {
                    const QChar last = list[k + 2];
                    // A downward range such as "z-a" makes the whole pattern invalid.
                    if (last < c) {
                        p.valid_ = false;
                        return p;
                    }
                    e.ranges.emplace_back(c.unicode(), last.unicode());
                    k += 3;
                } else {
                    e.ranges.emplace_back(c.unicode(), c.unicode());
                    ++k;
                }
            }
            // Jumping to the ']' makes the loop's ++i resume after the list.
            i = close;
        } else {
            e.kind = Kind::Literal;
            e.c = ch;
        }
        p.Add(std::move(e));
    }
    return p;
}

bool LikePattern::ElementMatches(const Element &e, QChar c) const
{
    switch (e.kind) {
    case Kind::Any: return true;
    case Kind::Digit: return c >= '0' && c <= '9';
    case Kind::Literal: return ignoreCase_ ? c.toLower() == e.c.toLower() : c == e.c;
    case Kind::Set: {
        auto inRanges = [&](QChar x) {
            for (const auto &r : e.ranges)
                if (x.unicode() >= r.first && x.unicode() <= r.second)
                    return true;
            return false;
        };
        bool in = inRanges(c);
        // With ignoreCase_, both case forms of the character are also tried, so a set built from
        // "a-z" matches 'Q'.
        if (!in && ignoreCase_)
            in = inRanges(c.toLower()) || inRanges(c.toUpper());
        // Comparing with negated flips the answer for a "[!...]" list.
        return in != e.negated;
    }
    // A * never consumes a character here; Matches handles it by backtracking.
    case Kind::Star: return false;
    }
    return false;
}

bool LikePattern::Matches(const QString &text) const
{
    if (!valid_)
        return false;
    const qsizetype n = text.size();
    // The length test rejects early: "c?t" has no * and so only accepts 3-character texts.
    if (n < minLength_ || (!hasStar_ && n != minLength_))
        return false;
    // Wildcard matching with one backtrack point: the last * seen takes one
    // more character each time the rest fails.
    const std::size_t m = elements_.size();
    std::size_t p = 0, star = m;
    qsizetype t = 0, starText = 0;
    while (t < n) {
        if (p < m && elements_[p].kind == Kind::Star) {
            star = p++;
            starText = t;
        } else if (p < m && ElementMatches(elements_[p], text[t])) {
            ++p;
            ++t;
        } else if (star != m) {
            // For "*ab" against "aab": the * starts empty, 'a' matches, the second 'a' fails
            // against 'b', so the * takes one character and the match restarts at text index 1,
            // then succeeds.
            p = star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars can match nothing, so they are skipped before checking that every element was
    // used.
    while (p < m && elements_[p].kind == Kind::Star)
        ++p;
    return p == m;
}

bool Like(const QString &text, const QString &pattern, bool ignoreCase)
{
    return LikePattern::Parse(pattern, ignoreCase).Matches(text);
}

QString InvalidPatternText()
{
    return "The pattern to match is not valid.  Every [ needs a matching ], a list cannot be empty, "
           "and a range must go upward (a-z).";
}

// ---- Word Finder ---------------------------------------------------------

std::array<int, 26> LetterOccurrences(const QString &text)
{
    std::array<int, 26> counts{};
    for (QChar c : text) {
        // Folding to lower case first counts 'A' with 'a'; characters outside a to z are ignored.
        const char16_t u = c.toLower().unicode();
        if (u >= 'a' && u <= 'z')
            ++counts[u - 'a'];
    }
    return counts;
}

WordFinder::WordFinder(const FinderCriteria &c)
{
    bool numeric = false;
    const QString length = c.length.trimmed();
    const int n = length.toInt(&numeric);
    // Only a whole number counts (no sign, no fraction).
    bool digits = !length.isEmpty();
    for (QChar ch : length)
        digits = digits && ch >= '0' && ch <= '9';
    // Any text that is not all digits gives 0, and 0 means no length criterion, so " 7 " gives 7
    // while "-3", "+3" and "0" all give 0.
    length_ = numeric && digits ? n : 0;
    starting_ = c.starting.trimmed().toLower();
    ending_ = c.ending.trimmed().toLower();
    anagram_ = c.anagram.trimmed().toLower();
    // Sorting the anagram once lets Matches compare each word's sorted letters with it directly.
    sortedAnagram_ = SortLetters(anagram_);
    chosenFrom_ = c.chosenFrom.trimmed().toLower();
    chosenCounts_ = LetterOccurrences(chosenFrom_);
    mustInclude_ = c.mustInclude.trimmed().toLower();
    includeCounts_ = LetterOccurrences(mustInclude_);
    proper_ = c.proper;
    palindromes_ = c.palindromes;
    // When only the proper-noun rule and the pattern are set, Matches takes a short path that
    // never calls NormalizeWord.
    needsNormalWord_ = length_ != 0 || !starting_.isEmpty() || !ending_.isEmpty() || !anagram_.isEmpty()
                       || !chosenFrom_.isEmpty() || !mustInclude_.isEmpty() || palindromes_;
    const QString pattern = c.pattern.trimmed().toLower();
    hasPattern_ = !pattern.isEmpty();
    if (hasPattern_) {
        // The lowered pattern is parsed with case ignored and with vowel marks on.
        pattern_ = LikePattern::Parse(pattern, true, true);
        if (!pattern_.Valid())
            problem_ = InvalidPatternText();
    }
}

bool WordFinder::Matches(const QString &d) const
{
    if (!needsNormalWord_)
        return (proper_ || (!d.isEmpty() && d[0].unicode() >= 'a')) && (!hasPattern_ || pattern_.Matches(d));
    const QString w = NormalizeWord(d);
    if (length_ != 0 && w.size() != length_)
        return false;
    // Empty start and end texts always pass, as every string starts and ends with "".
    if (!w.startsWith(starting_) || !w.endsWith(ending_))
        return false;
    if (!anagram_.isEmpty()) {
        // Checking the first letter against the anagram rejects most words before the sort.
        if (w.isEmpty() || !anagram_.contains(w[0]) || SortLetters(w) != sortedAnagram_)
            return false;
    }
    if (!chosenFrom_.isEmpty()) {
        if (w.isEmpty() || !chosenFrom_.contains(w[0]))
            return false;
        const std::array<int, 26> counts = LetterOccurrences(w);
        // Each letter may be used only as often as it is offered: from "apple", "pale" fits but
        // "papa" needs two a's and fails.
        for (int i = 0; i < 26; ++i)
            if (counts[i] > chosenCounts_[i])
                return false;
    }
    if (!mustInclude_.isEmpty()) {
        if (!w.contains(mustInclude_[0]))
            return false;
        const std::array<int, 26> counts = LetterOccurrences(w);
        // Here each letter must occur at least as often as in the text: "ss" requires two s's.
        for (int i = 0; i < 26; ++i)
            if (counts[i] < includeCounts_[i])
                return false;
    }
    if (palindromes_ && !IsPalindrome(w))
        return false;
    // This proper-noun test looks at the word as written, not at its normalized form.
    if (!proper_ && (d.isEmpty() || d[0].unicode() < 'a'))
        return false;
    if (hasPattern_ && !pattern_.Matches(d))
        return false;
    return true;
}

FinderResult FindWords(const QStringList &words, const FinderCriteria &criteria,
                       const std::function<void(int percent)> &progress)
{
    FinderResult result;
    const WordFinder finder(criteria);
    if (!finder.Problem().isEmpty()) {
        result.message = finder.Problem();
        return result;
    }
    const qsizetype count = words.size();
    for (qsizetype i = 0; i < count; ++i) {
        // The loop body only runs when count is above zero, so the division is sound: at word
        // 25600 of 50000 it reports 51.
        if (progress && i % 1024 == 0)
            progress(static_cast<int>(100 * i / count));
        if (finder.Matches(words[i])) {
            result.results += words[i] + "\r\n";
            ++result.count;
        }
    }
    // The message stays empty whenever at least one word was found.
    if (result.count == 0)
        result.message = NoWordsMatchText();
    return result;
}

QString NoWordsMatchText() { return "No words match the selected criteria."; }

QString WordsFoundText(int count)
{
    return count == 1 ? QString("1 word found:") : QString::number(count) + " words found:";
}

// ---- Cryptoquip ----------------------------------------------------------

QString CryptoquipMessage(const QString &typed)
{
    QString m = typed.toUpper();
    // CR LF is replaced first so that the pair becomes one space rather than two.
    m.replace("\r\n", " ");
    m.replace('\r', ' ');
    m.replace('\n', ' ');
    m.replace('\t', ' ');
    return m;
}

QStringList CryptoquipLines(const QString &message)
{
    QStringList lines;
    QString rest = message;
    while (rest.size() >= 26) {
        qsizetype cut = 25;
        // Lines are cut near 25 characters: "THE QUICK BROWN FOX JUMPS OVER" has a space at index
        // 25, so the first line is "THE QUICK BROWN FOX JUMPS" and "OVER" follows.
        if (rest[25] == ' ') {
            cut = 26;
        } else {
            // Otherwise the cut goes after the last space or hyphen within the first 25
            // characters; a run with neither is cut at 25.
            for (qsizetype i = 24; i >= 0; --i)
                if (rest[i] == ' ' || rest[i] == '-') {
                    cut = i + 1;
                    break;
                }
        }
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut);
    }
    const QString last = rest.trimmed();
    // An empty message still gives one empty line, so the list is never empty.
    if (!last.isEmpty() || lines.isEmpty())
        lines << last;
    return lines;
}

void CryptoquipKey::Set(int i, QChar key)
{
    const QChar up = key.toUpper();
    // A key that is not a letter resets the entry to unknown.
    plain_[i] = up >= 'A' && up <= 'Z' ? up : QChar('_');
}

QString CryptoquipKey::Decode(const QString &text) const
{
    QString out = text;
    for (QChar &c : out)
        if (c >= 'A' && c <= 'Z')
            c = plain_[c.unicode() - 'A'];
    return out;
}

bool CryptoquipKey::Orange(int i) const
{
    // Unknown entries are never flagged, even though many share "_".
    if (plain_[i] == '_')
        return false;
    // An entry is flagged when another code letter maps to the same plain letter.
    for (int j = 0; j < 26; ++j)
        if (j != i && plain_[j] == plain_[i])
            return true;
    return false;
}

bool CryptoquipKey::AnyGreen() const
{
    for (int i = 0; i < 26; ++i)
        if (Green(i))
            return true;
    return false;
}

bool CryptoquipKey::AnyOrange() const
{
    for (int i = 0; i < 26; ++i)
        if (Orange(i))
            return true;
    return false;
}

QStringList CryptoquipKey::PartialWords(const QString &message) const
{
    QStringList listed;
    const int count = WordCount(message);
    for (int n = 1; n <= count; ++n) {
        QString word = NthWord(message, n);
        word.remove("\r\n");
        for (QChar c : QStringLiteral(".!?,:;/()\""))
            word.remove(c);
        auto strip = [](QChar c) { return c == '\'' || c == '-'; };
        qsizetype a = 0, b = word.size();
        while (a < b && strip(word[a]))
            ++a;
        while (b > a && strip(word[b - 1]))
            --b;
        const QString partial = Decode(word.mid(a, b - a));
        // A word is listed only when it still has an unknown letter and at least one guessed
        // letter: "___" and "THE" are both left out.
        bool unknown = partial.contains('_'), letter = false;
        for (QChar c : partial)
            letter = letter || (c >= 'A' && c <= 'Z');
        if (unknown && letter && !listed.contains(partial))
            listed << partial;
    }
    return listed;
}

QString SuggestionsForPartial(const QString &partial, const QStringList &words)
{
    LikePattern pattern;
    for (QChar c : partial) {
        if (c == '_')
            pattern.AddAny();
        else if (c >= 'A' && c <= 'Z')
            pattern.AddOneOf(QString(c) + c.toLower());
        else
            pattern.AddLiteral(c);
    }
    QString out;
    for (const QString &w : words)
        if (w.size() == pattern.MinLength() && pattern.Matches(w))
            out += w + ' ';
    return out;
}

QString PartialLine(const QString &partial, const QString &suggestions)
{
    QString shown = partial;
    shown.replace('_', '-');
    // Each suggestion ends in one space, so counting spaces counts suggestions: "T__" with "the
    // tax " shows "T--: 2".
    return shown + ": " + QString::number(suggestions.count(' '));
}
