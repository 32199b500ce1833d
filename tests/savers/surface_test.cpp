// The window's drawing surface: a figure drawn again in black is gone, and
// the surface reports where it drew.
#include "savers/pisymbol.h"
#include "savers/saversurface_ui.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
// Masks off the top byte of each pixel, so only the colour counts and a black pixel passes
// whatever that byte holds.
bool AllBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

// Counts the pixels whose colour is not black, masked the same way as AllBlack.
int Lit(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}
} // namespace

TEST(SaverSurface, DrawingAgainInBlackErases)
{
    // At ratio 2.0 the image is 400 by 300 device pixels under the same 200 by 150 coordinates, so
    // erasing must reach every device pixel the coloured pass touched.
    for (double dpr : {1.0, 2.0}) {
        QImage image(QSize(200, 150) * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::black);
        ImageSaverSurface s(image);
        // The figures take in fractional ends, a line running past both sides, a zero radius and a
        // dot near the right edge, so drawing and erasing must round and clip in exactly the same
        // way.
        const auto figures = [&s](std::uint32_t c) {
            s.Line(10.4, 20.6, 180.2, 130.7, c);
            s.Line(50, 10.5, 50, 140.2, c);
            s.Line(-20, 75.5, 230, 75.5, c);
            s.Circle(100.3, 70.8, 40, c);
            s.Circle(100, 70, 0, c);
            s.Arc(60, 60, 33.7, 4.2, 0.3, c);
            s.Dot(198.6, 2.2, c);
            s.Dot(30.5, 100.5, c);
            DrawPiSymbol(s, -10, 40, 90, c);
        };
        figures(0x00FF80);
        // Each check of the pixels comes after a Flush.
        s.Flush();
        EXPECT_GT(Lit(image), 500) << dpr;
        figures(0x000000);
        s.Flush();
        EXPECT_TRUE(AllBlack(image)) << dpr;
    }
}

TEST(SaverSurface, ReportsWhereItDrew)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    ImageSaverSurface s(image);
    s.Dot(100, 100, 0xFFFFFF);
    s.Line(10, 10, 10, 50, 0xFFFFFF);
    s.Flush();
    // Every lit pixel must fall inside the union of the reported rectangles.
    const std::vector<QRect> dirty = s.TakeDirty();
    QRegion region;
    for (const QRect &r : dirty)
        region += r;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                ASSERT_TRUE(region.contains(QPoint(x, y))) << x << "," << y;
    // The dot at x 100 and the line at x 10 lie about 91 pixels apart, so a report covering the
    // whole 300-pixel width would fail here.
    EXPECT_LT(region.boundingRect().width(), 120);
    // Taking the list empties it: a second call with no drawing between returns nothing.
    EXPECT_TRUE(s.TakeDirty().empty());
    s.Clear();
    // After Clear the report is a single rectangle.
    ASSERT_EQ(s.TakeDirty().size(), 1u);
}
