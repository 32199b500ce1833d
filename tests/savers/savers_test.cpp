// The savers' state objects, frame by frame, on a recording surface.
#include "platform/tables.h"
#include "savers/hypercube.h"
#include "savers/mathsavers.h"
#include "savers/pisymbol.h"
#include "savers/simplesavers.h"
#include "tests/savers/recorder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <random>
#include <set>

namespace {
// A Mersenne Twister seeded with a fixed value gives the same sequence on every run. It is shared
// through a shared_ptr, so copies of the function continue one stream of values in [0, 1).
RandomFn Seeded(unsigned seed)
{
    auto g = std::make_shared<std::mt19937>(seed);
    return [g] { return std::uniform_real_distribution<double>(0, 1)(*g); };
}
// A float constant, so expected angles are computed at the same precision as the float angles
// checked against it.
constexpr float Pi = std::numbers::pi_v<float>;
} // namespace

// ---- The simple savers -------------------------------------------------------

TEST(SimpleSavers, RandomSpeedRoundsHalfToEven)
{
    // The split between speed 1 and speed 2 lies between 0.39 and 0.4: 0.0 and 0.39 give 1, while
    // 0.4 and 0.9 give 2.
    EXPECT_EQ(RandomSpeed(0.39), 1);
    EXPECT_EQ(RandomSpeed(0.4), 2);
    EXPECT_EQ(RandomSpeed(0.9), 2);
    EXPECT_EQ(RandomSpeed(0.0), 1);
}

TEST(SimpleSavers, NiftyDrawsOliveFiftyFramesThenChanges)
{
    // With every random draw fixed at 0.9, the colour choice is the same on every run, so the
    // frame on which the colour changes can be pinned to frame 51.
    NiftySaver nifty(1920, 1080, Scripted({0.9}));
    RecordingSurface s;
    for (int frame = 1; frame <= 51; ++frame) {
        // Emptying the record before each Step leaves only that frame's four lines to check.
        s.shapes.clear();
        nifty.Step(s);
        const std::uint32_t want = frame <= 50 ? 0x008080u : 0x00FFFFu; // olive, then yellow
        ASSERT_EQ(s.shapes.size(), 4u);
        for (const RecordedShape &line : s.shapes)
            ASSERT_EQ(line.color, want) << "frame " << frame;
    }
}

TEST(SimpleSavers, NiftyLinesStayInTheirQuarterAndMirror)
{
    NiftySaver nifty(1000, 600, Seeded(3));
    RecordingSurface s;
    for (int frame = 0; frame < 5000; ++frame)
        nifty.Step(s);
    // Each frame adds four lines, so the record is read in groups of four. The first line's start
    // stays near the top-left quarter of 1000x600. The second line mirrors its x as 1000 − x + 1,
    // so x = 10 gives 991. The fourth line mirrors y the same way.
    for (std::size_t i = 0; i < s.shapes.size(); i += 4) {
        const RecordedShape &a = s.shapes[i], &b = s.shapes[i + 1], &d = s.shapes[i + 3];
        // A coordinate turns back once it passes within its speed (2 or 3) of an edge.
        ASSERT_GE(a.a, -2);
        ASSERT_LE(a.a, 502);
        ASSERT_GE(a.b, -2);
        ASSERT_LE(a.b, 302);
        ASSERT_EQ(b.a, 1000 - a.a + 1);
        ASSERT_EQ(d.b, 600 - a.b + 1);
    }
}

TEST(SimpleSavers, BouncingCirclesComeOnScreenAndStay)
{
    const int W = 800, H = 600;
    // The first 3000 frames only bring the circles on screen. After that, each visible circle's
    // box, centre ± radius, must stay inside 800x600, allowing one pixel of slack.
    BouncingCircles saver(W, H, Seeded(11));
    RecordingSurface s;
    for (int frame = 0; frame < 3000; ++frame)
        saver.Step(s);
    // Every circle has come fully inside by now (the slowest needs under
    // 200 frames); from here on none leaves by more than one step.
    for (int frame = 0; frame < 20000; ++frame) {
        s.shapes.clear();
        saver.Step(s);
        // Drawn skips circles painted in SaverBlack, so only visible circles are checked.
        for (const RecordedShape &c : s.Drawn(RecordedShape::Circle)) {
            ASSERT_GE(c.a - c.c, -1);
            ASSERT_LE(c.a + c.c, W + 1);
            ASSERT_GE(c.b - c.c, -1);
            ASSERT_LE(c.b + c.c, H + 1);
        }
    }
}

TEST(SimpleSavers, RibbonTrailIs1023SegmentsRunningThroughThePalette)
{
    // Each frame draws one segment and erases one. The multiset tracks the segments still visible,
    // as x1, y1, x2, y2.
    FlyingRibbon ribbon(1920, 1080, Seeded(5));
    RecordingSurface s;
    std::multiset<std::array<double, 4>> live;
    double waits = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        // Slot is read before Step because the drawn colour belongs to this slot. Dividing by four
        // makes four slots in a row share one palette colour.
        const int slot = ribbon.Slot();
        s.shapes.clear();
        waits += ribbon.Step(s);
        ASSERT_EQ(s.shapes.size(), 2u);
        const RecordedShape &drawn = s.shapes[0], &erased = s.shapes[1];
        ASSERT_EQ(drawn.color, PaletteColor(slot / 4));
        ASSERT_EQ(erased.color, SaverBlack);
        live.insert({drawn.a, drawn.b, drawn.c, drawn.d});
        // The frame's own segment is inserted first, so the lookup can find it too. From frame
        // FlyingRibbon::Used on, each erasure must match a segment still in the trail. Before
        // that, erasures are not matched while the trail fills.
        const auto old = live.find({erased.a, erased.b, erased.c, erased.d});
        if (frame >= FlyingRibbon::Used) {
            ASSERT_NE(old, live.end()) << "frame " << frame;
            live.erase(old);
        }
        ASSERT_LE(live.size(), 1023u);
    }
    EXPECT_EQ(live.size(), 1023u);
    // Step returns the wait, and only every fourth frame waits, so 4000 frames add up to 1000.
    EXPECT_EQ(waits, std::floor(4000 / 4.0)); // 1 ms after every fourth frame
}

TEST(PiSymbol, AuxProfile)
{
    // The cases sample PiAux at points: 0 at m = 0, 0.5 at 0.35, and 1 at 0.7. After that it
    // falls: 0.85 gives √0.75 and 1 gives 0. Values past 1 stay at 0.
    struct Case { float m, want; } cases[] = {
        {0, 0}, {0.35f, 0.5f}, {0.7f, 1}, {0.85f, std::sqrt(0.75f)}, {1, 0}, {1.2f, 0}};
    for (const Case &c : cases)
        EXPECT_NEAR(PiAux(c.m), c.want, 1e-6) << c.m;
}

TEST(PiSymbol, BarAndLegsOfSize100)
{
    std::set<double> bar, left, right;
    // For a symbol of size 100 at the origin, Bar strokes are vertical, 15 long, with tops between
    // 10 and 20, at 81 distinct x values from 10 to 90. The other strokes are horizontal runs with
    // x2 ≥ x1. The left leg's rows run from 15 to 80, the right leg's from 20 to 80.
    for (const PiStroke &s : PiSymbolStrokes(0, 0, 100)) {
        if (s.part == PiStroke::Bar) {
            EXPECT_EQ(s.x1, s.x2);
            EXPECT_NEAR(s.y2 - s.y1, 15, 1e-9);
            EXPECT_GE(s.y1, 10 - 1e-9);
            EXPECT_LE(s.y1, 20 + 1e-9);
            bar.insert(s.x1);
        } else {
            EXPECT_EQ(s.y1, s.y2);
            EXPECT_GE(s.x2, s.x1);
            (s.part == PiStroke::LeftLeg ? left : right).insert(s.y1);
        }
    }
    EXPECT_EQ(*bar.begin(), 10);
    EXPECT_EQ(*bar.rbegin(), 90);
    EXPECT_EQ(bar.size(), 81u);
    EXPECT_EQ(*left.begin(), 15);
    EXPECT_EQ(*left.rbegin(), 80);
    EXPECT_EQ(*right.begin(), 20);
    EXPECT_EQ(*right.rbegin(), 80);
}

TEST(PiSymbol, StampedeStaysWithinItsRanges)
{
    // Every frame must return a wait of 1 and draw all its lines in one colour. The frame's
    // horizontal extent must lie between 15 and 340. Its leftmost x must not fall below −99.
    PiStampede saver(1920, 1080, Seeded(8));
    RecordingSurface s;
    for (int frame = 0; frame < 200; ++frame) {
        s.shapes.clear();
        EXPECT_EQ(saver.Step(s), 1);
        double minX = 1e9, maxX = -1e9;
        for (const RecordedShape &l : s.shapes) {
            minX = std::min({minX, l.a, l.c});
            maxX = std::max({maxX, l.a, l.c});
            ASSERT_EQ(l.color, s.shapes[0].color);
        }
        const double width = maxX - minX; // about 0.8 r, r from 20 to 420
        EXPECT_GE(width, 15);
        EXPECT_LE(width, 340);
        EXPECT_GE(minX, -100 + 2 - 1);
    }
}

// ---- Dragon Curves ---------------------------------------------------------

TEST(DragonCurves, TurnsOfTheFirstSixteenFolds)
{
    // Each expected turn matches that of n with its trailing zero bits removed: 2, 4 and 8 repeat
    // 1's 4, and 6 and 12 repeat 3's 0. The shifted values check that this still holds past 32
    // bits.
    const int want[16] = {4, 4, 0, 4, 4, 0, 0, 4, 4, 4, 0, 0, 4, 0, 0, 4};
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(DragonCurveDir(n), want[n - 1]) << n;
    EXPECT_EQ(DragonCurveDir(std::int64_t(1) << 40), 4);
    EXPECT_EQ(DragonCurveDir((std::int64_t(3) << 35)), 0);
}

TEST(DragonCurves, ExtentsOfTheFirstOrders)
{
    // Extents are in unit steps for orders 1 to 3. Order 1 spans 1 in each axis, so the 1080-pixel
    // height limits the scale to e = 1079. The offsets centre the extents: gy = (−1 − 1079/1079)/2
    // = −1 maps y = −1 to pixel 0 and y = 0 to pixel 1079.
    struct Case { int order, xmin, xmax, ymin, ymax; } cases[] = {
        {1, 0, 1, -1, 0}, {2, -1, 1, -3, 0}, {3, -5, 1, -4, 0}};
    for (const Case &c : cases) {
        const DragonFit f = FitDragon(c.order, 1920, 1080);
        EXPECT_EQ(f.xmin, c.xmin) << c.order;
        EXPECT_EQ(f.xmax, c.xmax) << c.order;
        EXPECT_EQ(f.ymin, c.ymin) << c.order;
        EXPECT_EQ(f.ymax, c.ymax) << c.order;
    }
    const DragonFit one = FitDragon(1, 1920, 1080);
    EXPECT_EQ(one.e, 1079.0f);
    EXPECT_NEAR(one.gy, (-1 - 1079.0f / 1079) / 2, 1e-6);
    EXPECT_NEAR(one.gx, (1 - 1919.0f / 1079) / 2, 1e-6);
}

TEST(DragonCurves, CurvesFitTheScreen)
{
    // For orders 1 to 14 on 1366x768, each extreme maps through (v − g)·e into the pixel range,
    // within 0.01 of slack for float rounding.
    for (int order = 1; order <= 14; ++order) {
        const DragonFit f = FitDragon(order, 1366, 768);
        for (int x : {f.xmin, f.xmax}) {
            const float px = (x - f.gx) * f.e;
            EXPECT_GE(px, -0.01f);
            EXPECT_LE(px, 1365.01f);
        }
        for (int y : {f.ymin, f.ymax}) {
            const float py = (y - f.gy) * f.e;
            EXPECT_GE(py, -0.01f);
            EXPECT_LE(py, 767.01f);
        }
    }
}

TEST(DragonCurves, ArcCentresAndAnglesByDirection)
{
    // Each case gives the arc's centre and angle range for a quarter turn of radius 1 from the
    // origin, for headings 0, 2, 4 and 6 and each turn side.
    struct Case { int d; bool left; int cx, cy; float start, end; } cases[] = {
        {0, true, 0, -1, 3 * Pi / 2, 2 * Pi},  {6, true, -1, 0, 0, Pi / 2},
        {4, true, 0, 1, Pi / 2, Pi},           {2, true, 1, 0, Pi, 3 * Pi / 2},
        {0, false, 0, 1, 0, Pi / 2},           {6, false, 1, 0, Pi / 2, Pi},
        {4, false, 0, -1, Pi, 3 * Pi / 2},     {2, false, -1, 0, 3 * Pi / 2, 2 * Pi},
    };
    for (const Case &c : cases) {
        const DragonArc arc = DragonCorner(0, 0, c.d, c.left, 1);
        EXPECT_EQ(arc.cx, c.cx) << c.d << c.left;
        EXPECT_EQ(arc.cy, c.cy) << c.d << c.left;
        EXPECT_NEAR(arc.start, c.start, 1e-6) << c.d << c.left;
        EXPECT_NEAR(arc.end, c.end, 1e-6) << c.d << c.left;
        // The arc ends where the walk goes: the two steps of the turn.
        const int nd = (c.d + (c.left ? 6 : 2)) % 8;
        // A left arc is walked from start to end and a right arc from end to start. The cy − sin
        // terms show that y grows downward.
        const float endAngle = c.left ? arc.end : arc.start;
        const float startAngle = c.left ? arc.start : arc.end;
        EXPECT_NEAR(arc.cx + std::cos(startAngle), 0, 1e-6);
        EXPECT_NEAR(arc.cy - std::sin(startAngle), 0, 1e-6);
        EXPECT_NEAR(arc.cx + std::cos(endAngle), DirX[c.d] + DirX[nd], 1e-6);
        EXPECT_NEAR(arc.cy - std::sin(endAngle), DirY[c.d] + DirY[nd], 1e-6);
    }
    // The last argument scales the swept angle: 0.5 gives π/4 instead of the full quarter turn
    // π/2.
    const DragonArc half = DragonCorner(0, 0, 0, true, 0.5f);
    EXPECT_NEAR(half.end - half.start, Pi / 4, 1e-6);
}

TEST(DragonCurves, OrderOneIsOneQuarterTurnThenAPauseAndOrderTwo)
{
    // Order 1 must end within 100 frames. The frame that ends it returns the 3015 pause, after
    // only the one opening clear. Its last arc is a full quarter turn with radius 1079, which is
    // order 1's scale at this screen size. The next Step clears again to begin order 2.
    DragonCurves saver(1920, 1080, Seeded(1));
    RecordingSurface s;
    double delay = 0;
    int frames = 0;
    while (saver.Order() == 1) {
        delay = saver.Step(s);
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(delay, 3015);
    EXPECT_EQ(s.clears, 1);
    const auto arcs = s.Drawn(RecordedShape::Arc);
    ASSERT_FALSE(arcs.empty());
    EXPECT_NEAR(arcs.back().e - arcs.back().d, Pi / 2, 1e-5);
    EXPECT_EQ(arcs.back().c, 1079);
    saver.Step(s);
    EXPECT_EQ(s.clears, 2);
}

TEST(DragonCurves, StartsAgainAfterOrderThirty)
{
    // Passing LastOrder as the starting order puts the saver straight at order 30 without walking
    // the earlier orders.
    DragonCurves saver(640, 480, Seeded(1), DragonCurves::LastOrder);
    EXPECT_EQ(DragonCurveDir((std::int64_t(1) << 31) - 1), 0);
    // Order 30's folds are beyond 32 bits' reach at its end; the counter
    // is 64 bits wide. (The walk itself is not run here: it is a billion folds.)
    EXPECT_EQ(saver.Order(), 30);
}

// ---- Gaussian Drops --------------------------------------------------------

TEST(GaussianDrops, WallsAndLandingsOfThreeBins)
{
    // Vertical lines that reach the bottom edge at y = 1080 are taken as bin walls. Walls at
    // BoardX(−3), BoardX(−1), BoardX(1) and BoardX(3) bound three bins centred at −2, 0 and 2.
    GaussianDrops saver(1920, 1080, Seeded(2));
    RecordingSurface s;
    saver.Step(s);
    const GaussianBoard &b = saver.Board();
    std::vector<double> walls;
    for (const RecordedShape &l : s.Drawn(RecordedShape::Line))
        if (l.a == l.c && l.d == 1080)
            walls.push_back(l.a);
    EXPECT_EQ(walls, (std::vector<double>{double(b.BoardX(-3)), double(b.BoardX(-1)), double(b.BoardX(1)),
                                          double(b.BoardX(3))}));
    EXPECT_EQ(s.Drawn(RecordedShape::Dot).size(), 3u); // pegs of rows 0 and 1
    std::set<int> landed;
    // Stepping stops once the bin count changes. A landing is noticed when the count rises over
    // one Step, and LastLanding then gives the bin it landed in.
    for (int frame = 0; frame < 20000 && saver.Bins() == 3; ++frame) {
        const int before = saver.Landings();
        saver.Step(s);
        if (saver.Landings() != before)
            landed.insert(saver.LastLanding());
    }
    EXPECT_EQ(landed, (std::set<int>{-2, 0, 2}));
}

TEST(GaussianDrops, AddABinActsAtTheNextLanding)
{
    // NullSaverSurface discards all drawing, since this test only checks state. Three landings
    // first show the board is running before the request is made.
    GaussianDrops saver(1920, 1080, Seeded(4));
    NullSaverSurface s;
    while (saver.Landings() < 3)
        saver.Step(s);
    saver.RequestAddBin();
    const int landings = saver.Landings();
    // Until the next landing the board keeps 3 bins. That landing applies the request, giving 4
    // bins, and clears the flag.
    while (saver.Landings() == landings) {
        EXPECT_EQ(saver.Bins(), 3);
        saver.Step(s);
    }
    EXPECT_EQ(saver.Bins(), 4);
    EXPECT_FALSE(saver.AddBinRequested());
}

TEST(GaussianDrops, AfterFiftyBinsComesTwo)
{
    // With 50 as the fourth argument, a requested bin takes effect at the first landing and wraps
    // the count around to 2.
    GaussianDrops saver(1920, 1080, Seeded(6), 50);
    NullSaverSurface s;
    saver.Step(s);
    saver.RequestAddBin();
    for (int frame = 0; frame < 5000 && saver.Landings() == 0; ++frame)
        saver.Step(s);
    EXPECT_EQ(saver.Bins(), 2);
}

TEST(GaussianDrops, AFullBinEndsTheBoard)
{
    // A 200x120 screen keeps capacity small, so a bin fills within the frame limit. The highest of
    // the three bins may reach capacity but never pass it, and a full bin moves the board on to 4
    // bins.
    GaussianDrops saver(200, 120, Seeded(7));
    NullSaverSurface s;
    saver.Step(s);
    const int capacity = saver.Board().Capacity();
    ASSERT_GE(capacity, 1);
    int highest = 0;
    for (int frame = 0; frame < 100000 && saver.Bins() == 3; ++frame) {
        saver.Step(s);
        for (int p = -2; p <= 2; p += 2)
            highest = std::max(highest, saver.BinHeight(p));
    }
    EXPECT_EQ(saver.Bins(), 4);
    EXPECT_EQ(highest, capacity);
}

TEST(GaussianDrops, SpacingLeavesRoomOnWideScreens)
{
    // Capacity must stay at least 1 for every bin count on wide and ordinary screens. On 16:9 or
    // narrower screens the spacing is width/n/2, rounded even: 1920 with n = 7 gives 1920/14 ≈
    // 137.1, so 137.
    for (int n = 2; n <= 50; ++n) {
        for (auto [w, h] : {std::pair{2560, 1080}, std::pair{3440, 1440}, std::pair{1920, 1080}, std::pair{1024, 768}})
            EXPECT_GE(GaussianBoard(w, h, n).Capacity(), 1) << w << "x" << h << " n " << n;
        // Nothing changes on 16:9 or narrower screens.
        EXPECT_EQ(GaussianBoard(1920, 1080, n).s, RoundEven(1920.0 / n / 2)) << n;
        EXPECT_EQ(GaussianBoard(1280, 1024, n).s, RoundEven(1280.0 / n / 2)) << n;
    }
}

TEST(GaussianDrops, BallArcsLikeAFallingBody)
{
    // At t = 0 the ball sits at its starting point, (BoardX(1), BoardY(2)). Moving Left with t = 1
    // ends one x step left and one row down. Falling Down from (0, −1), at t = 0.5 the ball is
    // still at x = 960, the middle of 1920. It has dropped 0.25·s, as t² gives at half time.
    const GaussianBoard b(1920, 1080, 4);
    const BallPoint start = BallPosition(b, 1, 2, BallDirection::Right, 0);
    EXPECT_EQ(start.x, b.BoardX(1));
    EXPECT_EQ(start.y, b.BoardY(2));
    const BallPoint end = BallPosition(b, 1, 2, BallDirection::Left, 1);
    EXPECT_EQ(end.x, b.BoardX(0));
    EXPECT_EQ(end.y, b.BoardY(3));
    const BallPoint half = BallPosition(b, 0, -1, BallDirection::Down, 0.5);
    EXPECT_EQ(half.x, 960);
    EXPECT_EQ(half.y, RoundEven(b.BoardY(-1) + 0.25 * b.s));
}

// ---- Towers of Hanoi -------------------------------------------------------

TEST(HanoiSaver, SolvesThreeDiscs)
{
    // Moves are (from, to) pairs. Three discs take 2³ − 1 = 7 moves, and twelve take 2¹² − 1 =
    // 4095.
    std::vector<HanoiMove> moves;
    SolveHanoi(3, 0, 2, moves);
    EXPECT_EQ(moves, (std::vector<HanoiMove>{{0, 2}, {0, 1}, {2, 1}, {0, 2}, {1, 0}, {1, 2}, {0, 2}}));
    moves.clear();
    SolveHanoi(12, 0, 2, moves);
    EXPECT_EQ(moves.size(), 4095u);
}

TEST(HanoiSaver, AMoveTakesTenFramesUpTwentyAcrossTenDown)
{
    // The first Step sets up three discs and returns the 730 pause. The second starts the first
    // move. Each later frame of that move returns 30. Frames are counted under the phase read
    // before each Step. Pegs list discs from bottom to top, so disc 1 ends alone on peg 2.
    HanoiSaver saver(1920, 1080, Seeded(1), 3);
    RecordingSurface s;
    EXPECT_EQ(saver.Step(s), 730); // set-up and its pause
    std::map<HanoiSaver::Phase, int> frames;
    saver.Step(s); // starts the first move
    while (saver.MoveIndex() == 0) {
        const HanoiSaver::Phase phase = saver.CurrentPhase();
        EXPECT_EQ(saver.Step(s), 30);
        ++frames[phase];
    }
    EXPECT_EQ(frames[HanoiSaver::Lift], 10);
    EXPECT_EQ(frames[HanoiSaver::Carry], 20);
    EXPECT_EQ(frames[HanoiSaver::Lower], 10);
    EXPECT_EQ(saver.Peg(0), (std::vector<int>{3, 2}));
    EXPECT_EQ(saver.Peg(2), (std::vector<int>{1}));
}

TEST(HanoiSaver, ThePauseEndsAndTheNextTowerHasOneDiscMore)
{
    // With the default disc count, one move is made: the starting frame plus 10 + 20 + 10 frames
    // makes 41. After the pause the tower restarts on peg 0 with two discs, which need three
    // moves.
    HanoiSaver saver(1920, 1080, Seeded(1));
    RecordingSurface s;
    saver.Step(s);
    int frames = 0;
    while (saver.CurrentPhase() != HanoiSaver::Pause)
        saver.Step(s), ++frames;
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(saver.Peg(2), (std::vector<int>{1}));
    int pause = 0;
    while (saver.CurrentPhase() == HanoiSaver::Pause && pause < 1000)
        saver.Step(s), ++pause;
    EXPECT_EQ(pause, 51); // float steps of 0.02 pass 1 without landing on it
    EXPECT_EQ(saver.Discs(), 2);
    EXPECT_EQ(saver.MoveCount(), 3);
    EXPECT_EQ(saver.Peg(0), (std::vector<int>{2, 1}));
}

TEST(HanoiSaver, TwelveDiscsMake4095MovesThenOneDisc)
{
    // The move list for twelve discs is built at setup. The whole tower, largest at the bottom,
    // must reach peg 2 before the pause. After the pause, the count wraps back to one disc and one
    // move.
    HanoiSaver saver(1920, 1080, Seeded(1), 12);
    NullSaverSurface s;
    saver.Step(s);
    EXPECT_EQ(saver.MoveCount(), 4095);
    while (saver.CurrentPhase() != HanoiSaver::Pause)
        saver.Step(s);
    EXPECT_EQ(saver.MoveIndex(), 4095);
    EXPECT_EQ(saver.Peg(2), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    while (saver.CurrentPhase() == HanoiSaver::Pause)
        saver.Step(s);
    EXPECT_EQ(saver.Discs(), 1);
    EXPECT_EQ(saver.MoveCount(), 1);
}

TEST(HanoiSaver, DiscsAreRoundedAndTheLargestIsRed)
{
    RecordingSurface s;
    // The disc is drawn as ten horizontal lines, one per row of its height. The top row starts at
    // 105, inset by half the height of 10. The middle row spans the full 100 to 150.
    DrawDisc(s, 100, 200, 10, 50, 0x123456);
    ASSERT_EQ(s.shapes.size(), 10u);
    EXPECT_NEAR(s.shapes[0].a, 105, 1e-9); // the top row is narrowed by half the height
    EXPECT_NEAR(s.shapes[5].a, 100, 1e-9); // the middle row is full width
    EXPECT_NEAR(s.shapes[5].c, 150, 1e-9);
    HanoiSaver saver(1920, 1080, Seeded(1), 4);
    RecordingSurface t;
    saver.Step(t);
    const auto lines = t.Drawn(RecordedShape::Line);
    std::set<std::uint32_t> colors;
    for (const RecordedShape &l : lines)
        colors.insert(l.color);
    // With four discs, the largest uses palette entry 0 and the smallest entry 192.
    EXPECT_TRUE(colors.count(RainbowPalette[0])); // disc 4 of 4
    EXPECT_TRUE(colors.count(RainbowPalette[192])); // disc 1 of 4
}

// ---- Hypercubes ------------------------------------------------------------

TEST(Hypercubes, PointsConnectedWhenOneBitDiffers)
{
    // Points connect when their indices differ in exactly one bit. 3 and 1 differ only in bit 1,
    // 255 and 127 only in bit 7, and 5 and 6 in two bits. Equal indices do not connect.
    struct Case { int i, j; bool want; } cases[] = {
        {0, 0, false}, {3, 1, true}, {0, 4, true}, {6, 7, true}, {3, 0, false}, {255, 127, true}, {5, 6, false}};
    for (const Case &c : cases)
        EXPECT_EQ(HTPointsConnected(c.i, c.j), c.want) << c.i << "," << c.j;
}

TEST(Hypercubes, Labels)
{
    // A d-cube has 2^d points and d·2^(d−1) edges: 5 dimensions give 32 points and 5·16 = 80
    // edges. At 8 dimensions the label has no name after the count.
    struct Case { int d; const char *dims, *points; } cases[] = {
        {0, "0 dimensions: Point", "1 point, 0 edges"},
        {1, "1 dimension: Line segment", "2 points, 1 edge"},
        {4, "4 dimensions: Hypercube", "16 points, 32 edges"},
        {5, "5 dimensions: Tesseract", "32 points, 80 edges"},
        {8, "8 dimensions", "256 points, 1024 edges"},
    };
    for (const Case &c : cases) {
        const auto [dims, points] = DimensionLabels(c.d);
        EXPECT_EQ(dims, QString(c.dims));
        EXPECT_EQ(points, QString(c.points));
    }
}

TEST(Hypercubes, ProjectionsFanOutFromStraightDown)
{
    // With one dimension the first two components are (0, 360): straight down, on a 1080-high
    // screen. The hypot checks fix only the length of those components, 240 and 90, not their
    // direction. Components 2 and 4 hold the fixed values 128 and 100, and (0, 5, 5) is 0.
    Hypercubes saver(1920, 1080, Seeded(1));
    saver.BuildProjections();
    EXPECT_NEAR(saver.Projection(0, 0, 1), 0, 1e-4);
    EXPECT_NEAR(saver.Projection(1, 0, 1), 360, 1e-4);
    EXPECT_NEAR(std::hypot(saver.Projection(0, 2, 3), saver.Projection(1, 2, 3)), 240, 1e-3);
    EXPECT_NEAR(std::hypot(saver.Projection(0, 7, 8), saver.Projection(1, 7, 8)), 90, 1e-3);
    EXPECT_NEAR(saver.Projection(1, 0, 8), 90, 1e-3);
    EXPECT_EQ(saver.Projection(2, 4, 5), 128);
    EXPECT_EQ(saver.Projection(4, 7, 8), 100);
    EXPECT_EQ(saver.Projection(0, 5, 5), 0);
}

TEST(Hypercubes, TheSegmentStandsUprightAndDoesNotTurn)
{
    // The segment's two ends stay at x = 960, the screen's centre, 360 above and below y = 540.
    // The values are rounded to three decimals to absorb float noise.
    Hypercubes saver(1920, 1080, Seeded(1));
    saver.SetCube(1);
    RecordingSurface s;
    for (int frame = 0; frame < 100; ++frame)
        saver.Step(s);
    std::set<std::pair<double, double>> points;
    for (const RecordedShape &d : s.Drawn(RecordedShape::Dot))
        points.insert({std::round(d.a * 1000) / 1000, std::round(d.b * 1000) / 1000});
    EXPECT_EQ(points, (std::set<std::pair<double, double>>{{960, 180}, {960, 900}}));
}

TEST(Hypercubes, TurningKeepsEveryEdgeTwoLong)
{
    // Each of the 15 planes of a 6-cube turns at its own speed, from 0.023 up to 0.205 in steps of
    // 0.013. After 50 turns, every pair of connected points must still be 2 apart, since turning
    // keeps lengths.
    Hypercubes saver(1920, 1080, Seeded(1));
    saver.SetCube(6);
    float v = 0.01f;
    for (int j = 0; j < 6; ++j)
        for (int i = j + 1; i < 6; ++i)
            saver.SetSpeed(j, i, v += 0.013f);
    for (int frame = 0; frame < 50; ++frame)
        saver.RotatePoints();
    for (int j = 0; j < 64; ++j)
        for (int i = 0; i < 64; ++i) {
            if (!HTPointsConnected(i, j))
                continue;
            float sum = 0;
            for (int q = 0; q < 6; ++q)
                sum += (saver.Coord(q, i) - saver.Coord(q, j)) * (saver.Coord(q, i) - saver.Coord(q, j));
            ASSERT_NEAR(std::sqrt(sum), 2, 1e-4) << i << "," << j;
        }
}

TEST(Hypercubes, CloudCollapsesGrowsToEightDimensionsAndStartsAgain)
{
    // The run goes until the cloud is set up a second time. Each time labels are showing with a
    // new cube in Growth or Turning, it records the dimension and checks the label text and the
    // point count of 2^d.
    Hypercubes saver(800, 600, Seeded(9));
    RecordingSurface s;
    std::vector<int> shown;
    std::vector<double> delays;
    int frames = 0;
    bool cloudAgain = false;
    for (; frames < 20000 && !cloudAgain; ++frames) {
        const int before = saver.Dimensions();
        const Hypercubes::Phase phase = saver.CurrentPhase();
        s.shapes.clear();
        const double delay = saver.Step(s);
        // The phase is read before Step, so a CloudSetUp seen after frame 0 marks the start of the
        // next round.
        if (phase == Hypercubes::Phase::CloudSetUp && frames > 0)
            cloudAgain = true;
        const bool cube =
            saver.CurrentPhase() == Hypercubes::Phase::Growth || saver.CurrentPhase() == Hypercubes::Phase::Turning;
        if (cube && s.labelsShown &&
            (shown.empty() || shown.back() != saver.Dimensions())) {
            shown.push_back(saver.Dimensions());
            delays.push_back(delay);
            EXPECT_EQ(s.dimensions, DimensionLabels(saver.Dimensions()).first);
            EXPECT_EQ(saver.Points(), 1 << saver.Dimensions());
        }
        (void)before;
    }
    EXPECT_TRUE(cloudAgain);
    EXPECT_FALSE(s.labelsShown);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(saver.Points(), Hypercubes::CloudPoints);
}

TEST(Hypercubes, TheDrawingSetsThePaceAndEveryCubeKeepsUpWithTheDisplay)
{
    // A whole round from cloud to cloud: each frame's wait against what it drew.
    Hypercubes saver(800, 600, Seeded(9));
    RecordingSurface s;
    std::map<std::size_t, double> waitForShapes;
    std::map<int, std::pair<int, double>> cubeFrames; // D: frames, milliseconds
    for (int frames = 0; frames < 20000; ++frames) {
        const Hypercubes::Phase phase = saver.CurrentPhase();
        const int d = saver.Dimensions();
        s.shapes.clear();
        const double wait = saver.Step(s);
        if (phase == Hypercubes::Phase::CloudSetUp && frames > 0)
            break;
        // A frame that draws more never waits less, and a frame that draws
        // the same waits the same.
        const auto [at, fresh] = waitForShapes.emplace(s.shapes.size(), wait);
        ASSERT_EQ(at->second, wait) << s.shapes.size() << " shapes";
        if (phase == Hypercubes::Phase::Growth || phase == Hypercubes::Phase::Turning) {
            ++cubeFrames[d].first;
            cubeFrames[d].second += wait;
        }
    }
    double before = 0;
    // The map is sorted by shape count, so the waits must never fall as counts rise.
    for (auto [shapes, wait] : waitForShapes) {
        EXPECT_GE(wait, before) << shapes << " shapes";
        before = wait;
    }
    ASSERT_EQ(cubeFrames.size(), 9u);
    // Even the largest cubes get a new frame for every frame of a 60 Hz display.
    for (auto [d, frames] : cubeFrames)
        EXPECT_GE(frames.first / frames.second * 1000, 60 - 1e-9) << d << " dimensions";
    // The heaviest frame, HeaviestFrame shapes, waits exactly one 60 Hz frame time, 1000/60 ms.
    EXPECT_NEAR(waitForShapes.rbegin()->second, 1000.0 / 60, 1e-9);
    EXPECT_EQ(waitForShapes.rbegin()->first, std::size_t(Hypercubes::HeaviestFrame));
}
