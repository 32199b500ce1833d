#include "common/files.h"
#include "common/rtf.h"
#include "puzzles/binary.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

TEST(BinaryBits, ToolsAsATable)
{
    struct Case {
        const char *bits;
        int tool, position;
        const char *result;
    } cases[] = {
        {"0101", 1, 1, "1101"},  {"0101", 1, 4, "0100"},
        {"0101", 2, 4, "0110"},  {"0111", 2, 4, "1000"},
        {"1111", 2, 4, "0000"}, // the carry off the top is lost
        {"1011", 2, 2, "1111"},  {"1111", 2, 2, "0011"}, // adding at a middle bit carries left only
        {"0100", 3, 4, "0011"},  {"0000", 3, 4, "1111"}, // the borrow beyond the top is lost
        {"1000", 3, 1, "0000"},  {"0010", 3, 2, "1110"},
        {"0110", 4, 0, "1001"},  {"0011", 5, 0, "1001"},
        {"1001", 6, 0, "0011"},  {"0011", 7, 0, "1100"},
        {"101", 8, 1, "101"}, {"101", 1, 4, "101"}, // no such tool or bit: nothing changes
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApplyToolToBitString(c.bits, c.tool, c.position), c.result)
            << c.bits << " tool " << c.tool << " at " << c.position;
}

TEST(BinaryBits, ValuesCostsAndNames)
{
    EXPECT_EQ(ValueOfBitString("0000000000"), 0);
    EXPECT_EQ(ValueOfBitString("1111111111"), 1023);
    EXPECT_EQ(ValueOfBitString("0110"), 6);
    EXPECT_EQ(CostForNumBits(3), 10);
    EXPECT_EQ(CostForNumBits(10), 218);
    EXPECT_EQ(CostForNumBits(2), 0);
    EXPECT_EQ(BinaryToolName(1), "Toggle one bit");
    EXPECT_EQ(BinaryToolName(7), "Reverse bit order");
    EXPECT_EQ(CostOfSolution("1174", {5, 6, 7, 8, 9, 5, 6}), 5 + 5 + 6 + 8);
}

TEST(BinaryBits, EasiestSolutionIsTheCheapest)
{
    const BinaryCosts even{5, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(EasiestSolution(6, "0110", 3, even), "");
    EXPECT_EQ(EasiestSolution(7, "0110", 3, even), "1"); // toggle the last bit, found first
    EXPECT_EQ(EasiestSolution(9, "0110", 3, even), "4");
    EXPECT_EQ(EasiestSolution(9, "0110", 0, even), "[none]");
    // Toggle all and reverse both do it in one; an equal cost keeps the first found.
    EXPECT_EQ(EasiestSolution(12, "0011", 3, {5, 9, 9, 9, 9, 9, 9}), "4");
    EXPECT_EQ(EasiestSolution(12, "0011", 3, {9, 9, 9, 9, 9, 9, 4}), "7");
    // Two cheap toggles beat one dear tool.
    EXPECT_EQ(EasiestSolution(5, "0110", 3, {2, 9, 9, 9, 9, 9, 9}), "11");
    EXPECT_EQ(EasiestSolution(1, "00", 1, even), "1");
    EXPECT_EQ(EasiestSolution(5, "00", 4, even), "[none]"); // two bits never reach 5
}

TEST(BinaryPuzzleString, ReadsLocksInFileOrderAndTools)
{
    // 2 × 2 rooms from (0, 1): two vertical locks, then two horizontal ones.
    const QString full = QString("2201") + "  5101       " + " 120110      " + "  0001       " + "  3011       " +
                         "002102" + "117";
    const auto p = ParseBinaryPuzzle(full);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->startRow, 1);
    ASSERT_EQ(p->locks.size(), 4u);
    EXPECT_TRUE(p->locks[1].vertical);
    EXPECT_EQ(p->locks[1].row, 1);
    EXPECT_EQ(p->locks[1].target, 12);
    EXPECT_EQ(p->locks[1].bits, "0110");
    EXPECT_FALSE(p->locks[2].vertical);
    EXPECT_EQ(p->locks[3].column, 1);
    EXPECT_EQ(p->locks[3].bits, "011");
    ASSERT_EQ(p->tools.size(), 3u);
    EXPECT_EQ(p->tools[2].tool, 7);
    EXPECT_EQ(FormatBinaryPuzzle(*p), full);

    for (const QString &bad : {QString("22"), QString("2221") + full.mid(4), full.left(30), full + "1",
                               full.left(4) + "  5 101      " + full.mid(17), full + "208", full + "028"})
        EXPECT_FALSE(ParseBinaryPuzzle(bad).has_value()) << bad.toStdString();
}

TEST(BinaryPuzzleString, TargetsAreCappedAt999)
{
    BinaryPuzzle p;
    p.width = 2;
    p.height = 1;
    p.locks.push_back({true, 1, 0, 1000, "1111101000"});
    const QString text = FormatBinaryPuzzle(p);
    EXPECT_EQ(text, "2100999" "1111101000");
    EXPECT_EQ(ParseBinaryPuzzle(text)->locks[0].target, 999);
}

namespace {
// 2 × 1 rooms from the left one: one lock (target 1, bits "01": equal already);
// tool 0 (toggle) lies in the start room, tool 1 (toggle) in the far room.
BinaryPuzzle TwoRooms()
{
    return *ParseBinaryPuzzle(QString("2100") + "  101        " + "001" + "101" + "001");
}
} // namespace

TEST(BinaryBoardPlay, ALockEqualAtLoadOpensOnlyAfterATool)
{
    BinaryBoard board;
    board.Load(TwoRooms());
    EXPECT_TRUE(board.Reachable(0, 0));
    EXPECT_FALSE(board.Reachable(1, 0));
    EXPECT_FALSE(board.Open(0));
    EXPECT_TRUE(board.Usable(0));
    EXPECT_FALSE(board.CanPickUp(1)); // it lies in a grey room
    EXPECT_FALSE(board.UseTool(1, 0, 1));
    ASSERT_TRUE(board.UseTool(0, 0, 1)); // "01" to "11"
    EXPECT_EQ(board.Bits(0), "11");
    EXPECT_FALSE(board.Open(0));
    EXPECT_FALSE(board.UseTool(0, 0, 1)); // used up
    ASSERT_TRUE(board.UseTool(2, 0, 1)); // back to "01": equal, and now it opens
    EXPECT_TRUE(board.Open(0));
    EXPECT_TRUE(board.Reachable(1, 0));
    EXPECT_TRUE(board.Solved());
    EXPECT_FALSE(board.Usable(0));
    EXPECT_TRUE(board.CanPickUp(1));
}

TEST(BinaryBoardPlay, SpecialPuzzleIsWellFormedAndCostsAreItsOwn)
{
    std::uint32_t state = 12345;
    const auto random = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    };
    for (auto [w, h, bits, extras] : {std::array<int, 4>{2, 3, 3, 5}, {3, 2, 4, 2}, {2, 2, 3, 0}}) {
        int cost = 0;
        const QString text = SpecialPuzzle(w, h, bits, 1, extras, random, &cost);
        const auto p = ParseBinaryPuzzle(text);
        ASSERT_TRUE(p.has_value()) << text.toStdString();
        EXPECT_EQ(int(p->locks.size()), (w - 1) * h + w * (h - 1));
        EXPECT_GE(int(p->tools.size()), w * h - 1 + extras); // at least one tool a lock opened
        EXPECT_GT(cost, 0);
        for (const BinaryLock &l : p->locks) {
            EXPECT_GE(l.bits.size(), bits);
            EXPECT_LE(l.bits.size(), bits + 1);
            EXPECT_NE(ValueOfBitString(l.bits), l.target); // every lock needs a tool
        }
    }
}

TEST(BinaryBoardPlay, SolvableOnlyWithTheToolsOfReachedRooms)
{
    EXPECT_TRUE(BinarySolvable(TwoRooms())); // two toggles from the start room
    // One toggle in the start room, the second behind the lock.
    EXPECT_FALSE(BinarySolvable(*ParseBinaryPuzzle(QString("2100") + "  101        " + "001" + "101")));
    std::uint32_t state = 99;
    const auto random = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(BinarySolvable(*ParseBinaryPuzzle(SpecialPuzzle(2, 3, 3, 1, 0, random))));
}

TEST(BinaryBits, ValueArithmeticMatchesTheBitText)
{
    // The solver works on numbers; every tool at every bit must agree with
    // the text for every string of one to six bits.
    for (int n = 1; n <= 6; ++n)
        for (int value = 0; value < (1 << n); ++value) {
            const QString bits = QString::number(value, 2).rightJustified(n, '0');
            for (int tool = 1; tool <= 7; ++tool)
                for (int position = 1; position <= n; ++position)
                    ASSERT_EQ(BinaryValueAfterTool(value, n, tool, position),
                              ValueOfBitString(ApplyToolToBitString(bits, tool, position)))
                        << bits.toStdString() << " tool " << tool << " at " << position;
        }
}

TEST(BinaryBoardPlay, SolvabilityTakesToolsInTheRightOrder)
{
    // Three rooms in a row, starting in the middle. The left lock (100, target
    // 5) opens with a toggle or an add; the right one (011, target 1) only with
    // a toggle, and the add lies behind it. Spending the one toggle on the
    // left lock first gets stuck, so the search has to come back.
    const QString middle = QString("3110") + "  5100       " + "  1011       ";
    struct Case {
        QString puzzle;
        bool solvable;
    } cases[] = {
        {middle + "101202", true},
        {middle + "101002", false}, // the add lies behind the left lock instead
        {middle + "101", false},
        {middle + "101102", true}, // both in the start room
        // A lock already at its target needs a tool that keeps it there or
        // comes back to it: a reversal of a palindrome does.
        {QString("2100") + "  5101       " + "007", true},
        {QString("2100") + "  5101       " + "001", false},
        {QString("2100") + "  5101       " + "001001", true}, // there and back
        {QString("2100") + "  5101       " + "005005005", true}, // three rotations come round
        {QString("2100") + "  5101       " + "005005", false},
    };
    for (const Case &c : cases) {
        const auto p = ParseBinaryPuzzle(c.puzzle);
        ASSERT_TRUE(p.has_value()) << c.puzzle.toStdString();
        EXPECT_EQ(BinarySolvable(*p), c.solvable) << c.puzzle.toStdString();
    }
}

namespace {
QByteArray ShippedBinary() { return ReadWholeFile(ShippedContentFolder() + "/BinaryPuz.txt").value_or(QByteArray()); }
} // namespace

TEST(BinaryPuzzleFile, ShippedFileGrowsAndEveryPuzzleIsSolvable)
{
    const PuzzleCheck check = CheckBinaryFile(ShippedBinary(), "BinaryPuz.txt");
    EXPECT_TRUE(check.ok) << check.lines.join("\n").toStdString();
    ASSERT_FALSE(check.lines.isEmpty());
    EXPECT_EQ(check.lines.last(), "BinaryPuz.txt: 101 puzzles, all solved");
    const BinaryFile file = ParseBinaryFile(ShippedBinary());
    EXPECT_TRUE(file.damaged.empty());
    ASSERT_EQ(file.puzzles.size(), 101u);
    EXPECT_EQ(file.puzzles.begin()->first, 1);
    EXPECT_EQ(file.puzzles.rbegin()->first, 101);
    const BinaryPuzzle &first = file.puzzles.at(1), &last = file.puzzles.at(101);
    EXPECT_EQ(first.width * first.height, 4);
    EXPECT_EQ(last.width, 5);
    EXPECT_EQ(last.height, 4);
    EXPECT_EQ(first.locks[0].bits.size(), 3);
    for (const BinaryLock &l : last.locks)
        EXPECT_EQ(l.bits.size(), 8);
    for (int n = 2; n <= 101; ++n)
        EXPECT_GE(file.puzzles.at(n).width * file.puzzles.at(n).height,
                  file.puzzles.at(n - 1).width * file.puzzles.at(n - 1).height);
}

TEST(BinaryPuzzleFile, CheckNamesEachDamagedLineOfTheShippedFile)
{
    QStringList lines = SplitTextLines(ShippedBinary());
    ASSERT_EQ(lines.size(), 101);
    lines[4].chop(20);                                   // a lock cut short
    lines[9] = lines[9].left(3) + lines[2].mid(3);       // puzzle 3 again
    lines[20] = lines[20].left(4 + 13 * 4 + 3);          // 2 x 2 rooms and no tools at all
    const PuzzleCheck check = CheckBinaryFile(JoinTextLines(lines), "BinaryPuz.txt");
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.lines, QStringList({"line 5: " + lines[4] + ": not a puzzle line",
                                        "line 10: " + lines[9] + ": duplicate of line 3",
                                        "line 21: " + lines[20] + ": unsolvable"}));
}

TEST(BinaryPuzzleFile, LastLineOfANumberWinsAndDamageIsNamed)
{
    const BinaryFile file = ParseBinaryFile("0012100  101        001101001\r\n"
                                            "0072100  1 01       001\r\n" // a blank among the bits
                                            "0022100  3011       001\r\n"
                                            "0022100  0011       001004\r\n"
                                            "\r\n");
    ASSERT_EQ(file.puzzles.size(), 2u);
    EXPECT_EQ(file.puzzles.at(2).locks[0].target, 0); // the later line of number 2
    EXPECT_EQ(file.puzzles.at(2).tools.size(), 2u);
    EXPECT_EQ(file.damaged, std::vector<int>{7});
    const PuzzleCheck check = CheckBinaryFile("0012100  101        001101001\r\n"
                                              "0022100  101        001101001\r\n"
                                              "0032100  101        001\r\n",
                                              "BinaryPuz.txt");
    EXPECT_EQ(check.lines, QStringList({"line 2: 0022100  101        001101001: duplicate of line 1",
                                        "line 3: 0032100  101        001: unsolvable"}));
}

TEST(BinaryHelp, TheShippedTopicReadsWholeWithItsExample)
{
    const RtfDocument help = ParseRtf(ReadWholeFile(ShippedContentFolder() + "/BinaryB.rtf").value_or(""));
    const QString text = help.PlainText();
    EXPECT_TRUE(text.startsWith("Binary Bewilderment")) << text.toStdString();
    for (int tool = 1; tool <= 7; ++tool)
        EXPECT_TRUE(text.contains(BinaryToolName(tool))) << tool;
    EXPECT_TRUE(text.contains("A worked example"));
    EXPECT_FALSE(text.contains('\\')); // no control word left over as text
    // The example's steps are the tools' own arithmetic.
    EXPECT_EQ(ApplyToolToBitString("011", 2, 3), "100");
    EXPECT_EQ(ApplyToolToBitString("100", 1, 3), "101");
    EXPECT_EQ(ApplyToolToBitString("011", 4, 0), "100");
}
