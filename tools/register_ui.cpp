// Launch calls of this folder's activities, registered with the menu.
#include "shell/launcher.h"
#include "tools/frmCryptoquip.h"
#include "tools/frmSlideShow.h"
#include "tools/frmStereogram.h"
#include "tools/frmTyping.h"
#include "tools/frmWordFinder.h"

// Maps each menu action name to a lambda that fetches the activity's window with TheWindow and
// calls its start-up method; none of the five lambdas uses the int argument.
void RegisterActivities_tools()
{
    RegisterActivity("frmSlideShow.SetUpForm", [](int) { TheWindow<frmSlideShow>().SetUpForm(); });
    RegisterActivity("frmStereogram.SetUpForm", [](int) { TheWindow<frmStereogram>().SetUpForm(); });
    RegisterActivity("frmWordFinder.SetUpForm", [](int) { TheWindow<frmWordFinder>().SetUpForm(); });
    RegisterActivity("frmCryptoquip.SetUpForm", [](int) { TheWindow<frmCryptoquip>().SetUpForm(); });
    RegisterActivity("frmTyping.TypingPractice", [](int) { TheWindow<frmTyping>().TypingPractice(); });
}
