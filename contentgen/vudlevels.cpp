// quillory-vud-levels LEVEL_FILE REPLAY_FILE
//
// Builds Vud's Blocks' levels, content/BOBLEVEL.TXT: twenty tutorial levels
// drawn by hand below and a hundred regular levels composed by program from
// puzzles of our own (numbers to merge, an Enzyme's sum, a Treasure pulled
// out of danger by a Sponge or pushed out by a Tractor, a Splitter, a
// Factory, Transformers), locked behind gates of Enemies and Enemy Houses
// and scattered with hazards as the levels go on. Every level is played
// through the game's own rules by a small planner, and only levels whose
// replay passes are kept; the replays go to tests/action/vud_replays.txt
// ("KEY SEED MOVES"). The same program gives the same bytes every time.
// contentgen/vudlevels.sh runs it.
#include "action/blockboard.h"
#include "action/blocklevels.h"
#include "action/blockreplay.h"
#include "common/files.h"
#include "platform/random.h"

#include <QSet>
#include <QStringList>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <random>

using namespace vud;

namespace {

// --- A deterministic source for the designs ---
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int Int(int n) { return int(engine_() % std::uint32_t(n)); }
    int Range(int low, int high) { return low + Int(high - low + 1); }
    bool Chance(int percent) { return Int(100) < percent; }

private:
    std::mt19937 engine_;
};

// --- A level being designed ---
struct Design {
    std::array<int, Squares> cells;
    std::array<bool, Squares> reserved{};
    Square vud{15, 11};

    Design() { cells.fill(Empty); }
    static bool On(int c, int r) { return Game::OnBoard(c, r); }
    int At(int c, int r) const { return On(c, r) ? cells[r * Columns + c] : Outside; }
    bool Free(int c, int r) const { return On(c, r) && cells[r * Columns + c] == Empty && !reserved[r * Columns + c]; }
    // Free with a margin of `m` squares all round.
    bool FreeArea(int c, int r, int m) const
    {
        for (int dc = -m; dc <= m; ++dc)
            for (int dr = -m; dr <= m; ++dr)
                if (!Free(c + dc, r + dr))
                    return false;
        return true;
    }
    void Put(int c, int r, int code) { cells[r * Columns + c] = code; }
    void Reserve(int c, int r, int m)
    {
        for (int dc = -m; dc <= m; ++dc)
            for (int dr = -m; dr <= m; ++dr)
                if (On(c + dc, r + dr))
                    reserved[(r + dr) * Columns + c + dc] = true;
    }
    QString Text() const
    {
        Game game([] { return 0.5; });
        game.LoadLevel(QString(QChar(32 + vud.column)) + QChar(32 + vud.row));
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r)
                if (At(c, r) != Empty)
                    game.Place(c, r, At(c, r));
        return game.LevelToText();
    }
};

// --- The planner: plays a level through the rules and records the moves ---
class Planner
{
public:
    // The first tick of a level only starts the cycle; the planner spends it
    // at once so that three ticks are always one whole cycle.
    Planner(const QString &text, std::uint32_t seed) : game_(MakeGame(text, seed)) { Tick(); }

    Game &game() { return game_; }
    const QString &Moves() const { return moves_; }
    bool IsPassed() const { return game_.LevelOutcome() == vud::Passed; }
    bool Alive() const { return game_.LevelOutcome() == Playing; }
    Square Vud() const { return {game_.VudColumn(), game_.VudRow()}; }

    void Key(QChar k)
    {
        if (!Alive())
            return;
        moves_ += k;
        game_.Press(k == 'L' ? Key::Left : k == 'R' ? Key::Right : k == 'U' ? Key::Up : k == 'D' ? Key::Down
                                                                                      : Key::PickUpOrDrop);
    }
    void Tick(int n = 1)
    {
        for (int i = 0; i < n && Alive(); ++i) {
            moves_ += '.';
            game_.Tick();
        }
    }

    // Enemy Houses on both sides of the square in its column or its row.
    bool Between(int c, int r) const
    {
        for (int line = 0; line < 2; ++line) {
            const int dx = line ? 1 : 0, dy = line ? 0 : 1;
            bool before = false, after = false;
            for (int k = 1; Game::OnBoard(c - k * dx, r - k * dy); ++k)
                if (game_.At(c - k * dx, r - k * dy) == EnemyHouse) {
                    before = true;
                    break;
                }
            for (int k = 1; Game::OnBoard(c + k * dx, r + k * dy); ++k)
                if (game_.At(c + k * dx, r + k * dy) == EnemyHouse) {
                    after = true;
                    break;
                }
            if (before && after)
                return true;
        }
        return false;
    }
    bool Safe(int c, int r) const
    {
        const int code = game_.At(c, r);
        return code != Outside && code != Enemy && code != EnemyHouse && !Between(c, r);
    }

    // A path over safe squares that steps on no Treasure or Eight (but the
    // target) and none of the squares to avoid; empty when there is none.
    QString Path(Square target, const QSet<int> &avoid = {}) const
    {
        const Square from = Vud();
        if (from == target)
            return QString("");
        std::array<int, Squares> previous;
        previous.fill(-2);
        std::deque<Square> queue{from};
        previous[from.row * Columns + from.column] = -1;
        static const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
        static const char keys[4] = {'R', 'L', 'D', 'U'};
        while (!queue.empty()) {
            const Square s = queue.front();
            queue.pop_front();
            for (int k = 0; k < 4; ++k) {
                const int c = s.column + dc[k], r = s.row + dr[k];
                if (!Game::OnBoard(c, r) || previous[r * Columns + c] != -2 || !Safe(c, r))
                    continue;
                const bool isTarget = Square{c, r} == target;
                const int code = game_.At(c, r);
                if (!isTarget && (code == Treasure || code == Eight || avoid.contains(r * Columns + c)))
                    continue;
                previous[r * Columns + c] = k;
                if (isTarget) {
                    QString path;
                    Square at{c, r};
                    while (!(at == from)) {
                        const int step = previous[at.row * Columns + at.column];
                        path.prepend(QChar(keys[step]));
                        at = {at.column - dc[step], at.row - dr[step]};
                    }
                    return path;
                }
                queue.push_back({c, r});
            }
        }
        return QString();
    }
    bool WalkTo(Square target, const QSet<int> &avoid = {})
    {
        const QString path = Path(target, avoid);
        if (path.isNull())
            return false;
        for (QChar k : path)
            Key(k);
        return Alive() && Vud() == target;
    }
    bool Carry(Square from, Square to)
    {
        if (!WalkTo(from))
            return false;
        Key('P');
        if (!game_.Carrying() || !WalkTo(to))
            return false;
        Key('P');
        return !game_.Carrying();
    }
    // Steps onto a neighbouring safe square that is not in the way.
    bool StepAside(const QSet<int> &avoid)
    {
        const Square v = Vud();
        static const int dc[4] = {0, 0, -1, 1}, dr[4] = {-1, 1, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const Square s{v.column + dc[k], v.row + dr[k]};
            if (Game::OnBoard(s.column, s.row) && Safe(s.column, s.row) && game_.At(s) == Empty &&
                !avoid.contains(s.row * Columns + s.column))
                return WalkTo(s);
        }
        return false;
    }
    // Ticks until a Treasure or an Eight can be reached, walks onto it and
    // ticks until the level is passed.
    bool GrabTreasure(int maxTicks = 600)
    {
        for (int t = 0; t <= maxTicks && Alive(); ++t) {
            for (int code : {Treasure, Eight})
                for (const BlockEntry &e : game_.BlockLists(code)) {
                    if (!Safe(e.square.column, e.square.row) || Path(e.square).isNull())
                        continue;
                    WalkTo(e.square);
                    for (int k = 0; k < 9 && Alive(); ++k)
                        Tick();
                    return IsPassed();
                }
            Tick();
        }
        return IsPassed();
    }
    // A free safe square beside `s` whose other neighbours hold none of the codes.
    bool DropBeside(Square s, Square &drop, const std::vector<int> &shunned = {}, bool edgeOnly = true) const
    {
        static const int dc[8] = {-1, 1, 0, 0, -1, 1, -1, 1}, dr[8] = {0, 0, -1, 1, -1, -1, 1, 1};
        for (int k = 0; k < (edgeOnly ? 4 : 8); ++k) {
            const Square d{s.column + dc[k], s.row + dr[k]};
            if (!Game::OnBoard(d.column, d.row) || game_.At(d) != Empty || !Safe(d.column, d.row))
                continue;
            bool clean = true;
            for (int j = 0; j < 8 && clean; ++j) {
                const Square n{d.column + dc[j], d.row + dr[j]};
                if (n == s)
                    continue;
                const int code = game_.At(n);
                for (int shun : shunned)
                    if (code == shun)
                        clean = false;
            }
            if (clean && !Path(d).isNull()) {
                drop = d;
                return true;
            }
        }
        return false;
    }
    // Brings the numbers of one kind together in pairs until fewer than two are left.
    bool Merge(int kind)
    {
        for (int guard = 0; guard < 8 && int(game_.BlockLists(kind).size()) >= 2; ++guard) {
            const Square a = game_.BlockLists(kind)[0].square;
            const Square b = game_.BlockLists(kind)[1].square;
            Square drop;
            if (!DropBeside(b, drop, {One, Two, Three, Four, Five, Six, Seven, Eight, Enzyme, Splitter, Sponge}))
                return false;
            if (!Carry(a, drop))
                return false;
            Tick(3);
        }
        return Alive();
    }

private:
    static Game MakeGame(const QString &text, std::uint32_t seed)
    {
        SeedRandom(seed);
        Game game(ProgramRandom());
        game.LoadLevel(text);
        return game;
    }
    Game game_;
    QString moves_;
};

// Runs of three or more of a move as a count: "4R", "12.".
QString Compress(const QString &moves)
{
    QString out;
    for (int i = 0; i < moves.size();) {
        int j = i;
        while (j < moves.size() && moves[j] == moves[i])
            ++j;
        const int run = j - i;
        out += run >= 3 ? QString::number(run) + moves[i] : QString(run, moves[i]);
        i = j;
    }
    return out;
}

// The eight squares around a square, row by row.
std::vector<Square> RingAround(Square centre)
{
    std::vector<Square> ring;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (dc || dr)
                ring.push_back({centre.column + dc, centre.row + dr});
    return ring;
}

// Fills a ring with Sand as a Factory makes it: whenever `take` names a
// loose Sand worth taking, carries it to the next square of the ring and
// makes way (`clear`); otherwise waits a tick. False when the ring is not
// full within `maxSteps` steps.
bool FillRingWithSand(Planner &p, const std::vector<Square> &ring, int maxSteps,
                      const std::function<std::optional<Square>(Planner &)> &take,
                      const std::function<bool(Planner &)> &clear)
{
    std::size_t filled = 0;
    for (int t = 0; t < maxSteps && filled < ring.size() && p.Alive(); ++t) {
        if (const std::optional<Square> sand = take(p)) {
            if (!p.Carry(*sand, ring[filled]))
                return false;
            ++filled;
            if (!clear(p))
                return false;
            continue;
        }
        p.Tick();
    }
    return filled == ring.size();
}

// Drops a Transformer beside a block (on a square none of whose other
// neighbours holds a shunned code), steps aside and waits two cycles for
// the change. False when there is no such square or the carry fails, and,
// when `mustStepAside`, when Vud finds no square to step onto.
bool TransformBeside(Planner &p, Square block, Square transformer, const std::vector<int> &shunned,
                     bool mustStepAside = false)
{
    Square drop;
    if (!p.DropBeside(block, drop, shunned) || !p.Carry(transformer, drop))
        return false;
    if (!p.StepAside({}) && mustStepAside)
        return false;
    p.Tick(6);
    return true;
}

// A Treasure or an Eight reachable over safe squares from Vud's start.
bool WalkIn(const QString &text)
{
    Planner p(text, 1);
    for (int code : {Treasure, Eight})
        for (const BlockEntry &e : p.game().BlockLists(code))
            if (p.Safe(e.square.column, e.square.row) && !p.Path(e.square).isNull())
                return true;
    return false;
}

using Script = std::function<bool(Planner &)>;

struct Level {
    QString key;
    QString text;
    std::uint32_t seed = 1;
    QString moves;
};

// Plays a script; the moves when the level is passed.
bool Prove(const QString &text, std::uint32_t seed, const Script &script, QString &moves)
{
    Planner p(text, seed);
    if (!script(p) || !p.IsPassed()) {
        if (qEnvironmentVariableIsSet("VUD_DEBUG")) {
            std::fprintf(stderr, "moves %s\nmessage %s\n", qPrintable(p.Moves()), qPrintable(p.game().Message()));
            for (const QString &row : BoardPicture(p.game()))
                std::fprintf(stderr, "%s\n", qPrintable(row));
        }
        return false;
    }
    moves = Compress(p.Moves());
    // The replay as the harness reads it must pass too.
    QString expanded, error;
    if (!ParseReplayMoves(moves, expanded, error))
        return false;
    SeedRandom(seed);
    Game check(ProgramRandom());
    check.LoadLevel(text);
    return PlayReplay(check, expanded).outcome == Passed;
}

// --- The tutorial, drawn by hand ---

// A map drawn with the harness's characters and 'V' for Vud, placed with
// its top-left corner at (left, top).
QString MapText(int left, int top, const std::vector<const char *> &rows)
{
    Design d;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; rows[r][c]; ++c) {
            const char ch = rows[r][c];
            const int code = QString("s12345678$ozxftTmMeH").indexOf(QChar(ch));
            if (ch == 'V')
                d.vud = {left + c, top + r};
            else if (code >= 0)
                d.Put(left + c, top + r, code);
        }
    return d.Text();
}

Square At(int c, int r) { return {c, r}; }

struct Tutorial {
    std::vector<const char *> map;
    Script script;
};

std::vector<Tutorial> Tutorials()
{
    // Maps sit at (5, 4) on the board.
    auto A = [](int c, int r) { return At(5 + c, 4 + r); };
    std::vector<Tutorial> t;
    // 1 Treasure: a few presses of the right arrow.
    t.push_back({{"", "", "", "", "", "", "", "          V    $"}, [](Planner &p) { return p.GrabTreasure(); }});
    // 2 Enemy: around the Enemy.
    t.push_back({{"", "", "", "", "", "", "       e", "    V  e  $", "       e"},
                 [](Planner &p) { return p.GrabTreasure(); }});
    // 3 Enemy House: keep out of the line between the two houses.
    t.push_back({{"", "", "", "          H", "", "", "", "    V         $", "", "", "", "          H"},
                 [](Planner &p) { return p.GrabTreasure(); }});
    // 4 Eight: walk into it.
    t.push_back({{"", "", "", "", "", "", "", "      V      8"}, [](Planner &p) { return p.GrabTreasure(); }});
    // 5 Four: two Fours together make an Eight.
    t.push_back({{"", "", "", "", "", "    4", "", "      V", "", "", "            4"},
                 [](Planner &p) { return p.Merge(Four) && p.GrabTreasure(); }});
    // 6 Two: two Twos make a Four, and two Fours an Eight.
    t.push_back({{"", "", "", "  2", "", "", "           2", "      V", "", "", "   4"},
                 [](Planner &p) { return p.Merge(Two) && p.Merge(Four) && p.GrabTreasure(); }});
    // 7 One: Ones to a Two, Twos to a Four, Fours to an Eight.
    t.push_back({{"", "", "  1         1", "", "", "        V", "", "  2", "", "             4"},
                 [](Planner &p) { return p.Merge(One) && p.Merge(Two) && p.Merge(Four) && p.GrabTreasure(); }});
    // 8 Three: a Three takes the Enemy in the doorway with it.
    t.push_back({{"", "", "", "          eeeee", "          e   e", "  3  V    e $ e", "          e   e",
                  "          eeeee", "", ""},
                 [A](Planner &p) { return p.Carry(A(2, 5), A(12, 8)) && (p.Tick(6), true) && p.GrabTreasure(); }});
    // 9 Five: a Five takes the Enemy House in the doorway with it.
    t.push_back({{"", "", "", "          eeHee", "          e   e", "  5  V    e $ e", "          e   e",
                  "          eeeee", "", ""},
                 [A](Planner &p) { return p.Carry(A(2, 5), A(12, 2)) && (p.Tick(6), true) && p.GrabTreasure(); }});
    // 10 Enzyme: a Three and a Five around an Enzyme make an Eight.
    t.push_back({{"", " 1     2     6", "", "", "   3     z     5", "", "      V", "", " 7     4     1"},
                 [A](Planner &p) {
                     return p.Carry(A(3, 4), A(8, 4)) && p.Carry(A(15, 4), A(10, 4)) && (p.Tick(3), true) &&
                            p.GrabTreasure();
                 }});
    // 11 Sand: eight Sand around an Enzyme make a One; the One and the
    // Seven around the second Enzyme make an Eight.
    t.push_back({{"", " ssss    z", " ssss", "", "      V", "", "          z7"},
                 [A](Planner &p) {
                     const Square ring[8] = {A(8, 0), A(9, 0), A(10, 0), A(8, 1), A(10, 1), A(8, 2), A(9, 2), A(10, 2)};
                     const Square sand[8] = {A(1, 1), A(2, 1), A(3, 1), A(4, 1), A(1, 2), A(2, 2), A(3, 2), A(4, 2)};
                     for (int i = 0; i < 8; ++i)
                         if (!p.Carry(sand[i], ring[i]))
                             return false;
                     p.Tick(3);
                     return p.Carry(A(9, 1), A(10, 5)) && (p.Tick(3), true) && p.GrabTreasure();
                 }});
    // 12 Sponge: the Sponge frees the Four between the houses; the Fours
    // then make the Treasure.
    t.push_back({{"", "", "           H", "", "  o        4      4", "", "     V     H"},
                 [A](Planner &p) {
                     return p.Carry(A(2, 4), A(12, 4)) && (p.Tick(3), true) && p.Carry(A(12, 4), A(17, 4)) &&
                            p.GrabTreasure();
                 }});
    // 13 Splitter: a Splitter breaks the Two into Ones; a One and the Seven
    // around the Enzyme make an Eight.
    t.push_back({{"", "", "   x", "", "       2        4", "", "      V       6", "", "             z7", "", "  3"},
                 [A](Planner &p) {
                     if (!p.Carry(A(3, 2), A(7, 3)))
                         return false;
                     p.Key('U');
                     p.Tick(6);
                     return p.Carry(A(6, 3), A(12, 8)) && (p.Tick(3), true) && p.GrabTreasure();
                 }});
    // 14 Factory: beside the Sand it makes copies; eight around the Enzyme
    // make a One, and the One with the Seven an Eight.
    auto factoryRing = [](Planner &p, Square factory, Square enzyme, Square second) {
        // Copies appear around the Factory; every copy but one is carried
        // into the ring around the Enzyme.
        const std::vector<Square> ring = RingAround(enzyme);
        QSet<int> ringSet;
        for (const Square &s : ring)
            ringSet.insert(s.row * Columns + s.column);
        const auto spareSand = [factory, ringSet](Planner &p) -> std::optional<Square> {
            int loose = 0;
            Square spare{-1, -1};
            for (const BlockEntry &e : p.game().BlockLists(Sand))
                if (!ringSet.contains(e.square.row * Columns + e.square.column)) {
                    ++loose;
                    if (std::abs(e.square.column - factory.column) + std::abs(e.square.row - factory.row) > 1 ||
                        spare.column < 0)
                        spare = e.square;
                }
            return loose >= 2 ? std::optional(spare) : std::nullopt;
        };
        const Square rest{factory.column, factory.row + 3};
        if (!FillRingWithSand(p, ring, 3000, spareSand, [rest](Planner &p) { return p.WalkTo(rest); }))
            return false;
        p.Tick(3);
        Square drop;
        return p.DropBeside(second, drop, {One, Two, Four}, false) && p.Carry(enzyme, drop) &&
               (p.Tick(3), true) && p.GrabTreasure();
    };
    t.push_back({{"", "", "    s", "", "  f", "", "", "      V      z", "", "", "              z7"},
                 [A, factoryRing](Planner &p) {
                     return p.Carry(A(2, 4), A(4, 3)) && factoryRing(p, A(4, 3), A(13, 7), A(14, 10));
                 }});
    // 15 More about Factory: four Ones from four Enzymes and 32 Sand, then
    // Ones to Twos to a Four, and the Four with the other Four.
    t.push_back({{"", "", "    s     z", "", "  f", "", "      V", "", "", "", "                  4"},
                 [A](Planner &p) {
                     // The Factory beside the Sand; copies of the Enzyme come
                     // when it is moved beside the Enzyme for a while.
                     if (!p.Carry(A(2, 4), A(9, 2)))
                         return false;
                     // Wait for three more Enzymes around the Factory.
                     for (int t = 0; t < 3000 && int(p.game().BlockLists(Enzyme).size()) < 4; ++t)
                         p.Tick();
                     if (p.game().BlockLists(Enzyme).size() < 4)
                         return false;
                     // The Factory goes beside the Sand.
                     if (!p.Carry(A(9, 2), A(5, 2)))
                         return false;
                     // Each Enzyme is moved to a clear spot and ringed with Sand.
                     const Square spots[4] = {A(3, 14), A(7, 14), A(11, 14), A(15, 14)};
                     for (int i = 0; i < 4; ++i) {
                         Square enzymeAt{-1, -1};
                         for (const BlockEntry &e : p.game().BlockLists(Enzyme))
                             if (e.square.row < A(0, 12).row)
                                 enzymeAt = e.square;
                         if (enzymeAt.column < 0 || !p.Carry(enzymeAt, spots[i]))
                             return false;
                     }
                     // Sand above row 12 is loose; the last one that is not
                     // at the Factory is taken.
                     const int topRow = A(0, 12).row;
                     const Square kept = A(4, 2);
                     const auto looseSand = [topRow, kept](Planner &p) -> std::optional<Square> {
                         std::vector<Square> loose;
                         for (const BlockEntry &e : p.game().BlockLists(Sand))
                             if (e.square.row < topRow)
                                 loose.push_back(e.square);
                         if (loose.size() < 2)
                             return std::nullopt;
                         Square take = loose[0];
                         for (const Square &s : loose)
                             if (!(s == kept))
                                 take = s;
                         return take;
                     };
                     for (int i = 0; i < 4; ++i)
                         if (!FillRingWithSand(p, RingAround(spots[i]), 4000, looseSand,
                                               [rest = A(8, 6)](Planner &p) { return p.WalkTo(rest); }))
                             return false;
                     p.Tick(3);
                     return p.Merge(One) && p.Merge(Two) && p.Merge(Four) && p.GrabTreasure();
                 }});
    // 16 Factories in pairs: side by side they make Sand and Enzymes.
    t.push_back({{"", "", "  f", "", "", "        f", "", "      V", "", "", "", "              z7"},
                 [A, factoryRing](Planner &p) {
                     if (!p.Carry(A(8, 5), A(3, 2)))
                         return false;
                     // Wait for an Enzyme and a Sand, then part the pair.
                     for (int t = 0; t < 2000; ++t) {
                         if (!p.game().BlockLists(Sand).empty() && p.game().BlockLists(Enzyme).size() >= 2)
                             break;
                         p.Tick();
                     }
                     Square enzyme{-1, -1};
                     for (const BlockEntry &e : p.game().BlockLists(Enzyme))
                         if (e.square.row < A(0, 8).row)
                             enzyme = e.square;
                     if (enzyme.column < 0 || p.game().BlockLists(Sand).empty() || !p.Carry(enzyme, A(10, 7)))
                         return false;
                     const Square sand = p.game().BlockLists(Sand)[0].square;
                     // The second Factory goes beside the Sand; the first is
                     // taken away from it.
                     if (!p.Carry(A(3, 2), A(20, 2)))
                         return false;
                     Square drop;
                     if (!p.DropBeside(sand, drop, {Factory}, true))
                         return false;
                     Square other{-1, -1};
                     for (const BlockEntry &e : p.game().BlockLists(Factory))
                         if (!(e.square == A(20, 2)))
                             other = e.square;
                     if (!(other == drop) && !p.Carry(other, drop))
                         return false;
                     return factoryRing(p, drop, A(10, 7), A(14, 11));
                 }});
    // 17 Tractor: it pushes the Treasure out from between the houses.
    t.push_back({{"", "", "", "           H", "", "", "      V   t$", "", "", "           H"},
                 [](Planner &p) { return p.GrabTreasure(); }});
    // 18 Tractor: it pushes the Sponge past the houses; the Sponge takes
    // the Treasure and the Tractor brings it out.
    t.push_back({{"", "", "", "      HHHHH", "", "", "       $        t", "", "", "      HHHHH", "", "  V    o"},
                 [A](Planner &p) {
                     if (!p.Carry(A(7, 11), A(15, 6)))
                         return false;
                     QSet<int> row;
                     for (int c = 0; c < Columns; ++c)
                         row.insert(A(0, 6).row * Columns + c);
                     return p.StepAside(row) && p.GrabTreasure(900);
                 }});
    // 19 Confused Tractor: take the Sand away and it pushes the Treasure out.
    t.push_back({{"", "", "", "           H", "", "          s", "      V   T$", "", "", "           H"},
                 [A](Planner &p) {
                     return p.Carry(A(10, 5), A(4, 3)) && p.GrabTreasure();
                 }});
    // 20 Transformer: the One becomes a Sponge, and the Sponge frees the Treasure.
    t.push_back({{"", "", "              H", "", "  1    m      $    3", "    5", "      V       H    m   7", "", "",
                  "      x"},
                 [A](Planner &p) {
                     if (!TransformBeside(p, A(2, 4), A(7, 4),
                                          {One, Three, Five, Six, Seven, Sponge, Enzyme, Splitter, Factory}, true) ||
                         p.game().BlockLists(Sponge).empty())
                         return false;
                     return p.Carry(p.game().BlockLists(Sponge)[0].square, A(15, 4)) && p.GrabTreasure();
                 }});
    return t;
}

// --- The regular levels, composed by program ---

struct Composer {
    Design d;
    Dice &dice;
    std::vector<Script> steps;
    explicit Composer(Dice &dice) : dice(dice) {}

    // A free square with a margin, away from the edges.
    bool Spot(Square &s, int margin, int edge = 2)
    {
        for (int tries = 0; tries < 400; ++tries) {
            const int c = dice.Range(edge, Columns - 1 - edge), r = dice.Range(edge, Rows - 1 - edge);
            if (d.FreeArea(c, r, margin)) {
                s = {c, r};
                return true;
            }
        }
        return false;
    }
    void Put(Square s, int code, int reserve = 1)
    {
        d.Put(s.column, s.row, code);
        d.Reserve(s.column, s.row, reserve);
    }
    // A Treasure between two Enemy Houses in its column (its own square deadly).
    bool DangerTreasure(Square &t, int gapAbove, int gapBelow)
    {
        for (int tries = 0; tries < 200; ++tries) {
            if (!Spot(t, 2, 4))
                return false;
            if (t.row - gapAbove < 0 || t.row + gapBelow >= Rows)
                continue;
            if (!d.Free(t.column, t.row - gapAbove) || !d.Free(t.column, t.row + gapBelow))
                continue;
            Put(t, Treasure, 2);
            Put({t.column, t.row - gapAbove}, EnemyHouse, 1);
            Put({t.column, t.row + gapBelow}, EnemyHouse, 1);
            for (int r = t.row - gapAbove; r <= t.row + gapBelow; ++r)
                d.Reserve(t.column, r, 1);
            return true;
        }
        return false;
    }
};

// Puts a carried piece, optionally behind a gate that must be opened first.
bool PlacePiece(Composer &m, int code, Square &where, int gate)
{
    // A Three would take a ring's Enemies with it, a Five a gate's houses.
    if (code == Three)
        gate = 0;
    if (code == Five && gate == 2)
        gate = 1;
    if (gate == 0) {
        if (!m.Spot(where, 1))
            return false;
        m.Put(where, code, 1);
        return true;
    }
    if (!m.Spot(where, 3, 3))
        return false;
    const Square p = where;
    m.Put(p, code, 3);
    Square key;
    if (gate == 1) {
        // A ring of Enemies; a Three beside the top one opens it.
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if (dc || dr)
                    m.d.Put(p.column + dc, p.row + dr, Enemy);
        if (!m.Spot(key, 1))
            return false;
        m.Put(key, Three, 1);
        m.steps.insert(m.steps.begin(), [p, key](Planner &pl) {
            if (!pl.Carry(key, {p.column, p.row - 2}))
                return false;
            pl.StepAside({});
            pl.Tick(6);
            return pl.game().At(p.column, p.row - 1) == Empty;
        });
    } else {
        // Enemy Houses above and below, Enemies at the sides; a Five above opens it.
        m.d.Put(p.column, p.row - 1, EnemyHouse);
        m.d.Put(p.column, p.row + 1, EnemyHouse);
        m.d.Put(p.column - 1, p.row, Enemy);
        m.d.Put(p.column + 1, p.row, Enemy);
        if (!m.Spot(key, 1))
            return false;
        m.Put(key, Five, 1);
        m.steps.insert(m.steps.begin(), [p, key](Planner &pl) {
            if (!pl.Carry(key, {p.column, p.row - 2}))
                return false;
            pl.StepAside({});
            pl.Tick(6);
            return pl.game().At(p.column, p.row - 1) == Empty;
        });
    }
    return true;
}

// What no square beside a dropped Transformer may hold in a regular level:
// the blocks it would change as well.
const std::vector<int> TransformerShunned = {One,    Three,    Five,    Six,     Seven,          Sponge,
                                             Enzyme, Splitter, Factory, Tractor, ConfusedTractor};

enum Motif { MergeNumbers, EnzymeSum, SpongePull, TractorPush, SplitterSeven, FactorySand, TransformerSponge,
             TransformerTractor, FactorySeven, TractorSponge, MotifCount };

bool Compose(Composer &m, int motif, int gates, int hazards)
{
    Dice &dice = m.dice;
    auto gateFor = [&](int index) { return index < gates ? 1 + dice.Int(2) : 0; };
    switch (motif) {
    case MergeNumbers: {
        static const std::vector<std::vector<int>> sets = {
            {4, 4}, {2, 2, 4}, {2, 2, 2, 2}, {1, 1, 2, 4}, {1, 1, 1, 1, 4}, {1, 1, 2, 2, 2}};
        // Once gates have come in, now and then a ripe Eight behind a gate instead.
        if (gates > 0 && dice.Chance(35)) {
            Square s;
            if (!PlacePiece(m, Eight, s, 1 + dice.Int(2)))
                return false;
            break;
        }
        const auto &set = sets[dice.Int(int(sets.size()))];
        for (int i = 0; i < int(set.size()); ++i) {
            Square s;
            if (!PlacePiece(m, set[i], s, gateFor(i)))
                return false;
        }
        m.steps.push_back([](Planner &p) { return p.Merge(One) && p.Merge(Two) && p.Merge(Four); });
        break;
    }
    case EnzymeSum: {
        static const std::vector<std::vector<int>> sets = {{3, 5}, {1, 7}, {2, 6}, {3, 3, 2}, {5, 3}, {6, 2}, {7, 1}};
        const auto &set = sets[dice.Int(int(sets.size()))];
        Square e;
        if (!PlacePiece(m, Enzyme, e, gateFor(0)))
            return false;
        std::vector<Square> numbers;
        for (int i = 0; i < int(set.size()); ++i) {
            Square s;
            if (!PlacePiece(m, set[i], s, gateFor(i + 1)))
                return false;
            numbers.push_back(s);
        }
        m.steps.push_back([e, numbers](Planner &p) {
            // The Enzyme is carried to a clear square; the numbers go around it.
            Square hub{-1, -1};
            for (int r = 3; r < Rows - 3 && hub.column < 0; ++r)
                for (int c = 3; c < Columns - 3 && hub.column < 0; ++c) {
                    bool clear = true;
                    for (int dc = -2; dc <= 2; ++dc)
                        for (int dr = -2; dr <= 2; ++dr)
                            if (p.game().At(c + dc, r + dr) != Empty || !p.Safe(c + dc, r + dr))
                                clear = false;
                    if (clear)
                        hub = {c, r};
                }
            if (hub.column < 0 || !p.Carry(e, hub))
                return false;
            const Square around[3] = {{hub.column - 1, hub.row}, {hub.column + 1, hub.row}, {hub.column, hub.row + 1}};
            for (int i = 0; i < int(numbers.size()); ++i)
                if (!p.Carry(numbers[i], around[i]))
                    return false;
            p.Tick(3);
            return true;
        });
        break;
    }
    case SpongePull:
    case TransformerSponge: {
        Square t, s;
        if (!m.DangerTreasure(t, dice.Range(2, 4), dice.Range(2, 4)))
            return false;
        if (motif == SpongePull) {
            if (!PlacePiece(m, Sponge, s, gateFor(0)))
                return false;
        } else {
            Square tr;
            if (!PlacePiece(m, One, s, gateFor(0)) || !PlacePiece(m, Transformer, tr, gateFor(1)))
                return false;
            m.steps.push_back([s, tr](Planner &p) {
                return TransformBeside(p, s, tr, TransformerShunned) && p.game().At(s) == Sponge;
            });
        }
        const int side = dice.Chance(50) ? 1 : -1;
        m.steps.push_back([s, t, side](Planner &p) {
            return p.Carry(s, {t.column + side, t.row}) || p.Carry(s, {t.column - side, t.row});
        });
        break;
    }
    case TractorPush:
    case TransformerTractor: {
        Square t, tractor;
        if (!m.DangerTreasure(t, dice.Range(2, 5), dice.Range(2, 5)))
            return false;
        const int side = dice.Chance(50) ? 1 : -1;
        if (m.d.At(t.column - side, t.row) != Empty || m.d.At(t.column - 2 * side, t.row) != Empty)
            return false;
        if (motif == TractorPush) {
            if (!PlacePiece(m, Tractor, tractor, 0))
                return false;
        } else {
            Square tr;
            // Enemies around a new Tractor would confuse it: the Six stays out of rings.
            if (!PlacePiece(m, Six, tractor, 0) || !PlacePiece(m, Transformer, tr, gateFor(0)))
                return false;
            m.steps.push_back([tractor, tr](Planner &p) {
                return TransformBeside(p, tractor, tr, TransformerShunned) && p.game().At(tractor) == Tractor;
            });
        }
        m.steps.push_back([tractor, t, side](Planner &p) {
            const Square at{t.column - side, t.row};
            if (!p.Carry(tractor, at))
                return false;
            QSet<int> line;
            for (int c = 0; c < Columns; ++c)
                line.insert(t.row * Columns + c);
            return p.StepAside(line);
        });
        break;
    }
    case TractorSponge: {
        // A band of deadly columns around the Treasure; a Tractor on its row
        // outside the band, and a Sponge to feed it.
        Square t;
        for (int tries = 0;; ++tries) {
            if (tries > 200 || !m.Spot(t, 3, 6))
                return false;
            const int dir = t.column < Columns / 2 ? 1 : -1;
            const int tc = t.column + dir * 5;
            if (tc < 1 || tc > Columns - 2 || t.row < 4 || t.row > Rows - 5)
                continue;
            bool clear = true;
            for (int c = t.column - 2; c <= t.column + 2 && clear; ++c)
                for (int r = t.row - 3; r <= t.row + 3; ++r)
                    if (!m.d.Free(c, r))
                        clear = false;
            for (int c = std::min(t.column, tc) - 1; c <= std::max(t.column, tc) + 1 && clear; ++c)
                if (!m.d.Free(c, t.row))
                    clear = false;
            if (!clear)
                continue;
            for (int c = t.column - 2; c <= t.column + 2; ++c) {
                m.d.Put(c, t.row - 3, EnemyHouse);
                m.d.Put(c, t.row + 3, EnemyHouse);
                for (int r = t.row - 4; r <= t.row + 4; ++r)
                    m.d.Reserve(c, r, 1);
            }
            m.Put(t, Treasure, 1);
            m.Put({tc, t.row}, Tractor, 1);
            for (int c = std::min(t.column, tc) - 3; c <= std::max(t.column, tc) + 3; ++c)
                m.d.Reserve(c, t.row, 1);
            Square s;
            if (!PlacePiece(m, Sponge, s, gateFor(0)))
                return false;
            const Square feed{tc - dir, t.row};
            m.steps.push_back([s, feed, t](Planner &p) {
                if (!p.Carry(s, feed))
                    return false;
                QSet<int> line;
                for (int c = 0; c < Columns; ++c)
                    line.insert(t.row * Columns + c);
                return p.StepAside(line);
            });
            break;
        }
        break;
    }
    case SplitterSeven: {
        Square seven, enzyme, two, splitter;
        if (!m.Spot(seven, 2, 3))
            return false;
        m.Put(seven, Seven, 2);
        enzyme = {seven.column + 1, seven.row};
        m.d.Put(enzyme.column, enzyme.row, Enzyme);
        m.d.Reserve(enzyme.column, enzyme.row, 2);
        if (!PlacePiece(m, Two, two, 0) || !PlacePiece(m, Splitter, splitter, gateFor(0)))
            return false;
        m.steps.push_back([two, splitter, enzyme](Planner &p) {
            const Square above{two.column, two.row - 1};
            if (!p.Carry(splitter, above))
                return false;
            p.StepAside({});
            p.Tick(6);
            Square one{-1, -1};
            for (const BlockEntry &e : p.game().BlockLists(One))
                one = e.square;
            Square drop;
            if (one.column < 0 || !p.DropBeside(enzyme, drop, {One, Two, Three, Four, Five, Six}, false))
                return false;
            return p.Carry(one, drop) && (p.Tick(3), true);
        });
        break;
    }
    case FactorySand:
    case FactorySeven: {
        Square factory, source;
        if (motif == FactorySeven) {
            // A Transformer turns the Factory into a Seven; the Seven and a One
            // around an Enzyme make an Eight.
            Square tr, one, lone;
            if (!PlacePiece(m, Factory, factory, gateFor(0)) || !PlacePiece(m, Transformer, tr, gateFor(1)) ||
                !PlacePiece(m, One, one, 0) || !PlacePiece(m, Enzyme, lone, 0))
                return false;
            m.steps.push_back([factory, tr, one, lone](Planner &p) {
                Square drop;
                if (!p.DropBeside(factory, drop, {One, Three, Five, Six, Seven, Sponge, Enzyme, Splitter, Factory,
                                                  Tractor, ConfusedTractor}) ||
                    !p.Carry(tr, drop))
                    return false;
                p.StepAside({});
                p.Tick(6);
                if (p.game().At(factory) != Seven)
                    return false;
                Square d1, d2;
                if (!p.DropBeside(lone, d1, {One, Two, Four}, false) || !p.Carry(factory, d1))
                    return false;
                return p.DropBeside(lone, d2, {One, Two, Four, Seven}, false) && p.Carry(one, d2) &&
                       (p.Tick(3), true);
            });
            break;
        }
        Square seven;
        if (!m.Spot(seven, 2, 3))
            return false;
        m.Put(seven, Seven, 2);
        const Square second{seven.column + 1, seven.row};
        m.d.Put(second.column, second.row, Enzyme);
        m.d.Reserve(second.column, second.row, 2);
        Square enzyme;
        if (!PlacePiece(m, Factory, factory, gateFor(0)) || !PlacePiece(m, Enzyme, enzyme, 0) ||
            !m.Spot(source, 1))
            return false;
        m.Put(source, Sand, 1);
        m.steps.push_back([factory, enzyme, source, second](Planner &p) {
            Square beside;
            if (!p.DropBeside(source, beside, {Sand, Enzyme, Factory}) || !p.Carry(factory, beside))
                return false;
            // An open place for the ring.
            Square hub{-1, -1};
            for (int r = 3; r < Rows - 3 && hub.column < 0; ++r)
                for (int c = 3; c < Columns - 3 && hub.column < 0; ++c) {
                    bool clear = std::abs(c - beside.column) > 4 || std::abs(r - beside.row) > 4;
                    for (int dc = -2; dc <= 2 && clear; ++dc)
                        for (int dr = -2; dr <= 2; ++dr)
                            if (p.game().At(c + dc, r + dr) != Empty || !p.Safe(c + dc, r + dr))
                                clear = false;
                    if (clear)
                        hub = {c, r};
                }
            if (hub.column < 0 || !p.Carry(enzyme, hub))
                return false;
            const std::vector<Square> ring = RingAround(hub);
            QSet<int> ringSet;
            for (const Square &s : ring)
                ringSet.insert(s.row * Columns + s.column);
            // The last loose Sand outside the ring, while two are loose.
            const auto lastLoose = [ringSet](Planner &p) -> std::optional<Square> {
                std::vector<Square> loose;
                for (const BlockEntry &e : p.game().BlockLists(Sand))
                    if (!ringSet.contains(e.square.row * Columns + e.square.column))
                        loose.push_back(e.square);
                return loose.size() >= 2 ? std::optional(loose.back()) : std::nullopt;
            };
            if (!FillRingWithSand(p, ring, 4000, lastLoose,
                                  [ringSet](Planner &p) { return p.StepAside(ringSet); }))
                return false;
            p.Tick(3);
            if (p.game().At(hub) != One)
                return false;
            Square drop;
            return p.DropBeside(second, drop, {One, Two, Four}, false) && p.Carry(hub, drop) && (p.Tick(3), true);
        });
        break;
    }
    default: return false;
    }
    // Vud's start.
    Square v;
    if (!m.Spot(v, 1))
        return false;
    m.d.vud = v;
    m.d.Reserve(v.column, v.row, 1);
    // Hazards and decorations: Enemies, single houses, Sand, and the
    // confused blocks that stay confused where they stand.
    for (int i = 0; i < hazards; ++i) {
        Square h;
        if (!m.Spot(h, 1, 1))
            break;
        const int kind = dice.Int(10);
        if (kind < 4) {
            m.d.Put(h.column, h.row, Enemy);
        } else if (kind < 6) {
            m.d.Put(h.column, h.row, EnemyHouse);
        } else if (kind < 8) {
            m.d.Put(h.column, h.row, Sand);
        } else if (kind == 8 && m.d.FreeArea(h.column, h.row, 2)) {
            m.d.Put(h.column - 1, h.row, Sand);
            m.d.Put(h.column, h.row, ConfusedTractor);
            m.d.Put(h.column + 1, h.row, Sand);
        } else if (m.d.FreeArea(h.column, h.row, 2)) {
            m.d.Put(h.column - 1, h.row, Three);
            m.d.Put(h.column, h.row, ConfusedTransformer);
            m.d.Put(h.column + 1, h.row, Seven);
        }
        m.d.Reserve(h.column, h.row, 1);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory-vud-levels LEVEL_FILE REPLAY_FILE\n");
        return 2;
    }
    QStringList levelLines, replayLines;
    int failures = 0;

    // The tutorial.
    const std::vector<Tutorial> tutorials = Tutorials();
    for (int i = 0; i < int(tutorials.size()); ++i) {
        const QString key = LevelKey(TutorialSet, i + 1);
        const QString text = MapText(5, 4, tutorials[i].map);
        QString moves;
        std::uint32_t seed = 1;
        bool proved = false;
        for (; seed <= 20 && !proved; ++seed)
            proved = Prove(text, seed, tutorials[i].script, moves);
        --seed;
        if (!proved) {
            std::fprintf(stderr, "%s: the planned replay does not pass\n", qPrintable(key));
            ++failures;
            continue;
        }
        levelLines << key + text;
        replayLines << QString("%1 %2 %3").arg(key).arg(seed).arg(moves);
    }

    // The regular levels: each motif in turn, with more gates and hazards as
    // the numbers rise.
    Dice dice(20261213);
    QSet<QString> seen;
    static const int order[MotifCount] = {MergeNumbers, SpongePull,   EnzymeSum,  TractorPush,  SplitterSeven,
                                          TransformerSponge, FactorySand, TractorSponge, TransformerTractor,
                                          FactorySeven};
    for (int n = 1; n <= RegularLevels; ++n) {
        const int motif = order[(n - 1) % MotifCount];
        const int gates = n <= 20 ? 0 : n <= 50 ? (n % 2) : n <= 80 ? 1 : 2;
        const int hazards = 2 + n / 5;
        bool made = false;
        for (int attempt = 0; attempt < 400 && !made; ++attempt) {
            Composer m(dice);
            if (!Compose(m, motif, gates, hazards))
                continue;
            const QString text = m.d.Text();
            if (seen.contains(text) || WalkIn(text))
                continue;
            const std::vector<Script> steps = m.steps;
            const Script script = [steps](Planner &p) {
                for (const Script &s : steps)
                    if (!s(p))
                        return false;
                return p.GrabTreasure();
            };
            QString moves;
            const std::uint32_t seed = std::uint32_t(n);
            if (!Prove(text, seed, script, moves) || !moves.contains('P'))
                continue;
            seen.insert(text);
            const QString key = LevelKey(RegularSet, n);
            levelLines << key + text;
            replayLines << QString("%1 %2 %3").arg(key).arg(seed).arg(moves);
            made = true;
        }
        if (!made) {
            std::fprintf(stderr, "R%03d: no passable design found\n", n);
            ++failures;
        }
    }
    if (failures) {
        std::fprintf(stderr, "%d levels failed; nothing written\n", failures);
        return 1;
    }
    QString error;
    if (!WriteTextLines(QString::fromLocal8Bit(argv[1]), levelLines, &error) ||
        !WriteTextLines(QString::fromLocal8Bit(argv[2]), replayLines, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d levels written\n", int(levelLines.size()));
    return 0;
}
