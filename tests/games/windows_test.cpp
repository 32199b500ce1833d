/*
 * These tests drive the Minesweeper, elf chooser, Minesweeper size, Mazes and Robot Mazes windows
 * through their test hooks. The GameWindow fixture answers every dialog with OK, and a test
 * scripts a choice by setting listAnswer_ or inputAnswer_ before clicking. Animation and robot
 * steps move only when a test calls StepTimers, StepUntil or StepOnce. A modal call is driven by
 * queuing QTimer::singleShot(0, ...) just before it, so the lambda runs inside the dialog's event
 * loop. ClickToWin and WayToGoal compute their moves from the window's own field or maze.
 */
#include "common/dialogs.h"
#include "games/frmChooseHelper.h"
#include "games/frmMazes.h"
#include "games/frmMinesweeper.h"
#include "games/frmMinesweeperSize.h"
#include "games/frmRobotMazes.h"
#include "tests/support/testsupport.h"

#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {
// Held window timers, a fresh folder, and every dialog answered and recorded
// (lists with `listAnswer_`, inputs with `inputAnswer_`).
class GameWindow : public ::testing::Test
{
protected:
    // Returns the texts of the recorded dialogs, in the order they were shown.
    std::vector<QString> Messages() const { return MessagesSeen(answers_); }

    HeldTimers held_;
    TempAppFolder folder_;
    QString listAnswer_;
    QString inputAnswer_ = "cancel";
    // Every dialog gets code idOK. List prompts receive listAnswer_ as their text and all other
    // kinds receive inputAnswer_, so changing a field between clicks changes only later answers.
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        DialogAnswer a;
        a.code = idOK;
        a.text = r.kind == DialogRequest::Kind::List ? listAnswer_ : inputAnswer_;
        return a;
    }};
};

// Opens every safe cell of the current field, the first click at (0, 0).
void ClickToWin(frmMinesweeper &w)
{
    // A win starts a new game at once, so both loops stop when the game number changes rather than
    // clicking into the fresh field. Cells already opened by a flood fail the Covered test and are
    // skipped.
    const int game = w.Field().GameNumber();
    w.LeftRelease(0, 0);
    for (int r = 0; r < w.Field().Height() && w.Field().GameNumber() == game; ++r)
        for (int c = 0; c < w.Field().Width() && w.Field().GameNumber() == game; ++c)
            if (w.Field().Covered(c, r) && !w.Field().IsMine(c, r))
                w.LeftRelease(c, r);
}
} // namespace

TEST_F(GameWindow, MinesweeperBeginnerGameClickedToAWin)
{
    frmMinesweeper &w = TheWindow<frmMinesweeper>();
    w.SetUpForm();
    EXPECT_EQ(w.Field().Width(), 8);
    EXPECT_EQ(w.Field().Mines(), 10);
    const int game = w.Field().GameNumber();
    ClickToWin(w);
    // A win shows two messages, and the second one reports the points.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "That game was worth 1 point, bringing your total to 1.");
    EXPECT_EQ(w.GamePoints(), 1);
    EXPECT_EQ(w.Field().GameNumber(), game + 1); // a new game started at once
    EXPECT_FALSE(w.Field().FirstClickDone());
    // One point is not enough to hire an elf. The hiring test below starts from three points and
    // ends at zero.
    EXPECT_FALSE(w.AddHelperButton().isEnabled());
    w.close();
}

TEST_F(GameWindow, MinesweeperRightButtonMarksAndChords)
{
    frmMinesweeper &w = TheWindow<frmMinesweeper>();
    w.SetUpForm();
    w.SetFieldForTests({"F.F", ".2.", "000"});
    // A right press on (1,1) holds three cells pressed, and the release clears them.
    w.RightPress(1, 1);
    EXPECT_EQ(w.PressedCells().size(), 3u);
    w.RightRelease();
    EXPECT_TRUE(w.PressedCells().empty());
    // The chord uncovered the rest: a win, with its messages and a new game.
    EXPECT_EQ(Messages().size(), 2u);
    // This right press lands on the new game's field and counts one marked mine.
    w.RightPress(0, 0);
    EXPECT_EQ(w.MarkedLabel().text(), "Mines marked: 1");
    w.close();
}

TEST_F(GameWindow, MinesweeperHiredElfWalksAndFlags)
{
    frmMinesweeper &w = TheWindow<frmMinesweeper>();
    w.SetUpForm();
    w.SetGamePointsForTests(3);
    QString offered;
    // The stub stands in for the chooser dialog. It records the hired string it is passed (empty,
    // since nobody is hired yet) and picks elf 0.
    w.SetHelperChooser([&](const QString &hired) {
        offered = hired;
        return 0; // Alfred
    });
    w.AddHelperButton().click();
    EXPECT_EQ(offered, "");
    EXPECT_TRUE(w.Hired(0));
    EXPECT_EQ(w.GamePoints(), 0);
    EXPECT_FALSE(w.AddHelperButton().isEnabled());
    EXPECT_TRUE(w.HelpersPanel().isVisible());
    EXPECT_TRUE(w.ElfBox(0).isChecked());

    w.SetFieldForTests({"F1001*", "110011"});
    const QPoint home = w.ElfPicture(0).pos();
    // StepUntil advances the held timers for at most 100 steps, until the elf has flagged (5,0).
    // The elf must also have moved off its home position.
    ASSERT_TRUE(StepUntil([&] { return w.Field().Flagged(5, 0); }, 100));
    EXPECT_NE(w.ElfPicture(0).pos(), home);
    EXPECT_EQ(w.MarkedLabel().text(), "Mines marked: 2");

    // Unticked, the elf walks home and does nothing more.
    w.SetFieldForTests({"*1....", "11...."});
    w.ElfBox(0).setChecked(false);
    ASSERT_TRUE(StepUntil([&] { return w.ElfPicture(0).pos() == home; }, 100));
    // Five more steps after the elf reaches home leave the mine at (0,0) unflagged, so an unticked
    // elf stops acting.
    StepTimers(5);
    EXPECT_FALSE(w.Field().Flagged(0, 0));
    w.close();
}

TEST_F(GameWindow, MinesweeperElfChooserAndSizeDialog)
{
    frmChooseHelper &chooser = TheWindow<frmChooseHelper>();
    chooser.Load("AC");
    chooser.Choose(0); // hired: refused
    EXPECT_EQ(chooser.Chosen(), -1);
    chooser.Choose(1);
    EXPECT_EQ(chooser.Chosen(), 1);

    // Esc in the modal chooser cancels.
    QTimer::singleShot(0, [&] { QTest::keyClick(&chooser, Qt::Key_Escape); });
    EXPECT_EQ(chooser.ChooseHelperElf("B"), -1);
    QTimer::singleShot(0, [&] { chooser.Choose(4); });
    EXPECT_EQ(chooser.ChooseHelperElf("B"), 4);

    frmMinesweeperSize &size = TheWindow<frmMinesweeperSize>();
    // Loading {16, 30, 99, 6} checks option 2 and disables the height box. Option 3 then allows
    // typed values, and a 5 by 5 field with 20 mines comes back as 15 mines and 0 points.
    size.Load({16, 30, 99, 6});
    EXPECT_TRUE(size.Option(2).isChecked());
    EXPECT_FALSE(size.HeightBox().isEnabled());
    size.Option(3).setChecked(true);
    size.HeightBox().setText("5");
    size.WidthBox().setText("5");
    size.MinesBox().setText("20");
    // OK clamps again even when no box lost the focus.
    const MineSettings s = size.Chosen();
    EXPECT_EQ(s.mines, 15);
    EXPECT_EQ(s.points, 0);

    MineSettings kept{8, 8, 10, 1};
    QTimer::singleShot(0, [&] { size.close(); });
    // Closing the dialog makes SetFieldSize return false and leaves kept unchanged. OK with option
    // 1 returns true and overwrites kept, for example width 16 and points 3.
    EXPECT_FALSE(size.SetFieldSize(kept));
    EXPECT_EQ(kept.mines, 10);
    QTimer::singleShot(0, [&] {
        size.Option(1).setChecked(true);
        size.OKButton().click();
    });
    EXPECT_TRUE(size.SetFieldSize(kept));
    EXPECT_EQ(kept.width, 16);
    EXPECT_EQ(kept.points, 3);
}

namespace {
// The way from the player to the goal, as keys.
std::vector<char> WayToGoal(const Maze &maze, MazeCell from)
{
    // A breadth-first search from the player records each reached cell's predecessor and
    // direction. It therefore finds a shortest path, whose length the test compares with
    // StartGoalSteps. The start's -1 entry is never read, because the walk back stops at from.
    std::map<std::pair<int, int>, std::pair<MazeCell, int>> came;
    std::deque<MazeCell> queue{from};
    came[{from.column, from.row}] = {from, -1};
    while (!queue.empty()) {
        const MazeCell c = queue.front();
        queue.pop_front();
        for (int d : maze.Directions()) {
            MazeCell to;
            if (maze.CanMove(c, d, &to) && !came.count({to.column, to.row})) {
                came[{to.column, to.row}] = {c, d};
                queue.push_back(to);
            }
        }
    }
    std::vector<char> keys;
    for (MazeCell c = maze.Goal(); !(c == from);) {
        const auto [prev, d] = came[{c.column, c.row}];
        // The walk goes backwards from the goal, so each key is inserted at the front. Any
        // direction other than east, west or north becomes 'D'.
        keys.insert(keys.begin(), d == DirEast ? 'R' : d == DirWest ? 'L' : d == DirNorth ? 'U' : 'D');
        c = prev;
    }
    return keys;
}
} // namespace

TEST_F(GameWindow, MazeWalkedToThePraise)
{
    frmMazes &w = TheWindow<frmMazes>();
    // Type selection blocks moves. Choosing Square moves on to the size step, and OK with the
    // default option 0 builds the 4 by 4 maze of 16 cells.
    w.SelectMazeType();
    EXPECT_TRUE(w.Choosing());
    EXPECT_FALSE(w.MovesAllowed());
    w.ChooseType(MazeType::Square);
    EXPECT_TRUE(w.ChoosingSize());
    EXPECT_EQ(w.SizeOption(0).text(), "Tiny (4 x 4)");
    w.OKButton().click();
    ASSERT_TRUE(w.MovesAllowed());
    EXPECT_EQ(w.CurrentMaze().CellCount(), 16);
    EXPECT_EQ(w.Player(), w.CurrentMaze().Start());

    const std::vector<char> keys = WayToGoal(w.CurrentMaze(), w.Player());
    ASSERT_EQ(static_cast<int>(keys.size()), w.CurrentMaze().StartGoalSteps());
    // A real key press for the first move, then the rest.
    const Qt::Key first = keys[0] == 'R' ? Qt::Key_Right : keys[0] == 'L' ? Qt::Key_Left : keys[0] == 'U' ? Qt::Key_Up : Qt::Key_Down;
    // The first move goes through a real key event to cover key handling. The rest use KeyMove,
    // which returns true for each accepted move.
    QTest::keyClick(&w, first);
    EXPECT_FALSE(w.Player() == w.CurrentMaze().Start());
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_TRUE(w.KeyMove(keys[i]));
    // Reaching the goal shows one message and replaces the maze with a new one of the same size.
    ASSERT_EQ(Messages().size(), 1u);
    // A fresh maze of the same size, the player on its start.
    EXPECT_EQ(w.CurrentMaze().CellCount(), 16);
    EXPECT_EQ(w.Player(), w.CurrentMaze().Start());
    EXPECT_TRUE(w.MovesAllowed());

    w.NewTypeButton().click();
    EXPECT_TRUE(w.Choosing());
    w.ChooseType(MazeType::Hexagon);
    // Option 6 with 99 typed into the tall box yields a hexagon maze of side 25.
    w.SizeOption(6).setChecked(true);
    w.TallBox().setText("99");
    w.OKButton().click();
    EXPECT_EQ(w.CurrentMaze().Side(), 25);
    w.close();
}

TEST_F(GameWindow, RobotGoRefusedWithoutAGoalAndSliderSpeeds)
{
    frmRobotMazes &w = TheWindow<frmRobotMazes>();
    w.SetUpForm();
    EXPECT_EQ(w.windowTitle(), "Robot Mazes: [UNTITLED]");
    // The default step interval is 201 ms. Slider position 2100 gives 7 ms and position 0 gives
    // 8703 ms.
    EXPECT_EQ(w.StepIntervalMs(), 201);
    // Go with no goal square shows the message and does not start the robot.
    w.GoButton().click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "There must be at least one goal square (the smiley face).");
    EXPECT_FALSE(w.Running());
    w.SetSliderPosition(2100);
    EXPECT_EQ(w.StepIntervalMs(), 7);
    w.SetSliderPosition(0);
    EXPECT_EQ(w.StepIntervalMs(), 8703);

    // Editing: tools, the right button, resizing, Clear.
    w.SelectTool(CellWall);
    w.EditCell(4, 4, true);
    EXPECT_EQ(w.Maze().At(4, 4), CellWall);
    // Arrow 0 narrows the maze to width 4. Widening again with arrow 1 does not bring back the
    // wall at (4,4).
    w.ArrowButton(0).click(); // narrower
    EXPECT_EQ(w.Maze().width, 4);
    w.ArrowButton(1).click();
    EXPECT_EQ(w.Maze().At(4, 4), CellEmpty);
    // A left edit places the selected tool and a right edit on the same cell clears it.
    w.EditCell(1, 1, true);
    w.EditCell(1, 1, false);
    EXPECT_EQ(w.Maze().At(1, 1), CellEmpty);
    w.close();
}

TEST_F(GameWindow, RobotLearnsAndStopsAfterTheGoalWaitWhenClosed)
{
    frmRobotMazes &w = TheWindow<frmRobotMazes>();
    w.SetUpForm();
    // Every move from the start reaches a goal.
    RobotMaze m;
    m.Resize(3, 3);
    for (auto [c, r, code] : {std::array<int, 3>{1, 1, CellStart}, {1, 0, CellGoal}, {0, 1, CellGoal},
                              {2, 1, CellGoal}, {1, 2, CellGoal}})
        m.Set(c, r, code);
    w.SetMaze(m);
    w.GoButton().click();
    ASSERT_TRUE(w.Running());
    EXPECT_EQ(w.EpisodeLabel().text(), "Episode: 1");
    EXPECT_EQ(w.ExplorationLabel().text(), "Exploration: 83.3%");
    // A goal: after its wait the next episode starts.
    StepTimers();
    EXPECT_EQ(w.Learner().Episode(), 2);
    EXPECT_TRUE(w.StepTimerActive());
    EXPECT_EQ(w.ValueLabel(0).text().isEmpty(), false);

    // Closed during the wait: nothing starts again.
    QTimer::singleShot(0, [&] { w.close(); });
    w.StepOnce();
    EXPECT_EQ(w.Learner().Episode(), 2);
    EXPECT_FALSE(w.Running());
    EXPECT_FALSE(w.StepTimerActive());

    // Stop pressed during the wait: the same.
    w.SetUpForm();
    w.SetMaze(m);
    w.GoButton().click();
    QTimer::singleShot(0, [&] { w.StopButton().click(); });
    w.StepOnce();
    EXPECT_EQ(w.Learner().Episode(), 1);
    EXPECT_FALSE(w.StepTimerActive());
    w.close();
}

TEST_F(GameWindow, RobotOpenSaveAndSaveAs)
{
    // The file holds name and row lines, including a duplicate "One" and a malformed pair. Opening
    // "One" loads the later row BBABAB and shows a message naming the file.
    folder_.Write("RobotMazes.txt", "One\r\nBBAAAB\r\nBad\r\nZZ\r\nOne\r\nBBABAB\r\n");
    frmRobotMazes &w = TheWindow<frmRobotMazes>();
    w.SetUpForm();
    listAnswer_ = "One";
    w.OpenButton().click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].contains("RobotMazes.txt"));
    EXPECT_EQ(MazeToText(w.Maze()), "BBABAB");
    EXPECT_EQ(w.windowTitle(), "Robot Mazes: One");

    w.SelectTool(CellWall);
    w.EditCell(0, 0, true);
    w.SaveButton().click();
    // Save rewrites both "One" entries with the edited maze and leaves the other lines as they
    // were.
    EXPECT_EQ(folder_.Read("RobotMazes.txt"), "One\r\nBBCBAB\r\nBad\r\nZZ\r\nOne\r\nBBCBAB\r\n");

    inputAnswer_ = "cancel";
    w.SaveAsButton().click();
    // A name of only spaces and line breaks keeps the title "One". " Two\r\n" is trimmed and
    // appended as a new entry, and no RMTemp.txt is left behind.
    inputAnswer_ = "  \r\n ";
    w.SaveAsButton().click();
    EXPECT_EQ(w.MazeName(), "One");
    inputAnswer_ = " Two\r\n";
    w.SaveAsButton().click();
    EXPECT_EQ(folder_.Read("RobotMazes.txt"), "One\r\nBBCBAB\r\nBad\r\nZZ\r\nOne\r\nBBCBAB\r\nTwo\r\nBBCBAB\r\n");
    EXPECT_EQ(w.MazeName(), "Two");
    EXPECT_FALSE(QFile::exists(folder_.File("RMTemp.txt")));
    w.close();
}

TEST_F(GameWindow, RobotMissingMazeFileStartsFromTheSamples)
{
    // With no RobotMazes.txt present, Open creates it as a copy of the samples, loads "Corridor"
    // and shows no message.
    ASSERT_TRUE(folder_.CopyContent("RobotSamples.txt"));
    frmRobotMazes &w = TheWindow<frmRobotMazes>();
    w.SetUpForm();
    listAnswer_ = "Corridor";
    w.OpenButton().click();
    EXPECT_EQ(w.Maze().width, 7);
    EXPECT_EQ(folder_.Read("RobotMazes.txt"), folder_.Read("RobotSamples.txt"));
    EXPECT_TRUE(Messages().empty());
    w.close();
}

TEST_F(GameWindow, MinesweeperFloodStopsWhenRestartedOrClosedInside)
{
    // A 16 by 30 field with a mine at (0,0) next to a 1. Clicking the far corner floods almost the
    // whole field and lets queued events run partway through.
    QStringList rows(16, QString(30, '.'));
    rows[0] = "*1" + QString(28, '.');
    frmMinesweeper &w = TheWindow<frmMinesweeper>();
    w.SetUpForm();

    // "Restart" pressed while the flood lets events run: the new game is
    // left alone.
    w.SetFieldForTests(rows);
    // The restart fires during the flood, and the flood then leaves the new game alone: every cell
    // is covered, the first click is not done and no message appears.
    QTimer::singleShot(0, [&] { w.RestartButton().click(); });
    w.LeftRelease(29, 15);
    EXPECT_FALSE(w.Field().FirstClickDone());
    EXPECT_EQ(w.Field().Width(), 30);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 30; ++c)
            ASSERT_TRUE(w.Field().Covered(c, r));
    EXPECT_TRUE(Messages().empty());

    // Closed inside: the flood ends where it was.
    w.SetFieldForTests(rows);
    // Closing mid-flood ends it where it was, so (0,15) stays covered and the game is not over.
    QTimer::singleShot(0, [&] { w.close(); });
    w.LeftRelease(29, 15);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Field().Covered(0, 15));
    EXPECT_FALSE(w.Field().Over());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GameWindow, MinesweeperChangeSize)
{
    frmMinesweeper &w = TheWindow<frmMinesweeper>();
    w.SetUpForm();
    // The stub replaces the size dialog and returns the expert settings. A stub that returns false
    // leaves the field as it was.
    w.SetSizeChooser([](MineSettings &s) {
        s = {16, 30, 99, 6};
        return true;
    });
    w.ChangeSizeButton().click();
    EXPECT_EQ(w.Field().Width(), 30);
    EXPECT_EQ(w.Field().Height(), 16);
    EXPECT_EQ(w.Field().Mines(), 99);
    w.SetSizeChooser([](MineSettings &) { return false; });
    w.ChangeSizeButton().click();
    EXPECT_EQ(w.Field().Mines(), 99);
    w.close();
}

TEST_F(GameWindow, MazePointerSteersTheDisc)
{
    frmMazes &w = TheWindow<frmMazes>();
    w.SelectMazeType();
    w.ChooseType(MazeType::Square);
    w.SizeOption(1).setChecked(true);
    w.OKButton().click();
    const Maze &maze = w.CurrentMaze();
    const MazeCell start = w.Player();
    MazeCell next;
    int dir = -1;
    // Finds the first direction open from the start. The pointer at that neighbour's centre moves
    // the player there.
    for (int d : maze.Directions())
        if (maze.CanMove(start, d, &next)) {
            dir = d;
            break;
        }
    ASSERT_GE(dir, 0);
    const QPointF at = w.CellCentre(next);
    w.PointerAt(at.x(), at.y());
    EXPECT_EQ(w.Player(), next);
    // A pointer three cells away in a row does nothing.
    const MazeCell here = w.Player();
    // A pointer three rows away from the player is not adjacent and leaves the player where it is.
    const QPointF far = w.CellCentre({here.column, here.row + 3});
    w.PointerAt(far.x(), far.y());
    EXPECT_EQ(w.Player(), here);
    w.close();
}
