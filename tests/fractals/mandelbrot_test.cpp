#include "fractals/modFractal.h"
#include "platform/tables.h"
#include "tests/fractals/qstring_print.h"

#include <gtest/gtest.h>
#include <set>

TEST(EscapeCount, TableOfPoints)
{
    struct Case {
        float re, im;
        int depth;
        int count;
    } cases[] = {
        {3.0f, 0.0f, 100, 1},   // outside the circle from the start
        {0.0f, 2.5f, 100, 1},
        {2.0f, 0.0f, 100, 2},   // |z| = 2 exactly is not yet outside
        {1.0f, 0.0f, 100, 3},   // 1, 2, 5
        {0.5f, 0.0f, 100, 5},   // 0.5, 0.75, 1.0625, 1.62890625, 3.15...
        {0.0f, 0.0f, 100, 0},   // never escapes
        {-1.0f, 0.0f, 100, 0},  // a cycle of two
        {-0.1f, 0.1f, 1000, 0},
        {1.0f, 0.0f, 3, 0},     // the depth is reached before the third test
        {1.0f, 0.0f, 4, 3},
        {3.0f, 0.0f, 1, 0},     // depth 1 makes no test at all
        {0.0f, 0.0f, 2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscapeCount(c.re, c.im, c.depth), c.count) << c.re << " + " << c.im << "i, depth " << c.depth;
}

TEST(EscapeCount, SinglePrecisionIteration)
{
    // c = 0.3 + 0.5i escapes at a count that only single precision gives
    // when the arithmetic is rounded after every operation; the reference is
    // the same iteration written out with volatile floats.
    const float re = 0.2821f, im = 0.01f;
    volatile float x = re, y = im;
    int n = 1;
    while (n < 5000) {
        volatile float xx = x * x, yy = y * y;
        volatile float mag = xx + yy;
        if (mag > 4.0f)
            break;
        volatile float d = xx - yy;
        volatile float nx = d + re;
        volatile float twoX = 2.0f * x;
        volatile float xy = twoX * y;
        volatile float ny = xy + im;
        x = nx;
        y = ny;
        ++n;
    }
    EXPECT_EQ(EscapeCount(re, im, 5000), n >= 5000 ? 0 : n);
}

TEST(EscapeCount, VectorLanesMatchScalarOnAGrid)
{
    // Views from the whole set to a deep spot on the boundary, at two depths,
    // with counts of points that are not a multiple of the lane width.
    struct View {
        float re, im, side;
    } views[] = {{-2.2f, -1.6f, 3.2f}, {-0.7453f, 0.1127f, 0.0065f}, {-1.25066f, 0.02012f, 0.00002f}};
    for (const View &v : views)
        for (int depth : {100, 1000}) {
            std::vector<float> re, im;
            for (int i = 0; i < 97; ++i)
                for (int j = 0; j < 89; ++j) {
                    re.push_back(v.re + i * v.side / 97);
                    im.push_back(v.im + j * v.side / 89);
                }
            std::vector<std::int32_t> fast(re.size());
            EscapeCounts(re.data(), im.data(), depth, fast.data(), int(re.size()));
            int mismatches = 0, inside = 0;
            for (size_t k = 0; k < re.size(); ++k) {
                mismatches += fast[k] != EscapeCount(re[k], im[k], depth);
                inside += fast[k] == 0;
            }
            EXPECT_EQ(mismatches, 0) << "view " << v.re << ", depth " << depth;
            EXPECT_GT(inside, 0); // the grids do reach into the set
        }
}

// Every lane path this processor has gives the scalar rule's count for every
// pixel of the explorer's view on the boundary at depth 1000.
TEST(EscapeCount, EveryLanePathMatchesScalarOverAWholeView)
{
    MandelView view;
    ZoomToSquare(view, 125, 190, 15);
    std::vector<float> re(MandelbrotPixels), im(MandelbrotPixels);
    std::vector<std::int32_t> scalar(MandelbrotPixels);
    for (int a = 0; a < MandelbrotSize; ++a)
        for (int b = 0; b < MandelbrotSize; ++b) {
            const int k = a * MandelbrotSize + b;
            PixelPoint(view, a, b, re[k], im[k]);
            scalar[k] = EscapeCount(re[k], im[k], 1000);
        }
    const std::vector<LanePath> paths = AvailableLanePaths();
    ASSERT_EQ(paths.front(), LanePath::Plain);
    // One run on this thread, the cores' own split, and splits whose runs
    // end inside a group of lanes.
    for (const LanePath path : paths)
        for (const int parts : {1, 0, 7}) {
            std::vector<std::int32_t> counts(MandelbrotPixels, -1);
            EscapeCountsWith(path, re.data(), im.data(), 1000, counts.data(), MandelbrotPixels, parts);
            int mismatches = 0;
            for (int k = 0; k < MandelbrotPixels; ++k)
                mismatches += counts[k] != scalar[k];
            EXPECT_EQ(mismatches, 0) << "lane path " << static_cast<int>(path) << ", parts " << parts;
        }
}

TEST(MandelbrotColor, PaletteRule)
{
    EXPECT_EQ(MandelbrotColor(0), 0x000000u);
    EXPECT_EQ(MandelbrotColor(1), RainbowPalette[2]);
    EXPECT_EQ(MandelbrotColor(127), RainbowPalette[254]);
    EXPECT_EQ(MandelbrotColor(128), RainbowPalette[1]); // 256 mod 255
    EXPECT_EQ(MandelbrotColor(129), RainbowPalette[3]);
    EXPECT_EQ(MandelbrotColor(20000), RainbowPalette[40000 % 255]); // no 16-bit overflow
}

TEST(VisitingOrder, StepsAndFullCoverage)
{
    int a = 0, b = 0;
    NextPixel(a, b);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 3);
    a = b = 0;
    std::vector<int> seen(MandelbrotPixels, 0);
    for (int step = 0; step < MandelbrotPixels; ++step) {
        if (step == 400) {
            EXPECT_EQ(a, 29);
            EXPECT_EQ(b, 0);
        }
        ++seen[a * MandelbrotSize + b];
        NextPixel(a, b);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), MandelbrotPixels);
    EXPECT_EQ(a, 0); // and the order starts over
    EXPECT_EQ(b, 0);
}

TEST(MandelView, PixelMapping)
{
    const MandelView v;
    float re, im;
    PixelPoint(v, 0, 0, re, im);
    EXPECT_EQ(re, -2.0f);
    EXPECT_EQ(im, 2.0f); // row 0 is the top
    PixelPoint(v, 200, 399, re, im);
    EXPECT_EQ(re, 0.0f);
    EXPECT_EQ(im, -1.99f);
}

TEST(MandelView, OpeningZoomInZoomOutTexts)
{
    MandelView v;
    EXPECT_EQ(CenterText(v), "Center: 0 + 0 i");
    EXPECT_EQ(SideLengthText(v), "Side Length: 4");

    // A square of half-size 50 around pixel (100, 300).
    ZoomToSquare(v, 100, 300, 50);
    EXPECT_EQ(v.cornerRe, -1.5f);
    EXPECT_EQ(v.cornerIm, -1.5f);
    EXPECT_EQ(v.sideLength, 1.0f);
    EXPECT_EQ(CenterText(v), "Center: -1 + -1 i");
    EXPECT_EQ(SideLengthText(v), "Side Length: 1");

    ZoomToSquare(v, 200, 100, 25); // an eighth of the side, in the upper half
    EXPECT_EQ(CenterText(v), "Center: -1 + -0.75 i");
    EXPECT_EQ(SideLengthText(v), "Side Length: 0.125");

    ZoomOut(v);
    EXPECT_EQ(CenterText(v), "Center: -1 + -0.75 i");
    EXPECT_EQ(SideLengthText(v), "Side Length: 0.25");

    // Single precision shows in the labels as it is: the exact centre is
    // -1 + -0.6875 i, the sums of 32-bit values land one step off.
    ZoomToSquare(v, 200, 100, 10);
    EXPECT_EQ(SideLengthText(v), "Side Length: 0.0125");
    ZoomOut(v);
    EXPECT_EQ(CenterText(v), "Center: -1 + -0.6875001 i");

    // A click with no drag: side 0, and zooming out keeps it 0.
    ZoomToSquare(v, 120, 80, 0);
    EXPECT_EQ(v.sideLength, 0.0f);
    ZoomOut(v);
    EXPECT_EQ(SideLengthText(v), "Side Length: 0");
}

TEST(MandelView, NumberTexts)
{
    EXPECT_EQ(SingleText(0.1f), "0.1");
    EXPECT_EQ(SingleText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(SingleText(-0.5f), "-0.5");
    EXPECT_EQ(SingleText(0.0001f), "0.0001");
    EXPECT_EQ(SingleText(0.00001f), "1E-05");
    EXPECT_EQ(SingleText(-0.0f), "0");
    EXPECT_EQ(DoubleText(2.4), "2.4");
    EXPECT_EQ(DoubleText(1.0 / 3.0), "0.333333333333333");
}

TEST(MandelView, LargestHalfSizeAndRing)
{
    EXPECT_EQ(LargestHalfSize(10, 200), 10);
    EXPECT_EQ(LargestHalfSize(200, 200), 200);
    EXPECT_EQ(LargestHalfSize(390.4, 100), 10);
    const auto ring = RingPixels(50, 60, 2);
    std::set<std::pair<int, int>> distinct(ring.begin(), ring.end());
    EXPECT_EQ(distinct.size(), 16u); // the outline of a 5 by 5 square
    for (const auto &[x, y] : distinct)
        EXPECT_TRUE(std::abs(x - 50) == 2 || std::abs(y - 60) == 2);
}

TEST(DepthBox, AcceptsAndIgnores)
{
    struct Case {
        const char *text;
        int depth;
    } cases[] = {{"2", 2},     {"999999", 999999}, {"1", 100},  {"0", 100},   {"-5", 100}, {"abc", 100},
                 {"", 100},    {"1000000", 100},   {"1.5", 2},  {" 250 ", 250}, {"2.5", 2},  {"12x", 100}};
    for (const Case &c : cases)
        EXPECT_EQ(DepthFromText(c.text, 100), c.depth) << '"' << c.text << '"';
}

TEST(MandelbrotFill, VectorPassEqualsScalarPass)
{
    MandelView v;
    v.cornerRe = -0.76f;
    v.cornerIm = 0.09f;
    v.sideLength = 0.02f;
    MandelbrotFill fast, plain;
    fast.SetView(v);
    plain.SetView(v);
    fast.SetDepth(500);
    plain.SetDepth(500);
    int drawnFast = 0, drawnPlain = 0;
    // Uneven slices, so batches straddle slice ends.
    while (!fast.Complete())
        fast.Advance(777, [&](int, int, std::uint32_t) { ++drawnFast; });
    while (!plain.Complete())
        plain.AdvanceScalar(5000, [&](int, int, std::uint32_t) { ++drawnPlain; });
    EXPECT_EQ(drawnFast, MandelbrotPixels);
    EXPECT_EQ(drawnPlain, MandelbrotPixels);
    int differ = 0;
    for (int a = 0; a < MandelbrotSize; ++a)
        for (int b = 0; b < MandelbrotSize; ++b)
            differ += fast.Cached(a, b) != plain.Cached(a, b);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(fast.Cached(400, 400), 0xFFFFFFu); // never drawn
}

TEST(MandelbrotFill, RestsAfterAQuietPassAndWakesOnChange)
{
    MandelbrotFill f;
    int steps = 0;
    while (f.Advance(10000, [](int, int, std::uint32_t) {}))
        steps += 0; // runs until complete
    EXPECT_TRUE(f.Complete());
    EXPECT_EQ(f.Advance(100, [](int, int, std::uint32_t) {}), 0);
    EXPECT_FALSE(f.SetDepth(100)); // the same depth is no change
    EXPECT_TRUE(f.Complete());
    EXPECT_TRUE(f.SetDepth(101));
    EXPECT_FALSE(f.Complete());
    // The loop goes on from where it is: a zoom after 1000 steps of the new
    // pass still repaints every pixel within 160,000 steps.
    f.Advance(1000, [](int, int, std::uint32_t) {});
    const int a = f.NextColumn(), b = f.NextRow();
    MandelView v;
    ZoomToSquare(v, 200, 200, 100);
    f.SetView(v);
    EXPECT_EQ(f.NextColumn(), a);
    EXPECT_EQ(f.NextRow(), b);
    std::set<int> painted;
    while (!f.Complete())
        f.Advance(4096, [&](int x, int y, std::uint32_t) { painted.insert(x * 400 + y); });
    EXPECT_EQ(painted.size(), size_t(MandelbrotPixels));
}
