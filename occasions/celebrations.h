#pragma once
// What there is to celebrate on a day, and in the two weeks after it.
#include "occasions/register.h"

#include <QDate>
#include <QString>
#include <vector>

struct Greeting {
    QString text;
    QString font; // "Script MT Bold" or "Verdana"
};

// Day and month equal, whatever the years. A 29 February date also matches
// 28 February in a year without a 29th, so such birthdays are not skipped.
bool SameDayAndMonth(const QDate &date, const QDate &day);
// The birth date plus six calendar months, cut back to the month's last day.
QDate HalfBirthday(const QDate &birth);
// "Happy " or "Merry " dropped from the front, "!" and "." from the end.
QString StripGreeting(const QString &text);

// The greetings of the day, in order: birthdays, half-birthdays,
// anniversaries, other occasions.
std::vector<Greeting> CelebrationsForDay(const OccasionRegister &reg, const QDate &day);
// "Upcoming Celebrations:" and the lines of the 14 days after the day, or
// an empty text when there is nothing.
QString UpcomingCelebrationsText(const OccasionRegister &reg, const QDate &day);
