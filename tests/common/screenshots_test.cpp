// Pictures of the help and halls-of-fame windows for the documentation.
// Runs only when QUILLORY_SCREENSHOT_DIR names the folder to write them to
// (scripts/screenshots-common.sh sets it).
#include "common/frmHallOfFame.h"
#include "common/frmHelp.h"
#include "common/halloffame.h"
#include "common/halloffame_ui.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Screenshots, HelpAndHallsOfFame)
{
    const QString dir = ScreenshotFolder();
    if (dir.isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    TempAppFolder folder;
    ASSERT_TRUE(QFile::copy(QString(QUILLORY_SOURCE_DIR) + "/tests/common/fixtures/HelpSample.rtf",
                            folder.File("Dots.rtf")));

    frmHelp &help = TheWindow<frmHelp>();
    bool helpSaved = false;
    QTimer::singleShot(50, [&] {
        helpSaved = help.grab().save(dir + "/help.png");
        help.close();
    });
    ShowHelp("Dots");
    EXPECT_TRUE(helpSaved);

    // A hall of 24 entries; the new one is entered at rank 12 and highlighted.
    std::vector<FameHall> halls(3);
    const char *names[] = {"Ann", "Bob", "Cleo", "Dev", "Emi", "Finn", "Gus", "Hana", "Ivo", "Jo", "Kim", "Lee"};
    for (int i = 0; i < 24; ++i)
        halls[0].entries.push_back({QString::number(9800 - 310 * i), QString("%1/%2/05").arg(1 + i % 12).arg(3 + i),
                                    names[i % 12]});
    // One name too long for its column, shown cut short with an ellipsis.
    halls[0].entries[4].name = "Wilhelmina Mwangi-Wimbledon Wolverhampton";
    halls[0].category = "Tetris";
    halls[0].metric = "Score";
    halls[1] = halls[0];
    halls[1].category = "Welltris";
    halls[1].entries.resize(5);
    halls[2].category = "Towers of Hanoi: 4 disks";
    halls[2].metric = "Time";
    halls[2].descending = false;
    halls[2].entries = {{"0:41", "2/1/06", "Ann"}, {"1:05", "3/9/06", "Bob"}};
    folder.Write(FameFileName, FormatFameFile(halls));

    ScopedDialogResponder responder(AnswerEverything(idOK, "Quill"));
    frmHallOfFame &fame = TheWindow<frmHallOfFame>();
    bool fameSaved = false;
    QTimer::singleShot(50, [&] {
        for (int i = 0; i < 10; ++i)
            fame.ColorTick();
        fameSaved = fame.grab().save(dir + "/halls-of-fame.png");
        fame.close();
    });
    AddScore("Tetris", "6400", "Score", true);
    EXPECT_TRUE(fameSaved);
}
