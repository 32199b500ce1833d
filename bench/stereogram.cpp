// The stereogram maker's heavy steps on a busy map (a disc, a square, a
// line and spray): a full conversion (target under 50 ms), writing and
// reading the map file (under 20 ms each), and filling a blank map (under
// 20 ms).
#include "tools/stereogram.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {
RandomFn Seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

DepthMap BusyMap()
{
    DepthMap map;
    const RandomFn rnd = Seeded(7);
    PaintRound(map, 360, 300, 200, 1, 5, rnd);
    PaintSquare(map, 360, 300, 100, 1, 10, rnd);
    DrawMapLine(map, 0, 599, 719, 0, 3);
    PaintSquare(map, 600, 100, 60, 0.08, 7, rnd); // spray: many short runs
    return map;
}

void BM_Convert(benchmark::State &state)
{
    const DepthMap map = BusyMap();
    const RandomFn rnd = Seeded(1);
    for (auto _ : state) {
        StereoImage image = ConvertToStereogram(map, RandomPattern(rnd));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_Convert)->Unit(benchmark::kMillisecond);

void BM_WriteMap(benchmark::State &state)
{
    const DepthMap map = BusyMap();
    for (auto _ : state) {
        QByteArray bytes = WriteMapFile(map);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteMap)->Unit(benchmark::kMillisecond);

void BM_ReadMap(benchmark::State &state)
{
    const QByteArray bytes = WriteMapFile(BusyMap());
    for (auto _ : state) {
        MapReadResult read = ReadMapFile(bytes);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadMap)->Unit(benchmark::kMillisecond);

void BM_FillBlankMap(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        DepthMap map;
        state.ResumeTiming();
        benchmark::DoNotOptimize(FloodFill(map, 360, 300, 4));
    }
}
BENCHMARK(BM_FillBlankMap)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
