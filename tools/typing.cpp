/*
 * Holds the display-free logic of a typing tutor: word counting, practice character sets, a
 * falling-letter game, a word-length progression and the result texts. LetterRain keeps a vector
 * of letter slots that Tick moves every 50 ms, calling Spawn, which asks RandomPracticeChar for a
 * caption not already falling; KeyTyped hides hits and Second speeds the game up. FlyingWords
 * decides once, at construction, which lengths from 3 to 18 have enough distinct words. Next then
 * walks those lengths, drawing each word through PickTypingWord with a per-length used string, and
 * Typed moves the count on. Each random value is scaled by a set or list size and floored.
 */
#include "tools/typing.h"

#include "common/lines.h"
#include "common/wordfile.h"

#include <algorithm>
#include <cmath>
#include <set>

int WordsIn(const QString &text)
{
    int count = 0;
    bool inWord = false;
    for (QChar c : text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        // A word is counted at its first non-blank character after a blank or at the start, so "
        // ab  c\n" gives 2 and an empty or all-blank text gives 0.
        if (!blank && !inWord)
            ++count;
        inWord = !blank;
    }
    return count;
}

// ---- Letters -------------------------------------------------------------

QString PracticeCharacters(int sets)
{
    QString chars;
    auto range = [&](char first, char last) {
        for (char c = first; c <= last; ++c)
            chars += QChar(c);
    };
    if (sets & LowerCaseSet)
        range('a', 'z');
    if (sets & UpperCaseSet)
        range('A', 'Z');
    if (sets & NumberSet)
        range('0', '9');
    if (sets & PunctuationSet) {
        // The ASCII runs here plus the two braces leave out '_', '`', '|' and '~'.
        range('!', '/');
        range(':', '@');
        range('[', '^');
        chars += "{}";
    }
    return chars;
}

QString RandomPracticeChar(const QString &set, const QString &captions, const RandomFn &random)
{
    const qsizetype size = set.size();
    if (size == 0)
        return QString();
    auto draw = [&] {
        // Flooring random() times the size and clamping keeps the index inside the set even for a
        // value of 1.0; with 26 characters, 0.5 picks index 13.
        const qsizetype i = static_cast<qsizetype>(std::floor(random() * size));
        return set[std::clamp<qsizetype>(i, 0, size - 1)];
    };
    QChar c;
    // When the falling captions are as long as the set less one, repeats are allowed and the first
    // draw is taken: with 10 characters and 9 caption characters, nothing is avoided.
    if (captions.size() >= size - 1) {
        c = draw();
    } else {
        // At least two characters of the set are free, so a draw finds one
        // soon; a script of numbers that never gives one falls back to the
        // first free character.
        int tries = 0;
        do {
            c = draw();
        } while (captions.contains(c) && ++tries < 100000);
        if (captions.contains(c))
            for (QChar f : set)
                if (!captions.contains(f)) {
                    c = f;
                    break;
                }
    }
    return c == '&' ? QStringLiteral("&&") : QString(c);
}

LetterRain::LetterRain(const QString &set, double width, double height)
    : set_(set), width_(width), height_(height)
{
}

QString LetterRain::Captions() const
{
    QString all;
    for (const FallingLetter &l : letters_)
        all += l.caption;
    return all;
}

int LetterRain::Spawn(const RandomFn &random)
{
    std::size_t index = 0;
    // The free slot is chosen before the caption is drawn, but Captions() joins every slot, hidden
    // ones included, so the old caption of the slot about to be reused still counts as falling.
    while (index < letters_.size() && letters_[index].shown)
        ++index;
    const QString caption = RandomPracticeChar(set_, Captions(), random);
    if (index == letters_.size())
        letters_.emplace_back();
    FallingLetter &l = letters_[index];
    l.caption = caption;
    // A letter starts 300 above the top edge; its left edge keeps a 600 margin on each side, so
    // for a width of 7230 it falls between 600 and 6630.
    l.top = -300;
    l.left = random() * (width_ - 1200) + 600;
    l.shown = true;
    sinceSpawn_ = 0;
    return static_cast<int>(index);
}

bool LetterRain::Tick(const RandomFn &random)
{
    // Each tick adds 0.05, so sinceSpawn_ counts seconds, and at the starting interval of 1.5 a
    // spawn comes about every 30 ticks.
    sinceSpawn_ += 0.05f;
    bool anyShown = false;
    for (const FallingLetter &l : letters_)
        anyShown = anyShown || l.shown;
    // Spawning when nothing is shown means a round never runs with an empty screen, even after
    // every letter was typed.
    if (sinceSpawn_ > interval_ || !anyShown)
        Spawn(random);
    bool landed = false;
    for (FallingLetter &l : letters_) {
        if (!l.shown)
            continue;
        // A letter spawned this tick is already shown, so it moves in the same tick; landing means
        // its top passed height less 300.
        l.top += step_;
        if (l.top > height_ - 300)
            landed = true;
    }
    return landed;
}

void LetterRain::Second()
{
    // Each second the interval shrinks 0.4% and the fall grows 0.5%; after 60 seconds they are
    // about 1.18 and 40.5.
    interval_ *= 0.996f;
    step_ *= 1.005f;
}

void LetterRain::KeepFirstOnly()
{
    // The score, interval and step are left as they are; only the slots are cut back.
    if (letters_.size() > 1)
        letters_.resize(1);
    if (!letters_.empty())
        letters_[0].shown = false;
}

void LetterRain::Restore(const QString &firstCaption)
{
    // The single slot keeps shown at its default false, so it waits to be reused by Spawn while
    // its caption still counts in Captions().
    letters_.clear();
    FallingLetter first;
    first.caption = firstCaption;
    letters_.push_back(first);
}

int LetterRain::KeyTyped(QChar c)
{
    int hit = 0;
    for (FallingLetter &l : letters_)
        if (l.shown && !l.caption.isEmpty() && l.caption[0] == c) {
            l.shown = false;
            ++hit;
        }
    score_ += hit;
    return hit;
}

QString EmptySetText() { return "Please select one or more of the checkboxes."; }

QString LettersEndText(const QString &praise, int score)
{
    return praise + "  Your score was " + QString::number(score) + ".";
}

// ---- Words ---------------------------------------------------------------

namespace {
bool LettersOnly(const QString &word)
{
    for (QChar c : word)
        if (!c.isLetter())
            return false;
    return !word.isEmpty();
}
} // namespace

std::vector<QString> ParseTypingWords(const QByteArray &bytes)
{
    // A limit of size_t(-1) is the largest size_t, so no line is cut off for count.
    return ParseWordFileLines(bytes, static_cast<std::size_t>(-1));
}

std::vector<QString> ParseSentences(const QByteArray &bytes)
{
    std::vector<QString> sentences;
    for (QString &line : ContentLines(bytes))
        if (line.size() >= 2)
            sentences.push_back(std::move(line));
    return sentences;
}

bool TypingLengthPlayable(const std::vector<QString> &words, int length)
{
    std::set<QString> distinct;
    for (const QString &w : words)
        if (w.size() == length && LettersOnly(w))
            distinct.insert(w);
    return distinct.size() >= TypingWordsPerLength;
}

QString PickTypingWord(const std::vector<QString> &words, int length, QString &used, const RandomFn &random)
{
    // used holds earlier picks joined with spaces, so contains tests the word as a substring of
    // that text.
    auto fits = [&](const QString &w) { return w.size() == length && LettersOnly(w) && !used.contains(w); };
    QString fallback;
    // The first fitting word in list order is kept as the answer when random draws find nothing;
    // with no fitting word at all the result is "".
    for (const QString &w : words)
        if (fits(w)) {
            fallback = w;
            break;
        }
    if (fallback.isEmpty())
        return QString();
    const double count = static_cast<double>(words.size());
    QString word;
    for (int tries = 0; tries < 1000000 && word.isEmpty(); ++tries) {
        // Up to a million draws are made; an index at or past the end is skipped.
        const std::size_t i = static_cast<std::size_t>(std::floor(random() * count));
        if (i < words.size() && fits(words[i]))
            word = words[i];
    }
    if (word.isEmpty())
        word = fallback;
    used += word + ' ';
    return word;
}

FlyingWords::FlyingWords(const std::vector<QString> &words) : words_(words), playable_(TypingLastLength + 1, false)
{
    for (int n = TypingFirstLength; n <= TypingLastLength; ++n)
        playable_[n] = TypingLengthPlayable(words_, n);
}

bool FlyingWords::Empty() const
{
    for (int n = TypingFirstLength; n <= TypingLastLength; ++n)
        if (playable_[n])
            return false;
    return true;
}

QString FlyingWords::Next(const RandomFn &random)
{
    // Only Typed raises atLength_, so calling Next again without Typed draws another word at the
    // same length.
    if (atLength_ >= TypingWordsPerLength) {
        ++length_;
        atLength_ = 0;
        used_.clear();
    }
    // Unplayable lengths are skipped; once past 18 the exercise is over and "" comes back.
    while (length_ <= TypingLastLength && !playable_[length_])
        ++length_;
    if (length_ > TypingLastLength)
        return QString();
    return PickTypingWord(words_, length_, used_, random);
}

void FlyingWords::Typed()
{
    ++total_;
    ++atLength_;
}

QString WordsEndText(const QString &praise, int total)
{
    return praise + "  You typed " + QString::number(total) + " words.";
}

QString MissingFileText(const QString &name)
{
    return "The file " + name + " was not found, so this exercise cannot start.";
}

// ---- Sentences and the minute test ----------------------------------------

SentenceColour TypedColour(const QString &typed, const QString &sentence)
{
    // An empty box is a prefix of any sentence, so it shows blue.
    return sentence.startsWith(typed) ? SentenceColour::Blue : SentenceColour::Red;
}

std::optional<int> SentenceSpeed(const QString &text, double seconds)
{
    if (seconds < 1.0)
        return std::nullopt;
    // Words are divided by minutes: 12 words in 30 seconds give floor(12 / 0.5) = 24.
    return static_cast<int>(std::floor(WordsIn(text) / (seconds / 60.0)));
}

QString SentenceSpeedText(int speed, const QString &praise)
{
    return "Your typing speed for that sentence was " + QString::number(speed) + " WPM.  \r\n" + praise;
}

QString TooFastText() { return "That was too fast to time.  Please type the sentence."; }

// The elapsed time is floored: at 12.7 seconds 48 remain, and past 60 the result goes negative.
int WpmSecondsLeft(double seconds) { return WpmTestSeconds - static_cast<int>(std::floor(seconds)); }

QString WpmEndText(const QString &praise, int words)
{
    return praise + "  Your typing speed was " + QString::number(words) + " WPM!";
}
