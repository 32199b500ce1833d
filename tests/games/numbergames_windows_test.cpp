// Weights and Balances and Rediz Oradud in their windows: from the menu to
// the end of a game, with the timers stepped and the clock set by hand.
#include "common/dialogs.h"
#include "common/textutil.h"
#include "games/frmBalance.h"
#include "games/frmPrimeOrdeal.h"
#include "platform/random.h"
#include "platform/clock.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {
class NumberGameWindow : public ::testing::Test
{
protected:
    NumberGameWindow() { SetClockSourceForTests([this] { return now_; }); }
    ~NumberGameWindow() override { SetClockSourceForTests({}); }
    std::vector<QString> Texts() const { return MessagesSeen(answers_); }
    double now_ = 1000;
    HeldTimers held_;
    TempAppFolder folder_;
    ScopedDialogResponder answers_{[](const DialogRequest &) {
        DialogAnswer a;
        a.code = idOK;
        a.text = "Tester";
        return a;
    }};
    HallsOfFameCloser closer_;
};

TEST(NumberGameWindows, RegisteredWithTheMenu)
{
    RegisterActivities_games();
    for (const char *target : {"frmBalance.SetUpForm", "frmPrimeOrdeal.StartGame"})
        EXPECT_TRUE(IsActivityRegistered(target)) << target;
}

// Puts "Powers of 2" weights 1, 4 and 8 on the right dish: 13 balanced.
void BalanceThirteen(frmBalance &w)
{
    w.SetWeightForTests(13);
    for (int i : {0, 2, 3})
        w.DropWeight(i, w.DishDropPoint(1));
    ASSERT_EQ(w.TargetTilt(), 0);
}

TEST_F(NumberGameWindow, BalanceScoresOnceAndTheClockWaitsWhileItIsHandled)
{
    frmBalance &w = TheWindow<frmBalance>();
    w.SetUpForm();
    EXPECT_EQ(w.LevelList().currentText(), "Powers of 2");
    EXPECT_TRUE(w.PracticeLabel().isVisible());
    w.StartButton().click();
    ASSERT_TRUE(w.Playing());
    EXPECT_EQ(w.StartButton().text(), "Quit Game");
    EXPECT_FALSE(w.LevelList().isVisible());
    ASSERT_TRUE(StepUntil([&] { return !w.Handling(); }, 20)) << "the first weight slides in";
    EXPECT_LE(w.Weight(), 5);
    BalanceThirteen(w);
    now_ += 6;
    ASSERT_TRUE(StepUntil([&] { return w.Handling(); }, 200));
    EXPECT_EQ(w.Score(), 21) << "13 + (30 - 6) / 3";
    EXPECT_EQ(w.Balances(), 1);

    // Inside the second after the balance: the clock runs out, a weight is
    // dragged off, the timer ticks. Nothing of it counts.
    now_ += 100;
    w.DropWeight(0, QPointF(100, 100));
    EXPECT_EQ(w.PlaceOf(0), 1) << "no drag while a balance is handled";
    StepTimers(3);
    EXPECT_TRUE(w.Playing()) << "the clock does not end the game inside the wait";
    EXPECT_EQ(w.Score(), 21);
    EXPECT_EQ(w.Weight(), 13);
    StepTimers(1);
    ASSERT_TRUE(StepUntil([&] { return !w.Handling(); }, 20));
    EXPECT_NE(w.Weight(), 13) << "a new weight after the wait";
    EXPECT_EQ(w.Score(), 21) << "the same weight never scores twice";
    EXPECT_EQ(w.Balances(), 1);
    EXPECT_EQ(w.TimeLabel().text(), "Time Left: 30") << "the new weight's clock starts afresh";
    EXPECT_TRUE(Texts().empty());

    // Its 30 seconds run out: the game ends with the score recorded.
    now_ += 31;
    StepTimers(1);
    EXPECT_FALSE(w.Playing());
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Your final score was 21.  "));
    EXPECT_TRUE(HallHasEntry("Weights and Balances: Powers of 2", "21"));
    EXPECT_EQ(w.LevelList().currentText(), "Powers of 3") << "the next level follows";
    EXPECT_EQ(w.StartButton().text(), "Start Game");
    w.close();
}

TEST_F(NumberGameWindow, BalanceQuitInsideTheWaitEndsTheGameOnce)
{
    frmBalance &w = TheWindow<frmBalance>();
    w.SetUpForm();
    w.StartButton().click();
    ASSERT_TRUE(StepUntil([&] { return !w.Handling(); }, 20));
    BalanceThirteen(w);
    ASSERT_TRUE(StepUntil([&] { return w.Handling(); }, 200));
    const int score = w.Score();
    w.StartButton().click(); // Quit Game inside the wait
    EXPECT_FALSE(w.Playing());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(HallHasEntry("Weights and Balances: Powers of 2", QString::number(score)));
    ASSERT_EQ(w.LevelList().currentText(), "Powers of 3");
    StepTimers(30);
    EXPECT_EQ(w.Balances(), 0);
    EXPECT_EQ(w.UsedCount(), 1) << "the old wait goes no further on the new level";
    EXPECT_EQ(Texts().size(), 1u);
    w.close();
}

TEST_F(NumberGameWindow, BalancePracticePraisesAndDropsFarAwayGoBackToTheTray)
{
    frmBalance &w = TheWindow<frmBalance>();
    w.SetUpForm();
    w.LevelList().setCurrentIndex(4); // Powers of 5
    ASSERT_TRUE(StepUntil([&] { return !w.Handling(); }, 20));
    w.SetWeightForTests(8);
    w.DropWeight(1, w.DishDropPoint(2));  // 5 on the outer right
    w.DropWeight(0, w.DishDropPoint(-2)); // 1 on the outer left
    EXPECT_EQ(w.TargetTilt(), 0);
    w.DropWeight(2, QPointF(8800, 200));
    EXPECT_EQ(w.PlaceOf(2), 0) << "far from every dish: back to the tray";
    // Dropped near its own dish and no other: back to the tray too.
    w.DropWeight(0, w.DishDropPoint(-2));
    EXPECT_EQ(w.PlaceOf(0), 0);
    w.DropWeight(0, w.DishDropPoint(-2));
    ASSERT_TRUE(StepUntil([&] { return w.Handling(); }, 200));
    EXPECT_EQ(Texts().size(), 1u) << "a praise";
    EXPECT_EQ(w.Score(), 0);
    w.close();
    StepTimers(10);
    EXPECT_EQ(w.Balances(), 1);
}

// ---- Rediz Oradud ----

TEST_F(NumberGameWindow, RedizRefusesNineThenBuildsItFromThreeTwice)
{
    frmPrimeOrdeal &w = TheWindow<frmPrimeOrdeal>();
    w.StartWithSequence({});
    w.Game().PutOnLine(25, 11000); // keeps the line from running empty
    w.Game().PutOnLine(3, 6000);
    w.Game().PutOnLine(9, 9000);
    w.DropPrimeBox(9000, 600);
    ASSERT_EQ(Texts(), std::vector<QString>{"Sorry, 9 isn't prime!"});
    EXPECT_EQ(w.ErrorsLabel().text(), "Errors allowed: 9");
    w.DropPrimeBox(6100, 700);
    EXPECT_EQ(w.ScoreLabel().text(), "Score: 3");
    w.CollectionClicked(0);
    w.CollectionClicked(0);
    StepTimers(1);
    EXPECT_EQ(w.Game().Product(), 3);
    StepTimers(1);
    EXPECT_EQ(w.ScoreLabel().text(), "Score: 12");
    EXPECT_EQ(w.Game().Line().size(), 1u) << "the 9 has gone; the 25 is left";
    EXPECT_TRUE(w.Game().Factors().empty());

    // A Clear during a glide stops it: the prime never joins the product.
    w.Game().PutOnLine(2, 9000);
    w.DropPrimeBox(9000, 600);
    w.CollectionClicked(0);
    QTimer::singleShot(0, &w.ClearButton(), &QPushButton::click);
    StepTimers(1);
    EXPECT_TRUE(w.Game().Factors().empty());
    EXPECT_TRUE(w.Playing());
    w.close();
    StepTimers(1);
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_TRUE(Texts()[1].startsWith("Game over!  Your score was 14.  "));
    EXPECT_TRUE(HallHasEntry("Rediz Oradud", "14"));
}

TEST_F(NumberGameWindow, RedizSortsTheCollectionInTwoTicks)
{
    frmPrimeOrdeal &w = TheWindow<frmPrimeOrdeal>();
    w.StartWithSequence({});
    w.Game().PutOnLine(25, 11000); // keeps the line from running empty
    for (int p : {5, 3, 2})
        w.Game().PutOnLine(p, 7000);
    w.DropPrimeBox(7000, 600);
    ASSERT_EQ(w.Game().Collection(), (std::vector<int>{5, 3, 2}));
    StepTimers(1);
    EXPECT_EQ(w.Game().Collection(), (std::vector<int>{3, 2, 5}));
    StepTimers(1);
    EXPECT_EQ(w.Game().Collection(), (std::vector<int>{2, 3, 5}));
    w.close();
    StepTimers(1);
}

TEST_F(NumberGameWindow, RedizEleventhErrorEndsTheGameWithItsRecord)
{
    frmPrimeOrdeal &w = TheWindow<frmPrimeOrdeal>();
    w.StartWithSequence({});
    w.Game().PutOnLine(25, 11000); // keeps the line from running empty
    w.Game().PutOnLine(7, 3000);
    w.DropPrimeBox(3000, 600);
    w.Game().PutOnLine(4, 5000);
    w.Game().PutOnLine(6, 5000);
    for (int i = 0; i < 5; ++i)
        w.DropPrimeBox(5000, 600); // two errors a drop
    EXPECT_EQ(w.Game().ErrorsAllowed(), 0);
    w.StartGame(); // launched again from the menu: the same game goes on
    EXPECT_EQ(w.Game().ErrorsAllowed(), 0);
    w.DropPrimeBox(5000, 600); // the 4 is the 11th error; the 6 is no longer judged
    EXPECT_FALSE(w.Playing());
    EXPECT_FALSE(w.IsShown());
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[10], "Sorry, 4 isn't prime!");
    EXPECT_TRUE(texts[11].startsWith("Game over!  Your score was 7.  "));
    EXPECT_TRUE(HallHasEntry("Rediz Oradud", "7"));
    StepTimers(3);
    EXPECT_EQ(Texts().size(), 12u) << "closing after the end adds nothing";
}

TEST_F(NumberGameWindow, RedizFromTheMenuRunsWithoutBlockingAndGrowsPastThreeRows)
{
    frmPrimeOrdeal &w = TheWindow<frmPrimeOrdeal>();
    w.StartGame(); // returns at once: the timer runs the game
    ASSERT_TRUE(w.Playing());
    ASSERT_TRUE(StepUntil([&] { return !w.Game().Line().empty(); }, 3));
    const int height = w.height();
    const int workTop = w.WorkLabel().y();
    int captured = 0;
    for (int p = 3; captured < 64; p += 2)
        if (IsPrime(p)) {
            w.Game().PutOnLine(p, 2000);
            w.DropPrimeBox(2000, 600);
            ++captured;
        }
    EXPECT_EQ(w.WorkLabel().y() - workTop, 36) << "540 twips down for the fourth row";
    EXPECT_EQ(w.height() - height, 36);
    w.close();
    StepTimers(1);
}
} // namespace

// Pictures for the documentation (only with QUILLORY_SCREENSHOT_DIR set).
TEST(ScreenshotsNumberGames, WeightsAndRediz)
{
    if (ScreenshotFolder().isEmpty())
        GTEST_SKIP() << "QUILLORY_SCREENSHOT_DIR not set";
    HeldTimers held;
    TempAppFolder folder;
    ScopedDialogResponder answers(AnswerEverything(idOK, "Tester"));
    HallsOfFameCloser closer;
    SeedRandom(16);

    // Powers of 5 in practice: 5 on the outer right and 1 on the outer left
    // against a weight the scale is still tipping toward.
    frmBalance &b = TheWindow<frmBalance>();
    b.SetUpForm();
    b.LevelList().setCurrentIndex(4);
    StepUntil([&] { return !b.Handling(); }, 20);
    b.SetWeightForTests(37);
    b.DropWeight(2, b.DishDropPoint(1));  // 25
    b.DropWeight(1, b.DishDropPoint(2));  // 5
    b.DropWeight(0, b.DishDropPoint(-1)); // 1
    StepTimers(3);
    SaveScreenshot(b, "weights-and-balances.png");
    b.close();

    // Rediz Oradud some way in: a collection of primes, numbers on the line
    // and 11 × 13 in the working area.
    frmPrimeOrdeal &r = TheWindow<frmPrimeOrdeal>();
    SeedRandom(16);
    r.StartWithSequence(CreateSequence(ProgramRandom()));
    for (int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97}) {
        r.Game().PutOnLine(p, 9000);
        r.DropPrimeBox(9000, 600);
    }
    StepTimers(250);
    r.CollectionClicked(4); // 11
    r.CollectionClicked(5); // 13
    StepTimers(2);
    SaveScreenshot(r, "rediz-oradud.png");
    r.close();
    StepTimers(1);
}
