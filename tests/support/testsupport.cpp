/*
 * Implements the test helpers: a temporary folder made both content and data folder, and event
 * pumps that wait on real time. It also provides timer stepping that counts rounds instead, a
 * responder that answers every dialog, a timer that closes the halls-of-fame window, and
 * screenshot saving. The scoped classes change process-wide state in their constructors and put it
 * back in their destructors. They must therefore end within the test that makes them, and nested
 * ones must end in reverse order.
 */
#include "tests/support/testsupport.h"

#include "common/frmHallOfFame.h"
#include "platform/activitywindow_ui.h"
#include "platform/folders.h"
#include "platform/steptimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

// Members are built before the body, dir_ first, so the fresh folder exists and the old folders
// are saved before SetProgramFolders switches.
TempAppFolder::TempAppFolder() : previous_(CurrentFolders()) { SetProgramFolders({dir_.path(), dir_.path()}); }
TempAppFolder::~TempAppFolder() { SetProgramFolders(previous_); }

QString ShippedContentFolder() { return QCoreApplication::applicationDirPath(); }

bool TempAppFolder::CopyContent(const QString &name) const
{
    // QFile::copy does not overwrite, so copying a name already present returns false.
    return QFile::copy(ShippedContentFolder() + "/" + name, File(name));
}

void TempAppFolder::Write(const QString &name, const QByteArray &bytes) const
{
    QFile f(File(name));
    // When the file cannot be opened nothing is written and no error is reported; a later Read
    // shows it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray TempAppFolder::Read(const QString &name) const
{
    QFile f(File(name));
    // A missing file reads back as empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer t;
    t.start();
    // Each pass handles events for at most 5 ms, so the wait overshoots by about that much at
    // most.
    while (t.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The condition is checked before any events run, so one already true returns at once.
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

HeldTimers::HeldTimers() { HoldTimersForTests(true); }
HeldTimers::~HeldTimers() { HoldTimersForTests(false); }

void StepTimers(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        // One round fires every held timer once, then runs what those timers posted, so a round is
        // one tick of each animation.
        StepHeldTimers();
        QCoreApplication::processEvents();
    }
}

bool StepUntil(const std::function<bool()> &condition, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        if (condition())
            return true;
        StepHeldTimers();
        QCoreApplication::processEvents();
    }
    // A last check after the final round, so a condition the last step met still counts.
    return condition();
}

DialogProvider AnswerEverything(int code, const QString &text)
{
    return [code, text](const DialogRequest &r) {
        DialogAnswer a;
        a.code = code;
        a.text = text;
        // List dialogs take their first entry as the text, or empty when the list has none; the
        // code stays as given.
        if (r.kind == DialogRequest::Kind::List) {
            const QStringList entries = ListDialogEntries(r.list);
            a.text = entries.isEmpty() ? QString() : entries.first();
        }
        return a;
    };
}

HallsOfFameCloser::HallsOfFameCloser() : timer_(new QTimer)
{
    // Polls every 5 ms. A modal halls window keeps the test's own code waiting, but the timer
    // still fires in the event loop that window runs.
    timer_->setInterval(5);
    QObject::connect(timer_, &QTimer::timeout, [] {
        frmHallOfFame &halls = TheWindow<frmHallOfFame>();
        if (halls.isVisible())
            halls.close();
    });
    timer_->start();
}

// The timer has no parent, so it is deleted here, which also stops it and drops the connection.
HallsOfFameCloser::~HallsOfFameCloser() { delete timer_; }

bool HallHasEntry(const QString &category, const QString &score, const QString &name)
{
    // Category and score are compared after trimming and the name exactly, so padding in stored
    // fields does not matter.
    for (const FameHall &h : TheWindow<frmHallOfFame>().Halls())
        if (h.category.trimmed() == category)
            for (const FameEntry &e : h.entries)
                if (e.score.trimmed() == score && e.name == name)
                    return true;
    return false;
}

std::vector<QString> MessagesSeen(const ScopedDialogResponder &responder)
{
    std::vector<QString> texts;
    for (const DialogRequest &r : responder.Seen())
        if (r.kind == DialogRequest::Kind::Message)
            texts.push_back(r.text);
    return texts;
}

QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOT_DIR");
    // The folder is made on each call, so a picture can be saved without checking first.
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

void SaveScreenshot(QWidget &widget, const QString &name)
{
    QCoreApplication::processEvents();
    // A failed save records a failure naming the picture but lets the test go on.
    EXPECT_TRUE(widget.grab().save(QDir(ScreenshotFolder()).filePath(name))) << name.toStdString();
}
