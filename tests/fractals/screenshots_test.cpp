// Pictures of the fractal windows for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots-fractals.sh
// and scripts/screenshots.sh set it).
#include "fractals/frmComplex.h"
#include "fractals/frmLogistic.h"
#include "fractals/frmPentagram.h"
#include "platform/activitywindow_ui.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(Screenshots, Fractals)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held; // the drawings go on only as far as stepped here

    frmComplex &m = TheWindow<frmComplex>();
    m.SetUpForm();
    ASSERT_TRUE(StepUntil([&] { return m.Fill().Complete(); }));
    SaveScreenshot(m, "mandelbrot.png");
    // The valley between the main body and the bulb on its left, deeper.
    m.Picture().onMouseDown(Qt::LeftButton, 125, 190);
    m.Picture().onMouseMove(Qt::LeftButton, 140, 190);
    m.Picture().onMouseUp(Qt::LeftButton, 140, 190);
    m.DepthBox().setText("500");
    ASSERT_TRUE(StepUntil([&] { return m.Fill().Complete(); }));
    SaveScreenshot(m, "mandelbrot-zoom.png");
    m.close();

    frmLogistic &l = TheWindow<frmLogistic>();
    l.SetUpForm();
    l.Picture().onMouseMove(0, 400, 150);
    SaveScreenshot(l, "logistic.png");
    l.close();

    frmPentagram &p = TheWindow<frmPentagram>();
    p.SetOptions();
    p.LevelsOption(4).click();
    ASSERT_TRUE(StepUntil([&] { return !p.Drawing(); }));
    SaveScreenshot(p, "pentagram-1.png");
    p.StyleOption(1).click();
    p.ColorOption(4).click();
    p.LevelsOption(5).click();
    ASSERT_TRUE(StepUntil([&] { return !p.Drawing(); }));
    SaveScreenshot(p, "pentagram-2.png");
    p.close();
}
