#include "action/blockboard.h"
#include "action/blocklevels.h"
#include "action/frmViroBlocks.h"
#include "action/frmVudStartup.h"
#include "action/frmVudTutorial.h"
#include "common/dialogs.h"
#include "common/files.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace vud;

namespace {
// Held timers, a folder with the shipped levels, every question answered
// with `answer`, and a driver that acts whenever the program waits: the
// windows are modal, so the test's steps run from inside their loops.
class VudWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterActivities_action();
        SeedRandom(5);
        ASSERT_TRUE(folder_.CopyContent(LevelFileName));
        driver_.setInterval(0);
        connect(&driver_);
    }
    void TearDown() override
    {
        driver_.stop();
        Tutorial().close();
        Game().close();
        Startup().close();
    }
    void connect(QTimer *timer)
    {
        QObject::connect(timer, &QTimer::timeout, [this] {
            if (acting_ || pending_ || !step_)
                return;
            acting_ = true;
            // A step may clear itself: it runs from a copy that outlives it.
            const std::function<void()> step = step_;
            step();
            acting_ = false;
        });
    }
    // Runs `step` from the event loop, again and again, until it clears itself.
    void Drive(std::function<void()> step)
    {
        step_ = std::move(step);
        driver_.start();
    }
    static frmVudStartup &Startup() { return TheWindow<frmVudStartup>(); }
    static frmViroBlocks &Game() { return TheWindow<frmViroBlocks>(); }
    static frmVudTutorial &Tutorial() { return TheWindow<frmVudTutorial>(); }
    // Posts an action, so that a modal window it opens does not block the
    // driver; the driver waits until it has begun.
    void Soon(std::function<void()> action)
    {
        pending_ = true;
        QTimer::singleShot(0, &Game(), [this, action = std::move(action)] {
            pending_ = false;
            action();
        });
    }

    HeldTimers held_;
    TempAppFolder folder_;
    int answer_ = idOK;
    ScopedDialogResponder answers_{[this](const DialogRequest &) { return DialogAnswer{answer_, QString()}; }};
    QTimer driver_;
    std::function<void()> step_;
    bool acting_ = false;
    bool pending_ = false;
};

void Press(frmViroBlocks &w, int key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        w.PressKey(key);
}
} // namespace

// The first tutorial level from the menu: its explanation, a few ticks, the
// right arrow a few times, and the second level follows.
TEST_F(VudWindows, TutorialLevelOnePlayedByKeysAndTicks)
{
    QString passedMessage;
    int explanations = 0;
    Drive([&] {
        if (Tutorial().isVisible()) {
            ++explanations;
            EXPECT_EQ(Tutorial().HeaderLabel().text(), explanations == 1 ? "Treasure" : "Enemy");
            Soon([] { Tutorial().OkButton().click(); });
            return;
        }
        if (!Game().isVisible()) {
            if (Startup().isVisible() && explanations == 0)
                Soon([] { Startup().TutorialButton().click(); });
            return;
        }
        if (LevelNumber == 1 && passedMessage.isEmpty()) {
            EXPECT_EQ(Game().LevelLabel().text(), "Tutorial Level 1");
            EXPECT_FALSE(Game().LivesLabel().isVisible());
            StepTimers(3);
            EXPECT_EQ(Game().Game().LevelOutcome(), Playing);
            Press(Game(), Qt::Key_Right, 4);
            EXPECT_EQ(Game().Game().LevelOutcome(), Playing);
            Game().PressKey(Qt::Key_Right);
            passedMessage = Game().MessageLabel().text();
        } else if (LevelNumber == 2) {
            // Level 2 is on: closing its window ends the series.
            step_ = nullptr;
            Soon([] {
                Game().close();
                QTimer::singleShot(0, [] { Startup().close(); });
            });
        }
    });
    ASSERT_EQ(LaunchCaption("Vud's Blocks", "Action Games").kind, LaunchPlan::Kind::Activity);
    EXPECT_EQ(passedMessage, "Good job, Vud!");
    EXPECT_EQ(explanations, 2);
    EXPECT_EQ(LevelNumber, 2);
    EXPECT_FALSE(Startup().isVisible());
}

// Drawing a level, choosing Vud's square and passing the test play saves
// it as custom level 1 in a folder without a custom file.
TEST_F(VudWindows, CreatingAndProvingACustomLevelSavesIt)
{
    ASSERT_FALSE(QFile::exists(folder_.File(CustomFileName)));
    enum { Start, Edit, Test, Over } stage = Start;
    Drive([&] {
        switch (stage) {
        case Start:
            if (Startup().isVisible()) {
                EXPECT_EQ(Startup().LevelList().count(), 20);
                stage = Edit;
                Soon([] { Startup().CreateButton().click(); });
            }
            return;
        case Edit:
            if (!Game().isVisible() || !Game().Editing())
                return;
            EXPECT_FALSE(Game().LevelLabel().isVisible());
            // A Treasure at (20, 11), an Enemy House right-clicked away again.
            Game().PressMouse(frmViroBlocks::PictureCentre(Treasure));
            EXPECT_EQ(Game().SelectedBlock(), Treasure);
            Game().PressMouse(frmViroBlocks::SquareCentre(20, 11));
            Game().PressMouse(frmViroBlocks::PictureCentre(EnemyHouse));
            Game().PressMouse(frmViroBlocks::SquareCentre(5, 5));
            EXPECT_EQ(Game().Game().At(5, 5), EnemyHouse);
            Game().PressMouse(frmViroBlocks::SquareCentre(5, 5), Qt::RightButton);
            EXPECT_EQ(Game().Game().At(5, 5), Empty);
            Game().DoneButton().click();
            Game().PressMouse(frmViroBlocks::SquareCentre(18, 11));
            EXPECT_EQ(NewLevelText, "2+4+)");
            stage = Test;
            return;
        case Test:
            if (!Game().isVisible() || Game().Editing())
                return;
            EXPECT_EQ(Game().LevelLabel().text(), "Testing Level");
            EXPECT_FALSE(Game().LivesLabel().isVisible());
            Press(Game(), Qt::Key_Right, 2);
            stage = Over;
            return;
        case Over:
            if (!Game().isVisible()) {
                step_ = nullptr;
                Soon([] { Startup().close(); });
            }
            return;
        }
    });
    Startup().SetUpForm();
    const std::vector<QString> seen = MessagesSeen(answers_);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Would you like instructions on creating a new level?");
    EXPECT_EQ(seen.back(), "You passed!  Your level has been saved as Custom Level 1.");
    const auto bytes = ReadWholeFile(folder_.File(CustomFileName));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray("C0012+4+)\r\n"));
}

// Passing regular level 10 gives a Vud: level 11 starts with six.
TEST_F(VudWindows, AfterLevelTenLevelElevenHasSixViro)
{
    QString livesAt11;
    Drive([&] {
        if (!Game().isVisible()) {
            if (Startup().isVisible() && livesAt11.isEmpty() && LevelNumber != 10) {
                Startup().SetList().setCurrentRow(1);
                Startup().LevelList().setCurrentRow(9);
                LevelNumber = 10;
                Soon([] { Startup().StartPlayingButton().click(); });
            }
            return;
        }
        if (LevelNumber == 10) {
            EXPECT_EQ(Game().LivesLabel().text(), "x 5");
            Game().PressKey(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        } else if (LevelNumber == 11 && livesAt11.isEmpty()) {
            livesAt11 = Game().LivesLabel().text();
            EXPECT_EQ(Game().LevelLabel().text(), "Regular Level 11");
            step_ = nullptr;
            Soon([] {
                Game().close();
                QTimer::singleShot(0, [] { Startup().close(); });
            });
        }
    });
    Startup().SetUpForm();
    EXPECT_EQ(livesAt11, "x 6");
}

// The restart question stops the physics while it is open; a No goes on
// playing, a Yes restarts and costs a life.
TEST_F(VudWindows, QuestionsStopThePhysics)
{
    bool runningDuringQuestion = true;
    int restarts = 0;
    ScopedDialogResponder asked([&](const DialogRequest &r) {
        if (r.text.startsWith("Are you sure you want to restart"))
            runningDuringQuestion = Game().PhysicsRunning();
        return DialogAnswer{restarts == 0 ? idNo : idYes, QString()};
    });
    Drive([&] {
        if (!Game().isVisible())
            return;
        if (restarts == 0) {
            Game().PressKey(Qt::Key_R);
            EXPECT_TRUE(Game().PhysicsRunning()) << "No: the level goes on";
            EXPECT_EQ(Game().Game().LevelOutcome(), Playing);
            restarts = 1;
            Game().PressKey(Qt::Key_R);
            EXPECT_EQ(LevelOutcome, Restarted);
            step_ = nullptr;
            QTimer::singleShot(0, [] { Game().close(); });
        }
    });
    LevelSet = RegularSet;
    LevelNumber = 3;
    LivesLeft = 5;
    Startup().show();
    LevelSeries series = LevelSeries::Start(RegularSet, 3, 100);
    Game().PlayLevel();
    series.After(LevelOutcome);
    Startup().hide();
    EXPECT_FALSE(runningDuringQuestion);
    EXPECT_EQ(series.lives, 4);
}

TEST_F(VudWindows, MissingFilesAndNoCustomLevels)
{
    // No custom levels: an empty list, no Start Playing, and a word instead of a series.
    Drive([&] {
        if (!Startup().isVisible())
            return;
        Startup().SetList().setCurrentRow(2);
        EXPECT_EQ(Startup().LevelList().count(), 0);
        EXPECT_FALSE(Startup().StartPlayingButton().isEnabled());
        Startup().CustomButton().click();
        EXPECT_FALSE(Game().isVisible());
        step_ = nullptr;
        Soon([] { Startup().close(); });
    });
    LevelNumber = 1;
    Startup().SetUpForm();
    EXPECT_EQ(MessagesSeen(answers_).back(), NoCustomLevelsMessage);

    // Without BOBLEVEL.TXT nothing plays.
    QFile::remove(folder_.File(LevelFileName));
    Startup().SetUpForm();
    EXPECT_FALSE(Startup().isVisible());
    EXPECT_EQ(MessagesSeen(answers_).back(), MissingLevelFileMessage);
}
