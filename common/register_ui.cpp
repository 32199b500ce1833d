// Launch calls of this folder's activities, registered with the menu.
#include "common/frmHelp.h"
#include "common/halloffame_ui.h"
#include "common/settings.h"
#include "platform/activitywindow_ui.h"
#include "shell/launcher.h"

#include <QApplication>
#include <QCursor>

// Registers the halls-of-fame launch under its activity name (the int argument is not used), sends
// help requests to ShowHelp, and makes the busy hook show the wait cursor.
void RegisterActivities_common()
{
    RegisterActivity("frmHallOfFame.ShowHallsOfFame", [](int) { ShowHallsOfFame(); });
    SetHelpOpener([](const QString &topic) { ShowHelp(topic); });
    // Override cursors stack, so each busy call needs one matching not-busy call to restore the
    // cursor.
    SetBusyPointerHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}
