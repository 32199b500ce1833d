// Pictures of the game windows in mid-game for the documentation.
// Runs only when QUILLORY_SCREENSHOT_DIR names the folder to write to
// (scripts/screenshots-boardgames.sh sets it).
#include "boardgames/frm3DTicTacToe.h"
#include "boardgames/frm5inARow.h"
#include "boardgames/frmCheckers.h"
#include "boardgames/frmConnect4.h"
#include "boardgames/frmDots.h"
#include "boardgames/frmChess.h"
#include "boardgames/frmMancala.h"
#include "boardgames/frmOthello.h"
#include "boardgames/frmQuatro.h"
#include "boardgames/frmRodentRoundup.h"
#include "boardgames/frmTicTacToe.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Plays computer against computer and takes the picture while the given
// computer move blinks (or at the end, if the game is shorter).
template <class W> void Picture(const QString &folder, const QString &name, int first, int second, int move)
{
    W window;
    ScopedDialogResponder responder(AnswerEverything());
    int blinks = 0;
    bool taken = false;
    auto take = [&] {
        if (taken)
            return;
        taken = true;
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name)));
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    };
    QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&] {
        if (++blinks == 3 * move + 1)
            take();
    });
    QObject::connect(&window, &BoardGameWindow::gameEnded, &window, [&] { take(); });
    window.SetUpForm(first, second);
    EXPECT_TRUE(taken);
}

// The same, at the given step of the moves' own animations (a drop, a
// sowing, a hop) for the windows that animate their moves.
template <class W> void AnimationPicture(const QString &folder, const QString &name, int first, int second, int step)
{
    W window;
    ScopedDialogResponder responder(AnswerEverything());
    int steps = 0;
    bool taken = false;
    auto take = [&] {
        if (taken)
            return;
        taken = true;
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name)));
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    };
    QObject::connect(&window, &BoardGameWindow::animationStep, &window, [&] {
        if (++steps == step)
            take();
    });
    QObject::connect(&window, &BoardGameWindow::gameEnded, &window, [&] { take(); });
    window.SetUpForm(first, second);
    EXPECT_TRUE(taken);
}

// Dots on the Small board, Ponderer against Thinker, once a dozen boxes
// are filled, while the next line blinks.
void DotsPicture(const QString &folder)
{
    frmDots window;
    ScopedDialogResponder responder(AnswerEverything());
    bool taken = false;
    auto take = [&] {
        if (taken)
            return;
        taken = true;
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath("dots.png")));
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    };
    QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&] {
        if (CurrentPosition.RedBoxes + CurrentPosition.BlueBoxes >= 12)
            take();
    });
    QObject::connect(&window, &BoardGameWindow::gameEnded, &window, [&] { take(); });
    QTimer::singleShot(0, &window, [&window] {
        window.SizeOption(1)->click();
        window.OKButton()->click();
    });
    window.SelectBoardSize(6, 5);
    EXPECT_TRUE(taken);
}

// Chess or Suicide Chess, taken while the given computer move blinks on its
// to square (or at the end, if the game is shorter).
void ChessPicture(const QString &folder, const QString &name, int game, int first, int second, int move)
{
    frmChess window;
    ScopedDialogResponder responder(AnswerEverything());
    int blinks = 0;
    bool taken = false;
    auto take = [&] {
        if (taken)
            return;
        taken = true;
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name)));
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    };
    QObject::connect(&window, &BoardGameWindow::blinkShown, &window, [&] {
        if (++blinks == 6 * move + 4)
            take();
    });
    QObject::connect(&window, &BoardGameWindow::gameEnded, &window, [&] { take(); });
    window.SetUpForm(game, first, second);
    EXPECT_TRUE(taken);
}

TEST(Screenshots, GameWindowsInMidGame)
{
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    SeedRandom(3);
    Picture<frmTicTacToe>(folder, "tictactoe.png", 1, 5, 4);
    Picture<frm3DTicTacToe>(folder, "3d-tictactoe.png", 6, 6, 9);
    Picture<frm5inARow>(folder, "five-in-a-row.png", 6, 5, 11);
    Picture<frmOthello>(folder, "othello.png", 6, 5, 27);
    AnimationPicture<frmCheckers>(folder, "checkers.png", 6, 5, 6 * 2 * 16 + 9);
    AnimationPicture<frmConnect4>(folder, "connect-four.png", 6, 5, 62);
    AnimationPicture<frmQuatro>(folder, "quatro.png", 6, 5, 12 * 7 + 8);
    AnimationPicture<frmMancala>(folder, "mancala.png", 5, 4, 160);
    AnimationPicture<frmRodentRoundup>(folder, "divovo-zirarud.png", 6, 5, 12 * 6 + 9);
    DotsPicture(folder);
    ChessPicture(folder, "chess.png", 101, 5, 4, 17);
    ChessPicture(folder, "suicide-chess.png", 106, 5, 4, 13);
}

} // namespace
