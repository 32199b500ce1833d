// The host window: frames paced by the program's clock, and how a saver ends.
#include "platform/clock.h"
#include "platform/steptimer.h"
#include "savers/frmScreenSaver.h"
#include "savers/mathsavers.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The clock the host reads, moved by the test.
class TestClock
{
public:
    // The lambda captures `this`, so the clock must outlive every clock read; the destructor puts
    // the program's own clock back.
    TestClock() { SetClockSourceForTests([this] { return now; }); }
    ~TestClock() { SetClockSourceForTests({}); }
    void Advance(double seconds) { now += seconds; }
    // Starts well away from zero, so the tests can move it on or set it back.
    double now = 1000.0;
};

// Runs `body` inside the saver's modal loop once it has started, then ends
// the saver if the body did not; returns whether DoScreenSaver returned.
bool RunSaver(int number, const std::function<void(frmScreenSaver &)> &body)
{
    // DoScreenSaver below does not return until the window closes, so the body is queued first and
    // runs from inside its event loop.
    frmScreenSaver &w = TheWindow<frmScreenSaver>();
    bool returned = false;
    QTimer::singleShot(0, qApp, [&] {
        StepTimers(); // tmrStart: the saver starts
        // An ASSERT failing in `body` returns from `body` only; the window is still closed below,
        // so DoScreenSaver returns and the test goes on.
        body(w);
        if (w.isVisible())
            w.close();
    });
    // `returned` is set only after this call comes back, and the result also needs the window
    // hidden by then.
    w.DoScreenSaver(number);
    returned = true;
    return returned && !w.isVisible();
}
} // namespace

// At 10 ms a tick and ten frames a tick, frames fall 1 ms apart; twenty ticks each adding exactly
// ten show the pace follows the clock with no drift.
TEST(ScreenSaverWindow, TenMillisecondsATickRunTenFramesOfBouncingCircles)
{
    HeldTimers held;
    TestClock clock;
    std::vector<long long> perTick;
    ASSERT_TRUE(RunSaver(200, [&](frmScreenSaver &w) {
        ASSERT_TRUE(w.Running());
        EXPECT_EQ(w.Frames(), 1); // the first frame is due at once
        for (int tick = 0; tick < 20; ++tick) {
            const long long before = w.Frames();
            clock.Advance(0.010);
            StepTimers();
            perTick.push_back(w.Frames() - before);
        }
        const long long before = w.Frames();
        // Five timer steps with no clock movement must add no frame: frames come from clock time,
        // not from timer calls.
        StepTimers(5); // the clock stands
        EXPECT_EQ(w.Frames(), before);
    }));
    EXPECT_EQ(perTick, std::vector<long long>(20, 10));
}

// A 2 s jump is capped at 50 frames; the next 10 ms then give 11 more, the frames at 2000 through
// 2010 ms, so 50 + 11 = 61.
TEST(ScreenSaverWindow, ASlowTickDrawsAtMostFiftyMillisecondsOfFrames)
{
    HeldTimers held;
    TestClock clock;
    ASSERT_TRUE(RunSaver(200, [&](frmScreenSaver &w) {
        const long long before = w.Frames();
        clock.Advance(2.0);
        StepTimers();
        EXPECT_EQ(w.Frames() - before, 50);
        clock.Advance(0.010);
        StepTimers();
        // The backlog was dropped: only the frames due from then on ran
        // (2000 ms to 2010 ms), not another fifty.
        EXPECT_EQ(w.Frames() - before, 61);
    }));
}

// The clock starts 50 ms before 86400 s, one day, and is then set to 0.01 as a clock would wrap at
// midnight.
TEST(ScreenSaverWindow, RunsOnAcrossMidnightAndAClockSetBack)
{
    HeldTimers held;
    TestClock clock;
    clock.now = 86399.95;
    ASSERT_TRUE(RunSaver(200, [&](frmScreenSaver &w) {
        long long before = w.Frames();
        clock.now = 0.01; // 60 ms later, the day begins again
        StepTimers();
        EXPECT_EQ(w.Frames() - before, 50); // at most 50 ms of frames a tick
        clock.now = 3600.01; // the clock set an hour on: the backlog is dropped
        StepTimers();
        // Counted after the hour-long jump's tick, so only the frames following the setting back
        // are measured.
        before = w.Frames();
        clock.now = 0.01; // and back again
        // Setting the clock back must not stall frames until the clock reaches its earlier reading
        // again; the next 10 ms still give 11 frames.
        StepTimers();
        clock.Advance(0.010);
        StepTimers();
        EXPECT_EQ(w.Frames() - before, 10 + 1);
    }));
}

// After 0.7 s no second frame has come, after 0.73 s it has and the first move has begun to lift,
// so the opening pause ends between those two times.
TEST(ScreenSaverWindow, HanoiPausesBeforeItsFirstMove)
{
    HeldTimers held;
    TestClock clock;
    ASSERT_TRUE(RunSaver(208, [&](frmScreenSaver &w) {
        auto *hanoi = dynamic_cast<HanoiSaver *>(w.CurrentSaver());
        ASSERT_NE(hanoi, nullptr);
        clock.Advance(0.7);
        StepTimers();
        EXPECT_EQ(w.Frames(), 1);
        clock.Advance(0.030);
        StepTimers();
        EXPECT_EQ(w.Frames(), 2);
        EXPECT_EQ(hanoi->CurrentPhase(), HanoiSaver::Lift);
    }));
}

// Letters, a modifier alone, Tab, Escape and Space each end saver 201; it is started afresh for
// every key.
TEST(ScreenSaverWindow, AKeyEndsIt)
{
    HeldTimers held;
    TestClock clock;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Shift, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space}) {
        ASSERT_TRUE(RunSaver(201, [&](frmScreenSaver &w) {
            QTest::keyPress(&w, key);
            EXPECT_TRUE(w.StopRequested());
            EXPECT_FALSE(w.isVisible());
        })) << key;
    }
}

// A move with no button held, followed by a full clock tick, must leave the saver running; only a
// press ends it, tried with each of three buttons on the picture widget.
TEST(ScreenSaverWindow, AMouseButtonEndsItAMoveDoesNot)
{
    HeldTimers held;
    TestClock clock;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        ASSERT_TRUE(RunSaver(204, [&](frmScreenSaver &w) {
            QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), QPointF(300, 200), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&w.Picture(), &move);
            clock.Advance(0.05);
            StepTimers();
            EXPECT_FALSE(w.StopRequested());
            EXPECT_TRUE(w.isVisible());
            QTest::mousePress(&w.Picture(), button, {}, QPoint(400, 300));
            EXPECT_TRUE(w.StopRequested());
            EXPECT_FALSE(w.isVisible());
        })) << button;
    }
}

// The click on the add-bin button must not end the saver; the bin only appears on a later frame,
// waited for over up to 2000 ticks of 16 ms, about 32 s, while the count is still 3.
TEST(ScreenSaverWindow, AddABinAddsABinAndKeepsTheSaverRunning)
{
    HeldTimers held;
    TestClock clock;
    ASSERT_TRUE(RunSaver(205, [&](frmScreenSaver &w) {
        auto *drops = dynamic_cast<GaussianDrops *>(w.CurrentSaver());
        ASSERT_NE(drops, nullptr);
        QPushButton &add = w.AddBinButton();
        ASSERT_TRUE(add.isVisible());
        EXPECT_EQ(add.pos(), QPoint(10, 10));
        EXPECT_EQ(add.focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(&add, Qt::LeftButton);
        EXPECT_FALSE(w.StopRequested());
        EXPECT_TRUE(drops->AddBinRequested());
        for (int tick = 0; tick < 2000 && drops->Bins() == 3; ++tick) {
            clock.Advance(0.016);
            StepTimers();
        }
        EXPECT_EQ(drops->Bins(), 4);
        EXPECT_TRUE(w.isVisible());
    }));
}

// The labels are hidden at the start and appear within at most 400 ticks of 50 ms, 20 s, showing
// the first figure.
TEST(ScreenSaverWindow, HypercubesShowTheirLabelsOverThePicture)
{
    HeldTimers held;
    TestClock clock;
    ASSERT_TRUE(RunSaver(206, [&](frmScreenSaver &w) {
        EXPECT_FALSE(w.DimensionsLabel().isVisible());
        for (int tick = 0; tick < 400 && !w.DimensionsLabel().isVisible(); ++tick) {
            clock.Advance(0.05);
            StepTimers();
        }
        EXPECT_TRUE(w.DimensionsLabel().isVisible());
        EXPECT_EQ(w.DimensionsLabel().text(), "0 dimensions: Point");
        EXPECT_EQ(w.PointsEdgesLabel().text(), "1 point, 0 edges");
        EXPECT_TRUE(w.DimensionsLabel().font().bold());
        // Clicking on a label still ends the saver.
        QTest::mousePress(&w.DimensionsLabel(), Qt::LeftButton);
        QTest::mousePress(&w.Picture(), Qt::LeftButton, {}, w.DimensionsLabel().geometry().center());
        EXPECT_FALSE(w.isVisible());
    }));
}

// Each saver from FirstSaver to LastSaver is started fresh, run for 60 ticks of 50 ms, 3 s, and
// must then show at least one non-black pixel; every other row is scanned, stopping at the first
// one found.
TEST(ScreenSaverWindow, EverySaverDrawsAndEndsFresh)
{
    HeldTimers held;
    TestClock clock;
    for (int number = FirstSaver; number <= LastSaver; ++number) {
        ASSERT_TRUE(RunSaver(number, [&](frmScreenSaver &w) {
            // A fresh saver every run: the first tick runs only the frames due
            // at once (the ribbon's first four take no time between them).
            EXPECT_LE(w.Frames(), number == 204 ? 4 : 1) << number;
            EXPECT_EQ(w.windowTitle(), "Quillory Screen Saver");
            EXPECT_EQ(w.ScreenWidth(), w.width());
            // Only the Gaussian drops saver shows the add-bin button and an arrow cursor; every
            // other saver hides the cursor.
            EXPECT_EQ(w.AddBinButton().isVisible(), number == GaussianDropsSaver);
            EXPECT_EQ(w.cursor().shape(), number == GaussianDropsSaver ? Qt::ArrowCursor : Qt::BlankCursor);
            for (int tick = 0; tick < 60; ++tick) {
                clock.Advance(0.05);
                StepTimers();
            }
            const QImage &image = w.Picture().Image();
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; y += 2)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = (image.pixel(x, y) & 0xFFFFFF) != 0;
            EXPECT_TRUE(drawn) << number;
            // Q ends the saver like any other key.
            QTest::keyPress(&w, Qt::Key_Q);
        })) << number;
        // Once the saver has ended, no stepped timer may still be running, so the next saver
        // starts from nothing left over.
        EXPECT_EQ(ActiveStepTimers(), 0) << number;
    }
}
