#pragma once
// The Mandelbrot explorer's arithmetic, in single precision throughout: the
// escape count, the colour of a count, the mapping of picture pixels to
// points of the plane, the scattered visiting order, the view changes and the
// texts of the view labels. No display needed.
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

constexpr int MandelbrotSize = 400;                 // the picture is 400 by 400 pixels
constexpr int MandelbrotPixels = MandelbrotSize * MandelbrotSize;
constexpr int PixelCacheSize = MandelbrotSize + 1;  // columns and rows 0 to 400

// Iterations of z -> z^2 + c from z = c until |z| > 2, counted from 1; 0 when
// the count reaches depth first (the point counts as inside the set).
std::int32_t EscapeCount(float re, float im, std::int32_t depth);
// The same for many points at once, in vector lanes and spread over the
// processor's cores; bit for bit the same results as EscapeCount. It takes
// the widest lanes the processor has.
void EscapeCounts(const float *re, const float *im, std::int32_t depth, std::int32_t *counts, int n);

// The lanes EscapeCounts can use: eight in the compiler's baseline
// instructions (on every machine), eight of AVX2, sixteen of AVX-512.
enum class LanePath { Plain, Avx2, Avx512 };
// Those this processor has, narrowest first.
std::vector<LanePath> AvailableLanePaths();
// EscapeCounts through the given lanes (one this processor has), the points
// split into `parts` runs of neighbours, run side by side on the cores (0: one
// run a core, for runs of at least 48 points). The counts are the same
// however the points are split.
void EscapeCountsWith(LanePath path, const float *re, const float *im, std::int32_t depth, std::int32_t *counts,
                      int n, int parts = 0);

// Black for 0, otherwise entry (2 n) mod 255 of the rainbow palette.
std::uint32_t MandelbrotColor(std::int32_t count);

// The square view: lower-left corner and side length in the complex plane.
struct MandelView {
    float cornerRe = -2.0f;
    float cornerIm = -2.0f;
    float sideLength = 4.0f;
};

// The point that pixel (a, b) stands for; row 0 is the top edge.
void PixelPoint(const MandelView &view, int a, int b, float &re, float &im);

// The next pixel of the visiting order: rows step by 3, columns by 7, and by
// 29 more when the row wraps to 0. 160,000 steps visit every pixel once.
inline void NextPixel(int &a, int &b)
{
    const int nb = (b + 3) % MandelbrotSize;
    a = nb == 0 ? (a + 7 + 29) % MandelbrotSize : (a + 7) % MandelbrotSize;
    b = nb;
}

// The selected square (centre cx, cy, half-size h in pixels) becomes the view.
void ZoomToSquare(MandelView &view, int cx, int cy, int h);
// Twice the side, same centre.
void ZoomOut(MandelView &view);
// The largest half-size of a square around (x, y) that stays inside the picture.
int LargestHalfSize(double x, double y);
// A mouse position rounded to a whole pixel, halves to even.
int RoundPixel(double v);

// The depth box rule: a numeric text whose rounded value is above 1 and below
// 1,000,000 gives the new depth; anything else keeps the current one.
std::int32_t DepthFromText(const QString &text, std::int32_t current);

// The shortest general text of a single-precision value (up to seven
// significant digits, exponent form for very small or large values).
QString SingleText(float v);
// The shortest general text of a double (up to fifteen significant digits).
QString DoubleText(double v);

// "Center: re + im i" and "Side Length: s".
QString CenterText(const MandelView &view);
QString SideLengthText(const MandelView &view);

// The pixels of the outline of the square of half-size p around (cx, cy),
// as the selection square uncovers them: the top and bottom rows, then the
// left and right columns. Pixels outside the cache are left out.
std::vector<std::pair<int, int>> RingPixels(int cx, int cy, int p);

// The endless drawing loop of the explorer, cut into slices: the view, the
// depth, the pixel cache and the place in the visiting order. Each step
// computes the next pixel of the order with the current view and depth. A
// full pass with no change since would paint the same colours again, so the
// fill reports itself complete after 160,000 steps without a change.
class MandelbrotFill
{
public:
    MandelbrotFill();

    const MandelView &View() const { return view_; }
    std::int32_t Depth() const { return depth_; }
    void SetView(const MandelView &v);
    // True if the depth changed.
    bool SetDepth(std::int32_t depth);

    // Every cache entry white.
    void ClearPixelCache();
    std::uint32_t Cached(int a, int b) const { return cache_[a * PixelCacheSize + b]; }

    // Where the next step goes.
    int NextColumn() const { return a_; }
    int NextRow() const { return b_; }
    void ResetOrder() { a_ = 0; b_ = 0; }

    // Steps made since the last change of view or depth (at most a pass).
    int StepsSinceChange() const { return sinceChange_; }
    bool Complete() const { return sinceChange_ >= MandelbrotPixels; }
    // Counts as a change: the next pass is needed.
    void MarkChanged() { sinceChange_ = 0; }

    // Computes up to maxSteps pixels of the order (fewer once complete),
    // stores them in the cache and reports each to `drawn` (column, row,
    // colour). Returns the number of steps made.
    template <class F> int Advance(int maxSteps, F &&drawn)
    {
        int done = 0;
        while (done < maxSteps && !Complete()) {
            const int n = std::min({BatchFor(depth_), maxSteps - done, MandelbrotPixels - sinceChange_});
            ComputeBatch(n);
            for (int i = 0; i < n; ++i)
                drawn(batchA_[i], batchB_[i], batchColor_[i]);
            done += n;
        }
        return done;
    }
    // The same, one pixel at a time through the plain scalar EscapeCount (the
    // reference the vector path is measured and tested against).
    template <class F> int AdvanceScalar(int maxSteps, F &&drawn)
    {
        int done = 0;
        while (done < maxSteps && !Complete()) {
            float re, im;
            PixelPoint(view_, a_, b_, re, im);
            const std::uint32_t c = MandelbrotColor(EscapeCount(re, im, depth_));
            cache_[a_ * PixelCacheSize + b_] = c;
            drawn(a_, b_, c);
            NextPixel(a_, b_);
            ++sinceChange_;
            ++done;
        }
        return done;
    }

    // Pixels computed together: many at shallow depths, few at great ones,
    // so that one batch stays around a millisecond of work on the vector
    // lanes of two cores (and a batch is long enough that the lanes of a core
    // seldom idle at its end).
    static constexpr int Batch = 4096;
    static int BatchFor(std::int32_t depth) { return std::clamp(4000000 / std::max(depth, 1), 8, Batch); }

private:
    void ComputeBatch(int n);

    MandelView view_;
    std::int32_t depth_ = 100;
    std::vector<std::uint32_t> cache_;
    int a_ = 0, b_ = 0;
    int sinceChange_ = 0;
    int batchA_[Batch], batchB_[Batch];
    float batchRe_[Batch], batchIm_[Batch];
    std::int32_t batchCount_[Batch];
    std::uint32_t batchColor_[Batch];
};
