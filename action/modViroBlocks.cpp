/*
 * The rules and level files of Vud's Blocks. Each level text is one line of a set file, keyed by a
 * set letter and three digits. Game decodes a text into a board of block codes, with a list of
 * entries and unique ids for each code. Every change goes through Place, Remove and MoveBlock, so
 * the board, the lists, the tractor headings and the changed squares stay in step. Tick runs the
 * combine, action and sponge phases in turn after a first tick that only starts the clock, and
 * Press moves Vud or picks up and drops a block. LevelSeries counts lives across levels; the rest
 * supplies tutorial texts, labels, a board picture and replays.
 */
#include "action/modViroBlocks.h"

#include "common/files.h"
#include "platform/folders.h"
#include "platform/tables.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vud {

namespace {
// Level texts store each value as one character offset by 32, so value 0 is character code 32 and
// value 10 is character code 42.
int CharValue(QChar c) { return c.unicode() - 32; }
QChar ValueChar(int v) { return QChar(v + 32); }

// A number block's code is also its value: CombinePairs places code * 2, and RunEnzymes places the
// sum of the codes.
bool IsSmallNumber(int code) { return code >= One && code <= Seven; }

// Left, above, right, below: the order the Transformers look in.
constexpr int BesideDx[4] = {-1, 0, 1, 0};
constexpr int BesideDy[4] = {0, -1, 0, 1};
// The eight squares around, row by row.
constexpr int AroundDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int AroundDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// Returns the block a Transformer turns the given block into. The pairs work both ways, and any
// other block gives -1.
int Partner(int code)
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

// Blocks a Sponge can take in. Sponges, Tractors, Transformers, Enemies and Enemy Houses are not
// among them.
bool Absorbable(int code)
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
    // A code outside the table gives an empty string.
    return code >= 0 && code < BlockTypes ? QString::fromLatin1(names[code]) : QString();
}

// --- Level lines ---

QString LevelKey(int set, int number)
{
    // Any set other than Tutorial and Regular gets 'C'. Regular level 7 gives "R007".
    const char letter = set == TutorialSet ? 'T' : set == RegularSet ? 'R' : 'C';
    return QString(QChar(letter)) + QString::number(number).rightJustified(3, QLatin1Char('0'));
}

QString LevelTextInLines(const QStringList &lines, const QString &key)
{
    // With no matching line the default level is returned; when several lines match, the last one
    // wins.
    QString text = DefaultLevelText;
    for (const QString &line : lines)
        if (line.left(4) == key && line.size() >= 4)
            text = line.mid(4);
    return text;
}

QStringList LinesWithLevel(const QStringList &lines, const QString &key, const QString &text)
{
    QStringList out;
    // Every line with the key is dropped and the new one is appended, so the saved level is the
    // only line with that key and comes last.
    for (const QString &line : lines)
        if (!(line.size() >= 4 && line.left(4) == key))
            out << line;
    out << key + text;
    return out;
}

std::array<bool, MaxCustomLevels + 1> MarkCustomNumbers(const QStringList &lines)
{
    // Index 0 is never used. A line is marked if its second to fourth characters are digits,
    // whatever its first letter is.
    std::array<bool, MaxCustomLevels + 1> marks{};
    for (const QString &line : lines) {
        if (line.size() < 4)
            continue;
        const QString digits = line.mid(1, 3);
        if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
            continue;
        const int number = digits.toInt();
        // "C012..." marks 12. A key of 000 or a number above MaxCustomLevels is ignored.
        if (number >= 1 && number <= MaxCustomLevels)
            marks[number] = true;
    }
    return marks;
}

int FirstFreeCustomNumber(const QStringList &lines)
{
    const auto marks = MarkCustomNumbers(lines);
    for (int n = 1; n <= MaxCustomLevels; ++n)
        if (!marks[n])
            return n;
    // 0 when every custom number is taken.
    return 0;
}

int HighestCustomNumber(const QStringList &lines)
{
    const auto marks = MarkCustomNumbers(lines);
    for (int n = MaxCustomLevels; n >= 1; --n)
        if (marks[n])
            return n;
    // 0 when there is no custom level.
    return 0;
}

// --- Files ---

QString FindFileNoCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // An exact match is tried first, then a case-insensitive scan. If neither matches, the path
    // with the given name is returned, so callers always get a path even when the file is absent.
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

QString SetFileName(int set) { return set == CustomSet ? CustomFileName : LevelFileName; }

bool ReadSetLines(const QString &folder, int set, QStringList &lines)
{
    const auto read = ReadTextLines(FindFileNoCase(folder, SetFileName(set)));
    // A missing file and an unreadable one both give false.
    if (!read)
        return false;
    lines = *read;
    return true;
}

QString ReadLevelText(const QString &folder, int set, int number)
{
    QStringList lines;
    // When the file is missing or unreadable, the default level text is returned.
    if (!ReadSetLines(folder, set, lines))
        return DefaultLevelText;
    return LevelTextInLines(lines, LevelKey(set, number));
}

bool SaveLevelText(int set, int number, const QString &text, QString *error)
{
    // Saves always go to the user data folder.
    const QString folder = DataFolder();
    const QString path = FindFileNoCase(folder, SetFileName(set));
    QStringList lines;
    // A file that exists but cannot be read stops the save, rather than being replaced by a file
    // holding only this level.
    if (FileExistsAt(path)) {
        const auto read = ReadTextLines(path);
        if (!read) {
            if (error)
                *error = QStringLiteral("%1 could not be read.").arg(QFileInfo(path).fileName());
            return false;
        }
        lines = *read;
    }
    const QStringList out = LinesWithLevel(lines, LevelKey(set, number), text);
    return SaveUserFile(UserFile::CustomLevels, QFileInfo(path).fileName(), JoinTextLines(out), error, TemporaryFileName);
}

namespace {
QStringList CustomLines(const QString &folder)
{
    QStringList lines;
    // A read failure leaves the list empty, so the first free number is 1 and the highest is 0.
    ReadSetLines(folder, CustomSet, lines);
    return lines;
}
} // namespace

int FirstFreeCustomNumber(const QString &folder) { return FirstFreeCustomNumber(CustomLines(folder)); }
int HighestCustomNumber(const QString &folder) { return HighestCustomNumber(CustomLines(folder)); }

int LevelCount(const QString &folder, int set)
{
    switch (set) {
    case TutorialSet: return TutorialLevels;
    case RegularSet: return RegularLevels;
    case CustomSet: return HighestCustomNumber(folder);
    // Any other set, such as the Testing set, counts as a single level.
    default: return 1;
    }
}

// --- The board ---

Game::Game(RandomFn random) : random_(std::move(random))
{
    SetUpDirectionTables();
    // The board starts with every square empty.
    board_.fill(Empty);
}

int Game::At(int column, int row) const { return OnBoard(column, row) ? board_[Index(column, row)] : Outside; }

void Game::Changed(int column, int row)
{
    // Squares off the board are ignored. The changed_ flag puts each square in the list only once
    // until TakeChangedSquares is called.
    if (!OnBoard(column, row))
        return;
    const int i = Index(column, row);
    if (!changed_[i]) {
        changed_[i] = true;
        changedList_.push_back({column, row});
    }
}

std::vector<Square> Game::TakeChangedSquares()
{
    std::vector<Square> out;
    // The swap hands the list to the caller and leaves it empty; the flags of those squares are
    // then cleared.
    out.swap(changedList_);
    for (const Square &s : out)
        changed_[Index(s.column, s.row)] = false;
    return out;
}

int Game::EntryIndex(int code, int column, int row) const
{
    const auto &list = lists_[code];
    // A linear search through the entries of that code; -1 means no entry is at that square.
    for (int i = 0; i < int(list.size()); ++i)
        if (list[i].square.column == column && list[i].square.row == row)
            return i;
    return -1;
}

void Game::Place(int column, int row, int code)
{
    if (!OnBoard(column, row) || code < 0 || code >= BlockTypes)
        return;
    // A block already on the square is removed first, so its list entry goes with it.
    if (board_[Index(column, row)] != Empty)
        Remove(column, row);
    board_[Index(column, row)] = code;
    // Each entry gets the next id, and the ids only increase. Phases use these ids to find blocks
    // again after the lists have changed.
    lists_[code].push_back({{column, row}, nextId_++});
    // tractorHeading_ runs parallel to the Tractor list: entry i holds the heading of the i-th
    // Tractor. A new Tractor gets -1, meaning it is not moving.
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
    if (i >= 0) {
        // The last entry is moved into the freed slot. The Tractor heading is moved the same way,
        // so the two lists stay parallel.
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
    if (code < 0 || !OnBoard(toColumn, toRow))
        return;
    if (board_[Index(toColumn, toRow)] != Empty)
        Remove(toColumn, toRow);
    const int i = EntryIndex(code, fromColumn, fromRow);
    // The entry keeps its id and its place in the list, so a snapshot still finds it at its new
    // square and a Tractor keeps its heading.
    if (i >= 0)
        lists_[code][i].square = {toColumn, toRow};
    board_[Index(fromColumn, fromRow)] = Empty;
    board_[Index(toColumn, toRow)] = code;
    Changed(fromColumn, fromRow);
    Changed(toColumn, toRow);
}

void Game::Replace(int column, int row, int code)
{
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
    // Only -1 and the headings 0, 2, 4 and 6, the values RunTractors sets, are accepted. Any other
    // value is ignored.
    if (i >= 0 && (heading == -1 || heading == 0 || heading == 2 || heading == 4 || heading == 6)) {
        tractorHeading_[i] = heading;
        Changed(column, row);
    }
}

void Game::PlaceVud(int column, int row)
{
    if (!OnBoard(column, row))
        return;
    // Both the old square and the new one are marked so both are redrawn.
    Changed(vudColumn_, vudRow_);
    vudColumn_ = column;
    vudRow_ = row;
    Changed(column, row);
}

void Game::LoadLevel(const QString &levelText)
{
    QString text = levelText;
    // The first two characters are Vud's column and row. If they are missing or off the board, the
    // default level is used instead of the whole text.
    const bool vudOnBoard = text.size() >= 2 && OnBoard(CharValue(text[0]), CharValue(text[1]));
    if (!vudOnBoard)
        text = DefaultLevelText;
    board_.fill(Empty);
    for (auto &list : lists_)
        list.clear();
    tractorHeading_.clear();
    movedThisStep_.clear();
    vudColumn_ = CharValue(text[0]);
    vudRow_ = CharValue(text[1]);
    std::array<int, Squares> codes;
    codes.fill(Empty);
    // The rest is read as triplets of column, row and code. A trailing partial triplet is ignored,
    // and a later triplet for the same square overrides an earlier one.
    for (int p = 2; p + 2 < text.size(); p += 3) {
        const int column = CharValue(text[p]), row = CharValue(text[p + 1]), code = CharValue(text[p + 2]);
        if (!OnBoard(column, row) || code < 0 || code >= BlockTypes)
            continue; // a hand-edited triplet off the board or of no block
        codes[Index(column, row)] = code;
    }
    // The lists are built column by column, each from the top down.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            if (codes[Index(c, r)] != Empty)
                Place(c, r, codes[Index(c, r)]);
    // The level state is reset. phase_ is 1 and started_ is false, so the first Tick only starts
    // the clock.
    carrying_ = false;
    carried_ = 0;
    outcome_ = Playing;
    message_ = StartMessage;
    phase_ = 1;
    started_ = false;
    // Every square is marked so the window redraws the whole board.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            Changed(c, r);
}

QString Game::LevelToText() const
{
    QString text;
    // The output uses the format LoadLevel reads, column by column and each column from the top.
    // Loading a text and saving it again gives the blocks in this order.
    text += ValueChar(vudColumn_);
    text += ValueChar(vudRow_);
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            const int code = board_[Index(c, r)];
            if (code == Empty)
                continue;
            text += ValueChar(c);
            text += ValueChar(r);
            text += ValueChar(code);
        }
    return text;
}

std::vector<int> Game::Snapshot(int code) const
{
    // The ids are taken before a phase loops, because the handlers add, remove and reorder entries
    // during the loop. Blocks placed during the pass are not run, and blocks removed during it
    // fail Find.
    std::vector<int> ids;
    ids.reserve(lists_[code].size());
    for (const BlockEntry &e : lists_[code])
        ids.push_back(e.id);
    return ids;
}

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
        // A block pairs with the same code on its left, or failing that below it. Both are
        // removed, and the doubled code is placed on this block's square. With two Fours side by
        // side, the right one finds the left one and an Eight appears where the right one was.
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
            const int code = At(s.column + AroundDx[k], s.row + AroundDy[k]);
            if (code == Sand)
                ++sand;
            else if (IsSmallNumber(code)) {
                ++small;
                sum += code;
            }
        }
        // With Sand on all eight squares around it, the Sand is removed and the Enzyme becomes a
        // One.
        if (sand == 8) {
            for (int k = 0; k < 8; ++k)
                Remove(s.column + AroundDx[k], s.row + AroundDy[k]);
            Replace(s.column, s.row, One);
        } else if (small >= 2 && sum >= 1 && sum <= 8) {
            for (int k = 0; k < 8; ++k)
                if (IsSmallNumber(At(s.column + AroundDx[k], s.row + AroundDy[k])))
                    Remove(s.column + AroundDx[k], s.row + AroundDy[k]);
            Replace(s.column, s.row, sum);
        }
    }
}

void Game::RunCombinePhase()
{
    for (int id : Snapshot(Eight)) {
        // A random number is drawn for every Eight, so each Eight has a 1 in 10 chance per combine
        // phase of becoming a Treasure.
        const double r = random_();
        Square s;
        if (r < 0.1 && Find(Eight, id, s))
            Replace(s.column, s.row, Treasure);
    }
    // Fours pair before Twos, so a Four made from two Twos in this phase waits until the next
    // combine phase to become an Eight.
    CombinePairs(Four);
    CombinePairs(Two);
    CombinePairs(One);
    RunEnzymes();
}

// --- Phase 2 ---

void Game::RunRemovers(int code, int victim)
{
    for (int id : Snapshot(code)) {
        Square s;
        if (!Find(code, id, s))
            continue;
        bool found = false;
        // Every neighbour of the victim kind is removed, and the remover goes too if it removed
        // any. Threes remove Enemies and Fives remove Enemy Houses.
        for (int k = 0; k < 4; ++k)
            if (At(s.column + BesideDx[k], s.row + BesideDy[k]) == victim) {
                Remove(s.column + BesideDx[k], s.row + BesideDy[k]);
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
            const int code = At(s.column + AroundDx[k], s.row + AroundDy[k]);
            if (IsSmallNumber(code)) {
                ++count;
                value = code;
            }
        }
        // A number is split only when it is the only number from One to Seven around the Splitter
        // and is not a One.
        if (count != 1 || value == One)
            continue;
        struct Piece {
            int dx, dy, code;
        };
        std::vector<Piece> pieces;
        int becomes = Empty;
        // The offsets are relative to the Splitter. A Seven, for example, leaves Twos at the
        // top-left and bottom-right corners and Ones at the other two, and the Splitter becomes a
        // One. For Two to Four the Splitter is removed.
        switch (value) {
        case Two: pieces = {{-1, 0, One}, {1, 0, One}}; break;
        case Three: pieces = {{-1, 0, One}, {1, 0, One}, {0, -1, One}}; break;
        case Four: pieces = {{-1, -1, One}, {1, -1, One}, {-1, 1, One}, {1, 1, One}}; break;
        case Five: pieces = {{-1, -1, One}, {1, -1, One}, {-1, 1, One}, {1, 1, One}}; becomes = One; break;
        case Six: pieces = {{-1, -1, One}, {1, -1, One}, {-1, 1, One}, {1, 1, One}}; becomes = Two; break;
        case Seven: pieces = {{-1, -1, Two}, {1, -1, One}, {-1, 1, One}, {1, 1, Two}}; becomes = One; break;
        default: continue;
        }
        // Every pattern square must be empty or hold a number from One to Seven, or the split
        // waits.
        bool free = true;
        for (const Piece &p : pieces) {
            const int code = At(s.column + p.dx, s.row + p.dy);
            if (code != Empty && !IsSmallNumber(code))
                free = false;
        }
        if (!free)
            continue;
        // The source number is removed before the pieces are placed. Place replaces whatever is on
        // each pattern square.
        for (int k = 0; k < 8; ++k)
            if (IsSmallNumber(At(s.column + AroundDx[k], s.row + AroundDy[k])))
                Remove(s.column + AroundDx[k], s.row + AroundDy[k]);
        for (const Piece &p : pieces)
            Place(s.column + p.dx, s.row + p.dy, p.code);
        if (becomes == Empty)
            Remove(s.column, s.row);
        else
            Replace(s.column, s.row, becomes);
    }
}

int Game::CountTransformable(int column, int row, Square &only) const
{
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        const int c = column + BesideDx[k], r = row + BesideDy[k];
        const int code = At(c, r);
        // These neighbours count: a block with a partner other than a Tractor, any Confused
        // Tractor, and a Tractor at rest with heading -1. A moving Tractor does not count.
        const bool transformable = (code >= 0 && Partner(code) >= 0 && code != Tractor) || code == ConfusedTractor ||
                                   (code == Tractor && TractorHeadingAt(c, r) == -1);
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
        // With exactly one such neighbour, that block becomes its partner (a Confused Tractor is
        // left as it is) and the Transformer disappears. With more than one, the Transformer
        // becomes confused.
        if (count == 1) {
            const int code = At(only);
            if (code != ConfusedTractor)
                Replace(only.column, only.row, Partner(code));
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
        // A Confused Transformer with at most one such neighbour becomes a Transformer again. It
        // acts in the next action phase, since the Transformer snapshot was taken earlier in this
        // one.
        if (CountTransformable(s.column, s.row, only) <= 1)
            Replace(s.column, s.row, Transformer);
    }
}

void Game::RunFactories()
{
    // int(3 * r) - 1 gives -1, 0 or 1 as r falls in the first, middle or last third of the range.
    // All four offsets are drawn for every Factory before anything is checked.
    auto step = [this] { return static_cast<int>(3 * random_()) - 1; };
    for (int id : Snapshot(Factory)) {
        Square s;
        if (!Find(Factory, id, s))
            continue;
        const int a = step(), b = step(), c = step(), d = step();
        bool paired = false;
        for (int k = 0; k < 4; ++k)
            if (At(s.column + BesideDx[k], s.row + BesideDy[k]) == Factory)
                paired = true;
        const int tc = s.column + c, tr = s.row + d;
        // Factories paired on an edge place an Enzyme or Sand at offset (c, d) if that square is
        // empty; offset (0, 0) is the Factory itself, so nothing is placed there. A single Factory
        // copies Sand or an Enzyme from offset (a, b) to offset (c, d), and with (a, b) at (0, 0)
        // it does nothing.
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

// Pushable blocks are Sand through Factory, and Enemies.
bool Game::Pushable(int code) const { return (code >= Sand && code <= Factory) || code == Enemy; }

bool Game::InFrontOfMovingTractor(int column, int row) const
{
    const auto &list = lists_[Tractor];
    for (int i = 0; i < int(list.size()); ++i) {
        const int h = tractorHeading_[i];
        if (h < 0)
            continue;
        // The square just ahead of a moving Tractor holds that Tractor's load. It is left out of
        // CountPushable, so a Tractor touching another Tractor's load does not become confused.
        if (list[i].square.column + DirX[h] == column && list[i].square.row + DirY[h] == row)
            return true;
    }
    return false;
}

int Game::CountPushable(int column, int row, Square &only) const
{
    // Left, right, above, below.
    static constexpr int dx[4] = {-1, 1, 0, 0};
    // The neighbours are checked left, right, above, below, so only ends up at the last pushable
    // one found.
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
        if (heading < 0) {
            Square only;
            const int count = CountPushable(s.column, s.row, only);
            if (count == 1) {
                const int i = EntryIndex(Tractor, s.column, s.row);
                // The Tractor heads toward its only pushable neighbour: 0 to the right, 4 to the
                // left, 2 below and 6 above.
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
        // When the square ahead holds nothing pushable, the Tractor stops and its heading becomes
        // -1.
        if (!Pushable(ahead)) {
            tractorHeading_[EntryIndex(Tractor, s.column, s.row)] = -1;
            continue;
        }
        const Square vud{vudColumn_, vudRow_};
        // When Vud is on the Tractor, its load or the square beyond, the Tractor waits and keeps
        // its heading.
        if (vud == s || vud == Square{ac, ar} || vud == Square{bc, br})
            continue;
        // If the square beyond is empty, the load moves one square on and the Tractor follows it.
        // Otherwise the two swap: the Tractor takes the load's square, turns around ((heading + 4)
        // % 8, so 0 becomes 4), and the load is placed again behind it as a new entry, now in
        // front of the turned Tractor.
        if (At(bc, br) == Empty) {
            MoveBlock(ac, ar, bc, br);
            MoveBlock(s.column, s.row, ac, ar);
        } else {
            Remove(ac, ar);
            MoveBlock(s.column, s.row, ac, ar);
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
        // A Confused Tractor with fewer than two pushable neighbours becomes a Tractor again.
        if (CountPushable(s.column, s.row, only) < 2)
            Replace(s.column, s.row, Tractor);
    }
}

void Game::RunActionPhase()
{
    // Removers act before Splitters and Transformers, and Factories before Tractors, so blocks
    // removed or placed earlier in the phase are already settled for the later handlers.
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
    // movedThisStep_ holds the Sponge squares that took in a block in this phase. A Sponge takes
    // the first absorbable neighbour it finds (right, above, left, below). If that neighbour
    // arrived in this phase, the Sponge takes nothing.
    movedThisStep_.clear();
    // Right, above, left, below.
    static constexpr int dx[4] = {1, 0, -1, 0};
    static constexpr int dy[4] = {0, -1, 0, 1};
    for (int id : Snapshot(Sponge)) {
        Square s;
        if (!Find(Sponge, id, s))
            continue;
        for (int k = 0; k < 4; ++k) {
            const Square from{s.column + dx[k], s.row + dy[k]};
            if (!Absorbable(At(from)))
                continue;
            if (std::find(movedThisStep_.begin(), movedThisStep_.end(), from) == movedThisStep_.end()) {
                // The Sponge is removed and its neighbour moves onto its square.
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
    message_ = message;
    outcome_ = Died;
    return {Died, message, 3};
}

Fate Game::CheckVud()
{
    // Standing on an Enemy or an Enemy House kills Vud at once.
    const int here = At(vudColumn_, vudRow_);
    if (here == Enemy)
        return Dies(QStringLiteral("Poor Vud!  An enemy got him!"));
    if (here == EnemyHouse)
        return Dies(QStringLiteral("Poor Vud walked right into an enemy house!"));
    // The column first, then the row: the nearest Enemy House each way.
    for (int line = 0; line < 2; ++line) {
        // The first pass looks along Vud's column (dy = 1) and the second along his row; each
        // finds the nearest Enemy House on either side.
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
            // Every square strictly between the two houses becomes an Enemy, Vud's square
            // included. With houses 2 above and 3 below, k runs from -1 to 2.
            for (int k = -before + 1; k < after; ++k)
                Replace(vudColumn_ + k * dx, vudRow_ + k * dy, Enemy);
            return Dies(QStringLiteral("Ouch!  Vud got caught between two enemy houses!"));
        }
    }
    // The level is passed only if Vud is not carrying anything when he reaches a Treasure.
    if (here == Treasure && !carrying_) {
        message_ = QStringLiteral("Good job, Vud!");
        outcome_ = Passed;
        return {Passed, message_, 2};
    }
    // Walking onto an Eight turns it into a Treasure; the pass comes on a later check.
    if (here == Eight)
        Replace(vudColumn_, vudRow_, Treasure);
    return {};
}

Fate Game::Press(Key key)
{
    // Once the level has ended, keys do nothing and return the outcome.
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
        // Vud picks up whatever is on his square, and a Confused Transformer is taken as a
        // Transformer. He drops only onto an empty square.
        if (!carrying_ && here >= 0) {
            carried_ = here == ConfusedTransformer ? Transformer : here;
            carrying_ = true;
            Remove(vudColumn_, vudRow_);
        } else if (carrying_ && here == Empty) {
            Place(vudColumn_, vudRow_, carried_);
            carrying_ = false;
        }
        // Vud's square is marked changed so it is redrawn after a pick-up or drop.
        Changed(vudColumn_, vudRow_);
        return {};
    }
    }
    // A step off the board is ignored and nothing is checked.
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
    if (!started_) {
        started_ = true;
        return {};
    }
    const int phase = phase_;
    // The phases cycle 1, 2, 3, 1: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, and 3 % 3 + 1 = 1.
    phase_ = phase_ % 3 + 1;
    switch (phase) {
    case 1: RunCombinePhase(); return {};
    case 2: RunActionPhase(); return {};
    // On ticks, Vud is checked only after the sponge phase, so a block moved onto him in the first
    // two phases counts at the third.
    default: RunSpongePhase(); return CheckVud();
    }
}

// --- A series of levels ---

LevelSeries LevelSeries::Start(int set, int number, int count)
{
    LevelSeries series;
    series.set = set;
    series.number = number;
    series.count = count;
    // In the tutorial, lives never change after this.
    series.lives = set == TutorialSet ? 1 : 5;
    return series;
}

void LevelSeries::After(int outcome)
{
    lastOutcome = outcome;
    const bool counted = set == RegularSet || set == CustomSet;
    switch (outcome) {
    case Passed:
        // Passing a level whose number is a multiple of 10, such as 10 or 20, gives an extra life
        // in the regular and custom sets.
        if (counted && number % 10 == 0)
            ++lives;
        ++number;
        break;
    case Died:
    case Restarted:
        if (counted)
            --lives;
        break;
    default: // the window closed, or the player quit
        lives = 0;
        break;
    }
}

// The last Vud is lost when lives run out through a death or a restart, not when the player quits.
bool LevelSeries::LostLastVud() const { return lives <= 0 && (lastOutcome == Died || lastOutcome == Restarted); }

// --- The tutorial's texts ---

TutorialExplanation ExplainTutorialLevel(int level)
{
    static const struct {
        int block;
        const char *header, *text;
    } table[TutorialLevels] = {
        {Treasure, "Treasure",
         "     This smiley-faced block is called the Treasure.  The object of every level in Vud's Blocks is for Vud to "
         "walk into the Treasure.  To pass this next level, just press the right arrow key a few times."},
        {Enemy, "Enemy",
         "     This mean-looking block is the Enemy.  Vud must be very careful not to walk into this block.  If he does, "
         "he will die.  In the tutorial levels, lives are not counted, so you can try walking into an enemy to see "
         "what happens."},
        {EnemyHouse, "Enemy House",
         "     This black block is called the Enemy House.  If two of these blocks are aligned vertically or "
         "horizontally, and if Vud walks between them, the Enemies will come out and attack him."},
        {Eight, "Eight",
         "     There are eight numbered blocks, numbered 1 to 8.  The Eight block is short-lived, as it turns into a "
         "Treasure a few seconds after it appears, or if Vud walks into it."},
        {Four, "Four",
         "     Vud is able to lift and carry blocks!  If he walks into a block, and if you press the Space Bar, Enter "
         "or 0, he will start to carry the block wherever he goes.  The same keys can be used to drop the block.  The "
         "Four block is another of the numbered blocks.  If Vud places two Fours next to each other, they will turn "
         "into an Eight!"},
        {Two, "Two",
         "     The Two block is similar to the Four block in that two of them next to each other will combine.  Two of "
         "these blocks turn into a Four."},
        {One, "One",
         "     The One block is the last of the blocks that combine spontaneously.  As you can probably guess, two Ones "
         "next to each other make a Two."},
        {Three, "Three",
         "     The Three block does not combine, but it has another nifty property: if it is placed next to an Enemy, "
         "both will disappear!"},
        {Five, "Five",
         "     The Five's special ability is that when it is placed next to an Enemy House, both will disappear."},
        {Enzyme, "Enzyme",
         "     The Enzyme is used to combine blocks that wouldn't otherwise combine themselves.  If an Enzyme is placed "
         "next to at least two numbered blocks (touching on either an edge or a corner), and the sum of them is no "
         "more than eight, they will all combine to form the numbered block corresponding to their sum.  This level "
         "has a lot of numbered blocks for experimenting."},
        {Sand, "Sand",
         "     Sand is not a very precious substance, but it can be used to make valuable blocks under the right "
         "conditions.  If you surround an Enzyme on all sides with eight Sand blocks, they will all turn into a One."},
        {Sponge, "Sponge",
         "     The Sponge's job is to absorb.  Any block it touches on an edge will be absorbed into it, making the "
         "Sponge disappear.  The Sponge can absorb almost any other block, with the exception of Enemies, Enemy "
         "Houses, Tractors and Transformers (which will be introduced later.)  To pass this level, place a Sponge "
         "right next to the Four that is trapped between two Enemy Houses.  Then make a Treasure with the other Four."},
        {Splitter, "Splitter",
         "     This block has the power to split up a numbered block into little pieces (like Ones and Twos).  Try "
         "putting a Splitter next to each of the numbered blocks in this level and see what happens.  The Splitter "
         "always uses the same pattern to split a number, and if something is in the way of the normal pattern, it "
         "will not split."},
        {Factory, "Factory",
         "     The Factory is able to produce copies of two of the blocks: Sand and Enzymes.  In this level, place the "
         "Factory right next to the Sand and have it produce eight Sand so you can make a One (with the Enzyme) and "
         "pass the level."},
        {Factory, "More about Factory",
         "     Now you can practice having a Factory produce copies of the Enzyme as well as the Sand.  You'll need 4 "
         "Enzymes and 32 Sand to pass this level.  Be careful not to use up all your Sand (or your Enzymes) in making "
         "Ones, because you need at least one Sand (or one Enzyme) to make more!"},
        {Factory, "Factories in Pairs",
         "     Factories can also produce Sand and Enzymes if two Factories are together.  Place the two factories next "
         "to each other, and they will produce both Sand and Enzymes.  The Factories can then be separated to "
         "specialize."},
        {Tractor, "Tractor",
         "     The Tractor is a mover.  It can push almost any block (all but Enemy Houses, Transformers and other "
         "Tractors).  When placed next to exactly one pushable block, it will push until it runs into something, "
         "then it will turn around.  However, it will stop pushing if Vud gets in the way.  This level is simply a "
         "demonstration of how the Tractor works."},
        {Tractor, "Tractor",
         "     You can put the Tractor to work in this level by pushing a Sponge into a part of Vud's world that he "
         "can't reach due to Enemy Houses.  Absorb the Treasure and you can pass this level."},
        {ConfusedTractor, "Confused Tractor",
         "     When a Tractor has more than one pushable block touching it, it will get confused.  Once all but one "
         "pushable block has been removed, the confusion is over and the Tractor will be normal again."},
        {Transformer, "Transformer",
         "     Here is a powerful and complex block: the Transformer.  When placed next to a One, it will turn the One "
         "into a Sponge and disappear.  The Transformer will similarly turn a Three into an Enzyme, a Five into a "
         "Splitter, a Six into a Tractor and a Seven into a Factory.  The reverse transformations work too (a Sponge "
         "becomes a One, etc.).  The pairs of blocks that transform into each other are colored the same.  Try "
         "playing around with the transformers in this level, then see if you can figure out how to pass it!"},
    };
    // A level outside 1 to TutorialLevels gives an empty explanation.
    if (level < 1 || level > TutorialLevels)
        return {};
    const auto &e = table[level - 1];
    return {e.block, QString::fromLatin1(e.header), QString::fromLatin1(e.text)};
}

TutorialExplanation TutorialFinishedExplanation()
{
    return {Treasure, QStringLiteral("Tutorial Finished!"),
            QStringLiteral("     That's all for the tutorial.  Remember you can always press B from any Vud's Blocks "
                           "level to read about each block.  When you play the regular levels, you will get a new Vud "
                           "after every 10 levels.  Enjoy!")};
}

QString LevelLabelText(int set, int number)
{
    switch (set) {
    case TutorialSet: return QStringLiteral("Tutorial Level %1").arg(number);
    case RegularSet: return QStringLiteral("Regular Level %1").arg(number);
    case CustomSet: return QStringLiteral("Custom Level %1").arg(number);
    default: return QStringLiteral("Testing Level");
    }
}

// --- The harness's view ---

QChar BlockChar(int code, int heading)
{
    // The table is indexed by code; its extra slot holds the string's terminator.
    static const char chars[BlockTypes + 1] = "s12345678$ozxftTmMeH";
    if (code < 0 || code >= BlockTypes)
        return QLatin1Char('.');
    // A moving Tractor shows its heading: 0 is right, 2 is down, 4 is left and 6 is up.
    if (code == Tractor && heading >= 0)
        return QLatin1Char(heading == 0 ? '>' : heading == 2 ? 'v' : heading == 4 ? '<' : '^');
    return QLatin1Char(chars[code]);
}

QStringList BoardPicture(const Game &game)
{
    QStringList rows;
    for (int r = 0; r < Rows; ++r) {
        QString line;
        for (int c = 0; c < Columns; ++c) {
            const int code = game.At(c, r);
            line += BlockChar(code, code == Tractor ? game.TractorHeadingAt(c, r) : -1);
        }
        rows << line;
    }
    return rows;
}

bool ParseReplayMoves(const QString &text, QString &moves, QString &error)
{
    moves.clear();
    // count is -1 while no digits are waiting. Digits build the count, and the next move is
    // repeated that many times, or once if there is no count, so "3R.P" gives "RRR.P" and "0R"
    // gives nothing. Spaces are skipped.
    int count = -1;
    for (QChar ch : text) {
        if (ch == ' ')
            continue;
        // Only ASCII digits form counts; any other character must be one of the moves.
        if (ch.isDigit() && ch.unicode() < 128) {
            count = (count < 0 ? 0 : count) * 10 + ch.digitValue();
            if (count > 1000000) {
                error = QStringLiteral("a count is too large");
                return false;
            }
            continue;
        }
        if (!QStringLiteral("LRUDP.").contains(ch)) {
            error = QStringLiteral("a move is L, R, U, D, P or \".\": %1").arg(ch);
            return false;
        }
        moves += QString(count < 0 ? 1 : count, ch);
        count = -1;
    }
    if (count >= 0) {
        error = QStringLiteral("a count must be followed by a move");
        return false;
    }
    return true;
}

ReplayResult PlayReplay(Game &game, const QString &moves)
{
    ReplayResult result;
    for (QChar ch : moves) {
        // Replay stops when the level ends, and the rest of the moves are not played.
        if (game.LevelOutcome() != Playing)
            break;
        if (ch == '.') {
            game.Tick();
            ++result.ticks;
            continue;
        }
        // Any character other than L, R, U, D or "." counts as the pick-up or drop key.
        const Key key = ch == 'L' ? Key::Left : ch == 'R' ? Key::Right : ch == 'U' ? Key::Up : ch == 'D' ? Key::Down
                                                                                                  : Key::PickUpOrDrop;
        game.Press(key);
        ++result.keys;
    }
    result.outcome = game.LevelOutcome();
    return result;
}

} // namespace vud
