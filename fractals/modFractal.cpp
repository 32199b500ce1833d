#include "fractals/modFractal.h"

#include "platform/tables.h"
#include "platform/workers.h"

#include <algorithm>
#include <cmath>
#include <immintrin.h>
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

// Groups x Lanes points at a time, each lane taking the next point as soon
// as its own point is decided, so no lane idles while a neighbour runs to the
// depth. Every lane makes exactly the steps of EscapeCount: test the depth,
// test the circle, then one step of z^2 + c. The groups are independent
// chains of arithmetic, so the processor works on one while another waits
// for its results. Inlined into each path below, which compiles it for its
// own instructions.
template <class VFloat, class VInt, int Lanes, int Groups>
inline __attribute__((always_inline)) void EscapeLanes(const float *re, const float *im, std::int32_t depth,
                                                       std::int32_t *counts, int total)
{
    VFloat x[Groups] = {}, y[Groups] = {}, cr[Groups] = {}, ci[Groups] = {};
    VInt n[Groups] = {};
    int point[Groups][Lanes];
    int next = 0, live = 0;
    // Lane l of group g takes the next point, or idles when none is left.
    auto take = [&](int g, int l) {
        if (next < total) {
            point[g][l] = next;
            cr[g][l] = x[g][l] = re[next];
            ci[g][l] = y[g][l] = im[next];
            n[g][l] = 1;
            ++next;
            return true;
        }
        point[g][l] = -1;
        n[g][l] = std::numeric_limits<std::int32_t>::min();
        cr[g][l] = ci[g][l] = x[g][l] = y[g][l] = 0;
        return false;
    };
    for (int g = 0; g < Groups; ++g)
        for (int l = 0; l < Lanes; ++l)
            live += take(g, l);
    while (live > 0) {
        VFloat xx[Groups], yy[Groups];
        VInt escaped[Groups], decided[Groups];
        VInt anyDecided = {};
        for (int g = 0; g < Groups; ++g) {
            xx[g] = x[g] * x[g];
            yy[g] = y[g] * y[g];
            const VInt atDepth = n[g] >= depth;
            escaped[g] = ~atDepth & (xx[g] + yy[g] > 4.0f) & (n[g] > 0);
            decided[g] = atDepth | escaped[g];
            anyDecided |= decided[g];
        }
        if (AnySet(anyDecided)) {
            for (int g = 0; g < Groups; ++g) {
                if (!AnySet(decided[g]))
                    continue;
                for (int l = 0; l < Lanes; ++l) {
                    if (!decided[g][l])
                        continue;
                    counts[point[g][l]] = escaped[g][l] ? n[g][l] : 0;
                    if (!take(g, l))
                        --live;
                }
            }
            continue; // the new points are tested before anyone steps
        }
        for (int g = 0; g < Groups; ++g) {
            const VFloat nx = xx[g] - yy[g] + cr[g];
            const VFloat ny = 2.0f * x[g] * y[g] + ci[g];
            x[g] = nx;
            y[g] = ny;
            n[g] -= (n[g] > 0); // live lanes count on (true is -1)
        }
    }
}

// Eight lanes in the compiler's baseline instructions (two halves each),
// two groups; AVX2's eight lanes measured quickest as one group (more keep
// too many registers live).
void EscapePlain(const float *re, const float *im, std::int32_t depth, std::int32_t *counts, int total)
{
    EscapeLanes<VFloat8, VInt8, 8, 2>(re, im, depth, counts, total);
}
__attribute__((target("avx2"))) void EscapeAvx2(const float *re, const float *im, std::int32_t depth,
                                                std::int32_t *counts, int total)
{
    EscapeLanes<VFloat8, VInt8, 8, 1>(re, im, depth, counts, total);
}
// Sixteen lanes of AVX-512, two groups, written with the instructions' own
// masks: the compiler's portable vectors of sixteen lanes turn each
// comparison into lane-by-lane work. The same steps as EscapeLanes.
__attribute__((target("avx512f"))) void EscapeAvx512(const float *re, const float *im, std::int32_t depth,
                                                     std::int32_t *counts, int total)
{
    constexpr int Groups = 2, Lanes = 16;
    alignas(64) float x[Groups][Lanes], y[Groups][Lanes], cr[Groups][Lanes], ci[Groups][Lanes];
    alignas(64) std::int32_t n[Groups][Lanes];
    int point[Groups][Lanes];
    int next = 0, live = 0;
    auto take = [&](int g, int l) {
        if (next < total) {
            point[g][l] = next;
            cr[g][l] = x[g][l] = re[next];
            ci[g][l] = y[g][l] = im[next];
            n[g][l] = 1;
            ++next;
            return true;
        }
        point[g][l] = -1;
        n[g][l] = std::numeric_limits<std::int32_t>::min();
        cr[g][l] = ci[g][l] = x[g][l] = y[g][l] = 0;
        return false;
    };
    for (int g = 0; g < Groups; ++g)
        for (int l = 0; l < Lanes; ++l)
            live += take(g, l);
    const __m512 four = _mm512_set1_ps(4.0f), two = _mm512_set1_ps(2.0f);
    const __m512i depths = _mm512_set1_epi32(depth), zero = _mm512_setzero_si512(), one = _mm512_set1_epi32(1);
    __m512 vx[Groups], vy[Groups], vcr[Groups], vci[Groups];
    __m512i vn[Groups];
    // (A lambda would not be compiled for AVX-512: the loads are written out.)
    for (int g = 0; g < Groups; ++g) {
        vx[g] = _mm512_load_ps(x[g]);
        vy[g] = _mm512_load_ps(y[g]);
        vcr[g] = _mm512_load_ps(cr[g]);
        vci[g] = _mm512_load_ps(ci[g]);
        vn[g] = _mm512_load_si512(n[g]);
    }
    while (live > 0) {
        __m512 xx[Groups], yy[Groups];
        __mmask16 escaped[Groups], decided[Groups], counting[Groups];
        bool any = false;
        for (int g = 0; g < Groups; ++g) {
            xx[g] = _mm512_mul_ps(vx[g], vx[g]);
            yy[g] = _mm512_mul_ps(vy[g], vy[g]);
            const __mmask16 atDepth = _mm512_cmpge_epi32_mask(vn[g], depths);
            counting[g] = _mm512_cmpgt_epi32_mask(vn[g], zero);
            const __mmask16 outside = _mm512_cmp_ps_mask(_mm512_add_ps(xx[g], yy[g]), four, _CMP_GT_OQ);
            escaped[g] = static_cast<__mmask16>(~atDepth & outside & counting[g]);
            decided[g] = static_cast<__mmask16>(atDepth | escaped[g]);
            any = any || decided[g] != 0;
        }
        if (any) {
            for (int g = 0; g < Groups; ++g) {
                if (decided[g] == 0)
                    continue;
                _mm512_store_ps(x[g], vx[g]);
                _mm512_store_ps(y[g], vy[g]);
                _mm512_store_ps(cr[g], vcr[g]);
                _mm512_store_ps(ci[g], vci[g]);
                _mm512_store_si512(n[g], vn[g]);
                for (unsigned bits = decided[g]; bits; bits &= bits - 1) {
                    const int l = __builtin_ctz(bits);
                    counts[point[g][l]] = (escaped[g] >> l & 1) ? n[g][l] : 0;
                    if (!take(g, l))
                        --live;
                }
                vx[g] = _mm512_load_ps(x[g]);
                vy[g] = _mm512_load_ps(y[g]);
                vcr[g] = _mm512_load_ps(cr[g]);
                vci[g] = _mm512_load_ps(ci[g]);
                vn[g] = _mm512_load_si512(n[g]);
            }
            continue; // the new points are tested before anyone steps
        }
        for (int g = 0; g < Groups; ++g) {
            const __m512 nx = _mm512_add_ps(_mm512_sub_ps(xx[g], yy[g]), vcr[g]);
            const __m512 ny = _mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(two, vx[g]), vy[g]), vci[g]);
            vx[g] = nx;
            vy[g] = ny;
            vn[g] = _mm512_mask_add_epi32(vn[g], counting[g], vn[g], one); // live lanes count on
        }
    }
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
