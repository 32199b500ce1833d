// After a zoom, Esc or a right click brings the whole diagram back; a drag
// shows its rectangle until the button is let go.
#include "fractals/frmLogistic.h"
#include "platform/activitywindow_ui.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(LogisticBack, EscAndRightClickReturnToTheWholeDiagram)
{
    frmLogistic &w = TheWindow<frmLogistic>();
    w.SetUpForm();
    Canvas &pic = w.Picture();
    auto zoom = [&] {
        pic.onMouseDown(Qt::LeftButton, 100, 100);
        pic.onMouseMove(Qt::LeftButton, 300, 300);
        EXPECT_TRUE(w.SelectionBox().isVisible());
        EXPECT_EQ(w.SelectionBox().geometry(), QRect(QPoint(100, 100), QPoint(300, 300)));
        pic.onMouseUp(Qt::LeftButton, 300, 300);
        EXPECT_FALSE(w.SelectionBox().isVisible());
        EXPECT_EQ(w.RMaxLabel().text(), "2.4");
    };
    const struct {
        const char *what;
        std::function<void()> back;
    } ways[] = {
        {"Esc", [&] { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"right click", [&] { pic.onMouseDown(Qt::RightButton, 50, 50); }},
    };
    for (const auto &way : ways) {
        zoom();
        const int drawn = w.Drawings();
        way.back();
        EXPECT_EQ(w.Drawings(), drawn + 1) << way.what;
        EXPECT_EQ(w.RMinLabel().text(), "0") << way.what;
        EXPECT_EQ(w.RMaxLabel().text(), "4") << way.what;
        EXPECT_EQ(w.XMinLabel().text(), "0") << way.what;
        EXPECT_EQ(w.XMaxLabel().text(), "1") << way.what;
        way.back(); // already whole: no needless redraw
        EXPECT_EQ(w.Drawings(), drawn + 1) << way.what;
    }
    // Esc during a drag drops the rectangle and keeps the view.
    pic.onMouseDown(Qt::LeftButton, 100, 100);
    pic.onMouseMove(Qt::LeftButton, 200, 200);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.SelectionBox().isVisible());
    const int drawn = w.Drawings();
    pic.onMouseUp(Qt::LeftButton, 200, 200);
    EXPECT_EQ(w.Drawings(), drawn);
    w.close();
}
