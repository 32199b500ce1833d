// Launch calls of this folder's activities, registered with the menu.
#include "fractals/frmComplex.h"
#include "fractals/frmLogistic.h"
#include "fractals/frmPentagram.h"
#include "shell/launcher.h"

void RegisterActivities_fractals()
{
    RegisterActivity("frmLogistic.SetUpForm", [](int) { TheWindow<frmLogistic>().SetUpForm(); });
    RegisterActivity("frmComplex.SetUpForm", [](int) { TheWindow<frmComplex>().SetUpForm(); });
    RegisterActivity("frmPentagram.SetOptions", [](int) { TheWindow<frmPentagram>().SetOptions(); });
}
