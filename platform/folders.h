#pragma once
// The program's two folders. Shipped content (word lists, help topics,
// puzzle and level files, pictures, sounds) is read from the content folder;
// every file the program writes (settings, halls of fame, the occasions
// register, the user's own levels, drawings, slide shows ...) goes to the
// data folder.
//
//   content  the executable's folder when the content lies beside it (the
//            build tree, a portable copy); otherwise <prefix>/share/quillory
//            for an executable in <prefix>/bin.
//   data     the executable's folder while it is writable and holds the
//            marker file that the build puts there (the build tree keeps its
//            files beside the program); otherwise the user's own folder,
//            QStandardPaths::AppDataLocation (~/.local/share/quillory),
//            created on first use.
#include <QString>

// The marker file the build writes beside the executable.
inline constexpr const char *PortableMarkerName = "Quillory.portable";
// A shipped file whose presence says the content lies in a folder.
inline constexpr const char *ContentProbeName = "dictnary.txt";

// The program folder for an executable's folder: the folder itself, less a
// final "/Source" (a program started from its Source folder uses the parent).
QString AppFolderFor(const QString &executableFolder);

// What the folder decision looks at; gathered from the disk by
// ReadFolderFacts, or given directly by a test.
struct FolderFacts {
    QString programFolder;         // after AppFolderFor
    bool contentBesideProgram = false;
    bool programFolderWritable = false;
    bool portableMarker = false;
    QString userDataFolder;        // QStandardPaths::AppDataLocation
};

struct ProgramFolders {
    QString content;
    QString data;
    bool operator==(const ProgramFolders &) const = default;
};

// The decision itself, with no look at the disk.
ProgramFolders DecideFolders(const FolderFacts &facts);
// The facts for an executable's folder and the user's data folder.
FolderFacts ReadFolderFacts(const QString &executableFolder, const QString &userDataFolder);
// Decides from the running executable and the user's standard data folder
// and makes the result current. Needs a QCoreApplication.
void InitializeFolders();

// The folders in force.
void SetProgramFolders(const ProgramFolders &folders);
const ProgramFolders &CurrentFolders();
QString ContentFolder();
QString DataFolder();

// A shipped file: ContentFolder()/name.
QString ContentPath(const QString &name);
// A file the program writes (or reads back): DataFolder()/name. Creates the
// data folder when it is missing.
QString DataPath(const QString &name);
// A file the user may have made or the program may ship (a level, a slide
// show): the user's copy in the data folder when there is one, else the
// shipped one.
QString UserOrContentPath(const QString &name);

