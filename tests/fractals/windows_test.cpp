#include "fractals/frmComplex.h"
#include "fractals/frmLogistic.h"
#include "fractals/frmPentagram.h"
#include "fractals/modFractal.h"
#include "platform/activitywindow_ui.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"
#include "tests/fractals/qstring_print.h"

#include <QCoreApplication>
#include <QFrame>
#include <gtest/gtest.h>

namespace {
std::uint32_t ExpectedColor(const MandelView &v, int depth, int a, int b)
{
    float re, im;
    PixelPoint(v, a, b, re, im);
    return MandelbrotColor(EscapeCount(re, im, depth));
}

// Pixels of the picture that differ from the rule.
int WrongPixels(frmComplex &w, const MandelView &v, int depth)
{
    int wrong = 0;
    for (int a = 0; a < MandelbrotSize; a += 3)
        for (int b = 0; b < MandelbrotSize; b += 2)
            wrong += w.Picture().Point(a, b) != std::int64_t(ExpectedColor(v, depth, a, b));
    return wrong;
}

bool FillCompletes(frmComplex &w)
{
    return StepUntil([&] { return w.Fill().Complete(); });
}

// Every window timer is held: the fill and the drawing move on only as far
// as a test steps them.
class MandelbrotWindow : public ::testing::Test
{
    HeldTimers held_;
};
class LogisticWindow : public ::testing::Test
{
    HeldTimers held_;
};
class PentagramWindow : public ::testing::Test
{
    HeldTimers held_;
};
} // namespace

TEST(FractalWindows, RegisteredWithTheMenu)
{
    RegisterActivities_fractals();
    EXPECT_TRUE(IsActivityRegistered("frmLogistic.SetUpForm"));
    EXPECT_TRUE(IsActivityRegistered("frmComplex.SetUpForm"));
    EXPECT_TRUE(IsActivityRegistered("frmPentagram.SetOptions"));
}

TEST_F(MandelbrotWindow, OpensFillsAndRests)
{
    frmComplex &w = TheWindow<frmComplex>();
    w.DepthBox().setText("50");
    w.SetUpForm();
    EXPECT_EQ(w.CenterLabel().text(), "Center: 0 + 0 i");
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 4");
    EXPECT_EQ(w.DepthBox().text(), "100");
    ASSERT_TRUE(FillCompletes(w));
    EXPECT_FALSE(w.Filling()); // a finished picture costs nothing
    EXPECT_EQ(WrongPixels(w, MandelView{}, 100), 0);
    EXPECT_EQ(w.Picture().Point(200, 200), 0); // the origin is inside: black
    w.close();
}

TEST_F(MandelbrotWindow, DepthChangeMidFillOnlyAffectsLaterPixels)
{
    frmComplex &w = TheWindow<frmComplex>();
    w.SetUpForm();
    w.PauseFill(true);
    // Zoom on part of the boundary where depth 20 and depth 300 differ a lot.
    w.Picture().onMouseDown(Qt::LeftButton, 60, 190);
    w.Picture().onMouseMove(Qt::LeftButton, 80, 190);
    w.Picture().onMouseUp(Qt::LeftButton, 80, 190);
    const MandelView view = w.Fill().View();
    w.DepthBox().setText("20");
    EXPECT_EQ(w.Fill().Depth(), 20);
    const int a0 = w.Fill().NextColumn(), b0 = w.Fill().NextRow();
    ASSERT_EQ(w.ComputeSteps(60000), 60000);
    w.DepthBox().setText("300");
    ASSERT_EQ(w.ComputeSteps(40000), 40000);
    // Walk the order again: the first 60,000 pixels have depth 20's colours,
    // the next 40,000 depth 300's, the rest are still white.
    int a = a0, b = b0, wrong = 0, differ = 0;
    for (int step = 0; step < MandelbrotPixels; ++step) {
        const int depth = step < 60000 ? 20 : 300;
        const std::int64_t want = step < 100000 ? std::int64_t(ExpectedColor(view, depth, a, b)) : 0xFFFFFF;
        wrong += w.Picture().Point(a, b) != want;
        if (step < 100000)
            differ += ExpectedColor(view, 20, a, b) != ExpectedColor(view, 300, a, b);
        NextPixel(a, b);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(differ, 1000); // the depths do tell apart here
    w.PauseFill(false);
    ASSERT_TRUE(FillCompletes(w));
    EXPECT_EQ(WrongPixels(w, view, 300), 0);
    w.close();
}

TEST_F(MandelbrotWindow, DragZoomZoomOutAndOriginal)
{
    frmComplex &w = TheWindow<frmComplex>();
    w.SetUpForm();
    Canvas &pic = w.Picture();
    // Near the left edge the square cannot grow past it.
    pic.onMouseDown(Qt::LeftButton, 10, 190);
    EXPECT_TRUE(w.Selecting());
    EXPECT_TRUE(w.SelectorLine(0).isVisible());
    pic.onMouseMove(Qt::LeftButton, 60, 230);
    EXPECT_EQ(w.HalfSize(), 10);
    EXPECT_EQ(w.SelectorLine(1).geometry(), QRect(0, 180, 1, 21)); // the left edge
    pic.onMouseUp(Qt::LeftButton, 60, 230);
    EXPECT_FALSE(w.SelectorLine(0).isVisible());
    EXPECT_EQ(w.CenterLabel().text(), "Center: -1.9 + 0.1 i");
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 0.2");
    // A second button let go after the zoom changes nothing.
    pic.onMouseUp(Qt::RightButton, 60, 230);
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 0.2");
    EXPECT_EQ(w.CenterLabel().text(), "Center: -1.9 + 0.1 i");

    w.ZoomOutButton().click();
    EXPECT_EQ(w.CenterLabel().text(), "Center: -1.9 + 0.1 i");
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 0.4");
    EXPECT_EQ(pic.Point(5, 5), 0xFFFFFF); // cleared for the new view

    // A click with no drag: side 0, one colour everywhere.
    pic.onMouseDown(Qt::LeftButton, 100, 100);
    pic.onMouseUp(Qt::LeftButton, 100, 100);
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 0");
    ASSERT_TRUE(FillCompletes(w));
    EXPECT_EQ(pic.Point(0, 0), pic.Point(399, 399));
    w.ZoomOutButton().click();
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 0");
    w.OriginalButton().click();
    EXPECT_EQ(w.CenterLabel().text(), "Center: 0 + 0 i");
    EXPECT_EQ(w.SideLengthLabel().text(), "Side Length: 4");
    w.close();
    EXPECT_FALSE(w.Filling());
}

TEST_F(MandelbrotWindow, DepthBoxRule)
{
    frmComplex &w = TheWindow<frmComplex>();
    w.SetUpForm();
    w.DepthBox().setText("1");
    EXPECT_EQ(w.Fill().Depth(), 100);
    w.DepthBox().setText("2");
    EXPECT_EQ(w.Fill().Depth(), 2);
    w.DepthBox().setText("999999");
    EXPECT_EQ(w.Fill().Depth(), 999999);
    w.DepthBox().setText("many");
    EXPECT_EQ(w.Fill().Depth(), 999999);
    EXPECT_EQ(w.DepthBox().maxLength(), 6);
    w.close();
}

TEST_F(MandelbrotWindow, ShrinkingSelectionRepaintsFromTheCache)
{
    frmComplex &w = TheWindow<frmComplex>();
    w.SetUpForm();
    ASSERT_TRUE(FillCompletes(w));
    Canvas &pic = w.Picture();
    pic.onMouseDown(Qt::LeftButton, 200, 200);
    pic.onMouseMove(Qt::LeftButton, 250, 200);
    EXPECT_EQ(w.HalfSize(), 50);
    pic.onMouseMove(Qt::LeftButton, 220, 200);
    EXPECT_EQ(w.HalfSize(), 20);
    EXPECT_EQ(w.SelectorLine(3).geometry(), QRect(180, 220, 41, 1));
    EXPECT_EQ(WrongPixels(w, MandelView{}, 100), 0); // the picture itself is untouched
    pic.onMouseUp(Qt::LeftButton, 220, 200);
    w.close();
}

TEST_F(LogisticWindow, LabelsAndDragZoom)
{
    frmLogistic &w = TheWindow<frmLogistic>();
    w.SetUpForm();
    EXPECT_EQ(w.XMinLabel().text(), "0");
    EXPECT_EQ(w.XMaxLabel().text(), "1");
    EXPECT_EQ(w.RMinLabel().text(), "0");
    EXPECT_EQ(w.RMaxLabel().text(), "4");
    Canvas &pic = w.Picture();
    EXPECT_EQ(pic.Point(250, 200), 0xFF00FF); // r = 2 settles on x = 0.5
    EXPECT_EQ(pic.Point(250, 100), 0xFFFFFF);
    pic.onMouseMove(0, 250, 200);
    EXPECT_EQ(w.SelectedLabel().text(), "(2, 0.5)");

    // Pressed on the top row, released above the picture: no height left,
    // refused.
    const int drawn = w.Drawings();
    pic.onMouseDown(Qt::LeftButton, 100, 0);
    pic.onMouseUp(Qt::LeftButton, 200, -20);
    EXPECT_EQ(w.Drawings(), drawn);
    EXPECT_EQ(w.XMaxLabel().text(), "1");
    EXPECT_EQ(w.Ranges().xMin, 0.0);

    pic.onMouseDown(Qt::LeftButton, 300, 300);
    pic.onMouseUp(Qt::LeftButton, 300, 120); // same column: nothing
    EXPECT_EQ(w.Drawings(), drawn);
    pic.onMouseDown(Qt::LeftButton, 300, 300);
    pic.onMouseUp(Qt::LeftButton, 100, 100);
    EXPECT_EQ(w.Drawings(), drawn + 1);
    EXPECT_EQ(w.RMinLabel().text(), "0.8");
    EXPECT_EQ(w.RMaxLabel().text(), "2.4");
    EXPECT_EQ(w.XMinLabel().text(), "0.25");
    EXPECT_EQ(w.XMaxLabel().text(), "0.75");
    EXPECT_EQ(pic.Point(375, 200), 0xFF00FF); // r = 2 is now column 375
    pic.onMouseUp(Qt::RightButton, 50, 50);   // a second release: no second zoom
    EXPECT_EQ(w.Drawings(), drawn + 1);
    w.close();
}

namespace {
void WaitForDrawing(frmPentagram &w)
{
    ASSERT_TRUE(StepUntil([&] { return !w.Drawing(); }));
}
} // namespace

TEST_F(PentagramWindow, OneLevelThenSixLevels)
{
    frmPentagram &w = TheWindow<frmPentagram>();
    w.SetOptions();
    EXPECT_FALSE(w.Drawing()); // one level: the main star only, no waiting
    EXPECT_EQ(w.StarsDrawn(), 1);
    Canvas &pic = w.Picture();
    EXPECT_EQ(pic.Point(4500, 90 + 15), 0x0000FF); // just under the top vertex, red
    w.LevelsOption(5).click();
    WaitForDrawing(w);
    EXPECT_EQ(w.StarsDrawn(), 3906);
    EXPECT_EQ(w.Settings().levels, 6);
    w.close();
}

TEST_F(PentagramWindow, RedrawDuringADrawingLeavesOnlyTheNewFractal)
{
    frmPentagram &w = TheWindow<frmPentagram>();
    w.SetOptions();
    w.LevelsOption(4).click();
    w.ColorOption(2).click(); // blue
    ASSERT_TRUE(w.Drawing());
    ASSERT_EQ(w.DrawStars(100), 100); // 101 of the 781 stars stand
    ASSERT_TRUE(w.Drawing());
    w.StyleOption(1).click(); // Detached, in the middle of the drawing
    WaitForDrawing(w);
    EXPECT_EQ(w.StarsDrawn(), 781);
    const QImage afterInterruption = w.Picture().Image().copy();
    // The same fractal drawn from a clear picture with nothing interrupted.
    w.RedrawButton().click();
    WaitForDrawing(w);
    EXPECT_TRUE(afterInterruption == w.Picture().Image());
    w.close();
}

TEST_F(PentagramWindow, ClosingStopsTheDrawing)
{
    frmPentagram &w = TheWindow<frmPentagram>();
    w.SetOptions();
    w.LevelsOption(5).click();
    ASSERT_TRUE(w.Drawing());
    w.close();
    EXPECT_FALSE(w.Drawing());
    const int stars = w.StarsDrawn();
    StepTimers(5);
    EXPECT_EQ(w.StarsDrawn(), stars);
    EXPECT_EQ(w.DrawStars(10), 0); // nothing left to draw after a close
}

TEST_F(PentagramWindow, RandomColorsStayDim)
{
    frmPentagram &w = TheWindow<frmPentagram>();
    w.SetOptions();
    w.ColorOption(4).click();
    w.LevelsOption(2).click();
    WaitForDrawing(w);
    const QImage &img = w.Picture().Image();
    int coloured = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            if (c != Qt::white) {
                ++coloured;
                EXPECT_LE(std::max({c.red(), c.green(), c.blue()}), 229);
            }
        }
    EXPECT_GT(coloured, 100);
    w.close();
}

// Minimising a window hides it only for the window system: the drawing must
// go on (or pick up again) once it is restored, unlike a close.
TEST_F(MandelbrotWindow, MinimisingAndRestoringFinishesThePicture)
{
    frmComplex &w = TheWindow<frmComplex>();
    w.SetUpForm();
    w.PauseFill(true);
    w.ComputeSteps(1000);
    w.PauseFill(false);
    w.showMinimized();
    StepTimers(2);
    w.showNormal();
    StepTimers(2);
    ASSERT_TRUE(FillCompletes(w));
    EXPECT_EQ(WrongPixels(w, MandelView{}, 100), 0);
    w.close();
}

TEST_F(PentagramWindow, MinimisingDoesNotEndTheDrawing)
{
    frmPentagram &w = TheWindow<frmPentagram>();
    w.SetOptions();
    w.LevelsOption(4).click();
    ASSERT_EQ(w.DrawStars(10), 10);
    w.showMinimized();
    QCoreApplication::processEvents(); // the window system's events, no drawing step
    EXPECT_TRUE(w.Drawing());
    w.showNormal();
    WaitForDrawing(w);
    EXPECT_EQ(w.StarsDrawn(), 781); // five levels
    w.close();
}
