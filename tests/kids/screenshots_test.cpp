// Pictures of the letter and sound activities for the documentation, drawn
// offscreen with a fixed seed. Runs only when QUILLORY_SCREENSHOT_DIR names a
// folder (scripts/screenshots.sh sets it).
#include "kids/frmFindFirstSound.h"
#include "kids/frmLetterSounds.h"
#include "kids/frmLettersPictures.h"
#include "kids/frmLowerCase.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
void ShipKidsContent(const TempAppFolder &folder)
{
    const QDir shipped(ShippedContentFolder());
    for (const QString &name : shipped.entryList({"*.bmp", "LetterPics.txt"}, QDir::Files))
        folder.CopyContent(name);
}
} // namespace

TEST(Screenshots, KidsLetters)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    TempAppFolder folder;
    ShipKidsContent(folder);
    double now = 1000;
    SetClockSourceForTests([&] { return now; });
    ScopedDialogResponder answers(AnswerEverything());

    SeedRandom(7);
    frmLowerCase &lower = TheWindow<frmLowerCase>();
    lower.LowerCaseLetters();
    StepTimers(28); // the big rooster on its way
    SaveScreenshot(lower, "kids-lowercase.png");
    // On to the first letter, and its capital on its way.
    StepUntil(
        [&] {
            const bool waiting = lower.State().WaitingForKey();
            if (!waiting)
                now += 0.5;
            return waiting;
        },
        2000);
    QTest::keyClick(&lower, lower.State().ShownLetter().toLatin1());
    StepTimers(32);
    SaveScreenshot(lower, "kids-lowercase-letter.png");
    lower.close();

    SeedRandom(3);
    frmLettersPictures &pictures = TheWindow<frmLettersPictures>();
    pictures.SetUpForm();
    QTest::keyClick(&pictures, Qt::Key_Space);
    QTest::keyClick(&pictures, pictures.State().Letter().toLower().toLatin1());
    SaveScreenshot(pictures, "kids-find-a-letter.png");
    pictures.close();

    SeedRandom(5);
    frmFindFirstSound &sound = TheWindow<frmFindFirstSound>();
    sound.SetUpForm();
    SaveScreenshot(sound, "kids-first-sound.png");
    // Answer every word; the picture is taken while the ring of smileys waits.
    bool saved = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!saved && sound.RingSmiley(8).isVisible() && !sound.Flying()) {
            saved = true;
            SaveScreenshot(sound, "kids-first-sound-ring.png");
        }
    });
    watch.start();
    for (int i = 0; i < 26 && sound.isVisible(); ++i) {
        const QChar letter = FirstSoundWords()[sound.State().Current()].letter;
        for (int b = 0; b < 3; ++b)
            if (CaptionLetter(sound.OptionButton(b).text()) == letter) {
                sound.OptionButton(b).click();
                break;
            }
    }
    watch.stop();
    EXPECT_TRUE(saved);

    SeedRandom(9);
    frmLetterSounds &vowels = TheWindow<frmLetterSounds>();
    vowels.SetUpForm();
    vowels.SoundButton().click();
    SaveScreenshot(vowels, "kids-letter-sounds.png");
    vowels.close();
    SetClockSourceForTests({});
}
