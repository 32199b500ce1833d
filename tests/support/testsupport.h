#pragma once
// Helpers shared by the test programs.
#include "common/dialogs.h"
#include "platform/folders.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

// Points both the content and the data folder at one fresh empty folder for
// the life of the object (as in the build tree), so a test can write the
// program's state files without touching real ones.
class TempAppFolder
{
public:
    TempAppFolder();
    ~TempAppFolder();
    QString Path() const { return dir_.path(); }
    QString File(const QString &name) const { return dir_.path() + "/" + name; }
    // Copies a shipped content file (from the build's bin folder) in.
    bool CopyContent(const QString &name) const;
    // Writes raw bytes to a file of the folder.
    void Write(const QString &name, const QByteArray &bytes) const;
    QByteArray Read(const QString &name) const;

private:
    QTemporaryDir dir_;
    ProgramFolders previous_;
};

// Makes the given content and data folders current for the life of the
// object and puts the previous ones back afterwards.
class ScopedProgramFolders
{
public:
    explicit ScopedProgramFolders(const ProgramFolders &folders) : previous_(CurrentFolders())
    {
        SetProgramFolders(folders);
    }
    ~ScopedProgramFolders() { SetProgramFolders(previous_); }

private:
    ProgramFolders previous_;
};

// The folder the test program runs from (build/bin, where content lies).
QString ShippedContentFolder();

// Runs pending events for a while (real time, not scaled).
void ProcessEventsFor(int milliseconds);
// Runs events until the condition holds or the time runs out; true if it
// held. Only for something that must happen: the time is an upper bound.
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// Holds every window timer for the life of the object: animations, games and
// drawings move on only when the test steps them.
class HeldTimers
{
public:
    HeldTimers();
    ~HeldTimers();
    HeldTimers(const HeldTimers &) = delete;
    HeldTimers &operator=(const HeldTimers &) = delete;
};
// Fires the held timers once, then runs the events that posted.
void StepTimers(int rounds = 1);
// Steps the held timers until the condition holds, at most `rounds` rounds;
// true if it held. Counts steps, never time.
bool StepUntil(const std::function<bool()> &condition, int rounds = 100000);

// Closes the halls-of-fame window whenever it opens (a game's score shows
// it modally), for the life of the object.
class HallsOfFameCloser
{
public:
    HallsOfFameCloser();
    ~HallsOfFameCloser();
    HallsOfFameCloser(const HallsOfFameCloser &) = delete;
    HallsOfFameCloser &operator=(const HallsOfFameCloser &) = delete;

private:
    QTimer *timer_;
};
// True when the named hall holds the score under the name.
bool HallHasEntry(const QString &category, const QString &score, const QString &name = "Tester");

// A responder that answers every message with `code`, every input with
// `text` and every list with its first entry.
DialogProvider AnswerEverything(int code = idOK, const QString &text = QString());

// The texts of the message boxes the responder was asked, in order.
std::vector<QString> MessagesSeen(const ScopedDialogResponder &responder);

// The folder the documentation's pictures go to (QUILLORY_SCREENSHOT_DIR,
// made when missing), or empty when no pictures are wanted.
QString ScreenshotFolder();
// Saves a picture of the widget there under the name, after pending paints.
void SaveScreenshot(QWidget &widget, const QString &name);

// Board-game window tests: runs `firstTurn` once, from a zero-time timer
// inside the first human turn (so the turn's own wait is running while it
// clicks), and closes the window when a later human turn starts. `turns`
// counts the human turns started.
template <class Window>
void PlayFirstHumanTurnThenClose(Window &window, int &turns, std::function<void()> firstTurn)
{
    QObject::connect(&window, &Window::humanTurnStarted, &window, [&window, &turns, firstTurn] {
        ++turns;
        QTimer::singleShot(0, &window, [&window, &turns, firstTurn] {
            if (turns > 1)
                window.close();
            else
                firstTurn();
        });
    });
}
