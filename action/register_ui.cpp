// Launch calls of this folder's activities, registered with the menu.
#include "action/frmDoubleTrouble.h"
#include "action/frmPong.h"
#include "action/frmRoad.h"
#include "action/frmTetris.h"
#include "action/frmVezirir.h"
#include "action/frmVudStartup.h"
#include "action/frmWelltris.h"
#include "platform/activitywindow_ui.h"
#include "shell/launcher.h"

// Registers a launch call for each of seven activities of this folder, under names of the form
// window-class.method; each call ignores its int argument and runs that class's set-up method on
// the window TheWindow gives for it.
void RegisterActivities_action()
{
    RegisterActivity("frmTetris.SetUpForm", [](int) { TheWindow<frmTetris>().SetUpForm(); });
    RegisterActivity("frmWelltris.SetUpForm", [](int) { TheWindow<frmWelltris>().SetUpForm(); });
    RegisterActivity("frmPongSetup.SetUpForPong", [](int) { TheWindow<frmPongSetup>().SetUpForPong(); });
    RegisterActivity("frmRoad.SetUpForm", [](int) { TheWindow<frmRoad>().SetUpForm(); });
    RegisterActivity("frmVezirir.SetUpForm", [](int) { TheWindow<frmVezirir>().SetUpForm(); });
    RegisterActivity("frmVudStartup.SetUpForm", [](int) { TheWindow<frmVudStartup>().SetUpForm(); });
    RegisterActivity("frmDoubleTrouble.SetUpForm", [](int) { TheWindow<frmDoubleTrouble>().SetUpForm(); });
}
