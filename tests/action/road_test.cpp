#include "action/road.h"

#include <gtest/gtest.h>

namespace {
RandomFn Fixed(double value)
{
    return [value] { return value; };
}
// A road game started at a clock reading of 1000 with no obstacles.
RoadGame Started()
{
    RoadGame g;
    g.Start(1000);
    return g;
}
} // namespace

TEST(RoadRules, DifficultyInEveryStageBracket)
{
    struct Case {
        int stage, obstacles;
        float sideways, tilt, width, size, drift;
    };
    const Case cases[] = {
        {1, 1, 0, 0, 10230, 270, 0},        // straight down, full road
        {5, 5, 0, 0, 10230, 390, 0},
        {6, 3, 8, 0, 10230, 420, 0},        // sideways now, still full and straight
        {10, 7, 13, 0, 10230, 540, 0},
        {11, 5, 15, 2, 9845, 570, 440},     // the road narrows and drifts
        {15, 9, 20, 10, 9585, 690, 600},
        {16, 8, 21, 12, 9520, 720, 640},    // four times the fourth root
        {81, 4, 108, 45, 5295, 1059, 3240}, // capped by the width, a fifth of it
        {100, 3, 120, 45, 4060, 812, 4000},
        {150, 0, 120, 45, 1110, 222, 6000}, // the narrowest road leaves no room
        {151, 25, 60, 60, 10230, 2046, 0},  // the Treasure rain
    };
    for (const Case &c : cases) {
        const RoadLimits l = DifficultyFor(c.stage);
        EXPECT_EQ(l.obstacles, c.obstacles) << c.stage;
        EXPECT_FLOAT_EQ(l.sideways, c.sideways) << c.stage;
        EXPECT_FLOAT_EQ(l.tilt, c.tilt) << c.stage;
        EXPECT_FLOAT_EQ(l.width, c.width) << c.stage;
        EXPECT_FLOAT_EQ(l.size, c.size) << c.stage;
        EXPECT_FLOAT_EQ(l.drift, c.drift) << c.stage;
    }
    EXPECT_EQ(RoadLevel(1), 1);
    EXPECT_EQ(RoadLevel(5), 1);
    EXPECT_EQ(RoadLevel(6), 2);
    EXPECT_EQ(RoadLevel(155), 31);
}

TEST(RoadRules, EarlyStagesKeepTheFullStraightRoadAndFallStraightDown)
{
    SeedRandom(11);
    RandomFn rnd = ProgramRandom();
    RoadGame g = Started();
    g.MoveCarTo(-1000, 7000); // off the road: collisions do not matter here
    for (int t = 0; t < 2000; ++t) {
        g.SetStage(1 + t / 250 % 10, t % 250);
        g.ScrollRoad(rnd);
        g.MoveObstacles();
        g.MaybeAddObstacle(rnd);
        for (const RoadObstacle &o : g.Obstacles())
            if (o.active && g.Stage() <= 5)
                ASSERT_EQ(o.vx, 0);
    }
    for (int r = 0; r < RoadRows; ++r) {
        EXPECT_EQ(g.Edges().left[r], 0);
        EXPECT_EQ(g.Edges().right[r], RoadFullRight);
    }
    EXPECT_GT(g.Score(), 0); // obstacles fell through and scored
}

TEST(RoadRules, LaterRoadNarrowsTowardItsTargetAndStaysInTheWindow)
{
    SeedRandom(5);
    RandomFn rnd = ProgramRandom();
    RoadGame g = Started();
    g.SetStage(100);
    for (int t = 0; t < 4000; ++t) {
        g.MaybeAddObstacle(rnd);
        g.ScrollRoad(rnd);
        const float left = g.Edges().left[0], right = g.Edges().right[0];
        ASSERT_GE(left, 0);
        ASSERT_LE(right, RoadWindowWidth - 210);
        ASSERT_LE(std::abs(g.Drift()), DifficultyFor(100).drift);
        if (t > 1000) // narrowed by then, and never wider again than a widening step
            ASSERT_LE(right - left, g.TargetWidth() + 45) << t;
    }
}

TEST(RoadRules, ObstaclesBounceOffBothEdges)
{
    RoadGame g = Started();
    RoadEdges &e = g.EdgesForTests();
    e.left.fill(1000);
    e.right.fill(6000);
    RoadObstacle &a = g.ObstacleForTests(0);
    a = {true, 1000, 1300, 400, 400, -100, 90, false, 0, 0};
    RoadObstacle &b = g.ObstacleForTests(1);
    b = {true, 2000, 5550, 400, 400, 100, 90, false, 1, 0};
    g.CountActive();
    g.MoveObstacles();
    EXPECT_FLOAT_EQ(a.left, 1255);
    EXPECT_FLOAT_EQ(a.vx, 100);
    EXPECT_FLOAT_EQ(b.left, 5600);
    EXPECT_FLOAT_EQ(b.vx, -100);
    EXPECT_FLOAT_EQ(a.top, 1090);
}

TEST(RoadRules, ObstaclesLeavingScoreFiveOrTen)
{
    RoadGame g = Started();
    g.ObstacleForTests(0) = {true, RoadWindowHeight - 50, 3000, 400, 400, 0, 90, false, 0, 0};   // falls out
    g.ObstacleForTests(1) = {true, -400, 5000, 480, 480, 0, -90, true, 4, 0};                   // rises out
    g.ObstacleForTests(2) = {true, 3000, 7000, 480, 480, 0, 90, true, 1, 0};                    // stays
    g.CountActive();
    g.MoveObstacles();
    EXPECT_EQ(g.Score(), 15);
    EXPECT_EQ(g.ActiveObstacles(), 1);
    EXPECT_FALSE(g.Obstacles()[0].active);
    EXPECT_FALSE(g.Obstacles()[1].active);
}

TEST(RoadRules, NewObstacleStartsAboveTheRoadOrRisesFromTheBottom)
{
    RoadGame g = Started();
    g.SetStage(70);
    // r = 0.1: left at the road's left side, speeds with a negative sign, and
    // from stage 61 the 0.2 chance of rising comes true.
    const int slot = g.AddObstacle(false, 0, 300, 100, 40, Fixed(0.1));
    ASSERT_EQ(slot, 0);
    const RoadObstacle &o = g.Obstacles()[0];
    EXPECT_FLOAT_EQ(o.left, 255 + 0.1f * (RoadFullRight - 255 - 300));
    EXPECT_FLOAT_EQ(o.vx, -10);
    EXPECT_FLOAT_EQ(o.vy, -(90 - 4));
    EXPECT_FLOAT_EQ(o.top, RoadWindowHeight);
    g.SetStage(60);
    g.AddObstacle(true, 3, RoadPictureSize, 100, 40, Fixed(0.1));
    EXPECT_FLOAT_EQ(g.Obstacles()[1].top, -RoadPictureSize);
    EXPECT_GT(g.Obstacles()[1].vy, 0);
    // Every slot taken: nothing more.
    for (int i = 0; i < RoadSlots; ++i)
        g.ObstacleForTests(i).active = true;
    g.CountActive();
    EXPECT_EQ(g.AddObstacle(false, 0, 300, 0, 0, Fixed(0.5)), -1);
}

TEST(RoadRules, OnlyTreasuresFallFromStage151)
{
    SeedRandom(3);
    RandomFn rnd = ProgramRandom();
    RoadGame g = Started();
    g.SetStage(151, 150);
    for (int t = 0; t < 3000; ++t)
        g.MaybeAddObstacle(rnd);
    EXPECT_EQ(g.ActiveObstacles(), 25);
    for (const RoadObstacle &o : g.Obstacles())
        if (o.active) {
            EXPECT_TRUE(o.picture);
            EXPECT_EQ(o.kind, RoadTreasure);
            EXPECT_EQ(o.width, RoadTreasureSize);
        }
}

TEST(RoadRules, CollisionsBlinkingZeroAndGameOver)
{
    RoadGame g = Started();
    g.SetStage(33);
    g.SetScore(1234);
    g.MoveCarTo(5000, 5000);
    g.ObstacleForTests(0) = {true, 4800, 4900, 400, 400, 0, 0, false, 0, 0};
    g.CountActive();
    EXPECT_EQ(g.CheckCar(1000), RoadGame::Step::Nothing); // exactly 3 s since the start
    EXPECT_EQ(g.CheckCar(1000.5), RoadGame::Step::Counters);
    EXPECT_EQ(g.Collisions(), 9);
    EXPECT_TRUE(g.CarHidden(1000.5));  // 8 x 0 = 0, even
    EXPECT_FALSE(g.CarHidden(1000.625)); // 8 x 0.125 = 1, odd
    EXPECT_EQ(g.CheckCar(1002), RoadGame::Step::Nothing); // blinking costs nothing
    EXPECT_EQ(g.Collisions(), 9);
    EXPECT_FALSE(g.CarHidden(1004));
    g.SetCollisions(1);
    EXPECT_EQ(g.CheckCar(1004), RoadGame::Step::Counters);
    EXPECT_EQ(g.Collisions(), 0); // zero left: the game goes on
    EXPECT_EQ(g.CheckCar(1007.5), RoadGame::Step::GameOver);
    EXPECT_EQ(g.GameOverMessage(), "Game Over!  You made it to Level 7 with a score of 1234.");
}

TEST(RoadRules, TheEdgesPushTheCarBack)
{
    RoadGame g = Started();
    RoadEdges &e = g.EdgesForTests();
    e.left.fill(2000);
    e.right.fill(7000);
    g.MoveCarTo(2000, 5000); // left + 120 = 1940 < 2255
    EXPECT_EQ(g.CheckCar(1010), RoadGame::Step::Counters);
    EXPECT_FLOAT_EQ(g.CarLeft(), 2255);
    g.MoveCarTo(7000, 5000);
    EXPECT_EQ(g.CheckCar(1020), RoadGame::Step::Counters);
    EXPECT_FLOAT_EQ(g.CarLeft(), 7000 - CarWidth);
    EXPECT_EQ(g.Collisions(), 8);
}

TEST(RoadRules, APointerOnAnEdgeCostsOneCollisionPerTouch)
{
    // The straight road of the first stages, driven tick by tick (17 ms),
    // with the pointer on the left or the right black edge. No obstacles come.
    struct Case {
        const char *edge;
        float pointerX;
        float pushedTo; // the car's left once it is back on the road
    };
    const Case cases[] = {{"left", RoadEdgeWidth / 2, RoadEdgeWidth},
                          {"right", RoadFullRight + RoadEdgeWidth / 2, RoadFullRight - CarWidth}};
    const RandomFn never = Fixed(0.99);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edge);
        // A pointer resting on the edge: moving onto it touched the edge
        // once; the car went back onto the road and stays there, as the car
        // moves only when the pointer does.
        RoadGame g = Started();
        g.MoveCarTo(c.pointerX, 6000);
        int tick = 0;
        for (; tick < 2000; ++tick) { // 34 seconds
            ASSERT_NE(g.Tick(1000 + 0.017 * (tick + 1), never), RoadGame::Step::GameOver);
            ASSERT_FLOAT_EQ(g.CarLeft(), c.pushedTo) << tick;
        }
        EXPECT_EQ(g.Collisions(), 9);
        EXPECT_FALSE(g.CarHidden(1000 + 0.017 * tick));
        // A pointer moving along the edge puts the car back on it every tick:
        // each touch after the three blinking seconds costs one more.
        RoadGame h = Started();
        for (tick = 0; tick < 588; ++tick) { // 10 seconds
            h.MoveCarTo(c.pointerX, 6000);
            h.Tick(1000 + 0.017 * (tick + 1), never);
            ASSERT_FLOAT_EQ(h.CarLeft(), c.pushedTo) << tick;
        }
        EXPECT_EQ(h.Collisions(), 10 - 4); // at 0, 3, 6 and 9 seconds
    }
}

TEST(RoadRules, StagesAddCollisionsAndFinishTheRoad)
{
    RoadGame g = Started();
    g.MoveCarTo(5000, 6000);
    const RandomFn never = Fixed(0.99);
    struct Case {
        int stage;
        int gained;
    };
    for (Case c : {Case{10, 1}, Case{11, 0}, Case{25, 1}, Case{40, 1}, Case{26, 0}}) {
        g.SetCollisions(5);
        g.SetStage(c.stage, 249);
        EXPECT_EQ(g.Tick(2000, never), RoadGame::Step::Counters);
        EXPECT_EQ(g.Stage(), c.stage + 1);
        EXPECT_EQ(g.TickInStage(), 0);
        EXPECT_EQ(g.Collisions(), 5 + c.gained) << c.stage;
    }
    g.SetStage(155, 249);
    g.SetScore(500);
    EXPECT_EQ(g.Tick(2000, never), RoadGame::Step::EndOfRoad);
    EXPECT_EQ(g.EndOfRoadMessage("Great job!"), "Great job!  Your final score was 500!");
}

TEST(RoadRules, NoCollisionsFromStage151AndTenPointsForAnEmptyRoad)
{
    RoadGame g = Started();
    g.MoveCarTo(5000, 5000);
    g.SetStage(151, 10);
    g.ObstacleForTests(0) = {true, 4800, 4900, 400, 400, 0, 0, true, RoadTreasure, 0};
    g.CountActive();
    g.Tick(1100, Fixed(0.99));
    EXPECT_EQ(g.Collisions(), 10);
    // From stage 100 an empty road gives 10 points every 20 ticks.
    RoadGame h = Started();
    h.MoveCarTo(5000, 6500);
    h.SetStage(100, 0);
    for (int t = 0; t < 40; ++t)
        ASSERT_EQ(h.Tick(1100, Fixed(0.99)), RoadGame::Step::Nothing) << t;
    EXPECT_EQ(h.Score(), 20);
}
