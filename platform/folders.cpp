#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
ProgramFolders gFolders;

// A name in a folder; a folder not yet set leaves the name relative to the
// working folder, never at the root of the disk.
QString InFolder(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + "/" + name;
}
} // namespace

QString AppFolderFor(const QString &executableFolder)
{
    QString folder = executableFolder;
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    if (folder.endsWith("/Source"))
        folder.chop(7);
    return folder;
}

ProgramFolders DecideFolders(const FolderFacts &facts)
{
    ProgramFolders f;
    f.content = facts.contentBesideProgram ? facts.programFolder
                                           : QDir::cleanPath(facts.programFolder + "/../share/quillory");
    const bool portable = facts.portableMarker && facts.programFolderWritable;
    // With no home folder to be had, the program folder is the only choice;
    // saving there fails with a message rather than writing anywhere else.
    f.data = portable || facts.userDataFolder.isEmpty() ? facts.programFolder : facts.userDataFolder;
    return f;
}

FolderFacts ReadFolderFacts(const QString &executableFolder, const QString &userDataFolder)
{
    FolderFacts facts;
    facts.programFolder = AppFolderFor(executableFolder);
    const QDir dir(facts.programFolder);
    facts.contentBesideProgram = QFileInfo(dir.filePath(ContentProbeName)).isFile();
    facts.portableMarker = QFileInfo(dir.filePath(PortableMarkerName)).isFile();
    facts.programFolderWritable = QFileInfo(facts.programFolder).isWritable();
    facts.userDataFolder = userDataFolder;
    return facts;
}

void InitializeFolders()
{
    SetProgramFolders(DecideFolders(
        ReadFolderFacts(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))));
}

void SetProgramFolders(const ProgramFolders &folders) { gFolders = folders; }
const ProgramFolders &CurrentFolders() { return gFolders; }
QString ContentFolder() { return gFolders.content; }
QString DataFolder() { return gFolders.data; }

QString ContentPath(const QString &name) { return InFolder(gFolders.content, name); }

QString DataPath(const QString &name)
{
    if (!gFolders.data.isEmpty() && !QFileInfo(gFolders.data).isDir())
        QDir().mkpath(gFolders.data);
    return InFolder(gFolders.data, name);
}

QString UserOrContentPath(const QString &name)
{
    const QString own = InFolder(gFolders.data, name);
    return QFileInfo(own).isFile() ? own : ContentPath(name);
}
