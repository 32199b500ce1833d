#pragma once
// The savers that animate a construction step by step: dragon curves with
// rounded corners, a Galton board, and the Towers of Hanoi solving itself.
#include "savers/saver.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// ---- Dragon Curves ----------------------------------------------------------

// 4 (turn left) or 0 (turn right) at fold n >= 1.
int DragonCurveDir(std::int64_t n);

// The walk of the 2^k - 1 folds of order k from (0, 0), start included,
// and how it is fitted to a W x H screen: lattice (X, Y) shows at
// ((X - gx) e, (Y - gy) e).
struct DragonFit {
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    float e = 0, gx = 0, gy = 0;
};
DragonFit FitDragon(int order, int width, int height);

// The corner at lattice (X, Y) facing d, turning left or right: the arc's
// lattice centre and its angles for progress p (0 to 1).
struct DragonArc {
    int cx, cy;
    float start, end;
};
DragonArc DragonCorner(int x, int y, int d, bool left, float p);

class DragonCurves : public Saver
{
public:
    static constexpr int LastOrder = 30;
    DragonCurves(int w, int h, RandomFn random, int order = 1);
    double Step(SaverSurface &s) override;

    int Order() const { return k_; }
    std::int64_t Fold() const { return n_; }
    const DragonFit &Fit() const { return fit_; }

private:
    void SetUp(SaverSurface &s);

    int k_;
    std::int64_t n_ = 1;
    int x_ = 0, y_ = 0, d_ = 0;
    float p_ = 0;
    DragonFit fit_;
    bool setUpPending_ = true;
};

// ---- Gaussian Drops ---------------------------------------------------------

// The board of n bins on a W x H screen.
struct GaussianBoard {
    int W, H, n, s;
    GaussianBoard(int width, int height, int bins);
    int BoardX(int col) const;
    int BoardY(int row) const { return row * s + 50; }
    int Capacity() const { return H - BoardY(n - 1); }
};

enum class BallDirection { Down, Right, Left };
struct BallPoint { int x, y; };
BallPoint BallPosition(const GaussianBoard &board, int position, int row, BallDirection direction, double t);

class GaussianDrops : public Saver
{
public:
    static constexpr int MaxBins = 50, MaxBalls = 50;
    GaussianDrops(int w, int h, RandomFn random, int bins = 3);
    double Step(SaverSurface &s) override;
    void RequestAddBin() override { addBinRequested_ = true; }

    int Bins() const { return board_.n; }
    const GaussianBoard &Board() const { return board_; }
    int BinHeight(int position) const { return heights_[position + 50]; }
    int Landings() const { return landings_; }
    int LastLanding() const { return lastLanding_; }
    bool AddBinRequested() const { return addBinRequested_; }

private:
    struct Ball {
        int row = -1, position = 0;
        BallDirection direction = BallDirection::Down;
        BallPoint last{0, 0};
    };
    void SetUp(SaverSurface &s);

    GaussianBoard board_;
    std::array<int, 101> heights_{};
    std::uint32_t color_ = SaverWhite;
    float t_ = 0;
    std::vector<Ball> balls_;
    bool addBinRequested_ = false, setUpPending_ = true;
    int landings_ = 0, lastLanding_ = 0;
};

// ---- Towers of Hanoi --------------------------------------------------------

using HanoiMove = std::pair<int, int>;
void SolveHanoi(int count, int from, int to, std::vector<HanoiMove> &moves);

// White peg: a base `thickness` rows deep under a post `thickness` columns wide.
void DrawPeg(SaverSurface &s, double x, double y, double height, double width, int thickness = 4);
// A disc with ends rounded along half-circles of its height.
void DrawDisc(SaverSurface &s, double x, double y, double height, double width, std::uint32_t color);

class HanoiSaver : public Saver
{
public:
    static constexpr int MaxDiscs = 12;
    enum Phase { StartMove, Lift, Carry, Lower, Pause };
    HanoiSaver(int w, int h, RandomFn random, int discs = 1);
    double Step(SaverSurface &s) override;

    int Discs() const { return m_; }
    int MoveIndex() const { return j_; }
    int MoveCount() const { return int(moves_.size()); }
    Phase CurrentPhase() const { return phase_; }
    // Disc numbers of a peg from the bottom up.
    std::vector<int> Peg(int peg) const;

private:
    void SetUp(SaverSurface &s);
    double PegCentre(int peg) const { return W / 8.0 + peg * W / 4.0 + W / 10.0; }
    double DiscWidth(int v) const { return (v + 1) * (W / 5.0) / (m_ + 1); }
    std::uint32_t DiscColor(int v) const;
    int TopLevel(int peg) const;
    void DrawMoving(SaverSurface &s, std::uint32_t color);
    void DrawPosts(SaverSurface &s);

    int m_;
    double dh_ = 0, ph_ = 0, top_ = 0;
    int levels_[13][3]{};
    std::array<float, 3> stackTop_{};
    std::vector<HanoiMove> moves_;
    int j_ = 0;
    Phase phase_ = StartMove;
    float t_ = 0;
    bool setUpPending_ = true;
    int disc_ = 0;
    double x_ = 0, y_ = 0, fromX_ = 0, fromY_ = 0, toX_ = 0, toY_ = 0;
    int landLevel_ = 0;
};
