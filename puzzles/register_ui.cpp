// Launch calls of this folder's activities, registered with the menu.
#include "puzzles/frmHanoi.h"
#include "shell/launcher.h"

void RegisterActivities_puzzles()
{
    RegisterActivity("frmHanoi.SetUpTowers", [](int) { TheWindow<frmHanoi>().SetUpTowers(); });
}
