/*
 * Reads, edits and writes the halls of fame file. Below a fixed marker line, each hall is a header
 * line (category, metric, sort order, entry count) followed by its entry lines, every line
 * scrambled by ScrambleFameLine. ParseFameFile recovers what it can from a damaged file and lists
 * the problems, and LoadHallsOfFame keeps a copy of such a file before anything overwrites it.
 * AddScoreToHalls finds or creates the hall, places the score through FameInsertPlace and asks for
 * a name only when the score qualifies.
 */
#include "common/halloffame.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "common/textutil.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

const char *const FameFileName = "4GP29T7.dat";
const char *const FameMarkerLine = "*** Please do not modify this file! ***";

namespace {
// Path of the last damaged copy kept or found by LoadHallsOfFame; empty when none could be made.
QString gDamagedCopy;

// The leading number of a text: optional spaces and sign, digits, a point
// and more digits. No number gives 0.
double HallOfFameLeadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0.0;
}

// Cuts or pads the text to exactly width characters, so every field starts at a fixed column.
QString Fit(const QString &text, int width) { return PadRight(text.left(width), width); }

// Whether score a ranks above b: larger for a descending hall, smaller otherwise; equal scores
// never do.
bool Better(float a, float b, bool descending) { return descending ? a > b : a < b; }

// A hall line as written: at least category, metric, flag and a count.
bool ReadHallLine(const QString &line, FameHall *hall, int *count)
{
    if (line.size() < FameCategoryWidth + FameMetricWidth + 3)
        return false;
    // FormatHallLine writes the flag as "-1" or "0" followed by a space, so both two-character
    // forms are accepted here.
    const QString flag = line.mid(70, 2);
    if (flag != "-1" && flag != "0 ")
        return false;
    bool ok = false;
    // The count is read from the last two characters, where FormatHallLine put it after a space.
    const int n = line.right(2).trimmed().toInt(&ok);
    if (!ok)
        return false;
    hall->category = line.left(FameCategoryWidth).trimmed();
    hall->metric = line.mid(FameCategoryWidth, FameMetricWidth).trimmed();
    hall->descending = flag == "-1";
    hall->entries.clear();
    *count = n;
    return true;
}
} // namespace

float FameScoreValue(const QString &score)
{
    const QString s = score.trimmed();
    if (s.contains(':')) {
        // A time such as "12:34" takes minutes from all but its last three characters and seconds
        // from its last two: 12 * 60 + 34 = 754.
        const double minutes = HallOfFameLeadingNumber(s.left(std::max<qsizetype>(0, s.size() - 3)));
        const double seconds = HallOfFameLeadingNumber(s.right(2));
        return static_cast<float>(60.0 * minutes + seconds);
    }
    return static_cast<float>(HallOfFameLeadingNumber(s));
}

QString FameDate(const QDate &day)
{
    // Month and day without leading zeros, then the year's last two digits, padded with a zero
    // when needed.
    return QString("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year() % 100, 2, 10, QChar('0'));
}

QString ToLatin1Text(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() <= 255) {
            out += c;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character outside the basic plane: one '?'
        else {
            // Compatibility decomposition yields a base letter for many characters: "ō" splits
            // into "o" and a mark and keeps the "o"; the ligature "ﬁ" keeps "f".
            const QString base = QString(c).normalized(QString::NormalizationForm_KD);
            if (!base.isEmpty() && base[0].unicode() <= 255 && base[0].unicode() >= 32) {
                out += base[0];
                continue;
            }
        }
        out += '?';
    }
    return out;
}

QString CleanFameName(const QString &typed)
{
    QString name = typed;
    // Only the first line of a pasted or typed text is kept.
    const qsizetype lineEnd = name.indexOf(QRegularExpression("[\\r\\n]"));
    if (lineEnd >= 0)
        name.truncate(lineEnd);
    name = ToLatin1Text(name);
    for (QChar &c : name)
        if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() < 160))
            c = ' ';
    // Trimmed again after the cut to FameNameMaxLength, since the cut can leave a space at the
    // end.
    return name.trimmed().left(FameNameMaxLength).trimmed();
}

QString ScrambleFameLine(const QString &line)
{
    const QString plain = ToLatin1Text(line);
    const int length = static_cast<int>(plain.size());
    QString out;
    out.reserve(2 * length);
    for (int i = 1; i <= length; ++i) {
        // Each character becomes a number that also depends on its distance from the end of the
        // line, written as two printable characters in base 95 (32 to 126); odd positions put the
        // high digit first, even ones the low digit.
        const int v = plain[i - 1].unicode() * FameMultiplier + (length - i) + FameOffset;
        const QChar high(32 + v / 95), low(32 + v % 95);
        if (i % 2 == 1)
            out += QString(high) + low;
        else
            out += QString(low) + high;
    }
    return out;
}

bool UnscrambleFameLine(const QString &scrambled, QString *plain)
{
    // The exact reverse of ScrambleFameLine; any pair that is not printable, or a value that does
    // not divide back into a code of 0 to 255, makes the whole line unreadable.
    if (scrambled.size() % 2 != 0)
        return false;
    const int length = static_cast<int>(scrambled.size() / 2);
    QString out;
    out.reserve(length);
    for (int i = 1; i <= length; ++i) {
        const int a = scrambled[2 * i - 2].unicode(), b = scrambled[2 * i - 1].unicode();
        const int high = i % 2 == 1 ? a : b, low = i % 2 == 1 ? b : a;
        if (high < 32 || high > 126 || low < 32 || low > 126)
            return false;
        const int x = (high - 32) * 95 + (low - 32) - (length - i) - FameOffset;
        if (x < 0 || x % FameMultiplier != 0 || x / FameMultiplier > 255)
            return false;
        out += QChar(x / FameMultiplier);
    }
    *plain = out;
    return true;
}

QString FormatHallLine(const FameHall &hall)
{
    return Fit(ToLatin1Text(hall.category), FameCategoryWidth) + Fit(ToLatin1Text(hall.metric), FameMetricWidth)
           + (hall.descending ? "-1" : "0") + " " + QString::number(hall.entries.size());
}

QString FormatEntryLine(int rank, const FameEntry &entry)
{
    // The first character is a letter from the rank (65 + rank), which ParseFameFile skips by
    // reading from position 1.
    return QString(QChar(65 + rank)) + Fit(entry.score, FameScoreWidth) + Fit(entry.date, FameDateWidth)
           + CleanFameName(entry.name);
}

FameFile ParseFameFile(const QByteArray &bytes)
{
    FameFile file;
    const QStringList lines = SplitTextLines(bytes);
    if (lines.isEmpty())
        return file;
    // A changed marker line is reported, but the rest of the file is still read.
    if (lines[0] != FameMarkerLine) {
        file.damaged = true;
        file.problems << "its first line has been changed";
    }
    qsizetype at = 1;
    while (at < lines.size()) {
        QString plain;
        FameHall hall;
        int count = 0;
        if (lines[at].isEmpty() && at == lines.size() - 1)
            break;
        if (!UnscrambleFameLine(lines[at], &plain) || !ReadHallLine(plain, &hall, &count)) {
            file.damaged = true;
            file.problems << QString("line %1 could not be read").arg(at + 1);
            ++at; // look for the next hall on the following lines
            continue;
        }
        ++at;
        // A count outside 1 to FameMaxEntries is reported and clamped; a count of 0 or less reads
        // no entries, so the hall is dropped below.
        if (count < 1 || count > FameMaxEntries) {
            file.damaged = true;
            file.problems << QString("the hall \"%1\" says it has %2 scores").arg(hall.category).arg(count);
            count = std::clamp(count, 0, FameMaxEntries);
        }
        for (int row = 0; row < count; ++row) {
            if (at >= lines.size()) {
                file.damaged = true;
                file.problems << QString("the hall \"%1\" has only %2 of its %3 scores")
                                     .arg(hall.category).arg(row).arg(count);
                break;
            }
            // A line that reads as a hall begins the next hall (the count
            // was too high); a line that cannot be read at all is skipped.
            FameHall next;
            int nextCount = 0;
            if (!UnscrambleFameLine(lines[at], &plain)) {
                file.damaged = true;
                file.problems << QString("score %1 of the hall \"%2\" could not be read").arg(row + 1).arg(hall.category);
                ++at;
                continue;
            }
            if (ReadHallLine(plain, &next, &nextCount)) {
                file.damaged = true;
                file.problems << QString("the hall \"%1\" has only %2 of its %3 scores")
                                     .arg(hall.category).arg(row).arg(count);
                break;
            }
            FameEntry e;
            e.score = plain.mid(1, FameScoreWidth).trimmed();
            e.date = plain.mid(1 + FameScoreWidth, FameDateWidth).trimmed();
            e.name = CleanFameName(plain.mid(1 + FameScoreWidth + FameDateWidth));
            hall.entries.push_back(e);
            ++at;
        }
        if (!hall.entries.empty())
            file.halls.push_back(hall);
    }
    return file;
}

QByteArray FormatFameFile(const std::vector<FameHall> &halls)
{
    QStringList lines;
    lines << FameMarkerLine;
    for (const FameHall &hall : halls) {
        if (hall.entries.empty())
            continue;
        FameHall written = hall;
        // Entries beyond FameMaxEntries are not written, so the count in the hall line stays
        // within what ParseFameFile accepts.
        if (written.entries.size() > FameMaxEntries)
            written.entries.resize(FameMaxEntries);
        lines << ScrambleFameLine(FormatHallLine(written));
        for (size_t i = 0; i < written.entries.size(); ++i)
            lines << ScrambleFameLine(FormatEntryLine(static_cast<int>(i) + 1, written.entries[i]));
    }
    return JoinTextLines(lines);
}

int FameInsertPlace(const FameHall &hall, const QString &score)
{
    const float value = FameScoreValue(score);
    // Equal scores rank after those already there: in a descending hall holding 100 and 80, a new
    // 80 gets place 2. When every entry is better, the score goes at the end only if the hall has
    // room; otherwise the result is -1.
    for (size_t i = 0; i < hall.entries.size() && i < FameMaxEntries; ++i)
        if (Better(value, FameScoreValue(hall.entries[i].score), hall.descending))
            return static_cast<int>(i);
    return hall.entries.size() < FameMaxEntries ? static_cast<int>(hall.entries.size()) : -1;
}

void InsertFameEntry(FameHall &hall, int place, const FameEntry &entry)
{
    // The place is clamped into the list, and a hall that grows past FameMaxEntries loses its last
    // entry.
    place = std::clamp(place, 0, static_cast<int>(hall.entries.size()));
    hall.entries.insert(hall.entries.begin() + place, entry);
    if (hall.entries.size() > FameMaxEntries)
        hall.entries.resize(FameMaxEntries);
}

int FindFameHall(const std::vector<FameHall> &halls, const QString &category)
{
    // Searched from the end, so with a duplicate category the last hall wins.
    for (int i = static_cast<int>(halls.size()) - 1; i >= 0; --i)
        if (halls[i].category == category)
            return i;
    return -1;
}

QStringList SortedFameCategories(const std::vector<FameHall> &halls)
{
    QStringList names;
    for (const FameHall &h : halls)
        names << h.category;
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

FameAddResult AddScoreToHalls(std::vector<FameHall> &halls, const QString &category, const QString &metric,
                              bool descending, const QString &score, const QDate &today,
                              const std::function<QString()> &askName)
{
    // The file keeps 50 Latin-1 characters of a category; match on that.
    const QString kept = ToLatin1Text(category).left(FameCategoryWidth).trimmed();
    FameAddResult result;
    result.hall = FindFameHall(halls, kept);
    // A missing hall is added before the score is tested; being empty, it takes the score at place
    // 0.
    if (result.hall < 0) {
        FameHall hall;
        hall.category = kept;
        hall.metric = ToLatin1Text(metric).left(FameMetricWidth).trimmed();
        hall.descending = descending;
        halls.push_back(hall);
        result.hall = static_cast<int>(halls.size()) - 1;
    }
    FameHall &hall = halls[result.hall];
    const int place = FameInsertPlace(hall, score);
    // A score that does not qualify returns before askName, so nobody is asked for a name, and row
    // keeps the value FameAddResult gives it.
    if (place < 0)
        return result;
    FameEntry entry;
    entry.score = score;
    entry.date = FameDate(today);
    entry.name = CleanFameName(askName ? askName() : QString());
    if (entry.name.isEmpty())
        entry.name = "(Anonymous)";
    InsertFameEntry(hall, place, entry);
    result.row = place;
    return result;
}

QString &LastFameName()
{
    // Holds the last accepted name for the rest of the run as the next prompt's default.
    static QString name;
    return name;
}

QString AskFameName()
{
    const QString answer =
        GetInputText("You made it into the hall of fame!  Please enter your name:", LastFameName(), FameNameMaxLength);
    const QString name = CleanFameName(answer);
    // GetInputText returns "cancel" for Cancel, so that typed word also gives "(Anonymous)" and is
    // not remembered.
    if (answer == "cancel" || name.isEmpty())
        return "(Anonymous)";
    LastFameName() = name;
    return name;
}

QString DamagedFameCopyPath() { return gDamagedCopy; }

FameLoad LoadHallsOfFame()
{
    FameLoad load;
    const QString path = DataPath(FameFileName);
    if (!QFileInfo::exists(path)) {
        // A missing file is created holding only the marker line; the result has no halls.
        SaveUserFile(UserFile::HallsOfFame, FameFileName, JoinTextLines({FameMarkerLine}));
        load.created = true;
        return load;
    }
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) {
        load.canSave = false;
        ShowMessage("Sorry!  The halls of fame file " + path + " cannot be read, so no score can be saved.");
        return load;
    }
    FameFile file = ParseFameFile(*bytes);
    load.halls = std::move(file.halls);
    if (file.damaged) {
        // Keep the damaged file as it was before anything is saved over it.
        QString copy;
        // Tries ".damaged", ".damaged2" and so on, stopping at a free name or at a copy with the
        // same bytes, so loading the same damaged file again reuses its copy.
        for (int n = 1; n < 1000; ++n) {
            copy = path + (n == 1 ? QString(".damaged") : QString(".damaged%1").arg(n));
            if (!QFileInfo::exists(copy) || ReadWholeFile(copy) == bytes)
                break;
        }
        // SaveUserFile writes into the data folder, where the hall file itself lies; if the copy
        // fails, canSave is cleared so AddToHallOfFame does not write over the damaged file.
        if (!QFileInfo::exists(copy) && !SaveUserFile(UserFile::HallsOfFame, QFileInfo(copy).fileName(), *bytes)) {
            load.canSave = false;
            copy.clear();
        }
        gDamagedCopy = copy;
        // The file by its name alone, in words for anyone.
        QString message = QString("The halls of fame file %1 is damaged: %2.  The scores that could be read are shown.")
                              .arg(FameFileName, file.problems.first());
        if (!copy.isEmpty())
            message += "  A copy of the damaged file is kept in the same folder as " + QFileInfo(copy).fileName() + ".";
        else
            message += "  No copy of it could be made, so it will not be changed.";
        ShowMessage(message);
    }
    return load;
}

bool SaveHallsOfFame(const std::vector<FameHall> &halls)
{
    QString error;
    const QString path = DataPath(FameFileName);
    if (SaveUserFile(UserFile::HallsOfFame, FameFileName, FormatFameFile(halls), &error))
        return true;
    ShowMessage("Sorry!  The halls of fame file " + path + " could not be saved: " + error);
    return false;
}
