/*
 * Computes the least number of snatches that empties a word, reads the word file into word and
 * target pairs, builds the game's messages and runs PalindromeGame. A game calls Restart, then for
 * each word AdvanceLength and DrawWord, then SnatchPiece on each selection until it reports
 * Finished or TooMany, and ResetWord to try the same word again. played_ collects every word put
 * into play and is cleared only by Restart, while total_ is never reset.
 */
#include "games/palindromes.h"

#include "common/lines.h"

#include <algorithm>
#include <cmath>

int LeastSnatches(const QString &word)
{
    const int n = static_cast<int>(word.size());
    if (n == 0)
        return 0;
    // f[i][j]: the least snatches for word[i..j]; an empty range (j < i) is 0.
    std::vector<std::vector<int>> f(n + 1, std::vector<int>(n + 1, 0));
    // An empty range costs nothing: at(k + 1, j) with k = j is the empty tail after the last
    // letter.
    auto at = [&](int i, int j) { return j < i ? 0 : f[i][j]; };
    // Rows run from the last letter back and each row left to right, so every value read for
    // [i..j] lies in a later row and is already filled.
    for (int i = n - 1; i >= 0; --i)
        for (int j = i; j < n; ++j) {
            // The first letter is snatched on its own.
            int best = 1 + at(i + 1, j);
            // Two equal neighbours are a two-letter palindrome taken in one snatch.
            if (i + 1 <= j && word[i] == word[i + 1])
                best = std::min(best, 1 + at(i + 2, j));
            // With letter k equal to letter i, the inside i+1..k-1 is snatched down to its last
            // piece, and letters i and k join that piece as its outer ends at no extra cost. For
            // "aba": alone gives 1 + 2 = 3, but k = 2 gives f("b") + 0 = 1.
            for (int k = i + 2; k <= j; ++k)
                if (word[k] == word[i])
                    best = std::min(best, at(i + 1, k - 1) + at(k + 1, j));
            f[i][j] = best;
        }
    return f[0][n - 1];
}

std::vector<SnatchEntry> ParseSnatchesFile(const QByteArray &bytes, int *skipped)
{
    std::vector<SnatchEntry> entries;
    int bad = 0;
    // A blank line is passed over without being counted. A line with fewer than two words, a
    // non-letter in its word, or a count outside 1..32767 is counted as skipped. Words after the
    // second are ignored.
    for (QString line : ContentLines(bytes)) {
        line.remove('\r');
        if (line.trimmed().isEmpty())
            continue;
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        bool ok = words.size() >= 2;
        SnatchEntry e;
        if (ok) {
            e.word = words[0];
            for (QChar c : e.word)
                ok = ok && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
            bool number = false;
            e.needed = words[1].toInt(&number);
            ok = ok && number && e.needed >= 1 && e.needed <= 32767;
        }
        if (!ok) {
            ++bad;
            continue;
        }
        // Lines after the 1001st good one are still checked, so bad ones are counted, but good
        // ones are dropped without being counted.
        if (static_cast<int>(entries.size()) < SnatchesTableSize)
            entries.push_back(e);
    }
    if (skipped)
        *skipped = bad;
    return entries;
}

QString SnatchesSkippedText(const QString &fileName, int skipped)
{
    // With 1 this reads "1 line of F could not be read and was left out."; with 3 it reads "3
    // lines … were left out."
    return QString("%1 line%2 of %3 could not be read and %4 left out.")
        .arg(skipped)
        .arg(skipped == 1 ? "" : "s")
        .arg(fileName)
        .arg(skipped == 1 ? "was" : "were");
}

QString SnatchesMissingText(const QString &fileName)
{
    return "The word file " + fileName + " could not be read, so the game cannot start.";
}

QString SnatchesNoWordsText(const QString &fileName)
{
    return "The word file " + fileName + " holds no words, so the game cannot start.";
}

QString NotPalindromeText(const QString &piece)
{
    return "'" + piece + "' isn't a palindrome.  Do you want to snatch each letter individually \r\n("
           + QString::number(piece.size()) + " snatches)?";
}

QString SnatchedTooManyText(int used, int needed)
{
    return "You succeeded in reducing the word to nothing in " + QString::number(used)
           + " snatches.  However, it's possible to do it in " + QString::number(needed) + ".  Try again!";
}

QString PalindromesDoneText()
{
    return "Fantastic job!  Your intellect is truly dizzying.  Do you want to start a new game?";
}

QString PalindromesThanksText() { return "Thanks for playing!"; }

PalindromeGame::PalindromeGame(std::vector<SnatchEntry> entries) : entries_(std::move(entries)) {}

void PalindromeGame::Restart()
{
    length_ = SnatchesFirstLength;
    finished_ = 0;
    played_.clear();
}

bool PalindromeGame::HasUnplayed(int length) const
{
    for (const SnatchEntry &e : entries_)
        if (e.word.size() == length && std::find(played_.begin(), played_.end(), e.word) == played_.end())
            return true;
    return false;
}

bool PalindromeGame::AdvanceLength()
{
    // Only a word ended with Finished raises finished_, so a TooMany word does not count towards
    // the four.
    if (finished_ >= SnatchesWordsPerLength) {
        ++length_;
        finished_ = 0;
    }
    // A length whose words are all played counts as done.
    while (length_ <= SnatchesLastLength && !HasUnplayed(length_)) {
        ++length_;
        finished_ = 0;
    }
    return length_ <= SnatchesLastLength;
}

// Needs an unplayed entry of length_, which AdvanceLength returning true assures; otherwise no
// draw matches and the loop never ends.
void PalindromeGame::DrawWord(const RandomFn &random)
{
    const double lines = static_cast<double>(entries_.size());
    for (;;) {
        const std::size_t index = static_cast<std::size_t>(std::floor(random() * lines));
        // An index of entries_.size() or more, as from r = 1, is drawn again.
        if (index >= entries_.size())
            continue;
        const SnatchEntry &e = entries_[index];
        if (e.word.size() == length_ && std::find(played_.begin(), played_.end(), e.word) == played_.end()) {
            Play(e);
            return;
        }
    }
}

void PalindromeGame::Play(const SnatchEntry &entry)
{
    inPlay_ = entry;
    // Recording the word here keeps DrawWord and HasUnplayed from offering it again until Restart.
    played_.push_back(entry.word);
    text_ = entry.word;
    used_ = 0;
}

PalindromeGame::Snatch PalindromeGame::SnatchPiece(int start, int length, bool oneByOne)
{
    if (length <= 0 || start < 0 || start + length > text_.size())
        return Snatch::Nothing;
    const QString piece = text_.mid(start, length);
    // Compares the first half with the piece read backwards, skipping the middle letter of an odd
    // piece. A one-letter piece has an empty half, so it counts as a palindrome.
    const bool palindrome = std::equal(piece.begin(), piece.begin() + piece.size() / 2, piece.rbegin());
    if (!palindrome && !oneByOne)
        return Snatch::NotPalindrome;
    text_ = text_.left(start) + text_.mid(start + length);
    // A non-palindrome such as "abc" taken one by one costs 3.
    used_ += palindrome ? 1 : length;
    if (!text_.isEmpty())
        return Snatch::Snatched;
    // Doing it in fewer snatches than the file says is praised too.
    if (used_ <= inPlay_.needed) {
        ++finished_;
        ++total_;
        return Snatch::Finished;
    }
    return Snatch::TooMany;
}

void PalindromeGame::ResetWord()
{
    // The word stays in played_, so a retry does not free it for a later draw.
    text_ = inPlay_.word;
    used_ = 0;
}
