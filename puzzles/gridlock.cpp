/*
 * Reads, writes, solves, generates and checks the lines of the Gridlock puzzle file, and moves
 * blocks on the board being played. Block cells are marked in a Cells grid that reaches past the
 * right edge into the opening, and the same free-cell tests give both the played board's slide
 * limits and the search's moves. The solver and the generator pack a board into one 64-bit state
 * and run breadth-first searches over those moves. The generator keeps boards whose farthest state
 * from a solution is many moves away, then spreads them over the groups by their move counts.
 */
#include "puzzles/gridlock.h"

#include "common/lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <unordered_map>

namespace {
// A line with more blocks than this is rejected by ParseGridlockLine, because every block must fit
// in the packed state.
constexpr int MaxBlocks = 16; // four bits a block in a packed state
constexpr int Columns = GridSize + GridExitCells;

// Only ASCII 0 to 9 count; anything else gives -1, which ParseGridlockLine treats as a bad line.
int DigitAt(const QString &s, int i)
{
    const QChar c = s[i];
    return c >= '0' && c <= '9' ? c.digitValue() : -1;
}

// Cells the blocks cover, with the opening's cells beyond the right edge.
using Cells = std::array<std::array<bool, Columns>, GridSize>;

// Cells run right from the block when it lies and down when it stands; cells beyond the board and
// the opening are skipped, so a red block that is half out covers only what remains.
void Cover(Cells &cells, const GridBlock &b)
{
    for (int k = 0; k < b.length; ++k) {
        const int x = b.Lying() ? b.x + k : b.x, y = b.Lying() ? b.y : b.y + k;
        if (x >= 0 && x < Columns && y >= 0 && y < GridSize)
            cells[y][x] = true;
    }
}

// The left, top and bottom edges are walls; right of the grid, a cell is open only to a red block
// in the exit row, and only up to Columns.
bool FreeCell(const Cells &cells, int x, int y, bool red)
{
    if (y < 0 || y >= GridSize || x < 0)
        return false;
    if (x >= GridSize && !(red && y == GridExitRow && x < Columns))
        return false;
    return !cells[y][x];
}

// Counts the free cells behind the block's first cell (back) and ahead of its last cell (forward),
// stopping at the first blocked one; e.g. a lying block at x = 2, with x = 1 free and x = 0
// covered, gets back 1.
GridlockBoard::Limits LimitsIn(const Cells &cells, const GridBlock &b)
{
    GridlockBoard::Limits l;
    const int dx = b.Lying() ? 1 : 0, dy = b.Lying() ? 0 : 1;
    for (int k = 1; k <= 7 && FreeCell(cells, b.x - dx * k, b.y - dy * k, b.red); ++k)
        l.back = k;
    const int ex = b.x + dx * b.length, ey = b.y + dy * b.length;
    for (int k = 0; k < 7 && FreeCell(cells, ex + dx * k, ey + dy * k, b.red); ++k)
        l.forward = k + 1;
    return l;
}

// The search's state: four bits a block, its column (lying) or row
// (standing), GridGone once it has left.
using GridlockState = std::uint64_t;

// Blocks are numbered in the puzzle's order, so the shape vector and the state must agree on that
// order.
int PositionIn(GridlockState s, int i) { return int((s >> (4 * i)) & 15); }
GridlockState WithPosition(GridlockState s, int i, int p) { return (s & ~(GridlockState(15) << (4 * i))) | (GridlockState(p) << (4 * i)); }

GridlockState StateOf(const std::vector<GridBlock> &blocks)
{
    GridlockState s = 0;
    for (int i = 0; i < int(blocks.size()); ++i)
        s = WithPosition(s, i, blocks[i].Lying() ? blocks[i].x : blocks[i].y);
    return s;
}

struct GridlockSearch {
    std::vector<GridBlock> shape; // direction, length, colour and the fixed coordinate
    GridlockState reds = 0; // GridGone in every red block's nibble

    explicit GridlockSearch(const std::vector<GridBlock> &blocks) : shape(blocks)
    {
        for (int i = 0; i < int(blocks.size()); ++i)
            if (blocks[i].red)
                reds = WithPosition(reds, i, GridGone);
    }
    // True once every red block's nibble carries GridGone's bits, that is, when all red blocks
    // have left.
    bool Done(GridlockState s) const { return (s & reds) == reds; }
    GridBlock Block(GridlockState s, int i) const
    {
        GridBlock b = shape[i];
        (b.Lying() ? b.x : b.y) = PositionIn(s, i);
        return b;
    }
    Cells CellsOf(GridlockState s) const
    {
        Cells cells{};
        for (int i = 0; i < int(shape.size()); ++i)
            if (PositionIn(s, i) != GridGone)
                Cover(cells, Block(s, i));
        return cells;
    }
    // Every state one move away; `leaving` tells a drag out from a slide.
    template <class F> void Moves(GridlockState s, F &&f) const
    {
        const Cells cells = CellsOf(s);
        for (int i = 0; i < int(shape.size()); ++i) {
            const int p = PositionIn(s, i);
            if (p == GridGone)
                continue;
            const GridBlock b = Block(s, i);
            const GridlockBoard::Limits l = LimitsIn(cells, b);
            bool out = false;
            // Each distance up to the limit is a single move, so a slide of three cells costs the
            // same as a slide of one; positions past the right edge are folded into one leaving
            // move.
            for (int q = p - l.back; q <= p + l.forward; ++q) {
                if (q == p)
                    continue;
                // Only a red block in the exit row can reach q >= GridSize, because FreeCell
                // closes the opening to every other block.
                if (b.Lying() && q >= GridSize)
                    out = true;
                else
                    f(WithPosition(s, i, q), false);
            }
            if (out)
                f(WithPosition(s, i, GridGone), true);
        }
    }
    // The states one move before s: the slides back, and for every red
    // block that has left, the places in its row it could have left from.
    template <class F> void MovesBefore(GridlockState s, F &&f) const
    {
        // A slide is undone by the opposite slide, so every non-leaving move from s is also a move
        // into s.
        Moves(s, [&](GridlockState t, bool leaving) {
            if (!leaving)
                f(t);
        });
        for (int i = 0; i < int(shape.size()); ++i) {
            if (!shape[i].red || PositionIn(s, i) != GridGone)
                continue;
            // The gone block covers nothing in s, so these are exactly the cells it must avoid
            // when it is put back.
            const Cells others = CellsOf(s);
            for (int x = 0; x < GridSize; ++x) {
                const GridlockState t = WithPosition(s, i, x);
                const GridBlock b = Block(t, i);
                bool fits = true;
                for (int k = 0; k < b.length; ++k)
                    fits = fits && FreeCell(others, x + k, b.y, true);
                // x is a predecessor when the block fits there and its forward reach passes
                // GridSize, which matches the leaving move that Moves produces.
                if (fits && x + LimitsIn(others, b).forward >= GridSize)
                    f(t);
            }
        }
    }
};

// Blocks in a canonical order (red ones first as they are, then the rest
// sorted), so two lines with the same board compare equal.
std::vector<std::array<int, 4>> Canonical(const GridlockPuzzle &p)
{
    std::vector<std::array<int, 4>> out, rest;
    for (const GridBlock &b : p.blocks)
        (b.red ? out : rest).push_back({b.y, b.x, b.direction, b.length});
    std::sort(rest.begin(), rest.end());
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

class SeededRandom
{
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    // Dividing a 32-bit draw by 2^32 gives values in [0, 1).
    double operator()() { return engine_() / 4294967296.0; }

private:
    std::mt19937 engine_;
};
} // namespace

int GridlockPuzzle::RedCount() const
{
    return int(std::count_if(blocks.begin(), blocks.end(), [](const GridBlock &b) { return b.red; }));
}

std::optional<GridlockPuzzle> ParseGridlockLine(const QString &line)
{
    // A line holds three digits of moves, one digit of level, then four digits (x, y, direction,
    // length) per block; e.g. a 12-character line holds two blocks.
    const int blocks = int((line.size() - 3) / 4);
    if (line.size() < 8 || (line.size() - 4) % 4 != 0 || blocks > MaxBlocks)
        return std::nullopt;
    GridlockPuzzle p;
    for (int i = 0; i < 3; ++i)
        if (DigitAt(line, i) < 0)
            return std::nullopt;
    p.movesField = line.left(3).toInt();
    p.level = DigitAt(line, 3);
    if (p.level < 0)
        return std::nullopt;
    Cells cells{};
    for (int i = 0; i < blocks; ++i) {
        GridBlock b;
        const int at = 4 + 4 * i;
        b.x = DigitAt(line, at);
        b.y = DigitAt(line, at + 1);
        b.direction = DigitAt(line, at + 2);
        b.length = DigitAt(line, at + 3);
        if (b.x < 0 || b.y < 0 || b.x >= GridSize || b.y >= GridSize || (b.direction != 0 && b.direction != 2)
            || b.length < 2)
            return std::nullopt;
        if ((b.Lying() ? b.x : b.y) + b.length > GridSize)
            return std::nullopt;
        // The first block is always red and must lie in the exit row; the second is red only when
        // it lies there too, and every later block is plain.
        b.red = i == 0 || (i == 1 && b.y == GridExitRow && b.Lying());
        if (b.red && !(b.y == GridExitRow && b.Lying()))
            return std::nullopt;
        // Each cell is checked against the blocks already placed, so overlapping blocks reject the
        // line.
        for (int k = 0; k < b.length; ++k)
            if (!FreeCell(cells, b.Lying() ? b.x + k : b.x, b.Lying() ? b.y : b.y + k, false))
                return std::nullopt;
        Cover(cells, b);
        p.blocks.push_back(b);
    }
    return p;
}

QString FormatGridlockLine(const GridlockPuzzle &p)
{
    // Writes the same layout that ParseGridlockLine reads, with the moves padded to three digits.
    QString line = QString("%1").arg(p.movesField, 3, 10, QChar('0')) + QString::number(p.level);
    for (const GridBlock &b : p.blocks)
        line += QString("%1%2%3%4").arg(b.x).arg(b.y).arg(b.direction).arg(b.length);
    return line;
}

GridlockFile ParseGridlockFile(const QByteArray &bytes)
{
    GridlockFile file;
    // Unreadable lines are skipped without a message, and reading stops at GridlockPuzzles
    // puzzles; fewer puzzles leave good false.
    for (const QString &line : ContentLines(bytes)) {
        if (line.isEmpty())
            continue;
        if (auto p = ParseGridlockLine(line))
            file.puzzles.push_back(*p);
        if (int(file.puzzles.size()) == GridlockPuzzles)
            break;
    }
    file.good = int(file.puzzles.size()) == GridlockPuzzles;
    return file;
}

QString GridlockPuzzleName(int index)
{
    // Index 0 gives A-1, and index GridlockGroupSize gives B-1.
    return QString(QChar('A' + index / GridlockGroupSize)) + "-" + QString::number(index % GridlockGroupSize + 1);
}

void GridlockBoard::Load(const GridlockPuzzle &p)
{
    start_ = p;
    blocks_ = p.blocks;
    gone_.assign(blocks_.size(), false);
    left_ = 0;
}

// The block covers its own cells too, which does no harm because LimitsIn only scans beyond its
// ends.
GridlockBoard::Limits GridlockBoard::LimitsOf(int i) const
{
    Cells cells{};
    for (int j = 0; j < int(blocks_.size()); ++j)
        if (!gone_[j])
            Cover(cells, blocks_[j]);
    return LimitsIn(cells, blocks_[i]);
}

// Clamps the request into the free range, so a drag past another block stops against it; gone
// blocks refuse to move, and the result is true only on the move that takes a lying block wholly
// past the right edge.
bool GridlockBoard::MoveTo(int i, int position)
{
    if (gone_[i])
        return false;
    GridBlock &b = blocks_[i];
    int &at = b.Lying() ? b.x : b.y;
    const Limits l = LimitsOf(i);
    at = std::clamp(position, at - l.back, at + l.forward);
    if (b.Lying() && b.x >= GridSize) {
        gone_[i] = true;
        ++left_;
        return true;
    }
    return false;
}

// Rounds to the nearest cell: 1300 gives (1300 - 480) / 720 ≈ 1.14, so cell 1; exact halves go to
// the even cell under the default rounding mode.
int GridSnap(double twips) { return int(std::nearbyint((twips - 480) / 720)); }

// The search is breadth-first, so the first solved state taken from the queue has the fewest
// moves; the result is -1 when no solved state can be reached.
int GridlockSolve(const GridlockPuzzle &p)
{
    if (p.blocks.empty() || p.RedCount() == 0)
        return -1;
    const GridlockSearch search(p.blocks);
    const GridlockState start = StateOf(p.blocks);
    std::unordered_map<GridlockState, int> seen{{start, 0}};
    std::deque<GridlockState> queue{start};
    while (!queue.empty()) {
        const GridlockState s = queue.front();
        queue.pop_front();
        const int d = seen[s];
        if (search.Done(s))
            return d;
        search.Moves(s, [&](GridlockState t, bool) {
            // emplace succeeds only for a new state, so each state is queued once, at its smallest
            // depth.
            if (seen.emplace(t, d + 1).second)
                queue.push_back(t);
        });
    }
    return -1;
}

std::vector<std::uint32_t> GridlockColors(const GridlockPuzzle &p, const RandomFn &random)
{
    std::vector<std::uint32_t> list = {0x00FFFF, 0xFF0000, 24831,    0x00FF00, 0xFF00FF, 0xFFFF00, 0xC0C0FF,
                                       0x00C0C0, 0x008000, 0xFFC0FF, 0xC0FFC0, 0xC0C0C0, 0x808080};
    // Fisher–Yates shuffle; the min keeps the swap index at most i.
    for (int i = int(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[std::min(i, int(random() * (i + 1)))]);
    std::vector<std::uint32_t> colors;
    std::size_t next = 0;
    for (const GridBlock &b : p.blocks)
        colors.push_back(b.red ? 0x0000FF : next < list.size() ? list[next++] : 0x000000);
    return colors;
}

namespace {
// Adds random blocks (never a plain one lying in the exit row) until the
// board holds `count` or the attempts run out.
void AddRandomBlocks(GridlockPuzzle &p, int count, const RandomFn &random)
{
    // pick(n) gives 0 to n - 1; pick(10) < 7 makes seven in ten new blocks two cells long.
    auto pick = [&](int n) { return std::min(n - 1, int(random() * n)); };
    Cells cells{};
    for (const GridBlock &b : p.blocks)
        Cover(cells, b);
    // The 200 attempts end the loop when the board is too full to take the wanted count.
    for (int attempts = 0; attempts < 200 && int(p.blocks.size()) < count; ++attempts) {
        GridBlock b;
        b.direction = pick(2) * 2;
        b.length = pick(10) < 7 ? 2 : 3;
        const int along = pick(GridSize - b.length + 1), across = pick(GridSize);
        b.x = b.Lying() ? along : across;
        b.y = b.Lying() ? across : along;
        if (b.Lying() && b.y == GridExitRow)
            continue; // only red blocks lie in the exit row
        bool fits = true;
        for (int k = 0; k < b.length; ++k)
            fits = fits && FreeCell(cells, b.Lying() ? b.x + k : b.x, b.Lying() ? b.y : b.y + k, false);
        if (fits) {
            Cover(cells, b);
            p.blocks.push_back(b);
        }
    }
}

GridlockPuzzle RandomBoard(const RandomFn &random, int count, bool twoRed)
{
    GridlockPuzzle p;
    // The first red block starts in column 0, 1 or 2; with twoRed, a second one sits directly
    // behind it, two columns further right.
    const int first = std::min(2, int(random() * 3));
    p.blocks.push_back({first, GridExitRow, 0, 2, true});
    if (twoRed)
        p.blocks.push_back({first + 2, GridExitRow, 0, 2, true});
    AddRandomBlocks(p, count, random);
    return p;
}

// The board with one plain block taken away and one or two others added.
GridlockPuzzle Mutated(GridlockPuzzle p, const RandomFn &random)
{
    const int reds = p.RedCount();
    // A block is removed only while more than four plain ones remain; every board built here puts
    // its reds first, so the victim is never red.
    if (int(p.blocks.size()) > reds + 4) {
        const int victim = reds + std::min(int(p.blocks.size()) - reds - 1, int(random() * (p.blocks.size() - reds)));
        p.blocks.erase(p.blocks.begin() + victim);
    }
    // Aims one or two blocks above the current count, capped at 14; fewer are added when nothing
    // fits.
    AddRandomBlocks(p, std::min(14, int(p.blocks.size()) + 1 + (random() < 0.5 ? 1 : 0)), random);
    return p;
}
} // namespace

std::optional<GridlockPuzzle> GridlockHardestFrom(const GridlockPuzzle &p)
{
    // Every state the board reaches, then each one's distance from a solution.
    const GridlockSearch search(p.blocks);
    std::unordered_map<GridlockState, int> dist;
    // order lists every reachable state in the order it was found; -1 in dist means that state's
    // distance is not yet known.
    std::vector<GridlockState> order{StateOf(p.blocks)};
    dist.emplace(order[0], -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        search.Moves(order[i], [&](GridlockState t, bool) {
            if (dist.emplace(t, -1).second)
                order.push_back(t);
        });
        // Boards with more than 400000 reachable states are given up.
        if (order.size() > 400000)
            return std::nullopt;
    }
    // A backward breadth-first search from all solved states at once gives each state its fewest
    // moves to any solution; states that cannot reach one keep -1.
    std::deque<GridlockState> queue;
    for (GridlockState s : order)
        if (search.Done(s)) {
            dist[s] = 0;
            queue.push_back(s);
        }
    if (queue.empty())
        return std::nullopt;
    while (!queue.empty()) {
        const GridlockState s = queue.front();
        queue.pop_front();
        const int d = dist[s];
        search.MovesBefore(s, [&](GridlockState t) {
            auto it = dist.find(t);
            // Only states reachable from p are labelled, each once, at its smallest distance.
            if (it != dist.end() && it->second < 0) {
                it->second = d + 1;
                queue.push_back(t);
            }
        });
    }
    GridlockState best = 0;
    int bestDist = -1;
    // Among the states with every block wholly on the board, the one farthest from a solution
    // wins; ties keep the one found first.
    for (GridlockState s : order) {
        bool inside = true;
        for (int i = 0; i < int(p.blocks.size()); ++i) {
            const int pos = PositionIn(s, i);
            inside = inside && pos != GridGone && pos + p.blocks[i].length <= GridSize;
        }
        if (inside && dist[s] > bestDist) {
            bestDist = dist[s];
            best = s;
        }
    }
    // A board with no such state one or more moves from a solution yields no puzzle.
    if (bestDist < 1)
        return std::nullopt;
    GridlockPuzzle hard = p;
    for (int i = 0; i < int(p.blocks.size()); ++i)
        hard.blocks[i] = search.Block(best, i);
    // movesField becomes the optimum, which CheckGridlockFile recomputes with GridlockSolve.
    hard.movesField = bestDist;
    return hard;
}

QStringList GenerateGridlockFile(std::uint32_t seed)
{
    // Every random draw comes from this engine, so the whole file depends only on seed.
    SeededRandom engine(seed);
    const RandomFn random = [&engine] { return engine(); };
    // Boards are keyed by canonical block order, so the same board found twice is kept once.
    std::map<std::vector<std::array<int, 4>>, GridlockPuzzle> found;
    int hard = 0, tries = 0;
    // Random boards for the whole range of difficulty ...
    while (found.size() < 500 && tries < 5000) {
        ++tries;
        // Each board gets 8 to 13 blocks, and every fifth board has two red blocks.
        const int count = 8 + std::min(5, int(random() * 6));
        if (auto p = GridlockHardestFrom(RandomBoard(random, count, tries % 5 == 0)))
            found.emplace(Canonical(*p), *p);
    }
    // ... then hard ones, by keeping the changes of a board that make it no easier.
    for (int climb = 0; hard < GridlockGroupSize && climb < 2000; ++climb) {
        auto current = GridlockHardestFrom(RandomBoard(random, 11, climb % 4 == 3));
        for (int step = 0; current && step < 60 && hard < GridlockGroupSize; ++step) {
            const auto next = GridlockHardestFrom(Mutated(*current, random));
            // A change is kept when the board is at least as hard, so the climb can drift across
            // equally hard boards; boards of 20 moves or more count towards hard.
            if (!next || next->movesField < current->movesField)
                continue;
            current = next;
            if (current->movesField >= 20 && found.emplace(Canonical(*current), *current).second)
                ++hard;
        }
    }
    std::vector<GridlockPuzzle> all;
    for (const auto &[key, p] : found)
        all.push_back(p);
    std::stable_sort(all.begin(), all.end(),
                     [](const GridlockPuzzle &a, const GridlockPuzzle &b) { return a.movesField < b.movesField; });
    // The hardest 40 make the last group; the rest are spread evenly over the others.
    std::vector<GridlockPuzzle> chosen;
    // With easy = 300 and wanted = 120, for example, i = 1 picks index 2 and i = 3 picks index 7,
    // so the easier boards are sampled evenly by rank.
    const int easy = int(all.size()) - GridlockGroupSize, wanted = GridlockPuzzles - GridlockGroupSize;
    for (int i = 0; i < wanted && easy > 0; ++i)
        chosen.push_back(all[std::size_t(i) * std::size_t(easy) / std::size_t(wanted)]);
    for (int i = std::max(0, easy); i < int(all.size()); ++i)
        chosen.push_back(all[i]);
    QStringList lines;
    for (int i = 0; i < int(chosen.size()); ++i) {
        // The level follows position, so each run of GridlockGroupSize lines forms one group.
        chosen[i].level = i / GridlockGroupSize + 1;
        lines << FormatGridlockLine(chosen[i]);
    }
    return lines;
}

PuzzleCheck CheckGridlockFile(const QByteArray &bytes, const QString &fileName)
{
    PuzzleCheck check;
    // Any fault marks the file bad, so the per-group summary appears only for a file without
    // faults.
    auto fault = [&](int number, const QString &text, const QString &reason) {
        check.lines << QString("line %1: %2: %3").arg(number).arg(text, reason);
        check.ok = false;
    };
    const QStringList lines = ContentLines(bytes);
    std::map<std::vector<std::array<int, 4>>, int> firstLine;
    std::array<int, 5> lowest{}, highest{}, counts{};
    int good = 0;
    for (int n = 0; n < int(lines.size()); ++n) {
        const QString &text = lines[n];
        const auto p = ParseGridlockLine(text);
        if (!p || p->RedCount() == 0) {
            fault(n + 1, text, "not a puzzle line");
            continue;
        }
        // Boards are compared in canonical order, so the same board written with its blocks in
        // another order is still caught.
        const auto [it, fresh] = firstLine.emplace(Canonical(*p), n + 1);
        if (!fresh) {
            fault(n + 1, text, QString("duplicate of line %1").arg(it->second));
            continue;
        }
        const int moves = GridlockSolve(*p);
        if (moves < 0) {
            fault(n + 1, text, "unsolvable");
            continue;
        }
        if (moves != p->movesField) {
            fault(n + 1, text, QString("moves %1, file says %2").arg(moves).arg(p->movesField));
            continue;
        }
        ++good;
        // Groups follow line position, and any lines past the fifth group are counted in the last
        // one.
        const int group = std::min(n / GridlockGroupSize, 4);
        // The first puzzle of a group sets its lowest value, because the array starts at zero.
        lowest[group] = counts[group] ? std::min(lowest[group], moves) : moves;
        highest[group] = std::max(highest[group], moves);
        ++counts[group];
    }
    QStringList summary;
    for (int g = 0; g < 5; ++g)
        if (counts[g])
            summary << QString("%1: %2 puzzles, moves %3 to %4")
                           .arg(QChar('A' + g))
                           .arg(counts[g])
                           .arg(lowest[g])
                           .arg(highest[g]);
    // A file with no faulty lines can still fail by holding the wrong number of puzzles.
    if (check.ok && good != GridlockPuzzles) {
        check.lines << QString("%1: %2 puzzles, %3 needed").arg(fileName).arg(good).arg(GridlockPuzzles);
        check.ok = false;
    }
    if (check.ok)
        check.lines = summary << QString("%1: %2 puzzles, all solved").arg(fileName).arg(good);
    return check;
}
