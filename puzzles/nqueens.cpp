/*
 * Keeps each queen's square and each square's queen in step, and recomputes the attacked squares
 * after every Place or Remove. The free functions give the twip layout that maps dragged queens to
 * squares.
 */
#include "puzzles/nqueens.h"

#include "platform/tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QueensBoard::QueensBoard(int n)
    : n_(std::clamp(n, QueensMin, QueensMax)), board_(n_ * n_, -1), where_(n_, {-1, -1}), attacked_(n_ * n_, 0)
{
}

int QueensBoard::QueenAt(int column, int row) const
{
    if (column < 0 || row < 0 || column >= n_ || row >= n_)
        return -1;
    return board_[row * n_ + column];
}

bool QueensBoard::SquareOf(int queen, int &column, int &row) const
{
    if (queen < 0 || queen >= n_ || where_[queen].first < 0)
        return false;
    column = where_[queen].first;
    row = where_[queen].second;
    return true;
}

bool QueensBoard::Place(int queen, int column, int row)
{
    if (queen < 0 || queen >= n_)
        return false;
    // The queen leaves its old square before the checks, so a refused placement leaves it off the
    // board.
    Remove(queen);
    if (column < 0 || row < 0 || column >= n_ || row >= n_ || board_[row * n_ + column] >= 0)
        return false;
    board_[row * n_ + column] = queen;
    where_[queen] = {column, row};
    Evaluate();
    return true;
}

void QueensBoard::Remove(int queen)
{
    if (queen < 0 || queen >= n_ || where_[queen].first < 0)
        return;
    board_[where_[queen].second * n_ + where_[queen].first] = -1;
    where_[queen] = {-1, -1};
    Evaluate();
}

int QueensBoard::PlacedCount() const
{
    return static_cast<int>(std::count_if(where_.begin(), where_.end(), [](auto w) { return w.first >= 0; }));
}

void QueensBoard::Evaluate()
{
    std::fill(attacked_.begin(), attacked_.end(), 0);
    for (const auto &[c0, r0] : where_) {
        if (c0 < 0)
            continue;
        // Rays start one step from the queen and run to the edge without stopping at other queens,
        // so a queen's own square is marked only by another queen.
        for (int d = 0; d < 8; ++d)
            for (int c = c0 + DirX[d], r = r0 + DirY[d]; c >= 0 && r >= 0 && c < n_ && r < n_;
                 c += DirX[d], r += DirY[d])
                attacked_[r * n_ + c] = 1;
    }
}

std::vector<std::pair<int, int>> QueensBoard::AttackLines() const
{
    std::vector<std::pair<int, int>> lines;
    for (int a = 0; a < n_; ++a)
        for (int b = a + 1; b < n_; ++b) {
            const auto [ca, ra] = where_[a];
            const auto [cb, rb] = where_[b];
            if (ca < 0 || cb < 0)
                continue;
            if (ca == cb || ra == rb || std::abs(ca - cb) == std::abs(ra - rb))
                lines.emplace_back(a, b);
        }
    return lines;
}

int QueensBoard::SafeQueens() const
{
    int safe = 0;
    for (const auto &[c, r] : where_)
        safe += c >= 0 && !Attacked(c, r);
    return safe;
}

QueensLayout QueensLayoutFor(int n)
{
    QueensLayout l{};
    l.size = n <= 10 ? 660 : 360;
    l.boardTop = 300;
    // For N 8 the size is 660, the width is max(6705, 7080) = 7080, and the height is 600 + 5280 +
    // 1500 = 7380.
    l.windowWidth = std::max(6705.0, n * l.size + 1800.0);
    l.windowHeight = 600.0 + n * l.size + 1500.0;
    return l;
}

bool QueenTargetSquare(int n, double boardLeft, double centreX, double centreY, int &column, int &row)
{
    const int size = QueensLayoutFor(n).size;
    // Flooring maps a centre just left of or above the board to -1, which truncation would turn
    // into square 0. A centre at 1700 with the left edge at 1000 and pitch 660 gives column 1.
    column = static_cast<int>(std::floor((centreX - boardLeft) / size));
    row = static_cast<int>(std::floor((centreY - 300) / size));
    return column >= 0 && row >= 0 && column < n && row < n;
}

QString QueensNextQuestion(int n)
{
    return "Would you like to try " + QString::number(n + 1) + " queens?";
}
