/*
 * Three savers that each advance one small step per Step call, draw only what changed, and return
 * the milliseconds until the next step. Each keeps a setUpPending_ flag. The first Step, and the
 * Step after a finished round, clear the screen and rebuild at the next size: dragon order, bin
 * count or disc count. Each size wraps back to a small one after its largest. Free functions hold
 * the geometry: the dragon's turn sequence and screen fit, the Galton board's pin and ball
 * positions, the recursive Hanoi move list, and the peg and disc drawing.
 */
#include "savers/mathsavers.h"

#include "platform/tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float HalfPi = std::numbers::pi_v<float> / 2;
}

// ---- Dragon Curves ----------------------------------------------------------

int DragonCurveDir(std::int64_t n)
{
    // Factors of two are stripped from n, and the odd part mod 4 picks the turn. For example, n =
    // 4 reduces to 1 and gives 4 (left), while n = 6 reduces to 3 and gives 0 (right).
    if (n <= 0)
        return 0;
    while (n % 2 == 0)
        n /= 2;
    return n % 4 == 1 ? 4 : 0;
}

namespace {
// The direction after fold n: 4 turns left ((d + 6) mod 8), 0 right ((d + 2) mod 8).
int TurnAt(int d, std::int64_t n) { return (d + DragonCurveDir(n) + 2) % 8; }
} // namespace

DragonFit FitDragon(int order, int width, int height)
{
    DragonFit f;
    int x = 0, y = 0, d = 0;
    // The walk covers every fold, for example 1023 for order 10, and keeps a bounding box that
    // includes the origin.
    const std::int64_t folds = (std::int64_t(1) << order) - 1;
    for (std::int64_t i = 1; i <= folds; ++i) {
        const int nd = TurnAt(d, i);
        x += DirX[d] + DirX[nd];
        y += DirY[d] + DirY[nd];
        d = nd;
        f.xmin = std::min(f.xmin, x);
        f.xmax = std::max(f.xmax, x);
        f.ymin = std::min(f.ymin, y);
        f.ymax = std::max(f.ymax, y);
    }
    // e fits the larger span into width - 1 or height - 1. gx and gy place the box's centre at
    // ((width - 1) / 2, (height - 1) / 2), since ((xmin + xmax) / 2 - gx) * e equals (width - 1) /
    // 2.
    const float ey = float(height - 1) / float(f.ymax - f.ymin);
    const float ex = float(width - 1) / float(f.xmax - f.xmin);
    f.e = std::min(ey, ex);
    f.gy = (float(f.ymin + f.ymax) - float(height - 1) / f.e) / 2;
    f.gx = (float(f.xmin + f.xmax) - float(width - 1) / f.e) / 2;
    return f;
}

DragonArc DragonCorner(int x, int y, int d, bool left, float p)
{
    // At p = 1 the arc sweeps a quarter turn. A left arc keeps its start fixed and grows its end,
    // while a right arc keeps its end fixed and grows its start.
    const float a = HalfPi * p;
    const int side = left ? (d + 6) % 8 : (d + 2) % 8;
    DragonArc arc{x + DirX[side], y + DirY[side], 0, 0};
    // Where the arc starts (left) or ends (right), by the direction faced.
    float b = 0;
    if (left) {
        b = d == 0 ? 3 * HalfPi : d == 6 ? 0 : d == 4 ? HalfPi : 2 * HalfPi;
        arc.start = b;
        arc.end = b + a;
    } else {
        b = d == 0 ? HalfPi : d == 6 ? 2 * HalfPi : d == 4 ? 3 * HalfPi : 4 * HalfPi;
        arc.start = b - a;
        arc.end = b;
    }
    return arc;
}

DragonCurves::DragonCurves(int w, int h, RandomFn random, int order) : Saver(w, h, std::move(random)), k_(order) {}

void DragonCurves::SetUp(SaverSurface &s)
{
    s.Clear();
    fit_ = FitDragon(k_, W, H);
    n_ = 1;
    x_ = y_ = d_ = 0;
    p_ = 0;
    setUpPending_ = false;
}

double DragonCurves::Step(SaverSurface &s)
{
    if (setUpPending_)
        SetUp(s);
    double delay = 15;
    const bool left = DragonCurveDir(n_) == 4;
    // A progress of 0 means this corner has not begun. Otherwise the arc is redrawn whole up to
    // p_, and since it only grows, nothing needs erasing.
    if (p_ != 0) {
        const DragonArc arc = DragonCorner(x_, y_, d_, left, p_);
        s.Arc((arc.cx - fit_.gx) * fit_.e, (arc.cy - fit_.gy) * fit_.e, fit_.e, arc.start, arc.end, SaverWhite);
    }
    if (p_ == 1) {
        // The position advances by the same rule as FitDragon, so it stays inside the fitted box.
        const int nd = TurnAt(d_, n_);
        x_ += DirX[d_] + DirX[nd];
        y_ += DirY[d_] + DirY[nd];
        d_ = nd;
        // When n_ reaches 2^k, all 2^k - 1 corners have been drawn.
        if (++n_ == (std::int64_t(1) << k_)) {
            // The curve is complete: show it a while, then the next order.
            delay += 3000;
            k_ = k_ >= LastOrder ? 1 : k_ + 1;
            setUpPending_ = true;
        }
        p_ = 0;
    }
    // Each corner takes 1 / (0.05 k) steps: 20 for order 1 and a single step from order 20 up. The
    // min makes p_ land exactly on 1.
    p_ = std::min(1.0f, p_ + 0.05f * k_);
    return delay;
}

// ---- Gaussian Drops ---------------------------------------------------------

GaussianBoard::GaussianBoard(int width, int height, int bins) : W(width), H(height), n(bins)
{
    // The spacing also keeps the bottom row above the screen's foot, so the
    // bins have room on wide screens.
    s = std::min(RoundEven(double(W) / n / 2), int(std::floor(double(H - 50) / n)));
}

// Column 0 sits at the screen centre, and columns two apart are s pixels apart. Example: W = 1920,
// n = 3 gives s = min(320, 343) = 320, which puts column -2 at 640 and column 2 at 1280.
int GaussianBoard::BoardX(int col) const { return RoundEven((double(col) * s + W) / 2); }

BallPoint BallPosition(const GaussianBoard &board, int position, int row, BallDirection direction, double t)
{
    // Over t from 0 to 1, the ball moves half a spacing sideways and falls t² * s. At t = 1 it
    // reaches column position ± 1 on the next row.
    double x = board.BoardX(position);
    if (direction == BallDirection::Right)
        x += t * board.s / 2;
    else if (direction == BallDirection::Left)
        x -= t * board.s / 2;
    const double y = board.BoardY(row) + t * t * board.s;
    return {RoundEven(x), RoundEven(y)};
}

GaussianDrops::GaussianDrops(int w, int h, RandomFn random, int bins)
    : Saver(w, h, std::move(random)), board_(w, h, bins)
{
}

void GaussianDrops::SetUp(SaverSurface &s)
{
    s.Clear();
    const int n = board_.n;
    // The board is rebuilt for the bin count, which may have changed since the last round.
    board_ = GaussianBoard(W, H, n);
    // Row k holds the k + 1 pins in columns -k, -k + 2, ..., k. Below the last row, n + 1 walls in
    // columns -n..n make n bins.
    for (int k = 0; k <= n - 2; ++k)
        for (int col = -k; col <= k; col += 2)
            s.Dot(board_.BoardX(col), board_.BoardY(k), SaverWhite);
    for (int col = -n; col <= n; col += 2)
        s.Line(board_.BoardX(col), board_.BoardY(n - 1), board_.BoardX(col), H, SaverWhite);
    heights_.fill(0);
    color_ = PaletteColor(RoundEven(U() * 256));
    t_ = 0;
    balls_.clear();
    setUpPending_ = false;
}

double GaussianDrops::Step(SaverSurface &s)
{
    if (setUpPending_) {
        SetUp(s);
        return 4;
    }
    const int n = board_.n;
    // Example: for n = 3, t_ rises by 0.015 per frame, so one row takes 67 frames.
    t_ = std::min(1.0f, t_ + 0.005f * n);
    for (Ball &b : balls_) {
        // The ball is drawn 8 pixels above its computed point, and erased with the same offset.
        s.Circle(b.last.x, b.last.y - 8, 3, SaverBlack);
        // All balls step together: down a row, applying the last direction, then choosing a new
        // random one.
        if (t_ == 1) {
            ++b.row;
            if (b.direction == BallDirection::Right)
                ++b.position;
            else if (b.direction == BallDirection::Left)
                --b.position;
            b.direction = U() < 0.5 ? BallDirection::Right : BallDirection::Left;
            // On the last pin row the ball lands. It adds a one-pixel bar between the bin's walls
            // at the current height, and the bin index is offset by 50.
            if (b.row == n - 1) {
                int &height = heights_[b.position + 50];
                s.Line(board_.BoardX(b.position - 1) + 1, H - height - 1, board_.BoardX(b.position + 1),
                       H - height - 1, color_);
                ++height;
                ++landings_;
                lastLanding_ = b.position;
                // A bin filled up to the length of its walls, or a request from the button, starts
                // the next round with one more bin, wrapping to 2 after 50.
                if (height >= board_.Capacity() || addBinRequested_) {
                    board_.n = n >= MaxBins ? 2 : n + 1;
                    addBinRequested_ = false;
                    setUpPending_ = true;
                }
                // The landed ball starts again at the top.
                b = Ball{};
            }
        }
        b.last = BallPosition(board_, b.position, b.row, b.direction, t_);
        if (t_ < 1)
            s.Circle(b.last.x, b.last.y - 8, 3, color_);
    }
    if (t_ == 1) {
        // One new ball enters per row until there are n, so balls fall one row apart.
        if (int(balls_.size()) < n)
            balls_.push_back(Ball{});
        t_ = 0;
    }
    return 4;
}

// ---- Towers of Hanoi --------------------------------------------------------

void SolveHanoi(int count, int from, int to, std::vector<HanoiMove> &moves)
{
    if (count <= 1) {
        moves.emplace_back(from, to);
        return;
    }
    // The pegs are 0, 1 and 2, so the spare peg is 3 - from - to. The recursion yields 2^count - 1
    // moves: for 2 discs from peg 0 to peg 2, the moves are (0,1), (0,2), (1,2).
    const int other = 3 - from - to;
    SolveHanoi(count - 1, from, other, moves);
    moves.emplace_back(from, to);
    SolveHanoi(count - 1, other, to, moves);
}

void DrawPeg(SaverSurface &s, double x, double y, double height, double width, int thickness)
{
    for (int i = 0; y + height + i <= y + height + thickness; ++i)
        s.Line(x, y + height + i, x + width, y + height + i, SaverWhite);
    const double from = x + (width - thickness) / 2, to = x + (width + thickness) / 2;
    for (int i = 0; from + i <= to; ++i)
        s.Line(from + i, y, from + i, y + height, SaverWhite);
}

void DrawDisc(SaverSurface &s, double x, double y, double height, double width, std::uint32_t color)
{
    for (int i = 0; y + i <= y + height - 1; ++i) {
        const double r = y + i;
        // q runs from -1 at the top edge to near 1 at the bottom, and e insets the row by the gap
        // to a half circle. Example: for height 36, row 0 is inset 18 and row 18 is inset 0.
        const double q = (r - y) / height * 2 - 1;
        const double e = (1 - std::sqrt(std::max(0.0, 1 - q * q))) / 2 * height;
        s.Line(x + e, r, x + width - e, r, color);
    }
}

HanoiSaver::HanoiSaver(int w, int h, RandomFn random, int discs) : Saver(w, h, std::move(random)), m_(discs) {}

// Discs take palette entries spread evenly by size. The largest disc, v = m_, gets 0, and with 4
// discs v = 1 gets 192.
std::uint32_t HanoiSaver::DiscColor(int v) const { return PaletteColor(256 - (256 * v) / m_); }

int HanoiSaver::TopLevel(int peg) const
{
    // An entry of 0 marks an empty slot. An empty peg gives -1.
    for (int level = MaxDiscs - 1; level >= 0; --level)
        if (levels_[level][peg] != 0)
            return level;
    return -1;
}

std::vector<int> HanoiSaver::Peg(int peg) const
{
    std::vector<int> discs;
    for (int level = 0; level <= TopLevel(peg); ++level)
        discs.push_back(levels_[level][peg]);
    return discs;
}

void HanoiSaver::SetUp(SaverSurface &s)
{
    s.Clear();
    // Example: H = 1080 gives discs 36 high, and for 3 discs the pegs are 144 high with their tops
    // at 468.
    dh_ = std::floor(H / 30.0);
    ph_ = dh_ * (m_ + 1);
    top_ = (H - ph_) / 2;
    for (int k = 0; k < 3; ++k)
        DrawPeg(s, W / 8.0 + k * W / 4.0, top_, ph_, W / 5.0);
    for (auto &row : levels_)
        row[0] = row[1] = row[2] = 0;
    for (int level = 0; level < m_; ++level) {
        const int v = m_ - level;
        levels_[level][0] = v;
        DrawDisc(s, PegCentre(0) - DiscWidth(v) / 2, top_ + ph_ - (level + 1) * dh_, dh_, DiscWidth(v), DiscColor(v));
    }
    // stackTop_ is the y where each post's visible part ends, at the top of its stack. DrawPosts
    // repairs the posts down to there after the moving disc is erased.
    stackTop_ = {float(top_ + dh_), float(top_ + ph_), float(top_ + ph_)};
    moves_.clear();
    SolveHanoi(m_, 0, 2, moves_);
    j_ = 0;
    phase_ = StartMove;
    t_ = 0;
    setUpPending_ = false;
}

void HanoiSaver::DrawMoving(SaverSurface &s, std::uint32_t color) { DrawDisc(s, x_, y_, dh_, DiscWidth(disc_), color); }

void HanoiSaver::DrawPosts(SaverSurface &s)
{
    for (int k = 0; k < 3; ++k) {
        const double c = PegCentre(k);
        for (int col = RoundEven(c - 2); col <= RoundEven(c + 2); ++col)
            s.Line(col, top_, col, stackTop_[k], SaverWhite);
    }
}

double HanoiSaver::Step(SaverSurface &s)
{
    constexpr double FrameMs = 30;
    if (setUpPending_) {
        SetUp(s);
        return 700 + FrameMs; // the new towers stand a moment before the first move
    }
    if (phase_ == Pause) {
        // Float steps of 0.02 never land on 1 exactly.
        t_ += 0.02f;
        if (t_ >= 1) {
            SetUp(s);
            return 700 + FrameMs;
        }
        return FrameMs;
    }
    const auto [a, b] = moves_[j_];
    const auto lerp = [](double from, double to, float t) { return from + (to - from) * t; };
    switch (phase_) {
    case StartMove: {
        const int level = TopLevel(a);
        disc_ = levels_[level][a];
        x_ = fromX_ = PegCentre(a) - DiscWidth(disc_) / 2;
        y_ = fromY_ = top_ + ph_ - (level + 1) * dh_;
        // The stack tops change before the disc moves. The source post then shows through where
        // the disc was, and the target post is never drawn over the slot the disc is lowered into.
        stackTop_[a] += float(dh_);
        stackTop_[b] -= float(dh_);
        // The lift ends two disc heights above the peg tops, clear of the posts.
        toY_ = top_ - 2 * dh_;
        t_ = 0;
        phase_ = Lift;
        break;
    }
    case Lift:
        // A lift takes 10 frames, a carry 20 and a lowering 10. The min makes t_ land exactly on
        // 1.
        t_ = std::min(1.0f, t_ + 0.1f);
        DrawMoving(s, SaverBlack);
        y_ = lerp(fromY_, toY_, t_);
        DrawPosts(s);
        DrawMoving(s, DiscColor(disc_));
        if (t_ == 1) {
            t_ = 0;
            phase_ = Carry;
            fromX_ = x_;
            toX_ = PegCentre(b) - DiscWidth(disc_) / 2;
        }
        break;
    case Carry:
        t_ = std::min(1.0f, t_ + 0.05f);
        DrawMoving(s, SaverBlack);
        x_ = lerp(fromX_, toX_, t_);
        DrawMoving(s, DiscColor(disc_));
        if (t_ == 1) {
            // levels_ is not yet updated, so the slot above the current top of peg b is free.
            landLevel_ = TopLevel(b) + 1;
            fromY_ = y_;
            toY_ = top_ + ph_ - (landLevel_ + 1) * dh_;
            t_ = 0;
            phase_ = Lower;
        }
        break;
    case Lower:
        t_ = std::min(1.0f, t_ + 0.1f);
        DrawMoving(s, SaverBlack);
        y_ = lerp(fromY_, toY_, t_);
        DrawPosts(s);
        DrawMoving(s, DiscColor(disc_));
        if (t_ == 1) {
            // The source slot is cleared only on landing. Until then, TopLevel(a) still finds the
            // moved disc.
            levels_[TopLevel(a)][a] = 0;
            levels_[landLevel_][b] = disc_;
            ++j_;
            t_ = 0;
            phase_ = StartMove;
            // After the last move, the next round gets one more disc, wrapping to 1 after 12, and
            // pauses first.
            if (j_ == int(moves_.size())) {
                m_ = m_ >= MaxDiscs ? 1 : m_ + 1;
                phase_ = Pause;
            }
        }
        break;
    case Pause:
        break;
    }
    return FrameMs;
}
