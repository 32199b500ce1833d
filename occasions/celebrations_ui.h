#pragma once
// The day's celebrations, the upcoming celebrations and the "Gee Whiz" facts,
// shown at startup (announce = false: silent when there is nothing) and from
// the menu (announce = true).
#include <QDate>

void ShowCelebrationsForDay(const QDate &day, bool announce);
// False when the facts window was left by Esc or its close box rather than
// by its Close button.
bool ShowGeeWhizFactsForDay(const QDate &day, bool announce);
void ShowUpcomingCelebrations(const QDate &day, bool announce);
void ShowGeeWhizFactsForMonth();
