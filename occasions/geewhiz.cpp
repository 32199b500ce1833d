/*
 * Builds the "Gee Whiz" fact text for one day from the register: age milestones of people,
 * marriage milestones of anniversaries, married-versus-single and times-as-old comparisons, the
 * Christmas countdown and palindromic ways of writing the date. AgePhrases turns a span from a
 * start date to the day into phrases in days, weeks, months, seconds and fixed fractions;
 * GeeWhizFactLines wraps each phrase in a sentence ending in CR LF; GeeWhizText adds the heading,
 * or returns empty when no line applies.
 */
#include "occasions/geewhiz.h"

#include "common/textutil.h"

#include <cmath>

// True for zero and for one digit followed only by zeros: 3000 strips to 3 and is round, 1200
// strips to 12 and is not. A negative count also passes, since -500 strips to -5, which is below
// 10.
bool IsRoundNumber(std::int64_t n)
{
    if (n == 0)
        return true;
    while (n % 10 == 0)
        n /= 10;
    return n < 10;
}

// Each scale truncates: 2,700,000,000 gives "2 billion" and 1,500,000 gives "1 million"; from 1000
// to 999,999 the remainder is zero-padded, so 12,045 gives "12,045".
QString FormatBigNumber(std::int64_t x)
{
    if (x >= 1000000000)
        return QString::number(x / 1000000000) + " billion";
    if (x >= 1000000)
        return QString::number(x / 1000000) + " million";
    if (x >= 1000)
        return QString::number(x / 1000) + "," + QString("%1").arg(x % 1000, 3, 10, QChar('0'));
    return QString::number(x);
}

namespace {
// A month count that earns a fraction phrase instead of a plain month count.
struct MonthPhrase {
    int months;
    const char *phrase;
};
// Centuries first, then decades, so at most one matches.
const MonthPhrase kMonthPhrases[] = {
    {600, "half a century"},     {400, "1/3 of a century"},  {800, "2/3 of a century"}, {300, "1/4 of a century"},
    {900, "3/4 of a century"},   {240, "1/5 of a century"},  {480, "2/5 of a century"}, {720, "3/5 of a century"},
    {960, "4/5 of a century"},   {200, "1/6 of a century"},  {1000, "5/6 of a century"}, {150, "1/8 of a century"},
    {450, "3/8 of a century"},   {750, "5/8 of a century"},  {1050, "7/8 of a century"}, {40, "1/3 of a decade"},
    {80, "2/3 of a decade"},     {30, "1/4 of a decade"},    {90, "3/4 of a decade"},   {20, "1/6 of a decade"},
    {100, "5/6 of a decade"},    {15, "1/8 of a decade"},    {45, "3/8 of a decade"},   {75, "5/8 of a decade"},
    {105, "7/8 of a decade"},
};

// True when n seconds lies within the day that begins s seconds after the start, both ends
// included.
bool WithinDay(double n, std::int64_t s) { return double(s) <= n && n <= double(s + 86400); }
} // namespace

QStringList AgePhrases(const QDate &start, const QDate &day)
{
    QStringList out;
    // The span in whole days; the seconds S below mark the start of the given day.
    const std::int64_t D = start.daysTo(day);
    if (D <= 0)
        return out; // nothing to say on or before the start
    const std::int64_t S = D * 86400;
    // Hundreds are written plainly only below 1000, thousands only through FormatBigNumber: 700
    // gives "700 days", 2000 gives "2,000 days" and 1100 gives nothing.
    if (D % 100 == 0 && D < 1000)
        out << QString::number(D) + " days";
    if (D % 1000 == 0)
        out << FormatBigNumber(D) + " days";
    // Integer division truncates, so i=1 gives 36524/7 = 5217 and day 5217 earns "1/7 of a
    // century".
    for (int i = 1; i <= 6; ++i)
        if (D == std::int64_t(i * 36524 / 7))
            out << QString::number(i) + "/7 of a century";
    // Same truncation for ninths: i=1 gives 4058.
    for (int i : {1, 2, 4, 5, 7, 8})
        if (D == std::int64_t(i * 36524 / 9))
            out << QString::number(i) + "/9 of a century";
    // Month counts need the same day of the month, so a start on the 31st matches only months that
    // have a 31st.
    if (day.day() == start.day()) {
        const int M = (day.year() - start.year()) * 12 + (day.month() - start.month());
        // Whole years are skipped; otherwise every count below 200 and every hundred after it: 18
        // gives "18 months", 300 gives "300 months", 24 gives nothing.
        if ((M < 200 || M % 100 == 0) && M % 12 != 0)
            out << (M == 1 ? QString("1 month") : QString::number(M) + " months");
        for (const MonthPhrase &mp : kMonthPhrases)
            if (M == mp.months) {
                out << mp.phrase;
                break;
            }
        // Every 25 months gives M*3/25: 25 months gives 3, 50 gives 6.
        if (M % 25 == 0)
            out << QString::number(M * 3 / 25) + " celestial minutes";
    }
    // Weeks only when the week count is round: 70 days is "10 weeks", while 84 days (12 weeks)
    // gives nothing.
    if (D % 7 == 0 && IsRoundNumber(D / 7))
        out << (D / 7 == 1 ? QString("1 week") : FormatBigNumber(D / 7) + " weeks");
    // Step i means i times 13 months then 8 days: i=2 is the start plus 26 months and 16 days.
    for (int i = 1; i <= 80; ++i)
        if (start.addMonths(13 * i).addDays(8 * i) == day) {
            if (i == 1)
                out << "1 year, 1 month, 1 week and 1 day";
            else
                out << QString("%1 years, %1 months, %1 weeks and %1 days").arg(i);
        }
    // Every k times 10^e seconds from 1 million to 9 billion; one matches when it falls within the
    // day's 86400 seconds.
    for (int e = 6; e <= 9; ++e)
        for (int k = 1; k <= 9; ++k) {
            const std::int64_t N = k * static_cast<std::int64_t>(std::pow(10, e));
            if (WithinDay(double(N), S))
                out << FormatBigNumber(N) + " seconds";
        }
    // Multiples of fixed second counts; the facts window later draws each "~" as a pi glyph.
    for (int i = 1; i <= 40; ++i)
        if (WithinDay(i * 99141124.3249252, S))
            out << (i == 1 ? QString("~ years") : QString::number(i) + "~ years");
    for (int i = 1; i <= 40; ++i)
        if (WithinDay(i * 85782450.6297792, S))
            out << (i == 1 ? QString("e years") : QString::number(i) + "e years");
    return out;
}

// Worked cases: D=4000, T=2000 gives "2 times"; D=1000, T=3000 gives "1/3"; D=1500, T=2000 divides
// neither way and gives "".
QString MarriedAsSinglePhrase(std::int64_t D, std::int64_t T)
{
    // Only spans of at least a day on both sides compare.
    if (D <= 0 || T <= 0)
        return QString();
    if (D == T)
        return "exactly";
    if (D % T == 0)
        return QString::number(D / T) + " times";
    if (T % D == 0)
        return "1/" + QString::number(T / D);
    return QString();
}

QStringList ChristmasPhrases(const QDate &day)
{
    QStringList out;
    auto isChristmas = [](const QDate &d) { return d.month() == 12 && d.day() == 25; };
    // Christmas Eve is the single-day case; then every count from 2 to 29 days, tens to 100 and
    // fifties to 350 is tried.
    if (day.month() == 12 && day.day() == 24)
        out << "1 day";
    QList<int> ks;
    for (int k = 2; k <= 29; ++k)
        ks << k;
    for (int k = 40; k <= 100; k += 10)
        ks << k;
    for (int k = 150; k <= 350; k += 50)
        ks << k;
    for (int k : ks)
        if (isChristmas(day.addDays(k)))
            out << QString::number(k) + " days";
    // Month counts need day 25 too, since addMonths keeps the day: 25 Oct plus 2 months is 25 Dec.
    if (day.month() == 11 && day.day() == 25)
        out << "1 month";
    for (int k = 2; k <= 11; ++k)
        if (day.day() == 25 && isChristmas(day.addMonths(k)))
            out << QString::number(k) + " months";
    return out;
}

QStringList PalindromicForms(const QDate &day)
{
    // Each month/day order with padded or unpadded parts and a two- or four-digit year.
    static const char *forms[16] = {"mm/dd/yyyy", "dd/mm/yyyy", "mm/dd/yy", "dd/mm/yy", "m/dd/yyyy", "dd/m/yyyy",
                                    "m/dd/yy",    "dd/m/yy",    "mm/d/yyyy", "d/mm/yyyy", "mm/d/yy", "d/mm/yy",
                                    "m/d/yyyy",   "d/m/yyyy",   "m/d/yy",    "d/m/yy"};
    QStringList out;
    for (const char *form : forms) {
        QStringList parts;
        for (const QString &piece : QString(form).split('/')) {
            if (piece == "m")
                parts << QString::number(day.month());
            else if (piece == "mm")
                parts << QString("%1").arg(day.month(), 2, 10, QChar('0'));
            else if (piece == "d")
                parts << QString::number(day.day());
            else if (piece == "dd")
                parts << QString("%1").arg(day.day(), 2, 10, QChar('0'));
            else if (piece == "yy")
                parts << QString("%1").arg(day.year() % 100, 2, 10, QChar('0'));
            else
                parts << QString("%1").arg(day.year(), 4, 10, QChar('0'));
        }
        const QString written = parts.join('/');
        // The slashes are dropped for the test, so 02/02/2020 checks "02022020"; forms that write
        // the same text, such as m and mm for month 12, give one entry.
        if (IsPalindrome(parts.join(QString())) && !out.contains(written))
            out << written;
    }
    return out;
}

QString GeeWhizFactLines(const OccasionRegister &reg, const QDate &day)
{
    QString text;
    // Lines follow a fixed order: people's ages, each anniversary with its partners, age ratios,
    // Christmas, then palindromes.
    for (const Person &p : reg.people)
        if (p.geeWhiz)
            for (const QString &phrase : AgePhrases(p.birth, day))
                text += p.name + " is " + phrase + " old!\r\n";
    for (const Anniversary &a : reg.anniversaries) {
        const QString couple = reg.PersonName(a.husband) + " and " + reg.PersonName(a.wife);
        for (const QString &phrase : AgePhrases(a.date, day))
            text += couple + " have been married for " + phrase + "!\r\n";
        // Each partner gets a married-versus-single line only if present with Gee Whiz on; single
        // time runs from birth to the wedding.
        for (int partner : {a.husband, a.wife}) {
            const int i = reg.PersonIndex(partner);
            if (i < 0 || !reg.people[i].geeWhiz)
                continue;
            const Person &p = reg.people[i];
            const QString phrase = MarriedAsSinglePhrase(a.date.daysTo(day), p.birth.daysTo(a.date));
            if (!phrase.isEmpty())
                text += p.name + " has been married for " + phrase + " as long as " + (p.sex == "F" ? "s" : "") +
                        "he was single!\r\n";
        }
    }
    // Every ordered pair is tried; Db < Da drops a person paired with themself and equal ages, so
    // only the older is named first: 9000 days against 3000 gives "3 times".
    for (const Person &a : reg.people) {
        if (!a.geeWhiz)
            continue;
        for (const Person &b : reg.people) {
            if (!b.geeWhiz)
                continue;
            const std::int64_t Da = a.birth.daysTo(day), Db = b.birth.daysTo(day);
            // Both must have been born: times as old compares positive ages only.
            if (Db > 0 && Db < Da && Da % Db == 0)
                text += a.name + " is " + FormatBigNumber(Da / Db) + " times as old as " + b.name + "!\r\n";
        }
    }
    for (const QString &phrase : ChristmasPhrases(day))
        text += "Only " + phrase + " until Christmas!\r\n";
    for (const QString &form : PalindromicForms(day))
        text += "Today's date is a palindrome, if you write it like this: " + form + "\r\n";
    return text;
}

QString GeeWhizText(const OccasionRegister &reg, const QDate &day)
{
    const QString facts = GeeWhizFactLines(reg, day);
    // No facts means no text at all, not a heading alone.
    if (facts.isEmpty())
        return QString();
    return "\"Gee Whiz\" facts for " + LongDate(day) + ":\r\n\r\n" + facts;
}
