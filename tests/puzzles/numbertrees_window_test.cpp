/*
 * Drives the number-trees window through its test accessors: timers are held, the content folder
 * is temporary, and every dialog is answered OK, with typed_ given to input prompts such as the
 * puzzle number that Choose asks for. WriteNumberTrees copies the shipped puzzle file into the
 * folder with chosen puzzles replaced, so a test can fix the exact digits and goal it plays.
 * DragToLeaf repeats the pick-up, move and drop sequence the mouse makes. The tests cover the
 * level list and the puzzle remembered for each level, the operation chooser, digit dragging,
 * delayed praise after a solve, levels with hidden digits, the hint and answer buttons, and a
 * damaged file.
 */
#include "common/dialogs.h"
#include "common/files.h"
#include "common/settings.h"
#include "platform/units.h"
#include "puzzles/frmNumberTrees.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>
#include <map>

namespace {
// The shipped NumberTrees.txt with some puzzles replaced, by number.
void WriteNumberTrees(const TempAppFolder &folder, const std::map<int, QString> &puzzles)
{
    QStringList lines = SplitTextLines(ReadWholeFile(ShippedContentFolder() + "/NumberTrees.txt").value_or(""));
    for (const auto &[number, line] : puzzles) {
        // Each level takes 1001 lines, its heading first. Puzzle 3005 is therefore level 3, index
        // 5, at line (3 - 1) × 1001 + 1 + 5 = 2008.
        const int level = number / 1000, i = number % 1000;
        lines[(level - 1) * 1001 + 1 + i] = line;
    }
    folder.Write("NumberTrees.txt", JoinTextLines(lines));
}

// Drags digit label `label` so that its corner ends up `offset` from leaf `leaf`'s.
void DragToLeaf(frmNumberTrees &w, int label, int leaf, QPointF offset = QPointF(200, -300))
{
    // Picking up fails while a chooser is open, which makes the helper stop the test at that
    // point.
    ASSERT_TRUE(w.PickUpDigit(label));
    w.MoveDigit(label, QPointF(3000, 3000));
    // The label's corner lands at the given offset from the leaf's corner. (200, -300) lands on
    // the leaf, while (0, 450) is just too far away.
    w.MoveDigit(label, w.LeafCorner(leaf) + offset);
    w.DropDigit(label);
}

class NumberTreesWindow : public ::testing::Test
{
protected:
    std::vector<QString> Messages() const { return MessagesSeen(answers_); }
    HeldTimers held_;
    TempAppFolder folder_;
    QString typed_ = "3005";
    // Every dialog gets idOK. Input prompts also get typed_, so a test sets typed_ before clicking
    // Choose to pick a puzzle or enter a bad number.
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        return DialogAnswer{idOK, r.kind == DialogRequest::Kind::Input ? typed_ : QString()};
    }};
};
} // namespace

// Each level remembers its own puzzle in the setting "NumberTreesLevel<n>". Choosing puzzle 3005
// moves the list to level 3, and a stored number that belongs to another level is replaced by a
// fresh pick. The remembered puzzles survive closing and setting the window up again.
TEST_F(NumberTreesWindow, ChosenPuzzleIsRememberedUnderItsOwnLevel)
{
    WriteNumberTrees(folder_, {});
    frmNumberTrees &w = TheWindow<frmNumberTrees>();
    w.SetUp();
    ASSERT_TRUE(w.IsShown());
    EXPECT_EQ(w.LevelList().count(), 11);
    EXPECT_EQ(w.LevelList().itemText(0), "Level 1: Just + and -");
    EXPECT_EQ(w.LevelList().itemText(3), "Level 4: +, -, x, " + QString(QChar(0x00F7)) + " and ^");
    EXPECT_EQ(w.LevelList().itemText(10), "Level 11: All 24's");
    const int first = w.PuzzleNumber();
    EXPECT_EQ(first / 1000, 1);
    EXPECT_EQ(ReadSetting("NumberTreesLevel1", ""), QString::number(first));
    EXPECT_TRUE(w.HintButton().isHidden());

    w.ChooseButton().click();
    EXPECT_EQ(w.PuzzleNumber(), 3005);
    EXPECT_EQ(w.LevelList().currentIndex(), 2);
    EXPECT_EQ(w.PuzzleNumberLabel().text(), "Puzzle number: 3005");
    EXPECT_EQ(ReadSetting("NumberTreesLevel3", ""), "3005");
    EXPECT_EQ(ReadSetting("NumberTreesLevel1", ""), QString::number(first));
    const QString line = ParseNumberTreesFile(folder_.Read("NumberTrees.txt")).GetPuzzle(3005);
    // The four digit labels show the puzzle line's first four characters, and the goal label shows
    // the rest.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.DigitLabel(i).text(), line.mid(i, 1));
    EXPECT_EQ(w.GoalLabel().text(), line.mid(4));

    // Level 3 allows up to ÷: the chooser greys ^ and refuses it.
    w.OpenOperationChooser(0);
    ASSERT_FALSE(w.OperationChooser().isHidden());
    // On level 3, ^ (chooser index 4) is greyed with #c0c0c0 while ÷ (index 3) is still offered in
    // #0000ff.
    EXPECT_TRUE(w.ChooseOperationLabel(4).styleSheet().contains("#c0c0c0"));
    EXPECT_TRUE(w.ChooseOperationLabel(3).styleSheet().contains("#0000ff"));
    w.ClickOperation(1); // ignored while the chooser is open
    EXPECT_EQ(w.Operation(1), OpUnset);
    EXPECT_FALSE(w.ChooseOperation(OpPower));
    EXPECT_FALSE(w.OperationChooser().isHidden());
    EXPECT_TRUE(w.ChooseOperation(OpDivide));
    EXPECT_EQ(w.Operation(0), OpDivide);
    EXPECT_EQ(w.OperationLabel(0).text(), QString(QChar(0x00F7)));
    EXPECT_TRUE(w.OperationChooser().isHidden());
    // Left clicks step through the allowed ones and back to +.
    std::vector<int> steps;
    // Starting from unset, five clicks give 0, 1, 2, 3 and then 0 again, because level 3 stops
    // before ^.
    for (int k = 0; k < 5; ++k) {
        w.ClickOperation(1);
        steps.push_back(w.Operation(1));
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 0}));

    // 12000 is past the last puzzle, 11999, and "30x5" is not a number. Both are refused with a
    // message and the puzzle stays.
    typed_ = "12000";
    w.ChooseButton().click();
    typed_ = "30x5";
    w.ChooseButton().click();
    EXPECT_EQ(Messages(), (std::vector<QString>{"Invalid puzzle number: 12000", "Invalid puzzle number: 30x5"}));
    EXPECT_EQ(w.PuzzleNumber(), 3005);

    WriteSetting("NumberTreesLevel2", "3005"); // not a puzzle of level 2: passed over
    w.LevelList().setCurrentIndex(1);
    EXPECT_EQ(w.PuzzleNumber() / 1000, 2);
    EXPECT_EQ(ReadSetting("NumberTreesLevel2", ""), QString::number(w.PuzzleNumber()));
    w.LevelList().setCurrentIndex(0); // level 1's own puzzle again
    EXPECT_EQ(w.PuzzleNumber(), first);
    w.close();
    w.SetUp(); // and across runs
    EXPECT_EQ(w.PuzzleNumber(), first);
    w.LevelList().setCurrentIndex(2);
    EXPECT_EQ(w.PuzzleNumber(), 3005);
    w.close();
}

// Puzzle 1000 becomes digits 1 2 3 4 with goal 10. In style 0 with all +, the nodes read 3, 6 and
// 10. The praise comes only when the next timer fires, after which a new level-1 puzzle is loaded
// with empty leaves. Closing before that fires gives no praise.
TEST_F(NumberTreesWindow, SolvedTreePraisesOnceAfterItsSecond)
{
    WriteNumberTrees(folder_, {{1000, "123410"}});
    typed_ = "1000";
    frmNumberTrees &w = TheWindow<frmNumberTrees>();
    w.SetUp();
    w.ChooseButton().click();
    ASSERT_EQ(w.PuzzleNumber(), 1000);
    DragToLeaf(w, 3, 0); // a digit dropped on a taken leaf sends the one there home
    // Even from (-440, 440) the label still lands, and it snaps to the leaf corner plus (60, 45),
    // converted by Px.
    DragToLeaf(w, 0, 0, QPointF(-440, 440));
    EXPECT_EQ(w.LeafDigit(0), 0);
    EXPECT_EQ(w.DigitLabel(0).pos(), QPoint(Px(w.LeafCorner(0).x() + 60), Px(w.LeafCorner(0).y() + 45)));
    // Label 3, sent home, is back at its place in the row of digits.
    EXPECT_EQ(w.DigitLabel(3).pos(), QPoint(Px(5400 + 3 * 360), Px(120)));
    DragToLeaf(w, 1, 1, QPointF(0, 450)); // just out of reach
    EXPECT_EQ(w.LeafDigit(1), -1);
    DragToLeaf(w, 1, 1);
    DragToLeaf(w, 2, 2);
    // A first click on an unset operation sets it to +.
    w.ClickOperation(0);
    w.ClickOperation(1);
    EXPECT_EQ(w.InterLabel(0).text(), "3");
    EXPECT_EQ(w.InterLabel(1).text(), "6");
    // The final node stays empty while leaf 3 has no digit.
    EXPECT_EQ(w.FinalLabel().text(), "");
    DragToLeaf(w, 3, 3);
    w.ClickOperation(2);
    EXPECT_EQ(w.FinalLabel().text(), "10");
    EXPECT_TRUE(Messages().empty());
    w.ClickOperation(2); // the tree stays as it is for its second
    EXPECT_EQ(w.Operation(2), OpPlus);
    StepTimers();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_NE(w.PuzzleNumber(), 1000);
    EXPECT_EQ(w.PuzzleNumber() / 1000, 1);
    EXPECT_EQ(w.LeafDigit(0), -1);
    StepTimers();
    EXPECT_EQ(Messages().size(), 1u);

    // Closed during the second: no praise.
    w.ChooseButton().click();
    for (int i = 0; i < 4; ++i)
        DragToLeaf(w, i, i);
    for (int n = 0; n < 3; ++n)
        w.ClickOperation(n);
    w.close();
    StepTimers();
    EXPECT_EQ(Messages().size(), 1u);
}

// Level 8 shows only the goal, so the digits start as "?". A "?" digit cannot land on a leaf until
// a real digit is chosen for it. ClickHidden toggles the hint and answer buttons, whose messages
// give the puzzle's real digits and the solver's simplest solution.
TEST_F(NumberTreesWindow, PickedDigitsStartAsQuestionMarksThatCannotLand)
{
    WriteNumberTrees(folder_, {});
    typed_ = "8000";
    frmNumberTrees &w = TheWindow<frmNumberTrees>();
    w.SetUp();
    w.ChooseButton().click();
    ASSERT_EQ(w.PuzzleNumber(), 8000);
    EXPECT_EQ(w.DigitLabel(2).text(), "?");
    DragToLeaf(w, 2, 1);
    EXPECT_EQ(w.LeafDigit(1), -1);
    w.OpenDigitChooser(2);
    ASSERT_FALSE(w.DigitChooser().isHidden());
    EXPECT_FALSE(w.PickUpDigit(2)); // no dragging while a chooser is open
    w.ChooseDigit(7);
    EXPECT_EQ(w.DigitLabel(2).text(), "7");
    DragToLeaf(w, 2, 1);
    EXPECT_EQ(w.LeafDigit(1), 2);

    w.ClickHidden();
    EXPECT_FALSE(w.HintButton().isHidden());
    EXPECT_FALSE(w.AnswerButton().isHidden());
    w.HintButton().click();
    const QString line = ParseNumberTreesFile(folder_.Read("NumberTrees.txt")).GetPuzzle(8000);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "A solution exists using the digits " + line.left(4));
    w.AnswerButton().click();
    EXPECT_EQ(Messages()[1], "One possible answer is: \r\n\r\n" + SimplestSolution(line) + " = " + line.mid(4));
    w.ClickHidden();
    EXPECT_TRUE(w.HintButton().isHidden());
    w.close();
}

// With only 3000 lines the file is refused: one message appears and the window does not show.
TEST_F(NumberTreesWindow, DamagedFileGivesOneMessageAndNoWindow)
{
    QStringList lines = SplitTextLines(ReadWholeFile(ShippedContentFolder() + "/NumberTrees.txt").value_or(""));
    folder_.Write("NumberTrees.txt", JoinTextLines(lines.mid(0, 3000)));
    TheWindow<frmNumberTrees>().SetUp();
    EXPECT_FALSE(TheWindow<frmNumberTrees>().IsShown());
    EXPECT_EQ(Messages(), std::vector<QString>{"Error reading NumberTrees.txt"});
}

// A picture for the documentation (scripts/screenshots.sh): a tree half
// built, two digits on their leaves and the first node working.
TEST(Screenshots, NumberTrees)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    // Every dialog answers OK with "4012", so the Choose click loads puzzle 4012.
    ScopedDialogResponder answers(AnswerEverything(idOK, "4012"));
    frmNumberTrees &w = TheWindow<frmNumberTrees>();
    w.SetUp();
    w.ChooseButton().click();
    w.ClickStyle(4);
    DragToLeaf(w, 0, 0);
    DragToLeaf(w, 1, 1);
    // From unset, the three clicks step the first node through the cycle to operation code 2.
    w.ClickOperation(0);
    w.ClickOperation(0);
    w.ClickOperation(0);
    SaveScreenshot(w, "number-trees.png");
    w.close();
}
