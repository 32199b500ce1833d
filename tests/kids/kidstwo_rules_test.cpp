// The rules of Shapes and Colors, Arithmetic Practice, Drawings and
// Bouncing Letters and Numbers, without any window.
#include "common/files.h"
#include "kids/arithmetic.h"
#include "kids/bouncing.h"
#include "kids/drawings.h"
#include "kids/shapes.h"
#include "platform/tables.h"
#include "savers/saver.h"

#include <QLocale>
#include <QSet>
#include <Qt>
#include <gtest/gtest.h>

namespace {

// Turns a fixed list into a RandomFn that returns the values in order and then starts over. The
// list must not be empty, because the index is taken modulo its size.
RandomFn Scripted(std::vector<double> values)
{
    // The counter is shared through a pointer, so every copy of the returned function moves along
    // the same sequence.
    auto i = std::make_shared<std::size_t>(0);
    return [values, i] { return values[(*i)++ % values.size()]; };
}

// ---- Shapes and Colors ----

TEST(KidsShapes, StarArmsGapAndFeet)
{
    // A star of radius 1000 at the origin. Spans are horizontal runs x1..x2 on one row, and rows
    // grow downwards.
    const auto spans = ShapeSpans(ShapeKind::Star, 0, 0, 1000);
    auto onRow = [&](int row) {
        std::vector<ShapeSpan> out;
        for (const ShapeSpan &s : spans)
            if (s.row == row)
                out.push_back(s);
        return out;
    };
    // Row -309 is where the two side arms meet, as one run across the whole width.
    auto arms = onRow(-309);
    ASSERT_EQ(arms.size(), 1u);
    EXPECT_NEAR(arms[0].x1, -951.04, 0.01);
    EXPECT_NEAR(arms[0].x2, 951.04, 0.01);
    // One row higher there is again a single run, but a much narrower one (x2 about 224), so the
    // arms end exactly at -309.
    auto above = onRow(-310);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_NEAR(above[0].x2, 224.19, 0.01);
    // The star starts at the top point, row -1000, and ends at row 809, where the two feet stand
    // apart on either side of x = 0.
    EXPECT_EQ(spans.front().row, -1000);
    EXPECT_EQ(spans.back().row, 809);
    auto feet = onRow(809);
    ASSERT_EQ(feet.size(), 2u);
    EXPECT_LT(feet[0].x2, 0);
    EXPECT_GT(feet[1].x1, 0);
    // Between the legs lower down there is a gap around the centre line.
    for (const ShapeSpan &s : onRow(600))
        EXPECT_FALSE(s.x1 < 0 && s.x2 > 0);
}

// Every kind is drawn at radius 100 around (500, 400) and must stay within 1.2 r across and
// between about 1.25 r above and r below the centre.
TEST(KidsShapes, EveryShapeStaysInsideItsBoxAndSpansAreOrdered)
{
    for (ShapeKind k : {ShapeKind::Circle, ShapeKind::Heart, ShapeKind::Triangle, ShapeKind::Square,
                        ShapeKind::Pentagon, ShapeKind::Hexagon, ShapeKind::Octagon, ShapeKind::Star}) {
        const int x = 500, y = 400, r = 100;
        const auto spans = ShapeSpans(k, x, y, r);
        ASSERT_FALSE(spans.empty());
        for (const ShapeSpan &s : spans) {
            // Each run must have x1 <= x2, since the runs are filled from left to right.
            EXPECT_LE(s.x1, s.x2);
            EXPECT_GE(s.x1, x - 1.2 * r);
            EXPECT_LE(s.x2, x + 1.2 * r);
            EXPECT_GE(s.row, y - 1.25 * r - 1);
            EXPECT_LE(s.row, y + r);
        }
    }
    // The heart's notch: the middle is empty on the top row and filled lower.
    const auto heart = ShapeSpans(ShapeKind::Heart, 0, 0, 100);
    // True when any run on `row` reaches across `at`.
    auto covers = [&](int row, double at) {
        for (const ShapeSpan &s : heart)
            if (s.row == row && s.x1 <= at && at <= s.x2)
                return true;
        return false;
    };
    // Row -100 is the heart's top at r = 100. The centre there is the notch, while rows -60 and 99
    // are filled at x = 0.
    EXPECT_FALSE(covers(-100, 0));
    EXPECT_TRUE(covers(-60, 0));
    EXPECT_TRUE(covers(99, 0));
}

TEST(KidsShapes, LayoutsOnAFullHdScreen)
{
    // n shapes, the expected radius, and the expected centre of the first shape on a 1920 × 1080
    // screen.
    struct Case {
        int n, r;
        std::pair<int, int> first;
    };
    const Case cases[] = {{1, 360, {960, 540}}, {2, 384, {480, 540}}, {3, 320, {960, 270}}, {4, 295, {690, 270}},
                          {9, 192, {555, 216}}};
    for (const Case &c : cases) {
        // setsSize says the layout picks the radius. With zero shapes it does not, and no centres
        // are given.
        const ShapeLayout l = LayoutShapes(c.n, 1920, 1080);
        EXPECT_TRUE(l.setsSize);
        EXPECT_EQ(l.r, c.r) << c.n;
        ASSERT_EQ(int(l.centres.size()), c.n);
        EXPECT_EQ(l.centres[0], c.first) << c.n;
    }
    EXPECT_FALSE(LayoutShapes(0, 1920, 1080).setsSize);
    EXPECT_TRUE(LayoutShapes(0, 1920, 1080).centres.empty());
}

TEST(KidsShapes, SizeKeysStopAtTwelveAndHalfTheHeight)
{
    // ShrinkSize is applied far more often than needed to reach its lower limit, 12.
    int r = 300;
    for (int i = 0; i < 200; ++i)
        r = ShrinkSize(r);
    EXPECT_EQ(r, 12);
    // GrowSize is capped at half the given height: 540 for 1080.
    for (int i = 0; i < 200; ++i)
        r = GrowSize(r, 1080);
    EXPECT_EQ(r, 540);
    // Half of 1081 is 540.5, and RoundEven sends exact halves to the even neighbour.
    EXPECT_EQ(GrowSize(535, 1081), 540); // 540.5 rounds to even
    // Ties go to the even integer: 2.5 goes down to 2 and 3.5 goes up to 4.
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
}

TEST(KidsShapes, KeysChangeTheState)
{
    // A fresh state for a 1920 × 1080 screen shows one shape of radius 360, as in the first layout
    // case.
    ShapesAndColors s(1920, 1080);
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Size(), 360);
    // Apply returns true only when the background colour changes. The windows test relies on this
    // to repaint the background only then.
    EXPECT_FALSE(s.Apply(ShapeKeyFor(Qt::Key_T))); // shape colour only
    EXPECT_EQ(s.ShapeColor(), 0xFF0000u);
    EXPECT_TRUE(s.Apply(ShapeKeyFor(Qt::Key_A)));
    EXPECT_FALSE(s.Apply(ShapeKeyFor(Qt::Key_A))); // the same colour again
    EXPECT_EQ(s.BackColor(), 0x000080u);
    // The minus key shrinks one step, 360 to 346.
    s.Apply(ShapeKeyFor(Qt::Key_Minus));
    EXPECT_EQ(s.Size(), 346);
    // The 0 key sets the count to zero, and without shapes there is no layout to change the size.
    s.Apply(ShapeKeyFor(Qt::Key_0));
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Size(), 346); // no shapes: the size stays
    s.Apply(ShapeKeyFor(Qt::Key_Comma));
    EXPECT_EQ(s.Kind(), ShapeKind::Star);
    // ShapeKeyFor sorts keys into kinds. Keys with no role, like F5, give None.
    EXPECT_EQ(ShapeKeyFor(Qt::Key_Equal).kind, ShapeKey::Grow);
    EXPECT_EQ(ShapeKeyFor(Qt::Key_Escape).kind, ShapeKey::Close);
    EXPECT_EQ(ShapeKeyFor(Qt::Key_F5).kind, ShapeKey::None);
}

// ---- Arithmetic Practice ----

TEST(KidsArithmetic, PairsAndProblemTexts)
{
    // The table has 55 pairs. The entries at 1 and 54 pin its order at both ends.
    ASSERT_EQ(FactPairs().size(), 55u);
    EXPECT_EQ(FactPairs()[1], std::make_pair(1, 0));
    EXPECT_EQ(FactPairs()[54], std::make_pair(9, 9));
    struct Case {
        int op, a, b;
        bool swapped;
        const char *text;
        int answer;
    };
    // Subtraction shows the sum less a; the answer is the other number. Division shows the product
    // divided by one number; swapped picks which one. The pair (5, 0) divides by 5 either way, so
    // zero is never the divisor.
    const Case cases[] = {
        {ArithAdd, 7, 3, false, "7+3=", 10},          {ArithAdd, 7, 3, true, "3+7=", 10},
        {ArithSubtract, 7, 3, false, "10-7=", 3},     {ArithSubtract, 7, 3, true, "10-3=", 7},
        {ArithMultiply, 7, 3, true, "3×7=", 21},      {ArithDivide, 7, 3, false, "21÷7=", 3},
        {ArithDivide, 7, 3, true, "21÷3=", 7},        {ArithDivide, 5, 0, true, "0÷5=", 0},
        {ArithDivide, 5, 0, false, "0÷5=", 0},
    };
    for (const Case &c : cases) {
        const Problem p = ProblemText(c.op, c.a, c.b, c.swapped);
        EXPECT_EQ(p.text, QString::fromUtf8(c.text));
        EXPECT_EQ(p.answer, c.answer) << c.text;
    }
}

TEST(KidsArithmetic, FiftyDistinctProblemsNeverDividingByZero)
{
    // Each operation runs on its own. The enabled array is indexed by the operation's value, so
    // ArithAdd to ArithDivide must be 0 to 3.
    for (int op : {ArithAdd, ArithSubtract, ArithMultiply, ArithDivide}) {
        std::array<bool, 4> enabled{};
        enabled[std::size_t(op)] = true;
        ArithmeticRun run;
        run.Start(enabled, ProgramRandom());
        QSet<QString> seen;
        QSet<int> pairs;
        // Every correct answer is followed by PraiseOver to end the praise state, which leads to
        // the next question until the run is Done.
        while (run.CurrentState() == ArithmeticRun::State::Asking) {
            EXPECT_EQ(run.CurrentOp(), op);
            // CurrentPair is the index into FactPairs, so a repeat within one run would show as a
            // repeated index.
            EXPECT_FALSE(pairs.contains(run.CurrentPair()));
            pairs.insert(run.CurrentPair());
            const QString t = run.Current().text;
            seen.insert(t);
            EXPECT_FALSE(t.endsWith(QString::fromUtf8("÷0=")));
            run.Answer(run.Current().answer);
            run.PraiseOver();
        }
        // Each run asks 50 questions, all from different pairs, and all are answered correctly.
        EXPECT_EQ(pairs.size(), 50) << op;
        EXPECT_EQ(run.Correct(), 50);
    }
    // Division never draws the pair (0, 0), so 54 is all there is.
    int divisions = 0;
    // Only the pair (0, 0) yields "0÷0=" unswapped. That leaves 54 pairs for division, enough for
    // 50 different questions.
    for (int pair = 0; pair < 55; ++pair)
        divisions += ProblemText(ArithDivide, FactPairs()[pair].first, FactPairs()[pair].second, false).text !=
                     QString::fromUtf8("0÷0=");
    EXPECT_EQ(divisions, 54);
}

TEST(KidsArithmetic, RunStatesAndScore)
{
    ArithmeticRun run;
    run.Start({true, true, true, true}, ProgramRandom());
    int rounds = 0;
    while (run.CurrentState() == ArithmeticRun::State::Asking) {
        // Rounds 0, 10, 20, 30 and 40 get an answer one too high: 5 wrong, 45 right.
        const bool wrong = rounds % 10 == 0; // 5 wrong of 50
        const bool right = run.Answer(run.Current().answer + (wrong ? 1 : 0));
        EXPECT_EQ(right, !wrong);
        // Answers and praise ends do nothing out of turn.
        EXPECT_FALSE(run.Answer(run.Current().answer));
        // A wrong answer waits for Acknowledge, and PraiseOver leaves it alone. A right answer is
        // the reverse: Acknowledge does nothing and PraiseOver moves on.
        if (wrong) {
            EXPECT_EQ(run.CurrentState(), ArithmeticRun::State::Wrong);
            run.PraiseOver();
            EXPECT_EQ(run.CurrentState(), ArithmeticRun::State::Wrong);
            run.Acknowledge();
        } else {
            run.Acknowledge();
            EXPECT_EQ(run.CurrentState(), ArithmeticRun::State::Right);
            run.PraiseOver();
        }
        ++rounds;
    }
    EXPECT_EQ(run.CurrentState(), ArithmeticRun::State::Done);
    EXPECT_EQ(run.Asked(), 50);
    EXPECT_EQ(run.Correct(), 45);
    // 45 of 50 is 90%. The caller's praise word goes after the score.
    EXPECT_EQ(ArithmeticRun::FinalMessage(run.Correct(), "Wow!"), "You got 45 out of 50.  That's 90%.  Wow!");
}

// ---- Drawings ----

TEST(KidsDrawings, CommandsPaintMoveAndLiftThePen)
{
    // The cursor starts at half the width and height, (5, 5) here. The second argument of
    // RunCommand is true in every drawing test that checks painted cells and false in the one that
    // only moves the cursor.
    DrawingModel m(10, 10);
    // R picks a colour and paints at the cursor. Each 6 moves right and paints, giving cells 5 to
    // 8 on row 5. U lifts the pen, so 222 moves to (8, 8) unpainted. G puts the pen down in a new
    // colour at (8, 8), and 4 moves left to (7, 8).
    for (QChar c : QString("R666U222G4"))
        m.RunCommand(c, true);
    for (int x = 5; x <= 8; ++x)
        EXPECT_EQ(m.Cell(x, 5), 0x0000FFu) << x;
    EXPECT_EQ(m.Cell(8, 6), DrawingWhite); // pen up: no paint
    EXPECT_EQ(m.Cell(8, 8), 0x00FF00u);
    EXPECT_EQ(m.Cell(7, 8), 0x00FF00u);
    EXPECT_EQ(m.CursorX(), 7);
    EXPECT_EQ(m.CursorY(), 8);
    EXPECT_TRUE(m.PenDown());
    EXPECT_EQ(m.Commands(), "R666U222G4");
    // Only recognised commands are recorded. 'x' is not one, and 5 is the one digit that is not a
    // move.
    m.RunCommand('x', true); // not a command
    m.RunCommand('5', true);
    EXPECT_EQ(m.Commands(), "R666U222G4");
}

TEST(KidsDrawings, EdgesHoldEachAxisOnItsOwn)
{
    // A 4 × 2 grid has columns 0 to 4 and rows 0 to 2, so the cursor starts at (2, 1).
    DrawingModel m(4, 2); // cursor starts at (2, 1)
    // Each 9 moves one up and one right. x stops at 4 and y at 0, and each axis stops without
    // holding back the other.
    for (QChar c : QString("99999"))
        m.RunCommand(c, false);
    EXPECT_EQ(m.CursorX(), 4);
    EXPECT_EQ(m.CursorY(), 0);
    m.RunCommand('7', false); // up is blocked, left is not
    EXPECT_EQ(m.CursorX(), 3);
    EXPECT_EQ(m.CursorY(), 0);
    // 1 moves down and to the left, from (3, 0) to the corner (0, 2) after three and four steps;
    // the extra presses change nothing.
    for (QChar c : QString("1111111"))
        m.RunCommand(c, false);
    EXPECT_EQ(m.CursorX(), 0);
    EXPECT_EQ(m.CursorY(), 2);
}

TEST(KidsDrawings, BlinkOnWhiteAndPenUpMark)
{
    DrawingModel m(4, 4);
    std::vector<std::uint32_t> cells, marks;
    m.onPaintCell = [&](int, int, std::uint32_t c) { cells.push_back(c); };
    m.onPaintMark = [&](int, int, std::uint32_t c) { marks.push_back(c); };
    // W picks white, and blinking on white uses grey as the second colour so the cursor stays
    // visible.
    m.RunCommand('W', true);
    EXPECT_EQ(m.SecondColor(), DrawingGrey);
    cells.clear();
    // Each Blink paints the cursor cell in the other of the two colours, grey first and then white
    // again.
    m.Blink();
    m.Blink();
    EXPECT_EQ(cells, (std::vector<std::uint32_t>{DrawingGrey, DrawingWhite}));
    // With the pen up, blinking draws a mark through onPaintMark, and two blinks give two
    // different colours.
    m.RunCommand('U', true);
    m.Blink();
    m.Blink();
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_NE(marks[0], marks[1]);
}

TEST(KidsDrawings, ReplayGivesTheSameGrid)
{
    DrawingModel a(12, 9);
    for (QChar c : QString("B6663U44G2K9999A1"))
        a.RunCommand(c, true);
    DrawingModel b(12, 9);
    // Replay runs the command text from an empty grid. It must rebuild every cell, including row 9
    // and column 12.
    b.SetCommands(a.Commands());
    b.Replay();
    for (int y = 0; y <= 9; ++y)
        for (int x = 0; x <= 12; ++x)
            EXPECT_EQ(a.Cell(x, y), b.Cell(x, y)) << x << "," << y;
    EXPECT_EQ(b.Commands(), a.Commands());
    EXPECT_EQ(b.CursorX(), a.CursorX());
}

TEST(KidsDrawings, GridFitsBesideTheLegend)
{
    // 1920 x 1080 pixels: 28800 x 16200 twips.
    EXPECT_EQ(DrawingGridFor(28800, 16200), std::make_pair(226, 134));
    EXPECT_EQ(DrawingGridFor(1000, 100), std::make_pair(0, 0));
}

TEST(KidsDrawings, FileRoundTripAndOldOrDamagedDates)
{
    // Records are four CRLF lines: name, commands, created date, modified date. The last record is
    // cut short after its commands and must still be read.
    const QByteArray file = "Cat\r\nR666\r\n2026-12-13\r\n12/25/2025\r\n"
                            "Dog\r\n4444\r\n13.12.26\r\n2/30/2024\r\n"
                            "Stub\r\nG2";
    const auto records = ParseDrawingsFile(file);
    ASSERT_EQ(records.size(), 3u);
    // Both the ISO form and month/day/year are read and shown with English month names.
    EXPECT_EQ(records[0].created.DisplayText(), "December 13, 2026");
    EXPECT_EQ(records[0].modified.DisplayText(), "December 25, 2025");
    // 13.12.26 is in neither form, and 2/30/2024 has no such day, so both show as unknown.
    EXPECT_EQ(records[1].created.DisplayText(), "unknown");
    EXPECT_EQ(records[1].modified.DisplayText(), "unknown");
    EXPECT_EQ(records[2].name, "Stub");
    EXPECT_EQ(records[2].commands, "G2");
    // Unknown dates go back as they were; known ones in the one fixed form.
    const QByteArray again = DrawingsFileBytes(records);
    EXPECT_TRUE(again.startsWith("Cat\r\nR666\r\n2026-12-13\r\n2025-12-25\r\nDog\r\n4444\r\n13.12.26\r\n2/30/2024\r\n"));
    EXPECT_EQ(ParseDrawingsFile(again).size(), 3u);

    // Another locale at the time of writing or reading changes nothing.
    const QLocale before;
    // The default locale is changed between writing and reading and restored before the test ends,
    // so other tests keep theirs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DrawingsList list;
    list.SaveAs("Haus", "R6", QDate(2024, 3, 7));
    const auto read = ParseDrawingsFile(DrawingsFileBytes(list.records));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(read[0].created.DisplayText(), "March 7, 2024");
    QLocale::setDefault(before);
    EXPECT_TRUE(ParseDrawingsFile("").empty());

    // Any name survives: one in Latin-1 from an older file, one beyond it.
    const auto latin1 = ParseDrawingsFile("Caf\xE9\r\n6\r\n2026-01-01\r\n2026-01-01\r\n");
    ASSERT_EQ(latin1.size(), 1u);
    EXPECT_EQ(latin1[0].name, QString::fromUtf8("Café"));
    DrawingsList wide;
    wide.records = latin1;
    // SaveAs appends a name with Greek and Chinese characters, and a write and a reparse must keep
    // both names.
    wide.SaveAs(QString::fromUtf8("Ζώο 猫"), "8", QDate(2026, 1, 2));
    const auto back = ParseDrawingsFile(DrawingsFileBytes(wide.records));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].name, QString::fromUtf8("Café"));
    EXPECT_EQ(back[1].name, QString::fromUtf8("Ζώο 猫"));
}

TEST(KidsDrawings, SaveAndSaveAsRules)
{
    DrawingsList list;
    const QDate d1(2026, 1, 2), d2(2026, 3, 4);
    // SaveAs refuses a taken name, an empty name and a name with a line break, and it never
    // changes the list when it refuses.
    EXPECT_EQ(list.SaveAs("House", "R66", d1), DrawingsList::SaveAsResult::Saved);
    EXPECT_EQ(list.SaveAs("House", "B44", d2), DrawingsList::SaveAsResult::Duplicate);
    EXPECT_EQ(list.SaveAs("", "B44", d2), DrawingsList::SaveAsResult::NoName);
    EXPECT_EQ(list.SaveAs("Two\nlines", "B44", d2), DrawingsList::SaveAsResult::BadName);
    EXPECT_EQ(list.records.size(), 1u);
    // Save replaces the commands and the modified date but keeps the created date.
    list.Save("House", "R662", d2);
    EXPECT_EQ(list.records[0].commands, "R662");
    EXPECT_EQ(list.records[0].created.date, d1);
    EXPECT_EQ(list.records[0].modified.date, d2);
    list.Save("Gone", "K1", d2); // a name no longer listed is added, not lost
    ASSERT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.records[1].name, "Gone");
    list.SaveAs("apple", "", d1);
    // Sorting ignores case, so "apple" comes before "Gone".
    EXPECT_EQ(list.SortedNames(), (QStringList{"apple", "Gone", "House"}));
}

// ---- Bouncing Letters and Numbers ----

TEST(KidsBouncing, KeysShowUpperCaseAndSymbols)
{
    // Letters show in upper case. '/' shows as '?', and '`' shows as π in the Symbol font.
    EXPECT_EQ(BounceGlyphFor('a').text, "A");
    EXPECT_EQ(BounceGlyphFor('A').text, "A");
    EXPECT_EQ(BounceGlyphFor('7').text, "7");
    EXPECT_EQ(BounceGlyphFor('&').text, "&");
    EXPECT_EQ(BounceGlyphFor('/').text, "?");
    EXPECT_EQ(BounceGlyphFor('`').text, QString(QChar(0x03C0)));
    EXPECT_EQ(BounceGlyphFor('`').font, "Symbol");
    EXPECT_EQ(BounceGlyphFor('[').text, QString(QChar(0x00A2)));
    // This code point lies outside the Basic Multilingual Plane, so QString stores it as two
    // UTF-16 units. toUcs4 reads it back as one value.
    EXPECT_EQ(BounceGlyphFor(';').text.toUcs4().value(0), 0x1F552u);
}

TEST(KidsBouncing, StartsTicksAndLimits)
{
    // RainbowPalette is filled here, before any Add takes a colour from it.
    BuildRainbowPalette();
    BouncingChars b(28800, 16200);
    // Bottom edge (u 0.3 -> edge 1), angle pointing down and out: up at the first tick.
    b.Add(BounceGlyphFor('a'), 1500, 2000, Scripted({0.5, 0.3, 0.9, 0.2}));
    const BouncingChar &c = b.At(0);
    EXPECT_EQ(c.edge, 1);
    EXPECT_FLOAT_EQ(c.y, 14200);
    EXPECT_FLOAT_EQ(c.x, 0.2f * 28800 * 0.8f);
    EXPECT_GT(c.vy, 0);
    EXPECT_EQ(c.color, RainbowPalette[128]);
    // A tick that finds the glyph on the bottom edge while moving down turns it upwards.
    b.Tick();
    EXPECT_LT(c.vy, 0);
    // The top bound lies above the screen.
    BouncingChars top(28800, 16200);
    top.Add(BounceGlyphFor('b'), 1500, 2000, Scripted({0.1, 0.0, 0.0, 0.5}));
    const BouncingChar &t = top.At(0);
    EXPECT_EQ(t.edge, 0);
    EXPECT_GT(t.vy, 0); // from the top edge it flies downwards
    // Forty fit; the forty-first starts the screen again with one.
    for (int i = 1; i < 40; ++i)
        b.Add(BounceGlyphFor('x'), 1500, 2000, ProgramRandom());
    EXPECT_EQ(b.Count(), 40);
    b.Add(BounceGlyphFor('y'), 1500, 2000, ProgramRandom());
    EXPECT_EQ(b.Count(), 1);
    EXPECT_EQ(b.At(0).glyph.text, "Y");
    // A second RemoveLast on an empty set does nothing.
    b.RemoveLast();
    b.RemoveLast();
    EXPECT_EQ(b.Count(), 0);
    b.Add(BounceGlyphFor('q'), 1500, 2000, ProgramRandom());
    b.Clear();
    EXPECT_EQ(b.Count(), 0);
}

TEST(KidsBouncing, TurnsOnlyBelowTheTopMargin)
{
    BuildRainbowPalette();
    // A 10000 × 10000 screen with a 1000 × 1000 glyph, so the x range is 0 to 9000. The 50 twips
    // of slack allow for one step past an edge.
    BouncingChars b(10000, 10000);
    // Top edge, straight up-ish is impossible at the start; steer by many ticks
    // and check the character never leaves the bounds by more than a step.
    b.Add(BounceGlyphFor('z'), 1000, 1000, Scripted({0.0, 0.1, 0.0, 0.5}));
    float minY = 0, maxY = 0;
    for (int i = 0; i < 2000; ++i) {
        b.Tick();
        minY = std::min(minY, b.At(0).y);
        maxY = std::max(maxY, b.At(0).y);
        EXPECT_GE(b.At(0).x, -50.0f);
        EXPECT_LE(b.At(0).x, 9000.0f + 50);
    }
    // y goes more than 400 above the screen but never beyond 500, and never more than 50 below
    // 9000.
    EXPECT_LT(minY, -400.0f);
    EXPECT_GE(minY, -500.0f);
    EXPECT_LE(maxY, 9050.0f);
}

} // namespace
