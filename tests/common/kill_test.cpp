// Saves that survive a kill: a child process saves a large halls-of-fame
// file and an occasions register over and over, and is killed at random
// moments. After every kill each file reads back whole, as one of the two
// versions the child alternates between: never a mixture, never empty, and a
// temporary file left by the kill is never taken for the real file.
#include "common/files.h"
#include "common/halloffame.h"
#include "occasions/register.h"
#include "platform/folders.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {
constexpr const char *kLoopFolderVariable = "QUILLORY_SAVE_LOOP_FOLDER";

// Version v (0 or 1) of each file: large, and different in every hall and
// every record, so a mixture of the two could not read as either.
std::vector<FameHall> HallsVersion(int v)
{
    std::vector<FameHall> halls;
    for (int h = 0; h < 40; ++h) {
        FameHall hall{QString("Game %1 version %2").arg(h).arg(v), v ? "Time" : "Score", v == 0, {}};
        for (int e = 0; e < 50; ++e)
            hall.entries.push_back({QString::number((v + 1) * 10000 - e * 7), QString("%1/%2/26").arg(v + 1).arg(e % 28 + 1),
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
        reg.occasions.push_back({QDate(2000 + o % 30, o % 12 + 1, o % 28 + 1), o % 3 == 0, QString("Occasion %1 v%2").arg(o).arg(v)});
    return reg;
}
} // namespace

// The child's side: run only when the variable names a folder.
TEST(SaveLoop, DISABLED_SavesForever)
{
    const QString folder = qEnvironmentVariable(kLoopFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by the kill test only";
    SetProgramFolders({folder, folder});
    const std::vector<FameHall> halls[2] = {HallsVersion(0), HallsVersion(1)};
    const OccasionRegister registers[2] = {RegisterVersion(0), RegisterVersion(1)};
    bool announced = false;
    for (long i = 0;; ++i) {
        ASSERT_TRUE(SaveHallsOfFame(halls[i % 2]));
        ASSERT_TRUE(SaveOccasions(registers[i % 2]));
        if (!announced) {
            std::printf("saving\n");
            std::fflush(stdout);
            announced = true;
        }
    }
}

TEST(SavesSurviveAKill, EachFileIsTheOldOrTheNewNeverAMixture)
{
    QTemporaryDir folder;
    const QByteArray fame[2] = {FormatFameFile(HallsVersion(0)), FormatFameFile(HallsVersion(1))};
    const QByteArray occasions[2] = {SerializeOccasions(RegisterVersion(0)), SerializeOccasions(RegisterVersion(1))};
    ASSERT_NE(fame[0], fame[1]);
    std::mt19937 random(20261213u);
    const int kills = 40;
    int strayTemporaries = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kLoopFolderVariable, folder.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=SaveLoop.DISABLED_SavesForever", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted(20000));
        // The first kill comes before any save has finished (a first save
        // killed leaves no real file at all); the others come after the
        // child's first round, a random time into its saving.
        if (k > 0) {
            while (!child.readAllStandardOutput().contains("saving"))
                ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child never started saving";
            QThread::usleep(std::uniform_int_distribution<int>(0, 40000)(random));
        }
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(20000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        const QString famePath = folder.filePath(FameFileName);
        const QString occasionPath = folder.filePath("occasion.txt");
        if (k > 0) {
            const auto f = ReadWholeFile(famePath);
            const auto o = ReadWholeFile(occasionPath);
            ASSERT_TRUE(f && o) << "kill " << k << ": a real file is missing";
            EXPECT_TRUE(*f == fame[0] || *f == fame[1]) << "kill " << k << ": halls of fame " << f->size() << " bytes";
            EXPECT_TRUE(*o == occasions[0] || *o == occasions[1]) << "kill " << k << ": register " << o->size() << " bytes";
        }
        strayTemporaries += QDir(folder.path()).entryList({"*.tmp"}, QDir::Files).size();
    }
    std::printf("%d kills, %d of them left a temporary file behind\n", kills, strayTemporaries);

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
    EXPECT_TRUE(SaveHallsOfFame(HallsVersion(0)));
    EXPECT_EQ(ReadWholeFile(folder.filePath(FameFileName)).value_or(QByteArray()), fame[0]);
}
