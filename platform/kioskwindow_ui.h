#pragma once
// The base of the full-screen activity windows (the screen savers, the
// children's activities): frameless, over the whole screen the menu is on,
// kept off the task bar, in one back colour, and seeing every key before the
// control that has the focus does.
#include "platform/activitywindow_ui.h"

class QKeyEvent;

class KioskWindow : public ActivityWindow
{
    Q_OBJECT
public:
    explicit KioskWindow(unsigned backColor);
    ~KioskWindow() override;

    // Covers the screen the active window (the menu) is on; returns its size
    // in pixels. Call before showing.
    QSize CoverScreen();
    // The covered screen in twips.
    double ScreenWidthTwips() const { return screenW_ * 15.0; }
    double ScreenHeightTwips() const { return screenH_ * 15.0; }
    int ScreenWidth() const { return screenW_; }
    int ScreenHeight() const { return screenH_; }

protected:
    // A key pressed while this window or any of its controls has the focus,
    // before the control sees it; true when it was handled.
    virtual bool KioskKeyPress(QKeyEvent *) { return false; }
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    int screenW_ = 800, screenH_ = 600;
};
