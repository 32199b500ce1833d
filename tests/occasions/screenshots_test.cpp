// Pictures of the celebration windows for the documentation (only when
// QUILLORY_SCREENSHOT_DIR is set; see scripts/screenshots.sh).
#include "occasions/celebrations.h"
#include "occasions/frmEditOccasions.h"
#include "occasions/frmOccasions.h"
#include "occasions/geewhiz.h"
#include "platform/activitywindow_ui.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Schedules a capture 200 ms later on the widget's own timer, saves it under the screenshot folder
// and closes the window. It must be called before the matching Show call, which the window tests
// expect to return only once the window closes.
void GrabWhenShown(QWidget *w, const QString &file)
{
    QTimer::singleShot(200, w, [w, file] {
        w->grab().save(qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR") + "/" + file);
        w->close();
    });
}
} // namespace

TEST(Screenshots, Occasions)
{
    // The pictures are only wanted when the folder variable names a target.
    if (qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    TempAppFolder folder;
    folder.Write("occasion.txt", "1     05 Mar 1970 Fyyy Ann\r\n"
                                 "2     17 Aug 1968 Myyy Bob\r\n"
                                 "3     26 Jan 2019 Fyyy Cleo\r\n"
                                 "\r\n"
                                 "2     1     12 Dec 1992\r\n"
                                 "\r\n"
                                 "25 Dec 1900 Merry Christmas!\r\n"
                                 "31 Dec 1900 Happy New Year's Eve!\r\n"
                                 "\r\n");
    // Reads the register just written into the temporary folder.
    const OccasionRegister reg = ReadOccasions();
    // 12 Dec 2026 is Bob and Ann's wedding day, giving the first greeting. 14 days on is 26 Dec,
    // so Christmas is upcoming but New Year's Eve is not.
    const QDate day(2026, 12, 12);
    frmOccasions &w = TheWindow<frmOccasions>();
    GrabWhenShown(&w, "occasions-greeting.png");
    w.ShowMajorCelebration(CelebrationsForDay(reg, day).at(0).text, "Script MT Bold");
    GrabWhenShown(&w, "occasions-upcoming.png");
    w.ShowUpcoming(UpcomingCelebrationsText(reg, day));
    GrabWhenShown(&w, "occasions-facts.png");
    // A tilde line is appended by hand so the facts picture shows π.
    w.ShowGeeWhizFacts(GeeWhizText(reg, QDate(2026, 12, 21)) + "Cleo is ~ years old!\r\n");
    frmEditOccasions &editor = TheWindow<frmEditOccasions>();
    editor.SetUpForm();
    // Lets pending layout and paint events run, since the editor is grabbed directly rather than
    // through a timer.
    QCoreApplication::processEvents();
    editor.grab().save(qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR") + "/occasions-editor.png");
    editor.close();
}
