/*
 * Reads and writes the occasion register, a text file of three sections, people, anniversaries and
 * other occasions, each ended by an empty line and made of fixed-column lines. ParseOccasions
 * counts empty lines to know the section and hands each line to that section's parser, collecting
 * rejected lines as damagedLines; SerializeOccasions writes the same columns back. ReadOccasions
 * adds the handling of damaged lines, copied into a side file, and the register offers lookups by
 * person number plus the date and list texts the editors show.
 */
#include "occasions/register.h"

#include "common/files.h"
#include "platform/folders.h"

#include <QFile>
#include <QSet>
#include <algorithm>

const QStringList &MonthAbbreviations()
{
    static const QStringList m = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return m;
}

const QStringList &MonthNames()
{
    static const QStringList m = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return m;
}

// Day and year are zero-padded: 5 March 2024 gives "05 Mar 2024"; the month must be 1 to 12 since
// it indexes the list.
QString FormatRegisterDate(const QDate &date)
{
    return QString("%1 %2 %3")
        .arg(date.day(), 2, 10, QChar('0'))
        .arg(MonthAbbreviations().at(date.month() - 1))
        .arg(date.year(), 4, 10, QChar('0'));
}

// Takes a day, a case-sensitive month abbreviation and a four-character year split on spaces, so
// "5 Dec 1900" parses although the file form is "05 Dec 1900".
QDate ParseRegisterDate(const QString &text)
{
    const QString t = text.trimmed();
    const QStringList parts = t.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return QDate();
    bool okDay = false, okYear = false;
    const int day = parts[0].toInt(&okDay);
    const int year = parts[2].toInt(&okYear);
    const int month = MonthAbbreviations().indexOf(parts[1]) + 1;
    if (!okDay || !okYear || month == 0 || parts[2].size() != 4)
        return QDate();
    return QDate(year, month, day); // invalid for a day the month lacks
}

QString LongDate(const QDate &date)
{
    return MonthNames().at(date.month() - 1) + " " + QString::number(date.day()) + ", " + QString::number(date.year());
}

// CR LF goes first so one Windows line break becomes a single space, not two.
QString OneLineText(const QString &text)
{
    QString t = text;
    t.replace("\r\n", " ");
    t.replace('\r', ' ');
    t.replace('\n', ' ');
    return t;
}

// Searches from the end, so of two people with one number the later wins; -1 when none has it.
int OccasionRegister::PersonIndex(int number) const
{
    for (int i = int(people.size()) - 1; i >= 0; --i)
        if (people[i].number == number)
            return i;
    return -1;
}

QString OccasionRegister::PersonName(int number) const
{
    const int i = PersonIndex(number);
    return i < 0 ? QString("?????") : people[i].name;
}

QString OccasionRegister::HusbandSex(const Anniversary &a) const
{
    const int i = PersonIndex(a.husband);
    return i < 0 ? QString("?") : people[i].sex;
}

// Numbers named in anniversaries count too, so a new person never takes the number of a deleted
// partner still named there; an empty register gives 1.
int OccasionRegister::NextPersonNumber() const
{
    int largest = 0;
    for (const Person &p : people)
        largest = std::max(largest, p.number);
    for (const Anniversary &a : anniversaries)
        largest = std::max({largest, a.husband, a.wife});
    return largest + 1;
}

namespace {
// A date column of the file: exactly "dd Mon yyyy" as the program writes it.
// A looser date ("5 Dec 1900") would shift the columns after it, so the
// yearly mark and the text would be read from the wrong places and change
// on the next save; such a line is damaged instead.
QDate ParseDateColumn(const QString &field)
{
    // A round trip: "05 Dec 1900" formats back to itself and passes, while "5 Dec 1900" formats as
    // "05 Dec 1900" and is rejected.
    const QDate date = ParseRegisterDate(field);
    return date.isValid() && FormatRegisterDate(date) == field ? date : QDate();
}

bool ParseNumberField(const QString &field, int &out)
{
    bool ok = false;
    // Trimmed first, so a padded column such as "12    " reads as 12.
    out = field.trimmed().toInt(&ok);
    return ok;
}

bool ParsePersonLine(QString line, Person &p)
{
    // The older layout has a space in column 20 and no flag letters.
    if (line.size() >= 20 && line[19] == ' ')
        line = line.left(19) + "yyy" + line.mid(19);
    // Columns: 0-5 number, 6-16 date, 18 sex, 19-21 flags, 23 on the name; an older line gets
    // "yyy" inserted above, turning every flag on.
    if (line.size() < 23)
        return false;
    if (!ParseNumberField(line.mid(0, 6), p.number))
        return false;
    p.birth = ParseDateColumn(line.mid(6, 11));
    if (!p.birth.isValid())
        return false;
    p.sex = line.mid(18, 1);
    if (p.sex != "M" && p.sex != "F")
        return false;
    // Only a lowercase 'y' counts as yes.
    p.birthday = line[19] == 'y';
    p.halfBirthday = line[20] == 'y';
    p.geeWhiz = line[21] == 'y';
    p.name = line.mid(23).trimmed();
    return true;
}

bool ParseAnniversaryLine(const QString &line, Anniversary &a)
{
    // Columns: 0-5 husband, 6-11 wife, from 12 the date, trimmed.
    if (line.size() < 13)
        return false;
    if (!ParseNumberField(line.mid(0, 6), a.husband) || !ParseNumberField(line.mid(6, 6), a.wife))
        return false;
    a.date = ParseDateColumn(line.mid(12).trimmed());
    return a.date.isValid();
}

bool ParseOccasionLine(const QString &line, OtherOccasion &o)
{
    if (line.size() < 11)
        return false;
    // A date column in 1900 marks a yearly occasion, matching SerializeOccasions, so any occasion
    // dated in 1900 reads back as yearly.
    o.yearly = line.mid(7, 4) == "1900";
    o.date = ParseDateColumn(line.mid(0, 11));
    if (!o.date.isValid())
        return false;
    // The text starts after the date and one separator column and is kept untrimmed.
    o.text = line.mid(12);
    return true;
}
} // namespace

OccasionRegister ParseOccasions(const QByteArray &bytes)
{
    OccasionRegister reg;
    const QStringList lines = SplitTextLines(bytes);
    int section = 0;
    for (const QString &line : lines) {
        // Two empty lines in a row skip a section; once past the third section every non-empty
        // line is damaged, since ok stays false.
        if (line.isEmpty()) {
            ++section; // an empty line ends a section
            continue;
        }
        bool ok = false;
        if (section == 0) {
            Person p;
            ok = ParsePersonLine(line, p);
            if (ok)
                reg.people.push_back(p);
        } else if (section == 1) {
            Anniversary a;
            ok = ParseAnniversaryLine(line, a);
            if (ok)
                reg.anniversaries.push_back(a);
        } else if (section == 2) {
            OtherOccasion o;
            ok = ParseOccasionLine(line, o);
            if (ok)
                reg.occasions.push_back(o);
        }
        if (!ok)
            reg.damagedLines << line;
    }
    return reg;
}

QByteArray SerializeOccasions(const OccasionRegister &reg)
{
    QStringList lines;
    // Numbers are left-justified in six columns and cut off past six characters.
    auto padded = [](int n) { return QString::number(n).leftJustified(6, ' ', true); };
    auto yn = [](bool b) { return b ? QString("y") : QString("n"); };
    for (const Person &p : reg.people)
        lines << padded(p.number) + FormatRegisterDate(p.birth) + " " + p.sex + yn(p.birthday) + yn(p.halfBirthday) +
                     yn(p.geeWhiz) + " " + p.name;
    // Each section, the last included, ends with an empty line, which ParseOccasions needs to move
    // to the next section.
    lines << QString();
    for (const Anniversary &a : reg.anniversaries)
        lines << padded(a.husband) + padded(a.wife) + FormatRegisterDate(a.date);
    lines << QString();
    for (const OtherOccasion &o : reg.occasions)
        lines << FormatRegisterDate(o.yearly ? QDate(1900, o.date.month(), o.date.day()) : o.date) + " " +
                     OneLineText(o.text);
    lines << QString();
    return JoinTextLines(lines);
}

QString PersonListText(const Person &p)
{
    return p.name + " (" + p.sex + ", " + FormatRegisterDate(p.birth) + ")";
}

QStringList AnniversaryListTexts(const OccasionRegister &reg, const Anniversary &a)
{
    return {FormatRegisterDate(a.date) + ":", reg.PersonName(a.husband) + " and " + reg.PersonName(a.wife)};
}

QStringList OccasionListTexts(const OtherOccasion &o)
{
    // left(6) keeps the "05 Mar" part of the formatted date.
    const QString when = o.yearly ? FormatRegisterDate(o.date).left(6) + " every year" : FormatRegisterDate(o.date);
    return {when, o.text};
}

QString OccasionFilePath() { return DataPath("occasion.txt"); }

OccasionRegister ReadOccasions(QString *report)
{
    const auto bytes = ReadWholeFile(OccasionFilePath());
    // A missing or unreadable file gives an empty register.
    if (!bytes)
        return {};
    OccasionRegister reg = ParseOccasions(*bytes);
    if (reg.damagedLines.isEmpty())
        return reg;
    // Keep the unreadable lines aside, once each, and say so once.
    static QSet<QString> reported;
    const QString sidePath = DataPath("occasion-damaged.txt");
    QStringList kept = ReadTextLines(sidePath).value_or(QStringList());
    QStringList fresh;
    for (const QString &line : reg.damagedLines)
        if (!reported.contains(line) && !kept.contains(line))
            fresh << line;
    for (const QString &line : reg.damagedLines)
        reported.insert(line);
    if (fresh.isEmpty())
        return reg;
    // The side file is rewritten with its earlier lines followed by the new ones.
    SaveUserFile(UserFile::Register, "occasion-damaged.txt", JoinTextLines(kept + fresh));
    // The report names only the lines new in this read.
    if (report)
        *report = QString("%1 line(s) of \"occasion.txt\" could not be read and were skipped.  "
                          "They are kept in \"occasion-damaged.txt\".")
                      .arg(fresh.size());
    return reg;
}

bool SaveOccasions(const OccasionRegister &reg, QString *error)
{
    return SaveUserFile(UserFile::Register, "occasion.txt", SerializeOccasions(reg), error);
}

int OccasionRegister::AnniversariesNaming(int number) const
{
    // Counts every anniversary naming the number as husband or wife.
    return static_cast<int>(std::count_if(anniversaries.begin(), anniversaries.end(), [number](const Anniversary &a) {
        return a.husband == number || a.wife == number;
    }));
}

void OccasionRegister::DeletePersonAndAnniversaries(int number)
{
    const int index = PersonIndex(number);
    if (index >= 0)
        people.erase(people.begin() + index);
    // Anniversaries naming the number are removed even when no person has it.
    std::erase_if(anniversaries, [number](const Anniversary &a) { return a.husband == number || a.wife == number; });
}
