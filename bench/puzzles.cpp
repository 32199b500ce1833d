// The puzzle solvers on the shipped files: Gridlock's fewest moves for every
// puzzle of gridlock.txt, and Binary Bewilderment's cheapest tool sequence
// for a five-bit lock with up to four tools, and the generated 2 × 3 puzzle.
#include "common/files.h"
#include "platform/folders.h"
#include "puzzles/binary.h"
#include "puzzles/gridlock.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
const std::vector<GridlockPuzzle> &Shipped()
{
    static const std::vector<GridlockPuzzle> puzzles =
        ParseGridlockFile(ReadWholeFile(QCoreApplication::applicationDirPath() + "/gridlock.txt").value_or(""))
            .puzzles;
    return puzzles;
}

void GridlockSolveGroup(benchmark::State &state)
{
    const auto &all = Shipped();
    const int group = int(state.range(0));
    if (int(all.size()) < GridlockPuzzles) {
        state.SkipWithError("gridlock.txt not found beside the program");
        return;
    }
    for (auto _ : state)
        for (int i = group * GridlockGroupSize; i < (group + 1) * GridlockGroupSize; ++i)
            benchmark::DoNotOptimize(GridlockSolve(all[i]));
    state.SetItemsProcessed(state.iterations() * GridlockGroupSize);
}
BENCHMARK(GridlockSolveGroup)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BinaryEasiestFourTools(benchmark::State &state)
{
    const BinaryCosts costs{5, 7, 9, 6, 8, 5, 9};
    for (auto _ : state)
        benchmark::DoNotOptimize(EasiestSolution(27, "01010", 4, costs));
}
BENCHMARK(BinaryEasiestFourTools)->Unit(benchmark::kMillisecond);

// The puzzle the window makes for a number the file lacks: 2 × 3 rooms.
void BinarySpecialPuzzleTwoByThree(benchmark::State &state)
{
    std::uint32_t seed = 1;
    const auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(SpecialPuzzle(2, 3, 3, 1, 5, random));
}
BENCHMARK(BinarySpecialPuzzleTwoByThree)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
