// Time for the Mandelbrot explorer to complete its 400 by 400 picture after a
// view change: the program's loop (slices of pixels per timer tick, vector
// lanes) against a loop that computes one pixel per event-loop pass, and the
// bare arithmetic of a full pass, scalar against vector lanes.
#include "fractals/fractalwidgets_ui.h"
#include "fractals/frmComplex.h"
#include "fractals/modFractal.h"
#include "platform/activitywindow_ui.h"
#include "platform/fonts_ui.h"
#include "shell/startup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
// depth 0: the opening view at depth 100; otherwise the valley between the
// main body and the bulb on its left, on the boundary, at depth 1000.
void ChangeView(frmComplex &w, bool boundary)
{
    w.OriginalButton().click();
    if (boundary) {
        w.Picture().onMouseDown(Qt::LeftButton, 125, 190);
        w.Picture().onMouseMove(Qt::LeftButton, 140, 190);
        w.Picture().onMouseUp(Qt::LeftButton, 140, 190);
    }
}

frmComplex &Window(bool boundary)
{
    frmComplex &w = TheWindow<frmComplex>();
    if (!w.IsShown())
        w.SetUpForm();
    w.DepthBox().setText(boundary ? "1000" : "100");
    return w;
}

void BM_ProgramLoop(benchmark::State &state)
{
    const bool boundary = state.range(0) != 0;
    frmComplex &w = Window(boundary);
    w.PauseFill(false);
    for (auto _ : state) {
        ChangeView(w, boundary);
        while (!w.Fill().Complete())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    state.SetLabel(boundary ? "boundary, depth 1000" : "opening view, depth 100");
}
BENCHMARK(BM_ProgramLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_OnePixelPerEventPass(benchmark::State &state)
{
    const bool boundary = state.range(0) != 0;
    frmComplex &w = Window(boundary);
    w.PauseFill(true);
    Canvas &pic = w.Picture();
    for (auto _ : state) {
        ChangeView(w, boundary);
        while (!w.Fill().Complete()) {
            w.Fill().AdvanceScalar(1, [&](int a, int b, std::uint32_t c) { SetCanvasPixel(pic, a, b, c); });
            pic.ImageChanged();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    w.PauseFill(false);
    state.SetLabel(boundary ? "boundary, depth 1000" : "opening view, depth 100");
}
BENCHMARK(BM_OnePixelPerEventPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

MandelView BoundaryView()
{
    MandelView v;
    ZoomToSquare(v, 125, 190, 15);
    return v;
}

void BM_FullPassScalar(benchmark::State &state)
{
    const bool boundary = state.range(0) != 0;
    MandelbrotFill f;
    f.SetDepth(boundary ? 1000 : 100);
    for (auto _ : state) {
        f.SetView(boundary ? BoundaryView() : MandelView{});
        while (!f.Complete())
            f.AdvanceScalar(4096, [](int, int, std::uint32_t c) { benchmark::DoNotOptimize(c); });
    }
}
BENCHMARK(BM_FullPassScalar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FullPassVector(benchmark::State &state)
{
    const bool boundary = state.range(0) != 0;
    MandelbrotFill f;
    f.SetDepth(boundary ? 1000 : 100);
    for (auto _ : state) {
        f.SetView(boundary ? BoundaryView() : MandelView{});
        while (!f.Complete())
            f.Advance(4096, [](int, int, std::uint32_t c) { benchmark::DoNotOptimize(c); });
    }
}
BENCHMARK(BM_FullPassVector)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The 160,000 points of the boundary view at depth 1000 at once, through
// each lane path this processor has (0 plain, 1 AVX2, 2 AVX-512), spread
// over the cores.
void BM_LanePath(benchmark::State &state)
{
    const std::vector<LanePath> paths = AvailableLanePaths();
    if (state.range(0) >= static_cast<long>(paths.size())) {
        state.SkipWithError("this processor lacks the lanes");
        return;
    }
    const LanePath path = paths[state.range(0)];
    const MandelView view = BoundaryView();
    std::vector<float> re(MandelbrotPixels), im(MandelbrotPixels);
    std::vector<std::int32_t> counts(MandelbrotPixels);
    for (int a = 0; a < MandelbrotSize; ++a)
        for (int b = 0; b < MandelbrotSize; ++b)
            PixelPoint(view, a, b, re[a * MandelbrotSize + b], im[a * MandelbrotSize + b]);
    for (auto _ : state) {
        EscapeCountsWith(path, re.data(), im.data(), 1000, counts.data(), MandelbrotPixels);
        benchmark::DoNotOptimize(counts.data());
    }
    state.SetLabel(path == LanePath::Avx512 ? "AVX-512, 16 lanes" : path == LanePath::Avx2 ? "AVX2, 8 lanes" : "plain, 8 lanes");
}
BENCHMARK(BM_LanePath)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterFontSubstitutes();
    InitializeProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
