// Pictures of the puzzle windows for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "common/dialogs.h"
#include "puzzles/frmGibberish.h"
#include "puzzles/frmGridlock.h"
#include "puzzles/frmHanoi.h"
#include "puzzles/frmNPuzzle.h"
#include "puzzles/frmNQueens.h"
#include "puzzles/frmNoMoreSquares.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(Screenshots, Puzzles)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    ScopedDialogResponder answers(AnswerEverything(idNo));

    // Towers of Hanoi, five disks, a few moves in and one disk lifted.
    frmHanoi &h = TheWindow<frmHanoi>();
    h.SetUpTowers();
    h.NumberList().setCurrentIndex(4);
    StepTimers();
    for (int peg : {0, 2, 0, 1, 2, 1, 0}) {
        h.PegClicked(peg);
        ASSERT_TRUE(StepUntil([&] { return !h.Gliding(); }, 100));
    }
    SaveScreenshot(h, "hanoi.png");
    h.close();

    // Eight queens, two of them in each other's way, with the attack lines
    // and the attacked squares shown.
    frmNQueens &q = TheWindow<frmNQueens>();
    q.SetUpForm();
    q.NumberList().setCurrentIndex(8 - QueensMin);
    StepTimers();
    q.SquaresBox().setChecked(true);
    q.LinesBox().setChecked(true);
    const int columns[7] = {0, 4, 7, 5, 2, 1, 6};
    for (int row = 0; row < 7; ++row) {
        q.GrabQueen(row);
        q.MoveGrabbedQueen(q.BoardLeft() + columns[row] * q.SquareSize() + 60, 300 + row * q.SquareSize() + 60);
        q.ReleaseQueen();
    }
    SaveScreenshot(q, "nqueens.png");
    q.close();

    // The N-Puzzle with the picture, 4 × 4, scrambled.
    frmNPuzzle &np = TheWindow<frmNPuzzle>();
    np.SetUpForm();
    np.SizeOption(4).click();
    np.PictureOption().click();
    SaveScreenshot(np, "npuzzle.png");
    np.close();

    // Divoduru Revezeduz, level 3, half typed, with the statistics.
    frmGibberish &g = TheWindow<frmGibberish>();
    g.Start();
    g.LevelList().setCurrentIndex(2);
    g.StatsButton().click();
    QTest::keyClicks(&g.TypingBox(), "aabacb");
    SaveScreenshot(g, "divoduru.png");
    g.close();

    // No More Squares! with five sticks gone.
    frmNoMoreSquares &s = TheWindow<frmNoMoreSquares>();
    s.SetUpForm();
    for (int i : {1, 6, 9, 12})
        s.StickClicked(StickKind::Horizontal, i);
    s.StickClicked(StickKind::Vertical, 11);
    SaveScreenshot(s, "no-more-squares.png");
    s.close();

    // Gridlock: the first puzzle of the hardest group, one block halfway through a drag.
    frmGridlock &gl = TheWindow<frmGridlock>();
    gl.SetUp();
    gl.PuzzleList().setCurrentIndex(160);
    StepTimers();
    const QPointF grab = gl.BlockCorner(2) + QPointF(100, 100);
    if (gl.PressAt(grab))
        gl.DragTo(grab + QPointF(360, 360));
    SaveScreenshot(gl, "gridlock.png");
    gl.ReleaseAt(grab);
    gl.close();
}
