// Binary Bewilderment's solvability search: checking the whole shipped
// BinaryPuz.txt, and the largest puzzle of it on its own.
#include "common/files.h"
#include "puzzles/binary.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {
// The file is read from the program's own directory. A missing or unreadable file gives an empty
// array, which both benchmarks take as the file being absent.
QByteArray Shipped() { return ReadWholeFile(QCoreApplication::applicationDirPath() + "/BinaryPuz.txt").value_or(""); }

void BinaryCheckShippedFile(benchmark::State &state)
{
    const QByteArray bytes = Shipped();
    if (bytes.isEmpty()) {
        state.SkipWithError("BinaryPuz.txt not found beside the program");
        return;
    }
    // One iteration is enough for the whole-file check. A failing check reports the run as an
    // error rather than timing it quietly.
    for (auto _ : state) {
        const PuzzleCheck check = CheckBinaryFile(bytes, "BinaryPuz.txt");
        if (!check.ok)
            state.SkipWithError("the shipped file does not check");
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BinaryCheckShippedFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BinarySolvableLargest(benchmark::State &state)
{
    const BinaryFile file = ParseBinaryFile(Shipped());
    // An empty puzzle list is taken to mean the file was not found.
    if (file.puzzles.empty()) {
        state.SkipWithError("BinaryPuz.txt not found beside the program");
        return;
    }
    // rbegin() takes the entry with the greatest key.
    const BinaryPuzzle &largest = file.puzzles.rbegin()->second;
    for (auto _ : state)
        benchmark::DoNotOptimize(BinarySolvable(largest));
}
BENCHMARK(BinarySolvableLargest)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // The QCoreApplication has to exist before Shipped calls applicationDirPath.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
