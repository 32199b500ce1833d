/*
 * Sets up a frameless tool window that watches key presses for the whole application. The filter
 * is installed in the constructor and removed in the destructor. CoverScreen picks the screen and
 * records its size, and eventFilter passes each key meant for this window to KioskKeyPress.
 */
#include "platform/kioskwindow_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

KioskWindow::KioskWindow(unsigned backColor)
{
    // A tool window is left out of the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetBackColor(backColor);
    setFocusPolicy(Qt::StrongFocus);
    qApp->installEventFilter(this);
}

KioskWindow::~KioskWindow()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QSize KioskWindow::CoverScreen()
{
    QWidget *from = QApplication::activeWindow();
    // When this window is itself active, the primary screen is used instead.
    QScreen *screen = from && from != this ? from->screen() : QApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    screenW_ = area.width();
    screenH_ = area.height();
    setGeometry(area);
    // A native handle may not exist yet before the window is shown.
    if (QWindow *handle = windowHandle(); handle && screen)
        handle->setScreen(screen);
    setWindowState(Qt::WindowFullScreen);
    return area.size();
}

bool KioskWindow::eventFilter(QObject *watched, QEvent *e)
{
    // The filter sees events for every object, so only widgets inside this window are handled.
    if (e->type() == QEvent::KeyPress && isVisible() && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->window() == this && KioskKeyPress(static_cast<QKeyEvent *>(e)))
            return true;
    }
    return ActivityWindow::eventFilter(watched, e);
}
