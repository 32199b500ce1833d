// The board-game engine at each game's strongest offered kind: milliseconds
// per move from a fixed opening and a fixed middle-game position, and
// positions evaluated per second.
#include "boardgames/dots.h"
#include "boardgames/chinesecheckers.h"
#include "boardgames/modSmart.h"
#include "boardgames/perft.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Fixture {
    int game;
    int kind;     // the strongest kind the start dialog offers
    int plies;    // moves played before the measured position (Quick against Thinker);
                  // -1: Mancala with Red's pits 6 5 4 3 2 1 (over 900 whole turns)
    int seed = 1; // the random numbers' seed for those moves
    const char *opening = ""; // moves played before them (quillory-worstmove --random-plies), comma-separated
};

GamePosition PositionAfter(int game, int plies, int seed, const char *opening)
{
    SeedRandom(seed);
    if (*opening) {
        SelfPlayStart start;
        for (const QString &move : QString::fromLatin1(opening).split(QLatin1Char(',')))
            start.movesFirst << move.trimmed();
        const SelfPlayResult before = PlaySelfGame(game, 4, 5, plies, start);
        CurrentPosition.SideToMove = before.nextSide;
        return CurrentPosition;
    }
    if (plies < 0) {
        CurrentGame = game;
        RulesFor(game)->NewGame(CurrentPosition);
        for (int pit = 0; pit <= 5; ++pit)
            CurrentPosition.At(pit, 0) = static_cast<std::int16_t>(6 - pit);
    } else if (plies == 0) {
        CurrentGame = game;
        RulesFor(game)->NewGame(CurrentPosition);
    } else {
        const SelfPlayResult before = PlaySelfGame(game, 4, 5, plies);
        CurrentPosition.SideToMove = before.nextSide;
    }
    return CurrentPosition;
}

void ChooseMove(benchmark::State &state, Fixture f)
{
    const GamePosition start = PositionAfter(f.game, f.plies, f.seed, f.opening);
    const GameRules &rules = *RulesFor(f.game);
    // The kind as the window plays it at this point of the game.
    GamePosition sided = start;
    if (f.plies <= 0 && !*f.opening)
        sided.SideToMove = rules.FirstSide();
    const int kind = rules.EffectiveKind(sided, f.kind);
    const std::uint64_t evaluationsBefore = EvaluationCount();
    for (auto _ : state) {
        CurrentGame = f.game;
        CurrentPosition = sided;
        benchmark::DoNotOptimize(ChooseComputerMove(kind));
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
// Checkers, Meditator.
BENCHMARK_CAPTURE(ChooseMove, Checkers_Meditator_opening, Fixture{102, 8, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Checkers_Meditator_middle, Fixture{102, 8, 20})->Unit(benchmark::kMillisecond);
// Connect Four, Master.
BENCHMARK_CAPTURE(ChooseMove, ConnectFour_Master_opening, Fixture{104, 9, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, ConnectFour_Master_middle, Fixture{104, 9, 12})->Unit(benchmark::kMillisecond);
// Quatro, Deep Ponderer: Thinker at two pieces, its first full-depth search at four.
BENCHMARK_CAPTURE(ChooseMove, Quatro_DeepPonderer_opening, Fixture{114, 7, 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Quatro_DeepPonderer_four_placed, Fixture{114, 7, 4})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Quatro_DeepPonderer_middle, Fixture{114, 7, 6})->Unit(benchmark::kMillisecond);
// Mancala, Ponderer; and Red's pits 6 5 4 3 2 1, whose turns fill the 500-move list.
BENCHMARK_CAPTURE(ChooseMove, Mancala_Ponderer_opening, Fixture{108, 6, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Mancala_Ponderer_middle, Fixture{108, 6, 10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Mancala_Ponderer_654321, Fixture{108, 6, -1})->Unit(benchmark::kMillisecond);
// Divovo Zirarud, Meditator.
BENCHMARK_CAPTURE(ChooseMove, DivovoZirarud_Meditator_opening, Fixture{113, 8, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, DivovoZirarud_Meditator_middle, Fixture{113, 8, 6})->Unit(benchmark::kMillisecond);

// Chess: positions after every sequence of D moves from the start, through
// the engine's own generator (perft 5 is 4,865,609).
void ChessPerft(benchmark::State &state)
{
    CurrentGame = 101;
    GamePosition start;
    RulesFor(101)->NewGame(start);
    std::uint64_t nodes = 0;
    for (auto _ : state)
        nodes = CountPositions(start, static_cast<int>(state.range(0)));
    state.counters["positions"] = double(nodes);
}
BENCHMARK(ChessPerft)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

// Dots: Ponderer's first searched move. From the empty board each side in
// turn draws the first safe line in generation order until none is left;
// the computer's answer then comes from the search at depth 3.
GamePosition DotsFirstEngineTurn(int width, int height)
{
    CurrentGame = DotsGame;
    GamePosition pos;
    NewDotsGame(pos, width, height);
    while (DotsSafeLineExists(pos)) {
        for (const DotsLine &line : DotsCandidateLines(pos)) {
            GamePosition after = pos;
            DrawDotsLine(after, line, pos.SideToMove);
            if (DotsThreeSidedBoxes(after) == 0) {
                pos = after;
                break;
            }
        }
        pos.SideToMove = pos.SideToMove == DotsRed ? DotsBlue : DotsRed;
    }
    return pos;
}

void DotsPondererFirstEngineTurn(benchmark::State &state)
{
    const GamePosition start = DotsFirstEngineTurn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.counters["undrawn"] = static_cast<double>(DotsCandidateLines(start).size());
    const std::uint64_t evaluationsBefore = EvaluationCount();
    for (auto _ : state) {
        CurrentGame = DotsGame;
        CurrentPosition = start;
        benchmark::DoNotOptimize(DotsComputerMove(6));
    }
    state.counters["evaluations/move"] =
        benchmark::Counter(double(EvaluationCount() - evaluationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DotsPondererFirstEngineTurn)->Args({12, 12})->Args({20, 14})->Unit(benchmark::kMillisecond);
// Chess, Deep Ponderer, and Suicide Chess, Master: the opening and a middle
// game reached by Quick against Thinker.
BENCHMARK_CAPTURE(ChooseMove, Chess_DeepPonderer_opening, Fixture{101, 7, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Chess_DeepPonderer_middle, Fixture{101, 7, 20})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, SuicideChess_Master_opening, Fixture{106, 9, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, SuicideChess_Master_middle, Fixture{106, 9, 18})->Unit(benchmark::kMillisecond);
// The slowest answers quillory-worstmove found at each game's strongest
// kind (GAME KIND --seeds 6 --random-plies 4, or 2 for Quatro, 6 for the
// chess games): the position after the random opening and then PLIES
// answers of Quick against Thinker. Where a position above is slower than
// any a game reached (Tic Tac Toe's opening, Mancala's 6 5 4 3 2 1, Dots'
// first searched turn on the largest board), that one is the game's worst.
BENCHMARK_CAPTURE(ChooseMove, Cube3D_Ponderer_worst, Fixture{116, 6, 2, 4, "2 3 2 1, 11 0 2 2, 2 3 1 2, 11 2 1 2"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, FiveInARow_DeepPonderer_worst, Fixture{105, 7, 10, 6, "1 8 8, 6 7 8, 1 6 7, 6 6 9"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Othello_Master_worst, Fixture{103, 9, 21, 6, "10 5 3, 3 3 2, 10 2 1, 3 5 2"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Checkers_Meditator_worst, Fixture{102, 8, 33, 6, "6 5 7 4, 1 2 0 3, 0 5 1 4, 3 2 4 3"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, ConnectFour_Master_worst, Fixture{104, 9, 9, 4, "2 6 5, 10 1 5, 2 5 5, 10 4 5"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Quatro_DeepPonderer_worst, Fixture{114, 7, 2, 1, "7 3 3, 15 1 2"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, DivovoZirarud_Meditator_worst, Fixture{113, 8, 0, 1, "2 1 2 2, 1 4 2 3, 0 1 0 2, 2 3 1 4"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, ChineseCheckers_TwoSides_DeepPonderer_worst,
                  Fixture{107, 7, 49, 1, "15 13 16 12, 15 3 14 4, 10 14 8 12, 14 4 15 3"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, Chess_DeepPonderer_worst,
                  Fixture{101, 7, 11, 4, "7 6 7 5 0, 1 0 0 2 0, 6 7 5 5 0, 5 1 5 2 0, 5 5 6 7 0, 0 2 1 4 0"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChooseMove, SuicideChess_Master_worst,
                  Fixture{106, 9, 10, 6, "7 6 7 5 0, 1 1 1 2 0, 0 6 0 4 0, 2 1 2 2 0, 7 7 7 6 0, 0 1 0 3 0"})
    ->Unit(benchmark::kMillisecond);
// Chinese Checkers on the Standard board: Deep Ponderer with two sides and
// Quick with six, from the opening and after a stretch of Quick play
// (the side to move is the one whose turn came next).
struct StarFixture {
    int sides;
    int kind;
    int answers; // Quick answers played before the measured position
};

void ChineseCheckersMove(benchmark::State &state, StarFixture f)
{
    SeedRandom(1);
    const SelfPlayResult before =
        PlayChineseCheckersSelfGame(ChineseCheckersStandard, std::vector<int>(f.sides, 4), f.answers);
    GamePosition start = CurrentPosition;
    start.SideToMove = before.nextSide;
    const std::uint64_t evaluationsBefore = EvaluationCount();
    for (auto _ : state) {
        CurrentGame = ChineseCheckersStandard;
        CurrentPosition = start;
        benchmark::DoNotOptimize(ChooseComputerMove(f.kind));
    }
    state.counters["evaluations/move"] =
        benchmark::Counter(double(EvaluationCount() - evaluationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ChineseCheckersMove, TwoSides_DeepPonderer_opening, StarFixture{2, 7, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChineseCheckersMove, TwoSides_DeepPonderer_middle, StarFixture{2, 7, 30})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChineseCheckersMove, TwoSides_DeepPonderer_crossing, StarFixture{2, 7, 60})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChineseCheckersMove, SixSides_Quick_opening, StarFixture{6, 4, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChineseCheckersMove, SixSides_Quick_middle, StarFixture{6, 4, 60})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChineseCheckersMove, SixSides_Quick_crowded, StarFixture{6, 4, 180})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
