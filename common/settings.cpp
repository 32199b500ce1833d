/*
 * Reads and writes the key=value settings file and loads the two word lists into the shared
 * globals. Each ReadSetting and WriteSetting call rereads the whole file through SettingsLines,
 * which first creates it empty if it is missing. WriteSetting then rewrites every line through
 * SaveUserFile with the temporary name. LoadWordLists reads both lists, brackets the reads with
 * the busy hook and marks them loaded only on success; the test helpers clear that flag and report
 * how many read attempts happened.
 */
#include "common/settings.h"

#include "common/dialogs.h"
#include "common/files.h"
#include "common/textutil.h"
#include "platform/random.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

// Filled only by LoadWordLists; each count equals the size of its list.
QStringList DictionaryWords;
int DictionaryCount = 0;
QStringList MiniWords;
int MiniCount = 0;

namespace {
bool gWordListsLoaded = false;
int gWordListLoads = 0;
std::function<void(bool)> gBusyHook;

const char *const kSettingsFile = "Quillory.ini";
const char *const kSettingsTemp = "NewIni.ini";

// Creates the settings file empty when it is missing.
void EnsureSettingsFile()
{
    const QString path = DataPath(kSettingsFile);
    // Passing no error string means a failed creation is not reported here.
    if (!QFileInfo::exists(path))
        SaveUserFile(UserFile::Settings, kSettingsFile, QByteArray(), nullptr, kSettingsTemp);
}

QStringList SettingsLines()
{
    EnsureSettingsFile();
    // An unreadable file reads as no lines, so every setting falls back to its default.
    return ReadTextLines(DataPath(kSettingsFile)).value_or(QStringList());
}
} // namespace

bool FileExists(const QString &path)
{
    // isFile rejects folders and missing paths; the open then checks that the file can actually be
    // read.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    f.close();
    return true;
}

QStringList FilesWithExtension(const QString &extension)
{
    // The user's own files and the shipped ones; in the build tree both
    // folders are one.
    std::vector<QString> names = ListFolderFileNames(DataFolder());
    if (ContentFolder() != DataFolder())
        for (const QString &name : ListFolderFileNames(ContentFolder()))
            names.push_back(name);
    // The stable sort keeps a data-folder name ahead of a content-folder name equal to it without
    // regard to case, so the loop below offers the data-folder one.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QString upperExt = extension.toUpper();
    QStringList offered;
    for (const QString &name : names) {
        // The name must be longer than the extension, so a file named exactly ".txt" is skipped;
        // with ".txt", "Notes.TXT" is offered as "Notes".
        if (name.size() > extension.size() && name.toUpper().endsWith(upperExt)) {
            const QString shown = name.left(name.size() - extension.size());
            // The duplicate check is exact with case, so "notes" and "Notes" are both offered.
            if (!offered.contains(shown))
                offered << shown;
        }
    }
    return offered;
}

QString ChooseFileByExtension(const QString &extension, const QString &prompt)
{
    const QStringList offered = FilesWithExtension(extension);
    if (offered.isEmpty())
        return QString();
    // SelectFromList takes the names as one string, one per "\r\n".
    return SelectFromList(offered.join("\r\n"), prompt);
}

QString SettingFromLines(const QStringList &lines, const QString &key, const QString &defaultValue)
{
    // The prefix includes '=', so key "a" does not match the line "ab=1"; with lines "a=1" and
    // "a=2" the result is "2".
    const QString prefix = key + "=";
    QString value = defaultValue;
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            value = line.mid(prefix.size());
    return value;
}

QStringList LinesWithSetting(QStringList lines, const QString &key, const QString &value)
{
    const QString prefix = key + "=";
    bool replaced = false;
    for (QString &line : lines) {
        if (line.startsWith(prefix)) {
            line = prefix + value;
            replaced = true;
        }
    }
    if (!replaced)
        lines << prefix + value;
    return lines;
}

QString ReadSetting(const QString &key, const QString &defaultValue)
{
    return SettingFromLines(SettingsLines(), key, defaultValue);
}

void WriteSetting(const QString &key, const QString &value)
{
    const QStringList lines = LinesWithSetting(SettingsLines(), key, value);
    QString error;
    // A failure is only reported by a message; the caller is not told.
    if (!SaveUserFile(UserFile::Settings, kSettingsFile, JoinTextLines(lines), &error, kSettingsTemp))
        ShowMessage("Sorry!  The settings file " + DataPath(kSettingsFile) + " could not be saved: " + error);
}

QStringList ParseWordList(const QByteArray &bytes)
{
    QStringList words;
    for (const QString &line : SplitTextLines(bytes)) {
        for (QString entry : line.split(',')) {
            entry = entry.trimmed();
            // Example: the line "cat", dog,,"  gives "cat" and "dog", since the empty entry is
            // skipped and a lone quote is stripped to nothing; an entry like "abc with only a
            // leading quote loses just that quote.
            if (entry.size() >= 2 && entry.startsWith('"') && entry.endsWith('"'))
                entry = entry.mid(1, entry.size() - 2);
            else if (entry.startsWith('"'))
                entry.remove(0, 1);
            if (!entry.isEmpty())
                words << entry;
        }
    }
    return words;
}

bool LoadWordLists()
{
    if (gWordListsLoaded)
        return true;
    // The hook runs before and after the reads, whether or not they succeed.
    if (gBusyHook)
        gBusyHook(true);
    ++gWordListLoads;
    const QString dictPath = ContentPath("dictnary.txt");
    const QString miniPath = ContentPath("minid.txt");
    const std::optional<QByteArray> dict = ReadWholeFile(dictPath);
    // minid.txt is read only when dictnary.txt was, so the message names the first missing file.
    const std::optional<QByteArray> mini = dict ? ReadWholeFile(miniPath) : std::nullopt;
    if (gBusyHook)
        gBusyHook(false);
    // The loaded flag stays false on failure, so the next call reads the files again.
    if (!dict || !mini) {
        DictionaryWords.clear();
        MiniWords.clear();
        DictionaryCount = MiniCount = 0;
        ShowMessage("Sorry!  The word list " + (dict ? miniPath : dictPath)
                    + " is missing, so there are no words to use.");
        return false;
    }
    DictionaryWords = ParseWordList(*dict);
    DictionaryCount = static_cast<int>(DictionaryWords.size());
    MiniWords = ParseWordList(*mini);
    MiniCount = static_cast<int>(MiniWords.size());
    gWordListsLoaded = true;
    return true;
}

QString RandomWord()
{
    if (!LoadWordLists() || DictionaryCount == 0)
        return QString();
    // The clamp keeps the index in range whatever Rnd returns; with 1000 words and Rnd 0.4567 the
    // index is 456.
    const int i = std::clamp(static_cast<int>(Rnd() * DictionaryCount), 0, DictionaryCount - 1);
    return DictionaryWords[i];
}

void SetBusyPointerHook(std::function<void(bool busy)> hook) { gBusyHook = std::move(hook); }

void ResetWordListsForTests()
{
    gWordListsLoaded = false;
    gWordListLoads = 0;
    DictionaryWords.clear();
    MiniWords.clear();
    DictionaryCount = MiniCount = 0;
}

int WordListLoadsForTests() { return gWordListLoads; }
