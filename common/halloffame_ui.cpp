#include "common/halloffame_ui.h"

void AddScore(const QString &category, const QString &score, const QString &metric, bool descending)
{
    (void)category;
    (void)score;
    (void)metric;
    (void)descending;
}

void ShowHallsOfFame() {}
