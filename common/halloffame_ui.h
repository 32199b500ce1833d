#pragma once
// The halls-of-fame window and the call games make when a game ends with a
// score. The ranking and the file live in common/halloffame.h.
#include <QString>

// Trims the score and hands it to the halls of fame: a score that ranks among
// the best 50 of its hall asks the player's name and is entered, the file is
// saved, and the halls window opens modally with that hall shown.
// `descending` is true when a higher value is better.
void AddScore(const QString &category, const QString &score, const QString &metric, bool descending);

// The menu's "Halls of Fame": the window with the first hall of the sorted list.
void ShowHallsOfFame();
