#pragma once
// No More Squares!: a 4 by 4 grid of squares made of 40 sticks; removing
// sticks breaks squares of every size (30 in the full grid).
#include <QString>
#include <array>

enum class StickKind { Horizontal, Vertical };

struct StickPlace {
    double x1, y1, x2, y2; // the stick, in twips
};
// Where stick i (0 to 19) of a kind lies: horizontal i in grid row i / 4
// (0 to 4) and column i mod 4, vertical i in grid column i / 4 and row i mod 4.
StickPlace StickPlacement(StickKind kind, int index);
// The stick's click area (1215 by 495 twips across a horizontal stick,
// 495 by 1215 along a vertical one), centred on it: left, top, width, height.
std::array<double, 4> StickClickArea(StickKind kind, int index);

class StickGrid
{
public:
    StickGrid() { Restore(); }
    void Restore();
    bool Present(StickKind kind, int index) const;
    // Takes a stick away, or puts a taken one back.
    void Toggle(StickKind kind, int index);
    int Removed() const;
    // Squares left of sizes 1 × 1 to 4 × 4: a k × k square stands while all
    // 4k sticks of its border do.
    std::array<int, 4> SquaresBySize() const;
    int TotalSquares() const;

private:
    std::array<bool, 20> h_{}, v_{};
};

// "H0" to "H19", "V0" to "V19"; false for anything else.
bool ParseStick(const QString &text, StickKind &kind, int &index);

// What the window says when the last square goes (empty while squares remain).
QString NoMoreSquaresMessage(const StickGrid &grid);
