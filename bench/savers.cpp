// Processor time per second of animation of each screen saver at
// 1920 x 1080, drawing into a picture as the window does. Each iteration
// runs the frames of one second of the saver's own time; the "cpu" column
// is the share of a core a saver needs (under 333 ms: under a third).
#include "platform/random.h"
#include "platform/tables.h"
#include "savers/hypercube.h"
#include "savers/saver.h"
#include "savers/saversurface_ui.h"

#include "savers/frmScreenSaver.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <random>

namespace {
constexpr int W = 1920, H = 1080;

RandomFn Seeded(unsigned seed)
{
    auto g = std::make_shared<std::mt19937>(seed);
    return [g] { return std::uniform_real_distribution<double>(0, 1)(*g); };
}

// Runs frames until their delays add up to a second.
void RunOneSecond(Saver &saver, ImageSaverSurface &surface, long long &frames)
{
    double ms = 0;
    while (ms < 1000) {
        ms += saver.Step(surface);
        ++frames;
    }
    surface.Flush();
    surface.TakeDirty();
}

void BM_Saver(benchmark::State &state)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::black);
    ImageSaverSurface surface(image);
    auto saver = MakeSaver(int(state.range(0)), W, H, Seeded(20261213u));
    long long frames = 0;
    RunOneSecond(*saver, surface, frames); // past the set-up
    frames = 0;
    for (auto _ : state)
        RunOneSecond(*saver, surface, frames);
    state.counters["frames_per_second"] = benchmark::Counter(double(frames) / state.iterations());
}
BENCHMARK(BM_Saver)->DenseRange(200, 208)->Iterations(5)->Unit(benchmark::kMillisecond);

// The hypercube's heaviest stage: eight dimensions turning.
void BM_EightDimensions(benchmark::State &state)
{
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::black);
    ImageSaverSurface surface(image);
    Hypercubes saver(W, H, Seeded(7));
    saver.SetCube(8);
    long long frames = 0;
    for (auto _ : state)
        RunOneSecond(saver, surface, frames);
}
BENCHMARK(BM_EightDimensions)->Iterations(3)->Unit(benchmark::kMillisecond);

// The hypercubes' opening: a fresh cloud of 1000 points collapsing.
void BM_Cloud(benchmark::State &state)
{
    QImage image(W, H, QImage::Format_RGB32);
    ImageSaverSurface surface(image);
    long long frames = 0;
    for (auto _ : state) {
        Hypercubes saver(W, H, Seeded(7));
        RunOneSecond(saver, surface, frames);
    }
}
BENCHMARK(BM_Cloud)->Iterations(3)->Unit(benchmark::kMillisecond);

// The whole window (offscreen, at the offscreen screen's size) running a
// saver for two seconds of real time: the share of a core the process
// takes, repaints included, and the frames drawn.
void BM_HostWindow(benchmark::State &state)
{
    frmScreenSaver &w = TheWindow<frmScreenSaver>();
    for (auto _ : state) {
        const std::clock_t cpu0 = std::clock();
        const auto wall0 = std::chrono::steady_clock::now();
        QTimer::singleShot(2000, &w, [&w] { w.close(); });
        w.DoScreenSaver(int(state.range(0)));
        const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.counters["core_share"] = cpu / wall;
        state.counters["frames"] = double(w.Frames());
    }
}
BENCHMARK(BM_HostWindow)->DenseRange(200, 208)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BuildRainbowPalette();
    SetUpDirectionTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
