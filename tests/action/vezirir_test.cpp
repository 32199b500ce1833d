/*
 * Tests the Vezirir game: the fixed maze, where a level's numbers are placed, which version and
 * how many right answers a level gets, and the events of arriving on a cell. It also covers Mr.
 * Ziruro's walk, reading the problem file with its error messages, the shipped problems and some
 * texts. Entry builds a problem from space-separated answers. Sample holds three versions of level
 * 01 and one of level 02. Scripted hands out given numbers before falling back to the program's
 * seeded generator. StraightCorridor tells whether an open cell is open on exactly two opposite
 * sides. Bare gives a level with every number cleared, so a test puts numbers and figures where it
 * needs them.
 */
#include "action/vezirir.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>

namespace {
VezirirEntry Entry(const QString &key, const QString &mission, const QString &right, const QString &wrong)
{
    // Answers are split on single spaces, so each answer is one word of the line.
    return {key, mission, right.split(' '), wrong.split(' ')};
}
std::vector<VezirirEntry> Sample()
{
    return {Entry("01A", "even numbers", "2 4 6 8 10 12 14", "1 3 5 7 9 11 13"),
            Entry("01B", "odd numbers", "1 3 5 7 9", "2 4 6 8 10 12"),
            Entry("01C", "even numbers", "20 22 24 26", "21 23 25 27 29 31"),
            Entry("02A", "prime numbers", "2 3 5 7 11 13 17", "4 6 8 9 10 12 14")};
}
// Scripted numbers first, then the program's generator.
RandomFn Scripted(std::vector<double> first, std::uint32_t seed = 1)
{
    // Reseeding makes the numbers after the scripted ones repeat from run to run.
    SeedRandom(seed);
    // The queue is shared, so the copy of the lambda kept by the game consumes the same numbers.
    auto queue = std::make_shared<std::deque<double>>(first.begin(), first.end());
    return [queue] {
        if (queue->empty())
            return Rnd();
        const double r = queue->front();
        queue->pop_front();
        return r;
    };
}
bool StraightCorridor(int c, int r)
{
    const bool l = VezirirOpen(c - 1, r), rt = VezirirOpen(c + 1, r), u = VezirirOpen(c, r - 1),
               d = VezirirOpen(c, r + 1);
    // A cell open on only one axis is a corridor; a corner or a junction fails both halves.
    return (l && rt && !u && !d) || (u && d && !l && !rt);
}
// A game on the sample entries with an empty board around the figures.
VezirirGame Bare()
{
    VezirirGame g(Sample());
    g.NewGame();
    // The draw 0.0 picks version A of level 1.
    g.StartVezirirLevel(1, Scripted({0.0}));
    g.ClearNumbers();
    // Mr. Ziruro is put at (14, 12), far from row 0, where the arrival tests work.
    g.PutZiruro(14, 12);
    return g;
}
} // namespace

TEST(VezirirMaze, OpenRingCentralBoxAndNoDeadEnds)
{
    // Row 0, row 12, column 0 and column 14 form an open ring around the board.
    for (int c = 0; c < VezirirColumns; ++c) {
        EXPECT_TRUE(VezirirOpen(c, 0));
        EXPECT_TRUE(VezirirOpen(c, 12));
    }
    for (int r = 0; r < VezirirRows; ++r) {
        EXPECT_TRUE(VezirirOpen(0, r));
        EXPECT_TRUE(VezirirOpen(14, r));
    }
    // The central block of columns 5 to 9 and rows 5 to 7 is all wall.
    for (int r = 5; r <= 7; ++r)
        for (int c = 5; c <= 9; ++c)
            EXPECT_TRUE(VezirirWall(c, r));
    int open = 0, straight = 0;
    for (int r = 0; r < VezirirRows; ++r)
        for (int c = 0; c < VezirirColumns; ++c) {
            if (!VezirirOpen(c, r))
                continue;
            ++open;
            int ways = 0;
            for (int d = 0; d < 4; ++d)
                ways += VezirirOpen(c + VezirirDx[d], r + VezirirDy[d]);
            // With at least two open neighbours, every open cell leads on from any way it is
            // entered.
            EXPECT_GE(ways, 2) << "dead end at " << c << "," << r;
            straight += StraightCorridor(c, r);
        }
    EXPECT_TRUE(VezirirOpen(4, 8));
    EXPECT_TRUE(VezirirOpen(10, 8));
    // Cells outside the board count as closed.
    EXPECT_FALSE(VezirirOpen(-1, 0));
    EXPECT_FALSE(VezirirOpen(15, 0));
    // Cells that are straight corridors: the top row between junctions, the
    // left column between rows 0 and 2, the wall-flanked ones of row 4.
    EXPECT_TRUE(StraightCorridor(1, 0));
    EXPECT_TRUE(StraightCorridor(0, 1));
    EXPECT_FALSE(StraightCorridor(0, 0)); // a corner
    EXPECT_FALSE(StraightCorridor(4, 0)); // a junction
    EXPECT_GT(straight, 30);
    EXPECT_GT(open, straight);
}

TEST(VezirirBoard, NumbersSitApartInStraightCorridors)
{
    VezirirGame g(Sample());
    g.NewGame();
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        // 1 + seed % 2 alternates between levels 2 and 1.
        ASSERT_EQ(g.StartVezirirLevel(1 + seed % 2, ProgramRandom()), VezirirGame::LevelStart::Started);
        const std::vector<VezirirPlacement> &p = g.Placements();
        ASSERT_EQ(p.size(), 10u) << seed;
        int right = 0;
        QSet<QString> texts;
        for (size_t i = 0; i < p.size(); ++i) {
            right += p[i].right;
            // Placement i is right exactly when i is below the count of right answers placed.
            EXPECT_EQ(p[i].right, i < size_t(g.RightPlaced())); // right ones first
            EXPECT_TRUE(StraightCorridor(p[i].column, p[i].row));
            EXPECT_FALSE(g.Square(p[i].column, p[i].row).ball);
            EXPECT_TRUE((p[i].right ? g.Entry().right : g.Entry().wrong).contains(p[i].text));
            texts.insert(p[i].text);
            // Each number stays at least two steps, counted along rows and columns, away from (4,
            // 8) and (10, 8).
            for (auto [c, r] : {std::pair{4, 8}, std::pair{10, 8}})
                EXPECT_GE(std::abs(p[i].column - c) + std::abs(p[i].row - r), 2);
        }
        EXPECT_EQ(texts.size(), 10u); // different answers (no answer is both)
        // Numbers never touch: no open cell has two numbers on it or beside it.
        for (int r = 0; r < VezirirRows; ++r)
            for (int c = 0; c < VezirirColumns; ++c) {
                if (!VezirirOpen(c, r))
                    continue;
                // A cell counts its own number and those of its open neighbours. At most 1 means
                // no two numbers are neighbours, and no two share an open neighbour.
                int near = g.Square(c, r).number;
                for (int d = 0; d < 4; ++d)
                    near += VezirirOpen(c + VezirirDx[d], r + VezirirDy[d])
                            && g.Square(c + VezirirDx[d], r + VezirirDy[d]).number;
                EXPECT_LE(near, 1) << seed << " at " << c << "," << r;
            }
        EXPECT_EQ(right, g.RightPlaced());
        EXPECT_GE(right, 4);
        // The count of right answers lies between 4 and 7, and never exceeds the right answers the
        // version has.
        EXPECT_LE(right, std::min<int>(7, g.Entry().right.size()));
        EXPECT_FALSE(g.Square(4, 8).ball);
        EXPECT_TRUE(g.Square(10, 8).ball);
    }
}

TEST(VezirirBoard, SevenRightMeansThreeWrongAndTheCountIsDrawnAgain)
{
    VezirirGame g(Sample());
    g.NewGame();
    // Version A (r = 0), then a count of 7.
    g.StartVezirirLevel(1, Scripted({0.0, 0.99}));
    EXPECT_EQ(g.LevelKey(), "01A");
    EXPECT_EQ(g.RightPlaced(), 7);
    ASSERT_EQ(g.Placements().size(), 10u);
    for (int i = 7; i < 10; ++i)
        EXPECT_FALSE(g.Placements()[i].right);
    // Version C holds four right answers: 7 and 6 are drawn again, 4 stands.
    g.StartVezirirLevel(1, Scripted({0.7, 0.99, 0.6, 0.1}));
    EXPECT_EQ(g.LevelKey(), "01C");
    EXPECT_EQ(g.RightPlaced(), 4);
    // Mr. Ziruro's direction is the last draw.
    VezirirGame h(Sample());
    h.StartVezirirLevel(2, Scripted({0.0, 0.0}));
    EXPECT_TRUE(h.ZiruroLastDirection() == DirLeft || h.ZiruroLastDirection() == DirUp);
}

TEST(VezirirBoard, VersionsAndLevels)
{
    VezirirGame g(Sample());
    const std::pair<double, const char *> draws[] = {{0.0, "01A"}, {0.34, "01B"}, {0.99, "01C"}};
    for (auto [r, key] : draws) {
        g.StartVezirirLevel(1, Scripted({r}));
        EXPECT_EQ(g.LevelKey(), key);
        EXPECT_EQ(g.Entry().key, key);
        // Setting up the board again draws new places but keeps the version chosen at the level's
        // start.
        g.SetUpVezirirBoard(ProgramRandom()); // a lost life keeps the version
        EXPECT_EQ(g.Entry().key, key);
    }
    // Sample has no level 3, so starting it reports that every level is done.
    EXPECT_EQ(g.StartVezirirLevel(3, Scripted({})), VezirirGame::LevelStart::AllLevelsDone);
    VezirirGame gap({Entry("01A", "x", "1 2 3 4", "5 6 7 8 9 10"), Entry("01C", "x", "1 2 3 4", "5 6 7 8 9 10")});
    // Level 01 has entries A and C here, and the draw 0.9 names 01B. Since no entry has that key,
    // the start reports NoEntry, and the key still reads 01B.
    EXPECT_EQ(gap.StartVezirirLevel(1, Scripted({0.9})), VezirirGame::LevelStart::NoEntry);
    EXPECT_EQ(gap.LevelKey(), "01B");
}

TEST(VezirirArrival, TheCasesOfArriving)
{
    struct Case {
        const char *name;
        bool onRight, onWrong;     // a number on the arrival cell
        // With a pending number, Vezirir first stands beside it at (2, 0) and the decision starts
        // before he steps on.
        int pendingRight;          // -1 none, 0 wrong, 1 right: a decision he walks away from
        int rightPlaced;
        int score;
        bool caught;
        VezirirGame::Event event;
    };
    // The ball is worth 10 and a right number 100. Walking away from a wrong number earns 110 on
    // top of the ball. Eating a wrong number, or walking away from a right one, gets him caught.
    const Case cases[] = {
        {"ball only", false, false, -1, 3, 10, false, VezirirGame::Event::None},
        {"eats a right number", true, false, -1, 3, 100, false, VezirirGame::Event::None},
        {"eats the last right number", true, false, -1, 1, 100, false, VezirirGame::Event::LevelWon},
        {"eats a wrong number", false, true, -1, 3, 0, true, VezirirGame::Event::None},
        {"walks away from a wrong number", false, false, 0, 3, 110, false, VezirirGame::Event::None},
        {"walks away from a right number", false, false, 1, 3, 10, true, VezirirGame::Event::None},
    };
    for (const Case &c : cases) {
        VezirirGame g = Bare();
        g.SetRightPlaced(c.rightPlaced);
        // Vezirir at (2, 0) beside a number at (1, 0); he steps right to (3, 0).
        g.PutVezirir(2, 0);
        if (c.pendingRight >= 0) {
            g.PutNumber(1, 0, "7", c.pendingRight == 1);
            g.ArriveAtCell(); // the ball of (2, 0) and the decision
            ASSERT_TRUE(g.DecisionPending()) << c.name;
            // Mr. Ziruro glides to the cell past the number, on the side away from Vezirir.
            for (int t = 0; t < VezirirGlideSteps; ++t)
                g.Tick(ProgramRandom());
            EXPECT_EQ(g.ZiruroColumn(), 0) << c.name; // just beyond the number
            EXPECT_EQ(g.ZiruroRow(), 0) << c.name;
        }
        const int before = g.Score();
        if (c.onRight || c.onWrong)
            g.PutNumber(3, 0, "8", c.onRight);
        // Putting Vezirir there does not score; ArriveAtCell judges the cell.
        g.PutVezirir(3, 0);
        const VezirirGame::Event e = g.ArriveAtCell();
        EXPECT_EQ(g.Score() - before, c.score) << c.name;
        EXPECT_EQ(g.Caught(), c.caught) << c.name;
        EXPECT_EQ(e, c.event) << c.name;
        EXPECT_FALSE(g.DecisionPending()) << c.name;
        EXPECT_FALSE(g.Square(3, 0).number) << c.name;
        if (c.pendingRight >= 0)
            EXPECT_FALSE(g.Square(1, 0).number) << c.name;
    }
}

TEST(VezirirArrival, ABesideNumberStartsADecisionAndBlocksKeysWhileHeGlides)
{
    VezirirGame g = Bare();
    g.PutNumber(5, 0, "9", true);
    // Of the two numbers beside (4, 0), the left one at (3, 0) becomes the decision.
    g.PutNumber(3, 0, "4", false); // left is looked at first
    g.PutVezirir(4, 0);
    g.ArriveAtCell();
    ASSERT_TRUE(g.DecisionPending());
    EXPECT_EQ(g.PendingColumn(), 3);
    EXPECT_TRUE(g.ZiruroToNumber());
    EXPECT_FALSE(g.StartMove(DirDown)); // keys wait while he glides to it
    g.Tick(ProgramRandom());
    EXPECT_EQ(g.FlashIndex(), 16);
    for (int t = 1; t < VezirirGlideSteps; ++t)
        g.Tick(ProgramRandom());
    // The glide ends at (2, 0), the cell past the number at (3, 0).
    EXPECT_FLOAT_EQ(g.ZiruroX(), 2 * VezirirCell);
    EXPECT_FLOAT_EQ(g.ZiruroY(), 0);
    const float x = g.ZiruroX();
    for (int t = 0; t < 50; ++t)
        g.Tick(ProgramRandom());
    EXPECT_FLOAT_EQ(g.ZiruroX(), x); // he waits for the decision
    // Once the glide is over, keys move Vezirir again.
    EXPECT_TRUE(g.StartMove(DirDown));
}

TEST(VezirirArrival, OnceCaughtNoOtherDecisionStarts)
{
    // Numbers three cells apart on row 0: he leaves the right one at (1, 0)
    // for (3, 0), beside the wrong one at (4, 0). Caught, he must not be
    // sent to a decision on (4, 0); Mr. Ziruro comes for him.
    VezirirGame g = Bare();
    g.SetRightPlaced(3);
    g.PutNumber(1, 0, "6", true);
    g.PutNumber(4, 0, "5", false);
    g.PutVezirir(2, 0);
    g.ArriveAtCell();
    ASSERT_EQ(g.PendingColumn(), 1);
    for (int t = 0; t < VezirirGlideSteps; ++t)
        g.Tick(ProgramRandom());
    // Walking away from the right number at (1, 0) gets him caught on reaching (3, 0).
    ASSERT_TRUE(g.StartMove(DirRight));
    VezirirGame::Event e = VezirirGame::Event::None;
    for (int t = 0; t < VezirirMoveSteps; ++t)
        e = g.Tick(ProgramRandom());
    EXPECT_EQ(g.VezirirColumn(), 3);
    EXPECT_TRUE(g.Caught());
    EXPECT_FALSE(g.DecisionPending());
    EXPECT_TRUE(g.Square(4, 0).number); // untouched
    EXPECT_FALSE(g.ZiruroToNumber());
    // The catch ends in 300 ticks at Vezirir, who may still walk meanwhile.
    int ticks = 1; // the arrival's tick was the glide's first
    // The cap of 400 ends the loop should the catch never come.
    while (e != VezirirGame::Event::Eaten && ticks < 400) {
        e = g.Tick(ProgramRandom());
        ++ticks;
    }
    EXPECT_EQ(e, VezirirGame::Event::Eaten);
    EXPECT_EQ(ticks, VezirirCatchSteps);
    EXPECT_FLOAT_EQ(g.ZiruroX(), g.VezirirX());
    EXPECT_FLOAT_EQ(g.ZiruroY(), g.VezirirY());
}

TEST(VezirirWalk, MrZiruroNeverStepsOnVezirirNorIntoWalls)
{
    VezirirGame g = Bare();
    SeedRandom(9);
    g.PutVezirir(0, 0);
    g.PutZiruro(1, 0);
    int moved = 0;
    for (int t = 0; t < 20000; ++t) {
        g.Tick(ProgramRandom());
        // He is checked only at rest, since while gliding he sits between cells.
        if (!g.ZiruroGliding()) {
            const int c = g.ZiruroColumn(), r = g.ZiruroRow();
            ASSERT_TRUE(VezirirOpen(c, r)) << t;
            ASSERT_FALSE(c == 0 && r == 0) << t;
            // At rest his x is exactly that of his column.
            ASSERT_FLOAT_EQ(g.ZiruroX(), c * VezirirCell);
            ++moved;
        }
    }
    EXPECT_GT(moved, 100);
    // Mr. Ziruro walking on his own never catches Vezirir; only the decisions above do.
    EXPECT_FALSE(g.Caught());
}

TEST(VezirirFileReader, SoundAndDamagedFiles)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QString error; // "" for a sound file
        size_t entries;
    };
    // Three problems of three lines each: key and mission, right answers, wrong answers.
    const QByteArray good = "01A even numbers\r\n2 4 6 8\r\n1 3 5 7 9 11\r\n01B odd numbers\r\n1 3 5 7\r\n"
                            "2 4 6 8 10 12\r\n02A primes\r\n2 3 5 7\r\n4 6 8 9 10 12\r\n";
    const Case cases[] = {
        {"sound", good, "", 3},
        {"lines ending in LF alone", QByteArray(good).replace("\r\n", "\n"), "", 3},
        {"no line end at the end", good.left(good.size() - 2), "", 3},
        {"empty", "", "Vezirir.txt is damaged: line 1: there are no problem entries.", 0},
        {"three right answers", "01A x\r\n2 4 6\r\n1 3 5 7 9 11\r\n",
         "Vezirir.txt is damaged: line 2: at least 4 different right answers are needed.", 0},
        {"a repeated right answer", "01A x\r\n2 4 6 6 8\r\n1 3 5 7 9 11\r\n",
         "Vezirir.txt is damaged: line 2: the right answer \"6\" is repeated.", 0},
        {"five wrong answers", "01A x\r\n2 4 6 8\r\n1 3 5 7 9\r\n",
         "Vezirir.txt is damaged: line 3: at least 6 different wrong answers are needed.", 0},
        {"a repeated wrong answer", "01A x\r\n2 4 6 8\r\n1 3 5 7 9 9\r\n",
         "Vezirir.txt is damaged: line 3: the wrong answer \"9\" is repeated.", 0},
        {"right and wrong at once", "01A x\r\n2 4 6 8\r\n1 3 5 7 9 8\r\n",
         "Vezirir.txt is damaged: line 3: \"8\" is both a right and a wrong answer.", 0},
        {"a gap in the versions", good.left(good.indexOf("01B")) + "01C odd\r\n1 3 5 7\r\n2 4 6 8 10 12\r\n",
         "Vezirir.txt is damaged: line 4: level 01 has version C where version B should come next.", 0},
        {"cut short", good.left(good.size() - 16),
         "Vezirir.txt is damaged: line 8: the file ends in the middle of a problem.", 0},
        {"a bad key", "1A x\r\n2 4 6 8\r\n1 3 5 7 9 11\r\n",
         "Vezirir.txt is damaged: line 1: a problem begins with a two-digit level, a version letter, a space and the "
         "mission.", 0},
        {"a level split in two", good + "01C odd\r\n1 3 5 7\r\n2 4 6 8 10 12\r\n",
         "Vezirir.txt is damaged: line 10: level 01 has version C where version A should come next.", 0},
    };
    for (const Case &c : cases) {
        const VezirirFile f = ReadVezirirFile(c.bytes);
        EXPECT_EQ(f.error, c.error) << c.name;
        EXPECT_EQ(f.entries.size(), c.entries) << c.name;
    }
    const VezirirFile f = ReadVezirirFile(good);
    EXPECT_EQ(f.entries[1].key, "01B");
    EXPECT_EQ(f.entries[1].mission, "odd numbers");
    EXPECT_EQ(f.entries[1].wrong.size(), 6);
}

TEST(VezirirContent, EveryProblemFitsItsMission)
{
    QFile file(ShippedContentFolder() + "/Vezirir.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Every LF is preceded by a CR when the two counts agree.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // CR LF throughout
    const VezirirFile f = ReadVezirirFile(bytes);
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    ASSERT_EQ(f.entries.size(), 60u);
    auto prime = [](int n) {
        if (n < 2)
            return false;
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return true;
    };
    auto root = [](int n, int k) {
        // The k-th root is rounded and raised back to k; n is a perfect power only if that gives n
        // exactly.
        const int r = static_cast<int>(std::lround(std::pow(n, 1.0 / k)));
        return static_cast<int>(std::lround(std::pow(r, k))) == n;
    };
    auto power = [](int n, int b) {
        // Dividing out b until 1 remains accepts 1 itself and every power of b.
        while (n > 1 && n % b == 0)
            n /= b;
        return n == 1;
    };
    auto rule = [&](const QString &mission) -> std::function<bool(int)> {
        // The last word of the mission supplies k for "multiples of", "factors of" and "powers
        // of"; for other missions it goes unused.
        const int k = mission.section(' ', -1).toInt();
        if (mission == "even numbers") return [](int n) { return n % 2 == 0; };
        if (mission == "odd numbers") return [](int n) { return n % 2 == 1; };
        if (mission.startsWith("multiples of ")) return [k](int n) { return n % k == 0; };
        if (mission.startsWith("factors of ")) return [k](int n) { return k % n == 0; };
        if (mission == "square numbers") return [&](int n) { return root(n, 2); };
        if (mission == "cube numbers") return [&](int n) { return root(n, 3); };
        if (mission == "prime numbers") return prime;
        // n is triangular exactly when 8n + 1 is a square: 10 gives 81.
        if (mission == "triangular numbers") return [&](int n) { return root(8 * n + 1, 2); };
        if (mission.startsWith("powers of ")) return [&, k](int n) { return power(n, k); };
        if (mission == "Fibonacci numbers")
            return [&](int n) { return root(5 * n * n + 4, 2) || root(5 * n * n - 4, 2); };
        if (mission == "palindromes")
            return [](int n) {
                const QString s = QString::number(n);
                return std::equal(s.begin(), s.end(), s.rbegin());
            };
        if (mission == "numbers whose digits add up to 10")
            return [](int n) { return n % 10 + n / 10 % 10 + n / 100 == 10; };
        // An unknown mission gives no rule, and the assertion after it fails.
        return nullptr;
    };
    // The lowest and highest allowed answer for each of the 15 levels, in order.
    const std::pair<int, int> ranges[15] = {{1, 30},  {1, 60},   {1, 99},   {1, 999}, {2, 60},
                                            {1, 60},  {1, 120},  {1, 999},  {1, 999}, {1, 200},
                                            {60, 200}, {10, 999}, {10, 999}, {1, 180}, {200, 999}};
    for (const VezirirEntry &e : f.entries) {
        const int level = e.key.left(2).toInt();
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 15);
        const auto fits = rule(e.mission);
        ASSERT_TRUE(fits) << e.mission.toStdString();
        const auto [low, high] = ranges[level - 1];
        EXPECT_GE(e.right.size(), 7) << e.key.toStdString();
        EXPECT_LE(e.right.size(), 12) << e.key.toStdString();
        EXPECT_GE(e.wrong.size(), 6) << e.key.toStdString();
        EXPECT_LE(e.wrong.size(), 12) << e.key.toStdString();
        for (const QString &a : e.right) {
            const int n = a.toInt();
            EXPECT_TRUE(n >= low && n <= high && fits(n)) << e.key.toStdString() << " " << a.toStdString();
        }
        int close = 0;
        for (const QString &a : e.wrong) {
            const int n = a.toInt();
            EXPECT_TRUE(n >= low && n <= high && !fits(n)) << e.key.toStdString() << " " << a.toStdString();
            bool near = false;
            // A wrong answer is close when some number within 2 of it lies in the level's range
            // and fits the mission.
            for (int d = -2; d <= 2; ++d)
                near = near || (n + d >= low && n + d <= high && fits(n + d));
            close += near;
        }
        // At least half the wrong answers must be close: with 6 wrong answers, 3.
        EXPECT_GE(2 * close, e.wrong.size()) << e.key.toStdString();
    }
    // The missions of a level in turn.
    EXPECT_EQ(f.entries[0].mission, "even numbers");
    EXPECT_EQ(f.entries[1].mission, "odd numbers");
    EXPECT_EQ(f.entries[2].mission, "even numbers");
    EXPECT_EQ(f.entries[8].mission, "multiples of 6");
    EXPECT_EQ(f.entries[11].mission, "multiples of 9");
}

TEST(VezirirTexts, MissionAndAdjectives)
{
    EXPECT_EQ(VezirirMissionText("odd numbers"), "Vezirir, your mission is to eat all of the odd numbers on the board.");
    const QStringList words = QString(GlitchAdjectives).split(' ');
    EXPECT_EQ(words.size(), 20);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(words.contains(GlitchAdjective()));
    // Numbers of one or two characters get size 15, three characters 12, and the word "seven" 10.
    EXPECT_EQ(VezirirNumberFontSize("7"), 15);
    EXPECT_EQ(VezirirNumberFontSize("77"), 15);
    EXPECT_EQ(VezirirNumberFontSize("777"), 12);
    EXPECT_EQ(VezirirNumberFontSize("seven"), 10);
}
