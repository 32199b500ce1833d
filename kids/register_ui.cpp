// Launch calls of this folder's activities, registered with the menu.
#include "kids/frmArithmetic.h"
#include "kids/frmBouncingChars.h"
#include "kids/frmDrawing.h"
#include "kids/frmShapesColors.h"
#include "shell/launcher.h"

void RegisterActivities_kids()
{
    RegisterActivity("frmShapesColors.SetUpForm", [](int) { TheWindow<frmShapesColors>().SetUpForm(); });
    RegisterActivity("frmArithmetic.ChoosePractice", [](int) { TheWindow<frmArithmetic>().ChoosePractice(); });
    RegisterActivity("frmDrawing.Start", [](int) { TheWindow<frmDrawing>().Start(); });
    RegisterActivity("frmBouncingChars.SetUpForm", [](int) { TheWindow<frmBouncingChars>().SetUpForm(); });
}
