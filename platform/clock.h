#pragma once
// The program's clock, waits and calibrated delays.
//
// The clock reading is seconds since midnight as a single-precision number;
// it falls back to 0 at midnight, and SecondsSince copes with that.
#include <QDate>
#include <functional>

// Seconds since midnight, with a fraction.
float ClockReading();
// Seconds from a clock reading until now; a reading from before midnight
// counts on across it.
float SecondsSince(float start);

// Lets the events of every window run until the time is up (no busy spin).
void WaitSeconds(double seconds);
// Paints what is pending, then blocks for the time without running events.
void BusyWaitSeconds(double seconds);

// About one millisecond, measured against a steady clock; never over a second.
void ShortDelay();
// A fixed amount of work, not calibrated (a tenth of a millisecond or so).
void FixedDelay();
// Rounds of 100 steps a millisecond on this machine, measured (for 50 ms) the
// first time it is asked for, which is never on the way to the menu.
int DelayCount();

// Today's date. The environment variable QUILLORY_TODAY (yyyy-mm-dd) runs
// the program as if it were that day, for trying the celebrations out.
QDate Today();

// Test hooks: replace the clock (seconds since midnight), and scale every
// wait and delay (0 makes them return at once after running pending events).
void SetClockSourceForTests(std::function<double()> source);
void SetWaitScaleForTests(double scale);
double WaitScale();
