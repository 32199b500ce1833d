// Launch calls of this folder's activities, registered with the menu.
#include "common/halloffame_ui.h"
#include "common/settings.h"
#include "shell/launcher.h"

#include <QApplication>
#include <QCursor>

void RegisterActivities_common()
{
    RegisterActivity("frmHallOfFame.ShowHallsOfFame", [](int) { ShowHallsOfFame(); });
    SetBusyPointerHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}
