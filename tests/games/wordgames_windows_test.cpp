// The word games' windows: wiring from the menu to the end of a game.
#include "common/dialogs.h"
#include "common/settings.h"
#include "common/textutil.h"
#include "games/frmBagels.h"
#include "games/frmHangman.h"
#include "games/frmPalindromes.h"
#include "games/frmPhoneSpell.h"
#include "platform/clock.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Recorded dialogs (the player's name is "Tester", Yes/No questions get
// `answer_`), a folder for the halls of fame, and a hand that closes the
// halls window.
class WordGameWindow : public ::testing::Test
{
protected:
    // Returns the recorded dialog texts in order, so back() is the latest.
    std::vector<QString> Texts() const { return MessagesSeen(answers_); }
    HeldTimers held_;
    TempAppFolder folder_;
    int answer_ = idNo;
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        DialogAnswer a;
        // Only mbYesNo questions get answer_, which defaults to No. Every reply's text is
        // "Tester".
        a.code = r.buttons == mbYesNo ? answer_ : idOK;
        a.text = "Tester";
        return a;
    }};
    HallsOfFameCloser closer_;
};

// Sends each character as its own key click through toLatin1, so only Latin-1 characters arrive as
// typed.
void Type(QWidget *w, const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClick(w, c.toLatin1());
}

TEST(WordGameWindows, RegisteredWithTheMenu)
{
    // The games' activities are registered first. Then each menu target name is checked.
    RegisterActivities_games();
    for (const char *target : {"frmBagels.SetUpForm", "frmHangman.SetUpHangman", "frmPalindromes.StartGame",
                               "frmPhoneSpell.SetUpForm"})
        EXPECT_TRUE(IsActivityRegistered(target)) << target;
}

TEST_F(WordGameWindow, BagelsRefusesUncountedThenRecordsTheGuesses)
{
    frmBagels &w = TheWindow<frmBagels>();
    w.SetUpForm();
    w.SetSecretForTests("1234");
    ASSERT_EQ(w.GuessCount(), 1);
    EXPECT_EQ(w.NumberLabel(1).text(), "Guess #1:");
    // The letter is dropped, and Return with three digits is refused with "Please enter four
    // digits." without counting a guess.
    Type(&w.GuessBox(1), "12a3");
    EXPECT_EQ(w.GuessBox(1).text(), "123") << "only digits are typed";
    QTest::keyClick(&w.GuessBox(1), Qt::Key_Return);
    EXPECT_EQ(w.GuessCount(), 1);
    // Pasted text keeps only its digits. The result 1123 repeats a digit, so it is refused with
    // the second message.
    w.GuessBox(1).setText("1x1z23"); // pasted: digits kept
    EXPECT_EQ(w.GuessBox(1).text(), "1123");
    QTest::keyClick(&w.GuessBox(1), Qt::Key_Return);
    EXPECT_EQ(w.GuessCount(), 1);
    Type(&w.GuessBox(1), "4321");
    EXPECT_EQ(w.GuessBox(1).text(), "4321") << "the refused guess is replaced by what is typed next";
    QTest::keyClick(&w.GuessBox(1), Qt::Key_Return);
    // 4321 against 1234 has every digit right but misplaced, which gives four PICO results.
    EXPECT_EQ(w.ResultLabel(1).text(), "PICO PICO PICO PICO ");
    ASSERT_EQ(w.GuessCount(), 2);
    // Six guesses sharing no digit with the secret each give BAGELS. The scroll bar grows to 15
    // and follows the latest row.
    for (int i = 0; i < 6; ++i) {
        w.GuessBox(w.GuessCount()).setText("5678");
        w.CheckGuess();
    }
    EXPECT_EQ(w.ResultLabel(7).text(), "BAGELS");
    EXPECT_EQ(w.GuessCount(), 8);
    EXPECT_EQ(w.ScrollBar().maximum(), 15);
    EXPECT_EQ(w.ScrollBar().value(), 15);
    // The eighth counted guess solves it. Refused guesses are not counted, so the hall records 8
    // and only the two refusal messages were shown.
    w.GuessBox(8).setText("1234");
    w.CheckGuess();
    EXPECT_TRUE(w.Solved());
    EXPECT_EQ(w.ResultLabel(8).text(), "YOU GOT IT!");
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Please enter four digits.");
    EXPECT_EQ(texts[1], "Your guess must have four different digits.");
    EXPECT_TRUE(HallHasEntry("Zavari Zidur", "8"));
    // New game resets the guess count, the solved state and the scroll range.
    w.NewGameButton().click();
    EXPECT_EQ(w.GuessCount(), 1);
    EXPECT_FALSE(w.Solved());
    EXPECT_EQ(w.ScrollBar().maximum(), 0);
    w.close();
}

TEST_F(WordGameWindow, BagelsSolvedAtOnceRecordsOne)
{
    frmBagels &w = TheWindow<frmBagels>();
    w.SetUpForm();
    // Solving with Secret() on the first guess records 1 in the hall.
    w.GuessBox(1).setText(w.Secret());
    w.CheckGuess();
    EXPECT_TRUE(HallHasEntry("Zavari Zidur", "1"));
    w.close();
}

TEST_F(WordGameWindow, HangmanFindsAWordThenLosesOneOfTheNextLength)
{
    // The word file holds a plain word, a line with spaces, and a line with a digit. With answer_
    // set to Yes, each end message starts the next word.
    folder_.Write("Typewrds.txt", "apple\r\n ba nana \r\nnotaword1\r\n");
    answer_ = idYes;
    frmHangman &w = TheWindow<frmHangman>();
    w.SetUpHangman();
    ASSERT_TRUE(w.IsShown());
    EXPECT_EQ(w.WordLength(), 5);
    EXPECT_EQ(w.Round().Word(), "APPLE");
    EXPECT_EQ(w.Blanks(), "_____");
    w.LetterClicked('P' - 'A');
    EXPECT_EQ(w.Blanks(), "_PP__");
    w.LetterClicked('Z' - 'A');
    // A repeated wrong letter counts as a single miss.
    w.LetterClicked('Z' - 'A');
    EXPECT_EQ(w.Round().Misses(), 1);
    for (QChar c : QString("ALE"))
        w.LetterClicked(c.unicode() - 'A');
    std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].endsWith("  Try another word?"));
    // After the win, the next word is the 6-letter line, read as BANANA.
    EXPECT_EQ(w.WordLength(), 6);
    EXPECT_EQ(w.Round().Word(), "BANANA");
    // Eleven wrong letters hang the man. The loss message is answered Yes, which keeps the length
    // at 6 and clears the misses.
    for (QChar c : QString("CDEFGHIJKLM"))
        w.LetterClicked(c.unicode() - 'A');
    texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "Sorry!  Hangman is hanged!  The answer was BANANA.  Do you want to try again?");
    EXPECT_EQ(w.WordLength(), 6) << "a lost word is followed by one of the same length";
    EXPECT_EQ(w.Round().Misses(), 0);
    // Answering No after this win closes the window.
    answer_ = idNo;
    for (QChar c : QString("BAN"))
        w.LetterClicked(c.unicode() - 'A');
    EXPECT_FALSE(w.IsShown());
}

TEST_F(WordGameWindow, HangmanWithoutWordsOpensNoWindow)
{
    // With no usable word, the window stays hidden and one message names the file.
    folder_.Write("Typewrds.txt", "a1b2c\r\nxy\r\n");
    frmHangman &w = TheWindow<frmHangman>();
    w.SetUpHangman();
    EXPECT_FALSE(w.IsShown());
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains("Typewrds.txt"));
}

TEST_F(WordGameWindow, PalindromesPraiseTooManyAndTheEnd)
{
    // Four words of each length, each a letter around a run of Z: two snatches.
    QByteArray file = "bad line\r\n";
    // Lengths 5 to 16 give 12 lengths of four words each, 48 words in all, each ending in " 2".
    // The leading bad line produces the "could not be read" message.
    for (int length = 5; length <= 16; ++length)
        for (char x = 'A'; x <= 'D'; ++x)
            file += x + QByteArray(length - 2, 'Z') + x + " 2\r\n";
    folder_.Write("Snatches.txt", file);
    frmPalindromes &w = TheWindow<frmPalindromes>();
    w.StartGame();
    ASSERT_TRUE(w.IsShown());
    std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "1 line of Snatches.txt could not be read and was left out.");
    EXPECT_EQ(w.NeededLabel().text(), "Snatches needed: 2");
    const QString word = w.WordBox().text();
    ASSERT_EQ(word.size(), 5);
    // Snatch the first three letters one by one (Yes), then the rest: too many.
    answer_ = idYes;
    // With Yes, snatching the four selected letters leaves the used count at 4. Taking the last
    // letter makes 5, which exceeds the needed 2, so the word and the count are reset.
    w.WordBox().setSelection(0, 4);
    w.SnatchButton().click();
    EXPECT_EQ(w.UsedLabel().text(), "Snatches used: 4");
    w.WordBox().setSelection(0, 1);
    w.SnatchButton().click();
    texts = Texts();
    EXPECT_EQ(texts.back(),
              "You succeeded in reducing the word to nothing in 5 snatches.  However, it's possible to do it in 2.  "
              "Try again!");
    EXPECT_EQ(w.WordBox().text(), word);
    EXPECT_EQ(w.UsedLabel().text(), "Snatches used: 0");
    // Then all 48 words in two snatches each: the middle run, then the rest.
    answer_ = idNo;
    // For each word, the first snatch takes the middle run from index 1 and the second takes the
    // two letters left. That matches the 2 needed, and the reduced count rises until the last word
    // ends the game.
    for (int n = 0; n < 48; ++n) {
        const QString text = w.WordBox().text();
        w.WordBox().setSelection(1, text.size() - 2);
        w.SnatchButton().click();
        w.WordBox().setSelection(0, 2);
        w.SnatchButton().click();
        if (n < 47)
            EXPECT_EQ(w.ReducedLabel().text(), "Words reduced: " + QString::number(n + 1));
    }
    texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2],
              "Fantastic job!  Your intellect is truly dizzying.  Do you want to start a new game?");
    // The No answer to the new-game question is followed by a goodbye message and the window
    // closes.
    EXPECT_EQ(texts.back(), "Thanks for playing!");
    EXPECT_FALSE(w.IsShown());
}

TEST_F(WordGameWindow, PhoneSpellingChecksAndShowsAnswers)
{
    ASSERT_TRUE(folder_.CopyContent("dictnary.txt"));
    ASSERT_TRUE(folder_.CopyContent("minid.txt"));
    // The dictionaries are copied first, and the word lists are reset so the copies in the folder
    // are the ones read.
    ResetWordListsForTests();
    frmPhoneSpell &w = TheWindow<frmPhoneSpell>();
    w.SetUpForm();
    ASSERT_TRUE(w.IsShown());
    EXPECT_EQ(w.Digits().size(), 2);
    EXPECT_EQ(w.Question().text(), "What word can you spell with these numbers?");
    EXPECT_FALSE(w.WordBox(1).isVisibleTo(&w));
    w.SetPuzzleForTests("228");
    ASSERT_TRUE(HasWord(w.Answers(), "cat"));
    // "Cat" is refused and its box cleared, while "cat" is accepted, so the check is
    // case-sensitive.
    w.WordBox(0).setText("Cat");
    w.CheckButton().click();
    EXPECT_EQ(Texts().back(), "Sorry.  Try again!");
    EXPECT_EQ(w.WordBox(0).text(), "");
    w.WordBox(0).setText("cat");
    w.CheckButton().click();
    EXPECT_TRUE(PraiseTexts().contains(Texts().back()));
    EXPECT_EQ(w.Progress().solved, 1);
    // A second solve keeps the word length at 3, and the next puzzle has 3 digits.
    w.SetPuzzleForTests("228");
    w.WordBox(0).setText("bat");
    w.CheckButton().click();
    EXPECT_EQ(w.Progress().length, 3);
    EXPECT_EQ(w.Digits().size(), 3);

    w.SetProgressForTests({9, 1, 2});
    w.SetPuzzleForTests("228");
    EXPECT_EQ(w.Question().text(), "What TWO words can you spell with these numbers?");
    EXPECT_TRUE(w.WordBox(1).isVisibleTo(&w));
    w.WordBox(0).setText("cat");
    w.WordBox(1).setText("cat");
    w.CheckButton().click();
    // The same word twice keeps both boxes. A wrong second word clears only its own box.
    EXPECT_EQ(Texts().back(), "That's the same word twice!  Try again.");
    EXPECT_EQ(w.WordBox(1).text(), "cat");
    w.WordBox(1).setText("cow");
    w.CheckButton().click();
    EXPECT_EQ(Texts().back(), "\"cat\" is correct, but \"cow\" is not.  Try again!");
    EXPECT_EQ(w.WordBox(0).text(), "cat");
    EXPECT_EQ(w.WordBox(1).text(), "");
    w.WordBox(1).setText("bat");
    w.CheckButton().click();
    // Finishing this stage shows the master message, adds a hall entry of 54 and moves progress to
    // mode 1 with length 2.
    EXPECT_EQ(Texts().back(), "You are indeed a master phone speller!");
    EXPECT_TRUE(HallHasEntry("Phone Spelling", "54"));
    EXPECT_EQ(w.Progress().mode, 1);
    EXPECT_EQ(w.Progress().length, 2);

    w.SetPuzzleForTests("93272");
    w.SeeButton().click();
    // A puzzle with one answer is reported as a single word, and one with several answers as a
    // list.
    EXPECT_EQ(Texts().back(), "With the numbers 93272, you can spell the word \"zebra.\"");
    w.SetPuzzleForTests("228");
    w.SeeButton().click();
    EXPECT_TRUE(Texts().back().startsWith("The following words can be formed with the numbers 228:\r\n\r\n"));
    // Each click toggles the pad's visibility and swaps the button text.
    w.PadButton().click();
    EXPECT_EQ(w.PadButton().text(), "Show Phone Pad");
    EXPECT_FALSE(w.Pad().isVisibleTo(&w));
    w.PadButton().click();
    EXPECT_EQ(w.PadButton().text(), "Hide Phone Pad");
    w.close();
}
} // namespace
