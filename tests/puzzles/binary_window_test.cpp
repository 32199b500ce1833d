/*
 * Drives the Binary Bewilderment window the way a player would: press on a tool, drag it, then
 * release over a lock bit, through frmBinary's PressAt, DragTo and ReleaseAt. Each fixture test
 * writes its own BinaryPuz.txt into a temporary application folder. Timers are held, so queued
 * work runs only at StepTimers, and every message is answered with OK and recorded for
 * MessagesSeen. The window's Board is read to check bits, used tools, open locks and reachable
 * rooms. A screenshot test, skipped unless a screenshot folder is set, plays part of a shipped
 * puzzle by a small search before saving an image.
 */
#include "common/dialogs.h"
#include "puzzles/frmBinary.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Two rooms side by side, starting on the left; the lock between them
// already reads its target 5 (101). The left room holds two Toggle one bit
// tools, the right one an Add one.
const QByteArray TwoRooms = QByteArray("2100") + "  5101       " + "001001102";

// The press must start on the tool's current place. Releasing at the drop point ends the drag,
// whether the tool is used or only moved.
void Drag(frmBinary &w, int tool, QPointF to)
{
    ASSERT_TRUE(w.PressAt(w.ToolRect(tool).center()));
    w.DragTo(to);
    w.ReleaseAt(to);
}

class BinaryWindow : public ::testing::Test
{
protected:
    // Members are made in order for each test: the held timers, then the folder, then the
    // responder.
    HeldTimers held_;
    TempAppFolder folder_;
    ScopedDialogResponder answers_{AnswerEverything(idOK)};
};
} // namespace

TEST_F(BinaryWindow, GreyRoomToolsWaitAndAnEqualLockOpensOnlyAfterATool)
{
    // The three-digit prefix is the puzzle number. The list still offers 101 puzzles with only one
    // puzzle in the file.
    folder_.Write("BinaryPuz.txt", "001" + TwoRooms + "\r\n");
    frmBinary &w = TheWindow<frmBinary>();
    w.SetUpForm();
    ASSERT_TRUE(w.IsShown());
    EXPECT_EQ(w.PuzzleList().count(), 101);
    EXPECT_EQ(w.PuzzleList().currentText(), "1");
    EXPECT_EQ(w.windowTitle(), "Binary Bewilderment");
    EXPECT_EQ(w.ResetButton().text(), "Reset Current Puzzle");
    EXPECT_EQ(w.HelpButton().text(), "Help");
    EXPECT_FALSE(w.Board().Open(0)); // equal at load, still shut
    // Tool 2 is the Add in the right room, which stays grey until the lock opens.
    EXPECT_FALSE(w.PressAt(w.ToolRect(2).center())); // lies in the grey room

    // While dragging, the bit under the tool is marked; dropping there uses it.
    ASSERT_TRUE(w.PressAt(w.ToolRect(0).center()));
    // A toggle at bit 2 turns 101 into 111, away from the target. The lock stays shut and no
    // message appears.
    w.DragTo(w.BitRect(0, 2).center());
    EXPECT_EQ(w.MarkedLock(), 0);
    EXPECT_EQ(w.MarkedBit(), 2);
    w.ReleaseAt(w.BitRect(0, 2).center());
    EXPECT_TRUE(w.Board().Used(0));
    EXPECT_EQ(w.Board().Bits(0), "111");
    EXPECT_FALSE(w.Board().Open(0));
    EXPECT_TRUE(MessagesSeen(answers_).empty());

    // A second toggle at the same bit brings 111 back to 101, the target. With a tool used, the
    // lock opens, the right room is reached and its tool can be lifted.
    Drag(w, 1, w.BitRect(0, 2).center());
    EXPECT_TRUE(w.Board().Open(0));
    EXPECT_TRUE(w.Board().Reachable(1, 0));
    EXPECT_TRUE(w.Board().CanPickUp(2));
    const auto seen = MessagesSeen(answers_);
    ASSERT_EQ(seen.size(), 1u); // praised once
    EXPECT_NE(seen[0], "Binary Bewilderment hasn't bewildered you!");
    // The list moves to the next number at once, but that puzzle is loaded only when the held
    // timers step.
    EXPECT_EQ(w.PuzzleList().currentText(), "2");
    StepTimers();
    EXPECT_EQ(w.PuzzleNumber(), 2); // missing from the file: a generated 2 × 3 puzzle
    EXPECT_EQ(w.Board().Puzzle().width, 2);
    EXPECT_EQ(w.Board().Puzzle().height, 3);
    EXPECT_EQ(MessagesSeen(answers_).size(), 1u);
    w.close();
}

TEST_F(BinaryWindow, AToolDroppedElsewhereStaysInItsRoomAndResetPutsItBack)
{
    folder_.Write("BinaryPuz.txt", "001" + TwoRooms + "\r\n");
    frmBinary &w = TheWindow<frmBinary>();
    w.SetUpForm();
    const QRectF home = w.ToolRect(0), room = w.RoomRect(0, 0);
    // Dropped away from any lock, the tool rests where it fell and stays unused.
    const QPointF inside = room.center() + QPointF(300, 200);
    Drag(w, 0, inside);
    EXPECT_EQ(w.ToolRect(0).center(), inside);
    EXPECT_FALSE(w.Board().Used(0));
    EXPECT_EQ(w.Dragging(), -1);
    // Into the grey room and off the board: held at its own room's edges.
    Drag(w, 0, w.RoomRect(1, 0).center());
    // Pulled into the grey room, the tool stops at its own room's right edge. Pulled off the
    // board, it stops at the room's top-left corner.
    EXPECT_DOUBLE_EQ(w.ToolRect(0).right(), room.right());
    Drag(w, 0, QPointF(-2000, -2000));
    EXPECT_EQ(w.ToolRect(0).topLeft(), room.topLeft());
    EXPECT_TRUE(w.PressAt(w.ToolRect(0).center())); // still its room's tool
    w.ReleaseAt(w.ToolRect(0).center());

    // A toggle at bit 1 turns 101 into 001. Reset then restores the bits, frees the tool and sends
    // the dragged tool home.
    Drag(w, 1, w.BitRect(0, 1).center());
    EXPECT_EQ(w.Board().Bits(0), "001");
    w.ResetButton().click();
    EXPECT_EQ(w.Board().Bits(0), "101");
    EXPECT_FALSE(w.Board().Used(1));
    EXPECT_EQ(w.ToolRect(0), home);
    w.close();
}

TEST_F(BinaryWindow, DamagedLinesAreNamedAndTheLastPuzzleHasItsOwnMessage)
{
    folder_.Write("BinaryPuz.txt", "001" + TwoRooms + "\r\n002 this is no puzzle\r\n101" + TwoRooms + "\r\n");
    frmBinary &w = TheWindow<frmBinary>();
    w.SetUpForm();
    EXPECT_TRUE(MessagesSeen(answers_).empty());
    w.PuzzleList().setCurrentIndex(1);
    StepTimers();
    ASSERT_EQ(MessagesSeen(answers_).size(), 1u);
    EXPECT_EQ(MessagesSeen(answers_)[0], "Puzzle 2 in BinaryPuz.txt is damaged, so here is a new puzzle instead.");
    // The puzzle given instead has six rooms and starts unsolved.
    EXPECT_EQ(w.Board().Puzzle().width * w.Board().Puzzle().height, 6);
    EXPECT_FALSE(w.Board().Solved());

    w.PuzzleList().setCurrentIndex(100);
    StepTimers();
    EXPECT_EQ(w.PuzzleNumber(), 101);
    // Two toggles at bit 3 take 101 to 100 and back, which opens the only lock and solves the last
    // puzzle. Its message differs from the usual praise, and the list stays at 101.
    Drag(w, 0, w.BitRect(0, 3).center());
    Drag(w, 1, w.BitRect(0, 3).center());
    ASSERT_TRUE(w.Board().Solved());
    const auto seen = MessagesSeen(answers_);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "Binary Bewilderment hasn't bewildered you!");
    EXPECT_EQ(w.PuzzleList().currentText(), "101");
    w.close();
}

TEST_F(BinaryWindow, AMissingFileGivesGeneratedPuzzlesWithNamedTools)
{
    // No file was written, so nothing is reported and puzzle 1 is a generated, solvable 2 × 3
    // board.
    frmBinary &w = TheWindow<frmBinary>();
    w.SetUpForm();
    EXPECT_TRUE(MessagesSeen(answers_).empty());
    const BinaryPuzzle &p = w.Board().Puzzle();
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 3);
    ASSERT_FALSE(p.tools.empty());
    EXPECT_TRUE(BinarySolvable(p));
    // Resting the mouse on a tool names it.
    BinaryView *view = w.findChild<BinaryView *>();
    ASSERT_NE(view, nullptr);
    for (int t : {0, int(p.tools.size()) - 1}) {
        // Dividing by 15 turns the tool rectangle's units into the view's pixels for the tooltip
        // event.
        const QPoint at = (w.ToolRect(t).center() / 15).toPoint();
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &help);
        EXPECT_EQ(QToolTip::text(), BinaryToolName(p.tools[t].tool)) << t;
    }
    QToolTip::hideText();
    w.close();
}

namespace {
// Tools of reached rooms (board indexes) and positions that open a usable
// lock with at most three tools, found on copies of the board.
bool FindOpening(const BinaryBoard &board, int lock, int depth, std::vector<std::pair<int, int>> &moves)
{
    // Depth counts the tools still allowed, so moves never holds more than the depth given at the
    // top call.
    if (depth == 0)
        return false;
    const BinaryPuzzle &p = board.Puzzle();
    for (int t = 0; t < int(p.tools.size()); ++t) {
        if (!board.CanPickUp(t))
            continue;
        for (int position = 1; position <= board.Bits(lock).size(); ++position) {
            // Each try works on a copy, so a failed branch leaves the caller's board untouched,
            // and pop_back drops its move.
            BinaryBoard next = board;
            if (!next.UseTool(t, lock, position))
                continue;
            moves.emplace_back(t, position);
            // The search stops at the first sequence found: either the last tool opened the lock
            // or deeper tries did.
            if (next.Open(lock) || FindOpening(next, lock, depth - 1, moves))
                return true;
            moves.pop_back();
        }
    }
    return false;
}
} // namespace

TEST(ScreenshotsBinary, HalfOpenedBoard)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    TempAppFolder folder;
    ASSERT_TRUE(folder.CopyContent("BinaryPuz.txt"));
    ScopedDialogResponder answers(AnswerEverything(idOK));
    frmBinary &w = TheWindow<frmBinary>();
    w.SetUpForm();
    // Index 59 is puzzle 60 of the shipped file.
    w.PuzzleList().setCurrentIndex(59);
    StepTimers();
    int opened = 0;
    // Each round searches for at most two tools per usable lock and plays them through the window.
    // Later rounds can open locks that need tools from rooms reached by earlier openings, and the
    // loops stop once four locks are open.
    for (int round = 0; round < 6 && opened < 4; ++round)
        for (int lock = 0; lock < int(w.Board().Puzzle().locks.size()) && opened < 4; ++lock) {
            std::vector<std::pair<int, int>> moves;
            if (!w.Board().Usable(lock) || !FindOpening(w.Board(), lock, 2, moves))
                continue;
            // Moves found on the copy replay on the window in the same order, as board tool
            // indexes and bit positions.
            for (const auto &[tool, position] : moves)
                Drag(w, tool, w.BitRect(lock, position).center());
            ++opened;
        }
    // One tool lifted over a lock, its target bit marked.
    for (int t = 0; t < int(w.Board().Puzzle().tools.size()); ++t)
        if (w.Board().CanPickUp(t)) {
            for (int lock = 0; lock < int(w.Board().Puzzle().locks.size()); ++lock)
                if (w.Board().Usable(lock)) {
                    // The press and drag have no release, so the screenshot shows the first
                    // liftable tool held 60 units below the first bit of the first usable lock.
                    w.PressAt(w.ToolRect(t).center());
                    w.DragTo(w.BitRect(lock, 1).center() + QPointF(0, 60));
                    break;
                }
            // Only one tool is lifted.
            break;
        }
    SaveScreenshot(w, "binary.png");
    w.close();
}
