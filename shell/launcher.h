#pragma once
// The menu's launcher: activities register their launch calls under the
// target names of the catalogue ("frmStartGame.StartGame",
// "frmTetris.SetUpForm", "ShowCelebrationsForDay", ...), and a chosen caption
// is resolved through the catalogue to one of them.
#include <QString>
#include <functional>

using LaunchFn = std::function<void(int number)>;

void RegisterActivity(const QString &target, LaunchFn launch);
bool IsActivityRegistered(const QString &target);
void UnregisterActivityForTests(const QString &target);

// What a caption does.
struct LaunchPlan {
    enum class Kind { Activity, ReturnToMainMenu, Nothing, NotLinked } kind = Kind::NotLinked;
    QString target; // for Activity
    int number = 0; // the one argument passed
};

// Resolves a caption chosen while `currentCategory` is open.
LaunchPlan PlanLaunch(const QString &caption, const QString &currentCategory);
// The message shown for a caption that launches nothing yet.
QString NotLinkedMessage(const QString &caption);

// Runs a caption: launches its activity, or shows the "not linked" message
// when the caption is unknown or its activity is not registered. Returns the
// plan it followed (ReturnToMainMenu is left to the caller).
LaunchPlan LaunchCaption(const QString &caption, const QString &currentCategory);
