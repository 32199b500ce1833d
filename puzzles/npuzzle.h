#pragma once
// The N-Puzzle: an N by N board (N 3 to 10) of sliding tiles with one gap.
// Tile t belongs at column t mod N, row t div N and shows the number t + 1;
// solved, the gap is in the bottom right corner.
#include "platform/random.h"

#include <array>
#include <vector>

constexpr int NPuzzleMin = 3, NPuzzleMax = 10;

class NPuzzleBoard
{
public:
    explicit NPuzzleBoard(int n = NPuzzleMin) { SetSolved(n); }

    void SetSolved(int n);
    int N() const { return n_; }
    // The tile at a place, -1 for the gap.
    int TileAt(int x, int y) const { return tiles_[y * n_ + x]; }
    int GapX() const { return gapX_; }
    int GapY() const { return gapY_; }

    // When (x, y) shares the gap's column or row (and is not the gap), every
    // tile from there to the gap moves one place towards the gap, and the
    // gap moves to (x, y); true if anything moved.
    bool PushSquareTowardsOpen(int x, int y);
    // From the solved board, 1000 pushes of random places that share exactly
    // one coordinate with the gap: always solvable.
    void Scramble(const RandomFn &random);
    bool Solved() const;

private:
    int n_ = NPuzzleMin;
    std::vector<int> tiles_;
    int gapX_ = 0, gapY_ = 0;
};

// A tile's side: 15 × whole part of (400 / N) twips.
inline int NPuzzleTileTwips(int n) { return 15 * (400 / n); }

// The number font of a board size: points and the label's top offset in twips.
struct NPuzzleNumberFont {
    double points;
    int top;
};
NPuzzleNumberFont NPuzzleFontFor(int n);

// Which part of a picture stretched over the whole board a tile shows, in
// pixels of that stretched picture (left, top, side).
std::array<int, 3> NPuzzlePiece(int n, int tile);
