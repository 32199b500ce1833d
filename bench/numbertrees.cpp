// The Number Trees solver on the shipped puzzles: the simplest solution of
// every line of one level (the window's Answer, the checker's work), and the
// whole file's check.
#include "common/files.h"
#include "puzzles/numbertrees.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
QByteArray ShippedBytes()
{
    // The static local reads the file once, at the first call, and every later call in both
    // benchmarks reuses it. An unreadable file leaves it empty.
    static const QByteArray bytes =
        ReadWholeFile(QCoreApplication::applicationDirPath() + "/NumberTrees.txt").value_or(QByteArray());
    return bytes;
}

const NumberTreesFile &Shipped()
{
    // The parse is also done once, from the same cached bytes.
    static const NumberTreesFile file = ParseNumberTreesFile(ShippedBytes());
    return file;
}

void NumberTreesSimplestSolutionLevel(benchmark::State &state)
{
    if (!Shipped().good) {
        state.SkipWithError("NumberTrees.txt not found beside the program");
        return;
    }
    // DenseRange gives 1 to 11, and subtracting one turns that into a zero-based index into
    // levels.
    const QStringList &lines = Shipped().levels[state.range(0) - 1];
    for (auto _ : state)
        for (const QString &line : lines)
            benchmark::DoNotOptimize(SimplestSolution(line));
    // Items are the lines solved, so the report shows a rate per solution.
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(NumberTreesSimplestSolutionLevel)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

void NumberTreesCheckWholeFile(benchmark::State &state)
{
    if (!Shipped().good) {
        state.SkipWithError("NumberTrees.txt not found beside the program");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckNumberTreesFile(ShippedBytes(), "NumberTrees.txt"));
    // The item count comes from the level and per-level constants, not from the number of lines
    // actually read.
    state.SetItemsProcessed(state.iterations() * NumberTreesLevels * NumberTreesPerLevel);
}
BENCHMARK(NumberTreesCheckWholeFile)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

int main(int argc, char **argv)
{
    // The QCoreApplication must exist before applicationDirPath is used in ShippedBytes.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
