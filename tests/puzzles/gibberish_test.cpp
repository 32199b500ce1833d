/*
 * Checks the Gibberish puzzle rules: the level table, cleaning of typed or pasted text, the ring
 * built from that text, and the analysis of which words of a level appear, are missing or repeat.
 * Typed text goes through CleanGibberish, then CyclicText, then AnalyzeGibberish, in that order,
 * as Level1 does for level 1. A de Bruijn sequence from the test helper is an independent known
 * answer for every level. The last test covers which keys a full box still takes and the prompt to
 * advance.
 */
#include "puzzles/gibberish.h"
#include "tests/puzzles/debruijn.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {
// Runs the whole pipeline for level 1 (alphabet AB, words of 2, 4 symbols allowed); EXPECT_TRUE is
// used because gtest's ASSERT macros cannot return from a function that returns a value.
GibberishAnalysis Level1(const QString &typed)
{
    GibberishLevel l;
    EXPECT_TRUE(GibberishLevelFor(1, l));
    const QString clean = CleanGibberish(typed, l.totalSymbols);
    return AnalyzeGibberish(CyclicText(clean, l.wordLength, l.totalSymbols), l.alphabet, l.wordLength,
                            l.totalSymbols);
}
} // namespace

TEST(GibberishRules, LevelTable)
{
    struct Case { int level; const char *alphabet; int n, font, total; };
    // In every row total equals the alphabet size to the power n, e.g. ABC with n 3 gives 27 and
    // AB with n 8 gives 256.
    const Case cases[] = {{1, "AB", 2, 18, 4},    {7, "ABC", 3, 18, 27},          {13, "AB", 6, 18, 64},
                          {14, "ABCDEFGHI", 2, 16, 81}, {18, "ABCDE", 3, 14, 125}, {23, "ABCDEF", 3, 10, 216},
                          {26, "ABCDEFGHIJKLMNOP", 2, 10, 256}, {28, "AB", 8, 10, 256}};
    for (const Case &c : cases) {
        GibberishLevel l;
        ASSERT_TRUE(GibberishLevelFor(c.level, l)) << c.level;
        EXPECT_EQ(l.alphabet.toStdString(), c.alphabet) << c.level;
        EXPECT_EQ(l.wordLength, c.n) << c.level;
        EXPECT_EQ(l.fontPoints, c.font) << c.level;
        EXPECT_EQ(l.totalSymbols, c.total) << c.level;
    }
    GibberishLevel l;
    // 0 and 29 lie outside the table and are refused.
    EXPECT_FALSE(GibberishLevelFor(0, l));
    EXPECT_FALSE(GibberishLevelFor(29, l));
}

TEST(GibberishRules, LevelOneAabbEveryBoxExact)
{
    // CyclicText appends the start of the text so words across the end can be read; here one
    // symbol for words of two, giving AABB plus A.
    EXPECT_EQ(CyclicText("AABB", 2, 4).toStdString(), "AABBA");
    const GibberishAnalysis a = Level1("aabb");
    // Each result line ends in CRLF; the windows AA, AB, BB and BA of AABBA cover every word once,
    // listed in alphabet order.
    EXPECT_EQ(a.included.toStdString(), "AA\r\nAB\r\nBA\r\nBB\r\n");
    EXPECT_EQ(a.left.toStdString(), "");
    EXPECT_EQ(a.duplicates.toStdString(), "");
    EXPECT_EQ(a.counts.toStdString(), "Symbol counts\r\n(should have 2 of each):\r\nA: 2\r\nB: 2\r\n\r\n"
                                      "Total symbols in gibberish: 4\r\n\r\nTotal symbols allowed: 4");
    EXPECT_TRUE(a.solved);
}

TEST(GibberishRules, ShortTextsDuplicatesAndStrangers)
{
    // Shorter than the level: searched as it stands, no words across the end.
    const GibberishAnalysis aab = Level1("AAB");
    EXPECT_EQ(aab.included.toStdString(), "AA\r\nAB\r\n");
    EXPECT_EQ(aab.left.toStdString(), "BA BB ");
    EXPECT_FALSE(aab.solved);
    // The count reports the 3 symbols actually typed, not the 4 the level allows.
    EXPECT_NE(aab.counts.indexOf("Total symbols in gibberish: 3\r\n"), -1);
    // Overlapping occurrences count: in the ring ABABA both AB and BA come twice.
    const GibberishAnalysis abab = Level1("ABAB");
    EXPECT_EQ(abab.included.toStdString(), "AB\r\nBA\r\n");
    EXPECT_EQ(abab.left.toStdString(), "AA BB ");
    EXPECT_EQ(abab.duplicates.toStdString(), "AB\r\nBA\r\n");
    EXPECT_FALSE(abab.solved);
    // Symbols outside the alphabet belong to no word but take their place;
    // the ring AXBBA still holds BA across the join.
    const GibberishAnalysis x = Level1("AXBB");
    EXPECT_EQ(x.included.toStdString(), "BA\r\nBB\r\n");
    // X is counted under no letter, so only one A is shown.
    EXPECT_NE(x.counts.indexOf("A: 1\r\nB: 2\r\n"), -1);
}

TEST(GibberishRules, EveryLevelSolvedByADeBruijnSequence)
{
    // A de Bruijn text has exactly k to the n symbols, which must match each level's total.
    for (int level = 1; level <= GibberishLevels; ++level) {
        GibberishLevel l;
        ASSERT_TRUE(GibberishLevelFor(level, l));
        const QString text = DeBruijn(l.alphabet, l.wordLength);
        ASSERT_EQ(text.size(), l.totalSymbols) << level;
        const GibberishAnalysis a =
            AnalyzeGibberish(CyclicText(text, l.wordLength, l.totalSymbols), l.alphabet, l.wordLength, l.totalSymbols);
        EXPECT_TRUE(a.solved) << level;
        EXPECT_TRUE(a.duplicates.isEmpty()) << level;
        // Each distinct word found ends in CRLF, so counting CRLF gives how many were found.
        EXPECT_EQ(a.included.count("\r\n"), l.totalSymbols) << level;
        // One symbol short: the ring is not closed, so something is left.
        const QString shorter = text.left(l.totalSymbols - 1);
        EXPECT_FALSE(AnalyzeGibberish(CyclicText(shorter, l.wordLength, l.totalSymbols), l.alphabet, l.wordLength,
                                      l.totalSymbols)
                         .solved)
            << level;
    }
}

TEST(GibberishRules, TypingAndPasting)
{
    // Cleaning uppercases, drops line breaks and cuts to the limit: abababab with limit 4 keeps
    // ABAB; é and the digit pass through unchanged.
    EXPECT_EQ(CleanGibberish("ab\r\nBa", 10).toStdString(), "ABBA");
    EXPECT_EQ(CleanGibberish("abababab", 4).toStdString(), "ABAB");
    EXPECT_EQ(CleanGibberish(QString::fromUtf8("aé1"), 4), QString::fromUtf8("Aé1"));
    // The first argument marks a key that adds a symbol; such a key is taken only while the length
    // (3) is below the limit (4), other keys always.
    EXPECT_TRUE(GibberishKeyTaken(true, 3, 4));
    EXPECT_FALSE(GibberishKeyTaken(true, 4, 4)) << "a full box takes no more letters";
    EXPECT_TRUE(GibberishKeyTaken(false, 4, 4)) << "but Backspace and the arrows still work";
    // The question names the next level, 3 plus 1, after two spaces.
    EXPECT_EQ(GibberishAdvanceQuestion("Great!", 3).toStdString(), "Great!  Would you like to advance to level 4?");
}
