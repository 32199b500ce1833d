// Launch calls of the special-occasions windows.
#include "occasions/celebrations_ui.h"
#include "occasions/frmEditOccasions.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "shell/launcher.h"

#include <QDate>

// Each handler ignores its int argument. The day views get the clock's Today(), and the month
// facts get no date. The editing form is set up on its single window, which TheWindow creates on
// first use.
void RegisterActivities_occasions()
{
    RegisterActivity("ShowCelebrationsForDay", [](int) { ShowCelebrationsForDay(Today(), true); });
    RegisterActivity("frmEditOccasions.SetUpForm", [](int) { TheWindow<frmEditOccasions>().SetUpForm(); });
    RegisterActivity("ShowGeeWhizFactsForDay", [](int) { ShowGeeWhizFactsForDay(Today(), true); });
    RegisterActivity("ShowGeeWhizFactsForMonth", [](int) { ShowGeeWhizFactsForMonth(); });
    RegisterActivity("ShowUpcomingCelebrations", [](int) { ShowUpcomingCelebrations(Today(), true); });
}
