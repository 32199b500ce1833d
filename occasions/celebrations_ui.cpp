/*
 * Shows the day's greetings, the upcoming list and the "Gee Whiz" facts in the frmOccasions
 * window. Each call reads the register afresh through ReadRegister, and any read report is shown
 * first. The month view asks frmSelectMonth for a month, then steps through its days by calling
 * the single-day facts function with announce off. It stops when that function returns false or
 * when ProgramEnding() is true.
 */
#include "occasions/celebrations_ui.h"

#include "common/dialogs.h"
#include "occasions/celebrations.h"
#include "occasions/frmOccasions.h"
#include "occasions/frmSelectMonth.h"
#include "occasions/geewhiz.h"
#include "platform/activitywindow_ui.h"
#include "platform/lifecycle.h"

namespace {
// A problem met while reading is shown, but the part of the register that was read is still used.
OccasionRegister ReadRegister()
{
    QString report;
    OccasionRegister reg = ReadOccasions(&report);
    if (!report.isEmpty())
        ShowMessage(report, mbOK);
    return reg;
}
} // namespace

void ShowCelebrationsForDay(const QDate &day, bool announce)
{
    const OccasionRegister reg = ReadRegister();
    const std::vector<Greeting> greetings = CelebrationsForDay(reg, day);
    for (const Greeting &g : greetings) {
        // Checked before each greeting, so closing the program stops the run of greetings partway.
        if (ProgramEnding())
            return;
        TheWindow<frmOccasions>().ShowMajorCelebration(g.text, g.font);
    }
    // With announce false, an empty day shows nothing at all.
    if (greetings.empty() && announce)
        ShowMessage("No celebrations listed for today!", mbOK);
}

void ShowUpcomingCelebrations(const QDate &day, bool announce)
{
    const QString text = UpcomingCelebrationsText(ReadRegister(), day);
    if (!text.isEmpty())
        TheWindow<frmOccasions>().ShowUpcoming(text);
    else if (announce)
        ShowMessage("No celebrations listed for the next two weeks!", mbOK);
}

bool ShowGeeWhizFactsForDay(const QDate &day, bool announce)
{
    const QString text = GeeWhizText(ReadRegister(), day);
    if (!text.isEmpty())
        return TheWindow<frmOccasions>().ShowGeeWhizFacts(text);
    if (announce)
        ShowMessage("No \"Gee Whiz\" facts for today!", mbOK);
    // Nothing was shown, so true lets the month loop go on to the next day.
    return true;
}

void ShowGeeWhizFactsForMonth()
{
    const QString chosen = TheWindow<frmSelectMonth>().SelectMonth();
    // "cancel" is the text SelectMonth gives when no month was chosen.
    if (chosen == "cancel")
        return;
    ShowMessage(QString("The \"Gee Whiz\" facts will be shown ") + "one day at a time.  Click on the Close button " +
                    "to continue through the days of the month.",
                mbOK);
    const QDate first = ParseRegisterDate("01 " + chosen);
    // If the chosen text does not parse, the loop does not run, but "That's all!" is still shown.
    for (int d = 1; d <= 31 && first.isValid(); ++d) {
        const QDate day(first.year(), first.month(), d);
        // Days the month lacks, such as 30 February, are skipped.
        if (!day.isValid())
            continue;
        if (ProgramEnding())
            return;
        // Close goes on to the next day; Esc or the close box ends the month.
        if (!ShowGeeWhizFactsForDay(day, false))
            return;
    }
    ShowMessage("That's all!", mbOK);
}
