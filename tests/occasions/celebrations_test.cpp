/*
 * Checks the celebration logic against one small register parsed from text. The tests cover which
 * greetings a day yields and in what order, the font each greeting carries, and how half-birthdays
 * and 29 February birthdays move in years without a 29th. They also cover how greeting words and
 * closing punctuation are stripped, and the two-week upcoming list built as one CRLF text. Each
 * check builds a fresh register through Fixture, so no state carries from one call to the next.
 */
#include "occasions/celebrations.h"

#include <gtest/gtest.h>

namespace {
OccasionRegister Fixture()
{
    // The person lines read as number, birth date, sex letter, then three y/n flags (birthday,
    // half-birthday, gee-whiz), then the name, so Leap's Myny turns the half-birthday off. The
    // tests expect the 1900 occasion to recur every year, while the 2025 and 2026 ones count only
    // on their own date.
    return ParseOccasions("1     05 Mar 1970 Fyyy Ann\r\n"
                          "2     05 Mar 1968 Myyy Bob\r\n"
                          "3     31 Aug 2015 Fyyy Dee\r\n"
                          "4     29 Feb 2004 Myny Leap\r\n"
                          "\r\n"
                          "2     1     05 Mar 1992\r\n"
                          "9     1     10 Mar 1999\r\n"
                          "\r\n"
                          "01 Jan 1900 Happy New Year!\r\n"
                          "07 Mar 2026 Dentist.\r\n"
                          "07 Mar 2025 Last year's dentist\r\n"
                          "\r\n");
}
} // namespace

TEST(Celebrations, TheDaysGreetingsInOrderWithTheirFonts)
{
    // On 5 March 2026, Ann's and Bob's births and their 1992 wedding all match. Birthdays come
    // first in register order, then the anniversary. Ann's F gives Script MT Bold and Bob's M
    // gives Verdana, and the anniversary greeting is also expected in the script font.
    const auto g = CelebrationsForDay(Fixture(), QDate(2026, 3, 5));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].text, "Happy Birthday to Ann!");
    EXPECT_EQ(g[0].font, "Script MT Bold");
    EXPECT_EQ(g[1].text, "Happy Birthday to Bob!");
    EXPECT_EQ(g[1].font, "Verdana");
    EXPECT_EQ(g[2].text, "Happy Anniversary to Bob and Ann!");
    EXPECT_EQ(g[2].font, "Script MT Bold");

    const auto missing = CelebrationsForDay(Fixture(), QDate(2026, 3, 10));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].text, "Happy Anniversary to ????? and Ann!");

    // Both dentist entries fall on 7 March, but only the 2026 one is expected, since it is not a
    // yearly entry.
    const auto dated = CelebrationsForDay(Fixture(), QDate(2026, 3, 7));
    ASSERT_EQ(dated.size(), 1u); // the dated occasion only on its own day
    EXPECT_EQ(dated[0].text, "Dentist.");
    EXPECT_EQ(dated[0].font, "Verdana");
    EXPECT_TRUE(CelebrationsForDay(Fixture(), QDate(2026, 3, 6)).empty());
}

TEST(Celebrations, HalfBirthdaysAndTheTwentyNinthOfFebruary)
{
    // The expected dates add six months and clamp to the month's last day: 31 Aug 2015 gives 29
    // Feb 2016 in a leap year, and 31 Aug 2014 gives 28 Feb 2015.
    EXPECT_EQ(HalfBirthday(QDate(2015, 8, 31)), QDate(2016, 2, 29));
    EXPECT_EQ(HalfBirthday(QDate(2014, 8, 31)), QDate(2015, 2, 28));
    // Dee's half-birthday: 29 Feb, so 28 Feb in a year without a 29th.
    const auto feb28 = CelebrationsForDay(Fixture(), QDate(2026, 2, 28));
    // In 2026 Leap's 29 Feb birthday also moves to the 28th, and it is expected before Dee's
    // half-birthday.
    ASSERT_EQ(feb28.size(), 2u);
    EXPECT_EQ(feb28[0].text, "Happy Birthday to Leap!");
    EXPECT_EQ(feb28[1].text, "Happy Half-birthday to Dee!");
    // In a leap year both fall on the 29th, and the 28th is quiet.
    EXPECT_TRUE(CelebrationsForDay(Fixture(), QDate(2028, 2, 28)).empty());
    // On 29 Feb 2028 the two greetings are Leap's birthday and Dee's half-birthday.
    EXPECT_EQ(CelebrationsForDay(Fixture(), QDate(2028, 2, 29)).size(), 2u);
    // Leap's half-birthday flag is off.
    EXPECT_TRUE(CelebrationsForDay(Fixture(), QDate(2026, 8, 29)).empty());
}

TEST(Celebrations, StripGreeting)
{
    // A leading Merry or Happy is dropped, along with any trailing run of ! and . characters. A
    // lone Happy stays, since nothing would remain.
    EXPECT_EQ(StripGreeting("Merry Christmas!"), "Christmas");
    EXPECT_EQ(StripGreeting("Happy New Year!"), "New Year");
    EXPECT_EQ(StripGreeting("Dentist."), "Dentist");
    EXPECT_EQ(StripGreeting("Wow!!.!"), "Wow");
    EXPECT_EQ(StripGreeting("Happy"), "Happy");
}

TEST(Celebrations, UpcomingTwoWeeksAsOneText)
{
    // From 24 Feb the window runs through 10 Mar, which is 14 days on and is still included. Each
    // entry repeats its long date and uses the stripped greeting. From 18 Dec 2025, New Year lands
    // exactly on the fourteenth day.
    EXPECT_EQ(UpcomingCelebrationsText(Fixture(), QDate(2026, 2, 24)),
              "Upcoming Celebrations:\r\n\r\n"
              "February 28, 2026: Dee's half-birthday\r\n"
              "February 28, 2026: Leap's birthday\r\n"
              "March 5, 2026: Ann's birthday\r\n"
              "March 5, 2026: Bob's birthday\r\n"
              "March 5, 2026: Bob and Ann's wedding anniversary\r\n"
              "March 7, 2026: Dentist\r\n"
              "March 10, 2026: ????? and Ann's wedding anniversary\r\n");
    // The day itself is not listed; the list ends 14 days ahead.
    EXPECT_EQ(UpcomingCelebrationsText(Fixture(), QDate(2025, 12, 18)),
              "Upcoming Celebrations:\r\n\r\nJanuary 1, 2026: New Year\r\n");
    // On 1 Jan the day itself is excluded and nothing falls in the next two weeks, so the whole
    // text is empty rather than a bare heading.
    EXPECT_EQ(UpcomingCelebrationsText(Fixture(), QDate(2026, 1, 1)), "");
}
