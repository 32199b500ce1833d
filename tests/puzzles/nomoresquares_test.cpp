/*
 * Checks the No More Squares grid: a 4 by 4 field of squares built from twenty horizontal and
 * twenty vertical sticks named H or V with an index, where taking sticks away breaks squares of
 * sizes 1 to 4. Without parses each name and toggles that stick, so a name given twice cancels
 * out. The tests cover counts by size, the closing message, where each stick is drawn and clicked,
 * and which names parse.
 */
#include "puzzles/nomoresquares.h"

#include <gtest/gtest.h>

namespace {
StickGrid Without(std::initializer_list<const char *> sticks)
{
    StickGrid g;
    for (const char *s : sticks) {
        StickKind kind;
        int index;
        EXPECT_TRUE(ParseStick(s, kind, index)) << s;
        // Toggle takes the stick away or puts it back.
        g.Toggle(kind, index);
    }
    return g;
}
using Counts = std::array<int, 4>;
} // namespace

TEST(NoMoreSquaresRules, CountsBySize)
{
    struct Case { std::initializer_list<const char *> removed; Counts counts; int total; };
    const Case cases[] = {
        {{}, {16, 9, 4, 1}, 30},
        {{"H0"}, {15, 8, 3, 0}, 26},           // a corner: one square of every size
        {{"V8"}, {14, 7, 4, 1}, 26},           // inside the top row: two of 1 × 1 and two of 2 × 2
        {{"H9"}, {14, 5, 4, 1}, 24},           // the middle: two of 1 × 1, four of 2 × 2
        {{"H0", "H0"}, {16, 9, 4, 1}, 30},     // a click on an empty place puts the stick back
    };
    for (const Case &c : cases) {
        const StickGrid g = Without(c.removed);
        EXPECT_EQ(g.SquaresBySize(), c.counts) << c.removed.size();
        EXPECT_EQ(g.TotalSquares(), c.total);
    }
}

TEST(NoMoreSquaresRules, NineSticksCanClearTheGridAndTheMessagesSaySo)
{
    // Nine removals that leave no square of any size.
    StickGrid g = Without({"H1", "H4", "H6", "H7", "H9", "H10", "H12", "H15", "V11"});
    EXPECT_EQ(g.Removed(), 9);
    EXPECT_EQ(g.TotalSquares(), 0);
    EXPECT_EQ(NoMoreSquaresMessage(g).toStdString(), "You did it!  Nine sticks gone, and not one square left!");
    // A tenth removal still leaves no square, but the message now names the count.
    g.Toggle(StickKind::Vertical, 0);
    EXPECT_EQ(NoMoreSquaresMessage(g).toStdString(),
              "No squares left, but you removed 10 sticks.  Can you do it with nine?");
    // Restore puts every stick back: 30 squares and no message.
    g.Restore();
    EXPECT_EQ(g.Removed(), 0);
    EXPECT_EQ(g.TotalSquares(), 30);
    EXPECT_TRUE(NoMoreSquaresMessage(g).isEmpty());
}

TEST(NoMoreSquaresRules, PlacementAndClickAreas)
{
    const StickPlace h7 = StickPlacement(StickKind::Horizontal, 7); // row 1, column 3
    // Horizontal stick 7 runs from 3*1440+600 to 3*1440+1800, so neighbouring sticks step by 1440.
    EXPECT_DOUBLE_EQ(h7.x1, 3 * 1440 + 600);
    EXPECT_DOUBLE_EQ(h7.x2, 3 * 1440 + 1800);
    EXPECT_DOUBLE_EQ(h7.y1, 1320 + 1440);
    const StickPlace v19 = StickPlacement(StickKind::Vertical, 19); // column 4, row 3
    EXPECT_DOUBLE_EQ(v19.x1, 480 + 4 * 1440);
    EXPECT_DOUBLE_EQ(v19.y1, 3 * 1440 + 1440);
    EXPECT_DOUBLE_EQ(v19.y2, 3 * 1440 + 2640);
    // The area is x, y, width, height, 495 by 1215, centred on the stick.
    const auto area = StickClickArea(StickKind::Vertical, 19);
    EXPECT_DOUBLE_EQ(area[2], 495);
    EXPECT_DOUBLE_EQ(area[3], 1215);
    EXPECT_DOUBLE_EQ(area[0] + area[2] / 2, v19.x1);
    EXPECT_DOUBLE_EQ(area[1] + area[3] / 2, (v19.y1 + v19.y2) / 2);
}

TEST(NoMoreSquaresRules, StickNames)
{
    struct Case { const char *text; bool ok; StickKind kind; int index; };
    // Names need an uppercase H or V and an index 0 to 19 with no leading zero or sign.
    const Case cases[] = {{"H0", true, StickKind::Horizontal, 0}, {"V19", true, StickKind::Vertical, 19},
                          {"H20", false, {}, 0},  {"h3", false, {}, 0}, {"V", false, {}, 0},
                          {"V03", false, {}, 0},  {"H-1", false, {}, 0}, {"X1", false, {}, 0}};
    for (const Case &c : cases) {
        StickKind kind = StickKind::Horizontal;
        int index = -1;
        EXPECT_EQ(ParseStick(c.text, kind, index), c.ok) << c.text;
        // kind and index are checked only when parsing succeeds.
        if (c.ok) {
            EXPECT_EQ(kind, c.kind) << c.text;
            EXPECT_EQ(index, c.index) << c.text;
        }
    }
}
