#pragma once
// The day's celebrations, the upcoming celebrations and the "Gee Whiz" facts,
// shown at startup (announce = false: silent when there is nothing) and from
// the menu (announce = true).
#include <QDate>

void ShowCelebrationsForDay(const QDate &day, bool announce);
void ShowGeeWhizFactsForDay(const QDate &day, bool announce);
void ShowUpcomingCelebrations(const QDate &day, bool announce);
void ShowGeeWhizFactsForMonth();
