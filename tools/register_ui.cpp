// Launch calls of this folder's activities, registered with the menu.
#include "shell/launcher.h"
#include "tools/frmSlideShow.h"
#include "tools/frmStereogram.h"

void RegisterActivities_tools()
{
    RegisterActivity("frmSlideShow.SetUpForm", [](int) { TheWindow<frmSlideShow>().SetUpForm(); });
    RegisterActivity("frmStereogram.SetUpForm", [](int) { TheWindow<frmStereogram>().SetUpForm(); });
}
