#pragma once
// The program's text files: 8-bit (Latin-1) text with CR LF line ends, read
// whole, and rewritten through a temporary file that replaces the old one
// in one step only when it is complete.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Writes the bytes to `path` through "<path>.tmp" (or the temporary name
// given) and renames it over the old file. On failure the old file is left
// as it was and the error text is set.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                         const QString &temporaryPath = QString());

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString &path);

// Lines of Latin-1 text split at CR LF (a lone LF or CR also ends a line):
// ContentLines (common/lines.h) with LineEnds::CrOrLf. A final line end adds
// no empty line; a byte-order mark at the start is dropped.
QStringList SplitTextLines(const QByteArray &bytes);
std::optional<QStringList> ReadTextLines(const QString &path);
// Lines joined with CR LF after every line, as Latin-1 (characters above 255 become '?').
QByteArray JoinTextLines(const QStringList &lines);
bool WriteTextLines(const QString &path, const QStringList &lines, QString *error = nullptr);

bool FileExistsAt(const QString &path);

// Every kind of file the program keeps for the user. Each lives in the data
// folder and is saved through SaveUserFile, so a crash or a kill while saving
// leaves the old file or the new one. The kill test has a row for each kind:
// a new kind of user file is added here, before Count, and to that table.
enum class UserFile {
    Settings,
    HallsOfFame,
    Register,
    CustomLevels,
    RobotMazes,
    Drawings,
    SlideFolders,
    SlideShow,
    StereogramMap,
    Count
};

// Writes the bytes to DataPath(name) through WriteFileAtomically, by way of
// DataPath(temporaryName) when one is given.
bool SaveUserFile(UserFile kind, const QString &name, const QByteArray &bytes, QString *error = nullptr,
                  const QString &temporaryName = QString());
