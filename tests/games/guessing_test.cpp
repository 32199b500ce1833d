/*
 * Checks the pure logic of two word games: Bagels clue checking, secret making, guess-box
 * filtering and scroll sizes, and Hangman word-file parsing, word drawing, length cycling and the
 * guesses of one round. Scripted feeds fixed random values so each draw can be traced by hand,
 * while SeedRandom with ProgramRandom gives a repeatable stream for bulk checks.
 */
#include "games/guessing.h"

#include <gtest/gtest.h>

namespace {
// Random numbers read from a script, one per call.
RandomFn Scripted(std::vector<double> values)
{
    // The counter is shared so every copy of the returned function moves through one script;
    // values.at throws once the script runs out, so an unplanned extra draw fails the test.
    auto at = std::make_shared<std::size_t>(0);
    return [values, at] { return values.at((*at)++); };
}

TEST(Bagels, CluesAgainstSecret1234)
{
    struct Case {
        const char *guess, *answer;
        bool solved;
    } cases[] = {
        {"4321", "PICO PICO PICO PICO ", false},
        {"1243", "PICO PICO FERMI FERMI ", false},
        {"5678", "BAGELS", false},
        {"1234", "YOU GOT IT!", true},
        {"1569", "FERMI ", false},
        {"0123", "PICO PICO PICO ", false},
    };
    // All PICO clues come before all FERMI clues, each followed by a space: for 1243, 4 and 3 are
    // misplaced and 1 and 2 are in place; no shared digit gives BAGELS.
    for (const Case &c : cases) {
        const BagelsVerdict v = CheckBagelsGuess("1234", c.guess);
        EXPECT_TRUE(v.refusal.isEmpty()) << c.guess;
        EXPECT_EQ(v.answer, c.answer) << c.guess;
        EXPECT_EQ(v.solved, c.solved) << c.guess;
    }
}

TEST(Bagels, ShortOrRepeatedGuessesAreRefused)
{
    // Length is checked before repeats, and an empty guess counts as too short.
    EXPECT_EQ(CheckBagelsGuess("1234", "123").refusal, "Please enter four digits.");
    EXPECT_EQ(CheckBagelsGuess("1234", "").refusal, "Please enter four digits.");
    EXPECT_EQ(CheckBagelsGuess("1234", "1123").refusal, "Your guess must have four different digits.");
    EXPECT_EQ(CheckBagelsGuess("1234", "1231").refusal, "Your guess must have four different digits.");
    // A refused guess gets no clue text.
    EXPECT_TRUE(CheckBagelsGuess("1234", "1123").answer.isEmpty());
}

TEST(Bagels, SecretRedrawsRepeatsAndMayStartWithZero)
{
    // 0.05 -> 0, 0.01 -> 0 again (drawn anew), 0.99 -> 9, 0.95 -> 9 again, 0.5 -> 5, 0.31 -> 3.
    EXPECT_EQ(MakeBagelsSecret(Scripted({0.05, 0.01, 0.99, 0.95, 0.5, 0.31})), "0953");
    const RandomFn random = ProgramRandom();
    SeedRandom(7);
    for (int i = 0; i < 200; ++i) {
        const QString s = MakeBagelsSecret(random);
        ASSERT_EQ(s.size(), 4);
        // Each of 200 seeded secrets has four characters and solves when guessed as itself.
        EXPECT_TRUE(CheckBagelsGuess(s, s).solved) << s.toStdString();
    }
}

TEST(Bagels, GuessBoxKeepsFourDigitsOnly)
{
    // Non-digits are dropped and only the first four digits kept, so the 5 in the second case is
    // lost.
    EXPECT_EQ(BagelsGuessText("12a3"), "123");
    EXPECT_EQ(BagelsGuessText(" 9 8-7 6 5"), "9876");
    EXPECT_EQ(BagelsGuessText("x"), "");
}

TEST(Bagels, ScrollRangeBringsTheNewestRowIntoView)
{
    // Nothing scrolls up to seven rows; from eight to nine rows the range grows by 360.
    EXPECT_EQ(BagelsScrollRange(1), 0);
    EXPECT_EQ(BagelsScrollRange(7), 0);
    EXPECT_EQ(BagelsScrollRange(8), 15);
    EXPECT_EQ(BagelsScrollRange(9), 375);
    EXPECT_EQ(BagelsRowTop(8), 2580);
}

// A word file with CR LF, stray spaces, a line that is not a word and an
// entry beyond the drawn range.
std::vector<QString> Fixture()
{
    QByteArray bytes = "apple\r\n ba nana \r\nzz9zz\r\n\r\nhouses\r\n";
    for (int i = 0; i < 600; ++i)
        bytes += "xy\r\n";
    bytes += "seventeenletterss\r\n"; // line 606: never drawn
    return ParseHangmanWords(bytes);
}

TEST(Hangman, WordFileLinesLoseLineEndsAndSpaces)
{
    const std::vector<QString> table = Fixture();
    ASSERT_EQ(table.size(), std::size_t(HangmanTableSize));
    EXPECT_EQ(table[0], "apple");
    // Spaces inside an entry go as well as those around it and the CR LF.
    EXPECT_EQ(table[1], "banana");
    EXPECT_EQ(table[3], "");
    EXPECT_EQ(table[4], "houses");
    EXPECT_FALSE(HangmanUsable(table[2], 5)); // digits are no word
    EXPECT_TRUE(HangmanHasWord(table, 5));
    EXPECT_FALSE(HangmanHasWord(table, 17));
    // Bare LF also ends a line, and a short file yields one entry per line.
    EXPECT_EQ(ParseHangmanWords("one\ntwo").size(), 2u);
}

TEST(Hangman, DrawTakesOnlyUsableEntriesOfTheLength)
{
    const std::vector<QString> table = Fixture();
    // floor(560 r): 2 (zz9zz, no word), 559 (xy), 0 (apple).
    EXPECT_EQ(DrawHangmanWord(table, 5, Scripted({2.5 / 560, 559.5 / 560, 0.0})), "APPLE");
    // The first value picks apple, the wrong length, so a second draw lands on index 1.
    EXPECT_EQ(DrawHangmanWord(table, 6, Scripted({0.0, 1.5 / 560})), "BANANA");
}

TEST(Hangman, LengthsRunFiveToEighteenAndSkipLengthsWithoutWords)
{
    std::vector<QString> all;
    for (int length = 3; length <= 18; ++length)
        all.push_back(QString(length, 'a'));
    // Starting from HangmanFirstLength lands on 5, so the words of 3 and 4 letters are never used,
    // and after 18 the cycle wraps to 5.
    int length = HangmanLengthFrom(all, HangmanFirstLength);
    std::vector<int> seen{length};
    for (int i = 0; i < 14; ++i)
        seen.push_back(length = NextHangmanLength(all, length));
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 5}));

    const std::vector<QString> table = Fixture(); // words of 5 and 6 only
    EXPECT_EQ(NextHangmanLength(table, 5), 6);
    EXPECT_EQ(NextHangmanLength(table, 6), 5);
    // No entry is usable, one having digits and the other only two letters, so 0 means no length
    // at all.
    EXPECT_EQ(HangmanLengthFrom({"a1b2c", "xy"}, 5), 0);
}

TEST(Hangman, RoundFillsRepeatsIgnoresTriedLettersAndHangsAtEleven)
{
    HangmanRound round("APPLE");
    // Guesses are letter indexes from 0, not characters.
    EXPECT_EQ(round.Guess('P' - 'A'), HangmanRound::Result::Hit);
    EXPECT_EQ(round.Shown(), "_PP__");
    EXPECT_EQ(round.Guess('P' - 'A'), HangmanRound::Result::Ignored);
    EXPECT_EQ(round.Guess('Z' - 'A'), HangmanRound::Result::Miss);
    // A repeated letter, hit or miss, is ignored and adds no miss, so two Z guesses leave one
    // miss.
    EXPECT_EQ(round.Guess('Z' - 'A'), HangmanRound::Result::Ignored);
    EXPECT_EQ(round.Misses(), 1);
    EXPECT_EQ(round.Guess('A' - 'A'), HangmanRound::Result::Hit);
    EXPECT_EQ(round.Guess('L' - 'A'), HangmanRound::Result::Hit);
    // Found, not Hit, marks the guess that reveals the last letter.
    EXPECT_EQ(round.Guess('E' - 'A'), HangmanRound::Result::Found);
    EXPECT_EQ(round.Shown(), "APPLE");

    HangmanRound lost("APPLE");
    const QString wrong = "BCDFGHIJKMN";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lost.Guess(wrong[i].unicode() - 'A'), HangmanRound::Result::Miss) << i;
    // The eleventh miss hangs; from then on even a letter of the word is ignored.
    EXPECT_EQ(lost.Guess(wrong[10].unicode() - 'A'), HangmanRound::Result::Hanged);
    EXPECT_EQ(lost.Guess('A' - 'A'), HangmanRound::Result::Ignored);
    // Sentences in the lost text are separated by two spaces.
    EXPECT_EQ(HangmanLostText(lost.Word()),
              "Sorry!  Hangman is hanged!  The answer was APPLE.  Do you want to try again?");
}
} // namespace
