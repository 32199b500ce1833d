/*
 * Tests the phone-keypad spelling game: turning letters into keypad digits, finding the words
 * whose letters fit a digit string, drawing puzzles, judging typed answers and stepping through
 * lengths and modes. PhoneWords is built from a dictionary and a shorter mini list. Its Answers,
 * MiniCount, NewPuzzle and Playable are checked first against the small fixed lists here, then
 * against the shipped DictionaryWords and MiniWords that LoadWordLists fills. Random draws arrive
 * through a RandomFn, either Scripted for an exact sequence or ProgramRandom after SeedRandom for
 * repeatable runs.
 */
#include "games/phonespell.h"

#include "common/settings.h"
#include "common/textutil.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// Returns draws in the given order. The position lives in a shared_ptr, so every copy of the
// returned function advances the same counter. values.at throws if the code under test asks for
// more draws than were scripted, which fails the test.
RandomFn Scripted(std::vector<double> values)
{
    auto at = std::make_shared<std::size_t>(0);
    return [values, at] { return values.at((*at)++); };
}

// "act", "bat" and "cat" all spell 228, and "gone", "good", "home" and "hood" all spell 4663;
// "zebra" is the only five-letter word.
const QStringList Dictionary{"act", "bat", "cat", "dog", "fog", "gone", "good", "home", "hood", "zebra"};
// Gives 228 two matches (bat, cat) and 4663 three (gone, good, home), and gives 93272 none.
const QStringList Mini{"bat", "cat", "dog", "gone", "good", "home"};

TEST(PhoneSpell, DigitsOfWordsKeepOtherCharacters)
{
    EXPECT_EQ(DigitsOf("cat"), "228");
    EXPECT_EQ(DigitsOf("Cat"), "228");
    // The hyphen passes through unchanged: q→7, u→8, i→4 and each z→9.
    EXPECT_EQ(DigitsOf("quiz-zy"), "7849-99");
    EXPECT_EQ(DigitsOf("pqrs tuv wxyz"), "7777 888 9999");
}

TEST(PhoneSpell, MatchesFitLetterByLetterWithCaseCounting)
{
    // Each match is followed by one space and kept in list order.
    EXPECT_EQ(MatchingWords("228", Dictionary), "act bat cat ");
    // A capitalised entry does not match, so only the lowercase "cat" is returned.
    EXPECT_EQ(MatchingWords("228", {"Cat", "cat"}), "cat ");
    // A 1 carries no letters, so no word fits, and the result is empty rather than a lone space.
    EXPECT_EQ(MatchingWords("2281", Dictionary), "");
    const PhoneWords words(Dictionary, Mini);
    // MiniWords first, then the dictionary's, without repeats.
    EXPECT_EQ(words.Answers("228"), "bat cat act ");
    // The mini list gives gone, good and home; the dictionary adds only hood, because its other
    // matches are already present.
    EXPECT_EQ(words.Answers("4663"), "gone good home hood ");
    EXPECT_EQ(words.Answers("93272"), "zebra ");
    EXPECT_EQ(words.MiniCount("93272"), 0);
    EXPECT_EQ(words.MiniCount("4663"), 3);
}

TEST(PhoneSpell, PuzzlesDrawWordsOrDigitsUntilEnoughMiniWordsMatch)
{
    const PhoneWords words(Dictionary, Mini);
    // zebra (5 letters, not 3): three random digits 2,2,8 -> "228" has two MiniWords.
    EXPECT_EQ(words.NewPuzzle(3, 2, Scripted({0.95, 0.01, 0.01, 6.5 / 8})), "228");
    // act -> "228" at once.
    EXPECT_EQ(words.NewPuzzle(3, 1, Scripted({0.05})), "228");
    // 4663 has three mini matches, enough for mode 2.
    EXPECT_TRUE(words.Playable(4, 2));
    EXPECT_FALSE(words.Playable(5, 1)); // zebra has no MiniWords partner
    // Neither small list holds a two-letter word.
    EXPECT_FALSE(words.Playable(2, 1));
    SeedRandom(11);
    const RandomFn random = ProgramRandom();
    // With these lists, 4663 is the only four-digit string that has at least two mini matches, so
    // every seeded draw must give it.
    for (int i = 0; i < 50; ++i) {
        const QString d = words.NewPuzzle(4, 2, random);
        EXPECT_EQ(d, "4663");
    }
}

TEST(PhoneSpell, ShippedListsGivePuzzlesWithoutZeroOrOneAtEveryLengthAndMode)
{
    // The lists are reset and loaded again, so this test checks the shipped files.
    ResetWordListsForTests();
    ASSERT_TRUE(LoadWordLists());
    const PhoneWords words(DictionaryWords, MiniWords);
    SeedRandom(5);
    const RandomFn random = ProgramRandom();
    for (int mode = 1; mode <= 2; ++mode)
        for (int length = PhoneFirstLength; length <= PhoneLastLength; ++length) {
            // Lengths that a mode cannot play are skipped here; the last two checks pin two cases
            // that must be playable.
            if (!words.Playable(length, mode))
                continue;
            for (int i = 0; i < 5; ++i) {
                const QString d = words.NewPuzzle(length, mode, random);
                ASSERT_EQ(d.size(), length);
                EXPECT_FALSE(d.contains('0') || d.contains('1')) << d.toStdString();
                // Every word ends in a space, so counting spaces counts the matching mini words.
                EXPECT_GE(MatchingWords(d, MiniWords).count(' '), mode) << d.toStdString();
                // Mini matches come first, then dictionary matches, with repeats removed.
                EXPECT_EQ(words.Answers(d),
                          DistinctWords(MatchingWords(d, MiniWords) + MatchingWords(d, DictionaryWords)));
            }
        }
    EXPECT_TRUE(words.Playable(2, 1));
    EXPECT_TRUE(words.Playable(7, 2));
}

TEST(PhoneSpell, ShippedListsOfferNoAbbreviationsOrRareTwoLetterWords)
{
    ResetWordListsForTests();
    ASSERT_TRUE(LoadWordLists());
    const PhoneWords words(DictionaryWords, MiniWords);
    struct Case {
        const char *digits, *answers;
    } cases[] = {
        {"76", "so "},    // not "rm"
        {"46", "go in "}, // not "ho" or "gm"
        {"66", "no on "}, // not "mm" or "mo"
        {"86", "to "},    // not "um"
        {"38", ""},       // not "ft"
    };
    for (const Case &c : cases)
        EXPECT_EQ(words.Answers(c.digits), c.answers) << c.digits;
    // Each of these words must be missing from both lists.
    for (const char *gone : {"etc", "mph", "xii", "clxiv", "tbsp"})
        EXPECT_FALSE(DictionaryWords.contains(gone) || MiniWords.contains(gone)) << gone;
}

TEST(PhoneSpell, CheckingOneAndTwoWords)
{
    const QString answers = "bat cat act ";
    using O = PhoneCheck::Outcome;
    struct Case {
        int mode;
        const char *first, *second;
        O outcome;
        const char *message;
    } cases[] = {
        {1, "cat", "", O::Right, ""},
        {1, "act", "", O::Right, ""},
        {1, "Cat", "", O::Wrong, "Sorry.  Try again!"},
        {1, "", "", O::Wrong, "Sorry.  Try again!"},
        {1, "cat bat", "", O::Wrong, "Sorry.  Try again!"},
        {2, "cat", "cat", O::SameWord, "That's the same word twice!  Try again."},
        {2, "cat", "bat", O::Right, ""},
        {2, "cat", "cow", O::SecondWrong, "\"cat\" is correct, but \"cow\" is not.  Try again!"},
        {2, "cow", "bat", O::FirstWrong, "\"bat\" is correct, but \"cow\" is not.  Try again!"},
        {2, "cow", "pig", O::Wrong, "Sorry.  Try again!"},
    };
    // Mode 1 accepts one word exactly as it stands in answers, so "Cat" and "cat bat" fail. In
    // mode 2 the correct word is quoted first when only one of the two is right.
    for (const Case &c : cases) {
        const PhoneCheck check = CheckPhoneAnswer(c.mode, answers, c.first, c.second);
        EXPECT_EQ(check.outcome, c.outcome) << c.first << " " << c.second;
        EXPECT_EQ(check.message, c.message) << c.first << " " << c.second;
    }
}

TEST(PhoneSpell, AnswerTexts)
{
    // A single answer gets a sentence that quotes the word without its trailing space.
    EXPECT_EQ(PhoneAnswersText("93272", "zebra "), "With the numbers 93272, you can spell the word \"zebra.\"");
    EXPECT_EQ(PhoneAnswersText("228", "bat cat act "),
              "The following words can be formed with the numbers 228:\r\n\r\nbat cat act ");
}

// Each Solved call completes one puzzle. After 16 solves at two per length, mode 2 starts again at
// length 2. The 32nd solve returns true once and wraps back to mode 1 at length 2.
TEST(PhoneSpell, ProgressRunsTwoPuzzlesPerLengthThenTwoWordsThenTheRecord)
{
    PhoneProgress p;
    int records = 0, puzzles = 0;
    while (records == 0) {
        records += p.Solved() ? 1 : 0;
        ++puzzles;
        if (puzzles == 16) {
            EXPECT_EQ(p.mode, 2);
            EXPECT_EQ(p.length, 2);
        }
    }
    EXPECT_EQ(puzzles, 32);
    EXPECT_EQ(p.mode, 1);
    EXPECT_EQ(p.length, 2);

    const PhoneWords words(Dictionary, Mini);
    PhoneProgress skip{2, 1, 1};
    // The small lists have no two-letter words, so the state moves on to length 3 and its solved
    // count is cleared.
    skip.SkipUnplayable(words);
    EXPECT_EQ(skip.length, 3);
    EXPECT_EQ(skip.solved, 0);
}
} // namespace
