// The Set window in both modes: a whole game played to its end message, and
// Set Finder's editing.
#include "common/dialogs.h"
#include "games/frmSet.h"
#include "tests/support/testsupport.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Every dialog is answered Yes and recorded, and Texts returns the recorded texts in order, so
// Texts().back() is always the latest message the window showed.
class SetWindow : public ::testing::Test
{
protected:
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const DialogRequest &r : answers_.Seen())
            texts.push_back(r.text);
        return texts;
    }
    HeldTimers held_;
    TempAppFolder folder_;
    ScopedDialogResponder answers_{AnswerEverything(idYes)};
};

// Counts the board slots that hold a card, that is, every slot whose value is not NoCard.
int Cards(const SetBoard &b)
{
    int n = 0;
    for (int c : b)
        n += c != NoCard;
    return n;
}

TEST_F(SetWindow, GamePlaysToTheEndWithClaimsDealsAndOrganizing)
{
    frmSet &w = TheWindow<frmSet>();
    w.SetUpForm(109);
    ASSERT_TRUE(w.IsShown());
    EXPECT_EQ(Cards(w.Board()), 12);
    EXPECT_EQ(w.CardsLeft(), 69);
    // The opening deal fills exactly the slots whose index mod 6 is 1 to 4. For example, slot 7 (7
    // % 6 = 1) holds a card, while slots 6 (0) and 11 (5) stay empty.
    for (int s = 0; s < SetSlotCount; ++s)
        EXPECT_EQ(w.Board()[s] != NoCard, s % 6 >= 1 && s % 6 <= 4) << s;

    // A wrong claim, a repeated card ignored, then Organize cancels a claim.
    int a = -1, b = -1, c = -1;
    // Takes the first two filled slots as a and b, then the first later filled slot whose card
    // does not form a set with them. The loop stops as soon as c is found.
    for (int s = 0; s < SetSlotCount && c < 0; ++s)
        if (w.Board()[s] != NoCard) {
            if (a < 0)
                a = s;
            else if (b < 0)
                b = s;
            else if (!IsSet(w.Board()[a], w.Board()[b], w.Board()[s]))
                c = s;
        }
    ASSERT_GE(c, 0);
    w.SetButton().click();
    w.SlotClicked(a);
    // The second click on a is ignored, so the claim still needs two more cards and is still in
    // progress after b.
    w.SlotClicked(a);
    w.SlotClicked(b);
    EXPECT_TRUE(w.Choosing());
    w.SlotClicked(c);
    EXPECT_EQ(Texts().back(), "Sorry, that's not a set.");
    EXPECT_FALSE(w.Choosing());
    w.SetButton().click();
    w.SlotClicked(a);
    // Organize pressed mid-claim abandons the claim and resets the first frame to -1.
    w.OrganizeButton().click();
    EXPECT_FALSE(w.Choosing());
    EXPECT_EQ(w.Frames()[0], -1);

    int claims = 0;
    // At most 200 rounds, ending once the Set button is hidden. With no set on the board it deals,
    // and it stops if the window reports no space left.
    for (int round = 0; round < 200 && w.SetButton().isVisibleTo(&w); ++round) {
        const auto sets = FindSets(w.Board());
        if (sets.empty()) {
            w.DealButton().click();
            if (Texts().back() == "No space to deal more cards!")
                break;
            continue;
        }
        w.SetButton().click();
        for (int s : sets[0])
            w.SlotClicked(s);
        ASSERT_EQ(Texts().back() == "That's a set!" || Texts().back() == "That's all for this game!", true);
        ++claims;
        // Organizing every third round checks that rearranging the board between claims keeps
        // later claims valid.
        if (round % 3 == 0)
            w.OrganizeButton().click();
    }
    EXPECT_EQ(Texts().back(), "That's all for this game!");
    EXPECT_EQ(w.CardsLeft(), 0);
    EXPECT_GE(claims, 20);
    // Once the game has ended, Deal reports an empty deck.
    w.DealButton().click();
    EXPECT_EQ(Texts().back(), "No more cards in the deck.");
    w.close();
}

TEST_F(SetWindow, FinderAddsEditsListsAndRemovesCards)
{
    frmSet &w = TheWindow<frmSet>();
    w.SetUpForm(110);
    EXPECT_EQ(w.windowTitle(), "Set Finder");
    EXPECT_EQ(w.SetsList().item(0)->text(), "[None]");
    // In each pass, Add followed by a slot click places card 0 in that slot and makes it the
    // selected slot.
    for (int slot : {0, 1, 2}) {
        w.AddButton().click();
        w.SlotClicked(slot);
        EXPECT_EQ(w.Board()[slot], 0);
        EXPECT_EQ(w.Selected(), slot);
    }
    // Three equal cards are a set.
    ASSERT_EQ(w.SetsList().count(), 1);
    EXPECT_EQ(w.SetsList().item(0)->text(), "Set 1");
    // Slot 2 becomes two green cards: no set any more.
    w.Attribute(0).button(1)->click();
    w.Attribute(1).button(1)->click();
    // With slot 2 selected, choosing button 1 in attributes 0 and 1 turns card 0 into 36, which is
    // 27 + 9.
    EXPECT_EQ(w.Board()[2], 27 + 9);
    EXPECT_EQ(w.SetsList().item(0)->text(), "[None]");
    w.SlotClicked(0);
    // Clicking slot 0 again loads its card back into the radio groups, so button 0 of attribute 0
    // shows as checked.
    EXPECT_TRUE(w.Attribute(0).button(0)->isChecked());
    // The removal confirmation is answered Yes by the fixture, which empties the slot and clears
    // the selection.
    w.RemoveButton().click();
    EXPECT_EQ(Texts().back(), "Are you sure you want to remove the selected card?");
    EXPECT_EQ(w.Board()[0], NoCard);
    EXPECT_EQ(w.Selected(), -1);
    w.close();
}
} // namespace
