/*
 * Shared base for the two falling-piece windows. A StepTimer polls every few milliseconds, and
 * OnTick lets the piece fall one row once dropInterval seconds have passed, or at once when
 * dropNow_ is set, handing a landing to the subclass's LandPiece. Each new piece must go through
 * PieceAppears, which arms pieceLive_ and bumps pieceSerial_ so SlideToBottom can notice a newer
 * piece. Hiding the window or ending the game stops the timer.
 */
#include "action/fallinggame_ui.h"

#include "common/dialogs.h"
#include "common/halloffame_ui.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <cmath>

FallingPieceWindow::FallingPieceWindow()
{
    // Strong focus lets the window receive the arrow and drop keys through keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    connect(&tmrGame_, &StepTimer::timeout, this, [this] { OnTick(); });
}

void FallingPieceWindow::StartTicking()
{
    // Ten milliseconds scaled by WaitScale and rounded; the tick only polls, and the pace of the
    // fall comes from dropInterval.
    tmrGame_.setInterval(static_cast<int>(std::lround(10 * WaitScale())));
    tmrGame_.start();
}

void FallingPieceWindow::PieceAppears()
{
    pieceLive_ = true;
    ++pieceSerial_;
    dropNow_ = false;
    lastDrop_ = ClockReading();
    GameView()->update();
}

void FallingPieceWindow::OnTick()
{
    // The timer stops itself instead of firing uselessly; PieceAppears does not restart it,
    // StartTicking does.
    if (!IsShown() || !pieceLive_) {
        tmrGame_.stop();
        return;
    }
    // dropNow_ skips the wait so the next tick drops the piece at once.
    if (!dropNow_ && SecondsSince(lastDrop_) < counters_.dropInterval)
        return;
    dropNow_ = false;
    lastDrop_ = ClockReading();
    if (StepPieceDown()) {
        GameView()->update();
        return;
    }
    LandPiece();
}

bool FallingPieceWindow::SlideToBottom()
{
    const int serial = pieceSerial_;
    while (StepPieceDown()) {
        // repaint draws each row immediately, and processEvents lets timer ticks run while user
        // input waits, so a tick may land the piece during the slide.
        GameView()->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!IsShown() || !pieceLive_ || serial != pieceSerial_)
            return false; // closed, or the piece landed meanwhile
    }
    return true;
}

void FallingPieceWindow::Flash(float seconds)
{
    const float start = ClockReading();
    while (SecondsSince(start) < seconds) {
        ShortDelay();
        flashColor_ = RainbowPalette[RandomInt(256)];
        GameView()->repaint();
    }
}

void FallingPieceWindow::ShowCounters()
{
    lblCounter_[0]->setText(QString::number(counters_.pieces));
    lblCounter_[1]->setText(QString::number(counters_.lines));
    lblCounter_[2]->setText(QString::number(counters_.level));
    lblCounter_[3]->setText(QString::number(counters_.score));
}

void FallingPieceWindow::EndGame(const QString &hall)
{
    // The timer stops before the message: it would go on firing under it.
    tmrGame_.stop();
    gameOver_ = true;
    ShowMessage("Game over!", mbOK);
    AddScore(hall, QString::number(counters_.score), "Score", true);
}

void FallingPieceWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_0 && !(e->modifiers() & Qt::KeypadModifier))
        return; // only the numeric pad's 0 drops
    PressKey(e->key());
}

void FallingPieceWindow::hideEvent(QHideEvent *e)
{
    // Closing leaves the game without a message or score; minimising (a
    // hide from the window system) leaves it running.
    if (!e->spontaneous()) {
        tmrGame_.stop();
        pieceLive_ = false;
    }
    ActivityWindow::hideEvent(e);
}
