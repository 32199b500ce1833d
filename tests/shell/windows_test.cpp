/*
 * Drives the shell's windows through the hooks they expose: the menu's category animation and
 * clicks, and the warning for an unlinked item. It also covers the occasions-only switch, both
 * parsed and in a child process, the exit screen's timed end and square layout, and the About and
 * Credits windows. Where timers are held, motion depends on counted rounds, not wall time. The
 * menu and exit screen are shared windows, so tests put back what they change: the main menu, the
 * clock source, the end hook and the ending flag.
 */
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "platform/color_ui.h"
#include "platform/lifecycle.h"
#include "shell/frmAbout.h"
#include "shell/frmCredits.h"
#include "shell/frmExit.h"
#include "shell/frmMenu.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MenuWindow, CategoryOpensAndItemsStandAtTheirPlaces)
{
    HeldTimers held;
    frmMenu &menu = MenuWindow();
    if (!menu.isVisible())
        menu.SetUpMenu();
    // The count and order of the main entries matter, since the click below takes index 3 to be
    // Fractals.
    ASSERT_EQ(menu.MainLabels().size(), 10u);
    EXPECT_EQ(menu.windowTitle(), "Quillory Menu");
    // A click on "Fractals".
    QLabel *fractals = menu.MainLabels()[3];
    ASSERT_EQ(fractals->text(), "Fractals");
    menu.Model().MouseOnBackground();
    QTest::mouseClick(fractals, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(menu.Model().GetState(), MenuModel::State::Opening);
    // The 25 ticks of the menu's timer.
    ASSERT_TRUE(StepUntil([&] { return menu.Model().GetState() == MenuModel::State::Submenu; }, 40));
    ASSERT_EQ(menu.ItemLabels().size(), 4u);
    EXPECT_EQ(menu.ItemLabels()[0]->text(), "Logistic Function");
    // Items stand in one column at (3000, 1200) in the units Px converts, each 420 below the last,
    // so item 2 is at 1200 + 2 × 420 = 2040.
    EXPECT_EQ(menu.ItemLabels()[0]->pos(), QPoint(Px(3000), Px(1200)));
    EXPECT_EQ(menu.ItemLabels()[2]->pos(), QPoint(Px(3000), Px(1200 + 2 * 420)));
    EXPECT_EQ(menu.ItemLabels()[1]->toolTip(), "It's colorful and amazing, a fractal!");
    // The last item, Return to Main Menu, carries no tooltip.
    EXPECT_EQ(menu.ItemLabels()[3]->toolTip(), "");
    // The chosen category stands at the top centre; the others left the window.
    EXPECT_EQ(fractals->y(), Px(600));
    for (size_t i = 0; i < menu.MainLabels().size(); ++i)
        if (i != 3)
            EXPECT_FALSE(menu.rect().intersects(menu.MainLabels()[i]->geometry())) << i;
    // "Return to Main Menu" by its label.
    QTest::mouseClick(menu.ItemLabels()[3], Qt::LeftButton, {}, QPoint(5, 5));
    // The return is immediate on the click, with no timer stepped, and the item labels are gone at
    // once.
    EXPECT_EQ(menu.Model().GetState(), MenuModel::State::Main);
    EXPECT_TRUE(menu.ItemLabels().empty());
}

TEST(MenuWindow, AClickBelongsToTheEntryPressedEvenIfItMoved)
{
    HeldTimers held;
    frmMenu &menu = MenuWindow();
    if (!menu.isVisible())
        menu.SetUpMenu();
    menu.ReturnToMainMenu();
    QLabel *puzzles = menu.MainLabels()[4];
    QTest::mousePress(puzzles, Qt::LeftButton, {}, QPoint(3, 3));
    // Two ticks move the entries while the button is down, and the release lands 200 pixels left
    // of the press. Puzzles still opens, so the entry pressed decides, not where the release
    // falls.
    menu.Model().Tick(); // the entries move on between press and release
    menu.Model().Tick();
    QTest::mouseRelease(puzzles, Qt::LeftButton, {}, QPoint(3 - 200, 3));
    EXPECT_EQ(menu.Model().GetState(), MenuModel::State::Opening);
    EXPECT_EQ(menu.Model().CurrentCategory(), "Puzzles");
    ASSERT_TRUE(StepUntil([&] { return menu.Model().GetState() == MenuModel::State::Submenu; }, 40));
    // Leaves the shared menu on its main page for the next test.
    menu.ReturnToMainMenu();
}

TEST(MenuWindow, UnbuiltItemSaysNotLinked)
{
    frmMenu &menu = MenuWindow();
    if (!menu.isVisible())
        menu.SetUpMenu();
    // Records the warning and answers OK; the test main's provider would fail any dialog left
    // unanswered.
    ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{idOK, {}}; });
    menu.LaunchItem("Nonexistent Activity");
    ASSERT_EQ(r.Seen().size(), 1u);
    EXPECT_EQ(r.Seen()[0].text, "Option 'Nonexistent Activity' not linked in Menu.");
}

TEST(Startup, OccasionsOnlySwitch)
{
    struct Case { QStringList args; bool found; };
    // The cases show the rule: an argument counts when it holds a dash followed by o or O anywhere
    // inside it. So --show-Occasions and x-Oy match while --verbose does not, and the first list
    // entry is never looked at.
    const Case cases[] = {{{"quillory", "-o"}, true},
                          {{"quillory", "-O"}, true},
                          {{"quillory", "--show-Occasions"}, true},
                          {{"quillory", "--verbose"}, false},
                          {{"quillory", "x-Oy"}, true},
                          {{"quillory"}, false},
                          {{"-o"}, false}}; // the program's own name is not an argument
    for (const Case &c : cases)
        EXPECT_EQ(HasOccasionsOnlySwitch(c.args), c.found) << c.args.join(' ').toStdString();
}

TEST(Startup, OccasionsSwitchEndsWithoutMenu)
{
    // A copy of the program in a folder of its own, whose user folder is a
    // fresh one (so no register is found), on a day without facts or
    // celebrations.
    QTemporaryDir folder;
    const QString program = folder.filePath("quillory");
    // The built program must lie beside the test binary; if it does not, the copy fails and the
    // test stops.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/quillory", program));
    for (const QString &arg : {QString("-o"), QString("x-Oy")}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A fixed day in the environment keeps the outcome the same on every run.
        env.insert("QUILLORY_TODAY", "2026-06-16");
        env.insert("XDG_DATA_HOME", folder.filePath("data"));
        p.setProcessEnvironment(env);
        p.start(program, {arg});
        // If the switch still opened the menu the child would never end. The 20-second bound turns
        // that into a failure instead of a stuck run.
        ASSERT_TRUE(p.waitForFinished(20000)) << "the program kept running";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
}

TEST(ExitScreen, EndsThreeSecondsAfterStartEvenAcrossMidnight)
{
    HeldTimers held;
    double now = 86399.0; // one second before midnight
    SetClockSourceForTests([&] { return now; });
    bool ended = false;
    SetEndProgramHookForTests([&] { ended = true; });
    frmExit &exitScreen = TheExitScreen();
    exitScreen.SetUpForm(255);
    StepTimers(5);
    EXPECT_FALSE(ended);
    // The clock gives seconds of the day: 86399 then 1.5 is 2.5 s, and 2.1 below is 3.1 s, so the
    // three-second end must count across the wrap.
    now = 1.5; // 2.5 s later, past midnight
    StepTimers(5);
    EXPECT_FALSE(ended);
    now = 2.1; // 3.1 s after the start
    // Only five rounds are allowed once three seconds have passed, so the end follows the clock
    // promptly.
    ASSERT_TRUE(StepUntil([&] { return ended; }, 5));
    // Ending stops the smile timer and leaves a smiley on each of the 30 squares.
    EXPECT_FALSE(exitScreen.SmileTimer().isActive());
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(exitScreen.SquareHasSmiley(i)) << i;
    SetClockSourceForTests({});
    SetEndProgramHookForTests({});
    // Restores the clock, the hook and the ending flag that the hooked end set, so later windows
    // run normally.
    SetProgramEnding(false);
}

TEST(ExitScreen, SquaresRunClockwiseAroundTheRim)
{
    // Along the top x grows 360 a square, 12 × 360 = 4320. Four steps go down the right side to y
    // 1080, and the bottom runs back from 4320 at square 16 to 0 at square 28.
    EXPECT_EQ(frmExit::SquarePosition(0), QPoint(0, 0));
    EXPECT_EQ(frmExit::SquarePosition(12), QPoint(4320, 0));
    EXPECT_EQ(frmExit::SquarePosition(16), QPoint(4320, 1080));
    EXPECT_EQ(frmExit::SquarePosition(27), QPoint(360, 1080));
    EXPECT_EQ(frmExit::SquarePosition(28), QPoint(0, 1080));
    for (int i = 1; i < 12; ++i)
        EXPECT_GT(frmExit::SquarePosition(i + 1).x(), frmExit::SquarePosition(i).x());
    for (int i = 13; i < 15; ++i)
        EXPECT_GT(frmExit::SquarePosition(i + 1).y(), frmExit::SquarePosition(i).y());
}

TEST(AboutWindow, ShowsWhenTheProgramWasBuilt)
{
    frmAbout &about = TheWindow<frmAbout>();
    // SetUpForm shows the window itself; no separate show call is made.
    about.SetUpForm();
    EXPECT_TRUE(about.isVisible());
    // Only the prefix and a length are checked, since the build time differs on each build.
    EXPECT_TRUE(about.BuildText().startsWith("Built "));
    EXPECT_GT(about.BuildText().size(), 10);
    about.close();
    EXPECT_FALSE(about.isVisible());
}

TEST(CreditsWindow, ClosingDuringASlideEndsTheLoop)
{
    frmCredits &credits = TheWindow<frmCredits>();
    // ShowCredits runs its own loop, so the close has to be queued before the call. 300 ms lands
    // while a slide is showing.
    QTimer::singleShot(300, &credits, [&] { credits.close(); });
    credits.ShowCredits(); // returns once the window is closed
    EXPECT_FALSE(credits.isVisible());
    // The header already holds text, so the first slide was set up before the close came.
    EXPECT_FALSE(credits.Header()->text().isEmpty());
}
