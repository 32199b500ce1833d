/*
 * Keeps three pegs as stacks of disk numbers, where a lower number is a larger disk, plus one disk
 * held between Lift and Drop. The free functions turn disks, ticks and seconds into widths,
 * colours, glide fractions and text.
 */
#include "puzzles/hanoi.h"

#include <algorithm>
#include <cmath>

void HanoiTowers::Reset(int disks)
{
    disks_ = std::clamp(disks, 1, HanoiMaxDisks);
    for (auto &peg : pegs_)
        peg.clear();
    for (int d = 0; d < disks_; ++d)
        pegs_[0].push_back(d);
    held_ = heldFrom_ = -1;
}

bool HanoiTowers::Lift(int peg)
{
    if (held_ >= 0 || peg < 0 || peg > 2 || pegs_[peg].empty())
        return false;
    held_ = pegs_[peg].back();
    heldFrom_ = peg;
    pegs_[peg].pop_back();
    return true;
}

bool HanoiTowers::CanDrop(int peg) const
{
    if (held_ < 0 || peg < 0 || peg > 2)
        return false;
    // A smaller number is a larger disk, so the drop is allowed when the top disk's number is
    // below the held one's.
    return pegs_[peg].empty() || pegs_[peg].back() < held_;
}

bool HanoiTowers::Drop(int peg)
{
    if (!CanDrop(peg))
        return false;
    pegs_[peg].push_back(held_);
    held_ = heldFrom_ = -1;
    return true;
}

double HanoiDiskWidth(double baseWidth, int disks, int disk)
{
    // Disk 0 gets the full base width. With base 3000 and 5 disks, disk 4 gets 3000 / 6 × 2 =
    // 1000.
    return baseWidth / (disks + 1) * (disks - disk + 1);
}

std::uint32_t HanoiDiskColor(int disk)
{
    static constexpr std::uint32_t colors[8] = {0x0000FF, 24831,    0x00C0C0, 0x00FF00,
                                                0xFFFF00, 0xFF0000, 0xFF00FF, 0x808080};
    return colors[std::clamp(disk, 0, 7)];
}

double HanoiGlideProgress(int ticks)
{
    // Reaches 1 at tick 7, where 1.05 is clipped; negative ticks count as 0.
    return std::min(1.0, 0.15 * std::max(ticks, 0));
}

QString HanoiClockText(double seconds)
{
    const long whole = std::max(0L, static_cast<long>(std::floor(seconds)));
    return QString("Time: %1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QChar('0'));
}

QString HanoiHall(int disks)
{
    return "Towers of Hanoi: " + QString::number(disks) + " disks";
}

QString HanoiNextQuestion(int disks)
{
    return "Would you like to try " + QString::number(disks + 1) + " disks?";
}
