/*
 * Tests the halls of fame: how scores are valued and ranked, how names are cleaned, the scrambled
 * text file and how damaged files are read, and the window that shows a hall. A hall is a category
 * with a metric and up to fifty entries, ranked high-first or low-first by its descending flag.
 * The window tests write a file into a TempAppFolder and queue WhenShown, which reads the window
 * once it is visible and then closes it. They then call AddScore or ShowHallsOfFame, which show
 * the window modally. ScopedDialogResponder answers the name prompt and any report.
 */
#include "common/frmHallOfFame.h"
#include "common/halloffame.h"
#include "common/halloffame_ui.h"
#include "common/files.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "platform/color_ui.h"
#include "shell/startup.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The hall is named Test with the metric Score, and its scores run from first by step. The entries
// are named P1, P2, and so on, and all are dated 1/2/05.
FameHall HallOf(int count, bool descending, int first, int step)
{
    FameHall h;
    h.category = "Test";
    h.metric = "Score";
    h.descending = descending;
    for (int i = 0; i < count; ++i)
        h.entries.push_back({QString::number(first + i * step), "1/2/05", QString("P%1").arg(i + 1)});
    return h;
}

QString Named(const QString &name) { return name; }
} // namespace

TEST(HallOfFameRules, ScoreValues)
{
    struct Case {
        const char *score;
        float value;
    } cases[] = {{"1:05", 65}, {"1:59", 119}, {"2:00", 120}, {"12:30", 750}, {"54", 54},
                 {" 17 pts", 17}, {"3.5", 3.5f}, {"abc", 0}, {"", 0}, {"0:07", 7}};
    // m:ss is read as seconds, so "12:30" is 12*60+30 = 750. A leading space and trailing text are
    // ignored, and text that is not a number gives 0.
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(FameScoreValue(c.score), c.value) << c.score;
}

TEST(HallOfFameRules, FiftyEntryBoundaryAndTies)
{
    FameHall full = HallOf(50, true, 1000, -10); // 1000 down to 510
    EXPECT_EQ(FameInsertPlace(full, "510"), -1);  // equal to the 50th: not entered
    // 511 beats 510 and takes index 49; inserting there pushes 510 out and keeps the hall at 50
    // entries.
    EXPECT_EQ(FameInsertPlace(full, "511"), 49);
    InsertFameEntry(full, 49, {"511", "1/1/06", "New"});
    ASSERT_EQ(full.entries.size(), 50u);
    EXPECT_EQ(full.entries[49].name, "New");
    EXPECT_EQ(full.entries[48].score, "520");

    FameHall hall = HallOf(3, true, 30, -10); // 30 20 10
    EXPECT_EQ(FameInsertPlace(hall, "20"), 2); // a tie goes below
    EXPECT_EQ(FameInsertPlace(hall, "5"), 3);  // room at the end
    // Below fifty entries, an insert grows the hall.
    InsertFameEntry(hall, 0, {"99", "d", "Top"});
    EXPECT_EQ(hall.entries.size(), 4u);
}

TEST(HallOfFameRules, TimesRankLowerFirst)
{
    std::vector<FameHall> halls;
    int asked = 0;
    auto ask = [&] { ++asked; return Named("Ann"); };
    const QDate day(2005, 7, 4);
    // With descending false a lower time ranks higher, so 1:59 and then 1:05 each go to row 0.
    AddScoreToHalls(halls, "Towers of Hanoi: 3 disks", "Time", false, "2:00", day, ask);
    auto r = AddScoreToHalls(halls, "Towers of Hanoi: 3 disks", "Time", false, "1:59", day, ask);
    EXPECT_EQ(r.row, 0);
    r = AddScoreToHalls(halls, "Towers of Hanoi: 3 disks", "Time", false, "1:05", day, ask);
    EXPECT_EQ(r.row, 0);
    ASSERT_EQ(halls.size(), 1u);
    // 2:00 ends up third.
    EXPECT_EQ(halls[0].entries[2].score, "2:00");
    // The date is stored as m/d/yy: 2005-07-04 becomes 7/4/05.
    EXPECT_EQ(halls[0].entries[0].date, "7/4/05");
    // The name is asked once for each of the three qualifying scores.
    EXPECT_EQ(asked, 3);
}

TEST(HallOfFameRules, NoNameIsAskedWhenTheScoreDoesNotQualify)
{
    std::vector<FameHall> halls{HallOf(50, true, 1000, -10)};
    int asked = 0;
    // The full hall's lowest score is 510, so 100 gets row -1 and the name callback is never
    // called.
    const auto r = AddScoreToHalls(halls, "Test", "Score", true, "100", QDate(2020, 1, 1), [&] {
        ++asked;
        return QString("x");
    });
    EXPECT_EQ(r.row, -1);
    EXPECT_EQ(asked, 0);
}

TEST(HallOfFameRules, NamesAreOneShortLatin1Line)
{
    // Surrounding spaces are trimmed, and Latin-1 letters such as the e with diaeresis are kept.
    EXPECT_EQ(CleanFameName("  Zo\xC3\xAB  "), QString::fromUtf8("Zo\xC3\xAB"));
    EXPECT_EQ(CleanFameName("first\r\nsecond"), "first");
    // Characters with no Latin-1 form become "?", while letters that have a Latin-1 base letter
    // keep it, as the macron case shows.
    EXPECT_EQ(CleanFameName(QString::fromUtf8("\xC5\x81ukasz \xE2\x98\xBA")), "?ukasz ?");
    EXPECT_EQ(CleanFameName(QString::fromUtf8("C\xC5\x8D")), "Co"); // o with macron loses the accent
    // Longer names are cut to FameNameMaxLength.
    EXPECT_EQ(CleanFameName(QString(500, 'x')).size(), FameNameMaxLength);
    EXPECT_EQ(CleanFameName("a\tb"), "a b");
}

TEST(HallOfFameFile, ScrambleRoundTripsEveryCodeAtEveryLengthAndPosition)
{
    for (int code = 32; code <= 255; ++code) {
        for (int length : {1, 2, 17, FameMaxLineLength}) {
            // The filler character always differs from code, so a mistake at the tested position
            // cannot be hidden by the filler.
            const QString line = QString(length - 1, QChar(code == 65 ? 66 : 65)) + QChar(code);
            QString back;
            const QString scrambled = ScrambleFameLine(line);
            // Every character scrambles to two, all in the printable range 32..126.
            ASSERT_EQ(scrambled.size(), 2 * length);
            for (QChar c : scrambled)
                ASSERT_TRUE(c.unicode() >= 32 && c.unicode() <= 126) << code << " " << length;
            ASSERT_TRUE(UnscrambleFameLine(scrambled, &back)) << code;
            ASSERT_EQ(back, line) << code << " " << length;
            // the character first too
            const QString first = QChar(code) + line.left(length - 1);
            ASSERT_TRUE(UnscrambleFameLine(ScrambleFameLine(first), &back));
            ASSERT_EQ(back, first);
        }
    }
    EXPECT_NE(ScrambleFameLine("ab"), "ab");
}

TEST(HallOfFameFile, LayoutOfHallAndEntryLines)
{
    FameHall hall = HallOf(2, false, 5, 1);
    // The category is padded to 50 and the metric to 20, followed by 0 (ascending) or -1
    // (descending) and the entry count; mid(70) skips the two padded fields.
    EXPECT_EQ(FormatHallLine(hall), QString("Test").leftJustified(50) + QString("Score").leftJustified(20) + "0 2");
    hall.descending = true;
    EXPECT_EQ(FormatHallLine(hall).mid(70), "-1 2");
    // A leading character marks the place, then the score cut or padded to 7, the date padded to
    // 8, and the name.
    EXPECT_EQ(FormatEntryLine(1, {"123456789", "12/31/05", "Bob"}), "B1234567" "12/31/05" "Bob");
    EXPECT_EQ(FormatEntryLine(50, {"7", "1/2/05", "Al"}), "s7      1/2/05  Al");
}

TEST(HallOfFameFile, FileRoundTripKeepsSevenCharactersOfAScore)
{
    std::vector<FameHall> halls{HallOf(3, true, 90, -10), HallOf(1, false, 65, 0)};
    halls[1].category = "Towers of Hanoi: 4 disks";
    halls[1].metric = "Time";
    halls[0].entries[0].score = "123456789";
    halls[0].entries[1].name = QString::fromLatin1("J\xF6rg \xFF");
    const QByteArray bytes = FormatFameFile(halls);
    EXPECT_TRUE(bytes.startsWith("*** Please do not modify this file! ***\r\n"));
    const FameFile file = ParseFameFile(bytes);
    EXPECT_FALSE(file.damaged);
    ASSERT_EQ(file.halls.size(), 2u);
    // The nine-character score comes back with seven characters, as written in the entry line.
    EXPECT_EQ(file.halls[0].entries[0].score, "1234567");
    // Latin-1 letters in a name survive the round trip.
    EXPECT_EQ(file.halls[0].entries[1].name, QString::fromLatin1("J\xF6rg \xFF"));
    EXPECT_EQ(file.halls[1].category, "Towers of Hanoi: 4 disks");
    EXPECT_EQ(file.halls[1].metric, "Time");
    EXPECT_FALSE(file.halls[1].descending);
    EXPECT_TRUE(file.halls[0].descending);
}

TEST(HallOfFameFile, DamagedFilesGiveWhatCanBeRead)
{
    std::vector<FameHall> halls{HallOf(3, true, 90, -10), HallOf(2, true, 9, -1)};
    halls[1].category = "Second";
    const QStringList good = SplitTextLines(FormatFameFile(halls));
    // Eight lines: the marker, then each hall's line followed by its entries, 1 + (1+3) + (1+2).
    ASSERT_EQ(good.size(), 8);
    struct Case {
        const char *what;
        QStringList lines;
        size_t halls;
        size_t firstCount;
    };
    QStringList cut = good;
    // good[2] is the first entry of the first hall; only that entry is lost, so two of three are
    // read.
    cut[2].chop(3); // a line cut short
    QStringList bad = good;
    bad[3][4] = QChar(7); // a character outside the printable range
    QStringList overCount = good;
    {
        FameHall h = halls[0];
        h.entries.resize(5, h.entries[0]);
        // The first hall's line now claims 5 entries while 3 follow, so the parser meets the
        // second hall's line where it expects entries.
        overCount[1] = ScrambleFameLine(FormatHallLine(h)); // says 5, holds 3
    }
    QStringList truncated = good.mid(0, 7);
    QStringList hugeCount = good;
    overCount.removeAll(QString());
    // left(72) keeps both padded fields and the "-1" order flag, then " 99" replaces the count.
    hugeCount[1] = ScrambleFameLine(FormatHallLine(halls[0]).left(72) + " 99");
    const Case cases[] = {
        {"cut line", cut, 2, 2},          {"bad character", bad, 2, 2}, {"count too high", overCount, 2, 3},
        {"file ends early", truncated, 2, 3}, {"count above 50", hugeCount, 2, 3},
        {"garbage", QStringList{"junk", "\x01\x02", "zz", "", "~~~~"}, 0, 0},
    };
    for (const Case &c : cases) {
        const FameFile file = ParseFameFile(JoinTextLines(c.lines));
        EXPECT_TRUE(file.damaged) << c.what;
        ASSERT_EQ(file.halls.size(), c.halls) << c.what;
        if (c.halls)
            EXPECT_EQ(file.halls[0].entries.size(), c.firstCount) << c.what;
    }
    // Dropping the last line leaves the second hall with one of its two entries.
    EXPECT_EQ(ParseFameFile(JoinTextLines(truncated)).halls[1].entries.size(), 1u);
}

TEST(HallOfFameFile, ADamagedFileIsReportedAndKeptBeforeSaving)
{
    TempAppFolder folder;
    std::vector<FameHall> halls{HallOf(3, true, 90, -10)};
    QByteArray bytes = FormatFameFile(halls);
    // Cutting 5 bytes breaks the last entry line, score 3 of the hall Test, so two entries are
    // read.
    bytes.chop(5); // the last entry line cut short
    folder.Write(FameFileName, bytes);
    ScopedDialogResponder responder(AnswerEverything(idOK, "Kim"));
    FameLoad load = LoadHallsOfFame();
    ASSERT_EQ(responder.Seen().size(), 1u);
    // The file by its name alone, the damage in plain words, and where the copy is.
    EXPECT_EQ(responder.Seen()[0].text,
              "The halls of fame file 4GP29T7.dat is damaged: score 3 of the hall \"Test\" could not be read.  "
              "The scores that could be read are shown.  A copy of the damaged file is kept in the same folder as "
              "4GP29T7.dat.damaged.");
    EXPECT_EQ(load.halls.at(0).entries.size(), 2u);
    // The kept copy holds the damaged bytes exactly as they were loaded.
    EXPECT_EQ(folder.Read(QString(FameFileName) + ".damaged"), bytes);
    EXPECT_EQ(DamagedFameCopyPath(), folder.File(QString(FameFileName) + ".damaged"));
    // Loading again does not make a second copy of the same damage.
    LoadHallsOfFame();
    EXPECT_FALSE(QFile::exists(folder.File(QString(FameFileName) + ".damaged2")));
}

TEST(HallOfFameFile, MissingFileIsCreatedWithTheMarker)
{
    TempAppFolder folder;
    const FameLoad load = LoadHallsOfFame();
    EXPECT_TRUE(load.created);
    // A missing file is created holding only the marker line.
    EXPECT_EQ(folder.Read(FameFileName), QByteArray("*** Please do not modify this file! ***\r\n"));
}

// ------------------------------------------------------------------ window

namespace {
// Snapshot of the window taken while it is up, so the test can check it after the modal call
// returns. -1 in barMax, barValue or newRow means the value was not read, and for newRow also that
// there is no new entry.
struct Shown {
    QStringList categories;
    QString current, metric;
    QStringList names;
    bool barVisible = false;
    int barMax = -1, barValue = -1, insideTop = 0, newRow = -1;
    std::uint32_t colorBefore = 0;
    QColor newRowColor;
};

// Calls `act` once the halls window is on screen (the loading may run
// events before it shows), then closes the window.
void WhenShown(std::function<void(frmHallOfFame &)> act)
{
    // Polls every 1 ms from a parentless timer, and stops and deletes itself once the window is
    // visible, so act runs only once.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        frmHallOfFame &w = TheWindow<frmHallOfFame>();
        if (!w.isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(w);
        // Closing ends the modal show, so the call that opened the window returns.
        w.close();
    });
    poll->start(1);
}

// Runs `open` (which shows the window modally) and records what it shows.
Shown ShowAndClose(const std::function<void()> &open, int ticks = 3)
{
    Shown s;
    WhenShown([&s, ticks](frmHallOfFame &w) {
        for (int i = 0; i < w.CategoryList()->count(); ++i)
            s.categories << w.CategoryList()->itemText(i);
        s.current = w.CategoryList()->currentText();
        s.metric = w.MetricHeader()->text();
        // Rows are read until the first one whose column 0 label is hidden, so names holds the
        // visible rows in order.
        for (int r = 0; r < FameMaxEntries && w.RowLabel(r, 0)->isVisibleTo(&w); ++r)
            s.names << w.RowLabel(r, 3)->text();
        s.barVisible = w.ScrollBar()->isVisibleTo(&w);
        s.barMax = w.ScrollBar()->maximum();
        s.barValue = w.ScrollBar()->value();
        s.insideTop = w.InsidePanel()->y();
        s.newRow = w.NewEntryRow();
        // ColorTick is called by hand so the new row's colour is checked after a known number of
        // ticks, independent of any timer.
        for (int i = 0; i < ticks; ++i)
            w.ColorTick();
        if (s.newRow >= 0)
            s.newRowColor = w.RowLabel(s.newRow, 3)->palette().color(QPalette::WindowText);
    });
    open();
    return s;
}
} // namespace

TEST(HallOfFameWindow, AddScoreShowsTheHallWithTheNewEntryCycling)
{
    TempAppFolder folder;
    // Cleared so that the name remembered at the end can only come from these prompts.
    LastFameName().clear();
    {
        ScopedDialogResponder responder(AnswerEverything(idOK, "Ann"));
        // Three scores answered with "Ann" build the hall 70, 60, 50.
        for (const char *score : {"50", "70", "60"})
            ShowAndClose([&] { AddScore("Vezirir", score, "Score", true); });
    }
    ScopedDialogResponder responder(AnswerEverything(idOK, "cancel"));
    // " 65 " is stored trimmed as 65 and ranks second. The "cancel" answer leaves the entry as
    // (Anonymous).
    const Shown s = ShowAndClose([] { AddScore("Vezirir", " 65 ", "Score", true); }, 4);
    EXPECT_EQ(s.current, "Vezirir");
    EXPECT_EQ(s.names, QStringList({"Ann", "(Anonymous)", "Ann", "Ann"}));
    EXPECT_EQ(s.newRow, 1);
    // Each tick moves 4 along RainbowPalette, so four ticks reach index 16.
    EXPECT_EQ(s.newRowColor, VbColor(RainbowPalette[16])); // four ticks of 4
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].text, "You made it into the hall of fame!  Please enter your name:");
    // The prompt's default is the last name entered, and the cancelled prompt does not replace it.
    EXPECT_EQ(responder.Seen()[0].defaultText, "Ann");
    EXPECT_EQ(LastFameName(), "Ann");
    const FameFile file = ParseFameFile(folder.Read(FameFileName));
    ASSERT_EQ(file.halls.size(), 1u);
    EXPECT_EQ(file.halls[0].entries[1].score, "65");
}

TEST(HallOfFameWindow, NewCategoryIsAppendedToTheFileAndListedSorted)
{
    TempAppFolder folder;
    std::vector<FameHall> halls{HallOf(2, true, 10, -1)};
    halls[0].category = "Welltris";
    folder.Write(FameFileName, FormatFameFile(halls));
    ScopedDialogResponder responder(AnswerEverything(idOK, "Lee"));
    const Shown s = ShowAndClose([] { AddScore("Rediz Oradud", "7", "Score", true); });
    // The list is sorted, so the new category is shown before Welltris.
    EXPECT_EQ(s.categories, QStringList({"Rediz Oradud", "Welltris"}));
    EXPECT_EQ(s.current, "Rediz Oradud");
    EXPECT_EQ(s.newRow, 0);
    const FameFile file = ParseFameFile(folder.Read(FameFileName));
    ASSERT_EQ(file.halls.size(), 2u);
    // In the file the new hall is appended after the existing one.
    EXPECT_EQ(file.halls[1].category, "Rediz Oradud");
}

TEST(HallOfFameWindow, LongScoreShowsWholeAndScrollBarFollowsTheHall)
{
    TempAppFolder folder;
    std::vector<FameHall> halls{HallOf(18, true, 1000, -10), HallOf(3, true, 10, -1), HallOf(50, true, 900, -1)};
    halls[0].category = "A long";
    halls[1].category = "B short";
    halls[2].category = "C full";
    folder.Write(FameFileName, FormatFameFile(halls));
    ScopedDialogResponder responder(AnswerEverything(idOK, "Max"));
    Shown s = ShowAndClose([] { AddScore("A long", "123456789", "Score", true); });
    EXPECT_TRUE(s.barVisible);
    EXPECT_EQ(s.barMax, 2); // 19 entries
    EXPECT_EQ(s.newRow, 0);
    // The window shows the whole nine-character score, while the file keeps seven characters.
    EXPECT_EQ(TheWindow<frmHallOfFame>().RowLabel(0, 1)->text(), "123456789");
    EXPECT_EQ(ParseFameFile(folder.Read(FameFileName)).halls[0].entries[0].score, "1234567");

    // A low score in the full hall scrolls to its row minus 8.
    s = ShowAndClose([] { AddScore("C full", "880", "Score", true); });
    // C full holds 900 down to 851, so 880 sits at index 20.
    EXPECT_EQ(s.newRow, 21); // 880 is row 20; a tie goes below it
    // The scroll value is the new row minus 8: 21-8 = 13.
    EXPECT_EQ(s.barValue, 13);
    // Each scroll step raises the panel by 300 from its resting top of -30: -300*13-30 = -3930.
    EXPECT_EQ(s.insideTop, Px(-300.0 * 13 - 30));

    // Then a short hall: no bar, and the panel back at the top.
    WhenShown([](frmHallOfFame &w) {
        // Scrolled to the bottom first, so switching to the short hall must hide the bar and
        // return the panel to -30.
        w.ScrollBar()->setValue(w.ScrollBar()->maximum());
        w.CategoryList()->setCurrentText("B short");
        EXPECT_FALSE(w.ScrollBar()->isVisibleTo(&w));
        EXPECT_EQ(w.InsidePanel()->y(), Px(-30));
        EXPECT_TRUE(w.RowLabel(0, 3)->isVisibleTo(&w));
        // B short has three entries, so row 3 is hidden.
        EXPECT_FALSE(w.RowLabel(3, 3)->isVisibleTo(&w));
    });
    ShowHallsOfFame();
}

TEST(HallOfFameWindow, ALongNameEndsInAnEllipsisAndShowsWholeAsATip)
{
    TempAppFolder folder;
    std::vector<FameHall> halls{HallOf(2, true, 10, -1)};
    const QString longName(FameNameMaxLength, QChar('W'));
    halls[0].entries[0].name = longName;
    folder.Write(FameFileName, FormatFameFile(halls));
    WhenShown([&](frmHallOfFame &w) {
        QLabel *cut = w.RowLabel(0, 3), *whole = w.RowLabel(1, 3);
        // U+2026 is the ellipsis character; the shortened text must still fit the label's width.
        EXPECT_TRUE(cut->text().endsWith(QChar(0x2026))) << cut->text().toStdString();
        EXPECT_LE(cut->fontMetrics().horizontalAdvance(cut->text()), cut->width());
        EXPECT_EQ(cut->toolTip(), longName);
        EXPECT_EQ(whole->text(), "P2");
        // A name that fits gets no tooltip.
        EXPECT_TRUE(whole->toolTip().isEmpty());
    });
    ShowHallsOfFame();
}

TEST(HallOfFameWindow, MenuItemOpensTheFirstSortedHall)
{
    TempAppFolder folder;
    std::vector<FameHall> halls{HallOf(2, true, 10, -1), HallOf(1, false, 65, 0)};
    halls[0].category = "zeta";
    halls[1].category = "Alpha";
    halls[1].metric = "Time";
    folder.Write(FameFileName, FormatFameFile(halls));
    // Registers the common activities so that the menu caption can be launched.
    RegisterActivities_common();
    ASSERT_TRUE(IsActivityRegistered("frmHallOfFame.ShowHallsOfFame"));
    const Shown s = ShowAndClose([] { LaunchCaption("Halls of Fame", "Everything Else"); });
    // The sorted list puts Alpha before zeta, and the first hall opens with its own metric.
    EXPECT_EQ(s.categories, QStringList({"Alpha", "zeta"}));
    EXPECT_EQ(s.current, "Alpha");
    EXPECT_EQ(s.metric, "Time");
    // Opening from the menu adds no entry, so there is no new row.
    EXPECT_EQ(s.newRow, -1);
}

TEST(HallOfFameWindow, CategoryListIsWrittenInRed)
{
    TempAppFolder folder;
    std::vector<FameHall> halls{HallOf(2, true, 10, -1)};
    halls[0].category = "Welltris";
    folder.Write(FameFileName, FormatFameFile(halls));
    int red = 0;
    WhenShown([&red](frmHallOfFame &w) {
        const QImage shot = w.CategoryList()->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Counts strongly red pixels in the grabbed combo box; more than 20 means the text
                // is drawn in red and not in black.
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
    });
    ShowHallsOfFame();
    EXPECT_GT(red, 20); // the category's letters, not black
}
