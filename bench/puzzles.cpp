// The puzzle solvers on the shipped files: Gridlock's fewest moves for every
// puzzle of gridlock.txt; Binary Bewilderment's cheapest tool sequence for a
// five-bit lock with up to four tools, the generated 2 × 3 puzzle and the
// solvability check of BinaryPuz.txt; the Number Trees solver over each
// level of NumberTrees.txt and the whole file's check.
#include "common/files.h"
#include "platform/folders.h"
#include "puzzles/binary.h"
#include "puzzles/gridlock.h"
#include "puzzles/numbertrees.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
// A content file as shipped beside the program; empty when it is missing.
QByteArray ShippedFile(const QString &name)
{
    // Resolves the name against the program's own folder rather than the working directory;
    // value_or turns a failed read into an empty array, which every benchmark here checks before
    // timing.
    return ReadWholeFile(QCoreApplication::applicationDirPath() + "/" + name).value_or(QByteArray());
}

const std::vector<GridlockPuzzle> &ShippedGridlock()
{
    // A function-local static: the file is read and parsed on the first call only, outside any
    // timing loop, and every later call reuses the same vector.
    static const std::vector<GridlockPuzzle> puzzles = ParseGridlockFile(ShippedFile("gridlock.txt")).puzzles;
    return puzzles;
}

void GridlockSolveGroup(benchmark::State &state)
{
    const auto &all = ShippedGridlock();
    const int group = int(state.range(0));
    // A missing or short file yields fewer than GridlockPuzzles entries, so the run is skipped
    // before any index is read.
    if (int(all.size()) < GridlockPuzzles) {
        state.SkipWithError("gridlock.txt not found beside the program");
        return;
    }
    // Each iteration solves one group's block of consecutive puzzles; for group 2 that is indices
    // 2 × GridlockGroupSize up to 3 × GridlockGroupSize − 1.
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
    // Declared outside the loop, so the generator is never reset: each iteration continues the
    // same sequence and may build a different puzzle.
    std::uint32_t seed = 1;
    const auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Keeps the top 24 bits of the 32-bit state and divides by 2^24, so the result lies in [0,
        // 1).
        return (seed >> 8) / 16777216.0;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(SpecialPuzzle(2, 3, 3, 1, 5, random));
}
BENCHMARK(BinarySpecialPuzzleTwoByThree)->Unit(benchmark::kMillisecond);

void BinaryCheckShippedFile(benchmark::State &state)
{
    // Read once before the loop, so only the check itself is timed.
    const QByteArray bytes = ShippedFile("BinaryPuz.txt");
    if (bytes.isEmpty()) {
        state.SkipWithError("BinaryPuz.txt not found beside the program");
        return;
    }
    for (auto _ : state) {
        const PuzzleCheck check = CheckBinaryFile(bytes, "BinaryPuz.txt");
        // A failed check marks the run as an error instead of reporting a time.
        if (!check.ok)
            state.SkipWithError("the shipped file does not check");
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BinaryCheckShippedFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BinarySolvableLargest(benchmark::State &state)
{
    const BinaryFile file = ParseBinaryFile(ShippedFile("BinaryPuz.txt"));
    if (file.puzzles.empty()) {
        state.SkipWithError("BinaryPuz.txt not found beside the program");
        return;
    }
    // rbegin of the ordered container gives the entry with the greatest key, the one the benchmark
    // calls largest.
    const BinaryPuzzle &largest = file.puzzles.rbegin()->second;
    for (auto _ : state)
        benchmark::DoNotOptimize(BinarySolvable(largest));
}
BENCHMARK(BinarySolvableLargest)->Unit(benchmark::kMillisecond);

const NumberTreesFile &ShippedNumberTrees()
{
    static const NumberTreesFile file = ParseNumberTreesFile(ShippedFile("NumberTrees.txt"));
    return file;
}

void NumberTreesSimplestSolutionLevel(benchmark::State &state)
{
    if (!ShippedNumberTrees().good) {
        state.SkipWithError("NumberTrees.txt not found beside the program");
        return;
    }
    // The range runs from 1 to 11 while levels is indexed from 0, so level 1 is levels[0].
    const QStringList &lines = ShippedNumberTrees().levels[state.range(0) - 1];
    for (auto _ : state)
        for (const QString &line : lines)
            benchmark::DoNotOptimize(SimplestSolution(line));
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(NumberTreesSimplestSolutionLevel)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

void NumberTreesCheckWholeFile(benchmark::State &state)
{
    if (!ShippedNumberTrees().good) {
        state.SkipWithError("NumberTrees.txt not found beside the program");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckNumberTreesFile(ShippedFile("NumberTrees.txt"), "NumberTrees.txt"));
    // The item count comes from the constants, not from how many lines were parsed.
    state.SetItemsProcessed(state.iterations() * NumberTreesLevels * NumberTreesPerLevel);
}
BENCHMARK(NumberTreesCheckWholeFile)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

int main(int argc, char **argv)
{
    // Created before any benchmark runs, since ShippedFile's applicationDirPath needs an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
