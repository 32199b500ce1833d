// Launch calls of the shell's own windows.
#include "platform/activitywindow_ui.h"
#include "shell/frmAbout.h"
#include "shell/frmCredits.h"
#include "shell/launcher.h"

// Registers the About and Credits windows' launch calls under their catalogue target names; both
// ignore the number passed.
void RegisterActivities_shell()
{
    RegisterActivity("frmAbout.SetUpForm", [](int) { TheWindow<frmAbout>().SetUpForm(); });
    RegisterActivity("frmCredits.ShowCredits", [](int) { TheWindow<frmCredits>().ShowCredits(); });
}
