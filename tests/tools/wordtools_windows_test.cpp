// Word Finder, Cryptoquip Help and Typing Practice windows: wiring from the
// menu to the results, the messages and the halls of fame.
#include "common/dialogs.h"
#include "common/richtextview_ui.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"
#include "tools/frmCryptoquip.h"
#include "tools/frmSearchResults.h"
#include "tools/frmTyping.h"
#include "tools/frmWordFinder.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Held timers, a fake clock, a fixture dictionary, dialogs answered (the
// player's name is "Tester", the cryptoquip message is `message_`) and
// recorded, and a hand that closes the halls window.
class WordToolsWindow : public ::testing::Test
{
protected:
    // Each test writes its own dictionary: the fixture words plus partial, pretzel and portals for
    // the cryptoquip suggestions, 21 words in all.
    void SetUp() override
    {
        folder_.Write("dictnary.txt", "abba\r\nAbe\r\nace\r\nage\r\ncab\r\ncabs\r\ndeed\r\ndon't\r\nEde\r\neke\r\n"
                                      "enlist\r\newe\r\ninlets\r\nlevel\r\nlisten\r\nOtto\r\nsilent\r\ntinsel\r\n"
                                      "partial\r\npretzel\r\nportals\r\n");
        folder_.Write("minid.txt", "a\r\n");
        // Word lists are cleared so that the next load reads these files and not lists cached by
        // an earlier test.
        ResetWordListsForTests();
        // The clock reads now_, so a test moves time forward by adding to it.
        SetClockSourceForTests([this] { return now_; });
    }
    void TearDown() override
    {
        // Every top-level window is closed, so each test starts with its windows shut.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        SetClockSourceForTests({});
        ResetWordListsForTests();
    }
    // The messages the responder has seen, in order; tests compare the last one or how many there
    // are.
    std::vector<QString> Texts() const { return MessagesSeen(answers_); }

    HeldTimers held_;
    TempAppFolder folder_;
    double now_ = 1000;
    QString message_ = "XBYZCDW AW";
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        DialogAnswer a;
        a.code = idOK;
        // Only the prompt for the encoded cryptoquip gets message_; the player's name and every
        // other input get "Tester", and every dialog is answered OK.
        a.text = r.kind == DialogRequest::Kind::Input && r.text.startsWith("Please enter the encoded") ? message_
                                                                                                      : "Tester";
        return a;
    }};
    HallsOfFameCloser closer_;
};

// Keys are sent one per call, so the widget handles each character as a separate change.
void Type(QWidget *w, const QString &keys)
{
    for (QChar c : keys)
        QTest::keyClicks(w, QString(c));
}

QColor TextColourOf(const QWidget &w) { return w.palette().color(QPalette::Text); }

TEST(WordToolsWindows, RegisteredWithTheMenu)
{
    // The three menu targets must exist once the tools are registered.
    RegisterActivities_tools();
    for (const char *target : {"frmWordFinder.SetUpForm", "frmCryptoquip.SetUpForm", "frmTyping.TypingPractice"})
        EXPECT_TRUE(IsActivityRegistered(target)) << target;
}

TEST_F(WordToolsWindow, WordFinderShowsResultsMessagesAndPrints)
{
    frmWordFinder &w = TheWindow<frmWordFinder>();
    w.SetUpForm();
    ASSERT_TRUE(w.IsShown());
    // Vowel, consonant, vowel: the same four words as in the matcher tests.
    w.Criterion(frmWordFinder::Pattern).setText("^$^");
    w.SearchButton().click();
    // The 21 words are fewer than one 1024-word progress step, so the bar repaints once;
    // afterwards it is hidden and the search button shows again.
    EXPECT_EQ(w.ProgressRepaints(), 1);
    EXPECT_FALSE(w.Progress().isVisible());
    EXPECT_TRUE(w.SearchButton().isVisible());
    frmSearchResults &r = TheWindow<frmSearchResults>();
    ASSERT_TRUE(r.IsShown());
    EXPECT_EQ(r.CountLabel().text(), "4 words found:");
    // The results view shows one word on each line, in dictionary order.
    EXPECT_EQ(r.Results().toPlainText(), "ace\nage\neke\newe");

    // Printing the selection, or everything when nothing is selected.
    QTemporaryDir pdfs;
    const QString all = pdfs.filePath("all.pdf"), part = pdfs.filePath("part.pdf");
    // PrintResults returns the path it wrote; with nothing selected this first print covers every
    // word.
    EXPECT_EQ(r.PrintResults(all), all);
    QTextCursor c = r.Results().textCursor();
    c.movePosition(QTextCursor::Start);
    // Selecting from the start to the end of the first line makes the second print cover only
    // "ace".
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    r.Results().setTextCursor(c);
    EXPECT_EQ(r.PrintResults(part), part);
    EXPECT_GT(QFileInfo(all).size(), 0);
    EXPECT_GT(QFileInfo(part).size(), 0);
    r.close();

    w.Criterion(frmWordFinder::Pattern).setText("[ab");
    w.SearchButton().click();
    // A pattern that cannot be parsed brings up the invalid-pattern message.
    EXPECT_EQ(Texts().back(), InvalidPatternText());
    w.Criterion(frmWordFinder::Pattern).clear();
    w.Criterion(frmWordFinder::WordLength).setText("1");
    // The dictionary has no one-letter word, so the no-match message appears and the results
    // window stays closed.
    w.SearchButton().click();
    EXPECT_EQ(Texts().back(), "No words match the selected criteria.");
    EXPECT_FALSE(r.IsShown());
    w.Criterion(frmWordFinder::WordLength).setText("4");
    w.PalindromesOnly().setChecked(true);
    w.ProperNouns().setChecked(true);
    // Four letters, palindromes only and capitals allowed give abba, deed and Otto, so 3.
    w.SearchButton().click();
    EXPECT_EQ(r.CountLabel().text(), "3 words found:");
}

TEST_F(WordToolsWindow, CryptoquipKeysColoursAndSuggestions)
{
    frmCryptoquip &w = TheWindow<frmCryptoquip>();
    w.SetUpForm();
    ASSERT_TRUE(w.IsShown());
    // Nothing is mapped yet, so both words of "XBYZCDW AW" show as blanks and there are no
    // suggestion lines.
    EXPECT_EQ(w.DecodedLine(0), "_______ __");
    EXPECT_TRUE(w.SuggestionLines().empty()); // nothing decoded yet
    EXPECT_FALSE(w.GreenNote().isVisible());

    // Hovering selects; a key sets the letter; a digit resets it.
    auto hover = [](QWidget &label) {
        // Sends a mouse move at (2, 2) inside the label with no button held, which is how hovering
        // reaches it.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &move);
    };
    hover(w.CodeLetter('X' - 'A'));
    EXPECT_TRUE(w.Highlight().isVisible());
    EXPECT_EQ(w.Selected(), 'X' - 'A');
    EXPECT_FALSE(w.Locked());
    QTest::keyClick(&w, Qt::Key_P);
    EXPECT_EQ(w.PlainLetter('X' - 'A').text(), "P");
    // Setting a letter hides the highlight until the next hover or click.
    EXPECT_FALSE(w.Highlight().isVisible());
    EXPECT_EQ(w.DecodedLine(0), "P______ __");
    hover(w.PlainLetter('X' - 'A'));
    // Hovering the plain letter selects that entry too, and a digit clears it back to a blank.
    QTest::keyClick(&w, Qt::Key_7);
    EXPECT_EQ(w.PlainLetter('X' - 'A').text(), "_");

    // A click locks the row: hovering another leaves the selection alone.
    const std::pair<char, Qt::Key> keys[] = {{'X', Qt::Key_P}, {'Y', Qt::Key_R}, {'Z', Qt::Key_T}, {'W', Qt::Key_L},
                                             {'A', Qt::Key_A}};
    // Each click locks the row on that code letter, so hovering Q afterwards leaves the selection
    // alone and the typed key goes to the clicked letter.
    for (auto [code, key] : keys) {
        QTest::mouseClick(&w.CodeLetter(code - 'A'), Qt::LeftButton);
        hover(w.CodeLetter('Q' - 'A'));
        EXPECT_EQ(w.Selected(), code - 'A');
        EXPECT_TRUE(w.Locked());
        QTest::keyClick(&w, key);
    }
    // A decodes to itself, so its code label turns green and the green note shows; AL is a whole
    // word, so only P_RT__L gets a suggestion line.
    EXPECT_EQ(w.DecodedLine(0), "P_RT__L AL");
    EXPECT_TRUE(w.GreenNote().isVisible());
    EXPECT_EQ(w.CodeLetter(0).palette().color(QPalette::WindowText), VbColor(0x00FF00));
    EXPECT_FALSE(w.OrangeNote().isVisible());
    ASSERT_EQ(w.SuggestionLines().size(), 1u);
    EXPECT_EQ(w.SuggestionLines()[0]->text(), "P-RT--L: 1");
    // Clicking the line opens the results window with its one matching word.
    QTest::mouseClick(w.SuggestionLines()[0], Qt::LeftButton);
    frmSearchResults &r = TheWindow<frmSearchResults>();
    ASSERT_TRUE(r.IsShown());
    EXPECT_EQ(r.CountLabel().text(), "1 word found:");
    EXPECT_EQ(r.Results().toPlainText(), "partial");

    // Two code letters given the same letter both turn orange.
    QTest::mouseClick(&w.CodeLetter('B' - 'A'), Qt::LeftButton);
    // B now maps to P, as X does, so both plain letters take the orange colour and the orange note
    // shows.
    QTest::keyClick(&w, Qt::Key_P);
    EXPECT_TRUE(w.OrangeNote().isVisible());
    EXPECT_EQ(w.PlainLetter('B' - 'A').palette().color(QPalette::WindowText), VbColor(0x0060FF));
    EXPECT_EQ(w.PlainLetter('X' - 'A').palette().color(QPalette::WindowText), VbColor(0x0060FF));

    // A long message: the window grows to show every line.
    message_ = QString("ABCDE FGHIJ KLMNO PQRST ").repeated(12);
    w.SetUpForm();
    const int lines = static_cast<int>(CryptoquipLines(w.Message()).size());
    ASSERT_GT(lines, 10);
    EXPECT_EQ(w.DecodedLine(lines - 1), "_____ _____ _____ _____");
    // The lower bound on the height grows by 660 units for each line after the first, so every
    // line has room.
    EXPECT_GE(w.height(), Px(720 + 660 * (lines - 1) + 300 + 285));

    // Cancel at the prompt closes the window.
    message_ = "cancel";
    w.SetUpForm();
    EXPECT_FALSE(w.IsShown());
}

// Five words of each length 3 to 18.
QByteArray TypingWords()
{
    QByteArray bytes;
    // Each word is n-1 copies of one of a to e followed by the letter n places after a; n=3, k=0
    // gives "aad", and 16 lengths of five words make 80 distinct words.
    for (int n = 3; n <= 18; ++n)
        for (int k = 0; k < 5; ++k)
            bytes += QByteArray(n - 1, static_cast<char>('a' + k)) + static_cast<char>('a' + n) + "\r\n";
    return bytes;
}

TEST_F(WordToolsWindow, TypingLettersRefuseAnEmptySetAndEndOnceWhenOneLands)
{
    frmTyping &w = TheWindow<frmTyping>();
    w.TypingPractice();
    w.Button("Practice Letters").click();
    // The first set starts out checked; with none checked, Practice shows a message and the window
    // stays on the choosing step.
    EXPECT_TRUE(w.SetBox(0).isChecked());
    w.SetBox(0).setChecked(false);
    w.Button("Practice").click();
    EXPECT_EQ(Texts().back(), "Please select one or more of the checkboxes.");
    EXPECT_EQ(w.Current(), frmTyping::Exercise::Choosing);

    w.SetBox(2).setChecked(true);
    // A fixed random value makes the falling character the same each time, here "5" from the only
    // set checked.
    w.SetRandomForTests([] { return 0.5; });
    w.Button("Practice").click();
    ASSERT_EQ(w.Current(), frmTyping::Exercise::Letters);
    StepTimers();
    ASSERT_EQ(w.FallingLabels().size(), 1u);
    EXPECT_EQ(w.FallingLabels()[0]->text(), "5");
    // Typing the falling character scores a point and hides its label.
    QTest::keyClick(&w, '5');
    EXPECT_EQ(w.LetterScore().text(), "Score: 1");
    EXPECT_FALSE(w.FallingLabels()[0]->isVisible());
    const std::size_t before = Texts().size();
    // Up to 2000 steps are run until a new message arrives, which ends the round.
    ASSERT_TRUE(StepUntil([&] { return Texts().size() > before; }, 2000));
    EXPECT_TRUE(Texts().back().endsWith("  Your score was 1.")) << Texts().back().toStdString();
    // The ended round has stopped its timers, recorded 1 in the hall of fame and gone back to
    // choosing, and its label is still there.
    EXPECT_EQ(ActiveStepTimers(), 0);
    EXPECT_TRUE(HallHasEntry("Typing Practice: Letters", "1"));
    EXPECT_EQ(w.FallingLabels().size(), 1u);
    EXPECT_EQ(w.Current(), frmTyping::Exercise::Choosing);
    // Five more steps bring no second message, so the end is reported only once.
    StepTimers(5);
    EXPECT_EQ(Texts().size(), before + 1) << "the exercise ends once";
}

TEST_F(WordToolsWindow, TypingWordsRunEightyWordsOrEndWhenOneEscapes)
{
    folder_.Write("Typewrds.txt", TypingWords());
    frmTyping &w = TheWindow<frmTyping>();
    w.TypingPractice();
    w.Button("Practice Words").click();
    ASSERT_EQ(w.Current(), frmTyping::Exercise::Words);
    // Each word is typed and the score checked before the step; after the 80th word the round ends
    // with a message instead.
    for (int i = 0; i < 80; ++i) {
        const QString word = w.WordLabel().text();
        ASSERT_FALSE(word.isEmpty());
        Type(&w.WordBox(), word);
        if (i < 79)
            EXPECT_EQ(w.WordScore().text(), "Words typed: " + QString::number(i + 1));
        StepTimers();
    }
    EXPECT_TRUE(Texts().back().endsWith("  You typed 80 words.")) << Texts().back().toStdString();
    EXPECT_TRUE(HallHasEntry("Typing Practice: Words", "80"));
    // Unlike the letters round, the words round ends with no exercise at all rather than the
    // choosing step.
    EXPECT_EQ(w.Current(), frmTyping::Exercise::None);
    EXPECT_EQ(ActiveStepTimers(), 0);

    // A word that flies away ends the round.
    w.Button("Practice Words").click();
    Type(&w.WordBox(), w.WordLabel().text());
    const std::size_t before = Texts().size();
    ASSERT_TRUE(StepUntil([&] { return Texts().size() > before; }, 1000));
    EXPECT_TRUE(Texts().back().endsWith("  You typed 1 words."));
    EXPECT_EQ(ActiveStepTimers(), 0);
}

TEST_F(WordToolsWindow, TypingWordsNeedTheirFile)
{
    // This test's folder has neither Typewrds.txt nor Sentence.txt, so each button shows a message
    // naming the absent file and no exercise starts.
    frmTyping &w = TheWindow<frmTyping>();
    w.TypingPractice();
    w.Button("Practice Words").click();
    EXPECT_TRUE(Texts().back().contains("Typewrds.txt"));
    w.Button("Practice Sentences").click();
    EXPECT_TRUE(Texts().back().contains("Sentence.txt"));
    EXPECT_EQ(w.Current(), frmTyping::Exercise::None);
}

TEST_F(WordToolsWindow, TypingSentencesColourAndTimeTheSentence)
{
    folder_.Write("Sentence.txt", "Twelve words to type in thirty seconds make twenty four WPM.\r\n");
    frmTyping &w = TheWindow<frmTyping>();
    w.TypingPractice();
    w.Button("Practice Sentences").click();
    ASSERT_EQ(w.Current(), frmTyping::Exercise::Sentences);
    const QString sentence = w.SentenceLabel().text();
    // WordsIn counts the sentence from the file as 11 words, "WPM." included.
    ASSERT_EQ(WordsIn(sentence), 11);
    // With 12 words set, "one tx" goes wrong at the x and shows one colour, and a backspace back
    // to a correct prefix shows the other.
    w.SetSentenceForTests("one two three four five six seven eight nine ten eleven twelve");
    Type(&w.SentenceBox(), "one tx");
    EXPECT_EQ(TextColourOf(w.SentenceBox()), VbColor(0x0000FF));
    QTest::keyClick(&w.SentenceBox(), Qt::Key_Backspace);
    EXPECT_EQ(TextColourOf(w.SentenceBox()), VbColor(0xFF0000));
    // Thirty seconds for 12 words is half a minute, so the speed is 24 WPM; a finished sentence
    // leaves the box read-only.
    now_ += 30;
    Type(&w.SentenceBox(), "wo three four five six seven eight nine ten eleven twelve");
    EXPECT_TRUE(w.SpeedLabel().text().startsWith("Your typing speed for that sentence was 24 WPM.  \n"));
    EXPECT_TRUE(w.SentenceBox().isReadOnly());

    // Finished by its first change: too fast to time, and the box empties.
    w.SetSentenceForTests("ab");
    QTest::keyClicks(&w.SentenceBox(), "a");
    w.SentenceBox().insert("b");
    EXPECT_EQ(w.SpeedLabel().text(), "That was too fast to time.  Please type the sentence.");
    EXPECT_EQ(w.SentenceBox().text(), "");
    // This button leaves the sentences exercise entirely.
    w.Button("No More Sentences!").click();
    EXPECT_EQ(w.Current(), frmTyping::Exercise::None);
}

TEST_F(WordToolsWindow, TypingWpmCountsDownAndRecords)
{
    frmTyping &w = TheWindow<frmTyping>();
    w.TypingPractice();
    w.Button("Find Your WPM").click();
    ASSERT_EQ(w.Current(), frmTyping::Exercise::Wpm);
    EXPECT_EQ(ActiveStepTimers(), 0) << "the clock starts with the first key";
    QApplication::clipboard()->setText("pasted words here");
    // A Ctrl+V paste is refused, so the box stays empty and no timer starts.
    QTest::keyClick(&w.WpmBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.WpmBox().toPlainText(), "");
    // A double space still separates two words, and the first key starts the single timer.
    Type(&w.WpmBox(), "a  b");
    EXPECT_EQ(ActiveStepTimers(), 1);
    // After 10.5 seconds, 49.5 remain, shown as 50.
    now_ += 10.5;
    StepTimers();
    EXPECT_EQ(w.SecondsLeft().text(), "Seconds left: 50");
    EXPECT_EQ(w.WordsTyped().text(), "Words typed: 2");
    // Return and then "cd" add a third word.
    QTest::keyClick(&w.WpmBox(), Qt::Key_Return);
    Type(&w.WpmBox(), "cd");
    // Another 50 seconds goes past the 60-second limit, so the countdown shows 0; 3 words in one
    // minute is 3 WPM, which is recorded, and the box is locked with no timers left.
    now_ += 50;
    StepTimers();
    EXPECT_EQ(w.SecondsLeft().text(), "Seconds left: 0");
    EXPECT_TRUE(Texts().back().endsWith("  Your typing speed was 3 WPM!"));
    EXPECT_TRUE(HallHasEntry("Typing Practice: WPM", "3"));
    EXPECT_TRUE(w.WpmBox().isReadOnly());
    EXPECT_EQ(ActiveStepTimers(), 0);
    // Restart sets the countdown back to 60 and makes the box writable again; Cancel leaves the
    // exercise.
    w.Button("Restart Test").click();
    EXPECT_EQ(w.SecondsLeft().text(), "Seconds left: 60");
    EXPECT_FALSE(w.WpmBox().isReadOnly());
    w.Button("Cancel").click();
    EXPECT_EQ(w.Current(), frmTyping::Exercise::None);
}
} // namespace
