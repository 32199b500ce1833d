/*
 * Checks the gee-whiz fact helpers: which counts are round, how big numbers are written, which age
 * phrases a start date yields on a given day, and the married-as-long-as-single ratio. It also
 * covers the Christmas countdown, palindromic date forms, and the whole fact text assembled from a
 * register. The table test reports each failing case by its two ISO dates.
 */
#include "occasions/geewhiz.h"

#include <gtest/gtest.h>

TEST(GeeWhiz, RoundNumbersAndBigNumbers)
{
    // The expected split counts a number as round when its only nonzero digit, if any, is the
    // leading one. 12, 250 and 101 each have a second nonzero digit.
    for (int n : {0, 1, 7, 30, 2000})
        EXPECT_TRUE(IsRoundNumber(n)) << n;
    for (int n : {12, 250, 101})
        EXPECT_FALSE(IsRoundNumber(n)) << n;
    // Below a million the digits are grouped by commas, and whole millions and billions are
    // written in words.
    EXPECT_EQ(FormatBigNumber(999), "999");
    EXPECT_EQ(FormatBigNumber(12045), "12,045");
    EXPECT_EQ(FormatBigNumber(3000000), "3 million");
    EXPECT_EQ(FormatBigNumber(2000000000), "2 billion");
}

TEST(GeeWhiz, AgePhrasesTable)
{
    struct Case {
        QDate start, day;
        QStringList phrases;
    };
    const QDate jan1(2026, 1, 1);
    // Worked rows: 15 Jan 2024 to 15 Feb 2026 is 25 whole months. 20 months is 1/6 of 120 months.
    // 84 days is 12 weeks and yields nothing. 700 days is also 100 weeks and 23 whole months. Day
    // 11574 starts at 999,993,600 seconds, so the billionth second falls within it. 1 Jan 2020 to
    // 9 Feb 2021 steps one year, one month, one week and one day. 1147 days is about π years (π ×
    // 365.25 ≈ 1147.4).
    const Case cases[] = {
        {jan1, jan1.addDays(100), {"100 days"}},
        {QDate(2020, 1, 1), QDate(2020, 1, 1).addDays(1000), {"1,000 days"}},
        {QDate(2024, 1, 15), QDate(2026, 2, 15), {"25 months", "3 celestial minutes"}},
        {QDate(2024, 1, 15), QDate(2026, 1, 15), {}},
        {QDate(2024, 1, 15), QDate(2025, 9, 15), {"20 months", "1/6 of a decade"}},
        {jan1, jan1.addDays(84), {}},
        {QDate(2020, 1, 1), QDate(2020, 1, 1).addDays(700), {"700 days", "23 months", "100 weeks"}},
        {jan1, jan1.addDays(490), {"70 weeks"}},
        {jan1, jan1.addDays(7), {"1 week"}},
        {QDate(2000, 1, 1), QDate(2000, 1, 1).addDays(11574), {"1 billion seconds"}},
        {QDate(2000, 1, 1), QDate(2000, 1, 1).addDays(5217), {"1/7 of a century"}},
        {QDate(2020, 1, 1), QDate(2021, 2, 9), {"1 year, 1 month, 1 week and 1 day"}},
        {QDate(2020, 1, 1), QDate(2020, 1, 1).addDays(1147), {"~ years"}},
        {QDate(2000, 3, 5), QDate(2050, 3, 5), {"half a century", "72 celestial minutes"}},
        // Nothing on the start day itself, nor before it.
        {jan1, jan1, {}},
        {jan1, jan1.addDays(-100), {}},
        {jan1, jan1.addDays(-84), {}},
    };
    // Each case compares the whole phrase list, so both order and absence matter.
    for (const Case &c : cases)
        EXPECT_EQ(AgePhrases(c.start, c.day), c.phrases)
            << c.start.toString(Qt::ISODate).toStdString() << " -> " << c.day.toString(Qt::ISODate).toStdString();
}

TEST(GeeWhiz, MarriedAsLongAsSingle)
{
    // The arguments are days married and days single. 3650 of 7300 is 1/2, equal is exactly and
    // double is 2 times. 3651 gives no clean ratio, so nothing.
    EXPECT_EQ(MarriedAsSinglePhrase(3650, 7300), "1/2");
    EXPECT_EQ(MarriedAsSinglePhrase(7300, 7300), "exactly");
    EXPECT_EQ(MarriedAsSinglePhrase(14600, 7300), "2 times");
    EXPECT_EQ(MarriedAsSinglePhrase(3651, 7300), "");
    EXPECT_EQ(MarriedAsSinglePhrase(0, 7300), ""); // the wedding day itself
    EXPECT_EQ(MarriedAsSinglePhrase(-5, 7300), "");
}

TEST(GeeWhiz, ChristmasCountdownAndPalindromes)
{
    // 10 days counts as round while 9 would not be shown. On the 25th of October and November the
    // count is given in whole months, and after Christmas nothing is given.
    EXPECT_EQ(ChristmasPhrases(QDate(2026, 12, 24)), (QStringList{"1 day"}));
    EXPECT_EQ(ChristmasPhrases(QDate(2026, 12, 15)), (QStringList{"10 days"}));
    EXPECT_EQ(ChristmasPhrases(QDate(2026, 10, 25)), (QStringList{"2 months"}));
    EXPECT_EQ(ChristmasPhrases(QDate(2026, 11, 25)), (QStringList{"1 month"}));
    EXPECT_EQ(ChristmasPhrases(QDate(2026, 12, 26)), QStringList{});
    // 1/1/11 is the unpadded m/d/yy form. 2 Dec 2021 reads the same backwards both padded with a
    // four-digit year and unpadded with two digits, while 12/12/2026 does not.
    EXPECT_EQ(PalindromicForms(QDate(2011, 1, 1)), (QStringList{"1/1/11"}));
    EXPECT_EQ(PalindromicForms(QDate(2021, 12, 2)), (QStringList{"12/02/2021", "12/2/21"}));
    EXPECT_TRUE(PalindromicForms(QDate(2026, 12, 12)).isEmpty());
}

TEST(GeeWhiz, WholeTextForARegister)
{
    // Husband 7300 days old at the wedding, married 3650 days; Kid exactly half Mum's age.
    const QDate wedding(2000, 6, 10);
    // 3650 days after 10 June 2000 is 8 June 2010, because two leap days fall in between.
    // Christmas is then 22 + 31 + 31 + 30 + 31 + 30 + 25 = 200 days away.
    const QDate day = wedding.addDays(3650);
    OccasionRegister reg;
    // All three flags are on for every person here, so each one is eligible for facts.
    reg.people.push_back({1, wedding.addDays(-7300), "Hal", "M", true, true, true});
    reg.people.push_back({2, wedding.addDays(-7301), "Wyn", "F", true, true, true});
    reg.people.push_back({3, day.addDays(-100), "Kid", "M", true, true, true});
    reg.people.push_back({4, day.addDays(-200), "Pip", "F", true, true, true});
    reg.anniversaries.push_back({1, 2, wedding});
    reg.anniversaries.push_back({9, 2, day}); // a missing husband, married today
    // Wyn was single 7301 days, which gives no ratio, so no line is expected for her. The marriage
    // to husband 9 is 0 days old and adds nothing. Pip at 200 days is twice Kid's 100.
    EXPECT_EQ(GeeWhizText(reg, day), "\"Gee Whiz\" facts for " + LongDate(day) + ":\r\n\r\n" +
                                         "Kid is 100 days old!\r\n"
                                         "Pip is 200 days old!\r\n"
                                         "Hal has been married for 1/2 as long as he was single!\r\n"
                                         "Pip is 2 times as old as Kid!\r\n"
                                         "Only 200 days until Christmas!\r\n");
}

TEST(GeeWhiz, EmptyRegisterOnChristmasEve)
{
    // GeeWhizFactLines gives the fact lines without the heading. With no facts, GeeWhizText
    // returns an empty string rather than a heading alone.
    EXPECT_EQ(GeeWhizFactLines(OccasionRegister(), QDate(2026, 12, 24)), "Only 1 day until Christmas!\r\n");
    EXPECT_EQ(GeeWhizText(OccasionRegister(), QDate(2026, 12, 26)), "");
}

TEST(GeeWhiz, NoFactsOnTheBirthDay)
{
    OccasionRegister reg;
    reg.people.push_back({1, QDate(2026, 4, 1), "Baby", "F", true, true, true});
    reg.people.push_back({2, QDate(2020, 4, 1), "Sis", "F", true, true, true});
    // Baby is 0 days old on the day itself, so no age or ratio involving her is given. The day
    // before, she is not yet born and must not appear at all.
    EXPECT_EQ(GeeWhizFactLines(reg, QDate(2026, 4, 1)), "");
    EXPECT_FALSE(GeeWhizFactLines(reg, QDate(2026, 3, 31)).contains("Baby"));
}
