/*
 * Checks how the program picks its two folders, one for shipped content and one for the data it
 * writes. ReadFolderFacts gathers facts about a program folder from the disk, and DecideFolders
 * turns those facts into a ProgramFolders pair without touching the disk. ScopedProgramFolders
 * installs a pair for the settings, hall of fame and occasion services. The tests run the decision
 * as a table, against real temporary folders, and end to end through saves into a read-only
 * prefix. A last test compares the committed icon files with the picture the program draws.
 */
#include "common/files.h"
#include "common/halloffame.h"
#include "common/settings.h"
#include "occasions/register.h"
#include "platform/artwork_ui.h"
#include "platform/folders.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A failed open is reported with the path. ASSERT returns only from this helper, so the calling
// test keeps running.
void Touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Lists plain and hidden files, sorted by name, so the expected lists below compare in order.
// Subfolders are left out.
QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

TEST(Folders, DecisionTable)
{
    const QString user = "/home/kim/.local/share/quillory";
    struct Case {
        const char *what;
        FolderFacts facts;
        ProgramFolders expected;
    };
    // By the case descriptions, the three flags after the program folder are: content beside the
    // program, program folder writable, portable marker. Data stays in the program folder only in
    // the first case, where all three hold. Without content beside it, content comes from
    // share/quillory beside the parent, so /tmp/p/bin gives /tmp/p/share/quillory. An empty user
    // folder sends the data to the program folder.
    const Case cases[] = {
        {"build tree: writable, marked, content beside",
         {"/src/build/bin", true, true, true, user}, {"/src/build/bin", "/src/build/bin"}},
        {"installed: read-only, no marker, content in the share folder",
         {"/usr/bin", false, false, false, user}, {"/usr/share/quillory", user}},
        {"installed, run by root: writable but not marked",
         {"/usr/bin", false, true, false, user}, {"/usr/share/quillory", user}},
        {"marked copy on a read-only disk keeps its content but not its data",
         {"/media/cd/quillory", true, false, true, user}, {"/media/cd/quillory", user}},
        {"unmarked copy with content beside it, in a writable folder",
         {"/home/kim/quillory", true, true, false, user}, {"/home/kim/quillory", user}},
        {"temporary prefix",
         {"/tmp/p/bin", false, false, false, user}, {"/tmp/p/share/quillory", user}},
        {"no home folder to be had: the program folder is all there is",
         {"/usr/bin", false, false, false, ""}, {"/usr/share/quillory", "/usr/bin"}},
    };
    // Each row's description is streamed with its failure, so a broken row can be told apart from
    // the others.
    for (const Case &c : cases)
        EXPECT_EQ(DecideFolders(c.facts), c.expected) << c.what;
}

TEST(Folders, FactsAreReadFromTheDisk)
{
    QTemporaryDir root;
    const QString bin = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin + "/Source"));
    // In an empty bin folder none of the probe files exist, and the user folder is passed through
    // unchanged.
    FolderFacts bare = ReadFolderFacts(bin, "/user");
    EXPECT_EQ(bare.programFolder, bin);
    EXPECT_FALSE(bare.contentBesideProgram);
    EXPECT_FALSE(bare.portableMarker);
    EXPECT_EQ(bare.userDataFolder, "/user");

    // The probe and marker files turn their two flags on. The temporary folder is writable, so all
    // three flags hold and the decision puts both folders in bin.
    Touch(bin + "/" + ContentProbeName);
    Touch(bin + "/" + PortableMarkerName);
    // Started from its Source folder, the program uses the parent folder.
    const FolderFacts marked = ReadFolderFacts(bin + "/Source/", "/user");
    EXPECT_EQ(marked.programFolder, bin);
    EXPECT_TRUE(marked.contentBesideProgram);
    EXPECT_TRUE(marked.portableMarker);
    EXPECT_TRUE(marked.programFolderWritable);
    EXPECT_EQ(DecideFolders(marked), (ProgramFolders{bin, bin}));
}

TEST(Folders, TheBuildTreeIsPortable)
{
    // The test programs run from build/bin, beside the content and the marker.
    EXPECT_EQ(DecideFolders(ReadFolderFacts(ShippedContentFolder(), "/user")),
              (ProgramFolders{ShippedContentFolder(), ShippedContentFolder()}));
}

TEST(Folders, AMissingDataFolderIsMadeOnFirstUse)
{
    QTemporaryDir root;
    const QString data = root.filePath("home/.local/share/quillory");
    // The pair is content folder first, data folder second. Here the data path is nested folders
    // that do not exist yet.
    ScopedProgramFolders folders({root.path(), data});
    EXPECT_FALSE(QFileInfo::exists(data)); // deciding makes nothing
    // The first write creates the whole data path and the settings file in it.
    WriteSetting("NumberTreesLevel1", "4");
    EXPECT_EQ(FilesIn(data), QStringList{"Quillory.ini"});
    EXPECT_EQ(ReadSetting("NumberTreesLevel1", ""), "4");
}

// The program folder of an installed program: content beside nothing, no
// marker, and (for a user other than root) no write permission. The decision
// rests on the missing marker, so the check holds when the tests run as root.
TEST(Folders, SavesLandInTheDataFolderWhenTheProgramFolderIsReadOnly)
{
    QTemporaryDir root;
    const QString bin = root.filePath("prefix/bin");
    const QString share = root.filePath("prefix/share/quillory");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(share));
    // One shipped file in the share folder counts as installed content. bin holds only the program
    // file, so neither the content probe nor the marker is found there.
    ASSERT_TRUE(QFile::copy(ShippedContentFolder() + "/minid.txt", share + "/minid.txt"));
    Touch(bin + "/quillory");
    // Owner read and execute only: no user but root can write to the program folder now.
    ASSERT_TRUE(QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Declared after root, so its destructor gives write permission back before QTemporaryDir
    // removes the tree.
    struct Writable { // so the temporary folder can be removed again
        QString folder;
        ~Writable() { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
    } restore{bin};
    const QString data = root.filePath("home/.local/share/quillory");

    // The facts are read from the disk. With no marker and no content beside bin, content falls to
    // prefix/share/quillory and data to the user folder.
    const ProgramFolders decided = DecideFolders(ReadFolderFacts(bin, data));
    ASSERT_EQ(decided, (ProgramFolders{share, data}));
    {
        // The block limits the installed folders and the dialog responder to the saves and reads.
        // Any dialog fails the test, though it is still answered with OK.
        ScopedProgramFolders folders(decided);
        ScopedDialogResponder noDialogs([](const DialogRequest &r) {
            ADD_FAILURE() << r.text.toStdString();
            return DialogAnswer{idOK, {}};
        });
        WriteSetting("NPuzzlePicture", "cat.jpg");
        std::vector<FameHall> halls = LoadHallsOfFame().halls;
        // The last argument supplies the player's name, which is read back below as Kim.
        AddScoreToHalls(halls, "Pong", "Score", true, "12", QDate(2026, 12, 13), [] { return QString("Kim"); });
        ASSERT_TRUE(SaveHallsOfFame(halls));
        OccasionRegister reg;
        reg.occasions.push_back({QDate(1900, 12, 24), true, "Christmas Eve"});
        ASSERT_TRUE(SaveOccasions(reg));

        // Read back through the same services.
        EXPECT_EQ(ReadSetting("NPuzzlePicture", ""), "cat.jpg");
        const std::vector<FameHall> again = LoadHallsOfFame().halls;
        ASSERT_EQ(again.size(), 1u);
        ASSERT_EQ(again[0].entries.size(), 1u);
        EXPECT_EQ(again[0].entries[0].name, "Kim");
        const OccasionRegister back = ReadOccasions();
        ASSERT_EQ(back.occasions.size(), 1u);
        EXPECT_EQ(back.occasions[0].text, "Christmas Eve");
        // Shipped content is still read from the share folder.
        EXPECT_TRUE(ReadWholeFile(ContentPath("minid.txt")).has_value());
    }
    // Every save landed in the data folder, while bin and share hold only what the test put there.
    EXPECT_EQ(FilesIn(data), QStringList({FameFileName, "Quillory.ini", "occasion.txt"}));
    EXPECT_EQ(FilesIn(bin), QStringList{"quillory"});
    EXPECT_EQ(FilesIn(share), QStringList{"minid.txt"});
}

// The icons in desktop/icons come from contentgen/icons.sh; they must still
// be the program's picture.
TEST(Artwork, CommittedIconsMatchTheProgramPicture)
{
    // Each committed size is compared pixel for pixel with the picture drawn at that size.
    // Converting both to ARGB32 keeps a difference in stored format from failing the check.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QString(QUILLORY_SOURCE_DIR "/desktop/icons/quillory-%1.png").arg(size);
        const QImage committed(path);
        ASSERT_FALSE(committed.isNull()) << path.toStdString();
        EXPECT_EQ(committed.convertToFormat(QImage::Format_ARGB32),
                  ProgramPicture(size).convertToFormat(QImage::Format_ARGB32))
            << "rerun contentgen/icons.sh: " << path.toStdString();
    }
}
