/*
 * Gives the program its time of day, today's date, event-running and blocking waits, and short
 * calibrated delays. Two shared settings steer them all: a replaceable clock source read by
 * ClockReading (and so by SecondsSince), and a wait scale that stretches or cancels WaitSeconds,
 * BusyWaitSeconds and ShortDelay. WaitSeconds also checks ProgramEnding, so it stops blocking once
 * the program is shutting down. DelayCount measures the machine once, on its first call.
 */
#include "platform/clock.h"
#include "platform/lifecycle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <QTime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {
// When set, it replaces the wall clock in ClockReading; left empty, the real time of day is read.
std::function<double()> g_clockSource;
// Multiplies every wait: 1.0 is real time, and 0 or less makes waits return at once.
double g_waitScale = 1.0;

// volatile, so each increment is a real write that the optimiser must keep.
volatile unsigned g_sink = 0;

// One round of the inner delay loop: 100 steps the optimiser cannot remove.
void InnerRound()
{
    for (int i = 0; i < 100; ++i)
        g_sink = g_sink + 1;
}
} // namespace

float ClockReading()
{
    if (g_clockSource)
        return static_cast<float>(g_clockSource());
    const QTime now = QTime::currentTime();
    // For example, 13:00:00.250 gives 46800.25; near 86400 a float only resolves steps of about
    // 0.008 s.
    return static_cast<float>(now.msecsSinceStartOfDay() / 1000.0);
}

QDate Today()
{
    const QString wanted = qEnvironmentVariable("QUILLORY_TODAY");
    const QDate fixed = QDate::fromString(wanted, Qt::ISODate);
    if (fixed.isValid())
        return fixed;
    if (!wanted.isEmpty()) {
        // Said once per value, so a mistyped date does not pass unnoticed.
        static QString reported;
        // Remembers the last bad value, so the message is printed again only when the value
        // changes.
        if (reported != wanted) {
            reported = wanted;
            std::fprintf(stderr, "QUILLORY_TODAY=%s is not a date (yyyy-mm-dd); using today's date.\n",
                         qPrintable(wanted));
        }
    }
    return QDate::currentDate();
}

float SecondsSince(float start)
{
    float d = ClockReading() - start;
    // A gap this negative means the clock passed midnight: a start of 86399.5 and a reading of 0.5
    // give -86399, plus 86400 makes 1.0.
    if (d < -80000.0f)
        d += 86400.0f;
    return d;
}

void SetClockSourceForTests(std::function<double()> source) { g_clockSource = std::move(source); }
void SetWaitScaleForTests(double scale) { g_waitScale = scale; }
double WaitScale() { return g_waitScale; }

void WaitSeconds(double seconds)
{
    const double scaled = seconds * g_waitScale;
    // Without an application object there is no event loop, so there is no wait at all.
    if (!QCoreApplication::instance())
        return;
    // A program that is ending gets one pass over pending events instead of a blocking wait.
    if (scaled <= 0 || ProgramEnding()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Rounded to the nearest millisecond: 0.0306 s becomes 31 ms.
    timer.start(static_cast<int>(scaled * 1000.0 + 0.5));
    loop.exec();
}

void BusyWaitSeconds(double seconds)
{
    const double scaled = seconds * g_waitScale;
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, 0); // pending repaints and layout
    // Blocks the thread, so no events run until the sleep ends.
    if (scaled > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(scaled));
}

int DelayCount()
{
    // The static lambda runs only on the first call; later calls return the stored figure.
    static const int count = [] {
        // Rounds of the inner loop in 50 ms of steady time, as a per-millisecond
        // figure. ShortDelay itself is timed against the steady clock, so this
        // number only describes the machine.
        using clock = std::chrono::steady_clock;
        const auto start = clock::now();
        long rounds = 0;
        while (clock::now() - start < std::chrono::milliseconds(50)) {
            for (int k = 0; k < 100; ++k)
                InnerRound();
            rounds += 100;
        }
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        const double perMs = rounds / ms;
        // Capped at 1e9 to stay within int, and rounded to the nearest whole number.
        return static_cast<int>(perMs > 1e9 ? 1e9 : perMs + 0.5);
    }();
    return count;
}

void ShortDelay()
{
    if (g_waitScale <= 0)
        return;
    using clock = std::chrono::steady_clock;
    // Never more than 1 ms, even when the scale is above 1; a scale of 0.25 gives 0.25 ms.
    const auto end = clock::now() + std::chrono::duration<double, std::milli>(std::min(1.0, g_waitScale));
    while (clock::now() < end)
        InnerRound();
}

void FixedDelay()
{
    // Neither scaled by the wait scale nor timed, so its length depends on the machine.
    for (int i = 0; i < 100; ++i)
        InnerRound();
}
