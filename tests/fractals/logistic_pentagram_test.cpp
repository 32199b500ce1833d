/*
 * Checks the pure calculations behind the bifurcation diagram and the pentagram fractal.
 * LogisticRanges holds the r and x ranges on view; ColumnR, BifurcationRows and ZoomLogistic map
 * between those ranges and picture pixels, which the expected values show to be 500 columns across
 * r and 400 rows across x, with x growing upward. The pentagram checks follow stars from the main
 * star through SetChildParams and StarOnLevel, then check vertex order, the line table and HSI
 * colours.
 */
#include "fractals/logistic.h"
#include "fractals/pentagram.h"

#include <QColor>
#include <set>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

TEST(Bifurcation, ColumnsOfTheOpeningView)
{
    const LogisticRanges g;
    // The opening view spans r 0 to 4 over 500 columns, so column 250 is r = 2.
    EXPECT_DOUBLE_EQ(ColumnR(g, 250), 2.0);
    // r = 2: every point settles on x = 0.5, the middle row.
    for (float q : BifurcationRows(g, 250, 0.3))
        EXPECT_FLOAT_EQ(q, 200.0f);
    // Each column gives 1000 rows in the opening view.
    EXPECT_EQ(BifurcationRows(g, 250, 0.3).size(), 1000u);
    // r = 0: x is 0 at once, the bottom row 400 (still drawn).
    const auto bottom = BifurcationRows(g, 0, 0.7);
    ASSERT_EQ(bottom.size(), 1000u);
    // Row 400 is the bottom edge, and a point there is still returned.
    EXPECT_EQ(bottom.front(), 400.0f);
    // r = 3.2: a cycle of two rows.
    const auto two = BifurcationRows(g, 400, 0.4);
    std::set<int> rows;
    for (float q : two)
        rows.insert(int(std::lround(q * 1000)));
    EXPECT_EQ(rows.size(), 2u);
}

TEST(Bifurcation, PointsOutsideAZoomAreLeftOut)
{
    LogisticRanges g;
    g.xMin = 0.6;
    g.xMax = 0.9;
    for (float q : BifurcationRows(g, 250, 0.3)) // x = 0.5 lies below the range
        ADD_FAILURE() << q;
    const auto rows = BifurcationRows(g, 475, 0.3); // r = 3.8: chaos, partly inside
    EXPECT_GT(rows.size(), 0u);
    // The points spread out, so some fall outside x 0.6..0.9 and are dropped, and the rest lie
    // within the 400 rows.
    EXPECT_LT(rows.size(), 1000u);
    for (float q : rows) {
        EXPECT_GE(q, 0.0f);
        EXPECT_LE(q, 400.0f);
    }
}

TEST(LogisticZoom, DragInEitherDirection)
{
    LogisticRanges a, b;
    // Columns 100 and 300 give r 0.8 and 2.4 at 0.008 per column; rows 100 and 300 give x 0.75 and
    // 0.25, as x runs from 1 at row 0 to 0 at row 400. Either drag direction gives the same
    // ranges.
    ASSERT_TRUE(ZoomLogistic(a, 100, 100, 300, 300));
    ASSERT_TRUE(ZoomLogistic(b, 300, 300, 100, 100));
    for (const LogisticRanges &g : {a, b}) {
        EXPECT_DOUBLE_EQ(g.rMin, 0.8);
        EXPECT_DOUBLE_EQ(g.rMax, 2.4);
        EXPECT_DOUBLE_EQ(g.xMin, 0.25);
        EXPECT_DOUBLE_EQ(g.xMax, 0.75);
    }
    // A second zoom works within the first.
    ASSERT_TRUE(ZoomLogistic(a, 0, 0, 250, 200));
    // In the zoomed view a column is 1.6 / 500 = 0.0032 of r, so columns 0 and 250 give 0.8 and
    // 1.6; a row is 0.5 / 400 of x, so rows 0 and 200 give 0.75 and 0.5.
    EXPECT_DOUBLE_EQ(a.rMin, 0.8);
    EXPECT_DOUBLE_EQ(a.rMax, 1.6);
    EXPECT_DOUBLE_EQ(a.xMin, 0.5);
    EXPECT_DOUBLE_EQ(a.xMax, 0.75);
    // Pixel (250, 200) of the opening view is r = 2, x = 0.5.
    EXPECT_EQ(LogisticPointText(LogisticRanges{}, 250, 200), "(2, 0.5)");
}

TEST(LogisticZoom, RefusedAndLimitedZooms)
{
    LogisticRanges g;
    // A zero width or zero height is refused.
    EXPECT_FALSE(ZoomLogistic(g, 100, 100, 100, 300)); // same column
    EXPECT_FALSE(ZoomLogistic(g, 100, 100, 300, 100)); // same row
    // Released beyond the picture: held within r 0..4 and x 0..1.
    ASSERT_TRUE(ZoomLogistic(g, 250, 200, 600, -50));
    // Column 600 is cut to 500 (r = 4) and row -50 to 0 (x = 1), while the press at (250, 200)
    // gives r 2 and x 0.5.
    EXPECT_DOUBLE_EQ(g.rMin, 2.0);
    EXPECT_DOUBLE_EQ(g.rMax, 4.0);
    EXPECT_DOUBLE_EQ(g.xMin, 0.5);
    EXPECT_DOUBLE_EQ(g.xMax, 1.0);
    // Pressed on the top row and released above it: no height left; the
    // old ranges stay.
    const LogisticRanges before = g;
    EXPECT_FALSE(ZoomLogistic(g, 100, 0, 300, -40));
    EXPECT_EQ(g.rMin, before.rMin);
    EXPECT_EQ(g.xMax, before.xMax);
    LogisticRanges full;
    // Column -30 is cut to 0, leaving no width, so the full ranges stay.
    EXPECT_FALSE(ZoomLogistic(full, 0, 100, -30, 300)); // left column of r = 0, released left of it
    EXPECT_EQ(full.rMin, 0.0);
    EXPECT_EQ(full.rMax, 4.0);
}

TEST(Pentagram, StyleRatios)
{
    auto bits = [](float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        return u;
    };
    PentagramSettings s;
    s.style = 1;
    SetStyleRatios(s);
    // Styles 1 and 0 swap the two ratios; the float bit patterns are compared so any rounding
    // difference shows.
    EXPECT_EQ(bits(s.distanceDivisor), 0x3FCF1BBDu);
    EXPECT_EQ(bits(s.radiusDivisor), 0x40278DDEu);
    s.style = 0;
    SetStyleRatios(s);
    EXPECT_EQ(bits(s.distanceDivisor), 0x40278DDEu);
    EXPECT_EQ(bits(s.radiusDivisor), 0x3FCF1BBDu);
}

TEST(Pentagram, ChildrenOfTheMainStarInBothStyles)
{
    // Expected distance and radius of a child of the main star: style 0 uses the nearer distance
    // with the larger radius, and style 1 swaps them.
    const double near = 4500 / 2.6180339, far = 4500 / 1.618034;
    const double deg = 3.14159265358979 / 180;
    for (int style : {0, 1}) {
        PentagramSettings s;
        s.style = static_cast<std::int16_t>(style);
        SetStyleRatios(s);
        const double distance = style == 0 ? near : far, radius = style == 0 ? far : near;
        for (int n = 0; n < 5; ++n) {
            float x, y, r;
            // Child n lies at 90 + 72n degrees round its parent, with y subtracted because screen
            // y grows downward; the expected values imply the main star is centred at (4500,
            // 4590).
            SetChildParams(MainStar.x, MainStar.y, MainStar.radius, static_cast<std::int16_t>(n), x, y, r, s);
            const double angle = (90 + 72 * n) * deg;
            EXPECT_NEAR(x, 4500 + distance * std::cos(angle), 0.01) << style << n;
            EXPECT_NEAR(y, 4590 - distance * std::sin(angle), 0.01) << style << n;
            EXPECT_NEAR(r, radius, 0.01);
        }
        // Child 0 sits straight above the centre.
        const Star top = StarOnLevel(2, 0, s);
        EXPECT_NEAR(top.x, 4500, 0.01);
        EXPECT_NEAR(top.y, 4590 - distance, 0.01);
    }
}

TEST(Pentagram, LevelOrderFollowsThePaths)
{
    PentagramSettings s;
    // Level l holds 5^(l-1) stars: 1 on level 1, 3125 on level 6 and 3906 on levels 1 to 6
    // together.
    EXPECT_EQ(StarsOnLevel(1), 1);
    EXPECT_EQ(StarsOnLevel(6), 3125);
    int total = 0;
    for (int l = 1; l <= 6; ++l)
        total += StarsOnLevel(l);
    EXPECT_EQ(total, 3906);
    // Star 7 of level 3 is child 2 of child 1.
    float x1, y1, r1, x2, y2, r2;
    SetChildParams(MainStar.x, MainStar.y, MainStar.radius, 1, x1, y1, r1, s);
    SetChildParams(x1, y1, r1, 2, x2, y2, r2, s);
    // Index 7 = 1 * 5 + 2, so the star is child 2 of child 1, and its values must match the two
    // SetChildParams calls exactly.
    const Star st = StarOnLevel(3, 7, s);
    EXPECT_EQ(st.x, x2);
    EXPECT_EQ(st.y, y2);
    EXPECT_EQ(st.radius, r2);
}

TEST(Pentagram, VerticesAndLines)
{
    const auto v = PentagramVertices(1000, 2000, 500);
    // Vertex 0 lies straight above the centre by the radius, so centre (1000, 2000) with radius
    // 500 puts it at (1000, 1500).
    EXPECT_NEAR(v[0].first, 1000, 1e-3);
    EXPECT_NEAR(v[0].second, 1500, 1e-3); // the top
    EXPECT_LT(v[1].first, 1000);          // then counter-clockwise: upper left
    EXPECT_LT(v[1].second, 2000);
    EXPECT_LT(v[2].first, 1000);          // lower left
    EXPECT_GT(v[2].second, 2000);
    EXPECT_GT(v[4].first, 1000);          // upper right
    // The two bottom vertices sit on one row.
    EXPECT_NEAR(v[2].second, v[3].second, 1e-3);
    // Each line joins a vertex to the one two steps on, which draws the star rather than the
    // outline.
    const std::pair<int, int> order[5] = {{0, 2}, {1, 3}, {2, 4}, {3, 0}, {4, 1}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PentagramLines[i], order[i]);
}

TEST(Pentagram, ColorFromHSI)
{
    struct Case {
        float h, s, i;
        int r, g, b;
    } cases[] = {
        {0.0f, 1, 0.3f, 229, 0, 0},        // the brightest a random star gets
        {1.0f / 3, 1, 0.3f, 0, 229, 0},
        {2.0f / 3, 1, 0.3f, 0, 0, 229},
        {0.5f, 1, 0.3f, 0, 114, 114},      // cyan
        {0.0f, 0, 0.5f, 127, 127, 127},    // no saturation: grey
        {1.0f / 6, 1, 0.3f, 114, 114, 0},  // yellow
    };
    // At saturation 1 and intensity 0.3 a pure hue gives 229 in one channel, cyan and yellow give
    // 114 in each of two channels, and saturation 0 gives equal channels.
    for (const Case &c : cases) {
        const std::uint32_t col = ColorFromHSI(c.h, c.s, c.i);
        // The colour is packed with red in the low byte, then green, then blue.
        EXPECT_EQ(int(col & 0xFF), c.r) << c.h;
        EXPECT_EQ(int((col >> 8) & 0xFF), c.g) << c.h;
        EXPECT_EQ(int((col >> 16) & 0xFF), c.b) << c.h;
    }
    for (int k = 0; k < 100; ++k) { // every channel within 0..229 at intensity 0.3
        const std::uint32_t col = ColorFromHSI(k / 100.0f, 1, 0.3f);
        EXPECT_LE(std::max({col & 0xFF, (col >> 8) & 0xFF, (col >> 16) & 0xFF}), 229u);
    }
}
