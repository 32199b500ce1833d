/*
 * Runs the block game's rules on a grid of Columns by Rows squares without any display. The board
 * array holds each square's block code, and one list per kind holds each block's square and id.
 * Place, Remove, MoveBlock and Replace keep the array and the lists in step, and they record every
 * square they touch for TakeChangedSquares. Tick cycles through a combining phase, an action phase
 * and a sponge phase. Each pass takes a Snapshot of its kind's ids when it starts and finds each
 * block again by id, so a block removed or replaced earlier in the same pass is skipped. Press
 * moves Vud or picks up and drops a block, and CheckVud decides whether he passed or died.
 */
#include "action/blockboard.h"

#include "platform/tables.h"

#include <algorithm>

namespace vud {

namespace {
// Level text stores each value as one character offset by 32, so column 5 is the character with
// code 37; BoardValueChar is the inverse.
int BoardCharValue(QChar c) { return c.unicode() - 32; }
QChar BoardValueChar(int v) { return QChar(v + 32); }

// Small numbers are One through Seven; Eight is left out, so an Eight never joins an Enzyme sum or
// a split.
bool BoardIsSmallNumber(int code) { return code >= One && code <= Seven; }

// Left, above, right, below: the order the Transformers look in.
constexpr int BoardBesideDx[4] = {-1, 0, 1, 0};
constexpr int BoardBesideDy[4] = {0, -1, 0, 1};
// The eight squares around, row by row.
constexpr int BoardAroundDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int BoardAroundDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// Pairs a Transformer swaps. Any other code, Empty and Outside included, gives -1, which marks it
// as not transformable.
int BoardPartner(int code)
{
    switch (code) {
    case One: return Sponge;
    case Sponge: return One;
    case Three: return Enzyme;
    case Enzyme: return Three;
    case Five: return Splitter;
    case Splitter: return Five;
    case Six: return Tractor;
    case Tractor: return Six;
    case Seven: return Factory;
    case Factory: return Seven;
    default: return -1;
    }
}

// Sand through Treasure (every number included), Enzymes, Splitters and Factories can be absorbed.
// Sponges, Tractors, Transformers, enemies, Empty and Outside never are.
bool BoardAbsorbable(int code)
{
    return (code >= Sand && code <= Treasure) || code == Enzyme || code == Splitter || code == Factory;
}
} // namespace

QString BlockName(int code)
{
    static const char *const names[BlockTypes] = {
        "Sand",    "One",     "Two",       "Three",   "Four",    "Five",
        "Six",     "Seven",   "Eight",     "Treasure", "Sponge", "Enzyme",
        "Splitter", "Factory", "Tractor",  "Confused Tractor", "Transformer", "Confused Transformer",
        "Enemy",   "Enemy House"};
    // Codes outside 0..BlockTypes-1, Empty and Outside included, give an empty string.
    return code >= 0 && code < BlockTypes ? QString::fromLatin1(names[code]) : QString();
}

// --- The board ---

Game::Game(RandomFn random) : random_(std::move(random))
{
    SetUpDirectionTables();
    // The block lists start empty, so the board and the lists agree before any level is loaded.
    board_.fill(Empty);
}

// Squares off the board read as Outside, not Empty, so a check for Empty never lets a block be
// placed or moved past the edge.
int Game::At(int column, int row) const { return OnBoard(column, row) ? board_[Index(column, row)] : Outside; }

void Game::Changed(int column, int row)
{
    if (!OnBoard(column, row))
        return;
    const int i = Index(column, row);
    // The flag keeps each square in changedList_ only once until TakeChangedSquares clears it,
    // however often the square changes in between.
    if (!changed_[i]) {
        changed_[i] = true;
        changedList_.push_back({column, row});
    }
}

std::vector<Square> Game::TakeChangedSquares()
{
    std::vector<Square> out;
    // Swapping hands the list out and leaves changedList_ empty in one step; then only the flags
    // of the squares taken are cleared.
    out.swap(changedList_);
    for (const Square &s : out)
        changed_[Index(s.column, s.row)] = false;
    return out;
}

// Linear search of one kind's list; -1 when the square holds no block of that kind. For Tractors
// the index also selects the heading, because tractorHeading_ runs parallel to the Tractor list.
int Game::EntryIndex(int code, int column, int row) const
{
    const auto &list = lists_[code];
    for (int i = 0; i < int(list.size()); ++i)
        if (list[i].square.column == column && list[i].square.row == row)
            return i;
    return -1;
}

void Game::Place(int column, int row, int code)
{
    // Off-board squares and codes outside 0..BlockTypes-1 are ignored, so placing Empty does
    // nothing.
    if (!OnBoard(column, row) || code < 0 || code >= BlockTypes)
        return;
    // An occupied square is cleared first so the old block's list entry goes with it. Each new
    // block takes a fresh id from nextId_, which is how Find tells a replaced block from the one
    // it replaced.
    if (board_[Index(column, row)] != Empty)
        Remove(column, row);
    board_[Index(column, row)] = code;
    lists_[code].push_back({{column, row}, nextId_++});
    // A new Tractor starts stopped, with its heading appended at the same index as its list entry.
    if (code == Tractor)
        tractorHeading_.push_back(-1);
    Changed(column, row);
}

void Game::Remove(int column, int row)
{
    const int code = At(column, row);
    if (code < 0)
        return;
    const int i = EntryIndex(code, column, row);
    auto &list = lists_[code];
    // The last entry is moved into the hole, so list order changes. The Tractor headings are moved
    // the same way to stay parallel. This is why the phases loop over ids, not indexes.
    if (i >= 0) {
        list[i] = list.back();
        list.pop_back();
        if (code == Tractor) {
            tractorHeading_[i] = tractorHeading_.back();
            tractorHeading_.pop_back();
        }
    }
    board_[Index(column, row)] = Empty;
    Changed(column, row);
}

void Game::MoveBlock(int fromColumn, int fromRow, int toColumn, int toRow)
{
    const int code = At(fromColumn, fromRow);
    // Nothing happens for an empty or off-board source or an off-board target. A block already at
    // the target is removed, not swapped.
    if (code < 0 || !OnBoard(toColumn, toRow))
        return;
    if (board_[Index(toColumn, toRow)] != Empty)
        Remove(toColumn, toRow);
    const int i = EntryIndex(code, fromColumn, fromRow);
    // The entry keeps its id and its list position, so Find still finds a moved block and a moved
    // Tractor keeps its heading.
    if (i >= 0)
        lists_[code][i].square = {toColumn, toRow};
    board_[Index(fromColumn, fromRow)] = Empty;
    board_[Index(toColumn, toRow)] = code;
    Changed(fromColumn, fromRow);
    Changed(toColumn, toRow);
}

void Game::Replace(int column, int row, int code)
{
    // The block gets a new id, so an earlier snapshot no longer finds it, and a Tractor put back
    // this way starts stopped.
    Remove(column, row);
    Place(column, row, code);
}

int Game::TractorHeadingAt(int column, int row) const
{
    const int i = EntryIndex(Tractor, column, row);
    return i >= 0 ? tractorHeading_[i] : -1;
}

void Game::SetTractorHeading(int column, int row, int heading)
{
    const int i = EntryIndex(Tractor, column, row);
    // Only -1, 0, 2, 4 and 6 are accepted. Any other value, or a square with no Tractor, leaves
    // the heading as it was.
    if (i >= 0 && (heading == -1 || heading == 0 || heading == 2 || heading == 4 || heading == 6)) {
        tractorHeading_[i] = heading;
        Changed(column, row);
    }
}

void Game::PlaceVud(int column, int row)
{
    if (!OnBoard(column, row))
        return;
    // Both the old and the new square are marked, so the drawing can erase Vud from one and draw
    // him on the other.
    Changed(vudColumn_, vudRow_);
    vudColumn_ = column;
    vudRow_ = row;
    Changed(column, row);
}

void Game::LoadLevel(const QString &levelText)
{
    QString text = levelText;
    // The first two characters are Vud's column and row. A text shorter than two characters, or
    // one putting him off the board, is replaced as a whole by the default level.
    const bool vudOnBoard = text.size() >= 2 && OnBoard(BoardCharValue(text[0]), BoardCharValue(text[1]));
    if (!vudOnBoard)
        text = DefaultLevelText;
    board_.fill(Empty);
    for (auto &list : lists_)
        list.clear();
    tractorHeading_.clear();
    movedThisStep_.clear();
    vudColumn_ = BoardCharValue(text[0]);
    vudRow_ = BoardCharValue(text[1]);
    // Codes are first gathered in a grid, then placed in a fixed column-by-column order, so the
    // list order, and with it the turn order, does not depend on the order of the triplets.
    std::array<int, Squares> codes;
    codes.fill(Empty);
    // The rest is read three characters at a time as column, row and code. A trailing one or two
    // characters are ignored, and a later triplet for the same square overrides an earlier one.
    for (int p = 2; p + 2 < text.size(); p += 3) {
        const int column = BoardCharValue(text[p]), row = BoardCharValue(text[p + 1]),
                  code = BoardCharValue(text[p + 2]);
        if (!OnBoard(column, row) || code < 0 || code >= BlockTypes)
            continue; // a hand-edited triplet off the board or of no block
        codes[Index(column, row)] = code;
    }
    // The lists are built column by column, each from the top down.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            if (codes[Index(c, r)] != Empty)
                Place(c, r, codes[Index(c, r)]);
    // Loading drops any carried block and resets the outcome and the message. The next Tick only
    // starts the cycle, at phase 1. nextId_ keeps counting.
    carrying_ = false;
    carried_ = 0;
    outcome_ = Playing;
    message_ = StartMessage;
    phase_ = 1;
    started_ = false;
    // Every square is marked, so the whole board is redrawn.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            Changed(c, r);
}

// Writes Vud's square, then one triplet per occupied square in the same column-major order
// LoadLevel uses, so loading the result rebuilds this board. Tractor headings, the carried block
// and the phase are not written.
QString Game::LevelToText() const
{
    QString text;
    text += BoardValueChar(vudColumn_);
    text += BoardValueChar(vudRow_);
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            const int code = board_[Index(c, r)];
            if (code == Empty)
                continue;
            text += BoardValueChar(c);
            text += BoardValueChar(r);
            text += BoardValueChar(code);
        }
    return text;
}

// Remove and Place reorder and extend the live list during a pass. Blocks made during the pass are
// not in the snapshot and wait for a later one.
std::vector<int> Game::Snapshot(int code) const
{
    std::vector<int> ids;
    ids.reserve(lists_[code].size());
    for (const BlockEntry &e : lists_[code])
        ids.push_back(e.id);
    return ids;
}

// Linear search; false means the block was removed, or replaced under a new id, since the
// snapshot.
bool Game::Find(int code, int id, Square &where) const
{
    for (const BlockEntry &e : lists_[code])
        if (e.id == id) {
            where = e.square;
            return true;
        }
    return false;
}

// --- Phase 1 ---

void Game::CombinePairs(int code)
{
    for (int id : Snapshot(code)) {
        Square s;
        if (!Find(code, id, s))
            continue;
        Square other;
        // Each block looks for a partner to its left first, then below it. Two Twos at columns 4
        // and 5 of one row always become a Four at column 5, whichever is reached first, because
        // only the right one sees the other on its left.
        if (At(s.column - 1, s.row) == code)
            other = {s.column - 1, s.row};
        else if (At(s.column, s.row + 1) == code)
            other = {s.column, s.row + 1};
        else
            continue;
        Remove(s.column, s.row);
        Remove(other.column, other.row);
        Place(s.column, s.row, code * 2);
    }
}

void Game::RunEnzymes()
{
    for (int id : Snapshot(Enzyme)) {
        Square s;
        if (!Find(Enzyme, id, s))
            continue;
        int sand = 0, small = 0, sum = 0;
        for (int k = 0; k < 8; ++k) {
            const int code = At(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k]);
            if (code == Sand)
                ++sand;
            else if (BoardIsSmallNumber(code)) {
                ++small;
                sum += code;
            }
        }
        // Eight Sand neighbours are all consumed and the Enzyme becomes a One. Off-board
        // neighbours read Outside, so an Enzyme on the edge never sees eight.
        if (sand == 8) {
            for (int k = 0; k < 8; ++k)
                Remove(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k]);
            Replace(s.column, s.row, One);
        } else if (small >= 2 && sum >= 1 && sum <= 8) {
            for (int k = 0; k < 8; ++k)
                if (BoardIsSmallNumber(At(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k])))
                    Remove(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k]);
            Replace(s.column, s.row, sum);
        }
    }
}

void Game::RunCombinePhase()
{
    // Each Eight in the snapshot takes one draw and has a one-in-ten chance of becoming Treasure.
    for (int id : Snapshot(Eight)) {
        const double r = random_();
        Square s;
        if (r < 0.1 && Find(Eight, id, s))
            Replace(s.column, s.row, Treasure);
    }
    // Fours, then Twos, then Ones. Each kind's snapshot is taken only after the larger kind has
    // run, so a Four made from Twos here does not combine again until the next combining phase.
    CombinePairs(Four);
    CombinePairs(Two);
    CombinePairs(One);
    RunEnzymes();
}

// --- Phase 2 ---

void Game::RunRemovers(int code, int victim)
{
    // Each block of the kind removes every victim beside it, four-way, and is used up only if it
    // removed at least one. A Three between two Enemies removes both.
    for (int id : Snapshot(code)) {
        Square s;
        if (!Find(code, id, s))
            continue;
        bool found = false;
        for (int k = 0; k < 4; ++k)
            if (At(s.column + BoardBesideDx[k], s.row + BoardBesideDy[k]) == victim) {
                Remove(s.column + BoardBesideDx[k], s.row + BoardBesideDy[k]);
                found = true;
            }
        if (found)
            Remove(s.column, s.row);
    }
}

void Game::RunSplitters()
{
    for (int id : Snapshot(Splitter)) {
        Square s;
        if (!Find(Splitter, id, s))
            continue;
        int count = 0, value = 0;
        for (int k = 0; k < 8; ++k) {
            const int code = At(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k]);
            if (BoardIsSmallNumber(code)) {
                ++count;
                value = code;
            }
        }
        // A Splitter acts only when exactly one small number touches it, eight-way, and that
        // number is not a One.
        if (count != 1 || value == One)
            continue;
        struct Piece {
            int dx, dy, code;
        };
        std::vector<Piece> pieces;
        int becomes = Empty;
        // In each case the pieces plus what the Splitter becomes add up to the number split. A
        // Seven gives Twos at top-left and bottom-right, Ones at the other two corners and a One
        // on the Splitter's square: 2+1+1+2+1 = 7. For a Two, Three or Four the Splitter vanishes.
        switch (value) {
        case Two: pieces = {{-1, 0, One}, {1, 0, One}}; break;
        case Three: pieces = {{-1, 0, One}, {1, 0, One}, {0, -1, One}}; break;
        case Four: pieces = {{-1, -1, One}, {1, -1, One}, {-1, 1, One}, {1, 1, One}}; break;
        case Five: pieces = {{-1, -1, One}, {1, -1, One}, {-1, 1, One}, {1, 1, One}}; becomes = One; break;
        case Six: pieces = {{-1, -1, One}, {1, -1, One}, {-1, 1, One}, {1, 1, One}}; becomes = Two; break;
        case Seven: pieces = {{-1, -1, Two}, {1, -1, One}, {-1, 1, One}, {1, 1, Two}}; becomes = One; break;
        default: continue;
        }
        // Each target must be empty or hold a small number. An off-board target reads Outside and
        // blocks the split, as does any other block.
        bool free = true;
        for (const Piece &p : pieces) {
            const int code = At(s.column + p.dx, s.row + p.dy);
            if (code != Empty && !BoardIsSmallNumber(code))
                free = false;
        }
        if (!free)
            continue;
        // With count 1, this clears only the number being split, which may sit on one of the
        // target squares.
        for (int k = 0; k < 8; ++k)
            if (BoardIsSmallNumber(At(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k])))
                Remove(s.column + BoardAroundDx[k], s.row + BoardAroundDy[k]);
        for (const Piece &p : pieces)
            Place(s.column + p.dx, s.row + p.dy, p.code);
        if (becomes == Empty)
            Remove(s.column, s.row);
        else
            Replace(s.column, s.row, becomes);
    }
}

// Counts the four-way neighbours a Transformer could act on: any block with a partner except a
// moving Tractor, plus Confused Tractors. only holds the last one found, which matters only when
// the count is 1.
int Game::CountTransformable(int column, int row, Square &only) const
{
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        const int c = column + BoardBesideDx[k], r = row + BoardBesideDy[k];
        const int code = At(c, r);
        const bool transformable = (code >= 0 && BoardPartner(code) >= 0 && code != Tractor) ||
                                   code == ConfusedTractor || (code == Tractor && TractorHeadingAt(c, r) == -1);
        if (transformable) {
            ++count;
            only = {c, r};
        }
    }
    return count;
}

void Game::RunTransformers()
{
    for (int id : Snapshot(Transformer)) {
        Square s;
        if (!Find(Transformer, id, s))
            continue;
        Square only;
        const int count = CountTransformable(s.column, s.row, only);
        // With one candidate, the candidate swaps to its partner and the Transformer is spent. A
        // Confused Tractor is left unchanged but still uses the Transformer up. With several
        // candidates the Transformer becomes confused.
        if (count == 1) {
            const int code = At(only);
            if (code != ConfusedTractor)
                Replace(only.column, only.row, BoardPartner(code));
            Remove(s.column, s.row);
        } else if (count > 1) {
            Replace(s.column, s.row, ConfusedTransformer);
        }
    }
}

void Game::RunConfusedTransformers()
{
    for (int id : Snapshot(ConfusedTransformer)) {
        Square s;
        if (!Find(ConfusedTransformer, id, s))
            continue;
        Square only;
        // It turns back to a plain Transformer when one or no candidate is beside it. It acts in a
        // later action phase, because the Transformer snapshot for this phase was already taken.
        if (CountTransformable(s.column, s.row, only) <= 1)
            Replace(s.column, s.row, Transformer);
    }
}

void Game::RunFactories()
{
    // Maps a draw r to int(3r) - 1: r = 0.5 gives 0, and r = 0.9 gives 1.
    auto step = [this] { return static_cast<int>(3 * random_()) - 1; };
    for (int id : Snapshot(Factory)) {
        Square s;
        if (!Find(Factory, id, s))
            continue;
        // All four offsets are drawn for every Factory before any branch: a and b point at the
        // source square, c and d at the target square.
        const int a = step(), b = step(), c = step(), d = step();
        bool paired = false;
        for (int k = 0; k < 4; ++k)
            if (At(s.column + BoardBesideDx[k], s.row + BoardBesideDy[k]) == Factory)
                paired = true;
        const int tc = s.column + c, tr = s.row + d;
        // A Factory with another Factory beside it makes an Enzyme or Sand from nothing. A lone
        // one copies the Sand or Enzyme at a random neighbouring square. Either way it writes only
        // to an empty target; offsets of 0,0 land on the Factory itself and do nothing.
        if (paired) {
            if (At(tc, tr) == Empty)
                Place(tc, tr, random_() < 0.5 ? Enzyme : Sand);
        } else if (a != 0 || b != 0) {
            const int source = At(s.column + a, s.row + b);
            if ((source == Sand || source == Enzyme) && At(tc, tr) == Empty)
                Place(tc, tr, source);
        }
    }
}

// Tractors, Transformers and Enemy Houses cannot be pushed.
bool Game::Pushable(int code) const { return (code >= Sand && code <= Factory) || code == Enemy; }

// True when some moving Tractor's next square is this one. CountPushable uses it so that a stopped
// Tractor does not count such a block.
bool Game::InFrontOfMovingTractor(int column, int row) const
{
    const auto &list = lists_[Tractor];
    for (int i = 0; i < int(list.size()); ++i) {
        const int h = tractorHeading_[i];
        if (h < 0)
            continue;
        if (list[i].square.column + DirX[h] == column && list[i].square.row + DirY[h] == row)
            return true;
    }
    return false;
}

// Same pattern as CountTransformable: only is meaningful only when the count is 1.
int Game::CountPushable(int column, int row, Square &only) const
{
    // Left, right, above, below.
    static constexpr int dx[4] = {-1, 1, 0, 0};
    static constexpr int dy[4] = {0, 0, -1, 1};
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        const int c = column + dx[k], r = row + dy[k];
        if (Pushable(At(c, r)) && !InFrontOfMovingTractor(c, r)) {
            ++count;
            only = {c, r};
        }
    }
    return count;
}

void Game::RunTractors()
{
    for (int id : Snapshot(Tractor)) {
        Square s;
        if (!Find(Tractor, id, s))
            continue;
        const int heading = TractorHeadingAt(s.column, s.row);
        // A stopped Tractor with exactly one pushable neighbour heads toward it: right gives 0,
        // left 4, below 2, above 6. Several neighbours make it confused; none leaves it stopped.
        // In each case it does not move until a later action phase.
        if (heading < 0) {
            Square only;
            const int count = CountPushable(s.column, s.row, only);
            if (count == 1) {
                const int i = EntryIndex(Tractor, s.column, s.row);
                tractorHeading_[i] = only.column > s.column ? 0 : only.column < s.column ? 4 : only.row > s.row ? 2 : 6;
            } else if (count > 1) {
                Replace(s.column, s.row, ConfusedTractor);
            }
            continue;
        }
        const int dx = DirX[heading], dy = DirY[heading];
        const int ac = s.column + dx, ar = s.row + dy;
        const int bc = s.column + 2 * dx, br = s.row + 2 * dy;
        const int ahead = At(ac, ar);
        // Facing Empty, Outside or a block that cannot be pushed stops it.
        if (!Pushable(ahead)) {
            tractorHeading_[EntryIndex(Tractor, s.column, s.row)] = -1;
            continue;
        }
        const Square vud{vudColumn_, vudRow_};
        // It waits while Vud stands on its square, on the block's square or on the square beyond.
        if (vud == s || vud == Square{ac, ar} || vud == Square{bc, br})
            continue;
        // With room beyond, the block steps first, so the Tractor's target is empty when the
        // Tractor moves. Otherwise, including at the board's edge, the block is taken out and put
        // back behind the Tractor as a new block, so the two trade places and the Tractor turns
        // around.
        if (At(bc, br) == Empty) {
            MoveBlock(ac, ar, bc, br);
            MoveBlock(s.column, s.row, ac, ar);
        } else {
            Remove(ac, ar);
            MoveBlock(s.column, s.row, ac, ar);
            // (heading + 4) % 8 reverses the heading: 0 becomes 4 and 6 becomes 2.
            tractorHeading_[EntryIndex(Tractor, ac, ar)] = (heading + 4) % 8;
            Place(s.column, s.row, ahead);
        }
    }
}

void Game::RunConfusedTractors()
{
    for (int id : Snapshot(ConfusedTractor)) {
        Square s;
        if (!Find(ConfusedTractor, id, s))
            continue;
        Square only;
        // Once fewer than two pushable neighbours remain, it becomes a new, stopped Tractor; the
        // Tractor pass has already run, so it moves in a later phase.
        if (CountPushable(s.column, s.row, only) < 2)
            Replace(s.column, s.row, Tractor);
    }
}

void Game::RunActionPhase()
{
    // Each pass takes its snapshot when it starts. Blocks made by an earlier pass in this list,
    // such as a Tractor made from a Six by a Transformer, take their turn in this phase; blocks
    // made by a later pass wait for the next action phase.
    RunRemovers(Three, Enemy);
    RunRemovers(Five, EnemyHouse);
    RunSplitters();
    RunTransformers();
    RunConfusedTransformers();
    RunFactories();
    RunTractors();
    RunConfusedTractors();
}

// --- Phase 3 ---

void Game::RunSpongePhase()
{
    // Holds the Sponge squares filled this phase, so a block just pulled into one Sponge's square
    // is not pulled again by another Sponge.
    movedThisStep_.clear();
    // Right, above, left, below.
    static constexpr int dx[4] = {1, 0, -1, 0};
    static constexpr int dy[4] = {0, -1, 0, 1};
    for (int id : Snapshot(Sponge)) {
        Square s;
        if (!Find(Sponge, id, s))
            continue;
        // Neighbours are tried right, above, left and below, and only the first absorbable one
        // counts. If that block was already pulled in this phase, the Sponge does nothing rather
        // than trying the next direction.
        for (int k = 0; k < 4; ++k) {
            const Square from{s.column + dx[k], s.row + dy[k]};
            if (!BoardAbsorbable(At(from)))
                continue;
            if (std::find(movedThisStep_.begin(), movedThisStep_.end(), from) == movedThisStep_.end()) {
                // The Sponge is consumed: the absorbed block moves onto its square and leaves its
                // own square empty.
                Remove(s.column, s.row);
                MoveBlock(from.column, from.row, s.column, s.row);
                movedThisStep_.push_back(s);
            }
            break;
        }
    }
}

// --- Vud ---

Fate Game::Dies(const QString &message)
{
    // The death is recorded so that later Press and Tick calls repeat it; the returned pause is 3
    // seconds.
    message_ = message;
    outcome_ = Died;
    return {Died, message, 3};
}

Fate Game::CheckVud()
{
    const int here = At(vudColumn_, vudRow_);
    if (here == Enemy)
        return Dies(QStringLiteral("Poor Vud!  An enemy got him!"));
    if (here == EnemyHouse)
        return Dies(QStringLiteral("Poor Vud walked right into an enemy house!"));
    // The column first, then the row: the nearest Enemy House each way.
    for (int line = 0; line < 2; ++line) {
        const int dx = line == 0 ? 0 : 1, dy = line == 0 ? 1 : 0;
        int before = 0, after = 0;
        for (int k = 1; OnBoard(vudColumn_ - k * dx, vudRow_ - k * dy); ++k)
            if (At(vudColumn_ - k * dx, vudRow_ - k * dy) == EnemyHouse) {
                before = k;
                break;
            }
        for (int k = 1; OnBoard(vudColumn_ + k * dx, vudRow_ + k * dy); ++k)
            if (At(vudColumn_ + k * dx, vudRow_ + k * dy) == EnemyHouse) {
                after = k;
                break;
            }
        if (before && after) {
            // Every square strictly between the two houses, Vud's included, becomes an Enemy.
            // Houses 2 above and 3 below give k from -1 to 2, four Enemies.
            for (int k = -before + 1; k < after; ++k)
                Replace(vudColumn_ + k * dx, vudRow_ + k * dy, Enemy);
            return Dies(QStringLiteral("Ouch!  Vud got caught between two enemy houses!"));
        }
    }
    // Treasure passes the level only if Vud carries nothing. An Eight underfoot is checked after
    // Treasure, so it becomes Treasure and the level is passed at a later check.
    if (here == Treasure && !carrying_) {
        message_ = QStringLiteral("Good job, Vud!");
        outcome_ = Passed;
        return {Passed, message_, 2};
    }
    if (here == Eight)
        Replace(vudColumn_, vudRow_, Treasure);
    return {};
}

Fate Game::Press(Key key)
{
    // Once the level has been passed or lost, every key just repeats the outcome with no pause.
    if (outcome_ != Playing)
        return {outcome_, message_, 0};
    int dc = 0, dr = 0;
    switch (key) {
    case Key::Left: dc = -1; break;
    case Key::Right: dc = 1; break;
    case Key::Up: dr = -1; break;
    case Key::Down: dr = 1; break;
    case Key::PickUpOrDrop: {
        const int here = At(vudColumn_, vudRow_);
        // Any block under Vud can be picked up; a Confused Transformer is carried as a plain
        // Transformer. Dropping needs an empty square and places a new block, so a carried Tractor
        // comes down stopped.
        if (!carrying_ && here >= 0) {
            carried_ = here == ConfusedTransformer ? Transformer : here;
            carrying_ = true;
            Remove(vudColumn_, vudRow_);
        } else if (carrying_ && here == Empty) {
            Place(vudColumn_, vudRow_, carried_);
            carrying_ = false;
        }
        Changed(vudColumn_, vudRow_);
        return {};
    }
    }
    // A move off the board does nothing. Only a move runs the fate check, so stepping onto an
    // Enemy kills at once and picking up never does.
    if (!OnBoard(vudColumn_ + dc, vudRow_ + dr))
        return {};
    Changed(vudColumn_, vudRow_);
    vudColumn_ += dc;
    vudRow_ += dr;
    Changed(vudColumn_, vudRow_);
    return CheckVud();
}

Fate Game::Tick()
{
    if (outcome_ != Playing)
        return {outcome_, message_, 0};
    // The first tick only marks the cycle as started, so physics begin on the second tick.
    if (!started_) {
        started_ = true;
        return {};
    }
    const int phase = phase_;
    // phase_ advances 1, 2, 3, 1 before the phase runs, so Phase() already names the next one.
    // Only phase 3 ends with the fate check.
    phase_ = phase_ % 3 + 1;
    switch (phase) {
    case 1: RunCombinePhase(); return {};
    case 2: RunActionPhase(); return {};
    default: RunSpongePhase(); return CheckVud();
    }
}

} // namespace vud
