// Pictures of the game windows for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "common/dialogs.h"
#include "common/files.h"
#include "games/frmChooseHelper.h"
#include "games/frmMazes.h"
#include "games/frmMinesweeper.h"
#include "games/frmRobotMazes.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(Screenshots, OtherGames)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    ScopedDialogResponder answers(AnswerEverything(idOK));
    SeedRandom(4);

    // An Expert field with Constance and Kelsey at work.
    frmMinesweeper &m = TheWindow<frmMinesweeper>();
    m.SetUpForm();
    m.SetSettings({16, 30, 99, 6});
    for (int elf : {2, 10}) {
        m.SetGamePointsForTests(3);
        m.SetHelperChooser([elf](const QString &) { return elf; });
        m.AddHelper();
    }
    m.LeftRelease(14, 7);
    m.RightPress(3, 3);
    m.RightPress(20, 12);
    m.RightPress(20, 12);
    StepTimers(12);
    SaveScreenshot(m, "minesweeper.png");
    m.close();

    frmChooseHelper &c = TheWindow<frmChooseHelper>();
    c.Load("CK");
    c.show();
    SaveScreenshot(c, "elfchooser.png");
    c.hide();

    // A hexagon maze of side 25 and a triangle maze of side 50, a few steps in.
    frmMazes &z = TheWindow<frmMazes>();
    z.SelectMazeType();
    SaveScreenshot(z, "maze-types.png");
    for (auto [type, side, name] : {std::tuple{MazeType::Hexagon, 25, "maze-hexagon.png"},
                                    std::tuple{MazeType::Triangle, 50, "maze-triangle.png"}}) {
        z.SelectMazeType();
        z.ChooseType(type);
        z.SizeOption(6).setChecked(true);
        z.TallBox().setText(QString::number(side));
        z.OKButton().click();
        for (char key : {'L', 'R', 'U', 'D', 'H', 'P', 'E', 'N', 'L', 'R', 'U', 'D'})
            z.KeyMove(key);
        SaveScreenshot(z, name);
    }
    z.close();

    // Robot Mazes running on the big sample.
    frmRobotMazes &r = TheWindow<frmRobotMazes>();
    r.SetUpForm();
    const auto samples = ReadWholeFile(ShippedContentFolder() + "/RobotSamples.txt");
    ASSERT_TRUE(samples.has_value());
    RobotMaze maze;
    ASSERT_TRUE(FindRobotMaze(ParseRobotMazeFile(*samples), "The big hall", maze));
    r.SetMaze(maze);
    r.GoButton().click();
    StepTimers(400);
    SaveScreenshot(r, "robotmazes.png");
    r.close();
}
