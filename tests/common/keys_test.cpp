// Return, keypad Enter, Space and Esc in the program's boxes and dialogs,
// sent where a user's key goes: to the control that has the focus.
#include "common/dialogs.h"
#include "common/dialogs_ui.h"
#include "occasions/frmOccasions.h"
#include "occasions/frmSelectMonth.h"
#include "platform/activitywindow_ui.h"
#include "shell/frmAbout.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// One keystroke as a user types it: a Qt key code plus the modifiers held with it, with no
// modifiers unless given.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Key kReturn{Qt::Key_Return};
// The keypad's Enter is a different key code from Return and carries the keypad modifier, so it is
// tested on its own.
const Key kKeypadEnter{Qt::Key_Enter, Qt::KeypadModifier};
const Key kSpace{Qt::Key_Space};
const Key kEsc{Qt::Key_Escape};

void Press(QWidget *window, Key k)
{
    // Sends the key to the focused control, as the window system would. It falls back to the
    // window itself when nothing in it has the focus.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(k.key), k.modifiers);
}

// Presses the key in the modal window as soon as it is up; if the key did
// not close it, "stayed open" is noted and the window closed.
void PressWhenUp(Key k, bool *stayedOpen)
{
    *stayedOpen = false;
    // The timer is created before the window opens and polls from inside the window's own event
    // loop, which blocks the caller until the window closes. It deletes itself once it has fired
    // on a ready window.
    auto *poll = new QTimer();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, k, stayedOpen] {
        // Up means shown and activated (which places the focus), as the user
        // meets it; activation comes through the window system a moment
        // after the show.
        QWidget *w = QApplication::activeModalWidget();
        // A window that is shown but not yet active is skipped, and the timer tries again on its
        // next 5 ms tick.
        if (!w || !w->isVisible() || !w->isActiveWindow())
            return;
        // Stopped before the key is pressed, so that a later tick cannot press a second key into
        // this window or into the next one.
        poll->stop();
        poll->deleteLater();
        Press(w, k);
        // Still visible after the key means the key did not close it. The window is then shut so
        // that the blocking call returns and the test goes on.
        if (w->isVisible()) {
            *stayedOpen = true;
            // For a dialog, reject() ends its modal loop. close() alone covers windows that are
            // not dialogs.
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            w->close();
        }
    });
    poll->start();
}

struct KeyCase {
    const char *what;
    Key key;
    // Opens the window (modally, PressWhenUp answering it) and tells what came of it.
    std::function<QString()> run;
    QString expected;
};

// Returns the button id that ShowMessageBox answers, as text. A zero-delay timer runs prepare
// inside the box's loop before the 5 ms poll presses the key. This is how "No focused" moves the
// focus to No before Return reaches it.
QString BoxAnswer(int buttons, std::function<void(frmMessageBox &)> prepare = {})
{
    frmMessageBox box;
    if (prepare)
        QTimer::singleShot(0, &box, [&] { prepare(box); });
    return QString::number(box.ShowMessageBox("Well?", buttons));
}

QString FactsOutcome(bool upcoming)
{
    frmOccasions &w = TheWindow<frmOccasions>();
    if (upcoming) {
        w.ShowUpcoming("Upcoming Celebrations:\r\n\r\nMarch 9, 2026: Pancake Day\r\n");
        // The upcoming list's result is whether it is still visible once ShowUpcoming returns.
        return w.isVisible() ? "open" : "closed";
    }
    // The facts window answers true or false, and its case labels name the two answers.
    return w.ShowGeeWhizFacts("Ann is ~ years old!\r\n") ? "next day" : "end of month";
}

QString GreetingOutcome()
{
    frmOccasions &w = TheWindow<frmOccasions>();
    w.ShowMajorCelebration("Happy Birthday to Ann!", "Verdana");
    return w.isVisible() ? "open" : "closed";
}
} // namespace

TEST(DialogKeys, ReturnPressesTheFocusedButtonEscKeepsItsMeaning)
{
    const KeyCase cases[] = {
        {"OK box, Return", kReturn, [] { return BoxAnswer(mbOK); }, QString::number(idOK)},
        {"Yes/No box, Return", kReturn, [] { return BoxAnswer(mbYesNo); }, QString::number(idYes)},
        {"Yes/No box, keypad Enter", kKeypadEnter, [] { return BoxAnswer(mbYesNo); }, QString::number(idYes)},
        {"Yes/No box, No focused, Return", kReturn,
         [] { return BoxAnswer(mbYesNo, [](frmMessageBox &b) { b.Button(idNo)->setFocus(); }); },
         QString::number(idNo)},
        {"Try Again box, Return", kReturn, [] { return BoxAnswer(mbTryAgainModifyQuit); },
         QString::number(idTryAgain)},
        {"OK/Cancel box, Esc", kEsc, [] { return BoxAnswer(mbOKCancel); }, QString::number(idCancel)},
        {"Yes/No/Cancel box, Esc", kEsc, [] { return BoxAnswer(mbYesNoCancel); }, QString::number(idCancel)},
        {"input box, Return", kReturn,
         [] {
             frmInput input;
             return input.GetInput("Name?", "Ada");
         },
         "Ada"},
        {"input box, Esc", kEsc,
         [] {
             frmInput input;
             return input.GetInput("Name?", "Ada");
         },
         "cancel"},
        {"list, Return", kReturn,
         [] {
             frmList list;
             return list.SelectionFromList("b\r\na\r\n", "Pick one");
         },
         "a"},
        {"list, Esc", kEsc,
         [] {
             frmList list;
             return list.SelectionFromList("b\r\na\r\n", "Pick one");
         },
         ""},
        {"Select a Month, Esc", kEsc,
         [] {
             frmSelectMonth month;
             return month.SelectMonth();
         },
         "cancel"},
        {"upcoming, Return", kReturn, [] { return FactsOutcome(true); }, "closed"},
        {"upcoming, Esc", kEsc, [] { return FactsOutcome(true); }, "closed"},
        {"facts, Return", kReturn, [] { return FactsOutcome(false); }, "next day"},
        {"facts, Space", kSpace, [] { return FactsOutcome(false); }, "next day"},
        {"facts, Esc", kEsc, [] { return FactsOutcome(false); }, "end of month"},
        {"greeting, Return", kReturn, GreetingOutcome, "closed"},
        {"greeting, keypad Enter", kKeypadEnter, GreetingOutcome, "closed"},
        {"greeting, Space", kSpace, GreetingOutcome, "closed"},
        {"greeting, Esc", kEsc, GreetingOutcome, "closed"},
    };
    // PressWhenUp must come before run: run blocks in the window's loop, and only the timer armed
    // beforehand can reach the window.
    for (const KeyCase &c : cases) {
        bool stayedOpen = false;
        PressWhenUp(c.key, &stayedOpen);
        const QString outcome = c.run();
        EXPECT_FALSE(stayedOpen) << c.what;
        EXPECT_EQ(outcome, c.expected) << c.what;
    }
}

TEST(DialogKeys, SelectAMonthReturnTakesTheShownMonth)
{
    // Return presses OK, the default button, with the focus on a list.
    bool stayedOpen = false;
    PressWhenUp(kReturn, &stayedOpen);
    frmSelectMonth month;
    const QString chosen = month.SelectMonth();
    EXPECT_FALSE(stayedOpen);
    // The expected text is read from the month and year lists after the dialog has closed, so it
    // is whatever they showed when Return was pressed.
    EXPECT_EQ(chosen, month.MonthList()->currentText() + " " + month.YearList()->currentText());
}

TEST(DialogKeys, GreetingAndAboutCloseOnAClick)
{
    frmOccasions &w = TheWindow<frmOccasions>();
    // The click is scheduled 20 ms ahead, so it lands while ShowMajorCelebration has the greeting
    // up.
    QTimer::singleShot(20, &w, [&] { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5)); });
    w.ShowMajorCelebration("Happy Anniversary to Bob and Ann!", "Script MT Bold");
    EXPECT_FALSE(w.isVisible());

    frmAbout &about = TheWindow<frmAbout>();
    // SetUpForm reopens About before each key, so each key is tested on a shown window.
    for (Key k : {kReturn, kSpace, kEsc}) {
        about.SetUpForm();
        ASSERT_TRUE(about.isVisible());
        Press(&about, k);
        EXPECT_FALSE(about.isVisible()) << k.key;
    }
    about.SetUpForm();
    QTest::mouseClick(&about, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(about.isVisible());
}

TEST(DialogKeys, F1OpensTheActivitysHelpTopic)
{
    QStringList opened;
    // Help requests are recorded instead of opened. The opener is cleared at the end so later
    // tests get the default.
    SetHelpOpener([&](const QString &topic) { opened << topic; });
    ActivityWindow w;
    w.show();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_TRUE(opened.isEmpty()); // no topic, no help
    w.SetHelpTopic("Dots");
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(opened, QStringList{"Dots"});
    SetHelpOpener({});
}
