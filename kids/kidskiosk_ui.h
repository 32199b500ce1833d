#pragma once
// The kids' full-screen windows: frameless, over the whole screen the menu
// is on, in logical pixels.
#include <QRect>

class QWidget;

// Makes the window frameless and places it over that screen; returns the
// area (the window is shown full screen by ShowKiosk).
QRect PlaceKiosk(QWidget &window);
// Shows it full screen without blocking.
void ShowKiosk(QWidget &window);
