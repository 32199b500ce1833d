/*
 * Drives the celebration windows and the register editor through test hooks. It covers the
 * start-up switch that shows the day's windows, messages on quiet days, the greeting window's size
 * and font, and π for the tilde. It also walks a month of gee-whiz facts one day at a time, and
 * exercises the editor's delete and add dialogs and the messages that guard them. Dialog answers
 * are scripted through ScopedDialogResponder, and window actions are queued on timers before the
 * call that shows the window. Each test writes its own occasion.txt into a TempAppFolder.
 */
#include "common/dialogs.h"
#include "occasions/celebrations_ui.h"
#include "occasions/frmEditAnniversary.h"
#include "occasions/frmEditOccasions.h"
#include "occasions/frmEditOtherOccasions.h"
#include "occasions/frmEditPerson.h"
#include "occasions/frmOccasions.h"
#include "occasions/frmSelectMonth.h"
#include "platform/activitywindow_ui.h"
#include "platform/units.h"
#include "shell/frmMenu.h"
#include "tests/support/testsupport.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Ann and Bob have all flags on and married on Ann's birthday, and Pancake Day recurs on 9 March.
const QByteArray kRegister = "1     05 Mar 1970 Fyyy Ann\r\n"
                             "2     17 Aug 1968 Myyy Bob\r\n"
                             "\r\n"
                             "2     1     05 Mar 1992\r\n"
                             "\r\n"
                             "09 Mar 1900 Happy Pancake Day!\r\n"
                             "\r\n";
const QDate kAnnsBirthday(2026, 3, 5);
} // namespace

TEST(OccasionStartup, OccasionsSwitchShowsTheDaysWindowsAndEnds)
{
    TempAppFolder folder;
    folder.Write("occasion.txt", kRegister);
    ScopedOccasionWindowsForTests windows;
    // With -o the call returns false and shows the birthday, the anniversary and then the upcoming
    // list, where Pancake Day is four days ahead. Bob's August birthday is not shown.
    EXPECT_FALSE(ShowStartupWindowsAndContinue({"quillory", "-o"}, kAnnsBirthday));
    ASSERT_EQ(windows.Seen().size(), 3u);
    EXPECT_EQ(windows.Seen()[0].text, "Happy Birthday to Ann!");
    EXPECT_EQ(windows.Seen()[0].font, "Script MT Bold");
    EXPECT_EQ(windows.Seen()[1].text, "Happy Anniversary to Bob and Ann!");
    EXPECT_EQ(windows.Seen()[2].caption, "Upcoming Celebrations");
    EXPECT_TRUE(windows.Seen()[2].text.contains("March 9, 2026: Pancake Day"));
}

TEST(OccasionStartup, QuietDaysShowNothingUnlessAsked)
{
    TempAppFolder folder;
    folder.Write("occasion.txt", kRegister);
    ScopedOccasionWindowsForTests windows;
    ScopedDialogResponder messages(AnswerEverything());
    // 16 Jun plus 14 days is 30 Jun, with no entries in between, and Christmas is too far for a
    // countdown fact.
    const QDate quiet(2026, 6, 16); // nothing within two weeks, no facts
    // Without the switch the call returns true and a quiet day shows neither a window nor a
    // message.
    EXPECT_TRUE(ShowStartupWindowsAndContinue({"quillory"}, quiet));
    EXPECT_TRUE(windows.Seen().empty());
    EXPECT_TRUE(messages.Seen().empty());
    // With true as the second argument, each call reports its empty result as a message instead of
    // staying silent.
    ShowCelebrationsForDay(quiet, true);
    ShowUpcomingCelebrations(quiet, true);
    ShowGeeWhizFactsForDay(quiet, true);
    ASSERT_EQ(messages.Seen().size(), 3u);
    EXPECT_EQ(messages.Seen()[0].text, "No celebrations listed for today!");
    EXPECT_EQ(messages.Seen()[1].text, "No celebrations listed for the next two weeks!");
    EXPECT_EQ(messages.Seen()[2].text, "No \"Gee Whiz\" facts for today!");
}

TEST(OccasionWindow, GreetingIsRainbowLabelNineHundredTwipsAboveTheBottom)
{
    frmOccasions &w = TheWindow<frmOccasions>();
    // The checks run while the window is up. Esc closes it, which lets ShowMajorCelebration
    // return, after which the window must be hidden.
    QTimer::singleShot(50, &w, [&] {
        EXPECT_TRUE(w.Greeting()->isVisible());
        EXPECT_FALSE(w.CloseButton()->isVisible());
        EXPECT_EQ(w.windowTitle(), "Celebrations");
        EXPECT_EQ(w.Greeting()->text(), "Happy Birthday to Ann!");
        EXPECT_EQ(w.Greeting()->font().pointSizeF(), 48);
        // The outer window is 900 twips taller than the label (plus its top margin).
        EXPECT_EQ(w.height() + 31, w.Greeting()->height() + Px(900 + 120));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    w.ShowMajorCelebration("Happy Birthday to Ann!", "Script MT Bold");
    EXPECT_FALSE(w.isVisible());
}

TEST(OccasionWindow, FactsShowPiForTheTilde)
{
    frmOccasions &w = TheWindow<frmOccasions>();
    QString shown;
    QTimer::singleShot(50, &w, [&] {
        shown = w.TextView()->toPlainText();
        EXPECT_TRUE(w.CloseButton()->isVisible());
        EXPECT_EQ(w.windowTitle(), "\"Gee Whiz\" Age Facts of the Day");
        w.CloseButton()->click();
    });
    // The tilde is expected as U+03C0 and CRLF as plain newlines in the text view.
    w.ShowGeeWhizFacts("Ann is ~ years old!\r\nBob is 2~ years old!\r\n");
    EXPECT_EQ(shown, QString("Ann is %1 years old!\nBob is 2%1 years old!\n").arg(QChar(0x03C0)));
}

TEST(OccasionMonth, EveryValidDayOnceThenThatsAll)
{
    TempAppFolder folder;
    ScopedOccasionWindowsForTests windows;
    ScopedDialogResponder messages(AnswerEverything());
    // Replaces the month picker, so "Dec 2026" chooses December 2026 and "cancel" backs out.
    SetSelectMonthAnswerForTests([] { return QString("Dec 2026"); });
    ShowGeeWhizFactsForMonth();
    // An empty register: only the Christmas countdown (Dec 1-24 but not every
    // day) and palindromic dates speak; no window for a quiet day.
    EXPECT_GT(windows.Seen().size(), 5u);
    // The expected windows, more than five and at most 31, come only from the countdown and
    // palindrome days of December.
    EXPECT_LE(windows.Seen().size(), 31u);
    // One message explains the day-by-day walk and one ends it.
    ASSERT_EQ(messages.Seen().size(), 2u);
    EXPECT_TRUE(messages.Seen()[0].text.startsWith("The \"Gee Whiz\" facts will be shown one day at a time."));
    EXPECT_EQ(messages.Seen()[1].text, "That's all!");
    SetSelectMonthAnswerForTests([] { return QString("cancel"); });
    // Cancelling the picker shows no window and adds no message.
    ShowGeeWhizFactsForMonth();
    EXPECT_EQ(messages.Seen().size(), 2u);
    // Clears the picker hook so later tests get the real month dialog.
    SetSelectMonthAnswerForTests({});
}

TEST(OccasionMonth, CloseGoesOnEscEndsTheMonth)
{
    // An empty register in December: the Christmas countdown speaks on
    // every day up to the 24th. Close on the 1st, Esc on the 2nd.
    TempAppFolder folder;
    ScopedDialogResponder messages(AnswerEverything());
    SetSelectMonthAnswerForTests([] { return QString("Dec 2026"); });
    frmOccasions &w = TheWindow<frmOccasions>();
    QStringList days;
    // Polls every 5 ms while the month runs, acting only when the facts window and its Close
    // button are visible.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!w.isVisible() || !w.CloseButton()->isVisible())
            return;
        const QString text = w.TextView()->toPlainText();
        // The same day's window can still be up on the next tick, so a repeat of the last heading
        // is ignored.
        if (!days.isEmpty() && text.startsWith(days.back()))
            return;
        // Keeps the heading up to the first colon, such as the long date of the day shown.
        days << text.section(':', 0, 0);
        // Close on the first day moves on to the next day, while Esc on the second ends the whole
        // month.
        if (days.size() == 1)
            w.CloseButton()->click();
        else
            QTest::keyClick(w.CloseButton(), Qt::Key_Escape);
    });
    poll.start();
    ShowGeeWhizFactsForMonth();
    poll.stop();
    SetSelectMonthAnswerForTests({});
    EXPECT_EQ(days, (QStringList{"\"Gee Whiz\" facts for December 1, 2026", "\"Gee Whiz\" facts for December 2, 2026"}));
    // The first message only: no "That's all!" after leaving.
    ASSERT_EQ(messages.Seen().size(), 1u);
    EXPECT_TRUE(messages.Seen()[0].text.startsWith("The \"Gee Whiz\" facts will be shown"));
}

TEST(OccasionEditor, DeletingAPersonAsksAboutTheirAnniversaries)
{
    struct Case {
        const char *what;
        std::vector<int> answers; // "Are you sure ...?", then the anniversary question
        QStringList people, anniversaries;
    };
    // Answers come in order: first the delete confirmation, then whether to delete Bob's
    // anniversary.
    const Case cases[] = {
        {"both deleted", {idYes, idYes}, {"Ann (F, 05 Mar 1970)"}, {}},
        {"both kept", {idYes, idNo}, {"Ann (F, 05 Mar 1970)", "Bob (M, 17 Aug 1968)"},
         {"05 Mar 1992:", "Bob and Ann"}},
        {"not sure", {idNo}, {"Ann (F, 05 Mar 1970)", "Bob (M, 17 Aug 1968)"}, {"05 Mar 1992:", "Bob and Ann"}},
    };
    for (const Case &c : cases) {
        TempAppFolder folder;
        folder.Write("occasion.txt", kRegister);
        frmEditOccasions &editor = TheWindow<frmEditOccasions>();
        editor.SetUpForm();
        std::size_t asked = 0;
        ScopedDialogResponder answers([&](const DialogRequest &) {
            DialogAnswer a;
            // Any question beyond the scripted answers gets idCancel and is still counted, so the
            // size check catches an extra question.
            a.code = asked < c.answers.size() ? c.answers[asked] : idCancel;
            ++asked;
            return a;
        });
        editor.People()->setCurrentRow(1); // sorted: Ann, Bob
        ASSERT_EQ(editor.People()->currentItem()->text(), "Bob (M, 17 Aug 1968)");
        // Judging by the messages checked below, Button takes a group (people, anniversaries,
        // occasions) and an action (add, edit, delete), so (0, 2) deletes a person.
        editor.Button(0, 2)->click();
        ASSERT_EQ(answers.Seen().size(), c.answers.size()) << c.what;
        EXPECT_EQ(answers.Seen()[0].text, "Are you sure you want to delete Bob?");
        if (c.answers.size() > 1) {
            EXPECT_EQ(answers.Seen()[1].text, "Bob is part of 1 anniversary. Delete it too?");
            EXPECT_EQ(answers.Seen()[1].buttons, mbYesNo);
        }
        QStringList people, anniversaries;
        for (int i = 0; i < editor.People()->count(); ++i)
            people << editor.People()->item(i)->text();
        for (int i = 0; i < editor.Anniversaries()->count(); ++i)
            anniversaries << editor.Anniversaries()->item(i)->text();
        EXPECT_EQ(people, c.people) << c.what;
        EXPECT_EQ(anniversaries, c.anniversaries) << c.what;
        // What the window shows is what the file holds.
        const OccasionRegister saved = ReadOccasions();
        EXPECT_EQ(int(saved.people.size()), c.people.size()) << c.what;
        // Each anniversary fills two list rows, its date and its couple, so the saved count is
        // doubled to compare.
        EXPECT_EQ(int(saved.anniversaries.size()) * 2, c.anniversaries.size()) << c.what;
        editor.close();
    }
}

TEST(OccasionEditor, AddedPersonNeverTakesANumberAnAnniversaryNames)
{
    // A file whose anniversary names a person no longer in the register.
    TempAppFolder folder;
    // The anniversary names husband 2, who is not in the people section.
    folder.Write("occasion.txt", "1     05 Mar 1970 Fyyy Ann\r\n\r\n2     1     05 Mar 1992\r\n\r\n\r\n");
    frmEditOccasions &editor = TheWindow<frmEditOccasions>();
    editor.SetUpForm();
    EXPECT_EQ(editor.Anniversaries()->item(1)->text(), "????? and Ann");
    // Add Cy: the dialog is filled in and confirmed by the hook.
    frmEditOccasions::dialogHookForTests = [](QDialog *d) {
        auto *p = qobject_cast<frmEditPerson *>(d);
        ASSERT_NE(p, nullptr);
        p->NameBox()->setText("  Cy  ");
        p->Male()->setChecked(true);
        p->Dates().Select(QDate(2001, 2, 3));
        p->OKButton()->click();
    };
    editor.Button(0, 0)->click();
    // Clears the hook so later dialogs run normally.
    frmEditOccasions::dialogHookForTests = nullptr;
    const Person &cy = editor.Register().people.back();
    EXPECT_EQ(cy.name, "Cy");
    EXPECT_EQ(cy.number, 3); // not 2, which the anniversary still names
    EXPECT_EQ(editor.Anniversaries()->item(1)->text(), "????? and Ann");
    // The new person is saved right after Ann, as number 3 with all flags on.
    EXPECT_TRUE(folder.Read("occasion.txt").startsWith("1     05 Mar 1970 Fyyy Ann\r\n3     03 Feb 2001 Myyy Cy\r\n"));
    editor.close();
}

TEST(OccasionEditor, MessagesGuardTheDialogs)
{
    TempAppFolder folder;
    frmEditOccasions &editor = TheWindow<frmEditOccasions>();
    editor.SetUpForm();
    ScopedDialogResponder ok(AnswerEverything());
    editor.Button(0, 1)->click();
    editor.Button(1, 2)->click();
    editor.Button(2, 1)->click();
    ASSERT_EQ(ok.Seen().size(), 3u);
    EXPECT_EQ(ok.Seen()[0].text, "Please select a person to edit.");
    EXPECT_EQ(ok.Seen()[1].text, "Please select an anniversary to delete.");
    EXPECT_EQ(ok.Seen()[2].text, "Please select an occasion to edit.");

    OccasionRegister reg;
    // Each failed OK shows a message and keeps the dialog open. Cancel then ends it, so AddPerson
    // returns false and the register stays empty.
    frmEditPerson person(reg, QDate(2026, 12, 12));
    QTimer::singleShot(0, &person, [&] {
        person.OKButton()->click(); // no name
        person.NameBox()->setText("Dot");
        person.OKButton()->click(); // no gender
        person.Female()->setChecked(true);
        person.Dates().Select(QDate(2000, 4, 1));
        // Index 30 is the 31st, which April lacks.
        person.Dates().day->setCurrentIndex(30); // 31 Apr
        person.OKButton()->click();
        person.CancelButton()->click();
    });
    EXPECT_FALSE(person.AddPerson());
    EXPECT_TRUE(reg.people.empty());
    ASSERT_EQ(ok.Seen().size(), 6u);
    EXPECT_EQ(ok.Seen()[3].text, "Please enter a name for this person.");
    EXPECT_EQ(ok.Seen()[4].text, "Please select a gender for this person.");
    EXPECT_TRUE(ok.Seen()[5].text.startsWith("Apr has no day 31"));

    frmEditAnniversary anniversary(reg, QDate(2026, 12, 12));
    QTimer::singleShot(0, &anniversary, [&] {
        // An empty register has nobody to choose as husband or wife.
        anniversary.OKButton()->click(); // nobody to marry
        anniversary.CancelButton()->click();
    });
    EXPECT_FALSE(anniversary.AddAnniversary());
    EXPECT_EQ(ok.Seen().back().text, "Please add both the husband and the wife to the people list first.");
    editor.close();
}

TEST(OccasionEditor, OldYearsStayAndTextsKeepToOneLine)
{
    OccasionRegister reg;
    reg.people.push_back({1, QDate(1888, 7, 9), "Great-gran", "F", true, true, true});
    reg.occasions.push_back({QDate(1999, 5, 6), false, "Old party"});
    frmEditPerson person(reg, QDate(2026, 12, 12));
    // Pressing OK without changes must keep 1888 as the birth year.
    QTimer::singleShot(0, &person, [&] { person.OKButton()->click(); });
    ASSERT_TRUE(person.EditPerson(1));
    EXPECT_EQ(reg.people[0].birth, QDate(1888, 7, 9));

    frmEditOtherOccasions occasion(reg, QDate(2026, 12, 12));
    QTimer::singleShot(0, &occasion, [&] {
        EXPECT_EQ(occasion.Dates().year->currentText(), "1999");
        // The newline typed into the text box is expected back as a space.
        occasion.TextBox()->setPlainText("Old\nparty");
        occasion.OKButton()->click();
    });
    ASSERT_TRUE(occasion.EditOccasion(0));
    EXPECT_EQ(reg.occasions[0].date, QDate(1999, 5, 6));
    EXPECT_FALSE(reg.occasions[0].yearly);
    EXPECT_EQ(reg.occasions[0].text, "Old party");

    ScopedDialogResponder ok(AnswerEverything());
    QTimer::singleShot(0, &occasion, [&] {
        occasion.TextBox()->setPlainText("Leap");
        occasion.Dates().SelectEveryYear();
        occasion.Dates().month->setCurrentIndex(1);
        // Month index 1 is February and day index 28 is the 29th. An every-year date cannot use 29
        // Feb, so OK shows a message, Cancel ends the dialog and AddOccasion returns false.
        occasion.Dates().day->setCurrentIndex(28); // 29 Feb of every year
        occasion.OKButton()->click();
        occasion.CancelButton()->click();
    });
    EXPECT_FALSE(occasion.AddOccasion());
    ASSERT_EQ(ok.Seen().size(), 1u);
    EXPECT_TRUE(ok.Seen()[0].text.startsWith("An occasion of every year cannot fall on Feb 29"));
}
