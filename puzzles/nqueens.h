#pragma once
// The N-Queens Problem: N queens (4 to 20) on an N by N board, the squares
// they attack, the lines between queens that attack each other, the solved
// test and the window's geometry.
#include <QString>
#include <utility>
#include <vector>

constexpr int QueensMin = 4, QueensMax = 20;

class QueensBoard
{
public:
    explicit QueensBoard(int n = QueensMin);

    int N() const { return n_; }
    // The queen on a square, -1 for none (or off the board).
    int QueenAt(int column, int row) const;
    // A queen's square; false when it is off the board.
    bool SquareOf(int queen, int &column, int &row) const;
    // Puts a queen (taken off its old square first) on an empty square;
    // false, and the queen off the board, when the square is taken or outside.
    bool Place(int queen, int column, int row);
    void Remove(int queen);
    int PlacedCount() const;

    // Every square a placed queen reaches along the eight directions up to
    // the edge, through other queens; a queen never marks its own square.
    bool Attacked(int column, int row) const { return attacked_[row * n_ + column] != 0; }
    // Pairs of placed queens in one row, column or diagonal, lower number first.
    std::vector<std::pair<int, int>> AttackLines() const;
    // Placed queens standing on unattacked squares.
    int SafeQueens() const;
    bool Solved() const { return SafeQueens() == n_; }

private:
    void Evaluate();

    int n_;
    std::vector<int> board_;          // queen number per square or -1
    std::vector<std::pair<int, int>> where_; // per queen: column, row or -1, -1
    std::vector<char> attacked_;
};

// Where the window puts things, in twips.
struct QueensLayout {
    int size;           // square pitch: 660 up to ten queens, 360 above
    double boardTop;    // 300
    double windowWidth; // the larger of 6705 and N × size + 1800
    double windowHeight; // 600 + N × size + 1500
};
QueensLayout QueensLayoutFor(int n);
// The board's left edge, centred across a client area.
inline double QueensBoardLeft(int n, double clientWidth)
{
    return (clientWidth - n * QueensLayoutFor(n).size) / 2;
}
// The top of queen i in its starting column beside the board.
inline double QueenStartTop(int n, int queen) { return 300 + QueensLayoutFor(n).size * queen + 60; }

// The square under a queen's centre (whole parts, floored, so a centre just
// left of or above the board is no square); false outside the board.
bool QueenTargetSquare(int n, double boardLeft, double centreX, double centreY, int &column, int &row);

// "Would you like to try N + 1 queens?"
QString QueensNextQuestion(int n);
