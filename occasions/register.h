#pragma once
// The family register: people with their birth dates, wedding anniversaries
// between two of them, and other dated or yearly occasions, kept in
// "occasion.txt" in fixed columns.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct Person {
    int number = 0;
    QDate birth;
    QString name;
    QString sex = "M"; // "M" or "F"
    bool birthday = true;
    bool halfBirthday = true;
    bool geeWhiz = true;
};

struct Anniversary {
    int husband = 0;
    int wife = 0;
    QDate date;
};

struct OtherOccasion {
    QDate date;       // year 1900 for an occasion of every year
    bool yearly = false;
    QString text;
};

struct OccasionRegister {
    std::vector<Person> people;
    std::vector<Anniversary> anniversaries;
    std::vector<OtherOccasion> occasions;
    // Lines that could not be read, as they stood in the file.
    QStringList damagedLines;

    int PersonIndex(int number) const;          // the last person with that number, or -1
    QString PersonName(int number) const;       // "?????" when there is none
    QString HusbandSex(const Anniversary &a) const; // "?" when there is none
    // The number for a new person: one more than any number a person or an
    // anniversary uses, so a deleted person's number is never given again.
    int NextPersonNumber() const;
    // How many anniversaries name the person as husband or wife.
    int AnniversariesNaming(int number) const;
    // Removes the person (the last with that number) and every anniversary
    // that names them.
    void DeletePersonAndAnniversaries(int number);
};

// "05 Mar 1970" and back (English month abbreviations whatever the locale).
QString FormatRegisterDate(const QDate &date);
QDate ParseRegisterDate(const QString &text);
const QStringList &MonthAbbreviations();
const QStringList &MonthNames();
// "March 5, 2024"
QString LongDate(const QDate &date);

// The file's bytes to the tables and back. Damaged lines are collected in
// damagedLines and skipped; the file may end without its closing empty lines.
OccasionRegister ParseOccasions(const QByteArray &bytes);
QByteArray SerializeOccasions(const OccasionRegister &reg);

// Occasion texts come from a multi-line box: line breaks become spaces so a
// text stays on its one line of the file.
QString OneLineText(const QString &text);

// The lists of the editing window.
QString PersonListText(const Person &p);                                     // Ann (F, 05 Mar 1970)
QStringList AnniversaryListTexts(const OccasionRegister &reg, const Anniversary &a); // two entries
QStringList OccasionListTexts(const OtherOccasion &o);                       // two entries

// The register file of the program folder.
QString OccasionFilePath();
// Reads the file (a missing file gives empty tables). Damaged lines are
// appended once to "occasion-damaged.txt" beside it, and `report` (when
// given) receives a message the first time each damaged line is seen.
OccasionRegister ReadOccasions(QString *report = nullptr);
// Writes the tables through a temporary file that replaces the old one.
bool SaveOccasions(const OccasionRegister &reg, QString *error = nullptr);
