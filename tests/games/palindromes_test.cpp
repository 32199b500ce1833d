/*
 * Checks the least number of palindrome snatches that empty a word, the shipped word list and
 * PalindromeGame's turn flow. LeastSnatches is compared with SearchSnatches, an exhaustive
 * breadth-first search, on hand-picked words and on the short words of Snatches.txt. The game
 * tests drive SnatchPiece(start, length, confirmed), with Scripted draws making DrawWord pick
 * known entries.
 */
#include "games/palindromes.h"

#include <QFile>
#include <QSet>
#include <deque>
#include <map>
#include <gtest/gtest.h>
#include <QHash>

namespace {
RandomFn Scripted(std::vector<double> values)
{
    auto at = std::make_shared<std::size_t>(0);
    // vector::at throws once the script is used up.
    return [values, at] { return values.at((*at)++); };
}

// The least snatches by breadth-first search over the strings that remain.
int SearchSnatches(const QString &word)
{
    // The hash doubles as the visited set, keeping the first, smallest depth.
    QHash<QString, int> depth{{word, 0}};
    std::deque<QString> queue{word};
    while (!queue.empty()) {
        const QString s = queue.front();
        queue.pop_front();
        if (s.isEmpty())
            return depth[s];
        for (int i = 0; i < s.size(); ++i)
            for (int j = i + 1; j <= s.size(); ++j) {
                const QString piece = s.mid(i, j - i);
                bool palindrome = true;
                for (int k = 0; k < piece.size() / 2 && palindrome; ++k)
                    palindrome = piece[k] == piece[piece.size() - 1 - k];
                if (!palindrome)
                    continue;
                const QString rest = s.left(i) + s.mid(j);
                if (!depth.contains(rest)) {
                    depth.insert(rest, depth[s] + 1);
                    queue.push_back(rest);
                }
            }
    }
    return -1;
}

// Removing a middle piece lets its neighbours meet, so the count can beat a split into
// palindromes: ABCA splits into four pieces but goes in two snatches, B then ACA.
TEST(Snatches, LeastSnatchesIsNotAPalindromePartition)
{
    struct Case {
        const char *word;
        int least;
    } cases[] = {
        {"A", 1}, {"ABCA", 2}, {"ABA", 1}, {"ABC", 3}, {"AABB", 2}, {"ABCBA", 1},
        {"ABACABA", 1}, {"ABAB", 2}, {"BANANA", 2}, {"ABCDCBEA", 2}, {"", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LeastSnatches(c.word), c.least) << c.word;
        if (*c.word)
            EXPECT_EQ(SearchSnatches(c.word), c.least) << c.word;
    }
}

TEST(Snatches, ShippedFileMatchesTheRecurrenceAndTheSearch)
{
    QFile f("Snatches.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    int skipped = -1;
    const std::vector<SnatchEntry> entries = ParseSnatchesFile(bytes, &skipped);
    EXPECT_EQ(skipped, 0);
    // Every newline in the file comes as part of \r\n.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    std::map<int, int> perLength;
    QSet<QString> words;
    for (const SnatchEntry &e : entries) {
        // Each entry is upper-case, unique, agrees with the recurrence and needs at most its
        // length minus 2; words up to 12 letters are also searched.
        EXPECT_EQ(e.word, e.word.toUpper());
        EXPECT_FALSE(words.contains(e.word)) << e.word.toStdString();
        words.insert(e.word);
        EXPECT_EQ(LeastSnatches(e.word), e.needed) << e.word.toStdString();
        EXPECT_LE(e.needed, e.word.size() - 2) << e.word.toStdString();
        if (e.word.size() <= 12)
            EXPECT_EQ(SearchSnatches(e.word), e.needed) << e.word.toStdString();
        ++perLength[static_cast<int>(e.word.size())];
    }
    for (int length = SnatchesFirstLength; length <= SnatchesLastLength; ++length)
        EXPECT_EQ(perLength[length], 60) << length;
    EXPECT_LE(entries.size(), std::size_t(SnatchesTableSize));
}

TEST(Snatches, FileReaderSkipsLinesThatAreNotWordAndCount)
{
    int skipped = 0;
    // Skipped: BAD without a count, AB1 with a digit, LEVEL with a count of 0 and XY with a
    // non-numeric count; the blank line is not counted, and NOON is kept despite its extra word.
    const auto entries = ParseSnatchesFile("ABCA 2\r\nBAD\r\nAB1 2\r\nLEVEL 0\r\nNOON 1 extra\r\n\r\nXY x\r\n", &skipped);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].word, "ABCA");
    EXPECT_EQ(entries[0].needed, 2);
    EXPECT_EQ(entries[1].word, "NOON");
    EXPECT_EQ(skipped, 4);
}

TEST(Palindromes, AbcaByBThenAcaIsPraisedAndAbcOneByOneIsTooMany)
{
    PalindromeGame game;
    game.Play({"ABCA", 2});
    // (1, 1) is start and length: the B goes, leaving ACA.
    EXPECT_EQ(game.SnatchPiece(1, 1, false), PalindromeGame::Snatch::Snatched);
    EXPECT_EQ(game.Text(), "ACA");
    EXPECT_EQ(game.SnatchPiece(0, 3, false), PalindromeGame::Snatch::Finished);
    EXPECT_EQ(game.FinishedAtLength(), 1);

    game.Play({"ABCA", 2});
    EXPECT_EQ(game.SnatchPiece(0, 3, false), PalindromeGame::Snatch::NotPalindrome);
    EXPECT_EQ(NotPalindromeText("ABC"),
              "'ABC' isn't a palindrome.  Do you want to snatch each letter individually \r\n(3 snatches)?");
    // Confirmed, the non-palindrome ABC goes letter by letter for 3 snatches, leaving A; the
    // fourth is over the 2 needed.
    EXPECT_EQ(game.SnatchPiece(0, 3, true), PalindromeGame::Snatch::Snatched);
    EXPECT_EQ(game.SnatchPiece(0, 1, false), PalindromeGame::Snatch::TooMany);
    EXPECT_EQ(game.Used(), 4);
    EXPECT_EQ(game.FinishedAtLength(), 1);
}

TEST(Palindromes, SnatchOutcomes)
{
    std::vector<SnatchEntry> entries{{"ABCAB", 3}, {"LEVEL", 1}, {"ABCDE", 5}};
    PalindromeGame game(entries);
    game.Restart();
    ASSERT_TRUE(game.AdvanceLength());
    game.DrawWord(Scripted({0.0}));
    EXPECT_EQ(game.Text(), "ABCAB");
    EXPECT_EQ(game.SnatchPiece(2, 1, false), PalindromeGame::Snatch::Snatched); // C
    EXPECT_EQ(game.Text(), "ABAB");
    EXPECT_EQ(game.SnatchPiece(0, 3, false), PalindromeGame::Snatch::Snatched); // ABA
    EXPECT_EQ(game.SnatchPiece(0, 1, false), PalindromeGame::Snatch::Finished); // B
    EXPECT_EQ(game.Used(), 3);
    EXPECT_EQ(game.Total(), 1);

    // An overstated count beaten is praised too; more than needed is told so.
    game.DrawWord(Scripted({0.0, 0.9})); // ABCAB is played: ABCDE
    EXPECT_EQ(game.Text(), "ABCDE");
    EXPECT_EQ(game.SnatchPiece(0, 3, false), PalindromeGame::Snatch::NotPalindrome);
    EXPECT_EQ(game.Text(), "ABCDE");
    // The confirmed ABC costs 3, the empty piece costs nothing, and the confirmed DE brings the
    // total to 5, the stated count.
    EXPECT_EQ(game.SnatchPiece(0, 3, true), PalindromeGame::Snatch::Snatched);
    EXPECT_EQ(game.Used(), 3);
    EXPECT_EQ(game.SnatchPiece(0, 0, false), PalindromeGame::Snatch::Nothing);
    EXPECT_EQ(game.SnatchPiece(0, 2, true), PalindromeGame::Snatch::Finished);

    // 0.4 of three entries points at the second, LEVEL.
    game.DrawWord(Scripted({0.4})); // LEVEL
    EXPECT_EQ(game.SnatchPiece(0, 1, false), PalindromeGame::Snatch::Snatched);
    EXPECT_EQ(game.SnatchPiece(0, 3, false), PalindromeGame::Snatch::Snatched); // EVE
    EXPECT_EQ(game.SnatchPiece(0, 1, false), PalindromeGame::Snatch::TooMany);
    EXPECT_EQ(SnatchedTooManyText(3, 1),
              "You succeeded in reducing the word to nothing in 3 snatches.  However, it's possible to do it in 1.  "
              "Try again!");
    // ResetWord restores the word and zeroes Used, but it stays among the three played.
    game.ResetWord();
    EXPECT_EQ(game.Text(), "LEVEL");
    EXPECT_EQ(game.Used(), 0);
    EXPECT_EQ(game.Played().size(), 3u);
}

TEST(Palindromes, LengthsAdvanceAfterFourWordsAndWordsNeverRepeat)
{
    std::vector<SnatchEntry> entries;
    for (int length = SnatchesFirstLength; length <= SnatchesLastLength; ++length)
        for (int i = 0; i < 5; ++i)
            entries.push_back({QString(length - 1, 'A') + QChar('B' + i), 2});
    PalindromeGame game(entries);
    game.Restart();
    const RandomFn random = ProgramRandom();
    SeedRandom(3);
    QSet<QString> seen;
    for (int word = 0; word < 48; ++word) {
        ASSERT_TRUE(game.AdvanceLength()) << word;
        // The length rises after every four words; after the 48 words here AdvanceLength reports
        // no length left.
        EXPECT_EQ(game.Length(), SnatchesFirstLength + word / 4);
        game.DrawWord(random);
        EXPECT_FALSE(seen.contains(game.Text()));
        seen.insert(game.Text());
        EXPECT_EQ(game.SnatchPiece(0, game.Text().size() - 1, false), PalindromeGame::Snatch::Snatched);
        EXPECT_EQ(game.SnatchPiece(0, 1, false), PalindromeGame::Snatch::Finished);
    }
    EXPECT_FALSE(game.AdvanceLength());
    // Restart makes lengths available again while Total keeps the 48 finished words.
    game.Restart();
    EXPECT_TRUE(game.AdvanceLength());
    EXPECT_EQ(game.Total(), 48);
}
} // namespace
