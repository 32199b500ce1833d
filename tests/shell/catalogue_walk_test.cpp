// Every activity the menu can launch opens, runs and closes cleanly: no
// error window, no timer or loop left running, no window left on screen.
// The walk finds the activities through the launcher's registry, so a newly
// registered activity is covered without a change here.
#include "common/dialogs.h"
#include "common/modError.h"
#include "platform/steptimer.h"
#include "shell/activities_ui.h"
#include "shell/catalogue.h"
#include "shell/frmMenu.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {
// The program's windows on screen now, the menu aside.
std::vector<QWidget *> ShownWindows()
{
    std::vector<QWidget *> shown;
    QWidget *menu = &MenuWindow();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != menu && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup)
            shown.push_back(w);
    return shown;
}

// The first button of each message box's set.
int FirstButton(int buttons)
{
    switch (buttons) {
    case mbYesNoCancel:
    case mbYesNo: return idYes;
    case mbTryAgainModifyQuit: return idTryAgain;
    case mbCatsMouse: return idCats;
    default: return idOK;
    }
}

// Drives one launch: each round steps the held timers once; on the second
// round it presses the default button of the modal window on top once (a
// start dialog starts its game); from round `closeAt` on it closes the
// window on top. Each round is a new zero-time timer, so rounds go on inside
// the loops that the activity itself runs (a game waiting for a move, a
// message of its own).
struct Driver {
    int closeAt = 1;
    bool pressDefault = true;
    int rounds = 0;
    bool stopped = false;
    bool pressed = false;
};

void Round(const std::shared_ptr<Driver> &d);

void Schedule(const std::shared_ptr<Driver> &d)
{
    if (!d->stopped)
        QTimer::singleShot(0, qApp, [d] { Round(d); });
}

void CloseTopWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        return;
    }
    const std::vector<QWidget *> shown = ShownWindows();
    if (!shown.empty())
        shown.back()->close();
}

void Round(const std::shared_ptr<Driver> &d)
{
    if (d->stopped)
        return;
    Schedule(d); // the next round, which may run inside what this one starts
    ++d->rounds;
    if (d->rounds == 2 && d->pressDefault && !d->pressed) {
        d->pressed = true;
        if (QWidget *modal = QApplication::activeModalWidget())
            for (QPushButton *b : modal->findChildren<QPushButton *>())
                if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                    QPointer<QPushButton> button(b);
                    // Not once the window has been closed or the walk has
                    // ended: a late click would open what nobody closes.
                    QTimer::singleShot(0, qApp, [button, d] {
                        if (button && button->isVisible() && !d->stopped)
                            button->click();
                    });
                    break;
                }
    }
    if (d->rounds >= d->closeAt)
        CloseTopWindow();
    else
        StepHeldTimers();
}

struct Launchable {
    QString category, caption, target;
};

std::vector<Launchable> RegisteredItems()
{
    std::vector<Launchable> items;
    for (const CatalogueCategory &c : MenuCatalogue())
        for (const CatalogueItem &i : c.items)
            if (!i.target.isEmpty() && IsActivityRegistered(i.target))
                items.push_back({c.caption, i.caption, i.target});
    return items;
}

// Launches an item as the menu does and closes it at round `closeAt`;
// returns what went wrong, empty when nothing did.
QStringList WalkOne(const Launchable &item, int closeAt)
{
    HeldTimers held;
    TempAppFolder folder;
    if (item.category == "For Kids") // pictures whose absence is an error of its own
        for (const QString &name : QDir(ShippedContentFolder()).entryList({"*.bmp"}, QDir::Files))
            folder.CopyContent(name);
    QStringList errors;
    ScopedDialogResponder answers([&](const DialogRequest &r) {
        DialogAnswer a;
        switch (r.kind) {
        case DialogRequest::Kind::Error:
            errors << "error window: " + r.text;
            a.code = errIgnore;
            break;
        case DialogRequest::Kind::Input:
            a.code = idOK;
            a.text = "Walker";
            break;
        case DialogRequest::Kind::List:
            a.text = ListDialogEntries(r.list).value(0);
            break;
        case DialogRequest::Kind::Message:
            a.code = FirstButton(r.buttons);
            break;
        }
        return a;
    });
    // Timers already running (the menu's, when a test left it shown) are
    // not the activity's.
    const int runningBefore = ActiveStepTimers();
    auto driver = std::make_shared<Driver>();
    driver->closeAt = closeAt;
    Schedule(driver);
    LaunchCaption(item.caption, item.category);
    // A modeless window is still open: let it run to its closing round.
    while (driver->rounds < closeAt + 200 && !ShownWindows().empty())
        QCoreApplication::processEvents();
    driver->stopped = true;
    for (int i = 0; i < 50 && !ShownWindows().empty(); ++i) {
        CloseTopWindow();
        StepTimers(1);
    }
    StepTimers(5); // whatever is still running would show itself now
    for (QWidget *w : ShownWindows())
        errors << "still shown: " + w->windowTitle();
    if (ActiveStepTimers() > runningBefore)
        errors << QString("%1 timers still running").arg(ActiveStepTimers() - runningBefore);
    if (!CallStack.isEmpty())
        errors << "call stack left: " + CallStack;
    for (const DialogRequest &r : answers.Seen())
        if (r.kind == DialogRequest::Kind::Error && !errors.contains("error window: " + r.text))
            errors << "error window: " + r.text;
    return errors;
}
} // namespace

TEST(CatalogueWalk, EveryActivityOpensRunsAndClosesCleanly)
{
    RegisterAllActivities();
    const std::vector<Launchable> items = RegisteredItems();
    ASSERT_FALSE(items.empty());
    for (const Launchable &item : items) {
        std::printf("walk: %s / %s (%s)\n", qPrintable(item.category), qPrintable(item.caption),
                    qPrintable(item.target));
        const QStringList errors = WalkOne(item, 12);
        EXPECT_TRUE(errors.isEmpty()) << item.caption.toStdString() << ": " << errors.join("; ").toStdString();
    }
}

// The same, closing each activity at a random moment of its own loops: a game
// in progress, a drawing half done, an animation between two steps.
TEST(CatalogueWalk, ClosingAtARandomMomentLeavesNothingBehind)
{
    RegisterAllActivities();
    const unsigned seed = 20261213u;
    std::mt19937 random(seed);
    std::printf("seed %u\n", seed);
    for (const Launchable &item : RegisteredItems())
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int closeAt = std::uniform_int_distribution<int>(1, 80)(random);
            std::printf("walk: %s / %s closing at round %d\n", qPrintable(item.category), qPrintable(item.caption),
                        closeAt);
            const QStringList errors = WalkOne(item, closeAt);
            EXPECT_TRUE(errors.isEmpty()) << item.caption.toStdString() << " closed at round " << closeAt << ": "
                                          << errors.join("; ").toStdString();
        }
}
