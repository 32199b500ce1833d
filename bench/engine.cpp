// The board-game engine at each game's strongest offered kind: milliseconds
// per move from a fixed opening and a fixed middle-game position, and
// positions evaluated per second.
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    int game;
    int kind;     // the strongest kind the start dialog offers
    int plies;    // moves played before the measured position (Quick against Thinker)
};

GamePosition PositionAfter(int game, int plies)
{
    SeedRandom(1);
    if (plies == 0) {
        CurrentGame = game;
        RulesFor(game)->NewGame(CurrentPosition);
    } else {
        PlaySelfGame(game, 4, 5, plies);
    }
    return CurrentPosition;
}

void ChooseMove(benchmark::State &state, Fixture f)
{
    const GamePosition start = PositionAfter(f.game, f.plies);
    const int side = f.plies % 2 == 0 ? RulesFor(f.game)->FirstSide() : RulesFor(f.game)->SecondSide();
    const std::uint64_t evaluationsBefore = EvaluationCount();
    for (auto _ : state) {
        CurrentGame = f.game;
        CurrentPosition = start;
        CurrentPosition.SideToMove = side;
        benchmark::DoNotOptimize(ChooseComputerMove(f.kind));
    }
    state.counters["evaluations/s"] =
        benchmark::Counter(double(EvaluationCount() - evaluationsBefore), benchmark::Counter::kIsRate);
    state.counters["evaluations/move"] =
        benchmark::Counter(double(EvaluationCount() - evaluationsBefore), benchmark::Counter::kAvgIterations);
}

// Tic Tac Toe, Hard (Thinker).
BENCHMARK_CAPTURE(ChooseMove, TicTacToe_Thinker_opening, Fixture{117, 5, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, TicTacToe_Thinker_middle, Fixture{117, 5, 3})->Unit(benchmark::kMillisecond);
// 3-D Tic Tac Toe, Ponderer (from two stones: the first two are random in play).
BENCHMARK_CAPTURE(ChooseMove, Cube3D_Ponderer_opening, Fixture{116, 6, 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Cube3D_Ponderer_middle, Fixture{116, 6, 12})->Unit(benchmark::kMillisecond);
// Tic Tac Toc Tuc Toe, Deep Ponderer.
BENCHMARK_CAPTURE(ChooseMove, FiveInARow_DeepPonderer_opening, Fixture{105, 7, 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, FiveInARow_DeepPonderer_middle, Fixture{105, 7, 8})->Unit(benchmark::kMillisecond);
// Othello, Master.
BENCHMARK_CAPTURE(ChooseMove, Othello_Master_opening, Fixture{103, 9, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Othello_Master_middle, Fixture{103, 9, 24})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
