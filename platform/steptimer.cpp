/*
 * Wraps a QTimer so that one global hold can suspend every live StepTimer, which registers itself
 * in a shared list. active_ records whether the owner wants the timer running, apart from whether
 * the inner QTimer ticks, so releasing the hold restarts only started timers. Fire is the one path
 * to timeout(), whether from the QTimer or a test step.
 */
#include "platform/steptimer.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace {
bool g_held = false;
std::vector<StepTimer *> &AllTimers()
{
    static std::vector<StepTimer *> timers;
    return timers;
}
} // namespace

StepTimer::StepTimer(QObject *parent) : QObject(parent)
{
    AllTimers().push_back(this);
    connect(&timer_, &QTimer::timeout, this, &StepTimer::Fire);
}

StepTimer::~StepTimer()
{
    auto &all = AllTimers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void StepTimer::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

void StepTimer::start()
{
    // Started while held, the timer is marked active but left stopped, so only StepHeldTimers can
    // fire it.
    active_ = true;
    if (g_held)
        timer_.stop();
    else
        timer_.start();
}

void StepTimer::start(int milliseconds)
{
    timer_.setInterval(milliseconds);
    start();
}

void StepTimer::stop()
{
    active_ = false;
    timer_.stop();
}

void StepTimer::Hold(bool held)
{
    if (held)
        timer_.stop();
    else if (active_ && !timer_.isActive())
        timer_.start();
}

void StepTimer::Fire()
{
    // Like a window timer, one whose handler is still running (in a wait or
    // a message box of its own) does not fire again until it returns.
    if (!active_ || firing_)
        return;
    // A single-shot timer counts as stopped before its handler runs, so the handler may start it
    // again.
    if (timer_.isSingleShot()) {
        active_ = false;
        timer_.stop();
    }
    // A handler may delete this timer; the QPointer tells whether firing_ may still be written.
    QPointer<StepTimer> self(this);
    firing_ = true;
    emit timeout();
    if (self)
        firing_ = false;
}

void HoldTimersForTests(bool held)
{
    g_held = held;
    for (StepTimer *t : AllTimers())
        t->Hold(held);
}

bool TimersHeld() { return g_held; }

int StepHeldTimers()
{
    // The round is chosen up front because handlers may create or destroy timers during it;
    // QPointer skips the destroyed ones.
    std::vector<QPointer<StepTimer>> round;
    for (StepTimer *t : AllTimers())
        if (t->isActive())
            round.emplace_back(t);
    int fired = 0;
    for (const QPointer<StepTimer> &t : round)
        if (t && t->isActive()) {
            t->Fire();
            ++fired;
        }
    return fired;
}

int ActiveStepTimers()
{
    int n = 0;
    for (StepTimer *t : AllTimers())
        n += t->isActive();
    return n;
}
