/*
 * Tests robot mazes: the cell grid with its text form, resizing, the speed slider, the learning
 * robot, the maze file format and the shipped samples. Picture builds mazes from character rows.
 * For each sample, the learner's greedy walk from each start must match the breadth-first length
 * that ShortestSteps computes. The learner's values, exploration rate, key and goal rewards,
 * transporters, tie-breaking and replay are each tested directly.
 */
#include "common/files.h"
#include "games/robotmazes.h"
#include "tests/support/testsupport.h"

#include <deque>
#include <gtest/gtest.h>

namespace {
// Each character's index in the legend becomes its cell code, so '.' is 0 and 'T' is 6. The width
// comes from the first row, so every row needs the same length.
RobotMaze Picture(const QStringList &rows)
{
    const QString legend = ".SG#~KT";
    RobotMaze m;
    m.Resize(rows[0].size(), rows.size());
    for (int r = 0; r < m.height; ++r)
        for (int c = 0; c < m.width; ++c)
            m.Set(c, r, legend.indexOf(rows[r][c]));
    return m;
}

// Steps of the shortest way from a cell to a paying goal, by breadth-first
// search over (cell, key) with puddles avoided; -1 when there is none.
int ShortestSteps(const RobotMaze &m, int c0, int r0)
{
    // The moves are east, north (row minus one), west and south. The learner tests use the same
    // action numbers: 0 moves east and 2 moves west.
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
    // Room for any width below 16 and height below 13 in both key states; id packs column, row and
    // key into one index.
    std::vector<int> dist(16 * 13 * 2, -1);
    auto id = [](int c, int r, int k) { return (k * 13 + r) * 16 + c; };
    std::deque<std::array<int, 3>> queue{{c0, r0, 0}};
    dist[id(c0, r0, 0)] = 0;
    // In a maze without a key the goal pays at once; otherwise it pays only when the key is
    // carried.
    const bool keyed = m.Has(CellKey);
    while (!queue.empty()) {
        const auto [c, r, k] = queue.front();
        queue.pop_front();
        for (int a = 0; a < 4; ++a) {
            int nc = c + dx[a], nr = r + dy[a], nk = k;
            if (!m.OnMaze(nc, nr) || m.At(nc, nr) == CellWall || m.At(nc, nr) == CellPuddle)
                continue;
            // A goal ends the search without being queued, at one step past the current cell.
            if (m.At(nc, nr) == CellGoal && (!keyed || k))
                return dist[id(c, r, k)] + 1;
            if (m.At(nc, nr) == CellKey)
                nk = 1;
            // Stepping onto a transporter jumps to the first other transporter, scanning column by
            // column. Setting tc to the width leaves the outer loop too. With a lone transporter
            // the robot stays on it.
            if (m.At(nc, nr) == CellTransporter)
                for (int tc = 0; tc < m.width; ++tc)
                    for (int tr = 0; tr < m.height; ++tr)
                        if (m.At(tc, tr) == CellTransporter && (tc != nc || tr != nr)) {
                            nc = tc;
                            nr = tr;
                            tc = m.width;
                            break;
                        }
            // Breadth-first order reaches each cell and key state first by a shortest route, so
            // later visits are ignored.
            if (dist[id(nc, nr, nk)] < 0) {
                dist[id(nc, nr, nk)] = dist[id(c, r, k)] + 1;
                queue.push_back({nc, nr, nk});
            }
        }
    }
    return -1;
}
} // namespace

TEST(RobotMaze, TextRoundTripsAndRefusesDamage)
{
    RobotMaze m;
    m.Set(0, 0, CellStart);
    m.Set(4, 4, CellGoal);
    const QString text = MazeToText(m);
    EXPECT_EQ(text, "EEA" + QString(23, '@') + "B");
    RobotMaze back;
    ASSERT_TRUE(TextToMaze(text, back));
    EXPECT_EQ(MazeToText(back), text);

    const char *bad[] = {"", "E", "AEA", "PE" /* width 16 */, "BMAAAAAAAAAAAAAAAAAAAAAAAAA" /* height 13 */,
                         "BBAAA" /* too short */, "BBAAAAA" /* too long */, "BBAAAH" /* code 7 */, "BBAAA?"};
    // A refused text must leave the target maze exactly as it was.
    for (const char *t : bad) {
        RobotMaze kept = m;
        EXPECT_FALSE(TextToMaze(t, kept)) << t;
        EXPECT_EQ(MazeToText(kept), text) << t;
    }
}

TEST(RobotMaze, ResizingKeepsTheCellsInside)
{
    RobotMaze m;
    m.Set(1, 1, CellWall);
    m.Set(4, 4, CellGoal);
    // Shrinking keeps the cells that still fit, so (1, 1) survives. Column 4 is lost, so growing
    // back leaves (4, 4) empty.
    m.Resize(4, 6);
    EXPECT_EQ(m.At(1, 1), CellWall);
    m.Resize(5, 5);
    EXPECT_EQ(m.At(4, 4), CellEmpty);
    // Sizes are held between 2 and 12: a width of 1 becomes 2, and a height of 20 becomes 12.
    m.Resize(1, 20);
    EXPECT_EQ(m.width, 2);
    EXPECT_EQ(m.height, 12);
}

TEST(RobotMaze, SliderIntervals)
{
    EXPECT_EQ(StepInterval(2100), 7);
    EXPECT_EQ(StepInterval(1175), 201);
    EXPECT_EQ(StepInterval(120), 8703);
}

TEST(RobotLearning, ValuesAlongTheWayToTheGoal)
{
    // Start, empty, goal in a row with walls above and below.
    const RobotMaze m = Picture({"###", "S.G", "###"});
    SeedRandom(5);
    RobotLearner learner;
    ASSERT_EQ(TrainRobot(learner, m, 50, ProgramRandom()), 0);
    // From (0, 1), east reaches the empty cell one step before the goal, so its value is the
    // discount 0.9 times the goal's 1.0.
    EXPECT_FLOAT_EQ(learner.Q(0, 1, 0, 0), 0.9f);
    EXPECT_FLOAT_EQ(learner.Q(1, 1, 0, 0), 1.0f);
    EXPECT_EQ(learner.Episode(), 50);
}

TEST(RobotLearning, ExplorationRateText)
{
    const RobotMaze m = Picture({"SG", ".."});
    RobotLearner learner;
    learner.StartRun();
    learner.NewEpisode(m, ProgramRandom());
    EXPECT_EQ(learner.ExplorationText(), "83.3%");
    for (int i = 0; i < 4; ++i)
        learner.NewEpisode(m, ProgramRandom());
    EXPECT_EQ(learner.ExplorationText(), "50%");
}

TEST(RobotLearning, TheGoalPaysOnlyWithTheKey)
{
    // Going east from the start reaches the goal without the key and pays nothing. Going west
    // picks up the key for 0.5, and then two steps east pay the full 1.0.
    const RobotMaze m = Picture({"KSG", "###"});
    RobotLearner learner;
    learner.PlaceRobot(1, 0, 0);
    RobotLearner::Step s = learner.Apply(m, 0, ProgramRandom());
    EXPECT_EQ(s.reward, 0.0f);
    EXPECT_FALSE(s.goal);
    learner.PlaceRobot(1, 0, 0);
    s = learner.Apply(m, 2, ProgramRandom());
    EXPECT_EQ(s.reward, 0.5f);
    EXPECT_TRUE(s.pickedKey);
    EXPECT_EQ(learner.Key(), 1);
    s = learner.Apply(m, 0, ProgramRandom());
    s = learner.Apply(m, 0, ProgramRandom());
    EXPECT_EQ(s.reward, 1.0f);
    EXPECT_TRUE(s.goal);
}

TEST(RobotLearning, ReplayKeepsTheKeyStateAfterTheStep)
{
    // Picking up the key is replayed against the carrying plane, so its
    // value stays 0.5 + 0.9 × the best value there, not 0.5.
    const RobotMaze m = Picture({"SK.G", "####"});
    SeedRandom(9);
    RobotLearner learner;
    ASSERT_EQ(TrainRobot(learner, m, 60, ProgramRandom()), 0);
    // 0.5 for the key plus 0.9 times the carrying value next door, which is 0.9 one step from the
    // goal.
    EXPECT_NEAR(learner.Q(0, 0, 0, 0), 0.5f + 0.9f * 0.9f, 1e-5);
    for (const RobotLearner::Transition &t : learner.Replay())
        if (m.At(t.nextColumn, t.nextRow) == CellKey)
            EXPECT_EQ(t.nextKey, 1);
}

TEST(RobotLearning, TransportersJumpOnlyInPairs)
{
    RobotLearner learner;
    // With one transporter the robot just moves onto it at column 1; with two it jumps on to
    // column 3.
    const RobotMaze one = Picture({"ST.G", "####"});
    learner.PlaceRobot(0, 0, 0);
    RobotLearner::Step s = learner.Apply(one, 0, ProgramRandom());
    EXPECT_FALSE(s.transported);
    EXPECT_EQ(learner.Column(), 1);
    const RobotMaze two = Picture({"ST.T.G", "######"});
    learner.PlaceRobot(0, 0, 0);
    s = learner.Apply(two, 0, ProgramRandom());
    EXPECT_TRUE(s.transported);
    EXPECT_EQ(learner.Column(), 3);
}

TEST(RobotLearning, TiedBestActionsAreChosenAboutEqually)
{
    const RobotMaze m = Picture({"...", ".S.", "..G"});
    RobotLearner learner;
    learner.StartRun();
    for (int i = 0; i < 50; ++i)
        learner.NewEpisode(m, ProgramRandom()); // a low exploration rate
    // Every action tried at (1, 1); east and south share the best value.
    for (int a = 0; a < 4; ++a) {
        learner.PlaceRobot(1, 1, 0);
        learner.StepRobot(m, [a] { return (a + 0.5) / 4; });
    }
    int counts[4] = {};
    SeedRandom(3);
    const RandomFn rnd = ProgramRandom();
    // East and south are reset to a shared best value before every step. Each should win well over
    // a third of 4000 draws, while the two other actions, left to exploration, stay under 400 in
    // total.
    for (int i = 0; i < 4000; ++i) {
        for (int a = 0; a < 4; ++a)
            learner.SetQ(1, 1, 0, a, a == 0 || a == 3 ? 0.5f : 0.1f);
        learner.PlaceRobot(1, 1, 0);
        ++counts[learner.StepRobot(m, rnd).action];
    }
    EXPECT_GT(counts[0], 1500);
    EXPECT_GT(counts[3], 1500);
    EXPECT_LT(counts[1] + counts[2], 400);
}

TEST(RobotMazeFile, ReadSaveAndAppend)
{
    const QByteArray file = "One\r\nBBAAAB\r\nBroken\r\nZZ\r\nOne\r\nBBABAB\r\nTwo\r\nBBAAAC\r\nLone\r\n";
    // The name and maze lines alternate. "Broken" with the damaged text "ZZ" and the trailing
    // "Lone" count as the two bad pairs, and the three valid pairs give the names One and Two.
    const RobotMazeFile read = ParseRobotMazeFile(file);
    EXPECT_EQ(read.pairs.size(), 3u);
    EXPECT_EQ(read.badPairs, 2);
    EXPECT_EQ(RobotMazeNames(read), QStringList({"One", "Two"}));
    RobotMaze m;
    ASSERT_TRUE(FindRobotMaze(read, "One", m));
    EXPECT_EQ(MazeToText(m), "BBABAB"); // the last of that name

    // Save gives every pair of the name the maze; the damaged pair stays.
    const QByteArray saved = SaveRobotMaze(file, "One", "BBBBBB");
    EXPECT_EQ(saved, "One\r\nBBBBBB\r\nBroken\r\nZZ\r\nOne\r\nBBBBBB\r\nTwo\r\nBBAAAC\r\nLone\r\n");
    // No pair of that name: appended (the lone line becomes a pair first).
    EXPECT_EQ(SaveRobotMaze("A\r\nBBAAAA\r\n", "New", "BBAAAB"), "A\r\nBBAAAA\r\nNew\r\nBBAAAB\r\n");
    EXPECT_EQ(AppendRobotMaze("Lone\r\n", "New", "BBAAAB"), "Lone\r\n\r\nNew\r\nBBAAAB\r\n");

    // Line breaks and edge spaces are removed, and "cancel" or a blank name gives an empty result.
    EXPECT_EQ(CleanMazeName("  my\r\nmaze  "), "mymaze");
    EXPECT_EQ(CleanMazeName("cancel"), "");
    EXPECT_EQ(CleanMazeName("   "), "");
}

TEST(RobotSamples, EachIsLearnedToAShortestPath)
{
    const auto bytes = ReadWholeFile(ShippedContentFolder() + "/RobotSamples.txt");
    ASSERT_TRUE(bytes.has_value());
    const RobotMazeFile file = ParseRobotMazeFile(*bytes);
    EXPECT_EQ(file.badPairs, 0);
    // Five sample mazes, none damaged, and one of them must be the 15 × 12 maze.
    ASSERT_EQ(file.pairs.size(), 5u);
    bool big = false;
    for (const NamedMaze &pair : file.pairs) {
        SCOPED_TRACE(pair.name.toStdString());
        RobotMaze m;
        ASSERT_TRUE(TextToMaze(pair.text, m));
        big = big || (m.width == 15 && m.height == 12);
        SeedRandom(1);
        const RandomFn rnd = ProgramRandom();
        RobotLearner learner;
        bool shortest = false;
        // Up to 20 rounds of 100 episodes on the same learner, until the greedy walk from every
        // start matches the breadth-first length. The walk's first entry is the start, so its size
        // minus one is the step count.
        for (int round = 0; round < 20 && !shortest; ++round) {
            ASSERT_EQ(TrainRobot(learner, m, 100, rnd), 0);
            shortest = true;
            for (int c = 0; c < m.width; ++c)
                for (int r = 0; r < m.height; ++r) {
                    if (m.At(c, r) != CellStart)
                        continue;
                    const QStringList walk = GreedyWalk(learner, m, c, r, rnd);
                    const int best = ShortestSteps(m, c, r);
                    // Every start must be able to reach a paying goal.
                    ASSERT_GT(best, 0);
                    if (!walk.last().startsWith("goal") || walk.size() - 1 != best)
                        shortest = false;
                }
        }
        EXPECT_TRUE(shortest);
    }
    EXPECT_TRUE(big);
}
