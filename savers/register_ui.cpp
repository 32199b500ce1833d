// Launch calls of this folder's activities, registered with the menu.
#include "savers/frmScreenSaver.h"
#include "shell/launcher.h"

void RegisterActivities_savers()
{
    RegisterActivity("frmScreenSaver.DoScreenSaver", [](int number) { TheWindow<frmScreenSaver>().DoScreenSaver(number); });
}
