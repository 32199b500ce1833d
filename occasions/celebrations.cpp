/*
 * Works out which celebrations fall on a day and lists those of the fourteen days after it, from
 * the people, anniversaries and other occasions of an OccasionRegister. Every date test goes
 * through SameDayAndMonth, so yearly events match in any year. HalfBirthday and StripGreeting
 * shape the half-birthday date and the shorter occasion text of the upcoming list.
 * CelebrationsForDay builds greeting and font pairs for the window, and UpcomingCelebrationsText
 * builds one text with "\r\n" line ends.
 */
#include "occasions/celebrations.h"

bool SameDayAndMonth(const QDate &date, const QDate &day)
{
    if (!date.isValid() || !day.isValid())
        return false;
    if (date.month() == day.month() && date.day() == day.day())
        return true;
    // A 29 February date matches 28 February only in a non-leap year. A birth on 29 Feb 2000
    // matches 28 Feb 2023, but not 28 Feb 2024, where it matches the 29th instead.
    return date.month() == 2 && date.day() == 29 && day.month() == 2 && day.day() == 28 &&
           !QDate::isLeapYear(day.year());
}

QDate HalfBirthday(const QDate &birth)
{
    // Example: 31 August 2019 plus six months gives 29 February 2020.
    return birth.addMonths(6); // QDate cuts the day back to the month's last day
}

QString StripGreeting(const QString &text)
{
    QString t = text;
    // Both prefixes are six characters long, so one mid(6) serves either.
    if (t.startsWith("Happy ") || t.startsWith("Merry "))
        t = t.mid(6);
    // The loop strips a run of marks: "Merry Christmas!!" becomes "Christmas".
    while (!t.isEmpty() && (t.endsWith('!') || t.endsWith('.')))
        t.chop(1);
    return t;
}

namespace {
bool OccasionFalls(const OtherOccasion &o, const QDate &day)
{
    // A one-off occasion matches only its exact date, year included.
    return o.yearly ? SameDayAndMonth(o.date, day) : o.date == day;
}

QString PersonFont(const Person &p) { return p.sex == "F" ? "Script MT Bold" : "Verdana"; }
} // namespace

std::vector<Greeting> CelebrationsForDay(const OccasionRegister &reg, const QDate &day)
{
    std::vector<Greeting> out;
    for (const Person &p : reg.people)
        if (p.birthday && SameDayAndMonth(p.birth, day))
            out.push_back({"Happy Birthday to " + p.name + "!", PersonFont(p)});
    for (const Person &p : reg.people)
        if (p.halfBirthday && SameDayAndMonth(HalfBirthday(p.birth), day))
            out.push_back({"Happy Half-birthday to " + p.name + "!", PersonFont(p)});
    for (const Anniversary &a : reg.anniversaries)
        if (SameDayAndMonth(a.date, day))
            out.push_back({"Happy Anniversary to " + reg.PersonName(a.husband) + " and " + reg.PersonName(a.wife) + "!",
                           "Script MT Bold"});
    for (const OtherOccasion &o : reg.occasions)
        if (OccasionFalls(o, day))
            out.push_back({o.text, "Verdana"});
    return out;
}

QString UpcomingCelebrationsText(const OccasionRegister &reg, const QDate &day)
{
    QString lines;
    // k starts at 1, so the day itself is left out; those celebrations belong to
    // CelebrationsForDay.
    for (int k = 1; k <= 14; ++k) {
        const QDate d = day.addDays(k);
        const QString when = LongDate(d) + ": ";
        for (const Person &p : reg.people) {
            // Because of the else, a person gets at most one line per day, and the birthday wins.
            if (p.birthday && SameDayAndMonth(p.birth, d))
                lines += when + p.name + "'s birthday\r\n";
            else if (p.halfBirthday && SameDayAndMonth(HalfBirthday(p.birth), d))
                lines += when + p.name + "'s half-birthday\r\n";
        }
        for (const Anniversary &a : reg.anniversaries)
            if (SameDayAndMonth(a.date, d))
                lines += when + reg.PersonName(a.husband) + " and " + reg.PersonName(a.wife) +
                         "'s wedding anniversary\r\n";
        for (const OtherOccasion &o : reg.occasions)
            if (OccasionFalls(o, d))
                lines += when + StripGreeting(o.text) + "\r\n";
    }
    if (lines.isEmpty())
        return QString();
    return "Upcoming Celebrations:\r\n\r\n" + lines;
}
