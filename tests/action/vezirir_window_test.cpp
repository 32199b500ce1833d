/*
 * Tests drive the Vezirir game window through its mission dialog, its level flow and its failure
 * paths, with held timers, a temporary folder holding the problem file, and scripted dialog
 * answers. Each test gets the window from TheWindow and opens it through the launcher or
 * SetUpForm. It clicks the mission dialog's OK to start motion, then places Vezirir through Game()
 * and steps timers until a dialog message appears. Messages, which counts seen dialogs by the
 * start of their text, is how most outcomes are awaited. TearDown closes the window after every
 * test.
 */
#include "action/frmVezirir.h"
#include "common/dialogs.h"
#include "platform/activitywindow_ui.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// Held timers, a folder with the shipped problems, answers for every dialog
// (the player's name is "Tester") and a hand that closes the halls window.
class VezirirWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterActivities_action();
        SeedRandom(17);
        // A fatal assertion in SetUp stops the test before its body runs, so no test plays without
        // the copied problem file.
        ASSERT_TRUE(folder_.CopyContent("Vezirir.txt"));
    }
    void TearDown() override { TheWindow<frmVezirir>().close(); }
    int Messages(const QString &start) const
    {
        int n = 0;
        for (const DialogRequest &r : answers_.Seen())
            n += r.text.startsWith(start);
        return n;
    }
    frmVezirirMission &Mission() { return TheWindow<frmVezirirMission>(); }
    // Vezirir is put beside the number and walks onto it.
    static void StepOnto(frmVezirir &w, const VezirirPlacement &n)
    {
        // keys[d] must be the key that moves Vezirir by VezirirDx[d], VezirirDy[d], because the
        // start cell is the target minus that step.
        static const int keys[4] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up};
        for (int d = 0; d < 4; ++d) {
            const int c = n.column - VezirirDx[d], r = n.row - VezirirDy[d];
            // The first open neighbour in Right, Down, Left, Up order is used; if none is open,
            // the function returns without placing or pressing anything.
            if (VezirirOpen(c, r)) {
                w.Game().PutVezirir(c, r);
                w.PressKey(keys[d]);
                return;
            }
        }
    }
    HeldTimers held_;
    TempAppFolder folder_;
    // Every dialog is answered with idOK and the name "Tester", so message boxes never wait for a
    // person, and Seen() keeps their texts in order.
    ScopedDialogResponder answers_{AnswerEverything(idOK, "Tester")};
    HallsOfFameCloser closer_;
};
} // namespace

TEST_F(VezirirWindow, OpensFromTheMenuWithItsMissionAndWinsALevel)
{
    ASSERT_EQ(LaunchCaption("Vezirir", "Action Games").kind, LaunchPlan::Kind::Activity);
    frmVezirir &w = TheWindow<frmVezirir>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Vezirir");
    EXPECT_EQ(w.LivesLabel().text(), "x 5");
    EXPECT_EQ(w.LevelLabel().text(), "Level: 1");
    EXPECT_EQ(w.ScoreLabel().text(), "Score: 0");
    ASSERT_TRUE(Mission().isVisible());
    EXPECT_EQ(Mission().windowTitle(), "Vezirir's Mission");
    EXPECT_EQ(Mission().MissionLabel().text(), VezirirMissionText(w.Game().Entry().mission));
    EXPECT_TRUE(Mission().BewareLabel().text().startsWith("And beware the "));
    EXPECT_TRUE(Mission().BewareLabel().text().endsWith(" Mr. Ziruro:"));
    EXPECT_FALSE(w.MotionRunning()); // until OK
    Mission().OkButton().click();
    EXPECT_FALSE(Mission().isVisible());
    EXPECT_TRUE(w.MotionRunning());
    // Every right number but the last eaten at once, the last walked onto.
    std::vector<VezirirPlacement> right;
    for (const VezirirPlacement &p : w.Game().Placements())
        if (p.right)
            right.push_back(p);
    // The loop stops one short, so the last right number is reached by a real key press that lets
    // the window end the level.
    for (size_t i = 0; i + 1 < right.size(); ++i) {
        w.Game().PutVezirir(right[i].column, right[i].row);
        w.Game().ArriveAtCell();
    }
    // The mission is read before the step, because passing the level loads the next level's entry.
    const QString mission = w.Game().Entry().mission;
    StepOnto(w, right.back());
    ASSERT_TRUE(StepUntil([&] { return Messages("Nice going") > 0; }, 10));
    EXPECT_EQ(answers_.Seen().back().text,
              "Nice going, Vezirir!  You ate all of the " + mission + " and no others.  Good work!");
    // The figures stand still under the next mission.
    EXPECT_FALSE(w.MotionRunning());
    EXPECT_EQ(w.Game().Level(), 2);
    EXPECT_EQ(w.LevelLabel().text(), "Level: 2");
    EXPECT_TRUE(Mission().isVisible());
    // An unchanged Ziruro position after 20 timer steps shows that motion stays paused while the
    // mission dialog is open.
    const float zx = w.Game().ZiruroX();
    StepTimers(20);
    EXPECT_EQ(w.Game().ZiruroX(), zx);
    Mission().OkButton().click();
    EXPECT_TRUE(w.MotionRunning());
}

TEST_F(VezirirWindow, WrongNumbersCostLivesUntilTheGameIsOver)
{
    frmVezirir &w = TheWindow<frmVezirir>();
    w.SetUpForm();
    // Lives count down from the five shown on the label, and each pass walks onto the first wrong
    // number it finds.
    for (int life = 5; life >= 1; --life) {
        ASSERT_TRUE(Mission().isVisible()) << life;
        Mission().OkButton().click();
        EXPECT_EQ(w.LivesLabel().text(), QString("x %1").arg(life));
        for (const VezirirPlacement &p : w.Game().Placements())
            if (!p.right) {
                StepOnto(w, p);
                break;
            }
        // The death messages add up to 6 - life; with life 5 one is expected, and with life 1 five
        // are expected.
        ASSERT_TRUE(StepUntil([&] { return Messages("Ooh, poor Vezirir was eaten by that ") == 6 - life; }, 400));
        EXPECT_FALSE(w.MotionRunning());
    }
    EXPECT_EQ(Messages("Game over."), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(Mission().isVisible());
    EXPECT_TRUE(HallHasEntry("Vezirir", QString::number(w.Game().Score())));
    // Index 0 is the test's first dialog, the first death's message.
    const QString eaten = answers_.Seen()[0].text;
    EXPECT_TRUE(eaten.endsWith(" Ziruro!"));
}

TEST_F(VezirirWindow, TheLastLevelMakesAMasterRecordsTheScoreAndStopsEverything)
{
    // The one-level file has a mission line, four right answers and six wrong ones, so passing
    // this level finishes the game.
    folder_.Write("Vezirir.txt", "01A even numbers\r\n2 4 6 8\r\n1 3 5 7 9 11\r\n");
    frmVezirir &w = TheWindow<frmVezirir>();
    w.SetUpForm();
    Mission().OkButton().click();
    std::vector<VezirirPlacement> right;
    for (const VezirirPlacement &p : w.Game().Placements())
        if (p.right)
            right.push_back(p);
    for (size_t i = 0; i + 1 < right.size(); ++i) {
        w.Game().PutVezirir(right[i].column, right[i].row);
        w.Game().ArriveAtCell();
    }
    StepOnto(w, right.back());
    ASSERT_TRUE(StepUntil([&] { return !w.isVisible(); }, 10));
    EXPECT_EQ(Messages("Congratulations, Vezirir!  You have progressed through all of the levels and have achieved "
                       "the status of Master Vezirir."),
              1);
    EXPECT_FALSE(w.MotionRunning());
    EXPECT_FALSE(Mission().isVisible());
    // The master's score is in the hall of fame.
    ASSERT_GT(w.Game().Score(), 0);
    EXPECT_TRUE(HallHasEntry("Vezirir", QString::number(w.Game().Score())));
}

TEST_F(VezirirWindow, MissingOrDamagedProblemsKeepTheGameClosed)
{
    frmVezirir &w = TheWindow<frmVezirir>();
    // Only three right answers are given, so loading fails with the damaged-file message and the
    // window stays hidden.
    folder_.Write("Vezirir.txt", "01A even numbers\r\n2 4 6\r\n1 3 5 7 9 11\r\n");
    w.SetUpForm();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(answers_.Seen().back().text,
              "Vezirir.txt is damaged: line 2: at least 4 different right answers are needed.");
    // Removing the file checks the other failure path, which has its own message.
    QFile::remove(folder_.File("Vezirir.txt"));
    w.SetUpForm();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(answers_.Seen().back().text, "Vezirir.txt is missing from the program folder.");
    EXPECT_FALSE(Mission().isVisible());
}

TEST_F(VezirirWindow, LaunchingAgainStartsAfresh)
{
    frmVezirir &w = TheWindow<frmVezirir>();
    w.SetUpForm();
    Mission().OkButton().click();
    StepTimers(30);
    // The timer count after a running game is kept, so a second SetUpForm must not leave extra
    // timers once OK restarts motion.
    const int running = ActiveStepTimers();
    w.SetUpForm();
    EXPECT_FALSE(w.MotionRunning());
    Mission().OkButton().click();
    EXPECT_EQ(ActiveStepTimers(), running);
    EXPECT_EQ(w.Game().Score(), 0);
    w.close();
    EXPECT_FALSE(w.MotionRunning());
    EXPECT_FALSE(Mission().isVisible());
}
