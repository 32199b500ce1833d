// Launch calls of the special-occasions windows.
#include "occasions/celebrations_ui.h"
#include "occasions/frmEditOccasions.h"
#include "platform/activitywindow_ui.h"
#include "shell/launcher.h"

#include <QDate>

void RegisterActivities_occasions()
{
    RegisterActivity("ShowCelebrationsForDay", [](int) { ShowCelebrationsForDay(QDate::currentDate(), true); });
    RegisterActivity("frmEditOccasions.SetUpForm", [](int) { TheWindow<frmEditOccasions>().SetUpForm(); });
    RegisterActivity("ShowGeeWhizFactsForDay", [](int) { ShowGeeWhizFactsForDay(QDate::currentDate(), true); });
    RegisterActivity("ShowGeeWhizFactsForMonth", [](int) { ShowGeeWhizFactsForMonth(); });
    RegisterActivity("ShowUpcomingCelebrations", [](int) { ShowUpcomingCelebrations(QDate::currentDate(), true); });
}
