/*
 * Tests Set card logic: cards 0 to 80 built from four three-valued attributes, ThirdCard and
 * IsSet, FindSets over a whole deck or a board, the column order deals follow, gathering cards
 * into the middle columns, and drawing undealt cards. A SetBoard slot holds NoCard when empty, and
 * the tests treat slot s as column s % 6, with rows 6 apart.
 */
#include "games/setcards.h"

#include <gtest/gtest.h>

namespace {
SetBoard Empty()
{
    SetBoard b;
    b.fill(NoCard);
    return b;
}

TEST(SetCards, ThirdCardCompletesEachAttribute)
{
    // In base 3, 0 is 0000 and 4 is 0011. Each digit stays the same when the two cards agree and
    // otherwise takes the remaining value, giving 0022, which is 8. Likewise, 0000 with 2222 gives
    // 1111, which is 40.
    EXPECT_EQ(ThirdCard(0, 4), 8);
    EXPECT_EQ(ThirdCard(0, 80), 40);
    // Same number and colour, other shading and shape: the remaining ones.
    EXPECT_EQ(ThirdCard(27 + 9 + 0 * 3 + 1, 27 + 9 + 2 * 3 + 0), 27 + 9 + 1 * 3 + 2);
    EXPECT_EQ(ThirdCard(17, 17), 17) << "three equal cards form a set";
    for (int a = 0; a < SetCardCount; ++a)
        for (int b = 0; b < SetCardCount; ++b)
            ASSERT_TRUE(IsSet(a, b, ThirdCard(a, b)) && IsSet(b, ThirdCard(a, b), a));
}

TEST(SetCards, FindSetsOverTheWholeDeckAndABoardWithNone)
{
    std::vector<int> deck(SetCardCount);
    for (int i = 0; i < SetCardCount; ++i)
        deck[i] = i;
    // Every pair of distinct cards has exactly one third card, so 81 × 80 / 6 gives 1080 sets.
    EXPECT_EQ(FindSets(deck).size(), 1080u);

    SetBoard none = Empty();
    const int cards[12] = {3, 15, 22, 26, 35, 39, 44, 45, 51, 52, 56, 66};
    for (int i = 0; i < 12; ++i)
        none[i] = cards[i];
    EXPECT_TRUE(FindSets(none).empty());
    EXPECT_EQ(HowManySetsText(0), "There are no sets on this board.");
    EXPECT_EQ(HowManySetsText(1), "There is one set on this board.");
    EXPECT_EQ(HowManySetsText(4), "There are 4 sets on this board.");

    // Order: by the pair, then the third slot; a card twice pairs with any card equal to both.
    SetBoard b = Empty();
    // Slots 5, 7 and 17 all hold card 8. Each of them completes the pair 0 and 4, and the three
    // together form a set of equal cards.
    b[0] = 0, b[1] = 4, b[5] = 8, b[7] = 8, b[17] = 8;
    const auto sets = FindSets(b);
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0], (std::array<int, 3>{0, 1, 5}));
    EXPECT_EQ(sets[1], (std::array<int, 3>{0, 1, 7}));
    EXPECT_EQ(sets[2], (std::array<int, 3>{0, 1, 17}));
    EXPECT_EQ(sets[3], (std::array<int, 3>{5, 7, 17}));
}

TEST(SetCards, DealsFromEmptyFillColumnsTwoThreeOneFourZeroFiveThenRefuse)
{
    SetBoard b = Empty();
    int card = 0;
    // Each deal fills one column from top to bottom, taking the columns in the order 2, 3, 1, 4,
    // 0, 5.
    for (int column : {2, 3, 1, 4, 0, 5}) {
        const SetDealPlace place = NextDealSlots(b);
        ASSERT_TRUE(place.refusal.isEmpty());
        EXPECT_EQ(place.places, (std::array<int, 3>{column, column + 6, column + 12}));
        for (int s : place.places)
            b[s] = card++;
    }
    EXPECT_EQ(NextDealSlots(b).refusal, "No space to deal more cards!");
    // Three gaps inside the occupied columns are filled column by column.
    b[13] = b[2] = b[9] = NoCard;
    // The gaps sit in columns 1, 2 and 3 and are filled in that column order.
    EXPECT_EQ(NextDealSlots(b).places, (std::array<int, 3>{13, 2, 9}));
    // Fewer than three gaps and a free column: a new column.
    SetBoard c = Empty();
    for (int s : {2, 8, 3, 9, 15})
        c[s] = s;
    // Column 2 has one gap at slot 14, which is too few for three cards, so the next free column
    // in deal order, column 1, is used.
    EXPECT_EQ(NextDealSlots(c).places, (std::array<int, 3>{1, 7, 13}));
}

TEST(SetCards, OrganizeTargetsTheMiddleColumns)
{
    struct Case {
        int cards, from, to;
    } cases[] = {{3, 2, 2}, {6, 2, 3}, {9, 1, 3}, {12, 1, 4}, {15, 0, 4}, {18, 0, 5}};
    for (const Case &c : cases)
        EXPECT_EQ(OrganizeColumns(c.cards), std::make_pair(c.from, c.to)) << c.cards;

    // Twelve cards spread over columns 0 to 5 gather into columns 1 to 4.
    SetBoard b = Empty();
    const int places[12] = {0, 6, 12, 1, 2, 3, 4, 10, 5, 11, 17, 9};
    for (int i = 0; i < 12; ++i)
        b[places[i]] = i;
    const auto moves = OrganizeMoves(b);
    // Moves are replayed in order, and each must land on a slot that is still empty.
    for (const auto &[from, to] : moves) {
        ASSERT_EQ(b[to], NoCard);
        b[to] = b[from];
        b[from] = NoCard;
    }
    EXPECT_EQ(moves.front(), std::make_pair(0, 7));
    for (int s = 0; s < SetSlotCount; ++s)
        EXPECT_EQ(b[s] != NoCard, s % 6 >= 1 && s % 6 <= 4) << s;
}

TEST(SetCards, DrawSkipsDealtCards)
{
    std::array<bool, SetCardCount> dealt{};
    dealt[0] = dealt[40] = true;
    std::vector<double> r{0.0, 40.5 / 81, 80.5 / 81};
    std::size_t at = 0;
    // Cards 0 and 40 are already dealt, so the first two scripted draws are passed over, and the
    // third gives card 80.
    EXPECT_EQ(DrawSetCard(dealt, [&] { return r.at(at++); }), 80);
}
} // namespace
