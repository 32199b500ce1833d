/*
 * Tests the puzzle windows (Towers of Hanoi, N-Queens, No More Squares, the N-Puzzle and the
 * Gibberish typing puzzle) by driving their test accessors the way clicks and drags do. The
 * PuzzleWindow fixture replaces the clock with now_, so tests move time by hand while held timers
 * advance only through StepTimers. Yes/no questions get answer_, other dialogs get OK, and
 * answerText_ is returned wherever text is asked for. Helpers open a window at a chosen size and
 * wait for the setup tick or glide a click starts, so each assertion sees the finished state. The
 * tests check praise, follow-up questions, hall-of-fame entries, refused moves and behaviour while
 * closing.
 */
#include "common/dialogs.h"
#include "common/frmHallOfFame.h"
#include "common/halloffame.h"
#include "platform/activitywindow_ui.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "common/settings.h"
#include "puzzles/frmGibberish.h"
#include "puzzles/frmHanoi.h"
#include "puzzles/frmNPuzzle.h"
#include "puzzles/frmNQueens.h"
#include "puzzles/frmNoMoreSquares.h"
#include "shell/activities_ui.h"
#include "shell/launcher.h"
#include "tests/puzzles/debruijn.h"
#include "tests/support/testsupport.h"

#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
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
        // Every clock read in the windows returns now_ until TearDown.
        SetClockSourceForTests([this] { return now_; });
    }
    void TearDown() override
    {
        // An empty function restores the normal clock, so later tests are not left on this
        // fixture's time.
        SetClockSourceForTests({});
    }
    std::vector<QString> Texts() const { return MessagesSeen(answers_); }

    HeldTimers held_;
    TempAppFolder folder_;
    // By default, questions such as "try the next size?" are declined.
    int answer_ = idNo;
    QString answerText_ = "Tester"; // names and file names asked for
    // Only yes/no requests get answer_; everything else gets idOK together with answerText_.
    ScopedDialogResponder answers_{[this](const DialogRequest &r) {
        DialogAnswer a;
        a.code = r.buttons == mbYesNo ? answer_ : idOK;
        a.text = answerText_;
        return a;
    }};
    HallsOfFameCloser closer_;
    // Tests add seconds to this to make the timing labels move.
    double now_ = 1000;
};

// A click on a peg, then the glide it starts played to its end.
void ClickAndGlide(frmHanoi &w, int peg)
{
    w.PegClicked(peg);
    // Waits at most 100 timer steps for the glide to finish.
    ASSERT_TRUE(StepUntil([&] { return !w.Gliding(); }, 100));
}
// The first click lifts the top disk from peg from, and the second puts it on peg to.
void Move(frmHanoi &w, int from, int to)
{
    ClickAndGlide(w, from);
    ClickAndGlide(w, to);
}

frmHanoi &OpenHanoi(int disks)
{
    frmHanoi &w = TheWindow<frmHanoi>();
    w.SetUpTowers();
    // One disk is the list's first entry and is already built, so only other sizes need the change
    // and its setup tick.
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
    EXPECT_TRUE(IsActivityRegistered("frmNQueens.SetUpForm"));
    EXPECT_TRUE(IsActivityRegistered("frmNPuzzle.SetUpForm"));
    EXPECT_TRUE(IsActivityRegistered("frmGibberish.Start"));
    EXPECT_TRUE(IsActivityRegistered("frmNoMoreSquares.SetUpForm"));
}

// With one disk, the clock waits for the first click. Solving brings praise and an offer of 2
// disks but no hall-of-fame entry, and after a No the puzzle stays ended, so further clicks start
// no glide.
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
    // 61.7 seconds show as "1:01", because the label drops the fraction of a second.
    now_ += 61.7;
    ClickAndGlide(w, 1);
    EXPECT_EQ(w.TimeLabel().text(), "Time: 1:01");
    // With the first move, 0 to 1, made above, these complete the three-move solution for two
    // disks. now_ does not move again, so the hall records "1:01".
    Move(w, 0, 2);
    Move(w, 1, 2);
    EXPECT_FALSE(w.ClockRunning());
    EXPECT_TRUE(HallHasEntry("Towers of Hanoi: 2 disks", "1:01"));
    const std::vector<QString> texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(PraiseTexts().contains(texts[0]));
    EXPECT_EQ(texts.back(), "Would you like to try 3 disks?");
    // The Yes answer queues a setup tick, and only that tick builds the three disks.
    StepTimers(); // yes: the setup tick builds three disks
    EXPECT_EQ(w.NumberList().currentText(), "3");
    EXPECT_EQ(w.Towers().Peg(0).size(), 3u);
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(w.TimeLabel().text(), "Time: 0:00");
    w.close();
}

// Disks are numbered from the smallest, 0. Dropping disk 1 on disk 0 is refused: HanoiRefusal is
// shown and disk 1 stays lifted until a legal peg is clicked.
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

// Clicks during a glide are not acted on at once. Only the last one (peg 1) is carried out when
// the glide ends, and Held() < 0 means no disk is lifted.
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

// Closing stops the glide and its timers, so stepping on produces no praise or question.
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

namespace {
// Drags queen i onto a square the way the mouse does.
void DragQueenTo(frmNQueens &w, int queen, int column, int row)
{
    w.GrabQueen(queen);
    w.MoveGrabbedQueen(w.BoardLeft() + column * w.SquareSize() + 60, 300 + row * w.SquareSize() + 60);
    w.ReleaseQueen();
}

frmNQueens &OpenQueens(int n)
{
    frmNQueens &w = TheWindow<frmNQueens>();
    w.SetUpForm();
    if (n != QueensMin) {
        // The list starts at QueensMin, and the waiting loop allows up to 5 steps for the pending
        // setup.
        w.NumberList().setCurrentIndex(n - QueensMin);
        EXPECT_TRUE(StepUntil([&] { return !w.SetupPending(); }, 5));
    }
    return w;
}

// One solution of n queens by backtracking, column per row.
bool SolveQueens(int n, std::vector<int> &columns)
{
    const int row = static_cast<int>(columns.size());
    if (row == n)
        return true;
    for (int c = 0; c < n; ++c) {
        bool free = true;
        for (int r = 0; r < row && free; ++r)
            free = columns[r] != c && std::abs(columns[r] - c) != row - r;
        if (!free)
            continue;
        columns.push_back(c);
        if (SolveQueens(n, columns))
            return true;
        columns.pop_back();
    }
    return false;
}
} // namespace

// Queen i goes to row i. After the Yes, the board is rebuilt for 5 queens with none placed, and
// the window is resized to match.
TEST_F(PuzzleWindow, QueensFourSolvedPraisesAndOffersFive)
{
    answer_ = idYes;
    frmNQueens &w = OpenQueens(4);
    EXPECT_EQ(w.windowTitle(), "The N-Queens Problem");
    EXPECT_EQ(w.NumberList().count(), 17);
    EXPECT_EQ(w.NumberList().currentText(), "4");
    EXPECT_EQ(w.SquareSize(), 660);
    EXPECT_DOUBLE_EQ(w.QueenTop(2), 300 + 660 * 2 + 60);
    DragQueenTo(w, 0, 1, 0);
    DragQueenTo(w, 1, 3, 1);
    DragQueenTo(w, 2, 0, 2);
    EXPECT_TRUE(Texts().empty());
    DragQueenTo(w, 3, 2, 3);
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(PraiseTexts().contains(texts[0]));
    EXPECT_EQ(texts[1], "Would you like to try 5 queens?");
    ASSERT_TRUE(StepUntil([&] { return !w.SetupPending(); }, 5));
    EXPECT_EQ(w.Board().N(), 5);
    EXPECT_EQ(w.Board().PlacedCount(), 0);
    EXPECT_EQ(w.width(), Px(6705 - 120));
    w.close();
}

// A drop on a taken square sends queen 4 home: one square to the left of the board, in row 4. A
// queen taken off the board and dropped beside it stays where it fell and no longer counts as
// placed.
TEST_F(PuzzleWindow, QueensDropOnATakenSquareGoesHomeAndOffTheBoardStays)
{
    frmNQueens &w = OpenQueens(6);
    DragQueenTo(w, 0, 2, 2);
    DragQueenTo(w, 4, 2, 2);
    EXPECT_EQ(w.Board().QueenAt(2, 2), 0);
    int c = 0, r = 0;
    EXPECT_FALSE(w.Board().SquareOf(4, c, r));
    EXPECT_DOUBLE_EQ(w.QueenTop(4), 300 + 660 * 4 + 60);
    EXPECT_DOUBLE_EQ(w.QueenLeft(4), w.BoardLeft() - 660 + 60);
    // Taken up from the board and let go beside it: off the board, where it fell.
    w.GrabQueen(0);
    w.MoveGrabbedQueen(60, 120);
    w.ReleaseQueen();
    EXPECT_EQ(w.Board().PlacedCount(), 0);
    EXPECT_DOUBLE_EQ(w.QueenLeft(0), 60);
    EXPECT_DOUBLE_EQ(w.QueenTop(0), 120);
    EXPECT_TRUE(Texts().empty());
    w.close();
}

// At 20 queens the squares shrink to 360. Solving gives praise but asks no question about a next
// size.
TEST_F(PuzzleWindow, QueensTwentySolvedPraisesWithoutAQuestion)
{
    frmNQueens &w = OpenQueens(20);
    EXPECT_EQ(w.SquareSize(), 360);
    std::vector<int> columns;
    ASSERT_TRUE(SolveQueens(20, columns));
    for (int row = 0; row < 20; ++row)
        DragQueenTo(w, row, columns[row], row);
    EXPECT_TRUE(w.Board().Solved());
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(PraiseTexts().contains(texts[0]));
    w.close();
}

TEST_F(PuzzleWindow, QueensEscapeCloses)
{
    frmNQueens &w = OpenQueens(4);
    w.LinesBox().setChecked(true);
    w.SquaresBox().setChecked(true);
    DragQueenTo(w, 0, 0, 0);
    DragQueenTo(w, 1, 3, 3);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The counters read: sticks removed, then squares remaining of sizes 1 to 4, then the total (16 +
// 9 + 4 + 1 = 30). Taking away the top-left horizontal stick breaks one square of each size,
// leaving 15, 8, 3, 0 and 26. The nine named sticks leave no squares, which brings one message;
// Restore resets everything.
TEST_F(PuzzleWindow, NoMoreSquaresCountsFollowTheSticksAndRestoreResetsThem)
{
    frmNoMoreSquares &w = TheWindow<frmNoMoreSquares>();
    w.SetUpForm();
    auto counters = [&] {
        QStringList texts{w.RemovedLabel().text()};
        for (int i = 0; i < 5; ++i)
            texts << w.RemainingLabel(i).text();
        return texts.join(' ');
    };
    EXPECT_EQ(counters(), "0 16 9 4 1 30");
    QTest::mouseClick(&w.ClickArea(StickKind::Horizontal, 0), Qt::LeftButton);
    EXPECT_EQ(counters(), "1 15 8 3 0 26");
    QTest::mouseClick(&w.ClickArea(StickKind::Horizontal, 0), Qt::LeftButton);
    EXPECT_EQ(counters(), "0 16 9 4 1 30") << "a click on the empty place puts the stick back";
    // ParseStick turns names such as "H1" or "V11" into a kind and an index.
    for (const char *name : {"H1", "H4", "H6", "H7", "H9", "H10", "H12", "H15", "V11"}) {
        StickKind kind;
        int index;
        ASSERT_TRUE(ParseStick(name, kind, index));
        w.StickClicked(kind, index);
    }
    EXPECT_EQ(counters(), "9 0 0 0 0 0");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "You did it!  Nine sticks gone, and not one square left!");
    w.StickClicked(StickKind::Vertical, 0); // still none: no second message
    EXPECT_EQ(Texts().size(), 1u);
    w.RestoreButton().click();
    EXPECT_EQ(counters(), "0 16 9 4 1 30");
    EXPECT_TRUE(w.Grid().Present(StickKind::Vertical, 0));
    w.CloseButton().click();
    EXPECT_FALSE(w.isVisible());
}

// The window opens as a scrambled 3 × 3 board of numbers. Each size option starts a new scrambled
// board, here seven tiles of Px(855) across.
TEST_F(PuzzleWindow, NPuzzleOpensScrambledAndEverySizeStartsAfresh)
{
    frmNPuzzle &w = TheWindow<frmNPuzzle>();
    w.SetUpForm();
    EXPECT_TRUE(w.SizeOption(3).isChecked());
    EXPECT_TRUE(w.NumbersOption().isChecked());
    EXPECT_FALSE(w.SelectButton().isEnabled());
    EXPECT_FALSE(w.MissingLabel().isVisible());
    EXPECT_EQ(w.Board().N(), 3);
    EXPECT_FALSE(w.Board().Solved());
    w.SizeOption(7).click();
    EXPECT_EQ(w.Board().N(), 7);
    EXPECT_FALSE(w.Board().Solved());
    EXPECT_EQ(w.BoardView().width(), 7 * Px(855));
    // A click on the gap, or off its row and column, does nothing.
    NPuzzleBoard before = w.Board();
    w.PlaceClicked(before.GapX(), before.GapY());
    // One step along both axes puts the click off the gap's row and column.
    w.PlaceClicked((before.GapX() + 1) % 7, (before.GapY() + 1) % 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(w.Board().TileAt(x, y), before.TileAt(x, y));
    w.CloseButton().click();
    EXPECT_FALSE(w.isVisible());
}

// With the picture, each of the 4 × 4 tiles is Px(1500). After the solving click, the picture is
// revealed one tile per timer step, from 5 after five steps to all 16. Clicks are ignored during
// the reveal, and Scramble stops it.
TEST_F(PuzzleWindow, NPuzzleSolvedPictureAppearsTileByTile)
{
    ASSERT_TRUE(folder_.CopyContent("NPuzzle.png"));
    frmNPuzzle &w = TheWindow<frmNPuzzle>();
    w.SetUpForm();
    w.SizeOption(4).click();
    w.PictureOption().click();
    EXPECT_TRUE(w.SelectButton().isEnabled());
    EXPECT_TRUE(w.MissingLabel().isVisible());
    ASSERT_FALSE(w.Picture().isNull());
    EXPECT_EQ(w.Picture().width(), 4 * Px(1500));
    // One push from solved, then the click that solves it.
    w.BoardForTests().SetSolved(4);
    w.BoardForTests().PushSquareTowardsOpen(3, 1);
    w.PlaceClicked(3, 3);
    ASSERT_TRUE(w.Board().Solved());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(PraiseTexts().contains(Texts()[0]));
    ASSERT_TRUE(w.Revealing());
    StepTimers(5);
    EXPECT_EQ(w.Revealed(), 5);
    w.PlaceClicked(3, 2); // ignored while the picture shows itself
    EXPECT_TRUE(w.Board().Solved());
    ASSERT_TRUE(StepUntil([&] { return !w.Revealing(); }, 20));
    EXPECT_EQ(w.Revealed(), 16);
    // Scramble during a reveal stops it.
    w.BoardForTests().SetSolved(4);
    w.BoardForTests().PushSquareTowardsOpen(3, 2);
    w.ScrambleButton().click();
    w.BoardForTests().SetSolved(4);
    w.BoardForTests().PushSquareTowardsOpen(2, 3);
    w.PlaceClicked(3, 3);
    ASSERT_TRUE(w.Revealing());
    w.ScrambleButton().click();
    EXPECT_FALSE(w.Revealing());
    EXPECT_FALSE(w.Board().Solved());
    w.close();
}

// A missing picture gives a message and leaves the picture null. The name typed for Select is
// saved even when it cannot load. With the answer "cancel", no new message appears and the setting
// stays as it was.
TEST_F(PuzzleWindow, NPuzzleUnreadablePictureSaysSoAndShowsNumbers)
{
    frmNPuzzle &w = TheWindow<frmNPuzzle>();
    w.SetUpForm();
    answerText_ = folder_.File("missing.png");
    w.PictureOption().click(); // NPuzzle.png is not in the test's folder
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "Could not load the picture " + folder_.File("NPuzzle.png") + ".");
    EXPECT_TRUE(w.Picture().isNull());
    w.SelectButton().click(); // the answer names another missing file
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[1], "Could not load the picture " + folder_.File("missing.png") + ".");
    EXPECT_EQ(ReadSetting("NPuzzlePicture", QString()), folder_.File("missing.png"));
    answerText_ = "cancel";
    w.SelectButton().click();
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_EQ(ReadSetting("NPuzzlePicture", QString()), folder_.File("missing.png"));
    w.close();
}


// Level 1 uses the symbols A and B with 2-letter words. Typed letters are shown in upper case, and
// Return adds nothing. The fourth letter completes a solution, and the Yes answer moves to level 2
// with an empty box.
TEST_F(PuzzleWindow, GibberishTypedSolutionAdvancesALevel)
{
    answer_ = idYes;
    frmGibberish &w = TheWindow<frmGibberish>();
    w.Start();
    EXPECT_EQ(w.LevelList().count(), 28);
    EXPECT_EQ(w.SymbolsLabel().text(), "AB");
    EXPECT_EQ(w.WordsLabel().text(), "2-letter words");
    EXPECT_FALSE(w.StatsBox(0).isVisible());
    w.StatsButton().click();
    EXPECT_TRUE(w.StatsBox(3).isVisible());
    EXPECT_EQ(w.StatsButton().text(), "Hide Stats");
    QTest::keyClicks(&w.TypingBox(), "aab");
    QTest::keyClick(&w.TypingBox(), Qt::Key_Return);
    EXPECT_EQ(w.TypingBox().toPlainText(), "AAB");
    EXPECT_EQ(w.StatsBox(1).toPlainText(), "BA BB ");
    EXPECT_TRUE(Texts().empty());
    QTest::keyClicks(&w.TypingBox(), "b");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(Texts()[0].endsWith("  Would you like to advance to level 2?"));
    EXPECT_EQ(w.LevelList().currentText(), "2");
    EXPECT_EQ(w.WordsLabel().text(), "3-letter words");
    EXPECT_TRUE(w.TypingBox().toPlainText().isEmpty());
    w.StatsButton().click();
    EXPECT_FALSE(w.StatsBox(3).isVisible());
    w.ExitButton().click();
    EXPECT_FALSE(w.isVisible());
}

// A full box discards further letters but still takes Backspace. "AABB" solves level 1, and the
// default No keeps both the level and the text.
TEST_F(PuzzleWindow, GibberishFullBoxStillTakesBackspace)
{
    frmGibberish &w = TheWindow<frmGibberish>();
    w.Start();
    QTest::keyClicks(&w.TypingBox(), "abab");
    EXPECT_EQ(w.Analysis().duplicates, "AB\r\nBA\r\n");
    QTest::keyClicks(&w.TypingBox(), "b");
    EXPECT_EQ(w.TypingBox().toPlainText(), "ABAB") << "full: letters are discarded";
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w.TypingBox(), Qt::Key_Backspace);
    EXPECT_EQ(w.TypingBox().toPlainText(), "A");
    QTest::keyClicks(&w.TypingBox(), "abb");
    EXPECT_EQ(w.TypingBox().toPlainText(), "AABB");
    ASSERT_EQ(Texts().size(), 1u); // No: the solved text stays
    EXPECT_EQ(w.LevelList().currentText(), "1");
    EXPECT_EQ(w.TypingBox().toPlainText(), "AABB");
    w.close();
}

// The pasted text loses everything that is not a letter and is cut to the box's four letters. It
// is analysed once, so one question is asked.
TEST_F(PuzzleWindow, GibberishLongPasteIsCutAndAnalysedOnce)
{
    frmGibberish &w = TheWindow<frmGibberish>();
    w.Start();
    QMimeData data;
    data.setText("aab\r\nbabab");
    const int before = w.Analyses();
    w.TypingBox().insertFromMimeDataForTests(&data);
    EXPECT_EQ(w.TypingBox().toPlainText(), "AABB");
    EXPECT_EQ(w.Analyses(), before + 1);
    EXPECT_EQ(Texts().size(), 1u) << "one question";
    w.close();
}

// Level 28 wants 8-letter words, and the De Bruijn sequence over A and B solves it. The Yes then
// finds no level 29, shows GibberishNoLevel29 and starts again at level 1.
TEST_F(PuzzleWindow, GibberishLevel28SolvedAndYesGoesBackToLevel1)
{
    answer_ = idYes;
    frmGibberish &w = TheWindow<frmGibberish>();
    w.Start();
    w.LevelList().setCurrentIndex(27);
    EXPECT_EQ(w.WordsLabel().text(), "8-letter words");
    w.TypingBox().insertPlainText(DeBruijn("AB", 8));
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].endsWith("  Would you like to advance to level 29?"));
    EXPECT_EQ(texts[1], GibberishNoLevel29);
    EXPECT_EQ(w.LevelList().currentText(), "1");
    EXPECT_EQ(w.WordsLabel().text(), "2-letter words");
    w.close();
}
