#include "occasions/celebrations_ui.h"

// Placeholders until the register lands: nothing to show.
void ShowCelebrationsForDay(const QDate &, bool) {}
void ShowGeeWhizFactsForDay(const QDate &, bool) {}
void ShowUpcomingCelebrations(const QDate &, bool) {}
void ShowGeeWhizFactsForMonth() {}
