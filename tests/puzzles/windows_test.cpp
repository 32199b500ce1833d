#include "common/dialogs.h"
#include "common/frmHallOfFame.h"
#include "common/halloffame.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "puzzles/frmHanoi.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Held window timers, a clock the test moves, a folder for the halls of
// fame, recorded dialogs (the player's name is "Tester", questions are
// answered by `answer_`) and a hand that closes the halls window.
class PuzzleWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetClockSourceForTests([this] { return now_; });
        closer_.setInterval(5);
        QObject::connect(&closer_, &QTimer::timeout, [] {
            frmHallOfFame &halls = TheWindow<frmHallOfFame>();
            if (halls.isVisible())
                halls.close();
        });
        closer_.start();
    }
    void TearDown() override
    {
        closer_.stop();
        SetClockSourceForTests({});
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const DialogRequest &r : answers_.Seen())
            if (r.kind == DialogRequest::Kind::Message)
                texts.push_back(r.text);
        return texts;
    }
    bool HallHas(const QString &category, const QString &score) const
    {
        for (const FameHall &h : TheWindow<frmHallOfFame>().Halls())
            if (h.category.trimmed() == category)
                for (const FameEntry &e : h.entries)
                    if (e.score.trimmed() == score && e.name == "Tester")
                        return true;
        return false;
    }

    HeldTimers held_;
    TempAppFolder folder_;
    int answer_ = idNo;
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        DialogAnswer a;
        a.code = r.buttons == mbYesNo ? answer_ : idOK;
        a.text = "Tester";
        return a;
    }};
    QTimer closer_;
    double now_ = 1000;
};

// A click on a peg, then the glide it starts played to its end.
void ClickAndGlide(frmHanoi &w, int peg)
{
    w.PegClicked(peg);
    ASSERT_TRUE(StepUntil([&] { return !w.Gliding(); }, 100));
}
void Move(frmHanoi &w, int from, int to)
{
    ClickAndGlide(w, from);
    ClickAndGlide(w, to);
}

frmHanoi &OpenHanoi(int disks)
{
    frmHanoi &w = TheWindow<frmHanoi>();
    w.SetUpTowers();
    if (disks != 1) {
        w.NumberList().setCurrentIndex(disks - 1);
        StepTimers(); // the setup tick rebuilds the towers
    }
    return w;
}
} // namespace

TEST(PuzzleWindows, RegisteredWithTheMenu)
{
    RegisterActivities_puzzles();
    EXPECT_TRUE(IsActivityRegistered("frmHanoi.SetUpTowers"));
}

TEST_F(PuzzleWindow, HanoiOneDiskPraisesAndAsksButRecordsNoTime)
{
    frmHanoi &w = OpenHanoi(1);
    EXPECT_EQ(w.NumberList().count(), 8);
    EXPECT_EQ(w.NumberList().currentText(), "1");
    EXPECT_EQ(w.TimeLabel().text(), "Time: 0:00");
    now_ += 30;
    StepTimers(3);
    EXPECT_EQ(w.TimeLabel().text(), "Time: 0:00") << "the clock waits for the first click";
    Move(w, 0, 2);
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(PraiseTexts().contains(texts[0]));
    EXPECT_EQ(texts[1], "Would you like to try 2 disks?");
    EXPECT_LT(FindFameHall(TheWindow<frmHallOfFame>().Halls(), "Towers of Hanoi: 1 disks"), 0);
    EXPECT_TRUE(w.Ended()) << "no keeps the puzzle ended";
    w.PegClicked(2);
    EXPECT_FALSE(w.Gliding());
    w.close();
}

TEST_F(PuzzleWindow, HanoiTwoDisksReachTheHallThenAskForThree)
{
    answer_ = idYes;
    frmHanoi &w = OpenHanoi(2);
    ASSERT_EQ(w.Towers().Disks(), 2);
    ClickAndGlide(w, 0); // the clock starts here
    now_ += 61.7;
    ClickAndGlide(w, 1);
    EXPECT_EQ(w.TimeLabel().text(), "Time: 1:01");
    Move(w, 0, 2);
    Move(w, 1, 2);
    EXPECT_FALSE(w.ClockRunning());
    EXPECT_TRUE(HallHas("Towers of Hanoi: 2 disks", "1:01"));
    const std::vector<QString> texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(PraiseTexts().contains(texts[0]));
    EXPECT_EQ(texts.back(), "Would you like to try 3 disks?");
    StepTimers(); // yes: the setup tick builds three disks
    EXPECT_EQ(w.NumberList().currentText(), "3");
    EXPECT_EQ(w.Towers().Peg(0).size(), 3u);
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(w.TimeLabel().text(), "Time: 0:00");
    w.close();
}

TEST_F(PuzzleWindow, HanoiRefusedDropKeepsTheDiskLifted)
{
    frmHanoi &w = OpenHanoi(3);
    Move(w, 0, 2);      // the smallest on the right
    ClickAndGlide(w, 0); // lift the middle one
    ASSERT_EQ(w.Towers().Held(), 1);
    w.PegClicked(2);
    EXPECT_FALSE(w.Gliding());
    EXPECT_EQ(w.Towers().Held(), 1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], HanoiRefusal);
    ClickAndGlide(w, 1);
    EXPECT_EQ(w.Towers().Peg(1), std::vector<int>{1});
    w.close();
}

TEST_F(PuzzleWindow, HanoiClickDuringAGlideWaitsForItsEnd)
{
    frmHanoi &w = OpenHanoi(2);
    w.PegClicked(0);
    StepTimers(2);
    ASSERT_TRUE(w.Gliding());
    w.PegClicked(2); // kept: the last click only
    w.PegClicked(1);
    EXPECT_EQ(w.Towers().Peg(1).size(), 0u);
    ASSERT_TRUE(StepUntil([&] { return !w.Gliding() && w.Towers().Held() < 0; }, 200));
    EXPECT_EQ(w.Towers().Peg(1), std::vector<int>{1});
    EXPECT_TRUE(w.Towers().Peg(2).empty());
    w.close();
}

TEST_F(PuzzleWindow, HanoiClosingMidGlideStopsEverything)
{
    frmHanoi &w = OpenHanoi(2);
    w.PegClicked(0);
    StepTimers();
    w.close();
    EXPECT_FALSE(w.Gliding());
    StepTimers(20);
    EXPECT_TRUE(Texts().empty());
}
