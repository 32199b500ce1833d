// Mazes and Robot Mazes: the largest maze of each type built with its start
// and goal (target well under 50 ms each), and 500 learning episodes on the
// 15 × 12 sample maze (target under 1 s).
#include "games/mazes.h"
#include "games/robotmazes.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <benchmark/benchmark.h>

namespace {
void LargestMaze(benchmark::State &state, MazeType type, int tall, int wide)
{
    SetUpDirectionTables();
    SeedRandom(1);
    const RandomFn rnd = ProgramRandom();
    Maze maze;
    for (auto _ : state) {
        maze.GenerateMaze(type, tall, wide, rnd);
        maze.PlaceStartAndGoal(rnd);
        benchmark::DoNotOptimize(maze.StartGoalSteps());
    }
}
BENCHMARK_CAPTURE(LargestMaze, Square50x50, MazeType::Square, 50, 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargestMaze, Triangle50, MazeType::Triangle, 50, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LargestMaze, Hexagon25, MazeType::Hexagon, 25, 0)->Unit(benchmark::kMillisecond);

// The "The big hall" sample of content/RobotSamples.txt.
const char *const BigHall =
    "OLA@@@@@@@@@D@@@@@@@@@@@D@@@CCCC@@C@D@@@C@@@@@C@@@@@C@@@@@C@@@@@@@D@C@@@@@@@@@D@C@@@@@CCCC"
    "D@CCCCCC@@@@D@C@@@@@@@@@D@C@@@@@@@C@@@@@C@@@@@C@@@@@C@@@@@CCCC@@C@@@@@@@@@@@@@@@@@@@@@@@@@"
    "@B";

void RobotEpisodes(benchmark::State &state)
{
    RobotMaze maze;
    if (!TextToMaze(BigHall, maze)) {
        state.SkipWithError("the sample maze does not read");
        return;
    }
    for (auto _ : state) {
        SeedRandom(1);
        RobotLearner learner;
        benchmark::DoNotOptimize(TrainRobot(learner, maze, 500, ProgramRandom()));
    }
}
BENCHMARK(RobotEpisodes)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
