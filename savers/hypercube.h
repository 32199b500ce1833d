#pragma once
// Hypercubes and Tesseracts: a cloud of points collapses to one point, which
// grows one dimension at a time into an eight-dimensional cube, each turning
// in all its planes and projected onto the screen.
#include "savers/saver.h"

#include <QString>
#include <array>

// True when the vertex numbers differ in exactly one bit.
bool HTPointsConnected(int i, int j);
// +1 if bit q of k is set, else -1.
float VertexCoord(int k, int q);
// The two captions for a cube of d dimensions.
std::pair<QString, QString> DimensionLabels(int d);

class Hypercubes : public Saver
{
public:
    static constexpr int CloudPoints = 1000, MaxD = 8;
    enum class Phase { CloudSetUp, Collapse, Growth, Turning };

    Hypercubes(int w, int h, RandomFn random);
    double Step(SaverSurface &s) override;

    // The pieces of a frame, public for tests.
    void BuildProjections();
    // T(r, q, d): screen x, y (rows 0, 1) and the fall of red, green, blue
    // (rows 2 to 4) per unit of coordinate q of a d-dimensional cube.
    float Projection(int r, int q, int d) const { return T_[r][q][d]; }
    void RotatePoints();
    void DriftSpeeds();
    void ShowDimensionLabels(SaverSurface &s);
    // Starts a turning cube of d dimensions with the given plane speeds (tests).
    void SetCube(int d);
    void SetSpeed(int j, int i, float v) { V_[j][i] = v; }
    float Coord(int q, int k) const { return X_[q][k]; }

    int Dimensions() const { return D_; }
    int Points() const { return N_; }
    Phase CurrentPhase() const { return phase_; }
    // Milliseconds a frame takes: its drawing sets the pace. Every dot and
    // line drawn or erased counts the same share, so the heaviest frame
    // (the eight-dimensional cube: 512 dots and 4096 lines) takes one frame
    // of a 60 Hz display and the lighter ones less, never under 1 ms.
    static double FrameDelay(int shapesDrawn);
    static constexpr int HeaviestFrame = 2 * 256 + 2 * 256 * 8;

private:
    struct Projected { float x, y; std::uint32_t color; };
    Projected ProjectPoint(int k) const;
    // Each returns how many dots or lines it drew, erasing included.
    int DrawPoints(SaverSurface &s);
    int DrawEdges(SaverSurface &s);
    void CloudSetUp(SaverSurface &s);

    int D_ = 5, N_ = 0;
    std::array<std::array<float, CloudPoints>, MaxD> X_{};
    float A_[MaxD][MaxD]{}, V_[MaxD][MaxD]{};
    float P_[5][MaxD]{};
    float T_[5][MaxD][MaxD + 1]{};
    std::array<Projected, CloudPoints> now_{}, last_{};
    Phase phase_ = Phase::CloudSetUp;
    float b_ = 100, a_ = 0;
    int counter_ = 0;
};
