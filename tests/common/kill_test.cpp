// Saves that survive a kill: for every kind of file the program keeps for
// the user, a child process saves it through the program's own writer over
// and over, alternating two large versions, and is killed at random moments,
// five times a writer. After every kill each file reads back whole as one of
// its two versions: never a mixture, never empty, and a temporary file left
// by the kill is never taken for the real file.
#include "action/blocklevels.h"
#include "common/files.h"
#include "common/halloffame.h"
#include "common/settings.h"
#include "games/robotmazes.h"
#include "kids/drawings.h"
#include "occasions/register.h"
#include "platform/folders.h"
#include "tests/support/testsupport.h"
#include "tools/slideshow.h"
#include "tools/stereogram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {
constexpr const char *kLoopFolderVariable = "QUILLORY_SAVE_LOOP_FOLDER";
constexpr const char *kLoopWriterVariable = "QUILLORY_SAVE_LOOP_WRITER";

// Both versions made once, so that the saving loop spends its time saving.
template <auto Make> const auto &Version(int v)
{
    static const std::array versions{Make(0), Make(1)};
    return versions[v];
}

// Version v (0 or 1) of each file: large, and different in every hall and
// every record, so a mixture of the two could not read as either.
std::vector<FameHall> HallsVersion(int v)
{
    std::vector<FameHall> halls;
    for (int h = 0; h < 40; ++h) {
        FameHall hall{QString("Game %1 version %2").arg(h).arg(v), v ? "Time" : "Score", v == 0, {}};
        for (int e = 0; e < 50; ++e)
            hall.entries.push_back({QString::number((v + 1) * 10000 - e * 7),
                                    QString("%1/%2/26").arg(v + 1).arg(e % 28 + 1),
                                    QString("Player %1 of %2 v%3").arg(e).arg(h).arg(v)});
        halls.push_back(hall);
    }
    return halls;
}

OccasionRegister RegisterVersion(int v)
{
    OccasionRegister reg;
    for (int p = 1; p <= 400; ++p)
        reg.people.push_back({p, QDate(1940 + p % 70, p % 12 + 1, p % 28 + 1), QString("Person %1 v%2").arg(p).arg(v),
                              p % 2 ? "F" : "M", true, v == 1, true});
    for (int a = 0; a < 100; ++a)
        reg.anniversaries.push_back({2 * a + 2, 2 * a + 1, QDate(1960 + a % 60, a % 12 + 1, 10 + v)});
    for (int o = 0; o < 200; ++o)
        reg.occasions.push_back(
            {QDate(2000 + o % 30, o % 12 + 1, o % 28 + 1), o % 3 == 0, QString("Occasion %1 v%2").arg(o).arg(v)});
    return reg;
}

std::vector<DrawingRecord> DrawingsVersion(int v)
{
    std::vector<DrawingRecord> records;
    for (int d = 0; d < 300; ++d)
        records.push_back({QString("Drawing %1 v%2").arg(d).arg(v), QString("RRDDLLUU%1").arg(d).repeated(20 + v),
                           DrawingDate::Parse("2026-12-13"), DrawingDate::Parse(v ? "2026-12-14" : "2026-12-13")});
    return records;
}

QStringList FoldersVersion(int v)
{
    QStringList folders;
    for (int f = 0; f < 2000; ++f)
        folders << QString("/home/someone/Pictures/Holiday %1/version %2").arg(f).arg(v);
    return folders;
}

std::vector<Slide> SlidesVersion(int v)
{
    std::vector<Slide> slides;
    for (int n = 0; n < MaxSlides; ++n)
        slides.push_back({QString("/home/someone/Pictures/picture%1.jpg").arg(n),
                          QString("Slide %1 of version %2\nwith a second line").arg(n).arg(v).repeated(3)});
    return slides;
}

DepthMap MapVersion(int v)
{
    DepthMap map;
    for (int i = 0; i < MapWidth; ++i)
        for (int j = 0; j < MapHeight; ++j)
            map.Set(i, j, (i + j + v) % 16);
    return map;
}

QString SettingVersion(int v) { return QString("version %1 ").arg(v).repeated(8000); }
QString LevelVersion(int v) { return v ? "/+\"\"\"" : "/+!!!"; }

QByteArray MazesVersion(int v)
{
    QByteArray bytes;
    for (int m = 0; m < 3000; ++m)
        bytes += QString("Maze %1 of version %2\r\n").arg(m).arg(v).toLatin1();
    return bytes;
}

// A slide show is saved by the show itself, to the file named by its title:
// each version is opened once from a folder of its own outside the data
// folder, so that saving it writes "Kill.rss" in the data folder.
bool SaveShowVersion(int v)
{
    static QTemporaryDir seeds;
    static std::map<int, SlideShow> shows;
    if (!shows.count(v)) {
        const QString folder = seeds.filePath(QString::number(v));
        QDir().mkpath(folder);
        if (!WriteFileAtomically(folder + "/Kill.rss", WriteShowFile(Version<SlidesVersion>(v))) ||
            !shows[v].OpenFile(folder + "/Kill.rss"))
            return false;
    }
    return shows[v].Save();
}

// One row for each kind of user file: where it lives, its temporary file,
// the bytes of each version, and the program's own writer saving a version.
struct Writer {
    UserFile kind;
    QString file;
    QString temporary;
    std::function<QByteArray(int)> bytes;
    std::function<bool(int)> save;
};

const std::vector<Writer> &Writers()
{
    static const std::vector<Writer> writers = {
        {UserFile::Settings, "Quillory.ini", "NewIni.ini",
         [](int v) { return JoinTextLines(LinesWithSetting({}, "Kill", Version<SettingVersion>(v))); },
         [](int v) {
             WriteSetting("Kill", Version<SettingVersion>(v));
             return true;
         }},
        {UserFile::HallsOfFame, FameFileName, QString(FameFileName) + ".tmp",
         [](int v) { return FormatFameFile(Version<HallsVersion>(v)); },
         [](int v) { return SaveHallsOfFame(Version<HallsVersion>(v)); }},
        {UserFile::Register, "occasion.txt", "occasion.txt.tmp",
         [](int v) { return SerializeOccasions(Version<RegisterVersion>(v)); },
         [](int v) { return SaveOccasions(Version<RegisterVersion>(v)); }},
        {UserFile::CustomLevels, vud::CustomFileName, vud::TemporaryFileName,
         [](int v) {
             return JoinTextLines(vud::LinesWithLevel({}, vud::LevelKey(vud::CustomSet, 1), LevelVersion(v)));
         },
         [](int v) { return vud::SaveLevelText(vud::CustomSet, 1, LevelVersion(v)); }},
        {UserFile::RobotMazes, RobotMazeFileName, "RMTemp.txt", [](int v) { return Version<MazesVersion>(v); },
         [](int v) { return SaveRobotMazeFile(Version<MazesVersion>(v)); }},
        {UserFile::Drawings, DrawingsFileName, QString(DrawingsFileName) + ".tmp",
         [](int v) { return DrawingsFileBytes(Version<DrawingsVersion>(v)); },
         [](int v) { return SaveDrawingsFile(Version<DrawingsVersion>(v)); }},
        {UserFile::SlideFolders, SlideFoldersFile, QString(SlideFoldersFile) + ".tmp",
         [](int v) { return (Version<FoldersVersion>(v).join("\r\n") + "\r\n").toUtf8(); },
         [](int v) { return SaveFolderList(Version<FoldersVersion>(v)); }},
        {UserFile::SlideShow, "Kill.rss", "Kill.rss.tmp",
         [](int v) { return WriteShowFile(Version<SlidesVersion>(v)); }, SaveShowVersion},
        {UserFile::StereogramMap, "Kill.rsg", "Kill.rsg.tmp",
         [](int v) { return WriteMapFile(Version<MapVersion>(v)); },
         [](int v) { return SaveMapFile("Kill.rsg", Version<MapVersion>(v)); }},
    };
    return writers;
}
} // namespace

// Every kind of user file has exactly one row in the table, so a new kind
// cannot be left out of the kill test.
TEST(SavesSurviveAKill, EveryKindOfUserFileHasAWriterInTheTable)
{
    std::map<int, int> rows;
    for (const Writer &w : Writers())
        ++rows[static_cast<int>(w.kind)];
    for (int kind = 0; kind < static_cast<int>(UserFile::Count); ++kind)
        EXPECT_EQ(rows[kind], 1) << "user file kind " << kind;
    for (const Writer &w : Writers())
        EXPECT_NE(w.bytes(0), w.bytes(1)) << w.file.toStdString();
}

// The child's side: run only when the variable names a folder. It saves one
// writer's file over and over, versions 1, 0, 1, ...
TEST(SaveLoop, DISABLED_SavesForever)
{
    const QString folder = qEnvironmentVariable(kLoopFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by the kill test only";
    SetProgramFolders({folder, folder});
    ScopedDialogResponder noMessages(AnswerEverything());
    const Writer &writer = Writers().at(qEnvironmentVariableIntValue(kLoopWriterVariable));
    for (long i = 1;; ++i) {
        ASSERT_TRUE(writer.save(i % 2)) << writer.file.toStdString();
        if (i == 1) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    }
}

TEST(SavesSurviveAKill, EachFileIsTheOldOrTheNewNeverAMixture)
{
    QTemporaryDir folder;
    const std::vector<Writer> &writers = Writers();
    {
        // Version 0 of every file to begin with.
        TempAppFolder sandbox; // restores the folders afterwards
        SetProgramFolders({folder.path(), folder.path()});
        for (const Writer &w : writers)
            ASSERT_TRUE(w.save(0)) << w.file.toStdString();
    }
    std::mt19937 random(20261213u);
    // Each writer's child is killed five times: once a random moment after
    // it starts (most often before its first save is done), then four times
    // a random moment into its saving.
    const int rounds = 5;
    std::vector<int> caughtSaving(writers.size(), 0);
    std::vector<QDateTime> temporaryTimes(writers.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t killed = 0; killed < writers.size(); ++killed) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kLoopFolderVariable, folder.path());
            env.insert(kLoopWriterVariable, QString::number(killed));
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=SaveLoop.DISABLED_SavesForever", "--gtest_also_run_disabled_tests"});
            ASSERT_TRUE(child.waitForStarted(20000));
            if (round > 0)
                while (!child.readAllStandardOutput().contains("saving"))
                    ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child never started saving";
            QThread::usleep(std::uniform_int_distribution<int>(0, 20000)(random));
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            ASSERT_TRUE(child.waitForFinished(20000));
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

            // A temporary file written since the last look: the kill came
            // between the writing of the new version and its rename.
            const QFileInfo temporary(folder.filePath(writers[killed].temporary));
            if (temporary.exists() && temporary.lastModified() != temporaryTimes[killed]) {
                ++caughtSaving[killed];
                temporaryTimes[killed] = temporary.lastModified();
            }
            for (const Writer &w : writers) {
                const auto bytes = ReadWholeFile(folder.filePath(w.file));
                ASSERT_TRUE(bytes) << w.file.toStdString() << " is missing";
                EXPECT_TRUE(*bytes == w.bytes(0) || *bytes == w.bytes(1))
                    << w.file.toStdString() << " is " << bytes->size() << " bytes after a kill";
            }
        }
    std::printf("%d kills a writer; the kills that came between a new version written and its rename:\n", rounds);
    for (size_t w = 0; w < writers.size(); ++w)
        std::printf("  %-20s %d\n", qPrintable(writers[w].file), caughtSaving[w]);

    // The next start reads the real files, whatever temporary files lie
    // beside them, and its first save goes through.
    TempAppFolder sandbox; // restores the folders afterwards
    SetProgramFolders({folder.path(), folder.path()});
    ScopedDialogResponder noMessages(AnswerEverything());
    const FameLoad load = LoadHallsOfFame();
    EXPECT_TRUE(noMessages.Seen().empty()) << "the halls of fame were reported damaged";
    EXPECT_EQ(load.halls.size(), 40u);
    QString report;
    const OccasionRegister reg = ReadOccasions(&report);
    EXPECT_EQ(reg.people.size(), 400u);
    EXPECT_TRUE(reg.damagedLines.isEmpty());
    for (const Writer &w : writers) {
        ASSERT_TRUE(w.save(0)) << w.file.toStdString();
        EXPECT_EQ(ReadWholeFile(folder.filePath(w.file)).value_or(QByteArray()), w.bytes(0)) << w.file.toStdString();
    }
}
