/*
 * Routes a game's score and the menu's halls request to the frmHallOfFame window, trimming the
 * score first.
 */
#include "common/halloffame_ui.h"

#include "common/frmHallOfFame.h"

void AddScore(const QString &category, const QString &score, const QString &metric, bool descending)
{
    TheWindow<frmHallOfFame>().AddToHallOfFame(category, metric, descending, score.trimmed());
}

void ShowHallsOfFame() { TheWindow<frmHallOfFame>().ShowHallsOfFame(); }
