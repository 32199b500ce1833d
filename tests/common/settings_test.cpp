/*
 * Checks the settings kept in Quillory.ini, file lookups, the file chooser and the word lists.
 * Each test works in a TempAppFolder, so every read and write of Quillory.ini and the word files
 * goes to a fresh folder. ScopedDialogResponder answers dialogs and records their text, and
 * ScopedProgramFolders points lookups at two temporary folders. The word-list tests call
 * ResetWordListsForTests before and after because the loaded lists are kept in shared globals.
 */
#include "common/settings.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A key matches only when '=' follows it at once, so NumberTreesLevel1 does not pick up the
// NumberTreesLevel10 line. When a key appears twice the later line wins, the value is everything
// after the first '=' ("b=c.bmp"), an empty value is returned instead of the default, and keys are
// case-sensitive.
TEST(Settings, KeysMatchOnlyWhenFollowedByEqualsAndTheLastLineWins)
{
    TempAppFolder folder;
    folder.Write("Quillory.ini", "NumberTreesLevel10=7\r\nNPuzzlePicture=a.bmp\r\nNPuzzlePicture=b=c.bmp\r\n"
                                 "Empty=\r\n");
    EXPECT_EQ(ReadSetting("NumberTreesLevel1", "dflt"), "dflt");
    EXPECT_EQ(ReadSetting("NumberTreesLevel10", "dflt"), "7");
    EXPECT_EQ(ReadSetting("NPuzzlePicture", ""), "b=c.bmp");
    EXPECT_EQ(ReadSetting("Empty", "dflt"), "");
    EXPECT_EQ(ReadSetting("numbertreeslevel10", "case"), "case");
}

// A read in a folder without the file returns the default and leaves an empty Quillory.ini behind.
TEST(Settings, MissingFileIsCreatedEmptyByTheFirstRead)
{
    TempAppFolder folder;
    EXPECT_EQ(ReadSetting("NPuzzlePicture", "x"), "x");
    EXPECT_TRUE(FileExists(folder.File("Quillory.ini")));
    EXPECT_TRUE(folder.Read("Quillory.ini").isEmpty());
}

// Both NumberTreesLevel1 lines get the new value where they stand; the comment with non-UTF-8
// bytes and the other lines come back unchanged.
TEST(Settings, WriteReplacesEveryLineOfTheKeyAndKeepsTheRestByteForByte)
{
    TempAppFolder folder;
    const QByteArray before = "; comment \xE9t\xE9\r\nNumberTreesLevel1=3\r\nNumberTreesLevel10=7\r\n"
                              "other line\r\nNumberTreesLevel1=4\r\n";
    folder.Write("Quillory.ini", before);
    WriteSetting("NumberTreesLevel1", "12");
    EXPECT_EQ(folder.Read("Quillory.ini"), QByteArray("; comment \xE9t\xE9\r\nNumberTreesLevel1=12\r\n"
                                                      "NumberTreesLevel10=7\r\nother line\r\nNumberTreesLevel1=12\r\n"));
    // No NewIni.ini file is left in the folder after the write.
    EXPECT_FALSE(FileExists(folder.File("NewIni.ini")));
}

// The key is not present, so a new line goes at the end; the blank line before it stays.
TEST(Settings, WritingANewKeyAppendsItAsTheLastLine)
{
    TempAppFolder folder;
    const QByteArray before = "b=2\r\na=1\r\n\r\nc=3\r\n";
    folder.Write("Quillory.ini", before);
    WriteSetting("NPuzzlePicture", "Pic One.jpg");
    EXPECT_EQ(folder.Read("Quillory.ini"), before + "NPuzzlePicture=Pic One.jpg\r\n");
    EXPECT_EQ(ReadSetting("NPuzzlePicture", ""), "Pic One.jpg");
}

// Only ordinary files count: a folder named like a file, a missing path and an empty path all give
// false.
TEST(Files, FileExistsRejectsFoldersAndMissingPaths)
{
    TempAppFolder folder;
    folder.Write("here.txt", "x");
    QDir(folder.Path()).mkdir("sub.txt");
    EXPECT_TRUE(FileExists(folder.File("here.txt")));
    EXPECT_FALSE(FileExists(folder.File("sub.txt")));
    EXPECT_FALSE(FileExists(folder.File("gone.txt")));
    EXPECT_FALSE(FileExists(""));
}

// The extension matches without regard to case and only at the end, so "x.rss.bak" is left out,
// and so is a bare "rss" with no name before it. Names lose the extension and sort without regard
// to case, with "a,b" first because a comma sorts before letters.
TEST(Files, ChooseFileByExtensionOffersSortedNamesWithoutTheExtension)
{
    TempAppFolder folder;
    for (const char *name : {"Show.RSS", "a,b.rss", "zebra.rss", "apple.rss", "notes.txt", "rss", "x.rss.bak"})
        folder.Write(name, "x");
    EXPECT_EQ(FilesWithExtension(".rss"), QStringList({"a,b", "apple", "Show", "zebra"}));

    ScopedDialogResponder responder([](const DialogRequest &r) {
        DialogAnswer a;
        // The choices reach the dialog as lines each ending in CR LF, so a name with a comma stays
        // one entry.
        a.text = r.list.contains("a,b\r\n") ? "a,b" : "wrong";
        return a;
    });
    EXPECT_EQ(ChooseFileByExtension(".rss", "Choose a slide show"), "a,b");
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].text, "Choose a slide show");
    // With no matching files the chooser returns "" and shows no dialog.
    EXPECT_EQ(ChooseFileByExtension(".rsg", "none"), "");
    EXPECT_EQ(responder.Seen().size(), 1u); // no list for no files
}

TEST(Files, ChooserListsTheUsersAndTheShippedFilesEachOnce)
{
    QTemporaryDir content, data;
    // The first folder holds the shipped content and the second the user's data, as the expected
    // paths below show.
    ScopedProgramFolders folders({content.path(), data.path()});
    for (const char *name : {"Shipped.RSS", "Both.rss", "only.txt"})
        QFile(content.filePath(name)).open(QIODevice::WriteOnly);
    for (const char *name : {"mine.rss", "Both.rss"})
        QFile(data.filePath(name)).open(QIODevice::WriteOnly);
    // Both.rss lies in both folders and is listed once.
    EXPECT_EQ(FilesWithExtension(".rss"), QStringList({"Both", "mine", "Shipped"}));
    // The user's copy hides the shipped one; a shipped file is read where it lies.
    EXPECT_EQ(UserOrContentPath("Both.rss"), data.filePath("Both.rss"));
    EXPECT_EQ(UserOrContentPath("Shipped.RSS"), content.filePath("Shipped.RSS"));
    // A file in neither folder is given the content folder's path.
    EXPECT_EQ(UserOrContentPath("new.rss"), content.filePath("new.rss"));
}

TEST(WordLists, EntriesAreSplitAtLineEndsAndCommasWithoutQuotes)
{
    // Entries split at CR, LF and commas; quotes are removed and empty lines dropped.
    EXPECT_EQ(ParseWordList("apple\r\n\"bear\",cat\r\n\r\ndog\nemu"),
              QStringList({"apple", "bear", "cat", "dog", "emu"}));
}

TEST(WordLists, LoadedOnceAndMissingFilesReported)
{
    TempAppFolder folder;
    // Reset first so lists loaded by an earlier test do not count.
    ResetWordListsForTests();
    {
        ScopedDialogResponder responder(AnswerEverything());
        // Without dictnary.txt loading fails with one message naming its path, and RandomWord
        // gives "".
        EXPECT_FALSE(LoadWordLists());
        ASSERT_EQ(responder.Seen().size(), 1u);
        EXPECT_TRUE(responder.Seen()[0].text.contains(folder.File("dictnary.txt")));
        EXPECT_EQ(RandomWord(), "");
        folder.Write("dictnary.txt", "alpha\r\nbeta\r\n");
        // Once the dictionary is present, the next failure names minid.txt instead.
        EXPECT_FALSE(LoadWordLists());
        EXPECT_TRUE(responder.Seen().back().text.contains(folder.File("minid.txt")));
    }
    folder.Write("minid.txt", "go,to\r\n");
    ResetWordListsForTests();
    EXPECT_TRUE(LoadWordLists());
    EXPECT_EQ(DictionaryCount, 2);
    EXPECT_EQ(MiniWords, QStringList({"go", "to"}));
    folder.Write("dictnary.txt", "changed\r\n");
    // After a success the lists are kept: the changed file is not read again, RandomWord still
    // picks from the old words, and the load counter stays at 1.
    EXPECT_TRUE(LoadWordLists()); // a second activity asking
    const QString w = RandomWord();
    EXPECT_TRUE(w == "alpha" || w == "beta");
    EXPECT_EQ(WordListLoadsForTests(), 1);
    ResetWordListsForTests();
}

TEST(WordLists, ShippedListsAreSortedLowerCaseWords)
{
    TempAppFolder folder;
    ASSERT_TRUE(folder.CopyContent("dictnary.txt"));
    ASSERT_TRUE(folder.CopyContent("minid.txt"));
    ResetWordListsForTests();
    ASSERT_TRUE(LoadWordLists());
    EXPECT_GT(DictionaryCount, 50000);
    EXPECT_GT(MiniCount, 10000);
    for (int i = 1; i < DictionaryCount; ++i)
        ASSERT_LT(DictionaryWords[i - 1].toLatin1(), DictionaryWords[i].toLatin1()) << i;
    for (const QString &w : MiniWords)
        ASSERT_TRUE(w.size() >= 2 && w.size() <= 9 && w == w.toLower()) << w.toStdString();
    ResetWordListsForTests();
}
