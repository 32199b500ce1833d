#pragma once
// The program's files: existence, choosing a file by its extension, the
// settings file "Quillory.ini" (in the data folder) and the two shared word
// lists (in the content folder).
#include <QString>
#include <QStringList>
#include <functional>

// True when the file can be opened for reading (a folder or a bad path is missing).
bool FileExists(const QString &path);

// Offers the files whose names end with `extension` (any case), the user's
// from the data folder and the shipped ones from the content folder, each
// name once, sorted without regard to case, and returns the chosen name
// without the extension; "" for Cancel or when there is no such file. Open
// the chosen file with UserOrContentPath (platform/folders.h).
QString ChooseFileByExtension(const QString &extension, const QString &prompt);
// The names ChooseFileByExtension offers, in the order offered.
QStringList FilesWithExtension(const QString &extension);

// "Quillory.ini": one "key=value" line per setting, keys exact with case.
// A missing file is created empty. The last line for a key wins.
QString ReadSetting(const QString &key, const QString &defaultValue);
// Replaces every line of the key (or appends one) and rewrites the file
// through "NewIni.ini"; every other line is kept as it was.
void WriteSetting(const QString &key, const QString &value);
// The same on the lines of a settings file: the value of the last line
// "key=value", and the lines with every such line set (or one added at the end).
QString SettingFromLines(const QStringList &lines, const QString &key, const QString &defaultValue);
QStringList LinesWithSetting(QStringList lines, const QString &key, const QString &value);

// The word lists, indexed from 0: "dictnary.txt" (ascending) and "minid.txt".
extern QStringList DictionaryWords;
extern int DictionaryCount;
extern QStringList MiniWords;
extern int MiniCount;

// Loads both lists the first time and does nothing afterwards. A missing
// list is reported by a message naming the file; the result is false then
// and the lists stay empty (a later call tries again).
bool LoadWordLists();
// A dictionary word at random ("" when the dictionary cannot be loaded).
QString RandomWord();
// Entries of a word-list file: separated by line ends or commas, with
// surrounding double quotes removed; empty entries are skipped.
QStringList ParseWordList(const QByteArray &bytes);

// Windows show the hourglass while the lists load (set by the window library).
void SetBusyPointerHook(std::function<void(bool busy)> hook);

// Tests: forget the loaded lists, and count the times the files were read.
void ResetWordListsForTests();
int WordListLoadsForTests();
