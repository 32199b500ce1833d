/*
 * Tests the number-trees puzzle logic in layers: how one operation's result is shown as text, how
 * three operations combine in each of the five tree styles, how solutions are rated, written out
 * and hinted, and how the shipped puzzle file is parsed, checked and picked from. Num and Frac
 * build operands by hand, so a case can start from a fraction or from a value whose text was cut.
 * ShippedNumberTrees reads the real content file, so several tests check the puzzles that ship and
 * not invented ones. The file format they rely on is a "Level n" line followed by 1000 puzzle
 * lines per level, each being four digits and then the goal.
 */
#include "common/files.h"
#include "common/rtf.h"
#include "puzzles/numbertrees.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {
// Builds a set operand from a plain number. Its text is PrintedValue cut to five characters, so
// 1.0f / 3, printed as "0.3333333", shows "0.333".
TreeValue Num(float v)
{
    TreeValue t;
    t.Unset = false;
    t.Value = v;
    t.Text = PrintedValue(v).left(5);
    return t;
}

// Builds a fraction operand: the float value comes from Num, then the parts are kept and the text
// is replaced by "n/d", so Frac(8, 3) shows "8/3" and not the cut decimal "2.666".
TreeValue Frac(int n, int d)
{
    TreeValue t = Num(float(n) / float(d));
    t.IsFraction = true;
    t.Numerator = float(n);
    t.Denominator = float(d);
    t.Text = QString("%1/%2").arg(n).arg(d);
    return t;
}

QByteArray ShippedNumberTrees()
{
    // An unreadable file gives an empty array, which ParseNumberTreesFile refuses (see the empty
    // case at the end of the damaged-file test), so the tests that assert file.good stop there.
    return ReadWholeFile(ShippedContentFolder() + "/NumberTrees.txt").value_or(QByteArray());
}

// The en dash and division sign that the written-out solutions use in place of ASCII - and /.
const QString Minus = QString(QChar(0x2013)), Divide = QString(QChar(0x00F7));
} // namespace

// Seven significant digits, never an exponent: 12345678 rounds to "12345680", 24.000006 to
// "24.00001", 1e-7 prints as "0.0000001", and -0 prints as plain "0".
TEST(NumberTrees, PrintedValueHasSevenDigitsAndNoExponent)
{
    struct Case {
        float value;
        const char *text;
    } cases[] = {
        {0.0f, "0"},          {-0.0f, "0"},          {24.000006f, "24.00001"}, {1.0f / 3, "0.3333333"},
        {-2.5f, "-2.5"},      {100000.0f, "100000"}, {1234567.0f, "1234567"},  {12345678.0f, "12345680"},
        {0.0005f, "0.0005"},  {1e-7f, "0.0000001"}, {99999.5f, "99999.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintedValue(c.value), c.text) << c.value;
}

// The display rules for one node: fractions are reduced (2/4 gives "1/2"), and a fraction stays
// one only while its text has five characters or fewer. Results of 100000 or more, below -9999, or
// too small to show in five characters give "Error". A negative base with a fractional exponent
// shows a whole imaginary root such as "2i", or "Error". An unset operation, an unset operand or a
// failed operand gives empty text.
TEST(NumberTrees, NodeTexts)
{
    // A default-constructed value, unlike Num, is unset, which makes the node's text empty.
    const TreeValue unset;
    struct Case {
        TreeValue a, b;
        int op;
        const char *text;
    } cases[] = {
        {Num(1), Num(3), OpDivide, "1/3"},
        {Num(2), Num(4), OpDivide, "1/2"},
        {Num(4), Num(2), OpDivide, "2"},
        {Num(7), Num(0), OpDivide, "Error"},
        {Num(9), Num(7), OpMinus, "2"},
        {Num(3), Num(8), OpMinus, "-5"},
        {Frac(1, 3), Frac(1, 6), OpPlus, "1/2"},
        {Frac(1, 3), Num(3), OpTimes, "1"},
        {Num(3), Frac(8, 3), OpMinus, "1/3"},
        {Num(8), Frac(1, 3), OpDivide, "24"},
        {Num(7), Num(999), OpDivide, "7/999"},       // five characters: still a fraction
        {Num(10), Num(999), OpDivide, "0.010"},      // six: a plain number
        {Num(1), Num(1000), OpDivide, "0.001"},      // parts too long to tidy
        {Num(10000), Num(10), OpTimes, "Error"},     // 100000
        {Num(1), Num(2000), OpDivide, "Error"},      // 0.0005
        {Num(1), Num(-200), OpDivide, "Error"},      // -0.005
        {Num(-9000), Num(1000), OpMinus, "Error"},   // below -9999
        {Num(99999), Num(0), OpPlus, "99999"},
        {Num(2), Num(3), OpPower, "8"},
        {Num(2), Num(-1), OpPower, "1/2"},
        {Num(-2), Num(-1), OpPower, "-1/2"},
        {Frac(2, 3), Num(-2), OpPower, "9/4"},
        {Frac(1, 2), Num(2), OpPower, "1/4"},
        {Frac(1, 2), Frac(1, 2), OpPower, "0.707"},
        {Num(-4), Frac(1, 2), OpPower, "2i"},
        {Num(-4), Frac(3, 2), OpPower, "-8i"},
        {Num(-1), Frac(1, 2), OpPower, "i"},
        {Num(-100), Frac(1, 2), OpPower, "10i"},
        {Num(-2), Frac(1, 2), OpPower, "Error"},     // 1.414214i is too long to show
        {Num(-8), Frac(1, 3), OpPower, "Error"},     // no real cube root by powers
        {Num(0), Num(-1), OpPower, "Error"},         // 1 over 0: infinite
        {Num(9), Num(9), OpPower, "Error"},
        {Num(0), Num(0), OpPower, "1"},
        {Num(1), Num(2), OpUnset, ""},
        {unset, Num(2), OpPlus, ""},
        {TreeValue(Num(1)), ApplyOperation(Num(7), Num(0), OpDivide), OpPlus, ""}, // a failed operand
    };
    // On failure, the message spells out the operation that was tried, for example "7 / 0".
    for (const Case &c : cases)
        EXPECT_EQ(ApplyOperation(c.a, c.b, c.op).Text, c.text)
            << c.a.Text.toStdString() << " " << OperatorSymbol(c.op).toStdString() << " " << c.b.Text.toStdString();
}

// Each style fixes the bracketing. With digits a, b, c, d: style 0 is ((a op0 b) op1 c) op2 d,
// style 1 is a op2 (b op1 (c op0 d)), style 2 is (a op1 (b op0 c)) op2 d, style 3 is a op2 ((b op0
// c) op1 d), and style 4 is (a op0 b) op2 (c op1 d). P, Q and R are the texts of the op0, op1 and
// op2 nodes.
TEST(NumberTrees, TreesOfEachShape)
{
    struct Case {
        int style, d0, d1, d2, d3, op0, op1, op2;
        const char *p, *q, *r;
    } cases[] = {
        {0, 1, 2, 3, 4, OpPlus, OpTimes, OpMinus, "3", "9", "5"},                 // ((1 + 2) × 3) – 4
        {1, 8, 3, 8, 3, OpDivide, OpMinus, OpDivide, "8/3", "1/3", "24"},       // 8 ÷ (3 – (8 ÷ 3))
        {1, 5, 7, 1, 1, OpMinus, OpDivide, OpPlus, "0", "Error", ""},           // 5 + (7 ÷ (1 – 1))
        {2, 2, 5, 3, 4, OpMinus, OpTimes, OpPower, "2", "4", "256"},            // (2 × (5 – 3)) ^ 4
        {3, 6, 1, 5, 2, OpMinus, OpPower, OpDivide, "-4", "16", "3/8"},         // 6 ÷ ((1 – 5) ^ 2)
        {4, 1, 5, 1, 2, OpMinus, OpDivide, OpPower, "-4", "1/2", "2i"},         // (1 – 5) ^ (1 ÷ 2)
        {4, 1, 2, 3, 4, OpPlus, OpUnset, OpTimes, "3", "", ""},
    };
    for (const Case &c : cases) {
        // A failed node passes its failure upward: in the third case Q is "Error" and R is empty.
        const TreeNodes t = TestTree(c.style, c.d0, c.d1, c.d2, c.d3, c.op0, c.op1, c.op2);
        EXPECT_EQ(t.P.Text, c.p) << "style " << c.style;
        EXPECT_EQ(t.Q.Text, c.q) << "style " << c.style;
        EXPECT_EQ(t.R.Text, c.r) << "style " << c.style;
    }
    EXPECT_EQ(FormatSolution(0, 1, 2, 3, 4, OpPlus, OpTimes, OpMinus), "((1 + 2) " + QString(QChar(0x00D7)) + " 3) " + Minus + " 4");
    EXPECT_EQ(FormatSolution(1, 8, 3, 8, 3, OpDivide, OpMinus, OpDivide), "8 " + Divide + " (3 " + Minus + " (8 " + Divide + " 3))");
    // Operation code 0 writes out as +, so in these three calls only the brackets differ between
    // the styles.
    EXPECT_EQ(FormatSolution(2, 1, 2, 3, 4, 0, 0, 0), "(1 + (2 + 3)) + 4");
    EXPECT_EQ(FormatSolution(3, 1, 2, 3, 4, 0, 0, 0), "1 + ((2 + 3) + 4)");
    EXPECT_EQ(FormatSolution(4, 1, 2, 3, 4, 0, 0, 0), "(1 + 2) + (3 + 4)");
}

// RateSolution works from the operations and the three node texts. Plain sums of small whole
// numbers rate 1 and a × rates 2. Bigger intermediate values, negatives, added fractions, negative
// bases or exponents, and decimal results raise the rating, up to 8 for the irrational "1.414".
TEST(NumberTrees, RatingsOfSolutions)
{
    struct Case {
        int style, op0, op1, op2;
        const char *p, *q, *r;
        int rating;
    } cases[] = {
        {0, OpPlus, OpPlus, OpPlus, "3", "6", "10", 1},
        {0, OpPlus, OpTimes, OpPlus, "3", "9", "13", 2},
        {0, OpPlus, OpTimes, OpPlus, "30", "60", "61", 3},
        {0, OpPlus, OpPlus, OpPlus, "3", "-1", "2", 5},
        {0, OpPlus, OpPlus, OpPlus, "3", "6", "-101", 6},
        {0, OpDivide, OpPlus, OpPlus, "1/3", "4/3", "7/3", 6},          // a fraction added to
        {4, OpPlus, OpPlus, OpDivide, "1/3", "3", "1/9", 5},
        {4, OpPlus, OpPlus, OpPower, "2", "1/2", "1.414", 8},
        {4, OpPlus, OpPlus, OpPower, "-4", "2", "16", 6},             // a negative base
        {4, OpPlus, OpPlus, OpPower, "2", "-1", "1/2", 7},            // a negative exponent
        {0, OpDivide, OpTimes, OpPlus, "1/101", "3/101", "2", 7},
        {0, OpPlus, OpPlus, OpPlus, "3", "6", "Error", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RateSolution(c.style, c.op0, c.op1, c.op2, c.p, c.q, c.r), c.rating) << c.p << " " << c.q << " " << c.r;
}

// Each line is four digits followed by the goal, which may be imaginary ("2i"). An unsolvable or
// malformed line gives an empty solution, a rating of -1 and an empty hint. A solvable line gets a
// hint naming the first operation of its simplest solution.
TEST(NumberTrees, SolverRatingAndHint)
{
    struct Case {
        const char *line;
        QString solution;
        int rating;
        QString hint;
    } cases[] = {
        {"338824", "8 " + Divide + " (3 " + Minus + " (8 " + Divide + " 3))", 6, "Start with 8 " + Divide + " 3."},
        {"117724", "", -1, ""},
        {"123410", "((1 + 2) + 3) + 4", 1, "Start with 1 + 2."},
        {"15122i", "(1 " + Minus + " 5) ^ (1 " + Divide + " 2)", 7, "Start with 1 " + Minus + " 5."}, // an imaginary goal
        // Goals no root can show (found by the fuzzer, which saw every tree searched).
        {"3829\uFFFDs27", "", -1, ""},
        {"1547.", "", -1, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SimplestSolution(c.line), c.solution) << c.line;
        EXPECT_EQ(RatePuzzle(c.line), c.rating) << c.line;
        EXPECT_EQ(HintForPuzzle(c.line), c.hint) << c.line;
    }
}

// The shown text may be cut to five characters while ExactTreeValue keeps the exact value. For
// example, (4 ^ 8 + 3) / 6 is 65539/6, about 10923.17, which shows "10923". The exact text is
// empty for irrational or imaginary values, for 0 ^ 0, for failed trees and for parts too big for
// 64 bits.
TEST(NumberTrees, ExactValuesOfTreesBesideTheirTexts)
{
    struct Case {
        const char *tree;
        int style, d0, d1, d2, d3, op0, op1, op2;
        const char *shown, *exact;
    } cases[] = {
        {"((4 ^ 8) + 3) / 6: the text cut to five characters", 0, 4, 8, 3, 6, OpPower, OpPlus, OpDivide, "10923",
         "65539/6"},
        {"8 / (3 - (8 / 3))", 1, 8, 3, 8, 3, OpDivide, OpMinus, OpDivide, "24", "24"},
        {"6 / ((1 - 5) ^ 2)", 3, 6, 1, 5, 2, OpMinus, OpPower, OpDivide, "3/8", "3/8"},
        {"(2 / 3) ^ (1 - 3)", 4, 2, 3, 1, 3, OpDivide, OpMinus, OpPower, "9/4", "9/4"},
        {"((1 / 3) x 3) x 1", 0, 1, 3, 3, 1, OpDivide, OpTimes, OpTimes, "1", "1"},
        {"(8 / 2) ^ (1 / 2): a whole square root", 4, 8, 2, 1, 2, OpDivide, OpDivide, OpPower, "2", "2"},
        {"(8 x 1) ^ (1 / 3): a whole cube root", 4, 8, 1, 1, 3, OpTimes, OpDivide, OpPower, "2", "2"},
        {"(2 x 1) ^ (1 / 2): irrational", 4, 2, 1, 1, 2, OpTimes, OpDivide, OpPower, "1.414", ""},
        {"(1 - 5) ^ (1 / 2): imaginary", 4, 1, 5, 1, 2, OpMinus, OpDivide, OpPower, "2i", ""},
        {"(3 - 3) ^ (1 - 1): 0 to the power 0", 4, 3, 3, 1, 1, OpMinus, OpMinus, OpPower, "1", ""},
        {"5 + (7 / (1 - 1))", 1, 5, 7, 1, 1, OpMinus, OpDivide, OpPlus, "", ""},
        {"(9 / 8) ^ (4 x 5): parts beyond 64 bits", 4, 9, 8, 4, 5, OpDivide, OpTimes, OpPower, "10.54", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TestTree(c.style, c.d0, c.d1, c.d2, c.d3, c.op0, c.op1, c.op2).R.Text, c.shown) << c.tree;
        EXPECT_EQ(ExactTreeValue(c.style, c.d0, c.d1, c.d2, c.d3, c.op0, c.op1, c.op2), c.exact) << c.tree;
    }
}

TEST(NumberTrees, CheckRefusesAPuzzleWhoseSimplestSolutionIsNotExact)
{
    // The puzzle's goal "10923" is only the cut text of the exact 65539/6, which the check
    // exposes.
    const CheckedSolution cut = CheckSimplestSolution("483610923");
    EXPECT_EQ(cut.solution, "((4 ^ 8) + 3) " + Divide + " 6");
    EXPECT_EQ(cut.exactRoot, "65539/6");
    // SolvedExactly fails here because the exact value differs from the goal, and for 117724
    // because there is no solution at all.
    EXPECT_FALSE(SolvedExactly("483610923"));
    EXPECT_TRUE(SolvedExactly("338824"));
    EXPECT_FALSE(SolvedExactly("117724")) << "no solution at all";
    const PuzzleCheck check =
        CheckNumberTreesFile(JoinTextLines({"Level 1", "483610923", "832311585", "123410"}), "N.txt");
    EXPECT_FALSE(check.ok);
    const QStringList expected = {
        "line 2: 483610923: the simplest solution ((4 ^ 8) + 3) " + Divide + " 6 is exactly 65539/6",
        "line 3: 832311585: the simplest solution 8 ^ (3 " + Divide + " (2 " + Divide
            + " 3)) is not a whole number or a fraction",
    };
    EXPECT_EQ(check.lines, expected);
}

// Every shipped puzzle must be solved exactly. A failure reports the count and at most five
// examples.
TEST(NumberTrees, ShippedPuzzlesAreSolvedExactly)
{
    const NumberTreesFile file = ParseNumberTreesFile(ShippedNumberTrees());
    ASSERT_TRUE(file.good);
    QStringList notExact;
    for (const QStringList &level : file.levels)
        for (const QString &line : level)
            if (!SolvedExactly(line))
                notExact << line;
    EXPECT_TRUE(notExact.isEmpty()) << notExact.size() << " puzzles, such as "
                                    << notExact.mid(0, 5).join(", ").toStdString();
}

// For a level that shows only the goal, the same goal may appear no more often than its fair share
// of the 1000 puzzles, and no less than the share rounded down. For the last level, the key is
// instead the sorted digits.
TEST(NumberTrees, ShippedLevelsWhereOnlyTheGoalOrOnlyTheDigitsShowRepeatEvenly)
{
    const NumberTreesFile file = ParseNumberTreesFile(ShippedNumberTrees());
    ASSERT_TRUE(file.good);
    for (int level = 8; level <= NumberTreesLevels; ++level) {
        // Levels 8 to 10 show only the goal, level 11 only the digits.
        std::map<QString, int> times;
        for (const QString &line : file.levels[level - 1]) {
            QString digits = line.left(4);
            // Sorting makes 3838 and 8833 count as the same digit multiset.
            std::sort(digits.begin(), digits.end());
            ++times[level == NumberTreesLevels ? digits : line.mid(4)];
        }
        // fewest starts at the largest possible count, so the first key always lowers it.
        int most = 0, fewest = NumberTreesPerLevel;
        for (const auto &[what, n] : times) {
            most = std::max(most, n);
            fewest = std::min(fewest, n);
        }
        // Rounds the division up. With 3 distinct goals, fair = (1000 + 2) / 3 = 334, and the
        // lower bound at 256 is 1000 / 3 = 333.
        const int fair = (NumberTreesPerLevel + int(times.size()) - 1) / int(times.size());
        EXPECT_LE(most, fair) << "level " << level << ": " << times.size() << " different";
        if (level < NumberTreesLevels) // a multiset such as 6666 has fewer digit orders than its share
            EXPECT_GE(fewest, NumberTreesPerLevel / int(times.size())) << "level " << level;
    }
}

// A draw d picks puzzle level × 1000 + d × 1000, so 0.5 gives 3500 and 0.001 gives 3001 on level
// 3. A shown puzzle causes another draw. Once every puzzle of the level is shown, that level's
// marks are cleared and the pick starts over.
TEST(NumberTrees, PickingSkipsShownPuzzlesAndStartsOverWhenAllWereShown)
{
    ShownPuzzles shown;
    std::vector<double> draws = {0.5, 0.5, 0.001};
    size_t next = 0;
    // The draws repeat through the vector, and next counts how many have been used.
    const RandomFn random = [&] { return draws[next++ % draws.size()]; };
    EXPECT_EQ(PickUnplayedPuzzle(3, shown, random), 3500);
    shown.Mark(3500);
    EXPECT_EQ(PickUnplayedPuzzle(3, shown, random), 3001); // 3500 again, then 3001
    for (int i = 3000; i < 4000; ++i)
        shown.Mark(i);
    shown.Mark(4001);
    // Restarts the draws so that the pick after the level is cleared uses 0.5 again.
    next = 0;
    EXPECT_EQ(PickUnplayedPuzzle(3, shown, random), 3500);
    EXPECT_TRUE(shown.Shown(4001)); // the other levels keep their marks
}

// Puzzle numbers run from 1000 (level 1, first puzzle) to 11999 (level 11, last puzzle), and
// anything outside gives "". The check writes two lines per level (its rating range, then its
// count of distinct digit sets or goals) plus one total, which makes 23 lines. Index 17 is
// therefore level 9's second line and index 21 is level 11's.
TEST(NumberTrees, ShippedFileIsSolvedAndFiledByRating)
{
    const QByteArray bytes = ShippedNumberTrees();
    const NumberTreesFile file = ParseNumberTreesFile(bytes);
    ASSERT_TRUE(file.good);
    EXPECT_EQ(file.GetPuzzle(999), "");
    EXPECT_EQ(file.GetPuzzle(12000), "");
    EXPECT_EQ(file.GetPuzzle(1000), file.levels[0][0]);
    // Level 11 is all 24s, so its last puzzle's goal is "24".
    EXPECT_EQ(file.GetPuzzle(11999).mid(4), "24");
    const PuzzleCheck check = CheckNumberTreesFile(bytes, "NumberTrees.txt");
    EXPECT_TRUE(check.ok) << check.lines.mid(0, 20).join("\n").toStdString();
    ASSERT_EQ(check.lines.size(), 23);
    EXPECT_EQ(check.lines[0], "Level 1: 1000 puzzles, rated 1 to 1");
    EXPECT_TRUE(check.lines[1].startsWith("Level 1: ")) << check.lines[1].toStdString();
    EXPECT_TRUE(check.lines[1].endsWith(" different digit sets")) << check.lines[1].toStdString();
    EXPECT_TRUE(check.lines[17].startsWith("Level 9: 1000 different goals, ")) << check.lines[17].toStdString();
    EXPECT_TRUE(check.lines[21].startsWith("Level 11: 1 different goal, ")) << check.lines[21].toStdString();
    EXPECT_EQ(check.lines.last(), "NumberTrees.txt: 11000 puzzles, all solved");
}

TEST(NumberTrees, DamagedFileIsRefusedAndCheckNamesEachFault)
{
    QStringList lines = SplitTextLines(ShippedNumberTrees());
    // 11 levels × (1 heading + 1000 puzzles) = 11011 lines. The edits below use 0-based indexes,
    // while the check reports 1-based line numbers.
    ASSERT_EQ(lines.size(), 11011);
    lines[0] = "Level one";
    lines[5] = "12x45";
    lines[7] = lines[3];
    // Index 1001 is the "Level 2" heading, so index 1002 is level 2's first puzzle.
    lines[1002] = "117724";           // no solution
    lines[1003] = "123410";           // rated 1 on level 2
    // Keeping exactly two whole levels means the check lists only the planted faults. The
    // duplicate is reported against its first occurrence.
    const QByteArray damaged = JoinTextLines(lines.mid(0, 2002)); // the first two levels
    EXPECT_FALSE(ParseNumberTreesFile(damaged).good);
    const PuzzleCheck check = CheckNumberTreesFile(damaged, "NumberTrees.txt");
    EXPECT_FALSE(check.ok);
    const QStringList expected = {
        "line 1: Level one: not \"Level 1\"",
        "line 6: 12x45: not a puzzle line",
        "line 8: " + lines[3] + ": duplicate of line 4",
        "line 1003: 117724: unsolvable",
        "line 1004: 123410: rated 1, outside 2 to 2",
    };
    EXPECT_EQ(check.lines, expected);

    // 5000 lines stop partway through level 5, so parsing is refused. Checking the 1001-line file
    // reports only the line count.
    QStringList shortFile = SplitTextLines(ShippedNumberTrees()).mid(0, 5000);
    EXPECT_FALSE(ParseNumberTreesFile(JoinTextLines(shortFile)).good);
    const PuzzleCheck shortCheck = CheckNumberTreesFile(JoinTextLines(shortFile.mid(0, 1001)), "N.txt");
    EXPECT_FALSE(shortCheck.ok);
    EXPECT_EQ(shortCheck.lines, QStringList{"N.txt: 1000 puzzles in 1001 lines, 11000 puzzles in 11011 lines needed"});
    EXPECT_FALSE(ParseNumberTreesFile(QByteArray()).good);
}

// The help file's plain text must quote what the solver really produces for 338824, and must use
// the same node texts as ApplyOperation.
TEST(NumberTrees, HelpWorksTheSolversOwnExample)
{
    const auto rtf = ReadWholeFile(ShippedContentFolder() + "/NumberT.rtf");
    ASSERT_TRUE(rtf.has_value());
    const QString text = ParseRtf(*rtf).PlainText();
    EXPECT_TRUE(text.contains("Written out, the answer is " + SimplestSolution("338824") + " = 24.")) << text.toStdString();
    for (const char *node : {"8/3", "1/3", "1 ÷ 3 shows 1/3", "(1 – 5) ^ (1 ÷ 2) shows 2i"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(node))) << node;
}
