// Pictures of Vud's Blocks for the documentation. Runs only when
// QUILLORY_SCREENSHOT_DIR names a folder (scripts/screenshots.sh sets it).
#include "action/blocklevels.h"
#include "action/blockreplay.h"
#include "action/blocktutorial.h"
#include "action/frmViroBlocks.h"
#include "action/frmVudStartup.h"
#include "action/frmVudTutorial.h"
#include "common/dialogs.h"
#include "common/files.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace vud;

TEST(Screenshots, VudsBlocks)
{
    // The test is skipped unless a screenshot folder is set.
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    TempAppFolder folder;
    ASSERT_TRUE(folder.CopyContent(LevelFileName));
    // Every dialog gets No, so no question stops the run.
    ScopedDialogResponder answers(AnswerEverything(idNo));

    frmVudStartup &start = TheWindow<frmVudStartup>();
    // The call is queued before SetUpForm, so it runs inside the window's own loop. It saves the
    // picture, then closes the window, which lets SetUpForm return.
    QTimer::singleShot(0, &start, [&] {
        SaveScreenshot(start, "vuds-blocks-start.png");
        start.close();
    });
    start.SetUpForm();

    frmVudTutorial &tutorial = TheWindow<frmVudTutorial>();
    QTimer::singleShot(0, &tutorial, [&] {
        SaveScreenshot(tutorial, "vuds-blocks-tutorial.png");
        tutorial.close();
    });
    const TutorialExplanation e = ExplainTutorialLevel(18);
    tutorial.SetUpTutorialScreen(e.block, e.header, e.text);

    // The Tractor of tutorial level 18 at work, part way through its replay.
    const auto levels = ReadTextLines(folder.File(LevelFileName));
    const auto replays = ReadTextLines(QString(QUILLORY_SOURCE_DIR) + "/tests/action/vud_replays.txt");
    ASSERT_TRUE(levels && replays);
    QString moves, error;
    // If several lines start with "T018 ", the last one sets the moves and the seed.
    for (const QString &line : *replays)
        if (line.startsWith("T018 ")) {
            ASSERT_TRUE(ParseReplayMoves(line.section(' ', 2), moves, error));
            SeedRandom(line.section(' ', 1, 1).toUInt());
        }
    ASSERT_FALSE(moves.isEmpty());
    frmViroBlocks &game = TheWindow<frmViroBlocks>();
    QTimer::singleShot(0, &game, [&] {
        // keysToPlay is the index just past the last 'P'. Each '.' steps the timers once. Dots
        // after that index are counted, and the loop stops at the 18th one. For example, with "P"
        // at index 0, counting starts at index 2.
        const int keysToPlay = moves.lastIndexOf('P') + 1;
        int ticks = 0;
        for (int i = 0; i < moves.size(); ++i) {
            const QChar m = moves[i];
            if (m == '.') {
                StepTimers(1);
                if (i > keysToPlay && ++ticks >= 18)
                    break;
                continue;
            }
            // 'L', 'R', 'U' and 'D' become the arrow keys, and any other non-dot move becomes
            // Space.
            game.PressKey(m == 'L' ? Qt::Key_Left : m == 'R' ? Qt::Key_Right : m == 'U' ? Qt::Key_Up
                        : m == 'D' ? Qt::Key_Down : Qt::Key_Space);
        }
        SaveScreenshot(game, "vuds-blocks-tractor.png");
        game.close();
    });
    // PlayLevel takes the level from LevelSet and NewLevelText, so both are set before the call.
    LevelSet = TestingSet;
    NewLevelText = LevelTextInLines(*levels, "T018");
    game.PlayLevel();

    // The editor shot is taken with the Tractor picture pressed, over the text of regular level
    // 60.
    QTimer::singleShot(0, &game, [&] {
        game.PressMouse(frmViroBlocks::PictureCentre(Tractor));
        SaveScreenshot(game, "vuds-blocks-editor.png");
        game.close();
    });
    NewLevelText = LevelTextInLines(*levels, "R060");
    game.CreateCustomLevel();
}
