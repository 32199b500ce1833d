/*
 * Drives the Gridlock window with simulated mouse drags on a gridlock.txt written into a temporary
 * app folder, with timers held and every dialog answered OK and recorded. WriteGridlock replaces
 * the first lines of the shipped file, so a test chooses the opening puzzles while the file keeps
 * its full count. Messages returns the dialog texts seen so far, which shows when praise appears.
 */
#include "common/dialogs.h"
#include "common/files.h"
#include "puzzles/frmGridlock.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// One cell in window units, the same 720 the board's snap uses.
constexpr double Cell = 720;

// A gridlock.txt whose first lines are the given ones and whose rest is the shipped file.
void WriteGridlock(const TempAppFolder &folder, const QStringList &first)
{
    QStringList lines = SplitTextLines(ReadWholeFile(ShippedContentFolder() + "/gridlock.txt").value_or(""));
    for (int i = 0; i < first.size(); ++i)
        lines[i] = first[i];
    folder.Write("gridlock.txt", JoinTextLines(lines));
}

// Drags block i by `cells` along its length, from a point inside it.
void Drag(frmGridlock &w, int i, double cells)
{
    // Presses 100 units in from the block's corner so the press lands on the block.
    const QPointF from = w.BlockCorner(i) + QPointF(100, 100);
    const GridBlock &b = w.Board().Blocks()[i];
    const QPointF to = from + (b.Lying() ? QPointF(cells * Cell, 0) : QPointF(0, cells * Cell));
    ASSERT_TRUE(w.PressAt(from));
    // A move between press and release, as a real mouse drag gives.
    w.DragTo((from + to) / 2);
    w.ReleaseAt(to);
}

class GridlockWindow : public ::testing::Test
{
protected:
    std::vector<QString> Messages() const
    {
        std::vector<QString> texts;
        for (const DialogRequest &r : answers_.Seen())
            texts.push_back(r.text);
        return texts;
    }
    HeldTimers held_;
    TempAppFolder folder_;
    // Every dialog is answered OK and kept for Messages.
    ScopedDialogResponder answers_{AnswerEverything(idOK)};
};
} // namespace

TEST_F(GridlockWindow, FreeingTheRedBlockPraisesOnceAndMovesOn)
{
    WriteGridlock(folder_, {"001112023023"});
    frmGridlock &w = TheWindow<frmGridlock>();
    w.SetUp();
    ASSERT_TRUE(w.IsShown());
    // All 200 puzzles are listed, named by letter group and number.
    EXPECT_EQ(w.PuzzleList().count(), 200);
    EXPECT_EQ(w.PuzzleList().itemText(0), "A-1");
    EXPECT_EQ(w.PuzzleList().itemText(199), "E-40");
    EXPECT_EQ(w.MoveLabel().text(), "Move the red block out the opening on the right!");
    EXPECT_EQ(w.DifficultyLabel().text(), "Difficuly level: 1");

    Drag(w, 0, 3); // the standing block holds it where it is
    EXPECT_EQ(w.Board().Blocks()[0].x, 1);
    Drag(w, 1, 5); // clamped to the bottom edge
    EXPECT_EQ(w.Board().Blocks()[1].y, 3);
    EXPECT_TRUE(Messages().empty());
    // Praise appears once and the list moves on at once, but the next puzzle loads only after the
    // held timers step.
    Drag(w, 0, 8);
    EXPECT_TRUE(w.Board().Gone(0));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(w.PuzzleList().currentText(), "A-2");
    StepTimers();
    EXPECT_EQ(w.LoadedIndex(), 1);
    w.close();
}

TEST_F(GridlockWindow, TwoRedBlocksBothLeaveAndDropsSnap)
{
    WriteGridlock(folder_, {"000102023202", "000102023023"});
    frmGridlock &w = TheWindow<frmGridlock>();
    w.SetUp();
    EXPECT_EQ(w.MoveLabel().text(), "Move both red blocks out the opening on the right!");
    Drag(w, 1, 4);
    EXPECT_TRUE(w.Board().Gone(1));
    EXPECT_TRUE(Messages().empty());
    Drag(w, 0, 1.5); // halfway between cells: to the even one
    EXPECT_EQ(w.Board().Blocks()[0].x, 2);
    // A drag starts from where the block now lies: 2 plus 2.5 is 4.5, which snaps to the even 4.
    Drag(w, 0, 2.5);
    EXPECT_EQ(w.Board().Blocks()[0].x, 4);
    w.ResetButton().click(); // the whole puzzle again, both red blocks in
    EXPECT_FALSE(w.Board().Gone(1));
    EXPECT_EQ(w.Board().Blocks()[0].x, 0);
    Drag(w, 1, 9);
    Drag(w, 0, 9);
    // Only one message in the whole test: the praise after both red blocks leave.
    EXPECT_EQ(Messages().size(), 1u);
    w.close();
}

TEST_F(GridlockWindow, ShortFileRefusesToOpen)
{
    // A one-line file is too short, so the window stays hidden and reports the read error.
    folder_.Write("gridlock.txt", "001112023023\r\n");
    TheWindow<frmGridlock>().SetUp();
    EXPECT_FALSE(TheWindow<frmGridlock>().IsShown());
    EXPECT_EQ(Messages(), std::vector<QString>{"Error reading gridlock.txt"});
}
