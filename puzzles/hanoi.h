#pragma once
// Towers of Hanoi: three pegs, 1 to 8 disks (disk 0 the largest), the drop
// rule, the end test, the disks' look, the glide and the clock text.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

constexpr int HanoiMaxDisks = 8;

class HanoiTowers
{
public:
    explicit HanoiTowers(int disks = 1) { Reset(disks); }

    // Every disk on the left peg, largest at the bottom; nothing held.
    void Reset(int disks);
    int Disks() const { return disks_; }
    // Disk numbers of a peg from the bottom.
    const std::vector<int> &Peg(int peg) const { return pegs_[peg]; }
    int TopDisk(int peg) const { return pegs_[peg].empty() ? -1 : pegs_[peg].back(); }

    // The disk held above the pegs (-1 for none) and the peg it came from.
    int Held() const { return held_; }
    int HeldFrom() const { return heldFrom_; }

    // Lifts the top disk of a peg; false when nothing is held and the peg is empty.
    bool Lift(int peg);
    // Whether the held disk may go down on a peg: the peg is empty or its
    // top disk is larger. Its own peg always takes it back.
    bool CanDrop(int peg) const;
    // Puts the held disk on a peg; false (and the disk stays held) when refused.
    bool Drop(int peg);

    // Nothing held and every disk on the right peg.
    bool Solved() const { return held_ < 0 && pegs_[0].empty() && pegs_[1].empty(); }

private:
    int disks_ = 1;
    std::array<std::vector<int>, 3> pegs_;
    int held_ = -1, heldFrom_ = -1;
};

inline const char *const HanoiRefusal =
    "Sorry, you can't drop this disk here because it's bigger than the disk on top of the stack.";
inline const char *const HanoiMaster = "That's absolutely amazing!  You're a Hanoi Master!";

// Total width of disk i of n, for pegs whose base line is baseWidth wide.
double HanoiDiskWidth(double baseWidth, int disks, int disk);
// The colour (&H00BBGGRR) of a disk by its number.
std::uint32_t HanoiDiskColor(int disk);

// How far a glide has come after a number of 50 ms ticks: 0.15 of the way
// a tick, the last step clipped to the target.
double HanoiGlideProgress(int ticks);
constexpr int HanoiTickMs = 50;

// "Time: m:ss" from whole seconds (the fraction dropped first, so never "0:60").
QString HanoiClockText(double seconds);
// The hall of fame of n disks.
QString HanoiHall(int disks);
// "Would you like to try n + 1 disks?"
QString HanoiNextQuestion(int disks);
