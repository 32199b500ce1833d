// The letter and sound activities' rules without a window.
#include "kids/letters.h"
#include "kids/sounds.h"
#include "platform/units.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
// The listed values in order, again and again.
RandomFn Script(std::vector<double> values)
{
    // The vector and the index sit in shared pointers, so every copy of the returned RandomFn
    // moves the same position forward. The modulo wraps back to the first value after the last
    // one, so {a, b} yields a, b, a, b, and so on.
    auto v = std::make_shared<std::vector<double>>(std::move(values));
    auto i = std::make_shared<std::size_t>(0);
    return [v, i] { return (*v)[(*i)++ % v->size()]; };
}

// The lowercase stages as a run shows them: stage and letter.
std::vector<std::pair<int, QChar>> LetterStages(const RandomFn &random)
{
    // A fresh pool for each call means the letters drawn for one seed never count as used for the
    // next. Entries are pushed in stage order, so shown lists stages from lowest to highest.
    LetterPool pool;
    std::vector<std::pair<int, QChar>> shown;
    // The bound is inclusive, so LowerCaseLastStage itself is visited. Stages of any other kind,
    // such as pictures or smileys, add nothing to shown.
    for (int stage = 0; stage <= LowerCaseLastStage; ++stage) {
        const StageKind kind = LowerCaseStageAt(stage).kind;
        if (kind == StageKind::EasyLetter)
            shown.push_back({stage, pool.EasyLetter(random)});
        else if (kind == StageKind::HardLetter)
            shown.push_back({stage, pool.HardLetter(random)});
    }
    return shown;
}
} // namespace

TEST(LowerCase, EasyLettersOnTheirStagesAndEveryLetterOnce)
{
    // These are the eleven stages expected to draw from the easy side. Every other letter stage is
    // expected to show a letter from HardLetters. With 26 letters in all, that means 15 hard
    // letters.
    const std::set<int> easyStages = {4, 5, 6, 7, 10, 11, 12, 21, 22, 26, 27};
    const QString hard = HardLetters;
    // The same checks run under three seeds, so the stage layout cannot depend on one lucky order
    // of draws.
    for (std::uint32_t seed : {1u, 2u, 77u}) {
        SeedRandom(seed);
        const auto shown = LetterStages(ProgramRandom());
        ASSERT_EQ(shown.size(), 26u);
        std::set<QChar> letters;
        for (const auto &[stage, letter] : shown) {
            ASSERT_FALSE(letter.isNull()) << stage;
            letters.insert(letter);
            // The two booleans must match. A stage in easyStages must show a letter outside
            // HardLetters, and any other stage must show one inside it.
            EXPECT_EQ(easyStages.count(stage) == 1, !hard.contains(letter)) << stage << " " << letter.toLatin1();
        }
        // shown has 26 entries and the set also has 26, so no letter repeats and the whole
        // alphabet appears once per run.
        EXPECT_EQ(letters.size(), 26u);
    }
    EXPECT_EQ(LowerCaseStageAt(3).smallPicture, "lioncub");
    EXPECT_EQ(LowerCaseStageAt(3).largePicture, "lion");
    EXPECT_EQ(LowerCaseStageAt(34).kind, StageKind::Smileys);
}

TEST(LowerCase, DrawsSkipUsedLettersAndStopWhenNoneIsLeft)
{
    // One pool serves every draw below, so letters taken by EasyLetter stay used for the later
    // HardLetter draws.
    LetterPool pool;
    // 0.0 names a (hard), 2/26 names c (easy).
    EXPECT_EQ(pool.EasyLetter(Script({0.0, 2.5 / 26})), QChar('c'));
    // c is now used, so both 2.5/26 values are passed over. 10.5/26 scaled by 26 is 10.5, which
    // lands on index 10, k.
    EXPECT_EQ(pool.EasyLetter(Script({2.5 / 26, 2.5 / 26, 10.5 / 26})), QChar('k'));
    EXPECT_TRUE(pool.Used('c'));
    // Only c and k are used, and both are easy, so all 15 hard letters are still free. Fifteen
    // draws succeed and the sixteenth finds none.
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(pool.HardLetter(ProgramRandom()).isNull());
    EXPECT_TRUE(pool.HardLetter(ProgramRandom()).isNull()); // no endless draw
}

TEST(LowerCase, EntryPathStartsAndSteps)
{
    const TwipPoint target{1000, 2000};
    const TwipPoint up = EntryStart(target, 5000, 0);    // a = pi/2: straight above
    // The start lies 5000 twips above the target: 1000 - 5000 = -4000, with the left edge
    // unchanged at 2000.
    EXPECT_NEAR(up.top, -4000, 1e-2);
    EXPECT_NEAR(up.left, 2000, 1e-2);
    const TwipPoint left = EntryStart(target, 5000, 0.5); // a = pi: straight left
    EXPECT_NEAR(left.top, 1000, 1e-2);
    // For straight left the top stays at 1000 and the left becomes 2000 - 5000 = -3000.
    EXPECT_NEAR(left.left, -3000, 1e-2);

    EntryPath path;
    // The expected values describe 40 equal steps with both ends included. Point 20 is halfway, at
    // top 400 / 2 = 200, and point 40 is the end, at left 800.
    path.Fill({0, 0}, {400, 800});
    ASSERT_EQ(path.AllPoints().size(), 41u);
    EXPECT_FLOAT_EQ(path.AllPoints()[20].top, 200);
    EXPECT_FLOAT_EQ(path.AllPoints()[40].left, 800);
}

TEST(LowerCase, RunWaitsThreeSecondsAfterThePathAndTakesOnlyTheShownKey)
{
    LowerCaseRun run;
    run.Start(ProgramRandom());
    float now = 100;
    // since gives the seconds from time t to the test's clock now, standing in for a real
    // elapsed-time source.
    auto since = [&now](float t) { return now - t; };
    run.BeginPath({0, 0}, {100, 100}, now);
    int moves = 0;
    // Each of 40 ticks, 0.05 s apart, is expected to report a move, while the stage is still 0.
    for (int i = 0; i < 40; ++i)
        moves += run.OnTick(now += 0.05f, since).moved;
    EXPECT_EQ(moves, 40);
    EXPECT_EQ(run.Stage(), 0);
    // The 41st tick reaches the last point and moves the run to stage 1, but the three-second wait
    // only starts now.
    EXPECT_FALSE(run.OnTick(now += 0.05f, since).stageDue); // the path has just ended
    EXPECT_EQ(run.Stage(), 1);
    EXPECT_TRUE(run.Ready());
    // 2.9 s after the path ended is short of three seconds. Adding 0.2 makes 3.1 s, which is past
    // it.
    EXPECT_FALSE(run.OnTick(now += 2.9f, since).stageDue);
    EXPECT_TRUE(run.OnTick(now += 0.2f, since).stageDue);
    // BeginStage returns a null letter for a stage that shows a picture instead.
    EXPECT_TRUE(run.BeginStage(ProgramRandom()).isNull()); // stage 1 is a picture
    EXPECT_FALSE(run.OnTick(now += 10, since).stageDue);   // not again while it is set up

    // On to stage 4, the first letter.
    for (int stage = 2; stage <= 4; ++stage) {
        // Each pass repeats the earlier pattern: a path, its 41 ticks, a wait of 3.1 s, then
        // BeginStage. After stage 4's BeginStage the run shows a letter.
        run.BeginPath({0, 0}, {1, 1}, now);
        for (int i = 0; i < 41; ++i)
            run.OnTick(now += 0.05f, since);
        ASSERT_TRUE(run.OnTick(now += 3.1f, since).stageDue);
        run.BeginStage(ProgramRandom());
    }
    ASSERT_EQ(run.Stage(), 4);
    const QChar letter = run.ShownLetter();
    ASSERT_TRUE(run.WaitingForKey());
    // k is picked when the letter is c, so the wrong key can never be the shown letter.
    EXPECT_FALSE(run.Key(letter == 'c' ? 'k' : 'c'));
    EXPECT_FALSE(run.Key(letter.toUpper())); // Shift with the letter
    EXPECT_TRUE(run.Key(letter));
    EXPECT_FALSE(run.Key(letter)); // one capital only
    EXPECT_FALSE(run.OnTick(now += 100, since).stageDue); // a letter stage waits for its key
}

TEST(LowerCase, ColoursAndTheSmileyShower)
{
    // The expected colours: blue at 0, dark green at 0.5, and magenta just below 1.
    EXPECT_EQ(LetterColor(0), 0x0000FFu);
    EXPECT_EQ(LetterColor(0.5), 0x008000u);
    EXPECT_EQ(LetterColor(0.9999), 0xFF00FFu);
    // Below 50 the size grows by one per step, from 8 at 0 to 57 at 49. It jumps to 62 at 50 and
    // reaches 312 at 100.
    EXPECT_EQ(ShowerSmileySize(0), 8);
    EXPECT_EQ(ShowerSmileySize(49), 57);
    EXPECT_EQ(ShowerSmileySize(50), 62);
    EXPECT_EQ(ShowerSmileySize(100), 312);

    const double W = 12000, H = 9000;
    // The lambda maps a size p to the pair (20p, 24p).
    const auto shower = MakeSmileyShower(W, H, [](double p) { return std::make_pair(p * 20, p * 24); }, ProgramRandom());
    // 101 smileys are expected, one for each r from 0 through 100.
    ASSERT_EQ(shower.size(), 101u);
    for (int r : {0, 37, 100}) {
        const ShowerSmiley &s = shower[r];
        // Each heads through the screen's centre at 1.3r + 10 twips a step.
        EXPECT_NEAR(std::hypot(s.dtop, s.dleft), 1.3 * r + 10, 1e-3);
        // cx and cy give the offset of the smiley's centre from the screen's centre. The expected
        // distance is 0.6 × 12000 = 7200 twips.
        const double cx = s.left + s.width / 2 - W / 2, cy = s.top + s.height / 2 - H / 2;
        EXPECT_NEAR(std::hypot(cx, cy), 0.6 * W, 1);
        // A negative dot product of the offset and the step means the motion points back toward
        // the centre.
        EXPECT_LT(cx * s.dleft + cy * s.dtop, 0); // toward the centre
    }
    // Smiley 3 is still at 2.0 and moving at 2.01, so it starts moving strictly after its time.
    EXPECT_FALSE(ShowerSmileyMoving(3, 2.0));
    EXPECT_TRUE(ShowerSmileyMoving(3, 2.01));
}

TEST(FindALetter, PicturesUpTo125PixelsAreDoubled)
{
    // 125 wide is doubled to 250 by 180. At 126 wide the picture keeps its size, as it does at 200
    // by 200.
    EXPECT_EQ(PictureShowSize(125, 90), std::make_pair(250, 180));
    EXPECT_EQ(PictureShowSize(126, 90), std::make_pair(126, 90));
    EXPECT_EQ(PictureShowSize(200, 200), std::make_pair(200, 200));
}

TEST(FindALetter, PictureListSkipsMissingFilesAndReportsEachOnce)
{
    TempAppFolder folder;
    // The list mixes surrounding spaces, a blank line, CRLF and a final bare LF. The expected
    // result trims the names, drops the blank line and keeps Quarters' capital.
    folder.Write("LetterPics.txt", "  apple \r\n\r\nQuarters\r\nbanana\r\nzebra\n");
    // quarters.txt does not count as a picture, and banana gets no file, so it should be reported.
    for (const char *name : {"apple.bmp", "Quarters.bmp", "zebra.bmp", "quarters.txt"})
        folder.Write(name, "x");
    const PictureList list = LoadPictureList(folder.Path());
    EXPECT_EQ(JoinedPictureList(list), "apple,Quarters,zebra");
    EXPECT_EQ(list.messages, QStringList{"Couldn't find letter pic file banana.bmp"});
    // A, Q and Z have pictures. Every other letter is listed in upper case.
    EXPECT_EQ(list.missingLetters, "BCDEFGHIJKLMNOPRSTUVWXY");

    // The values that miss are passed over, and the lowercase 'q' matches Quarters, so the match
    // ignores case.
    EXPECT_EQ(PickWord(list.names, 'q', Script({0.0, 0.9, 0.5})), "Quarters");
    // No name starts with B, so an empty string comes back rather than the draw looping forever.
    EXPECT_EQ(PickWord(list.names, 'B', ProgramRandom()), ""); // no endless draw

    // Without the list file there are no names, one message and all 26 letters missing.
    QFile::remove(folder.File("LetterPics.txt"));
    const PictureList none = LoadPictureList(folder.Path());
    EXPECT_TRUE(none.names.isEmpty());
    EXPECT_EQ(none.messages.size(), 1);
    EXPECT_EQ(none.missingLetters.size(), 26);
}

TEST(FindALetter, KeysFromSpaceToGoodJob)
{
    using A = FindLetterRun::Action;
    FindLetterRun run;
    // The string gives the letters without pictures, so only A and Z are left to show.
    run.Start("BCDEFGHIJKLMNOPQRSTUVWXY"); // pictures only for A and Z
    // Letters are ignored until Space starts the run.
    EXPECT_EQ(run.Key('A', 'a'), A::None);
    EXPECT_EQ(run.Key(' ', ' '), A::NextLetter);
    const QChar first = run.NextLetter(ProgramRandom());
    ASSERT_TRUE(first == 'A' || first == 'Z');
    // Typing the other remaining letter does not count as finding this one.
    EXPECT_EQ(run.Key(0, first == 'A' ? 'z' : 'a'), A::None);
    EXPECT_EQ(run.Key(0, first.toLower()), A::ShowPicture);
    run.PictureStarted();
    // Between PictureStarted and PictureShown every key is ignored.
    EXPECT_EQ(run.Key(0, first.toLower()), A::None); // while the word slides in
    run.PictureShown();
    // Once the picture is shown, any key moves on to the next letter.
    EXPECT_EQ(run.Key(0, 'x'), A::NextLetter);
    const QChar second = run.NextLetter(ProgramRandom());
    EXPECT_NE(second, first);
    EXPECT_EQ(run.Shown(), 2);
    // With both letters shown, the third draw is null and the run moves to GoodJob, where only
    // Escape (27) does anything.
    EXPECT_TRUE(run.NextLetter(ProgramRandom()).isNull());
    EXPECT_EQ(run.CurrentState(), FindLetterRun::State::GoodJob);
    EXPECT_EQ(run.Key(' ', ' '), A::None);
    EXPECT_EQ(run.Key(27, QChar(27)), A::Close);
}

TEST(FirstSound, OptionCaptions)
{
    struct Case {
        char letter;
        double u;
        const char *captions;
    };
    const Case cases[] = {
        {'Q', 0.0, "Qu K N"}, {'Q', 0.5, "K Qu N"}, {'Q', 0.99, "K N Qu"},
        {'A', 0.4, "E A L"},  {'X', 0.0, "X R M"},  {'N', 0.9, "Z O N"},
    };
    for (const Case &c : cases) {
        // If two words had the same letter, the loop would keep the last one.
        const FirstSoundWord *word = nullptr;
        for (const FirstSoundWord &w : FirstSoundWords())
            if (w.letter == QChar(c.letter))
                word = &w;
        ASSERT_NE(word, nullptr);
        const auto captions = SetOptionCaptions(*word, c.u);
        EXPECT_EQ(captions[0] + " " + captions[1] + " " + captions[2], c.captions) << c.letter;
    }
    EXPECT_EQ(CaptionLetter("Qu"), QChar('Q'));
    EXPECT_EQ(FirstSoundWords()[4].picture, "eggs");
    EXPECT_EQ(FirstSoundWords()[23].sound, "fox.wav");
}

TEST(FirstSound, SmileyPaths)
{
    const double T = 6000, L = 5000, W = 900, H = 1000, SW = 14400, SH = 10800;
    const auto straight = FlySmileyPath(0, T, L, W, H, SW, SH);
    // Top runs in a straight line from -H to T. At t = 0.99 it is -H × 0.01 + T × 0.99, and left
    // starts centred at (SW - W) / 2.
    ASSERT_EQ(straight.size(), 34u); // t = 0, 0.03, ..., 0.99
    EXPECT_FLOAT_EQ(straight[0].top, -H);
    EXPECT_FLOAT_EQ(straight[0].left, (SW - W) / 2);
    EXPECT_NEAR(straight.back().top, -H * 0.01 + T * 0.99, 0.01);
    // Path 1 starts with width and height swapped, at top -W and left -H. Path 2 starts just past
    // the right edge, at left SW.
    EXPECT_FLOAT_EQ(FlySmileyPath(1, T, L, W, H, SW, SH)[0].top, -W);
    EXPECT_FLOAT_EQ(FlySmileyPath(1, T, L, W, H, SW, SH)[0].left, -H);
    EXPECT_FLOAT_EQ(FlySmileyPath(2, T, L, W, H, SW, SH)[0].left, SW);

    for (int path = 3; path <= 6; ++path) {
        const auto spiral = FlySmileyPath(path, T, L, W, H, SW, SH);
        ASSERT_EQ(spiral.size(), 31u) << path;
        // Paths 3 and 4 start at angle 0 and paths 5 and 6 at pi, so the first left is L - 5400 or
        // L + 5400.
        const double start = path <= 4 ? 0 : Pi;
        EXPECT_NEAR(spiral[0].left, L - SH / 2 * std::cos(start), 0.01);
        EXPECT_NEAR(spiral.back().top, T, 0.01);
        EXPECT_NEAR(spiral.back().left, L, 0.01);
        // The second point turns by +0.3 (paths 3, 5) or -0.3 (4, 6).
        const double turn = path == 3 || path == 5 ? 0.3 : -0.3;
        // The radius at point 1 is SH / 2 - SH / 60 = 5400 - 180 = 5220. Thirty such steps would
        // bring it to zero, where the last point sits on (T, L).
        const double r = SH / 2 - SH / 60;
        EXPECT_NEAR(spiral[1].top, T - r * std::sin(start + turn), 0.01) << path;
    }
    // Path 7 is outside 0 to 6 and gives no points.
    EXPECT_TRUE(FlySmileyPath(7, T, L, W, H, SW, SH).empty());
}

TEST(FirstSound, RingStartsAboveTheCentreAndGoesClockwise)
{
    const double SW = 14400, SH = 10800, W = 900, H = 1200;
    // The positions are top-left corners, hence the subtraction of W / 2 and H / 2. The ring's
    // radius is SH / 3 = 3600.
    const auto ring = GoodJobRingTargets(SW, SH, W, H);
    ASSERT_EQ(ring.size(), 9u);
    EXPECT_NEAR(ring[0].left, SW / 2 - W / 2, 0.01);
    EXPECT_NEAR(ring[0].top, SH / 2 - SH / 3 - H / 2, 0.01);
    // Index 2 is a quarter turn from index 0, so each step is 45 degrees. Index 4 is straight
    // below, and index 8 is the centre itself.
    EXPECT_NEAR(ring[2].left, SW / 2 + SH / 3 - W / 2, 0.01); // right of the centre
    EXPECT_NEAR(ring[2].top, SH / 2 - H / 2, 0.01);
    EXPECT_GT(ring[1].left, ring[0].left);
    EXPECT_LT(ring[1].top, SH / 2 - H / 2);
    EXPECT_NEAR(ring[4].top, SH / 2 + SH / 3 - H / 2, 0.01);
    EXPECT_NEAR(ring[8].top, (SH - H) / 2, 0.01);
    EXPECT_NEAR(ring[8].left, (SW - W) / 2, 0.01);
}

TEST(FirstSound, EveryWordOnceAndARightAnswerCountsOnce)
{
    FirstSoundRun run;
    run.Start();
    std::set<int> seen;
    for (int i = 0; i < 26; ++i) {
        const int k = run.NextWord(ProgramRandom());
        ASSERT_GE(k, 0);
        seen.insert(k);
        const QChar right = FirstSoundWords()[k].letter;
        // others holds the wrong letters offered with the word, so its first entry is always a
        // wrong answer.
        const QChar wrong = FirstSoundWords()[k].others.at(0);
        EXPECT_EQ(run.Check(wrong), FirstSoundRun::Answer::Wrong);
        EXPECT_EQ(run.Check(right), FirstSoundRun::Answer::Right);
        // After the right answer, a repeat is ignored rather than counted as wrong or right again.
        EXPECT_EQ(run.Check(right), FirstSoundRun::Answer::Ignored); // a second click
    }
    EXPECT_EQ(seen.size(), 26u);
    // After 26 words nothing is left, and NextWord returns -1.
    EXPECT_EQ(run.NextWord(ProgramRandom()), -1);
}

TEST(LetterSounds, EitherCaseCountsOnceAndEveryVowelComes)
{
    LetterSoundsRun run;
    run.Start();
    std::set<QChar> seen;
    for (int i = 0; i < 5; ++i) {
        const int k = run.NextSound(ProgramRandom());
        ASSERT_GE(k, 0);
        const QChar v = VowelSounds()[k].letter;
        seen.insert(v);
        EXPECT_FALSE(run.Key('x'));
        // Odd rounds answer in upper case, so either case must be accepted.
        EXPECT_TRUE(run.Key(i % 2 ? v.toUpper() : v));
        EXPECT_FALSE(run.Key(v)); // pressed again during the burst
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(run.NextSound(ProgramRandom()), -1);
}

TEST(LetterSounds, BurstsStartOnTheirEdgesHeadInwardAndLeave)
{
    const double SW = 14400, SH = 10800, W = 1200, H = 1500;
    // Colour, edge, start, direction for each label in turn.
    const auto labels = MakeBurst(false, SW, SH, W, H,
                                  Script({0.5, 0.0, 0.5, 0.5, 0.1, 0.3, 0.25, 0.0, 0.9, 0.6, 0.5, 0.999,
                                          0.2, 0.8, 0.75, 0.999}));
    // The script wraps after 16 values, so labels 4 to 9 reuse them.
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[0].colorIndex, 128);
    EXPECT_EQ(labels[0].edge, 0);
    EXPECT_FLOAT_EQ(labels[0].top, 0);
    // The start is along the edge, scaled to 80 percent of the side: 0.5 × 14400 × 0.8 = 5760.
    EXPECT_NEAR(labels[0].left, 0.5 * SW * 0.8, 0.01);
    EXPECT_NEAR(labels[0].dtop, 300, 0.01); // straight down
    EXPECT_NEAR(labels[0].dleft, 0, 0.01);
    EXPECT_EQ(labels[1].edge, 1);
    EXPECT_FLOAT_EQ(labels[1].top, SH - H);
    // Direction 0.0 tilts the upward path from the bottom edge by 45 degrees.
    EXPECT_NEAR(std::atan2(labels[1].dtop, labels[1].dleft), -Pi / 2 - Pi / 4, 1e-4); // 45 degrees off
    EXPECT_EQ(labels[2].edge, 2);
    EXPECT_FLOAT_EQ(labels[2].left, 0);
    EXPECT_EQ(labels[3].edge, 3);
    EXPECT_FLOAT_EQ(labels[3].left, SW - W);
    EXPECT_NEAR(labels[3].top, 0.75 * SH * 0.8, 0.01);

    // With three values per four draws, the first smiley gets colour 0.1, edge 0.0 (top) and start
    // 0.999.
    const auto smileys = MakeBurst(true, SW, SH, W, H, Script({0.1, 0.0, 0.999}));
    ASSERT_EQ(smileys.size(), 15u);
    EXPECT_NEAR(smileys[0].left, 0.999 * SW * 1.2, 0.1); // smileys may start beyond the right edge
    std::vector<BurstLabel> flying = labels;
    int steps = 0;
    // The 1000-step cap stops the loop from running forever if a label never leaves.
    while (AnyBurstLabelOnScreen(flying, SW, SH, W, H)) {
        StepBurst(flying, SW, SH, W, H);
        ASSERT_LT(++steps, 1000);
    }
    EXPECT_GT(steps, 0);

    BurstLabel b;
    b.top = -H, b.left = 0;
    // A label exactly H above the top still counts as on screen. Half a twip further, or half a
    // twip below SH, it is off.
    EXPECT_FALSE(BurstLabelOffScreen(b, SW, SH, W, H));
    b.top = -H - 0.5f;
    EXPECT_TRUE(BurstLabelOffScreen(b, SW, SH, W, H));
    b.top = float(SH) + 0.5f;
    EXPECT_TRUE(BurstLabelOffScreen(b, SW, SH, W, H));
}
