// The letter and sound windows' wiring: keys and clicks, the stages on a
// fake clock, the sounds through a logging player, the error window, and
// closing in the middle of an animation.
#include "common/dialogs.h"
#include "common/modError.h"
#include "kids/frmFindFirstSound.h"
#include "kids/frmLetterSounds.h"
#include "kids/frmLettersPictures.h"
#include "kids/frmLowerCase.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/sound_ui.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {
// The shipped pictures and sounds, copied into the test's folder.
void ShipKidsContent(const TempAppFolder &folder)
{
    // The bitmaps and LetterPics.txt are copied first. The Sounds folder is made before its .wav
    // files are copied into it.
    const QDir shipped(ShippedContentFolder());
    for (const QString &name : shipped.entryList({"*.bmp", "LetterPics.txt"}, QDir::Files))
        folder.CopyContent(name);
    QDir(folder.Path()).mkpath("Sounds");
    for (const QString &name : QDir(shipped.filePath("Sounds")).entryList({"*.wav"}, QDir::Files))
        folder.CopyContent("Sounds/" + name);
}

// Every sound played, by file name, with "sync" or "async".
struct SoundLog {
    // Each entry is the file name followed by " sync" or " async", for example "wrong.wav sync".
    std::vector<QString> played;
    SoundLog()
    {
        // The hook captures this. The destructor therefore installs a no-op player, so no later
        // sound is written into a log that no longer exists.
        SetSoundPlayerForTests([this](const QString &path, bool sync) {
            played.push_back(QFileInfo(path).fileName() + (sync ? " sync" : " async"));
        });
    }
    ~SoundLog() { SetSoundPlayerForTests([](const QString &, bool) {}); }
};

// A clock the test moves.
struct FakeClock {
    // The clock source reads now on every call, so changing it moves time at once. Passing an
    // empty source in the destructor ends the override.
    double now = 1000;
    FakeClock() { SetClockSourceForTests([this] { return now; }); }
    ~FakeClock() { SetClockSourceForTests({}); }
};

void Type(QWidget &w, const QString &text)
{
    // Each character is sent as one key click through its Latin-1 code.
    for (QChar c : text)
        QTest::keyClick(&w, c.toLatin1());
}

// A letter key with Shift held: the capital.
void TypeCapital(QWidget &w, QChar letter)
{
    const QChar capital = letter.toUpper();
    // For a letter, the capital's Unicode value equals Qt's key code, so the cast gives the right
    // key. The text carries the capital, as a Shift press would.
    QTest::sendKeyEvent(QTest::Click, &w, Qt::Key(capital.unicode()), QString(capital), Qt::ShiftModifier);
}

// Steps the lowercase window on until it waits for a letter or has reached
// the shower, half a second of clock a round.
bool StepToNextLetter(frmLowerCase &w, FakeClock &clock)
{
    // There are at most 2000 rounds, so 1000 s of clock. Closing the window also ends the wait.
    return StepUntil(
        [&] {
            clock.now += 0.5;
            return w.State().WaitingForKey() || w.ShowerRunning() || !w.isVisible();
        },
        2000);
}
} // namespace

TEST(LowerCaseWindow, StagesFollowTheClockAndOnlyTheShownKeyCounts)
{
    HeldTimers held;
    FakeClock clock;
    TempAppFolder folder;
    ShipKidsContent(folder);
    frmLowerCase &w = TheWindow<frmLowerCase>();
    w.LowerCaseLetters();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.SmallImage().isVisible());
    EXPECT_TRUE(w.LargeImage().isVisible()); // the big rooster is flying in
    // This mirrors the rules test: 40 steps move along the path, and the 41st reaches its end.
    StepTimers(40);
    EXPECT_EQ(w.State().Stage(), 0);
    StepTimers(1);
    EXPECT_EQ(w.State().Stage(), 1); // the last point was reached
    // 2.9 s plus 0.2 s makes 3.1 s, which passes the three-second wait after the path.
    clock.now += 2.9;
    StepTimers(1);
    EXPECT_TRUE(w.State().Ready()); // not yet
    clock.now += 0.2;
    StepTimers(1);
    EXPECT_FALSE(w.State().Ready()); // stage 1 has been set up
    EXPECT_TRUE(w.LargeImage().isVisible());

    // Stage 4 is the first letter stage.
    ASSERT_TRUE(StepToNextLetter(w, clock));
    ASSERT_EQ(w.State().Stage(), 4);
    const QChar letter = w.State().ShownLetter();
    EXPECT_TRUE(w.LowerLabel().isVisible());
    EXPECT_EQ(w.LowerLabel().text(), QString(letter));
    // A wrong letter and the capital with Shift must both leave the run waiting and the capital
    // hidden.
    QTest::keyClick(&w, letter == 'c' ? 'k' : 'c');
    TypeCapital(w, letter);
    EXPECT_TRUE(w.State().WaitingForKey());
    EXPECT_FALSE(w.UpperLabel().isVisible());
    Type(w, letter);
    EXPECT_FALSE(w.State().WaitingForKey());
    EXPECT_TRUE(w.UpperLabel().isVisible());
    EXPECT_EQ(w.UpperLabel().text(), QString(letter.toUpper()));
    // Three steps move the capital away from its start, so a restart would show up as a new
    // position.
    StepTimers(3);
    const QPoint moved = w.UpperLabel().pos();
    Type(w, letter); // again: the capital does not start over
    EXPECT_EQ(w.UpperLabel().pos(), moved);
    // Escape must close the window and leave no step timer running.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ActiveStepTimers(), 0);
}

TEST(LowerCaseWindow, AWholeRunEndsWithTheShowerAndCloses)
{
    HeldTimers held;
    FakeClock clock;
    TempAppFolder folder;
    ShipKidsContent(folder);
    frmLowerCase &w = TheWindow<frmLowerCase>();
    w.LowerCaseLetters();
    std::set<QChar> typed;
    // The loop steps to each letter stage and types what it shows until the shower begins.
    while (w.isVisible() && !w.ShowerRunning()) {
        ASSERT_TRUE(StepToNextLetter(w, clock));
        if (w.State().WaitingForKey()) {
            typed.insert(w.State().ShownLetter());
            Type(w, w.State().ShownLetter());
        }
    }
    EXPECT_EQ(typed.size(), 26u);
    EXPECT_EQ(w.State().Stage(), 34);
    // Ten seconds at one smiley every two thirds of a second is 15, plus the first one, making 16.
    clock.now += 10;
    StepTimers(1);
    EXPECT_EQ(w.SmileysShown(), 16); // one more every two thirds of a second
    // After 63 more seconds the shower has finished and the window has closed itself.
    clock.now += 63;
    StepTimers(1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ActiveStepTimers(), 0);
}

TEST(LowerCaseWindow, AMissingBitmapReachesTheErrorWindow)
{
    struct Case {
        int choice;
        // largeShown is whether the large image shows after the error. goesOn is whether the run
        // reaches stage 4. exited is whether the exit handler ran.
        bool largeShown, goesOn, exited;
    };
    const Case cases[] = {
        {errIgnore, false, true, false},
        {errRetry, true, true, false}, // the bitmap is back before the retry
        {errExit, false, false, true},
    };
    for (const Case &c : cases) {
        HeldTimers held;
        FakeClock clock;
        TempAppFolder folder;
        ShipKidsContent(folder);
        // Stage 3's large picture is named lion, so renaming the file makes that stage fail to
        // load it.
        ASSERT_TRUE(QFile::rename(folder.File("lion.bmp"), folder.File("lion.keep")));
        bool exited = false;
        // The handler only records the exit, so the test process keeps running.
        SetExitAfterErrorHandler([&] { exited = true; });
        std::vector<QString> errors;
        // For Retry the responder puts the bitmap back before it answers, so the second try finds
        // it.
        ScopedDialogResponder answers([&](const DialogRequest &r) {
            errors.push_back(r.text);
            if (c.choice == errRetry)
                QFile::rename(folder.File("lion.keep"), folder.File("lion.bmp"));
            return DialogAnswer{c.choice, {}};
        });
        frmLowerCase &w = TheWindow<frmLowerCase>();
        w.LowerCaseLetters();
        StepUntil(
            [&] {
                clock.now += 0.5;
                return !errors.empty() || !w.isVisible();
            },
            2000);
        ASSERT_EQ(errors.size(), 1u) << c.choice;
        // The message is expected to carry the error number and the name of the routine that
        // failed.
        EXPECT_TRUE(errors[0].contains("53")) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains("IntroduceLargeImage")) << errors[0].toStdString();
        EXPECT_EQ(w.State().Stage(), 3);
        EXPECT_EQ(w.LargeImage().isVisible(), c.largeShown) << c.choice;
        EXPECT_EQ(exited, c.exited);
        if (c.goesOn) {
            ASSERT_TRUE(StepToNextLetter(w, clock));
            EXPECT_EQ(w.State().Stage(), 4);
        }
        // CallStack must be empty once the error is handled, whatever the choice.
        EXPECT_TRUE(CallStack.isEmpty()) << CallStack.toStdString();
        w.close();
        // The handler is cleared on each pass, so the next case starts without it.
        SetExitAfterErrorHandler({});
    }
}

TEST(FindALetterWindow, AFixtureListFromSpaceToGoodJob)
{
    HeldTimers held;
    TempAppFolder folder;
    // banana has no bitmap. The two 100 by 80 bitmaps stay under the 125-pixel limit, so they are
    // shown doubled.
    folder.Write("LetterPics.txt", "apple\r\nbanana\r\nZebra\r\n");
    QImage small(100, 80, QImage::Format_RGB888);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(folder.File("apple.bmp"), "BMP"));
    ASSERT_TRUE(small.save(folder.File("Zebra.bmp"), "BMP"));
    ScopedDialogResponder answers(AnswerEverything());
    frmLettersPictures &w = TheWindow<frmLettersPictures>();
    w.SetUpForm();
    // Only banana's missing file is reported.
    EXPECT_EQ(MessagesSeen(answers), std::vector<QString>{"Couldn't find letter pic file banana.bmp"});
    EXPECT_TRUE(w.ExplainLabel().isVisible());
    Type(w, "a");
    EXPECT_EQ(w.State().Shown(), 0); // the space bar first
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_FALSE(w.ExplainLabel().isVisible());
    for (int i = 0; i < 2; ++i) {
        const QChar letter = w.State().Letter();
        ASSERT_TRUE(letter == 'A' || letter == 'Z');
        EXPECT_EQ(w.LetterLabel().text(), QString(letter));
        // The other letter is typed first and must not bring up the picture.
        Type(w, letter == 'A' ? "z" : "a");
        EXPECT_FALSE(w.Picture().isVisible());
        Type(w, QString(letter.toLower()));
        // The name as listed, shown in capitals; the picture doubled.
        EXPECT_EQ(w.CurrentWord(), letter == 'A' ? "APPLE" : "ZEBRA");
        EXPECT_EQ(w.WordLabel().text(), w.CurrentWord().mid(1));
        ASSERT_TRUE(w.Picture().isVisible());
        // 100 by 80 doubled gives 200 by 160.
        EXPECT_EQ(w.Picture().size(), QSize(200, 160));
        Type(w, "q");
    }
    EXPECT_EQ(w.WordLabel().text(), "GOOD JOB!");
    EXPECT_FALSE(w.Picture().isVisible());
    // After both letters, GOOD JOB! shows and the close waits on a timer. One timer step then
    // closes the window.
    EXPECT_TRUE(w.ClosePending());
    Type(w, "xyz"); // no nested waits, nothing new
    EXPECT_EQ(w.WordLabel().text(), "GOOD JOB!");
    EXPECT_TRUE(w.isVisible());
    StepTimers(1); // five seconds later
    EXPECT_FALSE(w.isVisible());
}

TEST(FindFirstSoundWindow, PromptWrongAndRightAnswersAndTheRing)
{
    HeldTimers held;
    TempAppFolder folder;
    ShipKidsContent(folder);
    SoundLog sounds;
    frmFindFirstSound &w = TheWindow<frmFindFirstSound>();
    w.SetUpForm();
    // The prompt plays synchronously, then the word plays without waiting.
    ASSERT_EQ(sounds.played.size(), 2u);
    const FirstSoundWord &first = FirstSoundWords()[w.State().Current()];
    EXPECT_EQ(sounds.played[0], "findfirst.wav sync");
    EXPECT_EQ(sounds.played[1], first.sound + " async");
    EXPECT_FALSE(w.Picture().pixmap().isNull());

    // The lambda returns the button whose caption matches the word's letter, or one that does not.
    // If none fits, it falls back to button 0.
    auto button = [&](bool right) -> QPushButton & {
        const QChar letter = FirstSoundWords()[w.State().Current()].letter;
        for (int i = 0; i < 3; ++i)
            if ((CaptionLetter(w.OptionButton(i).text()) == letter) == right)
                return w.OptionButton(i);
        return w.OptionButton(0);
    };
    QTest::mouseClick(&button(false), Qt::LeftButton);
    EXPECT_EQ(sounds.played.back(), "wrong.wav sync");
    EXPECT_EQ(&FirstSoundWords()[w.State().Current()], &first); // the same word stays
    // Answers are clicks only: the clicked letter does not take the keyboard,
    // so Space and Return answer nothing.
    const std::size_t heard = sounds.played.size();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, key);
    EXPECT_EQ(sounds.played.size(), heard);
    EXPECT_EQ(w.State().Done(), 1);
    w.PromptButton().click();
    EXPECT_EQ(sounds.played.back(), first.sound + " async");

    // A second click on the right answer during the flight counts for nothing.
    QPushButton &right = button(true);
    // The zero-time timer fires only when events are processed, so the second click lands while
    // the first click's handling is still under way. Done reaching only 2 shows that it counted
    // once.
    QTimer::singleShot(0, &right, [&right] { right.click(); });
    right.click();
    EXPECT_EQ(w.State().Done(), 2);

    std::set<QString> words;
    words.insert(first.sound);
    // Right answers continue until Done stops rising, which means the run has ended and the ring
    // has played. The bound of 26 keeps the loop finite.
    while (w.isVisible() && w.State().Done() <= 26) {
        const int before = w.State().Done();
        words.insert(FirstSoundWords()[w.State().Current()].sound);
        button(true).click();
        if (w.State().Done() == before)
            break; // the ring has run
    }
    EXPECT_EQ(words.size(), 26u);
    EXPECT_FALSE(w.isVisible()); // closed after the ring
    int prompts = 0;
    for (const QString &s : sounds.played)
        prompts += s == "findfirst.wav sync";
    EXPECT_EQ(prompts, 27); // 26 words and one replay
}

TEST(FindFirstSoundWindow, EscMidFlightEndsTheRunSilently)
{
    HeldTimers held;
    TempAppFolder folder;
    ShipKidsContent(folder);
    SoundLog sounds;
    frmFindFirstSound &w = TheWindow<frmFindFirstSound>();
    w.SetUpForm();
    const std::size_t played = sounds.played.size();
    const QChar letter = FirstSoundWords()[w.State().Current()].letter;
    QPushButton *right = nullptr;
    for (int i = 0; i < 3; ++i)
        if (CaptionLetter(w.OptionButton(i).text()) == letter)
            right = &w.OptionButton(i);
    ASSERT_NE(right, nullptr);
    bool wasFlying = false;
    // The queued lambda runs during the right answer's handling. It records whether the smiley was
    // flying and then presses Escape.
    QTimer::singleShot(0, &w, [&] {
        wasFlying = w.Flying();
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    right->click();
    EXPECT_TRUE(wasFlying);
    EXPECT_FALSE(w.isVisible());
    // No sound follows the right answer, so Escape stopped the run before the next word was
    // spoken.
    EXPECT_EQ(sounds.played.size(), played); // no next word spoken
    EXPECT_EQ(w.State().Done(), 1);
}

TEST(LetterSoundsWindow, EitherCaseCountsAndARepeatDuringTheBurstIsIgnored)
{
    HeldTimers held;
    TempAppFolder folder;
    ShipKidsContent(folder);
    SoundLog sounds;
    frmLetterSounds &w = TheWindow<frmLetterSounds>();
    w.SetUpForm();
    EXPECT_TRUE(w.ClickLabel().isVisible());
    EXPECT_FALSE(w.WhatLabel().isVisible());
    w.SoundButton().click();
    const VowelSound &vowel = VowelSounds()[w.State().Current()];
    EXPECT_EQ(sounds.played, std::vector<QString>{vowel.sound + " async"});
    EXPECT_TRUE(w.WhatLabel().isVisible());
    Type(w, "x");
    EXPECT_EQ(w.State().Done(), 1);

    bool burst = false;
    // The queued lambda runs during the burst. It records the burst and presses the same vowel
    // again in upper case.
    QTimer::singleShot(0, &w, [&] {
        burst = w.Bursting();
        QTest::keyClick(&w, Qt::Key(vowel.letter.toUpper().unicode())); // the same vowel again
    });
    // The first answer is the capital typed with Shift, so case must not matter.
    TypeCapital(w, vowel.letter);
    EXPECT_TRUE(burst);
    EXPECT_EQ(w.State().Done(), 2); // one vowel done, not two
    EXPECT_TRUE(w.ClickLabel().isVisible());
    // The remaining four vowels are typed, after which the smileys fly and the window closes.
    for (int i = 0; i < 4 && w.isVisible(); ++i)
        Type(w, QString(VowelSounds()[w.State().Current()].letter));
    EXPECT_FALSE(w.isVisible()); // the smileys flew and it closed
    EXPECT_EQ(ActiveStepTimers(), 0);
}

TEST(FindFirstSoundWindow, ALaunchDuringTheFlightLeavesTheOldRunBehind)
{
    HeldTimers held;
    TempAppFolder folder;
    ShipKidsContent(folder);
    SoundLog sounds;
    frmFindFirstSound &w = TheWindow<frmFindFirstSound>();
    w.SetUpForm();
    const QChar letter = FirstSoundWords()[w.State().Current()].letter;
    QPushButton *right = nullptr;
    for (int i = 0; i < 3; ++i)
        if (CaptionLetter(w.OptionButton(i).text()) == letter)
            right = &w.OptionButton(i);
    ASSERT_NE(right, nullptr);
    std::size_t playedAtLaunch = 0;
    // The count is taken just after the relaunch, so any sound from the old run's next word would
    // raise it.
    QTimer::singleShot(0, &w, [&] {
        w.SetUpForm(); // chosen from the menu again mid-flight
        playedAtLaunch = sounds.played.size();
    });
    right->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.State().Done(), 1); // the new run's first word, nothing marked for it
    EXPECT_EQ(sounds.played.size(), playedAtLaunch); // the old run spoke no next word
    // After the relaunch the flying smiley must not be left showing.
    EXPECT_FALSE(w.Smiley().isVisible());
    w.close();
}
