/*
 * Checks the small text and number helpers: words split at runs of spaces, items split at runs of
 * one separator character, short string transformations, angles, the prime and permutation tables,
 * SafeCInt and folder listings. BuildPrimeTable and BuildPermutationTable fill globals that the
 * checks after them read, so they are called first.
 */
#include "common/textutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Words, SeparatedByRunsOfSpaces)
{
    const QString text = "  red  green ";
    EXPECT_EQ(NthWord(text, 2), "green");
    EXPECT_EQ(NthWord(text, 0), "red");
    EXPECT_EQ(NthWord(text, 3), "");
    EXPECT_EQ(WordCount(text), 2);
    EXPECT_EQ(WordCount(""), 0);
    EXPECT_TRUE(HasWord("a bb ccc", "bb"));
    EXPECT_FALSE(HasWord("a bb ccc", "b"));
    // DistinctWords keeps the first of each repeated word in order, each followed by a space.
    EXPECT_EQ(DistinctWords("to be or not to be"), "to be or not ");
}

TEST(Items, SeparatedByRunsOfOneCharacter)
{
    // Empty items between separators are skipped, so ",a,,b," has two items and item 2 is "b".
    EXPECT_EQ(NthItem(",a,,b,", 2, ','), "b");
    EXPECT_EQ(ItemCount(",a,,b,", ','), 2);
    // Removing item 2 of "x,y,z" drops "y", so items count from 1.
    EXPECT_EQ(RemoveItem("x,y,z", 2, ','), "x,z");
    EXPECT_EQ(RemoveItem("x", 1, ','), "");
    // Mode 0 ignores case; mode 1 compares character codes, so "Fig" comes before "apple".
    EXPECT_EQ(SortItems("pear,apple,Fig", ',', 0), "apple,Fig,pear");
    EXPECT_EQ(SortItems("pear,apple,Fig", ',', 1), "Fig,apple,pear");
    EXPECT_EQ(SortItems("b,A,a,B", ',', 0), "A,a,b,B"); // the first of equal items wins
}

TEST(Texts, SmallTransformations)
{
    EXPECT_EQ(PadRight("abc", 5), "abc  ");
    // PadRight also cuts a longer text to the width.
    EXPECT_EQ(PadRight("abcdef", 3), "abc");
    // IsPalindrome compares case-sensitively.
    EXPECT_FALSE(IsPalindrome("Abba"));
    EXPECT_TRUE(IsPalindrome("abba"));
    EXPECT_TRUE(IsPalindrome(""));
    // NormalizeWord lowercases and drops the apostrophe and the hyphens.
    EXPECT_EQ(NormalizeWord("Don't"), "dont");
    EXPECT_EQ(NormalizeWord("Mother-in-law"), "motherinlaw");
    EXPECT_EQ(SortLetters("banana"), "aaabnn");
    EXPECT_EQ(Capitalize("word"), "Word");
    EXPECT_EQ(Capitalize(""), "");
    EXPECT_TRUE(StartsWith("abc", ""));
    EXPECT_TRUE(EndsWith("abc", "bc"));
    EXPECT_EQ(TrimSuffix("file.txt", ".txt"), "file");
    EXPECT_EQ(TrimSuffix("file.txt", ".rss"), "file.txt");
}

TEST(Numbers, AnglesPrimesPermutations)
{
    // (1, -1) gives 3π/4 and (-1, 1) gives -π/4; the two axes give π/2 and 3π/2, and (0, 0) gives
    // 0.
    EXPECT_NEAR(AngleOf(1, -1), 2.3561945f, 1e-6);
    EXPECT_NEAR(AngleOf(-1, 1), -0.78539816f, 1e-6);
    EXPECT_FLOAT_EQ(AngleOf(1, 0), 1.5707964f);
    EXPECT_FLOAT_EQ(AngleOf(-1, 0), 4.712389f);
    EXPECT_FLOAT_EQ(AngleOf(0, 0), 0.0f);
    BuildPrimeTable();
    // The table holds every prime up to 39989, 4203 of them.
    EXPECT_EQ(PrimeCount, 4203);
    EXPECT_EQ(Primes.back(), 39989);
    EXPECT_TRUE(IsPrime(2));
    EXPECT_FALSE(IsPrime(1));
    EXPECT_FALSE(IsPrime(39989 * 2));
    // 1000003 lies beyond the table yet is still found prime.
    EXPECT_TRUE(IsPrime(1000003));
    EXPECT_FALSE(IsPrime(1599120121 - 2 * 39989)); // 39989 * 39987
    BuildPermutationTable();
    EXPECT_EQ((std::vector<int>{Permutations4[0][0], Permutations4[0][1], Permutations4[0][2], Permutations4[0][3]}),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ((std::vector<int>{Permutations4[23][0], Permutations4[23][1], Permutations4[23][2], Permutations4[23][3]}),
              (std::vector<int>{3, 2, 1, 0}));
    // Row 1 swaps the last two entries of row 0, so its third entry is 3.
    EXPECT_EQ(Permutations4[1][2], 3);
    EXPECT_EQ(MaxOf(3, 7), 7);
    EXPECT_EQ(MinOf(2.5, -1.0), -1.0);
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
}

TEST(Numbers, SafeCInt)
{
    struct Case { QVariant value; int expected; };
    // Text is trimmed and some number words are read ("two", "SIX"). Results outside -32768..32767
    // give 0, so "40000" is 0 and 32767.6, which rounds to 32768, is 0 while 32767.4 gives 32767;
    // halves round to even and a null variant gives 0.
    const Case cases[] = {
        {QString(" two "), 2}, {QString("40000"), 0}, {QString("2.5"), 2}, {QString("3.5"), 4},
        {QString("SIX"), 6},   {QString("seven"), 0}, {QVariant(), 0},      {-32768, -32768},
        {32767.4, 32767},      {32767.6, 0},          {QString("none"), 0}, {QString("-12"), -12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SafeCInt(c.value), c.expected) << c.value.toString().toStdString();
}

TEST(Folders, ListsOrdinaryFilesKeepingCommas)
{
    QTemporaryDir dir;
    for (const char *name : {"a,b.rss", "plain.txt", ".hidden"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(dir.path()).mkdir("sub");
    auto names = ListFolderFileNames(dir.path());
    // Sorted so the comparison does not depend on listing order.
    std::sort(names.begin(), names.end());
    // The hidden file and the subfolder are left out, and the comma in "a,b.rss" is kept.
    EXPECT_EQ(names, (std::vector<QString>{"a,b.rss", "plain.txt"}));
    QTemporaryDir empty;
    // An empty folder lists as "".
    EXPECT_EQ(ListFolderFiles(empty.path()), "");
}
