/*
 * Runs one saver full screen and blocks until it ends. DoScreenSaver sizes the canvas to the
 * screen, arms a 50 ms one-shot start timer and then waits inside ShowModal. OnStart builds the
 * saver and an image surface over the canvas, then a frame timer calls OnTick, which steps the
 * saver as often as the elapsed clock time allows and repaints only the dirty rectangles. A key or
 * mouse press calls RequestStop, which stops both timers and closes the window, and hideEvent does
 * the same. saver_ and surface_ exist only between OnStart and the end of DoScreenSaver.
 */
#include "savers/frmScreenSaver.h"

#include "platform/clock.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

frmScreenSaver::frmScreenSaver() : KioskWindow(0x000000)
{
    setWindowTitle("Quillory Screen Saver");

    picture_ = new Canvas(this);
    picture_->SetScale(Canvas::Scale::Pixels);
    picture_->SetBackColor(0x000000);
    picture_->onMouseDown = [this](int, double, double) { RequestStop(); };

    btnAddBin_ = new QPushButton("Add a Bin", this);
    btnAddBin_->setFocusPolicy(Qt::NoFocus);
    btnAddBin_->adjustSize();
    btnAddBin_->move(10, 10);
    btnAddBin_->hide();
    // The null check matters because the button can be clicked before OnStart has built the saver,
    // or after DoScreenSaver has reset it.
    connect(btnAddBin_, &QPushButton::clicked, this, [this] {
        if (saver_)
            saver_->RequestAddBin();
    });

    QFont font = VbFont("Verdana", 12, true);
    // Both labels let mouse events through, so a click on a label reaches the canvas and stops the
    // saver.
    for (QLabel **label : {&lblNumDimensions_, &lblNumPointsEdges_}) {
        *label = new QLabel(this);
        (*label)->setFont(font);
        (*label)->setStyleSheet("color: white; background: transparent;");
        (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*label)->hide();
    }
    lblNumDimensions_->move(10, 10);
    // The second label sits one font line plus 4 pixels below the first.
    lblNumPointsEdges_->move(10, 10 + QFontMetrics(font).height() + 4);

    // OnStart is deferred so it runs from ShowModal's event loop. If the window is not yet visible
    // at that point, OnStart does nothing.
    tmrStart_.setSingleShot(true);
    tmrStart_.setInterval(50);
    tmrFrame_.setTimerType(Qt::PreciseTimer);
    connect(&tmrStart_, &StepTimer::timeout, this, &frmScreenSaver::OnStart);
    connect(&tmrFrame_, &StepTimer::timeout, this, &frmScreenSaver::OnTick);
}

void frmScreenSaver::DoScreenSaver(int number)
{
    // A call made while a run is already showing is ignored.
    if (isVisible())
        return;
    number_ = number;
    stopRequested_ = false;
    frames_ = 0;
    saver_.reset();
    surface_.reset();

    // The screen the menu is on, whole, in logical pixels.
    const QSize area = CoverScreen();
    W_ = area.width();
    H_ = area.height();
    picture_->setGeometry(0, 0, W_, H_);
    picture_->EnsureImageSize();
    picture_->Cls();
    lblNumDimensions_->hide();
    lblNumPointsEdges_->hide();
    // Only the Gaussian Drops saver has a clickable button, so it alone keeps an arrow cursor.
    // Every other saver hides the cursor.
    btnAddBin_->setVisible(number == GaussianDropsSaver);
    setCursor(number == GaussianDropsSaver ? Qt::ArrowCursor : Qt::BlankCursor);

    tmrStart_.start();
    ShowModal();
    // Once ShowModal returns, the timers stop and the saver and surface are released, so the next
    // call starts fresh.
    tmrStart_.stop();
    tmrFrame_.stop();
    saver_.reset();
    surface_.reset();
}

void frmScreenSaver::OnStart()
{
    if (!isVisible() || stopRequested_)
        return;
    setFocus();
    saver_ = MakeSaver(number_, W_, H_, ProgramRandom());
    // MakeSaver gave no saver for this number, so the window closes and ShowModal returns.
    if (!saver_) {
        close();
        return;
    }
    surface_ = std::make_unique<ImageSaverSurface>(picture_->Image());
    surface_->onShowLabels = [this](const QString &dims, const QString &points) {
        lblNumDimensions_->setText(dims);
        lblNumPointsEdges_->setText(points);
        for (QLabel *l : {lblNumDimensions_, lblNumPointsEdges_}) {
            l->adjustSize();
            l->show();
        }
    };
    surface_->onHideLabels = [this] {
        lblNumDimensions_->hide();
        lblNumPointsEdges_->hide();
    };
    // The clock baseline is reset so the first tick counts time from now, not from the previous
    // run.
    lastReading_ = ClockReading();
    elapsed_ = 0;
    nextDue_ = 0;
    const double rate = screen() ? screen()->refreshRate() : 60;
    // The interval is one display refresh, clamped to 4..34 ms. For example, 60 Hz gives 1000/60 =
    // 16.7, which rounds to 17 ms, and 144 Hz gives 7 ms. A 20 Hz display would give 50 ms, which
    // clamps to 34. A reported rate of 1 or below falls back to 60 Hz.
    tmrFrame_.setInterval(std::clamp(int(std::lround(1000 / (rate > 1 ? rate : 60))), 4, 34));
    tmrFrame_.start();
    // The first frame is drawn at once instead of one interval later.
    OnTick();
}

void frmScreenSaver::OnTick()
{
    if (!saver_ || stopRequested_)
        return;
    // The clock reads seconds since midnight: it falls back to 0 at
    // midnight and jumps when the local time is changed. Adding up the
    // steps between ticks carries the run across midnight, and a step back
    // counts as none, so the saver never stands still waiting for the
    // clock to catch up.
    const float reading = ClockReading();
    double step = double(reading) - double(lastReading_);
    // Worked example: last reading 86399.9 and new reading 0.1 give -86399.8, which plus 86400 is
    // a 0.2 s step.
    if (step < -80000)
        step += 86400;
    lastReading_ = reading;
    elapsed_ += std::max(0.0, step);
    // Whole milliseconds since the start.
    const double now = double(std::llround(elapsed_ * 1000.0));
    double drawn = 0;
    // Each Step returns its own delay in milliseconds, which pushes nextDue_ forward. Example:
    // after a 200 ms stall with 16 ms frames, three frames total 48 and a fourth brings the total
    // to 64, which is at least 50. The loop then stops and nextDue_ is pulled up to now.
    while (nextDue_ <= now) {
        const double delay = saver_->Step(*surface_);
        ++frames_;
        nextDue_ += delay;
        drawn += delay;
        if (drawn >= MaxFrameTimePerTick) {
            // Behind by more than that: drop the backlog rather than catch up.
            nextDue_ = std::max(nextDue_, now);
            break;
        }
    }
    // The surface is flushed first, then only the rectangles the saver touched are repainted.
    surface_->Flush();
    for (const QRect &r : surface_->TakeDirty())
        picture_->update(r);
}

void frmScreenSaver::RequestStop()
{
    // Repeated stop requests, such as a key press followed by the hide it causes, do nothing after
    // the first.
    if (stopRequested_)
        return;
    stopRequested_ = true;
    tmrStart_.stop();
    tmrFrame_.stop();
    close();
}

// Key presses and mouse presses that reach the window end the saver and are consumed. All other
// events go to KioskWindow.
bool frmScreenSaver::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        RequestStop();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        RequestStop();
        return true;
    default:
        return KioskWindow::event(e);
    }
}

// The window can be hidden without RequestStop. Stopping the timers and setting the flag here
// keeps OnStart and OnTick from running after the hide.
void frmScreenSaver::hideEvent(QHideEvent *e)
{
    tmrStart_.stop();
    tmrFrame_.stop();
    stopRequested_ = true;
    KioskWindow::hideEvent(e);
}
