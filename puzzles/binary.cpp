/*
 * Implements a bit-lock puzzle: rooms on a grid joined by locks, each lock holding a bit string
 * and a target value, and tools lying in rooms that change a lock's bits. Puzzles travel as
 * fixed-width text lines, and BinaryBoard plays one by tracking reached rooms, open locks and used
 * tools. SpecialPuzzle builds a puzzle by finding a cheap tool sequence for every lock and placing
 * its tools where they can be reached in order. BinarySolvable checks a puzzle with a memoised
 * search over reached rooms and tool counts.
 */
#include "puzzles/binary.h"

#include "common/lines.h"

#include <algorithm>
#include <random>
#include <set>
#include <map>
#include <numeric>

QString BinaryToolName(int tool)
{
    // Tools are numbered 1 to 7; any other number gives an empty name.
    static const char *const names[] = {"Toggle one bit",  "Add one (with carry)", "Subtract one (with borrow)",
                                        "Toggle all bits", "Rotate right",         "Rotate left",
                                        "Reverse bit order"};
    return tool >= 1 && tool <= 7 ? QString(names[tool - 1]) : QString();
}

// Reads the string as binary with the first character most significant; any character but '1'
// counts as 0, so "1x1" is 5.
int ValueOfBitString(const QString &bits)
{
    int value = 0;
    for (QChar c : bits)
        value = value * 2 + (c == '1' ? 1 : 0);
    return value;
}

QString ApplyToolToBitString(const QString &bits, int tool, int position)
{
    QString out = bits;
    const int n = int(bits.size());
    if (n == 0)
        return out;
    auto flip = [](QChar c) { return c == '1' ? QChar('0') : QChar('1'); };
    switch (tool) {
    case 1:
    case 2:
    case 3: {
        if (position < 1 || position > n)
            return out;
        // Positions count from 1 at the leftmost, most significant, character.
        int i = position - 1;
        if (tool == 1) {
            out[i] = flip(out[i]);
            break;
        }
        // Add or take one at this bit; the carry or borrow runs left.
        const QChar from = tool == 2 ? '1' : '0';
        while (i >= 0 && out[i] == from) {
            out[i] = flip(out[i]);
            --i;
        }
        // When every bit from the position leftwards equals the carried value, all of them flip
        // and the carry is lost, so "111" plus one at position 3 gives "000".
        if (i >= 0)
            out[i] = flip(out[i]);
        break;
    }
    case 4:
        for (QChar &c : out)
            c = flip(c);
        break;
    case 5:
        // Rotate right: the last character moves to the front, so "1100" becomes "0110".
        out = out.right(1) + out.left(n - 1);
        break;
    case 6:
        // Rotate left: the first character moves to the end, so "1100" becomes "1001".
        out = out.mid(1) + out.left(1);
        break;
    case 7:
        std::reverse(out.begin(), out.end());
        break;
    default:
        break;
    }
    return out;
}

// Each character is one tool number; costs[k] is the price of tool k + 1, and other characters add
// nothing. Example: "21" with tool 1 at 6 and tool 2 at 8 costs 14.
int CostOfSolution(const QString &toolDigits, const BinaryCosts &costs)
{
    int total = 0;
    for (QChar c : toolDigits) {
        const int tool = c.digitValue();
        if (tool >= 1 && tool <= 7)
            total += costs[tool - 1];
    }
    return total;
}

namespace {
// The search below the first tool depends only on the bits and the tools
// left, so each such pair is solved once.
QString Easiest(int target, const QString &bits, int maxTools, const BinaryCosts &costs,
                std::map<std::pair<QString, int>, QString> &known)
{
    // Already at the target: the empty sequence, which costs nothing. "[none]" marks that no
    // sequence fits within maxTools.
    if (ValueOfBitString(bits) == target)
        return QString();
    if (maxTools <= 0)
        return "[none]";
    const auto key = std::make_pair(bits, maxTools);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    // On equal cost the first sequence found is kept; tools 1-3 at every position are tried before
    // the whole-string tools 4-7.
    QString best = "[none]";
    int bestCost = 0;
    // A sequence records tool numbers only, not the positions used by tools 1-3.
    auto consider = [&](int tool, int position) {
        const QString rest = Easiest(target, ApplyToolToBitString(bits, tool, position), maxTools - 1, costs, known);
        if (rest == "[none]")
            return;
        const QString sequence = QString::number(tool) + rest;
        const int cost = CostOfSolution(sequence, costs);
        if (best == "[none]" || cost < bestCost) {
            best = sequence;
            bestCost = cost;
        }
    };
    for (int tool = 1; tool <= 3; ++tool)
        for (int position = 1; position <= bits.size(); ++position)
            consider(tool, position);
    for (int tool = 4; tool <= 7; ++tool)
        consider(tool, 0);
    known.emplace(key, best);
    return best;
}
} // namespace

QString EasiestSolution(int target, const QString &bits, int maxTools, const BinaryCosts &costs)
{
    // A fresh map for each call, because its keys leave out the target and the cost table its
    // entries depend on.
    std::map<std::pair<QString, int>, QString> known;
    return Easiest(target, bits, maxTools, costs, known);
}

// Added to each generated lock's plan cost in SpecialPuzzle; bit counts outside 3 to 10 add
// nothing.
int CostForNumBits(int bits)
{
    switch (bits) {
    case 3: return 10;
    case 4: return 15;
    case 5: return 22;
    case 6: return 33;
    case 7: return 50;
    case 8: return 75;
    case 9: return 112;
    case 10: return 218;
    default: return 0;
    }
}

namespace {
// -1 past the end or for a non-digit, which the callers' range checks then reject.
int Digit(const QString &s, int i) { return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i].digitValue() : -1; }
} // namespace

std::optional<BinaryPuzzle> ParseBinaryPuzzle(const QString &text)
{
    BinaryPuzzle p;
    // The header is four single digits: width, height, start column and start row. For example,
    // "3201" is a 3 × 2 grid starting at column 0, row 1.
    p.width = Digit(text, 0);
    p.height = Digit(text, 1);
    p.startColumn = Digit(text, 2);
    p.startRow = Digit(text, 3);
    // A single room would have no lock, so at least two rooms are required.
    if (p.width < 1 || p.height < 1 || p.startColumn < 0 || p.startRow < 0 || p.startColumn >= p.width
        || p.startRow >= p.height || p.width * p.height < 2)
        return std::nullopt;
    int at = 4;
    auto readLock = [&](bool vertical, int c, int r) {
        // Each lock takes 13 characters: a 3-character target, then a 10-character bit field
        // padded on the right only.
        if (at + 13 > text.size())
            return false;
        bool ok = false;
        const int target = text.mid(at, 3).trimmed().toInt(&ok);
        const QString bits = text.mid(at + 3, 10).trimmed();
        at += 13;
        // Comparing the trimmed bits with the start of the field rejects bits preceded by spaces.
        if (!ok || target < 0 || bits.isEmpty() || text.mid(at - 10, bits.size()) != bits)
            return false;
        for (QChar b : bits)
            if (b != '0' && b != '1')
                return false;
        p.locks.push_back({vertical, c, r, std::min(target, 999), bits});
        return true;
    };
    // Vertical locks come first, column by column from 1 and one per row, each between columns c -
    // 1 and c; horizontal locks follow, between rows r - 1 and r. The count is fixed by the grid,
    // (w - 1)h + w(h - 1), for example 7 for 3 × 2.
    for (int c = 1; c < p.width; ++c)
        for (int r = 0; r < p.height; ++r)
            if (!readLock(true, c, r))
                return std::nullopt;
    for (int c = 0; c < p.width; ++c)
        for (int r = 1; r < p.height; ++r)
            if (!readLock(false, c, r))
                return std::nullopt;
    // Tools follow as three digits each: column, row and kind. For example, "013" puts a
    // Subtract-one tool in column 0, row 1. Trailing whitespace is dropped before the length
    // check.
    const QString rest = text.mid(at).trimmed();
    if (rest.size() % 3 != 0)
        return std::nullopt;
    for (int i = 0; i < rest.size(); i += 3) {
        const BinaryTool t{Digit(rest, i), Digit(rest, i + 1), Digit(rest, i + 2)};
        if (t.column < 0 || t.column >= p.width || t.row < 0 || t.row >= p.height || t.tool < 1 || t.tool > 7)
            return std::nullopt;
        p.tools.push_back(t);
    }
    return p;
}

QString FormatBinaryPuzzle(const BinaryPuzzle &p)
{
    // Writes the layout ParseBinaryPuzzle reads; the truncate flag of leftJustified cuts bits
    // longer than 10.
    QString out = QString("%1%2%3%4").arg(p.width).arg(p.height).arg(p.startColumn).arg(p.startRow);
    for (const BinaryLock &l : p.locks)
        out += QString("%1").arg(std::min(l.target, 999), 3) + l.bits.leftJustified(10, ' ', true);
    for (const BinaryTool &t : p.tools)
        out += QString("%1%2%3").arg(t.column).arg(t.row).arg(t.tool);
    return out;
}

// Rooms as {column, row}: a vertical lock joins the room to its left with its own room, and a
// horizontal lock joins the room above with its own.
std::array<std::array<int, 2>, 2> BinaryLockRooms(const BinaryLock &lock)
{
    if (lock.vertical)
        return {{{lock.column - 1, lock.row}, {lock.column, lock.row}}};
    return {{{lock.column, lock.row - 1}, {lock.column, lock.row}}};
}

// Progress restarts with only the start room reached. The locks are copied, so bit changes made in
// play stay in the board's own puzzle.
void BinaryBoard::Load(const BinaryPuzzle &p)
{
    puzzle_ = p;
    reached_.assign(std::size_t(p.width * p.height), false);
    open_.assign(p.locks.size(), false);
    used_.assign(p.tools.size(), false);
    Reach(p.startColumn, p.startRow);
}

void BinaryBoard::Reach(int column, int row) { reached_[row * puzzle_.width + column] = true; }

// A lock can be worked from either side once one of its two rooms is reached.
bool BinaryBoard::Usable(int lock) const
{
    if (lock < 0 || lock >= int(open_.size()) || open_[lock])
        return false;
    const auto rooms = BinaryLockRooms(puzzle_.locks[lock]);
    return Reachable(rooms[0][0], rooms[0][1]) || Reachable(rooms[1][0], rooms[1][1]);
}

bool BinaryBoard::CanPickUp(int tool) const
{
    if (tool < 0 || tool >= int(used_.size()) || used_[tool])
        return false;
    return Reachable(puzzle_.tools[tool].column, puzzle_.tools[tool].row);
}

// A tool is used up even when the lock stays shut; the lock opens only when its bits exactly equal
// the target, and then both of its rooms are reached. Tools 4-7 ignore the position.
bool BinaryBoard::UseTool(int tool, int lock, int position)
{
    if (!CanPickUp(tool) || !Usable(lock))
        return false;
    const int kind = puzzle_.tools[tool].tool;
    BinaryLock &l = puzzle_.locks[lock];
    if (kind <= 3 && (position < 1 || position > l.bits.size()))
        return false;
    used_[tool] = true;
    l.bits = ApplyToolToBitString(l.bits, kind, position);
    if (ValueOfBitString(l.bits) == l.target) {
        open_[lock] = true;
        for (const auto &room : BinaryLockRooms(l))
            Reach(room[0], room[1]);
    }
    return true;
}

// Solved once every room is reached, whatever tools are left.
bool BinaryBoard::Solved() const { return std::all_of(reached_.begin(), reached_.end(), [](bool r) { return r; }); }

QString SpecialPuzzle(int width, int height, int bits, int range, int extras, const std::function<double()> &random,
                      int *cost)
{
    // A uniform index in 0 .. n-1, clamped in case random() returns 1.
    auto pick = [&](int n) { return std::min(n - 1, int(random() * n)); };
    BinaryCosts costs{};
    // Each tool's cost lies between 5 and 9.
    for (int &c : costs)
        c = 5 + pick(5);
    BinaryPuzzle p;
    p.width = width;
    p.height = height;
    p.startColumn = pick(width);
    p.startRow = pick(height);
    struct Plan {
        QString sequence;
        int cost = 0;
    };
    std::vector<Plan> plans;
    auto addLock = [&](bool vertical, int c, int r) {
        BinaryLock l{vertical, c, r, 0, QString()};
        // The bit count is bits plus 0 to range, capped at 10.
        const int n = std::min(10, bits + pick(range + 1));
        l.target = pick(1 << n);
        // Only 10-bit locks can draw a target above 999; those draw again below 1000 so the target
        // fits the three-character field.
        if (l.target > 999)
            l.target = pick(1000);
        QString sequence;
        do {
            l.bits.clear();
            for (int i = 0; i < n; ++i)
                l.bits += random() < 0.5 ? '0' : '1';
            sequence = EasiestSolution(l.target, l.bits, 4, costs);
        } while (sequence.isEmpty() || sequence == "[none]");
        p.locks.push_back(l);
        plans.push_back({sequence, CostOfSolution(sequence, costs) + CostForNumBits(n)});
    };
    for (int c = 1; c < width; ++c)
        for (int r = 0; r < height; ++r)
            addLock(true, c, r);
    for (int c = 0; c < width; ++c)
        for (int r = 1; r < height; ++r)
            addLock(false, c, r);
    // Open the cheapest lock out of the reached rooms, one room at a time,
    // putting its tools into reached rooms.
    std::vector<bool> reached(std::size_t(width * height), false), chosen(p.locks.size(), false);
    std::vector<int> held(std::size_t(width * height), 0);
    auto at = [&](int c, int r) { return std::size_t(r * width + c); };
    reached[at(p.startColumn, p.startRow)] = true;
    int total = 0;
    // Each step opens the cheapest lock with exactly one side reached, so every chosen lock leads
    // into a new room, and width * height - 1 steps reach them all.
    for (int step = 1; step < width * height; ++step) {
        int best = -1;
        for (int i = 0; i < int(p.locks.size()); ++i) {
            const auto rooms = BinaryLockRooms(p.locks[i]);
            const bool a = reached[at(rooms[0][0], rooms[0][1])], b = reached[at(rooms[1][0], rooms[1][1])];
            if (!chosen[i] && a != b && (best < 0 || plans[i].cost < plans[best].cost))
                best = i;
        }
        if (best < 0)
            break;
        chosen[best] = true;
        total += plans[best].cost;
        // Each tool of the lock's sequence goes into a random reached room holding fewer than six
        // tools, or into the start room when all are full. The tools are therefore reachable
        // before that lock has to be opened.
        for (QChar t : plans[best].sequence) {
            std::vector<int> rooms;
            for (int k = 0; k < width * height; ++k)
                if (reached[k] && held[k] < 6)
                    rooms.push_back(k);
            const int room = rooms.empty() ? int(at(p.startColumn, p.startRow)) : rooms[pick(int(rooms.size()))];
            ++held[room];
            p.tools.push_back({room % width, room / width, t.digitValue()});
        }
        for (const auto &room : BinaryLockRooms(p.locks[best]))
            reached[at(room[0], room[1])] = true;
    }
    // Extra tools of random kinds go to the rooms holding the fewest tools, with ties broken at
    // random.
    for (int e = 0; e < extras; ++e) {
        const int fewest = *std::min_element(held.begin(), held.end());
        std::vector<int> rooms;
        for (int k = 0; k < width * height; ++k)
            if (held[k] == fewest)
                rooms.push_back(k);
        const int room = rooms[pick(int(rooms.size()))];
        ++held[room];
        p.tools.push_back({room % width, room / width, 1 + pick(7)});
    }
    // total is the sum of the chosen locks' plan costs.
    if (cost)
        *cost = total;
    return FormatBinaryPuzzle(p);
}

namespace {
using KindCounts = std::array<int, 7>;

// One tool on a lock's value of n bits; `position` counts from 1 at the most
// significant bit. Matches ApplyToolToBitString on the bit text.
int ApplyToolToValue(int value, int n, int tool, int position)
{
    // Example with n = 4: position 1 is bit 8, and adding one at position 4 to 15 gives 16 & 15 =
    // 0, which matches the string form dropping its carry.
    const int mask = (1 << n) - 1;
    const int bit = 1 << (n - position);
    switch (tool) {
    case 1: return value ^ bit;
    case 2: return (value + bit) & mask;
    case 3: return (value - bit) & mask;
    case 4: return value ^ mask;
    case 5: return (value >> 1) | ((value & 1) << (n - 1));
    case 6: return ((value << 1) & mask) | (value >> (n - 1));
    default: {
        int out = 0;
        for (int i = 0; i < n; ++i)
            if (value & (1 << i))
                out |= 1 << (n - 1 - i);
        return out;
    }
    }
}

// True when small needs no more of any kind than large holds. It serves both for "this opening
// fits the tools at hand" and for subset tests between multisets.
bool Covers(const KindCounts &small, const KindCounts &large)
{
    for (int k = 0; k < 7; ++k)
        if (small[k] > large[k])
            return false;
    return true;
}

// The least tool multisets (at most four tools) that open a lock: the lock
// opens as soon as its value equals the target after a tool, so a sequence
// stops there. A multiset holding another one is left out.
std::vector<KindCounts> Openings(const BinaryLock &lock)
{
    const int n = int(lock.bits.size());
    // A breadth-first search over (value, tool counts) pairs; the sets merge paths that reach the
    // same value with the same tool kinds in any order.
    std::set<std::pair<int, KindCounts>> layer{{ValueOfBitString(lock.bits), KindCounts{}}};
    std::set<KindCounts> found;
    for (int depth = 1; depth <= 4 && !layer.empty(); ++depth) {
        std::set<std::pair<int, KindCounts>> next;
        for (const auto &[value, used] : layer)
            for (int tool = 1; tool <= 7; ++tool) {
                KindCounts more = used;
                ++more[tool - 1];
                // Tools 4-7 ignore the position, so each is tried once.
                for (int position = 1; position <= (tool <= 3 ? n : 1); ++position) {
                    const int after = ApplyToolToValue(value, n, tool, position);
                    // Reaching the target ends a path, and it is not extended. A lock that already
                    // shows its target still needs a tool, since the board checks only after a
                    // tool is used.
                    if (after == lock.target)
                        found.insert(more);
                    else if (depth < 4)
                        next.emplace(after, more);
                }
            }
        layer = std::move(next);
    }
    std::vector<KindCounts> least;
    // A multiset is kept only when no other found multiset needs fewer or equal tools of every
    // kind.
    for (const KindCounts &a : found)
        if (std::none_of(found.begin(), found.end(), [&](const KindCounts &b) { return b != a && Covers(b, a); }))
            least.push_back(a);
    // Fewest tools first, so the search tries the thriftiest ways in.
    std::stable_sort(least.begin(), least.end(), [](const KindCounts &a, const KindCounts &b) {
        return std::accumulate(a.begin(), a.end(), 0) < std::accumulate(b.begin(), b.end(), 0);
    });
    return least;
}
} // namespace

int BinaryValueAfterTool(int value, int bits, int tool, int position)
{
    // Out-of-range input returns the value unchanged.
    if (bits < 1 || bits > 10 || tool < 1 || tool > 7 || (tool <= 3 && (position < 1 || position > bits)))
        return value;
    return ApplyToolToValue(value, bits, tool, position);
}

bool BinarySolvable(const BinaryPuzzle &p)
{
    const int rooms = p.width * p.height;
    struct LockInfo {
        int a, b;
        std::vector<KindCounts> openings;
    };
    std::vector<LockInfo> locks;
    for (const BinaryLock &lock : p.locks) {
        const auto two = BinaryLockRooms(lock);
        // Rooms are indexed row * width + column.
        locks.push_back({two[0][1] * p.width + two[0][0], two[1][1] * p.width + two[1][0], Openings(lock)});
    }
    std::vector<KindCounts> roomTools(std::size_t(rooms), KindCounts{});
    for (const BinaryTool &t : p.tools)
        ++roomTools[std::size_t(t.row * p.width + t.column)][t.tool - 1];
    KindCounts allTools{};
    for (const BinaryTool &t : p.tools)
        ++allTools[t.tool - 1];
    // A state is the set of reached rooms and the tools used so far. A state
    // that failed also fails with the same rooms and more tools used, so the
    // failures are kept per room set and a new state is dropped when it uses
    // at least the tools of one of them.
    std::map<std::vector<bool>, std::vector<KindCounts>> failed;
    std::function<bool(const std::vector<bool> &, const KindCounts &)> solve = [&](const std::vector<bool> &reached,
                                                                                   const KindCounts &used) {
        if (std::all_of(reached.begin(), reached.end(), [](bool r) { return r; }))
            return true;
        // Room sets are compared as whole vectors, so each distinct set of reached rooms has its
        // own list of failures.
        auto &fails = failed[reached];
        if (std::any_of(fails.begin(), fails.end(), [&](const KindCounts &f) { return Covers(f, used); }))
            return false;
        // Every room still to reach needs a lock into it that the tools not
        // yet used, wherever they lie, could open.
        KindCounts left = allTools;
        for (int k = 0; k < 7; ++k)
            left[k] -= used[k];
        for (int room = 0; room < rooms; ++room) {
            if (reached[std::size_t(room)])
                continue;
            const bool way = std::any_of(locks.begin(), locks.end(), [&](const LockInfo &lock) {
                return (lock.a == room || lock.b == room)
                       && std::any_of(lock.openings.begin(), lock.openings.end(),
                                      [&](const KindCounts &o) { return Covers(o, left); });
            });
            if (!way) {
                failed[reached].push_back(used);
                return false;
            }
        }
        // The tools at hand are those in reached rooms less the tools spent so far. Spending is
        // counted by kind only, not by the room a tool came from.
        KindCounts available{};
        for (int room = 0; room < rooms; ++room)
            if (reached[std::size_t(room)])
                for (int k = 0; k < 7; ++k)
                    available[k] += roomTools[std::size_t(room)][k];
        for (int k = 0; k < 7; ++k)
            available[k] -= used[k];
        // Every way through a lock out of the reached rooms, fewest tools first.
        std::vector<std::pair<const LockInfo *, const KindCounts *>> moves;
        for (const LockInfo &lock : locks) {
            // Only locks with exactly one reached room are moves.
            if (reached[std::size_t(lock.a)] == reached[std::size_t(lock.b)])
                continue;
            for (const KindCounts &opening : lock.openings)
                if (Covers(opening, available))
                    moves.emplace_back(&lock, &opening);
        }
        std::stable_sort(moves.begin(), moves.end(), [](const auto &x, const auto &y) {
            return std::accumulate(x.second->begin(), x.second->end(), 0)
                   < std::accumulate(y.second->begin(), y.second->end(), 0);
        });
        for (const auto &[lock, opening] : moves) {
            std::vector<bool> next = reached;
            // Opening a lock reaches both of its rooms.
            next[std::size_t(lock->a)] = next[std::size_t(lock->b)] = true;
            KindCounts nextUsed = used;
            for (int k = 0; k < 7; ++k)
                nextUsed[k] += (*opening)[k];
            if (solve(next, nextUsed))
                return true;
        }
        // Recorded so that later states with these rooms and at least these tools used are cut off
        // at once.
        failed[reached].push_back(used);
        return false;
    };
    std::vector<bool> reached(std::size_t(rooms), false);
    reached[std::size_t(p.startRow * p.width + p.startColumn)] = true;
    return solve(reached, KindCounts{});
}

BinaryFile ParseBinaryFile(const QByteArray &bytes)
{
    BinaryFile file;
    // Each line starts with a three-character puzzle number, and lines whose number does not parse
    // are skipped. A later line with the same number replaces an earlier one, good or damaged, so
    // damaged lists only numbers whose last line failed.
    for (const QString &line : ContentLines(bytes)) {
        if (line.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int number = line.left(3).trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (const auto p = ParseBinaryPuzzle(line.mid(3))) {
            file.puzzles[number] = *p;
            file.damaged.erase(std::remove(file.damaged.begin(), file.damaged.end(), number), file.damaged.end());
        } else {
            file.puzzles.erase(number);
            if (std::find(file.damaged.begin(), file.damaged.end(), number) == file.damaged.end())
                file.damaged.push_back(number);
        }
    }
    return file;
}

QStringList GenerateBinaryFile(std::uint32_t seed)
{
    // The file uses its own engine, apart from the program's generator, so a given seed reproduces
    // the same file.
    std::mt19937 engine(seed);
    // Dividing by 2^32 keeps the value in [0, 1).
    const std::function<double()> random = [&engine] { return engine() / 4294967296.0; };
    QStringList lines;
    for (int k = 0; k <= 100; ++k) {
        // Sizes grow with k: k = 0 gives a 2 × 2 grid with 3 bits and k = 100 a 5 × 4 grid with 8
        // bits. A range of 1 adds up to one bit until bits reaches 8, and the extra tools rise
        // from 2 to 6.
        const int width = 2 + (3 * k) / 100, height = 2 + (2 * k) / 100, bits = 3 + (5 * k) / 100;
        lines << QString("%1").arg(k + 1, 3, 10, QChar('0')) +
                     SpecialPuzzle(width, height, bits, bits < 8 ? 1 : 0, 2 + k / 25, random);
    }
    return lines;
}

PuzzleCheck CheckBinaryFile(const QByteArray &bytes, const QString &fileName)
{
    PuzzleCheck check;
    std::map<QString, int> seen;
    std::map<std::pair<int, int>, int> sizes;
    int n = 0, good = 0;
    for (const QString &line : ContentLines(bytes)) {
        // n also counts empty lines, so each fault names the line's position among the content
        // lines.
        ++n;
        if (line.isEmpty())
            continue;
        bool ok = false;
        line.left(3).toInt(&ok);
        const auto p = ok ? ParseBinaryPuzzle(line.mid(3)) : std::nullopt;
        auto fault = [&](const QString &reason) {
            check.lines << QString("line %1: %2: %3").arg(n).arg(line, reason);
            check.ok = false;
        };
        if (!p) {
            fault("not a puzzle line");
            continue;
        }
        // Duplicates are judged on the puzzle text after the number, so the same puzzle under two
        // numbers is caught.
        if (const auto [it, fresh] = seen.emplace(line.mid(3), n); !fresh) {
            fault(QString("duplicate of line %1").arg(it->second));
            continue;
        }
        if (!BinarySolvable(*p)) {
            fault("unsolvable");
            continue;
        }
        ++good;
        ++sizes[{p->width, p->height}];
    }
    // Any fault suppresses the summary, and the result then lists only the faulty lines.
    if (!check.ok)
        return check;
    for (const auto &[size, count] : sizes)
        check.lines << QString("%1 × %2: %3 puzzles").arg(size.first).arg(size.second).arg(count);
    check.lines << QString("%1: %2 puzzles, all solved").arg(fileName).arg(good);
    return check;
}
