// Pictures of the shell's windows for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "shell/frmExit.h"
#include "shell/frmMenu.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Screenshots, Shell)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held; // the menu moves only as far as stepped here
    frmMenu &menu = MenuWindow();
    if (!menu.isVisible())
        menu.SetUpMenu();
    menu.Model().SetStyle(0, 2);
    menu.Model().ArrangeMainMenu();
    StepTimers(30); // the menu's arranging moves, at 50 ms a tick
    SaveScreenshot(menu, "menu.png");
    menu.ChooseCategory("Board Games");
    ASSERT_TRUE(StepUntil([&] { return menu.Model().GetState() == MenuModel::State::Submenu; }, 100));
    menu.Model().MouseOnItem(6);
    StepTimers(2);
    SaveScreenshot(menu, "menu-board-games.png");
    menu.ReturnToMainMenu();

    double now = 1000;
    SetClockSourceForTests([&] { return now; });
    SetEndProgramHookForTests([] {});
    frmExit &exitScreen = TheExitScreen();
    exitScreen.SetUpForm(menu.FirstEntryColor());
    StepTimers(4); // a few rounds of smiles
    SaveScreenshot(exitScreen, "exit-screen.png");
    exitScreen.SmileTimer().stop();
    exitScreen.hide();
    SetClockSourceForTests({});
    SetEndProgramHookForTests({});
    SetProgramEnding(false);
}
