/*
 * Builds a level's alphabet, word length, font size and ring length from a fixed table, and checks
 * typed text against the words it must contain. CleanGibberish gives the typed text, CyclicText
 * closes it into a ring once it is full, and AnalyzeGibberish reads that ring to fill the
 * statistics strings. The last two functions only decide key handling and wording.
 */
#include "puzzles/gibberish.h"

#include "common/textutil.h"

#include <vector>

bool GibberishLevelFor(int level, GibberishLevel &out)
{
    // Rows are ordered so the ring length k^n never falls from one level to the next, from 4 at
    // level 1 to 256 at level 28.
    struct Row { const char *alphabet; int n, font; };
    static constexpr Row rows[GibberishLevels] = {
        {"AB", 2, 18},         {"AB", 3, 18},           {"ABC", 2, 18},           {"ABCD", 2, 18},
        {"AB", 4, 18},         {"ABCDE", 2, 18},        {"ABC", 3, 18},           {"AB", 5, 18},
        {"ABCDEF", 2, 18},     {"ABCDEFG", 2, 18},      {"ABCDEFGH", 2, 18},      {"ABCD", 3, 18},
        {"AB", 6, 18},         {"ABCDEFGHI", 2, 16},    {"ABC", 4, 16},           {"ABCDEFGHIJ", 2, 16},
        {"ABCDEFGHIJK", 2, 16}, {"ABCDE", 3, 14},       {"AB", 7, 14},            {"ABCDEFGHIJKL", 2, 12},
        {"ABCDEFGHIJKLM", 2, 12}, {"ABCDEFGHIJKLMN", 2, 12}, {"ABCDEF", 3, 10},   {"ABCDEFGHIJKLMNO", 2, 10},
        {"ABC", 5, 10},        {"ABCDEFGHIJKLMNOP", 2, 10}, {"ABCD", 4, 10},      {"AB", 8, 10},
    };
    if (level < 1 || level > GibberishLevels)
        return false;
    const Row &r = rows[level - 1];
    out.alphabet = QString::fromLatin1(r.alphabet);
    out.wordLength = r.n;
    out.fontPoints = r.font;
    // k^n by repeated multiplication: level 7, ABC with n = 3, gives 27.
    out.totalSymbols = 1;
    for (int i = 0; i < r.n; ++i)
        out.totalSymbols *= static_cast<int>(out.alphabet.size());
    return true;
}

QString CyclicText(const QString &typed, int wordLength, int totalSymbols)
{
    // Example: n = 2 over AB with AABB typed (4 of 4) becomes AABBA, so BA across the join is
    // found; shorter text is left as it is.
    if (typed.size() == totalSymbols)
        return typed + typed.left(wordLength - 1);
    return typed;
}

GibberishAnalysis AnalyzeGibberish(const QString &cyclicText, const QString &alphabet, int wordLength,
                                   int totalSymbols)
{
    GibberishAnalysis a;
    const int k = static_cast<int>(alphabet.size());
    // Every word in odometer order: the last digit turns fastest.
    std::vector<int> digits(wordLength, 0);
    for (;;) {
        QString word;
        for (int d : digits)
            word += alphabet[d];
        // The second search starts one past the first hit, so overlapping copies, such as AA twice
        // in AAA, count as duplicates.
        const qsizetype first = cyclicText.indexOf(word);
        if (first >= 0) {
            a.included += word + "\r\n";
            if (cyclicText.indexOf(word, first + 1) >= 0)
                a.duplicates += word + "\r\n";
        } else {
            a.left += word + " ";
        }
        // A digit that reaches k resets to 0 and carries left; once the first digit carries, i
        // drops below 0 and every word has been tried, e.g. AA, AB, BA, BB for AB with n = 2.
        int i = wordLength - 1;
        while (i >= 0 && ++digits[i] == k)
            digits[i--] = 0;
        if (i < 0)
            break;
    }
    // Only the first totalSymbols characters are counted, so the repeated join is not counted
    // twice; a full ring has k^(n-1) of each symbol.
    const QString counted = cyclicText.left(totalSymbols);
    a.counts = "Symbol counts\r\n(should have " + QString::number(totalSymbols / k) + " of each):\r\n";
    for (QChar symbol : alphabet)
        a.counts += QString(symbol) + ": " + QString::number(counted.count(symbol)) + "\r\n";
    a.counts += "\r\nTotal symbols in gibberish: "
                + QString::number(MinOf(static_cast<int>(cyclicText.size()), totalSymbols))
                + "\r\n\r\nTotal symbols allowed: " + QString::number(totalSymbols);
    a.solved = a.left.isEmpty();
    return a;
}

QString CleanGibberish(const QString &text, int totalSymbols)
{
    QString out;
    for (QChar c : text) {
        if (c == '\r' || c == '\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            continue;
        out += (c >= 'a' && c <= 'z') ? c.toUpper() : c;
    }
    return out.left(totalSymbols);
}

bool GibberishKeyTaken(bool insertsText, int length, int totalSymbols)
{
    return !insertsText || length < totalSymbols;
}

QString GibberishAdvanceQuestion(const QString &praise, int level)
{
    return praise + "  Would you like to advance to level " + QString::number(level + 1) + "?";
}
