#include "common/files.h"

#include "common/lines.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Asks the system to put the folder's entries (a rename) on the disk.
void SyncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error, const QString &temporaryPath)
{
    // The new content goes to a temporary file that is on the disk before it
    // replaces the old file in one rename, so a crash or a kill at any moment
    // leaves either the old file or the new one, never a part of either. A
    // temporary file left behind by a killed save is simply written over.
    const QString tmp = temporaryPath.isEmpty() ? path + ".tmp" : temporaryPath;
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    if (out.write(bytes) != bytes.size() || !out.flush() || ::fsync(out.handle()) != 0) {
        if (error)
            *error = out.errorString().isEmpty() ? QString::fromLocal8Bit(std::strerror(errno)) : out.errorString();
        out.close();
        QFile::remove(tmp);
        return false;
    }
    out.close();
    // rename(2) replaces the old file in one step.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(tmp);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

std::optional<QByteArray> ReadWholeFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QStringList SplitTextLines(const QByteArray &bytes)
{
    // A user's file is written back line by line, so a byte-order mark at its
    // start stays part of the first line and is written back with it.
    return SplitContentText(QString::fromLatin1(bytes), LineEnds::CrOrLf);
}

std::optional<QStringList> ReadTextLines(const QString &path)
{
    auto bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    return SplitTextLines(*bytes);
}

QByteArray JoinTextLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        QByteArray l = line.toLatin1(); // characters above 255 become '?'
        out += l;
        out += "\r\n";
    }
    return out;
}

bool WriteTextLines(const QString &path, const QStringList &lines, QString *error)
{
    return WriteFileAtomically(path, JoinTextLines(lines), error);
}

bool FileExistsAt(const QString &path) { return QFileInfo(path).isFile(); }

bool SaveUserFile(UserFile, const QString &name, const QByteArray &bytes, QString *error, const QString &temporaryName)
{
    return WriteFileAtomically(DataPath(name), bytes, error,
                               temporaryName.isEmpty() ? QString() : DataPath(temporaryName));
}
