// Launch calls of this folder's activities, registered with the menu.
#include "games/frmMazes.h"
#include "games/frmMinesweeper.h"
#include "games/frmRobotMazes.h"
#include "shell/launcher.h"

void RegisterActivities_games()
{
    RegisterActivity("frmMinesweeper.SetUpForm", [](int) { TheWindow<frmMinesweeper>().SetUpForm(); });
    RegisterActivity("frmMazes.SelectMazeType", [](int) { TheWindow<frmMazes>().SelectMazeType(); });
    RegisterActivity("frmRobotMazes.SetUpForm", [](int) { TheWindow<frmRobotMazes>().SetUpForm(); });
}
