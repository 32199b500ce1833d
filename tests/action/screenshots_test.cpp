// Pictures of the action games for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "action/frmPong.h"
#include "action/frmTetris.h"
#include "action/frmWelltris.h"
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "platform/tables.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Screenshots, ActionGames)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held; // the games move on only as far as stepped here
    ScopedDialogResponder answers(AnswerEverything(idOK, "Tester"));
    // Should a game end, its halls-of-fame window is closed again.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowTitle().contains("Hall", Qt::CaseInsensitive) && top->isVisible())
                top->close();
    });
    closer.start(5);
    double now = 3000;
    SetClockSourceForTests([&] { return now += 0.02; });

    frmTetris &t = TheWindow<frmTetris>();
    t.SetUpForm();
    t.VersionButton(5).click();
    int seen = -1, step = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (t.Counters().pieces != seen) {
            seen = t.Counters().pieces;
            // Spread the pieces over the well: 4, 2, 6, 0, 8, 3, 7, 1, 9, 5 ...
            const int target = (step * 4 + 4) % 10;
            for (int k = 0; k < 6 && t.Current().column != target; ++k)
                t.PressKey(t.Current().column < target ? Qt::Key_Right : Qt::Key_Left);
            if (step % 3 == 0)
                t.PressKey(Qt::Key_Up);
            t.PressKey(Qt::Key_Return);
            ++step;
        }
        return t.Counters().pieces >= 12 || t.GameOver();
    }));
    ASSERT_FALSE(t.GameOver());
    QCoreApplication::processEvents();
    SaveScreenshot(t, "tetris.png");
    t.close();

    frmWelltris &w = TheWindow<frmWelltris>();
    w.SetUpForm();
    // Some landed pieces on three walls and the floor, and a blocked wall.
    for (int c = 8; c < 12; ++c)
        w.Well().FillWall(c, 22, PieceColor[4]);
    for (int r = 18; r < 24; ++r)
        w.Well().FillWall(20, r, PieceColor[7]);
    for (int c = 28; c < 31; ++c)
        w.Well().FillWall(c, 23, PieceColor[9]);
    for (int x = 0; x < 6; ++x)
        w.Well().FillFloor(x, 7, PieceColor[5]);
    w.Well().FillFloor(3, 3, PieceColor[10]);
    w.Well().FillFloor(4, 3, PieceColor[10]);
    w.Well().UpdateBlockedWalls();
    ASSERT_TRUE(StepUntil([&] { return w.Current().row >= 8; }));
    QCoreApplication::processEvents();
    SaveScreenshot(w, "welltris.png");
    w.close();

    frmPong &p = TheWindow<frmPong>();
    SetWaitScaleForTests(1); // the game's own pace, a millisecond a step
    p.StartGame(PongComputerMedium, PongComputerFast);
    StepTimers(70); // about 700 steps of the ball
    SetWaitScaleForTests(0);
    SaveScreenshot(p, "pong.png");
    p.close();
    SetClockSourceForTests({});
}
