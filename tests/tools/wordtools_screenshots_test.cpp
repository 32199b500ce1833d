// Pictures of Word Finder, Cryptoquip Help and Typing Practice for the
// documentation. Runs only when QUILLORY_SCREENSHOT_DIR names a folder
// (scripts/screenshots.sh sets it).
#include "common/dialogs.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "tools/frmCryptoquip.h"
#include "tools/frmSearchResults.h"
#include "tools/frmTyping.h"
#include "tools/frmWordFinder.h"

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(Screenshots, WordToolsAndTyping)
{
    // Without a folder to write into the test skips, so ordinary runs leave no pictures behind.
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    QTemporaryDir data;
    ScopedProgramFolders folders({ShippedContentFolder(), data.path()});
    // Cached word lists are cleared here and again at the end, so lists loaded by other tests do
    // not carry over in either direction.
    ResetWordListsForTests();
    double now = 36000;
    // The lambda captures `now` by reference, so raising `now` later moves the program's clock
    // forward without waiting.
    SetClockSourceForTests([&] { return now; });
    // Every dialog is answered OK with the same text; the cryptoquip window takes that text as its
    // encoded message.
    ScopedDialogResponder answers([](const DialogRequest &) {
        DialogAnswer a;
        a.code = idOK;
        a.text = "GSV JFRXP YILDM ULC QFNKH LEVI GSV OZAB WLT";
        return a;
    });

    // A search and its results.
    frmWordFinder &finder = TheWindow<frmWordFinder>();
    finder.SetUpForm();
    finder.Criterion(frmWordFinder::WordLength).setText("5");
    // With the marks on, this asks for a vowel, a consonant, a consonant, a vowel and a consonant,
    // which agrees with the length of 5.
    finder.Criterion(frmWordFinder::Pattern).setText("^$$^$");
    SaveScreenshot(finder, "word-finder.png");
    finder.SearchButton().click();
    SaveScreenshot(TheWindow<frmSearchResults>(), "word-search-results.png");
    TheWindow<frmSearchResults>().close();
    finder.close();

    // A cryptoquip half solved.
    frmCryptoquip &quip = TheWindow<frmCryptoquip>();
    quip.SetUpForm();
    // Each pair clicks a code letter and then types its plain letter, so seven letters are filled
    // in and the rest still show blanks.
    for (auto [code, key] : {std::pair{'G', Qt::Key_T}, {'S', Qt::Key_H}, {'V', Qt::Key_E}, {'L', Qt::Key_O},
                             {'W', Qt::Key_D}, {'F', Qt::Key_U}, {'H', Qt::Key_S}}) {
        QTest::mouseClick(&quip.CodeLetter(code - 'A'), Qt::LeftButton);
        QTest::keyClick(&quip, key);
    }
    // A last click with no key leaves Z selected and its row locked.
    QTest::mouseClick(&quip.CodeLetter('Z' - 'A'), Qt::LeftButton);
    SaveScreenshot(quip, "cryptoquip.png");
    quip.close();

    // Each typing exercise under way.
    frmTyping &typing = TheWindow<frmTyping>();
    typing.TypingPractice();
    SaveScreenshot(typing, "typing-options.png");
    typing.Button("Practice Letters").click();
    // Box 0 is already checked when the options open, so this adds a second set.
    typing.SetBox(1).setChecked(true);
    typing.Button("Practice").click();
    StepTimers(60);
    SaveScreenshot(typing, "typing-letters.png");
    typing.close();
    typing.TypingPractice();
    typing.Button("Practice Words").click();
    StepTimers(40);
    SaveScreenshot(typing, "typing-words.png");
    typing.close();
    typing.TypingPractice();
    typing.Button("Practice Sentences").click();
    const QString sentence = typing.SentenceLabel().text();
    // Twelve correct characters and then a wrong one put the box in its mistake colour for the
    // picture.
    QTest::keyClicks(&typing.SentenceBox(), sentence.left(12));
    QTest::keyClicks(&typing.SentenceBox(), "x");
    SaveScreenshot(typing, "typing-sentence.png");
    typing.close();
    typing.TypingPractice();
    typing.Button("Find Your WPM").click();
    QTest::keyClicks(&typing.WpmBox(), "Practice a little every day and you will improve.");
    // Time moves on by 21.3 seconds before the timers run, so the countdown shows time used.
    now += 21.3;
    StepTimers();
    SaveScreenshot(typing, "typing-wpm.png");
    typing.close();
    SetClockSourceForTests({});
    ResetWordListsForTests();
}
