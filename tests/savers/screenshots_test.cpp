// Pictures of the screen savers for the documentation, each drawn offscreen
// with a fixed seed after a fixed run of the program's clock. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "platform/clock.h"
#include "platform/random.h"
#include "savers/frmScreenSaver.h"
#include "savers/hypercube.h"
#include "savers/mathsavers.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One picture: the saver number handed to DoScreenSaver, the file name handed to SaveScreenshot,
// and a test on the running saver that must hold before the fixed run of ticks begins.
struct Shot {
    int number;
    const char *file;
    int ticks; // 50 ms of the clock each, after `ready` holds
    // Called with the window's current saver, which the lambdas cast straight to a concrete class,
    // so each test must belong to the saver that `number` starts.
    std::function<bool(Saver *)> ready;
};
} // namespace

TEST(Screenshots, Savers)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    double now = 1000;
    // The lambda reads `now` by reference, so each `now += 0.05` below is one 50 ms step of the
    // clock the savers see.
    SetClockSourceForTests([&] { return now; });
    const auto always = [](Saver *) { return true; };
    const Shot shots[] = {
        {200, "saver-circles.png", 40, always},
        {201, "saver-colortest.png", 40, always},
        {202, "saver-nifty.png", 100, always},
        {203, "saver-dragon.png", 150, [](Saver *s) { return static_cast<DragonCurves *>(s)->Order() >= 7; }},
        {204, "saver-ribbon.png", 100, always},
        {205, "saver-gaussian.png", 800, always},
        {206, "saver-hypercubes.png", 40,
         [](Saver *s) {
             auto *h = static_cast<Hypercubes *>(s);
             return h->Dimensions() == 4 && h->CurrentPhase() == Hypercubes::Phase::Turning;
         }},
        {207, "saver-pi.png", 30, always},
        {208, "saver-hanoi.png", 0,
         [](Saver *s) {
             auto *h = static_cast<HanoiSaver *>(s);
             return h->Discs() == 4 && h->MoveIndex() == 6 && h->CurrentPhase() == HanoiSaver::Carry;
         }},
    };
    for (const Shot &shot : shots) {
        // Seeding again before each shot keeps every picture independent of how many random
        // numbers the shots before it drew.
        SeedRandom(20261213u);
        frmScreenSaver &w = TheWindow<frmScreenSaver>();
        // Queued before DoScreenSaver, which only returns once the window is closed at the end of
        // this lambda; the first StepTimers lets the saver start.
        QTimer::singleShot(0, qApp, [&] {
            StepTimers();
            // At most 100000 steps, 5000 s of clock, so a test that never holds still ends with a
            // picture rather than a hang.
            for (int i = 0; i < 100000 && !shot.ready(w.CurrentSaver()); ++i) {
                now += 0.05;
                StepTimers();
            }
            // With 0 ticks, as for the Hanoi shot, the picture is taken at the very step its test
            // first holds; 40 ticks add 2 s.
            for (int i = 0; i < shot.ticks; ++i) {
                now += 0.05;
                StepTimers();
            }
            // Lets pending events, such as a repaint of the last frame, be handled before the
            // window is grabbed.
            QCoreApplication::processEvents();
            SaveScreenshot(w, shot.file);
            w.close();
        });
        w.DoScreenSaver(shot.number);
    }
    // An empty function gives back the program's own clock.
    SetClockSourceForTests({});
}
