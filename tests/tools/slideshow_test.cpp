/*
 * Tests the slide-show model and its file format: how shows are written and read, with CRLF lines,
 * byte 165 for a caption's line break and a 201-slide limit. It covers how pictures are fitted
 * into the editor's rows and the player, and how much room captions take. It also covers the
 * editing rules of SlideShow, the save questions asked by New, Open and Close, the rule for titles
 * used as file names, and the saved list of picture folders. Dialogs are answered by a Script in
 * order, and file work happens inside a TempAppFolder, so the program's real state files stay
 * untouched.
 */
#include "common/filenames.h"
#include "tests/support/testsupport.h"
#include "tools/slideshow.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <deque>

namespace {
// Answers the dialogs in turn from a script: a message with a result code, an
// input or a list with a text. Anything beyond the script fails the test.
struct Script {
    // Answers queued front to back, one taken per dialog.
    std::deque<DialogAnswer> answers;
    DialogProvider Provider()
    {
        return [this](const DialogRequest &request) {
            // Past the end of the script the dialog fails the test but still gets a cancel answer,
            // so the code under test returns instead of looping.
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected dialog: " << request.text.toStdString();
                return DialogAnswer{idCancel, "cancel"};
            }
            DialogAnswer a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};
// Code answers a question box; Text answers an input with OK and the typed text.
DialogAnswer Code(int code) { return {code, QString()}; }
DialogAnswer Text(const QString &text) { return {idOK, text}; }

// Every dialog text seen, of any kind, in the order asked.
QStringList Texts(const ScopedDialogResponder &responder)
{
    QStringList texts;
    for (const auto &r : responder.Seen())
        texts << r.text;
    return texts;
}

// A show with three slides, modified.
SlideShow ThreeSlides()
{
    // No slide is selected after these Adds, which the first MoveUp below relies on.
    SlideShow show;
    show.Add("/pictures/a.jpg");
    show.Add("/pictures/b.jpg");
    show.Add("/pictures/c.jpg");
    return show;
}
} // namespace

TEST(SlideShowFile, TwoLineCaptionIsOneLineOnDisk)
{
    std::vector<Slide> slides = {{"/p/one.jpg", "First line\nSecond line"}, {"/p/two.bmp", ""}, {"rel/x.ico", "€ ok"}};
    // Each slide is two CRLF-ended lines, picture then caption. A caption's newline becomes byte
    // 165, and other text is UTF-8, as the euro sign's three bytes show.
    const QByteArray bytes = WriteShowFile(slides);
    EXPECT_EQ(bytes, QByteArray("/p/one.jpg\r\nFirst line\xA5Second line\r\n/p/two.bmp\r\n\r\n"
                                "rel/x.ico\r\n\xE2\x82\xAC ok\r\n"));
    EXPECT_EQ(ReadShowFile(bytes).slides, slides);
    // No slides give no bytes, and no bytes give no slides.
    EXPECT_TRUE(WriteShowFile({}).isEmpty());
    EXPECT_TRUE(ReadShowFile(QByteArray()).slides.empty());
}

TEST(SlideShowFile, LineBreakIsWrittenAsByte165AndReadInBothForms)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        QString picture, caption;
    } cases[] = {
        {"the single byte", "/p/a.jpg\r\nA\xA5" "B\r\n", "/p/a.jpg", "A\nB"},
        {"the two bytes of a file saved before", "/p/a.jpg\r\nA\xC2\xA5" "B\r\n", "/p/a.jpg", "A\nB"},
        {"both forms in one caption", "/p/a.jpg\r\nA\xA5" "B\xC2\xA5" "C\r\n", "/p/a.jpg", "A\nB\nC"},
        // The byte beside UTF-8 characters, one of which (å) ends in 165 itself.
        {"beside UTF-8", "/p/caf\xC3\xA9.jpg\r\n\xC3\xA5\xA5\xE2\x82\xAC\xA5\r\n", QString::fromUtf8("/p/café.jpg"),
         QString::fromUtf8("å\n€\n")},
        {"Latin-1", "C:\\caf\xE9.jpg\r\nA\xA5" "B\xE9\r\n", QString::fromUtf8("C:\\café.jpg"), QString::fromUtf8("A\nBé")},
        {"a lone second byte of UTF-8 that is not 165", "/p/a\x80.jpg\r\nA\xA5" "B\r\n", QString::fromLatin1("/p/a\x80.jpg"),
         "A\nB"},
    };
    for (const Case &c : cases) {
        const ShowReadResult read = ReadShowFile(c.bytes);
        ASSERT_EQ(read.slides.size(), 1u) << c.what;
        EXPECT_EQ(read.slides[0].picture, c.picture) << c.what;
        EXPECT_EQ(read.slides[0].caption, c.caption) << c.what;
        const QByteArray written = WriteShowFile(read.slides);
        // Writing turns each caption break into byte 165, and each å ends in that byte too. The
        // count is therefore newlines plus å characters, and the two-byte form never appears.
        EXPECT_EQ(written.count('\xA5'), c.caption.count('\n') + c.caption.count(QChar(0xE5))) << c.what;
        EXPECT_FALSE(written.contains("\xC2\xA5")) << c.what;
        // Read, write and read again must agree, so whichever form was read comes back the same.
        EXPECT_EQ(ReadShowFile(written).slides, read.slides) << c.what;
    }
}

TEST(SlideShowFile, OlderAndShortFiles)
{
    // Latin-1 bytes (not UTF-8): byte 165 is the line break.
    const auto latin = ReadShowFile(QByteArray("C:\\Pics\\caf\xE9.jpg\r\nA\xA5" "B\r\n"));
    ASSERT_EQ(latin.slides.size(), 1u);
    // Bytes that are not valid UTF-8 read as Latin-1, so byte E9 in the path becomes é.
    EXPECT_EQ(latin.slides[0].picture, QString::fromUtf8("C:\\Pics\\café.jpg"));
    EXPECT_EQ(latin.slides[0].caption, "A\nB");
    // A missing last caption is an empty one.
    const auto shortFile = ReadShowFile("/a.jpg\r\nhi\r\n/b.jpg");
    ASSERT_EQ(shortFile.slides.size(), 2u);
    // The picture line is taken even though the file ends without its CRLF.
    EXPECT_EQ(shortFile.slides[1].picture, "/b.jpg");
    EXPECT_EQ(shortFile.slides[1].caption, "");
    // Beyond 201 slides the first 201 open.
    QByteArray many;
    for (int k = 0; k < 205; ++k)
        many += "/p" + QByteArray::number(k) + ".jpg\r\ncap\r\n";
    const auto read = ReadShowFile(many);
    // Of 205 slides the first 201 are kept and truncated is set. Writing those 201 and reading
    // them again is not truncated, so the limit is exactly 201.
    EXPECT_TRUE(read.truncated);
    ASSERT_EQ(read.slides.size(), 201u);
    EXPECT_EQ(read.slides[200].picture, "/p200.jpg");
    EXPECT_FALSE(ReadShowFile(WriteShowFile(read.slides)).truncated);
}

TEST(SlideShowFile, RelativePicturesComeFromTheProgramsFolder)
{
    // A relative path is joined to the given program folder; an absolute one is kept as it is.
    EXPECT_EQ(ResolvePicturePath("SlidePictures/tree.bmp", "/opt/q"), "/opt/q/SlidePictures/tree.bmp");
    EXPECT_EQ(ResolvePicturePath("/home/me/tree.bmp", "/opt/q"), "/home/me/tree.bmp");
}

TEST(SlideShowPictures, FilterComparesTheExtension)
{
    struct Case {
        const char *name;
        bool picture;
    } cases[] = {{"tree.jpg", true}, {"TREE.BMP", true}, {"a.Gif", true}, {"x.ico", true},
                 {"photo.jpeg", false}, {"GIF", false}, {"map .g", false}, {"notes.txt", false},
                 {"a.png", false}, {".jpg", false}, {"archive.jpg.zip", false}, {"P .BMP", true}};
    // Only the last extension counts, in any case, and only jpg, bmp, gif and ico pass. A bare
    // .jpg and a name without a dot fail, while a space before the dot is allowed.
    for (const Case &c : cases)
        EXPECT_EQ(IsPictureFile(c.name), c.picture) << c.name;
}

TEST(SlideShowFits, RowPlayerAndCaption)
{
    struct Case {
        double w, h;
        int row;
        TwipsRect want;
    } rows[] = {
        {400, 300, 0, {720, 120, 2100, 1575}},
        {800, 200, 0, {720, 645, 2100, 525}},
        {200, 400, 2, {1376.25, 3720, 787.5, 1575}},
        {0, 0, 1, {720, 1920, 2100, 1575}}, // a picture that will not load fills the box
    };
    for (const Case &c : rows) {
        // Row boxes are 2100 by 1575 at left 720, each 1800 below the last. 800x200 fits the width
        // and is 525 high, so top is 120 + (1575 - 525) / 2 = 645. 200x400 fits the height and is
        // 787.5 wide, so left is 720 + (2100 - 787.5) / 2 = 1376.25.
        const TwipsRect f = FitRow(c.row, c.w, c.h);
        EXPECT_DOUBLE_EQ(f.left, c.want.left) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.top, c.want.top) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.height, c.want.height) << c.w << "x" << c.h;
    }
    // A wide picture spans the width, centred in the free height.
    TwipsRect f = FitPlayer(19200, 14400, 800, 200, 720);
    EXPECT_NEAR(f.left, 0, 0.01);
    EXPECT_NEAR(f.width, 19200, 0.01);
    EXPECT_NEAR(f.height, 4800, 0.01);
    EXPECT_NEAR(f.top, (13680 - 4800) / 2.0, 0.01);
    // A tall one is the free height high, centred across, at the top.
    f = FitPlayer(19200, 14400, 300, 400, 1440);
    EXPECT_NEAR(f.top, 0, 0.01);
    EXPECT_NEAR(f.height, 12960, 0.01);
    EXPECT_NEAR(f.width, 9720, 0.01);
    EXPECT_NEAR(f.left, (19200 - 9720) / 2.0, 0.01); // the ratio is single precision

    // With true first no room is taken. Otherwise each line is 720, and a line is one plus one
    // more per full window width of text. So 5000 gives 720, 19200 exactly gives 1440, and 40000
    // gives 2160.
    EXPECT_EQ(CaptionHeight(true, 19200, 0), 0);
    EXPECT_EQ(CaptionHeight(false, 19200, 5000), 720);
    EXPECT_EQ(CaptionHeight(false, 19200, 19200), 1440);
    EXPECT_EQ(CaptionHeight(false, 19200, 40000), 2160);
}

TEST(SlideShowFits, CaptionHeightCountsEveryLine)
{
    // A character 1000 twips wide, on a window 19200 twips wide.
    const auto width = [](const QString &line) { return 1000.0 * line.size(); };
    struct Case {
        QString caption;
        double height;
    } cases[] = {
        {"", 0},
        {"Trees", 720},
        {"Autumn comes to the valley\nRed and gold", 1440 + 720}, // the first line wraps
        {"One\nTwo", 1440},
        {"One\r\nTwo\rThree", 2160},
        {"One\n\nThree", 2160}, // an empty line between is a line
        {QString(20, 'x') + "\n" + QString(40, 'x'), 1440 + 2160},
    };
    // Each line is measured alone. The 26-character first line is 26000 wide, over one full 19200,
    // so it takes two lines (1440), and Red and gold takes one (720). CR, LF and CRLF each end a
    // line, and an empty caption takes 0.
    for (const Case &c : cases)
        EXPECT_EQ(CaptionHeight(c.caption, 19200, width), c.height) << c.caption.toStdString();
}

TEST(SlideShowEdits, DeleteMoveAndTheSlideLimit)
{
    ScopedDialogResponder yes(AnswerEverything(idYes));
    SlideShow show = ThreeSlides();
    EXPECT_FALSE(show.MoveUp()) << "nothing selected";
    show.Select(2);
    // Deleting the last slide selects the new last one. With nothing selected, or at an end, a
    // move returns false and changes nothing.
    EXPECT_TRUE(show.DeleteSelected());
    EXPECT_EQ(show.Count(), 2);
    EXPECT_EQ(show.Selected(), 1) << "the new last slide";
    EXPECT_TRUE(show.MoveUp());
    EXPECT_EQ(show.Selected(), 0);
    EXPECT_EQ(show.Slides()[0].picture, "/pictures/b.jpg");
    EXPECT_FALSE(show.MoveUp()) << "already first";
    show.Select(1);
    EXPECT_FALSE(show.MoveDown()) << "already last";

    SlideShow one;
    one.Add("/only.jpg");
    one.Select(0);
    EXPECT_TRUE(one.DeleteSelected());
    EXPECT_EQ(one.Count(), 0);
    EXPECT_EQ(one.Selected(), -1) << "none selected";
    EXPECT_FALSE(one.DeleteSelected()) << "a second Delete does nothing";
    // Both real deletes asked; the refused second Delete asked nothing.
    EXPECT_EQ(Texts(yes).count("Are you sure you want to delete this slide?"), 2);

    SlideShow full;
    for (int k = 0; k < MaxSlides; ++k)
        ASSERT_TRUE(full.Add("/p.jpg"));
    // The Add past MaxSlides is refused and shows one message giving the limit.
    EXPECT_FALSE(full.Add("/p.jpg"));
    EXPECT_EQ(full.Count(), MaxSlides);
    EXPECT_EQ(Texts(yes).last(), "A slide show holds at most 201 slides.");
}

TEST(SlideShowEdits, CaptionsSetTheFlagOnlyWhenTheTextChanges)
{
    TempAppFolder folder;
    ScopedDialogResponder answers(AnswerEverything(idOK, "Trees"));
    SlideShow show;
    show.Add("/a.jpg");
    // Saving the untitled show asks for a title, which the responder answers Trees; the save
    // clears the modified flag.
    ASSERT_TRUE(show.Save());
    EXPECT_FALSE(show.Modified());
    show.SetCaption(0, CaptionPlaceholder); // the placeholder is an empty caption
    show.SetCaption(0, "");
    // An empty caption set to the placeholder or to empty text counts as no change.
    EXPECT_FALSE(show.Modified());
    show.SetCaption(0, "Tall");
    EXPECT_TRUE(show.Modified());
    EXPECT_EQ(show.Slides()[0].caption, "Tall");
}

TEST(SlideShowQuestions, NewOpenAndCloseWithEachAnswer)
{
    enum Op { New, Open, Close };
    struct Case {
        const char *what;
        Op op;
        std::vector<DialogAnswer> answers;
        bool goesOn;
        bool saved; // "Mine.rss" written
    } cases[] = {
        {"New, No", New, {Code(idNo)}, true, false},
        {"New, Cancel", New, {Code(idCancel)}, false, false},
        {"New, Yes and a title", New, {Code(idYes), Text("Mine")}, true, true},
        {"New, Yes and the title cancelled", New, {Code(idYes), Text("cancel")}, false, false},
        {"Open, No, and no show to offer", Open, {Code(idNo)}, false, false},
        {"Open, Yes and the title cancelled", Open, {Code(idYes), Text("cancel")}, false, false},
        {"Open, Cancel", Open, {Code(idCancel)}, false, false},
        {"Close, No", Close, {Code(idNo)}, true, false},
        {"Close, Cancel", Close, {Code(idCancel)}, false, false},
        {"Close, Yes and a title", Close, {Code(idYes), Text("Mine")}, true, true},
        {"Close, Yes and the title cancelled", Close, {Code(idYes), Text("cancel")}, false, false},
    };
    for (const Case &c : cases) {
        TempAppFolder folder;
        Script script{{c.answers.begin(), c.answers.end()}};
        ScopedDialogResponder responder(script.Provider());
        SlideShow show = ThreeSlides();
        // Each action returns whether it goes on after the save question.
        const bool wentOn = c.op == New ? show.New() : c.op == Open ? show.Open() : show.Close();
        EXPECT_EQ(wentOn, c.goesOn) << c.what;
        // The script must be used up, so a question too many or too few fails the case.
        EXPECT_TRUE(script.answers.empty()) << c.what;
        EXPECT_EQ(QFile::exists(folder.File("Mine.rss")), c.saved) << c.what;
        // A New that goes on empties the show; one that stops leaves the three slides.
        if (c.op == New)
            EXPECT_EQ(show.Count(), c.goesOn ? 0 : 3) << c.what;
        // When the action stops nothing is lost: the show stays modified.
        if (!c.goesOn)
            EXPECT_TRUE(show.Modified()) << c.what << ": the changes are still there";
        const QStringList asked = Texts(responder);
        ASSERT_FALSE(asked.isEmpty());
        // Close words its first question differently from New and Open, and the untitled show is
        // named by the bracketed placeholder.
        EXPECT_EQ(asked[0], c.op == Close ? QString("Do you want to save your changes to [UNTITLED SLIDE SHOW]?")
                                          : QString("Save changes to \"[UNTITLED SLIDE SHOW]\"?"))
            << c.what;
    }
}

TEST(SlideShowQuestions, TitlesThatCannotBeFileNames)
{
    TempAppFolder folder;
    // Four bad titles each draw the refusal message, answered OK, before padded Summer is trimmed
    // and saved.
    Script script{{Text("../x"), Code(idOK), Text("a/b"), Code(idOK), Text("   "), Code(idOK), Text(".hidden"),
                   Code(idOK), Text("  Summer  ")}};
    ScopedDialogResponder responder(script.Provider());
    SlideShow show = ThreeSlides();
    ASSERT_TRUE(show.SaveAs());
    EXPECT_EQ(show.Title(), "Summer");
    EXPECT_TRUE(QFile::exists(folder.File("Summer.rss")));
    // Only Summer.rss exists, so no refused title left a file, inside or above the folder.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"Summer.rss"});
    EXPECT_FALSE(QFile::exists(folder.Path() + "/../x.rss"));
    EXPECT_EQ(Texts(responder).count(RefusedFileNameMessage), 4);
}

TEST(SlideShowQuestions, OverwriteRefusedAsksAgain)
{
    TempAppFolder folder;
    folder.Write("Mine.rss", "/old.jpg\r\nold\r\n");
    // Mine, No to overwrite, then Mine again and Yes: refusing sends the question back to the
    // title.
    Script script{{Text("Mine"), Code(idNo), Text("Mine"), Code(idYes)}};
    ScopedDialogResponder responder(script.Provider());
    SlideShow show = ThreeSlides();
    ASSERT_TRUE(show.SaveAs());
    EXPECT_EQ(Texts(responder)[1], "There is already a slide show titled \"Mine\".  Do you want to overwrite it?");
    // The old one-slide file now holds the three slides.
    EXPECT_EQ(ReadShowFile(folder.Read("Mine.rss")).slides.size(), 3u);
    // Saving again writes without a question.
    show.Select(0);
    show.SetCaption(0, "new");
    // With a title already set, Save writes at once; the script is empty, so any question would
    // fail the test.
    ASSERT_TRUE(show.Save());
    EXPECT_EQ(ReadShowFile(folder.Read("Mine.rss")).slides[0].caption, "new");
}

TEST(SlideShowQuestions, OpenUsesTheNameFoundOnDisk)
{
    TempAppFolder folder;
    // The file on disk has an uppercase extension, yet typing Show finds it.
    folder.Write("Show.RSS", "/a.jpg\r\nLine one\xA5Line two\r\n/b.gif\r\n\r\n");
    Script script{{Text("Show"), Code(idOK)}};
    ScopedDialogResponder responder(script.Provider());
    SlideShow show;
    ASSERT_TRUE(show.Open());
    EXPECT_EQ(show.Title(), "Show");
    ASSERT_EQ(show.Count(), 2);
    EXPECT_EQ(show.Slides()[0].caption, "Line one\nLine two");
    EXPECT_FALSE(show.Modified());
    EXPECT_EQ(show.Selected(), -1);
    show.Select(1);
    show.SetCaption(1, "b");
    ASSERT_TRUE(show.Save());
    // Saving writes over Show.RSS rather than making a second file with another case beside it.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"Show.RSS"}) << "saved over the same file";
}

TEST(FileNameRule, AcceptedAndRefusedNames)
{
    struct Case {
        QString typed;
        std::optional<QString> want;
    } cases[] = {
        {"Summer", "Summer"},       {"  My trees ", "My trees"}, {"", std::nullopt},
        {"   ", std::nullopt},      {".", std::nullopt},         {"..", std::nullopt},
        {".x", std::nullopt},       {"../x", std::nullopt},      {"a/b", std::nullopt},
        {"a\\b", std::nullopt},     {"a\nb", std::nullopt},      {"tab\there", std::nullopt},
        {QString(100, 'a'), QString(100, 'a')},                  {QString(101, 'a'), std::nullopt},
        {"x.y", "x.y"},             {QString::fromUtf8("Café"), QString::fromUtf8("Café")},
    };
    // Outer spaces are trimmed. Refused are empty names, names starting with a dot, either path
    // separator, control characters and over 100 characters; inner dots and accents stay.
    for (const Case &c : cases)
        EXPECT_EQ(CheckFileName(c.typed), c.want) << c.typed.toStdString();
}

TEST(FileNameRule, CancelStopsTheQuestion)
{
    Script script{{Text("a/b"), Code(idOK), Text("cancel")}};
    ScopedDialogResponder responder(script.Provider());
    // The refused a/b draws a message; the input then answers cancel, which ends the question with
    // no name.
    EXPECT_EQ(AskFileName("Name?"), std::nullopt);
}

TEST(SlideFolders, SampleUntilAFolderIsAdded)
{
    TempAppFolder folder;
    // With no list file the list is just the shipped sample folder.
    EXPECT_EQ(LoadFolderList(), QStringList{ContentPath(SamplePictureFolder)});
    ASSERT_TRUE(SaveFolderList({"/home/me/Pictures", QString::fromUtf8("/home/me/Fotos été")}));
    // Written as UTF-8 with CRLF after every folder, the last one included.
    EXPECT_EQ(folder.Read(SlideFoldersFile), QString::fromUtf8("/home/me/Pictures\r\n/home/me/Fotos été\r\n").toUtf8());
    EXPECT_EQ(LoadFolderList(), (QStringList{"/home/me/Pictures", QString::fromUtf8("/home/me/Fotos été")}));
}

TEST(SlideFolders, ListIsRewrittenWholeAndReadBack)
{
    TempAppFolder folder;
    // A folder name holding character 165 comes back unchanged from the list file.
    const QStringList first = {ContentPath(SamplePictureFolder), "/home/me/Pictures", "/mnt/Fotos \u00A5 2024"};
    ASSERT_TRUE(SaveFolderList(first));
    EXPECT_EQ(LoadFolderList(), first);
    // A shorter list leaves nothing of the longer one behind.
    ASSERT_TRUE(SaveFolderList({"/a"}));
    EXPECT_EQ(folder.Read(SlideFoldersFile), QByteArray("/a\r\n"));
    EXPECT_EQ(LoadFolderList(), QStringList{"/a"});
    // A file with LF ends and an empty line (edited by hand) still reads.
    folder.Write(SlideFoldersFile, "/a\n\n/b\n");
    // LF endings read as well as CRLF, and the empty line is dropped.
    EXPECT_EQ(LoadFolderList(), (QStringList{"/a", "/b"}));
    // An empty file is a list with no folder, not the first use.
    folder.Write(SlideFoldersFile, "");
    EXPECT_TRUE(LoadFolderList().isEmpty());
}

TEST(SlideFolders, ChooserOpensInThePicturesFolderElseHome)
{
    // HOME and the user's folder settings point into a fresh folder for the test.
    struct ScopedVariable {
        const char *name;
        QByteArray old;
        bool had;
        // had records whether the variable existed, so the destructor puts back the old value or
        // removes it.
        ScopedVariable(const char *n, const QByteArray &value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
        {
            qputenv(name, value);
        }
        ~ScopedVariable() { had ? (void)qputenv(name, old) : (void)qunsetenv(name); }
    };
    QTemporaryDir home;
    ScopedVariable homeVariable("HOME", home.path().toUtf8());
    // Settings are looked up inside the fresh home, so no real user-folder settings name a
    // pictures folder.
    ScopedVariable config("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    // With no Pictures folder the chooser starts at home; once one exists it starts there.
    EXPECT_EQ(FolderChooserStart(), home.path()) << "no pictures folder yet";
    ASSERT_TRUE(QDir(home.path()).mkdir("Pictures"));
    EXPECT_EQ(FolderChooserStart(), home.path() + "/Pictures");
}
