/*
 * Places the kids' windows over the screen of the active window, or the primary screen when none
 * is active. Falls back to an 800x600 area when no screen is known, then shows the window full
 * screen.
 */
#include "kids/kidskiosk_ui.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QRect PlaceKiosk(QWidget &window)
{
    QWidget *from = QApplication::activeWindow();
    QScreen *screen = from && from != &window ? from->screen() : QApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.setGeometry(area);
    if (QWindow *handle = window.windowHandle(); handle && screen)
        handle->setScreen(screen);
    return QRect(QPoint(0, 0), area.size());
}

void ShowKiosk(QWidget &window)
{
    window.setWindowState(Qt::WindowFullScreen);
    window.show();
    window.raise();
    window.activateWindow();
    window.setFocus();
}
