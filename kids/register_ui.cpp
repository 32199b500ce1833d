// Launch calls of this folder's activities, registered with the menu.
#include "kids/frmFindFirstSound.h"
#include "kids/frmLetterSounds.h"
#include "kids/frmLettersPictures.h"
#include "kids/frmLowerCase.h"
#include "platform/activitywindow_ui.h"
#include "kids/frmArithmetic.h"
#include "kids/frmBouncingChars.h"
#include "kids/frmDrawing.h"
#include "kids/frmShapesColors.h"
#include "shell/launcher.h"

// Each call registers a name in the form class.method with a launcher. The launcher ignores its
// int argument and calls that method on the window TheWindow gives for the class.
void RegisterActivities_kids()
{
    // The entry method differs by window: LowerCaseLetters, ChoosePractice and Start here,
    // SetUpForm for the rest, so each name must match the method it calls.
    RegisterActivity("frmLowerCase.LowerCaseLetters", [](int) { TheWindow<frmLowerCase>().LowerCaseLetters(); });
    RegisterActivity("frmLettersPictures.SetUpForm", [](int) { TheWindow<frmLettersPictures>().SetUpForm(); });
    RegisterActivity("frmFindFirstSound.SetUpForm", [](int) { TheWindow<frmFindFirstSound>().SetUpForm(); });
    RegisterActivity("frmLetterSounds.SetUpForm", [](int) { TheWindow<frmLetterSounds>().SetUpForm(); });
    RegisterActivity("frmShapesColors.SetUpForm", [](int) { TheWindow<frmShapesColors>().SetUpForm(); });
    RegisterActivity("frmArithmetic.ChoosePractice", [](int) { TheWindow<frmArithmetic>().ChoosePractice(); });
    RegisterActivity("frmDrawing.Start", [](int) { TheWindow<frmDrawing>().Start(); });
    RegisterActivity("frmBouncingChars.SetUpForm", [](int) { TheWindow<frmBouncingChars>().SetUpForm(); });
}
