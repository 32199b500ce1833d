/*
 * Holds the minefield game rules and the pure helpers the window calls around them, with no
 * drawing. NewGame or SetLayout fills grid_ with mine values (9) and neighbour counts (0..8) and
 * resets covered_ and marks_. The first LeftRelease rotates the whole layout so the cell with the
 * least mine pressure lies under the click, then recounts. Uncovering, the flood, chords and elf
 * actions all go through UncoverCell and UncoverOne, which keep marked_ equal to the flags on
 * covered cells. Loops that run a PassHook compare gameNumber_ before and after, because the hook
 * may start a new game under them.
 */
#include "games/minesweeper.h"

#include "common/textutil.h"
#include "platform/tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Height, width, mines and game points for options 0..2; a custom field always has 0 points, so it
// never matches these.
const MineSettings Presets[3] = {{8, 8, 10, 1}, {16, 16, 40, 3}, {16, 30, 99, 6}};

// Returns `low` only when the trimmed text does not parse as an integer; a parsed value below
// `low` is returned as is, so callers must clamp.
int ReadBox(const QString &text, int low)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : low;
}

struct ElfInfo {
    const char *name;
    const char *description;
};
// Indexed by elf number: for elves 0..7 the even ones flag and the odd ones clear, with the number
// they look for being elf/2+1, as FindElfTarget computes.
const ElfInfo Elves[ElfCount] = {
    {"Alfred", "Wherever there is a \"1\" touching exactly one uncovered cell, Alfred will flag it."},
    {"Bertha", "If there is a \"1\" touching one flagged cell, Bertha will clear out all of the other cells touching "
               "the \"1.\""},
    {"Constance", "Wherever there is a \"2\" touching exactly two uncovered cells, Constance will flag them both."},
    {"Donald", "If there is a \"2\" touching two flagged cells, Donald will clear out all of the other cells "
               "touching the \"2.\""},
    {"Ernest", "Wherever there is a \"3\" touching exactly three uncovered cells, Ernest will flag all three of "
               "them."},
    {"Frederick", "If there is a \"3\" touching three flagged cells, Frederick will clear out all of the other "
                  "cells touching the \"3.\""},
    {"Gertrude", "Wherever there is a \"4\" touching exactly four uncovered cells, Gertrude will flag all four of "
                 "them."},
    {"Harriet", "If there is a \"4\" touching four flagged cells, Harriet will clear out all of the other cells "
                "touching the \"4.\""},
    {"Ichabod", "Ichabod looks for a \"1\" and a \"2\" where the \"1\" is touching two uncovered cells and the "
                "\"2\" is touching those same two and one more.  He will flag the third cell in these cases."},
    {"Jerome", "Jerome looks for two \"1's\" where one of them is touching two uncovered cells and the other is "
               "touching the same two and one more.  He will clear the third cell in these cases."},
    {"Kelsey", "Kelsey's job is to look for a \"1\" and a \"2\" that are each touching three uncovered cells, with "
               "two of those cells in common.  She will clear the one only touching the \"1\" and flag the one "
               "only touching the \"2.\""},
    {"Lawrence", "Lawrence expands upon Jerome's job: he looks for two \"1's\" where one touches two uncovered "
                 "cells, and the other touches the same two and an additional two or more.  He will clear all "
                 "cells touching the second \"1\" but not the first."},
};

bool Contains(const std::vector<int> &cells, int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }
// Keeps the order of `a`; the linear search is cheap because the lists are neighbour sets of at
// most eight cells.
std::vector<int> Minus(const std::vector<int> &a, const std::vector<int> &b)
{
    std::vector<int> out;
    for (int cell : a)
        if (!Contains(b, cell))
            out.push_back(cell);
    return out;
}
} // namespace

int MatchingSizeOption(const MineSettings &s)
{
    // All four fields must match, so a custom 8 by 8 field with 10 mines (points 0) gives -1.
    for (int i = 0; i < 3; ++i)
        if (s.height == Presets[i].height && s.width == Presets[i].width && s.mines == Presets[i].mines
            && s.points == Presets[i].points)
            return i;
    return -1;
}

// Options outside 0..2 are clamped, so 3 or any larger value yields the third preset.
MineSettings SizeOptionSettings(int option) { return Presets[std::clamp(option, 0, 2)]; }

MineSettings ClampCustomSize(const QString &height, const QString &width, const QString &mines)
{
    MineSettings s;
    s.height = std::clamp(ReadBox(height, MineMinHeight), MineMinHeight, MineMaxHeight);
    s.width = std::clamp(ReadBox(width, MineMinWidth), MineMinWidth, MineMaxWidth);
    // The mine count is first raised to 5, then capped at ten fewer than the cells: on a 5 by 5
    // field a box reading 100 gives 15 mines.
    s.mines = std::max(ReadBox(mines, MineMinMines), MineMinMines);
    s.mines = std::min(s.mines, s.height * s.width - 10);
    s.points = 0;
    return s;
}

QString ElfName(int elf) { return QString::fromLatin1(Elves[elf].name); }
QString ElfDescription(int elf) { return QString::fromLatin1(Elves[elf].description); }

void Minefield::NewGame(int height, int width, int mines, const RandomFn &rnd)
{
    height_ = height;
    width_ = width;
    // With at most height*width mines, the retry loop below can always find a free cell.
    mines_ = std::clamp(mines, 0, height * width);
    grid_.assign(height * width, 0);
    for (int laid = 0; laid < mines_; ++laid) {
        int c = 0, r = 0;
        // Draws again while the spot already holds a mine, so each pass lays exactly one new mine.
        do {
            c = static_cast<int>(std::floor(width_ * rnd()));
            r = static_cast<int>(std::floor(height_ * rnd()));
        } while (grid_[Index(c, r)] == Mine);
        grid_[Index(c, r)] = Mine;
    }
    // Both steps only need the mines laid; counts never reach 9, so they cannot be mistaken for
    // mines by later scans.
    FindSafestCell();
    CountNeighbourMines();
    covered_.assign(height * width, true);
    marks_.assign(height * width, CoverMark::None);
    marked_ = 0;
    over_ = won_ = firstDone_ = false;
    openedMine_ = -1;
    // A changed game number tells any loop still running a hook that its field was replaced.
    ++gameNumber_;
}

// The three vectors must each have height*width entries, indexed row by row as Index does.
void Minefield::SetLayout(int height, int width, const std::vector<bool> &mines, const std::vector<bool> &covered,
                          const std::vector<CoverMark> &marks)
{
    height_ = height;
    width_ = width;
    grid_.assign(height * width, 0);
    mines_ = 0;
    for (int i = 0; i < height * width; ++i)
        if (mines[i]) {
            grid_[i] = Mine;
            ++mines_;
        }
    FindSafestCell();
    CountNeighbourMines();
    covered_ = covered;
    marks_ = marks;
    marked_ = 0;
    firstDone_ = false;
    // Marks on uncovered cells are dropped, and the first click counts as done once any cell is
    // uncovered, so no rotation happens later.
    for (int i = 0; i < height * width; ++i) {
        if (!covered_[i]) {
            marks_[i] = CoverMark::None;
            firstDone_ = true;
        }
        if (marks_[i] == CoverMark::Flag)
            ++marked_;
    }
    over_ = won_ = false;
    openedMine_ = -1;
    ++gameNumber_;
}

void Minefield::FindSafestCell()
{
    std::vector<std::pair<int, int>> mines;
    for (int l = 0; l < height_; ++l)
        for (int k = 0; k < width_; ++k)
            if (grid_[Index(k, l)] == Mine)
                mines.emplace_back(k, l);
    // With no mines every pressure is 0 and the first cell, (0, 0), is chosen.
    double best = 0;
    bool any = false;
    for (int i = 0; i < width_; ++i)
        for (int j = 0; j < height_; ++j) {
            double pressure = 0;
            for (const auto &[k, l] : mines) {
                // Distances wrap around the field: with width 8, a mine in column 7 is 1 column
                // from column 0, not 7.
                const int dx = std::min({std::abs(k - i), std::abs(k - i - width_), std::abs(k - i + width_)});
                const int dy = std::min({std::abs(l - j), std::abs(l - j - height_), std::abs(l - j + height_)});
                // A mine on the cell itself adds 1; one a step away adds 1/2; one at (1, 1) adds
                // 1/3.
                pressure += 1.0 / (1.0 + dx * dx + dy * dy);
            }
            // The scan goes column by column, so a later cell must beat the best by more than 1e-9
            // to replace it.
            if (!any || pressure < best - 1e-9) {
                best = pressure;
                safestC_ = i;
                safestR_ = j;
                any = true;
            }
        }
}

void Minefield::CountNeighbourMines()
{
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) {
            // Mines keep the value 9; counts do not wrap, unlike the pressure above.
            if (grid_[Index(c, r)] == Mine)
                continue;
            std::int16_t n = 0;
            // The first eight DirX/DirY entries are taken as the eight neighbours; cells off the
            // field are skipped.
            for (int d = 0; d < 8; ++d) {
                const int x = c + DirX[d], y = r + DirY[d];
                if (OnField(x, y) && grid_[Index(x, y)] == Mine)
                    ++n;
            }
            grid_[Index(c, r)] = n;
        }
}

// Counts move with the cells and become wrong where the field wraps, so callers must run
// CountNeighbourMines after shifting.
void Minefield::ShiftField(int dx, int dy)
{
    std::vector<std::int16_t> moved(grid_.size());
    for (int r = 0; r < height_; ++r)
        for (int c = 0; c < width_; ++c) {
            // Adding width before the second modulo keeps the result in 0..width-1 for negative
            // steps: c = 0, dx = -1 gives 7 on a width of 8.
            const int x = ((c + dx) % width_ + width_) % width_;
            const int y = ((r + dy) % height_ + height_) % height_;
            moved[Index(x, y)] = grid_[Index(c, r)];
        }
    grid_ = moved;
    // The safest cell moves with the layout; since the pressures wrap, it still has the least
    // pressure after rotating.
    safestC_ = ((safestC_ + dx) % width_ + width_) % width_;
    safestR_ = ((safestR_ + dy) % height_ + height_) % height_;
}

bool Minefield::LeftRelease(int c, int r, const PassHook &hook)
{
    if (over_ || !OnField(c, r) || !Covered(c, r) || Flagged(c, r))
        return false;
    if (!firstDone_) {
        // Rotate the layout, one step at a time, until the safest cell lies
        // under the click.
        const int across = c - safestC_, down = r - safestR_;
        for (int s = 0; s < std::abs(across); ++s)
            ShiftField(across > 0 ? 1 : -1, 0);
        for (int s = 0; s < std::abs(down); ++s)
            ShiftField(0, down > 0 ? 1 : -1);
        CountNeighbourMines();
        firstDone_ = true;
    }
    // UncoverCell may run the hook, which can start another game; then no win is reported for the
    // old one.
    const int game = gameNumber_;
    UncoverCell(c, r, hook);
    return game == gameNumber_ && CheckWin();
}

void Minefield::CycleMark(int c, int r)
{
    if (over_ || !OnField(c, r) || !Covered(c, r))
        return;
    // marked_ counts only flags, so it changes only when a flag is added or taken away.
    CoverMark &m = marks_[Index(c, r)];
    switch (m) {
    case CoverMark::None:
        m = CoverMark::Flag;
        ++marked_;
        break;
    case CoverMark::Flag:
        m = CoverMark::Question;
        --marked_;
        break;
    case CoverMark::Question:
        m = CoverMark::None;
        break;
    }
}

std::vector<int> Minefield::CoveredNeighbours(int c, int r) const
{
    std::vector<int> cells;
    for (int d = 0; d < 8; ++d) {
        const int x = c + DirX[d], y = r + DirY[d];
        if (OnField(x, y) && covered_[Index(x, y)])
            cells.push_back(Index(x, y));
    }
    return cells;
}

std::vector<int> Minefield::ChordPressed(int c, int r) const
{
    std::vector<int> pressed;
    // A press on a covered cell or after the game is over shows nothing pressed.
    if (over_ || !OnField(c, r) || Covered(c, r))
        return pressed;
    for (int cell : CoveredNeighbours(c, r))
        if (marks_[cell] == CoverMark::None)
            pressed.push_back(cell);
    return pressed;
}

bool Minefield::Chord(int c, int r, const PassHook &hook)
{
    // Nothing happens unless at least one unmarked covered neighbour exists.
    if (ChordPressed(c, r).empty())
        return false;
    const std::vector<int> around = CoveredNeighbours(c, r);
    // Flags are counted among the covered neighbours only; flagged cells are always covered,
    // because uncovering clears marks.
    const auto flags = std::count_if(around.begin(), around.end(),
                                     [&](int cell) { return marks_[cell] == CoverMark::Flag; });
    const int game = gameNumber_;
    // When the flags do not equal the number, nothing is uncovered, but CheckWin still runs below.
    if (flags == Number(c, r))
        for (int cell : around) {
            // Stops after a mine is opened or when the hook started a new game.
            if (game != gameNumber_ || over_)
                break;
            // Question-marked neighbours are uncovered as well; only flags protect a cell.
            if (covered_[cell] && marks_[cell] != CoverMark::Flag)
                UncoverCell(cell % width_, cell / width_, hook);
        }
    return game == gameNumber_ && CheckWin();
}

// Keeps marked_ equal to the number of flags on covered cells.
void Minefield::UncoverOne(int index)
{
    covered_[index] = false;
    if (marks_[index] == CoverMark::Flag)
        --marked_;
    marks_[index] = CoverMark::None;
}

void Minefield::UncoverCell(int c, int r, const PassHook &hook)
{
    const int index = Index(c, r);
    if (!covered_[index])
        return;
    UncoverOne(index);
    // A zero starts a flood over the whole field, not only around this cell.
    if (grid_[index] == 0) {
        FloodOpen(hook);
    } else if (grid_[index] == Mine) {
        // Every covered mine without a flag is shown; wrong flags stay on
        // their covers (the window shows them crossed out).
        for (int i = 0; i < width_ * height_; ++i)
            if (covered_[i] && grid_[i] == Mine && marks_[i] != CoverMark::Flag) {
                covered_[i] = false;
                marks_[i] = CoverMark::None;
            }
        // MineBoardText writes this cell as 'X' and the other shown mines as 'x'.
        openedMine_ = index;
        over_ = true;
        won_ = false;
    }
}

void Minefield::FloodOpen(const PassHook &hook)
{
    const int game = gameNumber_;
    bool changed = true;
    // Repeats full sweeps until one opens nothing; each sweep opens every covered neighbour of
    // every uncovered zero, flags included, and these are never mines.
    while (changed) {
        changed = false;
        for (int c = 0; c < width_; ++c)
            for (int r = 0; r < height_; ++r) {
                if (covered_[Index(c, r)] || grid_[Index(c, r)] != 0)
                    continue;
                for (int cell : CoveredNeighbours(c, r)) {
                    UncoverOne(cell);
                    changed = true;
                }
            }
        // The hook runs once per sweep, so the window can show the flood spreading; false from it
        // leaves the flood unfinished.
        if (hook && !hook())
            return;
        if (game != gameNumber_)
            return;
    }
}

bool Minefield::CheckWin()
{
    // A lost game never becomes a win, even when only mines stay covered.
    if (over_)
        return false;
    const auto covered = std::count(covered_.begin(), covered_.end(), true);
    // No mine is uncovered while the game is not over, so equal counts mean every covered cell is
    // a mine.
    if (covered != mines_)
        return false;
    marked_ = 0;
    for (int i = 0; i < width_ * height_; ++i)
        if (covered_[i]) {
            marks_[i] = CoverMark::Flag;
            ++marked_;
        }
    over_ = won_ = true;
    return true;
}

ElfTarget Minefield::FindElfTarget(int elf) const
{
    // Elves 8..11 use the two-number rules; condition is passed as a character code.
    if (elf >= 8) {
        switch (elf) {
        case 8: return PairRule(1, 2, 'A', 1);
        case 9: return PairRule(1, 1, 'A', 2);
        case 10: return PairRule(1, 2, 'B', 0);
        default: return PairRule(1, 1, 'C', 2);
        }
    }
    // Elf 5 gives n = 3 and clearing; elf 4 gives n = 3 and flagging.
    const int n = elf / 2 + 1;
    const bool flagger = elf % 2 == 0;
    for (int c = 0; c < width_; ++c)
        for (int r = 0; r < height_; ++r) {
            if (covered_[Index(c, r)] || grid_[Index(c, r)] != n)
                continue;
            const std::vector<int> around = CoveredNeighbours(c, r);
            const auto flags = std::count_if(around.begin(), around.end(),
                                             [&](int cell) { return marks_[cell] == CoverMark::Flag; });
            // A flagger needs exactly n covered neighbours, flagged ones included; a clearer needs
            // exactly n flags among them.
            if (flagger ? static_cast<int>(around.size()) != n : flags != n)
                continue;
            // Returns the first covered neighbour without a flag, possibly question-marked; when
            // all are flagged the scan goes on.
            for (int cell : around)
                if (marks_[cell] != CoverMark::Flag)
                    return {cell % width_, cell / width_, flagger ? 1 : 2};
        }
    // The default target has column -1, so Found() is false.
    return {};
}

ElfTarget Minefield::PairRule(int first, int second, int condition, int action) const
{
    for (int c = 0; c < width_; ++c)
        for (int r = 0; r < height_; ++r) {
            if (covered_[Index(c, r)] || grid_[Index(c, r)] != first)
                continue;
            const std::vector<int> s1 = CoveredNeighbours(c, r);
            // Looks for the second number in the 5 by 5 square around the first, the only cells
            // that can share a covered neighbour with it; the cell itself is included.
            for (int dc = -2; dc <= 2; ++dc)
                for (int dr = -2; dr <= 2; ++dr) {
                    const int x = c + dc, y = r + dr;
                    if (!OnField(x, y) || covered_[Index(x, y)] || grid_[Index(x, y)] != second)
                        continue;
                    const std::vector<int> s2 = CoveredNeighbours(x, y);
                    const std::vector<int> d1 = Minus(s1, s2), d2 = Minus(s2, s1);
                    auto unflagged = [&](int cell) { return marks_[cell] != CoverMark::Flag; };
                    // 'A': the first number's two covered cells both touch the second, which has
                    // exactly one more; `action` is applied to that extra cell.
                    if (condition == 'A') {
                        if (s1.size() == 2 && d1.empty() && d2.size() == 1 && unflagged(d2[0]))
                            return {d2[0] % width_, d2[0] / width_, action};
                    } else if (condition == 'B') {
                        // 'B': three covered cells each, two shared; the second number's own cell
                        // is flagged, or else the first number's own cell is cleared, so `action`
                        // is not used.
                        if (s1.size() == 3 && s2.size() == 3 && d1.size() == 1 && d2.size() == 1) {
                            if (unflagged(d2[0]))
                                return {d2[0] % width_, d2[0] / width_, 1};
                            if (unflagged(d1[0]))
                                return {d1[0] % width_, d1[0] / width_, 2};
                        }
                    } else if (s1.size() == 2 && d1.empty() && d2.size() > 1) {
                        for (int cell : d2)
                            if (unflagged(cell))
                                return {cell % width_, cell / width_, action};
                    }
                }
        }
    return {};
}

bool Minefield::ElfAct(const ElfTarget &t, const PassHook &hook)
{
    if (over_ || !t.Found() || !Covered(t.column, t.row))
        return false;
    // Flagging never uncovers anything, so it reports false; an existing flag is left as is.
    if (t.action == 1) {
        if (!Flagged(t.column, t.row)) {
            marks_[Index(t.column, t.row)] = CoverMark::Flag;
            ++marked_;
        }
        return false;
    }
    // Uncovering may open a mine or flood; no win check runs here.
    UncoverCell(t.column, t.row, hook);
    return true;
}

WinReport ReportWin(const QString &praise, int gamePoints, int total, bool hintShown)
{
    WinReport w;
    w.messages << praise;
    // The total always grows by the game's points: total 1 and 3 points give "worth 3 points,
    // bringing your total to 4", then the hint.
    w.total = total + gamePoints;
    if (gamePoints == 1)
        w.messages << QString("That game was worth 1 point, bringing your total to %1.").arg(w.total);
    else if (gamePoints > 1)
        w.messages << QString("That game was worth %1 points, bringing your total to %2.").arg(gamePoints).arg(w.total);
    w.hintShown = hintShown;
    // The hint is given at most once: the caller passes back hintShown from the last report.
    if (!hintShown && w.total >= ElfCost) {
        w.messages << "Now that you have at least 3 points, you can add a helper elf, if you like.  Click on 'Add "
                      "Helper' to do so.";
        w.hintShown = true;
    }
    return w;
}

void MoveElfToward(double &x, double &y, double destX, double destY)
{
    const double dx = destX - x, dy = destY - y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Farther than 300 the picture moves 300 along the angle from AngleOf; nearer it lands on the
    // destination, and at distance 0 it stays.
    if (distance >= 300) {
        const double angle = AngleOf(static_cast<float>(dy), static_cast<float>(dx));
        x += 300 * std::cos(angle);
        y += 300 * std::sin(angle);
    } else if (distance > 0) {
        x = destX;
        y = destY;
    }
}

bool ParseMineBoard(const QStringList &rows, Minefield &field, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const int height = static_cast<int>(rows.size());
    if (height == 0)
        return fail("the board is empty");
    // The first row sets the width; every other row must have the same length.
    const int width = static_cast<int>(rows[0].size());
    if (width == 0)
        return fail("the board is empty");
    std::vector<bool> mines(width * height, false), covered(width * height, true);
    std::vector<CoverMark> marks(width * height, CoverMark::None);
    std::vector<int> shown(width * height, -1);
    for (int r = 0; r < height; ++r) {
        if (rows[r].size() != width)
            return fail(QString("row %1 is not %2 cells long").arg(r).arg(width));
        for (int c = 0; c < width; ++c) {
            const int i = r * width + c;
            const QChar ch = rows[r][c];
            switch (ch.unicode()) {
            case '.': break;
            case '*': mines[i] = true; break;
            case 'f': marks[i] = CoverMark::Flag; break;
            // Upper-case 'F' and '!' mark the same covers as 'f' and '?' but with a mine under
            // them.
            case 'F': marks[i] = CoverMark::Flag; mines[i] = true; break;
            case '?': marks[i] = CoverMark::Question; break;
            case '!': marks[i] = CoverMark::Question; mines[i] = true; break;
            default:
                if (ch < '0' || ch > '8')
                    return fail(QString("unknown cell '%1' in row %2").arg(ch).arg(r));
                // Digits are the only uncovered cells read, and they never hold a mine; 'x' and
                // 'X' from MineBoardText are rejected here.
                covered[i] = false;
                shown[i] = ch.unicode() - '0';
            }
        }
    }
    // The field is replaced before the counts are checked, so a failing count leaves the new
    // layout in `field`.
    field.SetLayout(height, width, mines, covered, marks);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (shown[r * width + c] >= 0 && shown[r * width + c] != field.Number(c, r))
                return fail(QString("cell %1 %2 shows %3 but touches %4 mines")
                                .arg(c)
                                .arg(r)
                                .arg(shown[r * width + c])
                                .arg(field.Number(c, r)));
    return true;
}

QStringList MineBoardText(const Minefield &field)
{
    QStringList rows;
    for (int r = 0; r < field.Height(); ++r) {
        QString row;
        for (int c = 0; c < field.Width(); ++c) {
            const bool mine = field.IsMine(c, r);
            if (!field.Covered(c, r)) {
                if (mine)
                    row += field.OpenedMine() == field.Index(c, r) ? 'X' : 'x';
                else
                    row += QChar('0' + field.Number(c, r));
                continue;
            }
            switch (field.Mark(c, r)) {
            case CoverMark::None: row += mine ? '*' : '.'; break;
            case CoverMark::Flag: row += mine ? 'F' : 'f'; break;
            case CoverMark::Question: row += mine ? '!' : '?'; break;
            }
        }
        rows << row;
    }
    return rows;
}
