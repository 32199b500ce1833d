/*
 * Holds 20 horizontal and 20 vertical sticks as flags and counts the k × k squares whose borders
 * are all present. It also maps stick indexes to twip positions and click areas, and parsing and
 * the end message build on these counts.
 */
#include "puzzles/nomoresquares.h"

#include <algorithm>

StickPlace StickPlacement(StickKind kind, int index)
{
    if (kind == StickKind::Horizontal) {
        // Sticks are 1200 twips long on a 1440 pitch; horizontal stick 5 runs from (2040, 2760) to
        // (3240, 2760).
        const double x = (index % 4) * 1440 + 600, y = 1320 + 1440 * (index / 4);
        return {x, y, x + 1200, y};
    }
    const double x = 480 + 1440 * (index / 4), y = (index % 4) * 1440 + 1440;
    return {x, y, x, y + 1200};
}

std::array<double, 4> StickClickArea(StickKind kind, int index)
{
    const StickPlace s = StickPlacement(kind, index);
    const double cx = (s.x1 + s.x2) / 2, cy = (s.y1 + s.y2) / 2;
    const double w = kind == StickKind::Horizontal ? 1215 : 495, h = kind == StickKind::Horizontal ? 495 : 1215;
    return {cx - w / 2, cy - h / 2, w, h};
}

void StickGrid::Restore()
{
    h_.fill(true);
    v_.fill(true);
}

bool StickGrid::Present(StickKind kind, int index) const
{
    if (index < 0 || index >= 20)
        return false;
    return kind == StickKind::Horizontal ? h_[index] : v_[index];
}

void StickGrid::Toggle(StickKind kind, int index)
{
    if (index < 0 || index >= 20)
        return;
    bool &stick = kind == StickKind::Horizontal ? h_[index] : v_[index];
    stick = !stick;
}

int StickGrid::Removed() const
{
    return static_cast<int>(std::count(h_.begin(), h_.end(), false) + std::count(v_.begin(), v_.end(), false));
}

std::array<int, 4> StickGrid::SquaresBySize() const
{
    std::array<int, 4> counts{};
    for (int k = 1; k <= 4; ++k)
        for (int r = 0; r + k <= 4; ++r)
            for (int c = 0; c + k <= 4; ++c) {
                bool whole = true;
                // Top and bottom edges use rows r and r + k of the horizontal sticks, and left and
                // right edges use columns c and c + k of the vertical ones. The scan stops at the
                // first missing stick. The full grid gives 16, 9, 4 and 1.
                for (int j = 0; j < k && whole; ++j)
                    whole = h_[r * 4 + c + j] && h_[(r + k) * 4 + c + j] && v_[c * 4 + r + j]
                            && v_[(c + k) * 4 + r + j];
                counts[k - 1] += whole;
            }
    return counts;
}

int StickGrid::TotalSquares() const
{
    const std::array<int, 4> counts = SquaresBySize();
    return counts[0] + counts[1] + counts[2] + counts[3];
}

bool ParseStick(const QString &text, StickKind &kind, int &index)
{
    if (text.size() < 2 || (text[0] != 'H' && text[0] != 'V'))
        return false;
    bool ok = false;
    const QString digits = text.mid(1);
    index = digits.toInt(&ok);
    // Comparing with the canonical number rejects leading zeros such as "H05", which toInt alone
    // would accept.
    if (!ok || index < 0 || index >= 20 || digits != QString::number(index))
        return false;
    kind = text[0] == 'H' ? StickKind::Horizontal : StickKind::Vertical;
    return true;
}

QString NoMoreSquaresMessage(const StickGrid &grid)
{
    if (grid.TotalSquares() > 0)
        return QString();
    // Exactly nine removals wins; any other count with no square left gets the challenge text
    // instead.
    if (grid.Removed() == 9)
        return "You did it!  Nine sticks gone, and not one square left!";
    return "No squares left, but you removed " + QString::number(grid.Removed())
           + " sticks.  Can you do it with nine?";
}
