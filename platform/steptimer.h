#pragma once
// The timer every animated window uses. In the program it is an ordinary
// window timer. Tests can hold all of them: a started timer then fires only
// when the test steps it, so a test decides exactly how far a game, a
// drawing or an animation has gone, whatever the machine's speed.
#include <QObject>
#include <QTimer>

class StepTimer : public QObject
{
    Q_OBJECT
public:
    explicit StepTimer(QObject *parent = nullptr);
    ~StepTimer() override;

    void setInterval(int milliseconds);
    int interval() const { return timer_.interval(); }
    void setSingleShot(bool singleShot) { timer_.setSingleShot(singleShot); }
    bool isSingleShot() const { return timer_.isSingleShot(); }
    void setTimerType(Qt::TimerType type) { timer_.setTimerType(type); }
    void start();
    void start(int milliseconds);
    void stop();
    bool isActive() const { return active_; }

    // Used by the holding switch below.
    void Hold(bool held);
    void Fire();

signals:
    void timeout();

private:
    QTimer timer_;
    bool active_ = false;
    bool firing_ = false;
};

// Test hooks. While held, started timers do not fire by themselves.
void HoldTimersForTests(bool held);
bool TimersHeld();
// Fires every active timer once, in the order they were created; a timer
// stopped or started by an earlier one in the same round is taken as it
// then stands. Returns how many fired.
int StepHeldTimers();
// How many timers are running now (held or not).
int ActiveStepTimers();
