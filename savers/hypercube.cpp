/*
 * Animates the hypercube saver as a state machine that Step advances once per frame. A set-up
 * scatters 1000 points, which then collapse to one point. Turning and growth phases follow,
 * raising the dimension from 0 to 8 before the cloud starts again. Vertex k of a d-cube has
 * coordinate q equal to ±1 by bit q of k. RotatePoints turns the vertices through every coordinate
 * plane by angles A_, which advance by the speeds in V_. ProjectPoint then maps each vertex
 * through the 5-row matrix P_ to screen x, y and a colour, and P_ is copied or blended from the
 * table T_ that BuildProjections fills. Each frame erases the positions kept in last_ in black
 * before drawing the new ones.
 */
#include "savers/hypercube.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool HTPointsConnected(int i, int j)
{
    // Trailing zero bits of i ^ j are stripped, and the result is 1 only when a single bit
    // differs. For example, 5 ^ 7 = 2 reduces to 1 and gives true, while 3 ^ 0 = 3 gives false.
    // The check for v <= 0 also covers i == j, where halving 0 would never end.
    int v = i ^ j;
    if (v <= 0)
        return false;
    while (v % 2 == 0)
        v /= 2;
    return v == 1;
}

float VertexCoord(int k, int q) { return (k >> q) & 1 ? 1.0f : -1.0f; }

std::pair<QString, QString> DimensionLabels(int d)
{
    static const char *const names[6] = {"Point", "Line segment", "Square", "Cube", "Hypercube", "Tesseract"};
    // A d-cube has 2^d points, and each point has d edges that are each shared by two points. For
    // d = 3 this gives 8 points and 8 * 3 / 2 = 12 edges.
    const long long p = 1LL << d, e = p * d / 2;
    QString dims = QString::number(d) + (d == 1 ? " dimension" : " dimensions");
    if (d >= 0 && d <= 5)
        dims += QString(": ") + names[d];
    const QString points = QString::number(p) + (p == 1 ? " point, " : " points, ") + QString::number(e) + " edge" +
                           (e == 1 ? "" : "s");
    return {dims, points};
}

Hypercubes::Hypercubes(int w, int h, RandomFn random) : Saver(w, h, std::move(random)) {}

double Hypercubes::FrameDelay(int shapesDrawn)
{
    // HeaviestFrame is 512 + 4096 = 4608 shapes, which gives 16.7 ms. The 2000 dots of a collapse
    // frame give 1000/60 * 2000 / 4608 = 7.2 ms. A frame that draws nothing, such as the cloud
    // set-up, gets the 1 ms floor.
    return std::max(1.0, 1000.0 / 60 * shapesDrawn / HeaviestFrame);
}

void Hypercubes::BuildProjections()
{
    for (auto &r : T_)
        for (auto &q : r)
            std::fill(std::begin(q), std::end(q), 0.0f);
    // For dimension d, the x and y rows of column q lie on a half circle of radius c, at an angle
    // of pi/2 - q/d * pi. Example: on a 1080-pixel-high screen, d = 3 gives c = 4 * 540 / 9 = 240,
    // and d = 1 gives 360 after halving.
    const float a = float(std::min(W, H));
    for (int d = 1; d <= MaxD; ++d) {
        float c = 4 * (a / 2) / (3 * d);
        if (d == 1)
            c /= 2;
        for (int q = 0; q < d; ++q) {
            const float phi = std::numbers::pi_v<float> / 2 - (float(q) / d) * std::numbers::pi_v<float>;
            T_[0][q][d] = c * std::cos(phi);
            T_[1][q][d] = c * std::sin(phi);
        }
    }
    // Only cubes of 5 dimensions or more get colour rows. Coordinates 4 to 7 take 128 or 100 from
    // a colour channel per unit, and lower cubes keep zero there, so they stay white.
    T_[2][4][5] = 128;
    T_[2][4][6] = T_[3][5][6] = 128;
    T_[2][4][7] = T_[3][5][7] = T_[4][6][7] = 128;
    T_[2][4][8] = T_[3][5][8] = T_[4][6][8] = 128;
    T_[2][7][8] = T_[3][7][8] = T_[4][7][8] = 100;
}

void Hypercubes::RotatePoints()
{
    // Only the planes with j < i are stored and advanced.
    for (int j = 0; j < D_; ++j)
        for (int i = j + 1; i < D_; ++i)
            A_[j][i] += V_[j][i];
    float c[MaxD][MaxD], s[MaxD][MaxD];
    for (int n = 0; n < D_; ++n)
        for (int i = 0; i < n; ++i) {
            c[i][n] = std::cos(A_[i][n]);
            s[i][n] = std::sin(A_[i][n]);
        }
    // Each vertex is rebuilt from its exact ±1 coordinates and rotated by the total angles.
    // Rounding therefore never builds up across frames.
    for (int k = 0; k < N_; ++k) {
        float x[MaxD];
        for (int q = 0; q < D_; ++q)
            x[q] = VertexCoord(k, q);
        for (int n = 0; n < D_; ++n)
            for (int i = 0; i < n; ++i) {
                // Both old values are held because each new coordinate needs both of them.
                const float xn = x[n], xi = x[i];
                x[n] = xn * c[i][n] - xi * s[i][n];
                x[i] = xn * s[i][n] + xi * c[i][n];
            }
        for (int q = 0; q < D_; ++q)
            X_[q][k] = x[q];
    }
}

void Hypercubes::DriftSpeeds()
{
    if (D_ == 0)
        return;
    double sum = 0;
    for (int j = 0; j < D_; ++j)
        for (int i = j + 1; i < D_; ++i) {
            // A plane with no speed yet gets a random one in ±0.00015.
            if (V_[j][i] == 0)
                V_[j][i] = float((U() - 0.5) * 0.0003);
            sum += double(V_[j][i]) * V_[j][i];
        }
    const double size = std::sqrt(sum);
    // One plane (b, a) with b < a < D_ is picked. Its speed shrinks by 1% when the total speed
    // exceeds 0.00015 * D^3 and grows by 1% otherwise. For D = 4 the threshold is 0.0096.
    const int a = int(std::floor(U() * (D_ - 1))) + 1;
    const int b = int(std::floor(U() * (a - 1)));
    if (a >= MaxD)
        return;
    if (size > 0.00015 * D_ * D_ * D_)
        V_[b][a] *= 0.99f;
    else
        V_[b][a] /= 0.99f;
}

void Hypercubes::ShowDimensionLabels(SaverSurface &s)
{
    const auto [dims, points] = DimensionLabels(D_);
    s.ShowLabels(dims, points);
}

Hypercubes::Projected Hypercubes::ProjectPoint(int k) const
{
    // Each point starts at the screen centre in white, and every coordinate shifts x and y and
    // lowers each channel. Channels are rounded at each step, clamped to 0..255 and packed with
    // rgb[0] in the lowest byte.
    float x = W / 2.0f, y = H / 2.0f;
    int rgb[3] = {255, 255, 255};
    for (int q = 0; q < D_; ++q) {
        x += P_[0][q] * X_[q][k];
        y += P_[1][q] * X_[q][k];
        for (int ch = 0; ch < 3; ++ch)
            rgb[ch] = RoundEven(rgb[ch] - P_[2 + ch][q] * X_[q][k]);
    }
    for (int &c : rgb)
        c = std::clamp(c, 0, 255);
    return {x, y, std::uint32_t(rgb[0] | rgb[1] << 8 | rgb[2] << 16)};
}

int Hypercubes::DrawPoints(SaverSurface &s)
{
    // Each point's old dot is erased before its new position is computed and drawn. The count is 2
    // per point, which sets the pace.
    for (int k = 0; k < N_; ++k) {
        s.Dot(last_[k].x, last_[k].y, SaverBlack);
        now_[k] = ProjectPoint(k);
        s.Dot(now_[k].x, now_[k].y, now_[k].color);
    }
    return 2 * N_;
}

int Hypercubes::DrawEdges(SaverSurface &s)
{
    int lines = 0;
    // Each edge is drawn from both of its ends. The colour of an edge is the per-channel mean of
    // its endpoint colours, rounded to even: 255 and 128 give 191.5, which rounds to 192.
    for (int j = 0; j < N_; ++j) {
        int neighbours[MaxD];
        for (int q = 0; q < D_; ++q)
            neighbours[q] = j ^ (1 << q);
        for (int a = 1; a < D_; ++a) // ascending: i in order, as a loop over all points would meet them
            for (int b = a; b > 0 && neighbours[b - 1] > neighbours[b]; --b)
                std::swap(neighbours[b - 1], neighbours[b]);
        for (int q = 0; q < D_; ++q) {
            const int i = neighbours[q];
            if (i >= N_)
                continue;
            s.Line(last_[j].x, last_[j].y, last_[i].x, last_[i].y, SaverBlack);
            std::uint32_t color = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int cj = (now_[j].color >> shift) & 0xFF, ci = (now_[i].color >> shift) & 0xFF;
                color |= std::uint32_t(RoundEven((cj + ci) / 2.0)) << shift;
            }
            s.Line(now_[j].x, now_[j].y, now_[i].x, now_[i].y, color);
            lines += 2;
        }
    }
    // DrawEdges must follow DrawPoints, because it draws with the now_ positions from DrawPoints
    // and erases with last_ before updating it here.
    std::copy(now_.begin(), now_.begin() + N_, last_.begin());
    return lines;
}

void Hypercubes::CloudSetUp(SaverSurface &s)
{
    // The cloud's x and y are polar, with a radius up to 2W, so most points start far off screen.
    // Coordinates 2 to 4 hold 240..255. Under the identity P_, those make the channels 255 minus
    // that value, so points start dark and brighten toward white as they shrink.
    BuildProjections();
    s.HideLabels();
    s.Clear();
    for (int j = 0; j < MaxD; ++j)
        for (int i = 0; i < MaxD; ++i)
            A_[j][i] = V_[j][i] = 0;
    for (int k = 0; k < CloudPoints; ++k) {
        const double rho = U() * 2 * W;
        const double theta = U() * 2 * std::numbers::pi;
        X_[0][k] = float(rho * std::cos(theta));
        X_[1][k] = float(rho * std::sin(theta));
        for (int q = 2; q <= 4; ++q)
            X_[q][k] = float(std::floor(U() * 16) + 240);
    }
    for (int r = 0; r < 5; ++r)
        for (int q = 0; q < MaxD; ++q)
            P_[r][q] = r == q ? 1.0f : 0.0f;
    N_ = CloudPoints;
    D_ = 5;
    b_ = 100;
    phase_ = Phase::Collapse;
}

void Hypercubes::SetCube(int d)
{
    BuildProjections();
    D_ = d;
    N_ = 1 << d;
    for (int r = 0; r < 5; ++r)
        for (int q = 0; q < MaxD; ++q)
            P_[r][q] = T_[r][q][d];
    counter_ = 0;
    phase_ = Phase::Turning;
}

double Hypercubes::Step(SaverSurface &s)
{
    int drawn = 0;
    switch (phase_) {
    case Phase::CloudSetUp:
        CloudSetUp(s);
        break;
    case Phase::Collapse:
        // b_ falls 5% per frame, reaching 4 after 63 frames. Below 4 it also loses 0.2 per frame
        // and is clamped at 1. At 1, the factor 1 - 1/b_ is zero, so every x and y becomes exactly
        // 0.
        b_ *= 0.95f;
        if (b_ < 4)
            b_ -= 0.2f;
        if (b_ < 1)
            b_ = 1;
        for (int k = 0; k < N_; ++k) {
            X_[0][k] *= 1 - 1 / b_;
            X_[1][k] *= 1 - 1 / b_;
            for (int q = 2; q <= 4; ++q)
                X_[q][k] *= 1 - 0.2f / b_;
        }
        drawn += DrawPoints(s);
        // DrawEdges, which normally copies now_ to last_, is not called in this phase, so the copy
        // is done here.
        std::copy(now_.begin(), now_.begin() + N_, last_.begin());
        if (b_ == 1) {
            // Every point has met in the centre.
            N_ = 1;
            D_ = 0;
            ShowDimensionLabels(s);
            // With D_ = 0 and P_ zeroed, the single point projects to the centre in white.
            for (auto &row : P_)
                std::fill(std::begin(row), std::end(row), 0.0f);
            counter_ = 0;
            phase_ = Phase::Turning;
        }
        break;
    case Phase::Growth:
        // Growth gets faster with dimension: 0.0006 per frame for D = 1 (about 1667 frames) and
        // 0.0768 per frame for D = 8 (14 frames). Column D_ - 1 of T_ for dimension D_ - 1 is
        // zero, so the new axis grows from zero length and the new half of the cube starts on top
        // of the old one.
        a_ = std::min(1.0f, a_ + 0.0003f * float(1 << D_));
        for (int r = 0; r < 5; ++r)
            for (int q = 0; q < D_; ++q)
                P_[r][q] = T_[r][q][D_ - 1] + (T_[r][q][D_] - T_[r][q][D_ - 1]) * a_;
        RotatePoints();
        drawn += DrawPoints(s);
        drawn += DrawEdges(s);
        if (a_ == 1)
            phase_ = Phase::Turning;
        break;
    case Phase::Turning:
        DriftSpeeds();
        RotatePoints();
        drawn += DrawPoints(s);
        drawn += DrawEdges(s);
        // The turn lasts (D + 1) / 2^D * 2000 frames: 2000 for D = 0, 1000 for D = 3 and about 70
        // for D = 8.
        if (++counter_ > double(D_ + 1) / double(1 << D_) * 2000) {
            if (++D_ > MaxD) {
                D_ = 5; // the cloud has five coordinates
                phase_ = Phase::CloudSetUp;
            } else {
                // Doubling N_ adds the vertices that have the new bit set. RotatePoints rebuilds
                // all of them on the next frame.
                N_ *= 2;
                ShowDimensionLabels(s);
                counter_ = 0;
                a_ = 0;
                phase_ = Phase::Growth;
            }
        }
        break;
    }
    return FrameDelay(drawn);
}
