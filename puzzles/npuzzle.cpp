/*
 * Stores the board row by row, with -1 for the gap, and tracks where the gap is, so pushes only
 * shift tiles along the gap's row or column. Scramble replays such pushes from the solved board.
 */
#include "puzzles/npuzzle.h"

#include "platform/units.h"

#include <algorithm>

void NPuzzleBoard::SetSolved(int n)
{
    n_ = std::clamp(n, NPuzzleMin, NPuzzleMax);
    tiles_.resize(n_ * n_);
    for (int t = 0; t < n_ * n_ - 1; ++t)
        tiles_[t] = t;
    tiles_.back() = -1;
    gapX_ = gapY_ = n_ - 1;
}

bool NPuzzleBoard::PushSquareTowardsOpen(int x, int y)
{
    if (x < 0 || y < 0 || x >= n_ || y >= n_ || (x == gapX_ && y == gapY_))
        return false;
    if (x == gapX_) {
        const int step = y < gapY_ ? -1 : 1;
        // Each cell from the gap towards (x, y) takes its neighbour's tile. For N 3, gap (2, 2)
        // and push (2, 0), cell 5 is copied into cell 8 and cell 2 into cell 5, and then cell 2
        // becomes the gap.
        for (int r = gapY_; r != y; r += step)
            tiles_[r * n_ + x] = tiles_[(r + step) * n_ + x];
    } else if (y == gapY_) {
        const int step = x < gapX_ ? -1 : 1;
        for (int c = gapX_; c != x; c += step)
            tiles_[y * n_ + c] = tiles_[y * n_ + c + step];
    } else {
        return false;
    }
    tiles_[y * n_ + x] = -1;
    gapX_ = x;
    gapY_ = y;
    return true;
}

void NPuzzleBoard::Scramble(const RandomFn &random)
{
    SetSolved(n_);
    // The min keeps the index below n even if the product reaches n.
    auto pick = [&] { return std::min(n_ - 1, static_cast<int>(random() * n_)); };
    for (int i = 0; i < 1000; ++i) {
        int x, y;
        do {
            x = pick();
            y = pick();
        } while ((x == gapX_) == (y == gapY_));
        PushSquareTowardsOpen(x, y);
    }
}

bool NPuzzleBoard::Solved() const
{
    for (int t = 0; t < n_ * n_ - 1; ++t)
        if (tiles_[t] != t)
            return false;
    return true;
}

NPuzzleNumberFont NPuzzleFontFor(int n)
{
    static constexpr NPuzzleNumberFont fonts[8] = {{72, 0},  {44, 150}, {36, 120}, {28, 150},
                                                   {24, 120}, {24, 90}, {20, 75},  {18, 75}};
    return fonts[std::clamp(n, NPuzzleMin, NPuzzleMax) - NPuzzleMin];
}

std::array<int, 3> NPuzzlePiece(int n, int tile)
{
    const int side = Px(NPuzzleTileTwips(n));
    return {(tile % n) * side, (tile / n) * side, side};
}
