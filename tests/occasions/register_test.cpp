/*
 * Checks reading and writing the occasion register: the fixed-column CRLF layout, the older layout
 * without flags, and unreadable lines that are set aside. It also covers the damaged-lines file
 * written next to occasion.txt, person numbering, the list texts shown by the editor, and English
 * dates under any locale. A recurring check is that serializing what was parsed gives the same
 * bytes again, and that a second parse finds nothing damaged.
 */
#include "occasions/register.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// Person and husband/wife numbers are padded to six characters: "1" plus five spaces, or "12" plus
// four. Dates are two-digit day, three-letter month and four-digit year. The sex letter and three
// flags are written together, and each section closes with an empty line.
const QByteArray kCurrent = "1     05 Mar 1970 Fyyn Ann\r\n"
                            "2     17 Aug 1968 Myny Bob Smith\r\n"
                            "12    29 Feb 2004 Fnnn Cleo\r\n"
                            "\r\n"
                            "2     1     20 Jun 1992\r\n"
                            "\r\n"
                            "25 Dec 1900 Merry Christmas!\r\n"
                            "04 Jul 2026 Fireworks at the lake.\r\n"
                            "\r\n";
} // namespace

TEST(Register, ReadsAndWritesTheFileByteForByte)
{
    const OccasionRegister reg = ParseOccasions(kCurrent);
    ASSERT_EQ(reg.people.size(), 3u);
    EXPECT_EQ(reg.people[0].number, 1);
    EXPECT_EQ(reg.people[0].birth, QDate(1970, 3, 5));
    EXPECT_EQ(reg.people[0].sex, "F");
    EXPECT_TRUE(reg.people[0].birthday);
    // Fyyn sets the birthday and half-birthday flags and leaves gee-whiz off.
    EXPECT_TRUE(reg.people[0].halfBirthday);
    EXPECT_FALSE(reg.people[0].geeWhiz);
    EXPECT_EQ(reg.people[1].name, "Bob Smith");
    EXPECT_EQ(reg.people[2].number, 12);
    ASSERT_EQ(reg.anniversaries.size(), 1u);
    EXPECT_EQ(reg.anniversaries[0].husband, 2);
    EXPECT_EQ(reg.anniversaries[0].wife, 1);
    EXPECT_EQ(reg.anniversaries[0].date, QDate(1992, 6, 20));
    ASSERT_EQ(reg.occasions.size(), 2u);
    EXPECT_TRUE(reg.occasions[0].yearly);
    EXPECT_FALSE(reg.occasions[1].yearly);
    EXPECT_EQ(reg.occasions[1].text, "Fireworks at the lake.");
    EXPECT_TRUE(reg.damagedLines.isEmpty());
    // Writing back what was read must reproduce the input exactly, including padding and closing
    // empty lines.
    EXPECT_EQ(SerializeOccasions(reg), kCurrent);
}

TEST(Register, OlderLayoutReadsWithAllFlagsAndIsWrittenInTheNewOne)
{
    // The older layout has only the sex letter. It is read with all three flags on and written
    // back as Fyyy.
    const QByteArray older = "3     05 Mar 1970 F Ann\r\n\r\n\r\n";
    const OccasionRegister reg = ParseOccasions(older);
    ASSERT_EQ(reg.people.size(), 1u);
    EXPECT_EQ(reg.people[0].name, "Ann");
    EXPECT_TRUE(reg.people[0].birthday && reg.people[0].halfBirthday && reg.people[0].geeWhiz);
    // The closing empty line the file lacked is written too.
    EXPECT_EQ(SerializeOccasions(reg), QByteArray("3     05 Mar 1970 Fyyy Ann\r\n\r\n\r\n\r\n"));
}

TEST(Register, FileWithoutClosingLinesAndDamagedLines)
{
    // No closing empty lines, a person line cut short, a bad date, a bad number.
    const QByteArray damaged = "1     05 Mar 1970 Fyyy Ann\r\n"
                               "2     17 Aug\r\n"
                               "x     17 Aug 1968 Myyy Bob\r\n"
                               "\r\n"
                               "1     2     31 Apr 1992\r\n"
                               "\r\n"
                               "25 Dec 1900 Merry Christmas!";
    // The short line, the non-numeric number and 31 April are each kept verbatim, without their
    // CRLF, in file order. The final occasion is still read although it has no line end.
    const OccasionRegister reg = ParseOccasions(damaged);
    EXPECT_EQ(reg.people.size(), 1u);
    EXPECT_EQ(reg.anniversaries.size(), 0u);
    ASSERT_EQ(reg.occasions.size(), 1u);
    EXPECT_EQ(reg.occasions[0].text, "Merry Christmas!");
    EXPECT_EQ(reg.damagedLines,
              (QStringList{"2     17 Aug", "x     17 Aug 1968 Myyy Bob", "1     2     31 Apr 1992"}));
}

// Found by fuzzing: a date that is not in its fixed columns ("5 Dec 1900")
// shifted the yearly mark and the text, so the occasion changed on every
// save (yearly lost, first letter of the text dropped). Such lines are now
// damaged, and whatever is read survives a save unchanged.
TEST(Register, DatesOutOfTheirColumnsAreDamagedNotMisread)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        int damaged;
    };
    // The number in each case is how many lines the first parse must set aside.
    const Case cases[] = {
        {"one-digit day of an occasion", "\r\n\r\n5 Dec 1900 Merry Christmas!\r\n25 Dec 1900 Merry!\r\n", 1},
        {"one-digit day of a birth", "1     5 Mar 1970 Fyyn Ann\r\n2     17 Aug 1968 Myny Bob\r\n\r\n\r\n", 1},
        {"one-digit day of a wedding", "\r\n2     1     5 Jun 1992\r\n2     1     20 Jun 1992\r\n\r\n", 1},
        {"fuzzer's input",
         QByteArray::fromHex("310104202020205c5c0a5c0a3f20426f62ffffffffffffffffffffffffffffffffffffffff010000"
                             "0001000000978d20436c656f0d0a0d0a2020203133202020202020203230204a756e203139392e0d"
                             "0a0d320a35204465632031393030204d658e8da565776f726b732061742074650d0a323520446563"
                             "2031393030204d658e8d86652e0d0a"),
         6},
    };
    // A second parse must find nothing damaged, a second save must match the first, and the record
    // total must survive. Together these show that nothing readable is lost or changed by a save.
    for (const Case &c : cases) {
        const OccasionRegister first = ParseOccasions(c.bytes);
        EXPECT_EQ(first.damagedLines.size(), c.damaged) << c.what;
        const QByteArray written = SerializeOccasions(first);
        const OccasionRegister again = ParseOccasions(written);
        EXPECT_TRUE(again.damagedLines.isEmpty()) << c.what;
        EXPECT_EQ(SerializeOccasions(again), written) << c.what;
        EXPECT_EQ(again.people.size() + again.anniversaries.size() + again.occasions.size(),
                  first.people.size() + first.anniversaries.size() + first.occasions.size())
            << c.what;
    }
}

TEST(Register, DamagedLinesAreKeptAsideAndReportedOnce)
{
    TempAppFolder folder;
    // The line "broken" sits in the people section and cannot be read.
    folder.Write("occasion.txt", "1     05 Mar 1970 Fyyy Ann\r\nbroken\r\n\r\n\r\n\r\n");
    QString report;
    // The first read names occasion-damaged.txt in its report and writes the set-aside line there
    // with a CRLF.
    OccasionRegister reg = ReadOccasions(&report);
    EXPECT_EQ(reg.people.size(), 1u);
    EXPECT_TRUE(report.contains("occasion-damaged.txt"));
    EXPECT_EQ(folder.Read("occasion-damaged.txt"), QByteArray("broken\r\n"));
    QString again;
    // A second read reports nothing and leaves occasion-damaged.txt as it was, so the same line is
    // neither reported nor appended twice.
    reg = ReadOccasions(&again);
    EXPECT_TRUE(again.isEmpty());
    EXPECT_EQ(folder.Read("occasion-damaged.txt"), QByteArray("broken\r\n"));
    // Saving keeps every readable record.
    ASSERT_TRUE(SaveOccasions(reg));
    EXPECT_EQ(folder.Read("occasion.txt"), QByteArray("1     05 Mar 1970 Fyyy Ann\r\n\r\n\r\n\r\n"));
}

TEST(Register, MissingFileGivesEmptyTables)
{
    TempAppFolder folder;
    // Without an occasion.txt, reading gives three empty tables rather than an error.
    const OccasionRegister reg = ReadOccasions();
    EXPECT_TRUE(reg.people.empty() && reg.anniversaries.empty() && reg.occasions.empty());
}

TEST(Register, NewPeopleNeverReuseANumber)
{
    OccasionRegister reg = ParseOccasions(kCurrent);
    // The expected numbers are one above the highest number used by any person or anniversary.
    // That gives 13 with 12 present, 3 after it goes, 8 once an anniversary names 7, and 1 for an
    // empty register.
    EXPECT_EQ(reg.NextPersonNumber(), 13);
    reg.people.pop_back(); // delete the last person (12)
    EXPECT_EQ(reg.NextPersonNumber(), 3);
    // An anniversary naming a deleted person keeps that number out of use.
    reg.anniversaries.push_back({7, 1, QDate(2000, 1, 1)});
    EXPECT_EQ(reg.NextPersonNumber(), 8);
    EXPECT_EQ(reg.PersonName(7), "?????");
    EXPECT_EQ(reg.HusbandSex(reg.anniversaries.back()), "?");
    EXPECT_EQ(reg.HusbandSex(reg.anniversaries.front()), "M");
    EXPECT_EQ(OccasionRegister().NextPersonNumber(), 1);
}

TEST(Register, ListTextsAndOneLineOccasions)
{
    const OccasionRegister reg = ParseOccasions(kCurrent);
    // A person is listed with sex and register date in parentheses. An anniversary is listed as a
    // date with a colon plus the husband-and-wife pair. A yearly occasion shows "every year" in
    // place of its year.
    EXPECT_EQ(PersonListText(reg.people[0]), "Ann (F, 05 Mar 1970)");
    EXPECT_EQ(AnniversaryListTexts(reg, reg.anniversaries[0]), (QStringList{"20 Jun 1992:", "Bob Smith and Ann"}));
    EXPECT_EQ(OccasionListTexts(reg.occasions[0]), (QStringList{"25 Dec every year", "Merry Christmas!"}));
    EXPECT_EQ(OccasionListTexts(reg.occasions[1]), (QStringList{"04 Jul 2026", "Fireworks at the lake."}));
    // A text typed over several lines stays one record.
    OccasionRegister two;
    // The CRLF and the bare LF both become single spaces, so the text parses back as one record
    // and the next occasion stays separate.
    two.occasions.push_back({QDate(2026, 1, 2), false, "Line one\r\nline two\nthree"});
    two.occasions.push_back({QDate(1900, 2, 3), true, "Next"});
    const OccasionRegister back = ParseOccasions(SerializeOccasions(two));
    ASSERT_EQ(back.occasions.size(), 2u);
    EXPECT_EQ(back.occasions[0].text, "Line one line two three");
    EXPECT_EQ(back.occasions[1].text, "Next");
}

TEST(Register, DatesInEnglishWhateverTheLocale)
{
    // Under a German default locale, register and long dates stay English, and the German month
    // abbreviation is rejected.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FormatRegisterDate(QDate(1999, 12, 3)), "03 Dec 1999");
    EXPECT_EQ(LongDate(QDate(2024, 3, 5)), "March 5, 2024");
    EXPECT_EQ(ParseRegisterDate("03 Dec 1999"), QDate(1999, 12, 3));
    EXPECT_FALSE(ParseRegisterDate("03 Dez 1999").isValid());
    // Restores the C locale so later tests do not run under German.
    QLocale::setDefault(QLocale::c());
}
