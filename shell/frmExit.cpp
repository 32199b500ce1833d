/*
 * Shows the exit screen, a borderless always-on-top window that thanks the user while smiley faces
 * appear round its rim, and then ends the program. SetUpForm records the start time and starts a
 * 30 ms timer; each OnTick shows up to two more smileys until three seconds have passed, then
 * shows all thirty and calls End. A key press, or a click on the window, the label or any smiley,
 * calls End at once, and End acts only the first time.
 */
#include "shell/frmExit.h"

#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/fonts_ui.h"
#include "platform/random.h"
#include "platform/artwork_ui.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>

frmExit &TheExitScreen()
{
    // One instance for the whole program, made on first use and never deleted.
    static frmExit *w = new frmExit();
    return *w;
}

QPoint frmExit::SquarePosition(int i)
{
    // 4695 by 1455: 13 squares along the top (0-12), 3 down the right (13-15),
    // 12 along the bottom to the left (16-27), 2 up the left (28, 29).
    const int step = 4320 / 12; // 360 twips between squares along the long edges
    if (i <= 12)
        return QPoint(i * step, 0);
    if (i <= 15)
        return QPoint(4320, (i - 12) * 270);
    if (i <= 27)
        return QPoint(4320 - (i - 16) * step, 1080);
    return QPoint(0, 1080 - (i - 28) * 540);
}

frmExit::frmExit() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle("Quillory");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(Px(4695), Px(1455));
    lblThanks_ = new QLabel("Thanks for using Quillory!", this);
    lblThanks_->setFont(VbFont("Verdana", 14.25));
    lblThanks_->setAlignment(Qt::AlignCenter);
    lblThanks_->setGeometry(PxRect(240, 540, 4215, 375));
    lblThanks_->installEventFilter(this);
    shpBorder_ = new QFrame(this);
    shpBorder_->setFrameShape(QFrame::Box);
    shpBorder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPixmap face = QPixmap::fromImage(SmileyImage(Px(375)));
    for (int i = 0; i < 30; ++i) {
        auto *img = new QLabel(this);
        const QPoint at = SquarePosition(i);
        img->setGeometry(PxRect(at.x(), at.y(), 375, 375));
        img->setPixmap(face);
        img->hide();
        // The filter lets a click on a smiley end the screen just as a click on the window does.
        img->installEventFilter(this);
        imgSmile_[i] = img;
    }
    tmrSmile_.setInterval(30);
    connect(&tmrSmile_, &StepTimer::timeout, this, &frmExit::OnTick);
}

void frmExit::SetUpForm(unsigned color)
{
    shpBorder_->setGeometry(0, 0, width(), height());
    QPalette p = lblThanks_->palette();
    p.setColor(QPalette::WindowText, VbColor(color));
    lblThanks_->setPalette(p);
    start_ = ClockReading();
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
    tmrSmile_.start();
}

void frmExit::ShowSmiley(int index)
{
    smiley_[index] = true;
    imgSmile_[index]->show();
}

void frmExit::OnTick()
{
    if (ending_)
        return;
    ShowSmiley(RandomInt(15));
    // A square can be picked again; one already shown simply stays shown.
    ShowSmiley(15 + RandomInt(15));
    // Measured as time passed since the start, so midnight cannot stop it.
    if (SecondsSince(start_) >= 3.0f) {
        tmrSmile_.stop();
        for (int i = 0; i < 30; ++i)
            ShowSmiley(i);
        // Painted now so the full rim is on screen during the half-second wait.
        repaint();
        WaitSeconds(0.5);
        End();
    }
}

void frmExit::End()
{
    if (ending_)
        return;
    ending_ = true;
    tmrSmile_.stop();
    EndProgram();
}

void frmExit::keyPressEvent(QKeyEvent *) { End(); }
void frmExit::mousePressEvent(QMouseEvent *) { End(); }

bool frmExit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        End();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
