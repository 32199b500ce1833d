// Pictures of the action games for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "action/frmDoubleTrouble.h"
#include "action/frmPong.h"
#include "action/frmRoad.h"
#include "action/frmTetris.h"
#include "action/frmVezirir.h"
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

    // The road a few stages in, with pictures among the falling shapes.
    SeedRandom(41);
    frmRoad &road = TheWindow<frmRoad>();
    road.SetUpForm();
    road.Game().SetStage(42, 120);
    road.Game().SetCollisions(50);
    road.MouseAt(5200, 6300);
    ASSERT_TRUE(StepUntil(
        [&] {
            int pictures = 0;
            for (const RoadObstacle &o : road.Game().Obstacles())
                pictures += o.active && o.picture && o.top > 600 && o.top < 5000;
            return pictures >= 2 && road.Game().ActiveObstacles() >= 4 && !road.Game().CarHidden(now);
        },
        20000));
    QCoreApplication::processEvents();
    SaveScreenshot(road, "road.png");
    road.close();

    // Vezirir beside a number, which flashes.
    SeedRandom(7);
    frmVezirir &v = TheWindow<frmVezirir>();
    v.SetUpForm();
    ASSERT_TRUE(v.isVisible());
    TheWindow<frmVezirirMission>().OkButton().click();
    VezirirGame &g = v.Game();
    StepTimers(40); // Mr. Ziruro walks a little
    // Vezirir comes up beside the first right number.
    const VezirirPlacement n = g.Placements()[0];
    for (int d = 0; d < 4; ++d)
        if (VezirirOpen(n.column + VezirirDx[d], n.row + VezirirDy[d])) {
            g.PutVezirir(n.column + VezirirDx[d], n.row + VezirirDy[d]);
            break;
        }
    g.ArriveAtCell();
    ASSERT_TRUE(g.DecisionPending());
    StepTimers(VezirirGlideSteps);
    StepTimers(5);
    QCoreApplication::processEvents();
    SaveScreenshot(v, "vezirir.png");
    v.close();

    // Varadu Vorudud with a pair joined, just before it goes.
    SeedRandom(5);
    frmDoubleTrouble &d = TheWindow<frmDoubleTrouble>();
    d.SetUpForm();
    StepTimers();
    bool joined = false;
    for (int i = 0; i < 100 && !joined; ++i)
        for (int j = i + 1; j < 100 && !joined; ++j) {
            const VaraduGrid &grid = d.Game().Grid();
            const VaraduPoint a{i % 10, i / 10}, b{j % 10, j / 10};
            if (grid.At(a.x, a.y) == grid.At(b.x, b.y) && ConnectPair(grid, a, b).size() == 4) {
                d.ClickSquare(a.x, a.y);
                d.ClickSquare(b.x, b.y);
                joined = true;
            }
        }
    ASSERT_TRUE(joined);
    QCoreApplication::processEvents();
    SaveScreenshot(d, "varadu.png");
    d.close();
    SetClockSourceForTests({});
}
