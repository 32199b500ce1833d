#include "fractals/modFractal.h"

#include "platform/tables.h"
#include "platform/workers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// This file is built without floating-point contraction (-ffp-contract=off):
// every product and sum is rounded to single precision on its own, in the
// scalar loop and in the vector lanes alike, so both give the same bits.

std::int32_t EscapeCount(float re, float im, std::int32_t depth)
{
    float x = re, y = im;
    std::int32_t n = 1;
    for (;;) {
        if (n >= depth)
            return 0;
        if (x * x + y * y > 4.0f)
            return n;
        const float nx = x * x - y * y + re;
        const float ny = 2.0f * x * y + im;
        x = nx;
        y = ny;
        ++n;
    }
}

namespace {
typedef float VFloat8 __attribute__((vector_size(8 * sizeof(float))));
typedef std::int32_t VInt8 __attribute__((vector_size(8 * sizeof(std::int32_t))));
typedef float VFloat16 __attribute__((vector_size(16 * sizeof(float))));
typedef std::int32_t VInt16 __attribute__((vector_size(16 * sizeof(std::int32_t))));

template <class VInt>
inline __attribute__((always_inline)) bool AnySet(const VInt &v)
{
    std::uint64_t words[sizeof(VInt) / sizeof(std::uint64_t)];
    std::memcpy(words, &v, sizeof words);
    std::uint64_t all = 0;
    for (std::uint64_t w : words)
        all |= w;
    return all != 0;
}

// Lanes points at a time, each lane taking the next point as soon as its own
// point is decided, so no lane idles while a neighbour runs to the depth.
// Every lane makes exactly the steps of EscapeCount: test the depth, test the
// circle, then one step of z^2 + c. Inlined into each path below, which
// compiles it for its own instructions.
template <class VFloat, class VInt, int Lanes>
inline __attribute__((always_inline)) void EscapeLanes(const float *re, const float *im, std::int32_t depth,
                                                       std::int32_t *counts, int total)
{
    VFloat x = {}, y = {}, cr = {}, ci = {};
    VInt n = {};
    int point[Lanes];
    int next = 0, live = 0;
    for (int l = 0; l < Lanes; ++l) {
        if (next < total) {
            point[l] = next;
            cr[l] = x[l] = re[next];
            ci[l] = y[l] = im[next];
            n[l] = 1;
            ++next;
            ++live;
        } else {
            point[l] = -1;
            n[l] = std::numeric_limits<std::int32_t>::min();
        }
    }
    while (live > 0) {
        const VFloat xx = x * x, yy = y * y;
        const VInt atDepth = n >= depth;
        const VInt escaped = ~atDepth & (xx + yy > 4.0f) & (n > 0);
        const VInt decided = atDepth | escaped;
        if (AnySet(decided)) {
            for (int l = 0; l < Lanes; ++l) {
                if (!decided[l])
                    continue;
                counts[point[l]] = escaped[l] ? n[l] : 0;
                if (next < total) {
                    point[l] = next;
                    cr[l] = x[l] = re[next];
                    ci[l] = y[l] = im[next];
                    n[l] = 1;
                    ++next;
                } else {
                    point[l] = -1;
                    n[l] = std::numeric_limits<std::int32_t>::min();
                    cr[l] = ci[l] = x[l] = y[l] = 0;
                    --live;
                }
            }
            continue; // the new points are tested before anyone steps
        }
        const VFloat nx = xx - yy + cr;
        const VFloat ny = 2.0f * x * y + ci;
        x = nx;
        y = ny;
        n -= (n > 0); // live lanes count on (true is -1)
    }
}

// Eight lanes in the compiler's baseline instructions (two halves each).
void EscapePlain(const float *re, const float *im, std::int32_t depth, std::int32_t *counts, int total)
{
    EscapeLanes<VFloat8, VInt8, 8>(re, im, depth, counts, total);
}
__attribute__((target("avx2"))) void EscapeAvx2(const float *re, const float *im, std::int32_t depth,
                                                std::int32_t *counts, int total)
{
    EscapeLanes<VFloat8, VInt8, 8>(re, im, depth, counts, total);
}
__attribute__((target("avx512f"))) void EscapeAvx512(const float *re, const float *im, std::int32_t depth,
                                                     std::int32_t *counts, int total)
{
    EscapeLanes<VFloat16, VInt16, 16>(re, im, depth, counts, total);
}

using EscapeFunction = void (*)(const float *, const float *, std::int32_t, std::int32_t *, int);

EscapeFunction FunctionOf(LanePath path)
{
    switch (path) {
    case LanePath::Avx512:
        return EscapeAvx512;
    case LanePath::Avx2:
        return EscapeAvx2;
    case LanePath::Plain:
        break;
    }
    return EscapePlain;
}

// Points a part of the work takes at least, so that a part is worth a core.
constexpr int MinPointsPerPart = 48;
} // namespace

std::vector<LanePath> AvailableLanePaths()
{
    std::vector<LanePath> paths{LanePath::Plain};
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        paths.push_back(LanePath::Avx2);
    if (__builtin_cpu_supports("avx512f"))
        paths.push_back(LanePath::Avx512);
    return paths;
}

void EscapeCountsWith(LanePath path, const float *re, const float *im, std::int32_t depth, std::int32_t *counts, int n,
                      int parts)
{
    if (n <= 0)
        return;
    const EscapeFunction escape = FunctionOf(path);
    // The points are split into one run of neighbours per core; each run is
    // counted on its own, so the counts are the same however it is split.
    if (parts <= 0)
        parts = std::clamp(n / MinPointsPerPart, 1, WorkerCount());
    parts = std::min(parts, n);
    RunInParallel(parts, [&](int part) {
        const int first = static_cast<int>(static_cast<long long>(n) * part / parts);
        const int last = static_cast<int>(static_cast<long long>(n) * (part + 1) / parts);
        escape(re + first, im + first, depth, counts + first, last - first);
    });
}

void EscapeCounts(const float *re, const float *im, std::int32_t depth, std::int32_t *counts, int n)
{
    static const LanePath best = AvailableLanePaths().back();
    EscapeCountsWith(best, re, im, depth, counts, n);
}

std::uint32_t MandelbrotColor(std::int32_t count)
{
    if (count == 0)
        return 0x000000;
    return RainbowPalette[(2 * static_cast<std::int64_t>(count)) % 255];
}

void PixelPoint(const MandelView &view, int a, int b, float &re, float &im)
{
    re = view.cornerRe + static_cast<float>(a) * view.sideLength / 400.0f;
    im = view.cornerIm + static_cast<float>(MandelbrotSize - b) * view.sideLength / 400.0f;
}

void ZoomToSquare(MandelView &view, int cx, int cy, int h)
{
    const float s = view.sideLength;
    view.cornerRe += static_cast<float>(cx - h) * s / 400.0f;
    view.cornerIm += static_cast<float>(MandelbrotSize - cy - h) * s / 400.0f;
    view.sideLength = s * static_cast<float>(2 * h) / 400.0f;
}

void ZoomOut(MandelView &view)
{
    const float s = view.sideLength;
    view.cornerRe -= s / 2.0f;
    view.cornerIm -= s / 2.0f;
    view.sideLength = 2.0f * s;
}

int RoundPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

int LargestHalfSize(double x, double y)
{
    return RoundPixel(std::min({x, y, MandelbrotSize - x, MandelbrotSize - y}));
}

std::int32_t DepthFromText(const QString &text, std::int32_t current)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return current;
    const double r = std::nearbyint(v);
    if (r > 1 && r < 1000000)
        return static_cast<std::int32_t>(r);
    return current;
}

QString SingleText(float v)
{
    if (v == 0.0f)
        return "0";
    return QString::asprintf("%.7G", static_cast<double>(v));
}

QString DoubleText(double v)
{
    if (v == 0.0)
        return "0";
    return QString::asprintf("%.15G", v);
}

QString CenterText(const MandelView &view)
{
    const float re = view.cornerRe + view.sideLength / 2.0f;
    const float im = view.cornerIm + view.sideLength / 2.0f;
    return "Center: " + SingleText(re) + " + " + SingleText(im) + " i";
}

QString SideLengthText(const MandelView &view) { return "Side Length: " + SingleText(view.sideLength); }

std::vector<std::pair<int, int>> RingPixels(int cx, int cy, int p)
{
    std::vector<std::pair<int, int>> out;
    auto add = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < PixelCacheSize && y < PixelCacheSize)
            out.emplace_back(x, y);
    };
    for (int x = cx - p; x <= cx + p; ++x) {
        add(x, cy - p);
        add(x, cy + p);
    }
    for (int y = cy - p; y <= cy + p; ++y) {
        add(cx - p, y);
        add(cx + p, y);
    }
    return out;
}

MandelbrotFill::MandelbrotFill() : cache_(PixelCacheSize * PixelCacheSize, 0xFFFFFF) {}

void MandelbrotFill::SetView(const MandelView &v)
{
    view_ = v;
    MarkChanged();
}

bool MandelbrotFill::SetDepth(std::int32_t depth)
{
    if (depth == depth_)
        return false;
    depth_ = depth;
    MarkChanged();
    return true;
}

void MandelbrotFill::ClearPixelCache() { std::fill(cache_.begin(), cache_.end(), 0xFFFFFFu); }

void MandelbrotFill::ComputeBatch(int n)
{
    for (int i = 0; i < n; ++i) {
        batchA_[i] = a_;
        batchB_[i] = b_;
        PixelPoint(view_, a_, b_, batchRe_[i], batchIm_[i]);
        NextPixel(a_, b_);
    }
    EscapeCounts(batchRe_, batchIm_, depth_, batchCount_, n);
    for (int i = 0; i < n; ++i) {
        batchColor_[i] = MandelbrotColor(batchCount_[i]);
        cache_[batchA_[i] * PixelCacheSize + batchB_[i]] = batchColor_[i];
    }
    sinceChange_ += n;
}
