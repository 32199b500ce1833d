/*
 * Keeps level texts in line-based files. Each line is a four-character key (a set letter and a
 * three-digit number) followed by the level text. Reading looks up the key in the set's file,
 * whose name is matched without regard to case, and falls back to the default level. Saving
 * rewrites the file with that key's line replaced. LevelSeries follows a run of levels: the
 * current number, the lives left, and the outcome that ended the last level.
 */
#include "action/blocklevels.h"

#include "action/blockcustom.h"
#include "common/files.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

namespace vud {

// --- Level lines ---

QString LevelKey(int set, int number)
{
    // Any set other than Tutorial or Regular gets 'C'. Numbers are padded to three digits, so
    // Regular level 7 is R007.
    const char letter = set == TutorialSet ? 'T' : set == RegularSet ? 'R' : 'C';
    return QString(QChar(letter)) + QString::number(number).rightJustified(3, QLatin1Char('0'));
}

QString LevelTextInLines(const QStringList &lines, const QString &key)
{
    QString text = DefaultLevelText;
    // The last line with the key wins; with no matching line the default level is used.
    for (const QString &line : lines)
        if (line.left(4) == key && line.size() >= 4)
            text = line.mid(4);
    return text;
}

QStringList LinesWithLevel(const QStringList &lines, const QString &key, const QString &text)
{
    QStringList out;
    // Every old line for the key is dropped and the new one is appended at the end, so after a
    // save the file holds one line for that key.
    for (const QString &line : lines)
        if (!(line.size() >= 4 && line.left(4) == key))
            out << line;
    out << key + text;
    return out;
}

// --- Files ---

QString FindFileNoCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // An exact name is tried first, then the first directory entry equal to it ignoring case. If
    // neither exists, the exact name's path is returned, so a new file takes that spelling.
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

QString SetFileName(int set) { return set == CustomSet ? CustomFileName : LevelFileName; }

bool ReadSetLines(const QString &folder, int set, QStringList &lines)
{
    const auto read = ReadTextLines(FindFileNoCase(folder, SetFileName(set)));
    if (!read)
        return false;
    lines = *read;
    return true;
}

QString ReadLevelText(const QString &folder, int set, int number)
{
    QStringList lines;
    if (!ReadSetLines(folder, set, lines))
        return DefaultLevelText;
    return LevelTextInLines(lines, LevelKey(set, number));
}

bool SaveLevelText(int set, int number, const QString &text, QString *error)
{
    const QString folder = DataFolder();
    const QString path = FindFileNoCase(folder, SetFileName(set));
    QStringList lines;
    // A missing file starts from no lines, but a file that exists and cannot be read stops the
    // save instead of being replaced by a file holding only the new level.
    if (FileExistsAt(path)) {
        const auto read = ReadTextLines(path);
        if (!read) {
            if (error)
                *error = QStringLiteral("%1 could not be read.").arg(QFileInfo(path).fileName());
            return false;
        }
        lines = *read;
    }
    const QStringList out = LinesWithLevel(lines, LevelKey(set, number), text);
    return SaveUserFile(UserFile::CustomLevels, QFileInfo(path).fileName(), JoinTextLines(out), error, TemporaryFileName);
}

int LevelCount(const QString &folder, int set)
{
    switch (set) {
    case TutorialSet: return TutorialLevels;
    case RegularSet: return RegularLevels;
    // The custom count is the highest used number, so unused numbers below it still count.
    case CustomSet: return HighestCustomNumber(folder);
    default: return 1;
    }
}

// --- A series of levels ---

LevelSeries LevelSeries::Start(int set, int number, int count)
{
    LevelSeries series;
    series.set = set;
    series.number = number;
    series.count = count;
    // Tutorial runs get one life, all other sets five.
    series.lives = set == TutorialSet ? 1 : 5;
    return series;
}

void LevelSeries::After(int outcome)
{
    lastOutcome = outcome;
    const bool counted = set == RegularSet || set == CustomSet;
    switch (outcome) {
    // In the Regular and Custom sets, passing a level numbered a multiple of ten adds a life:
    // passing level 10 gives one and moves on to 11.
    case Passed:
        if (counted && number % 10 == 0)
            ++lives;
        ++number;
        break;
    case Died:
    case Restarted:
        if (counted)
            --lives;
        break;
    default: // the window closed, or the player quit
        lives = 0;
        break;
    }
}

// Quitting also leaves no lives, but only a death or a restart counts as losing the last Vud.
bool LevelSeries::LostLastVud() const { return lives <= 0 && (lastOutcome == Died || lastOutcome == Restarted); }

QString LevelLabelText(int set, int number)
{
    switch (set) {
    case TutorialSet: return QStringLiteral("Tutorial Level %1").arg(number);
    case RegularSet: return QStringLiteral("Regular Level %1").arg(number);
    case CustomSet: return QStringLiteral("Custom Level %1").arg(number);
    default: return QStringLiteral("Testing Level");
    }
}

} // namespace vud
