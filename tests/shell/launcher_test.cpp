/*
 * Checks how a menu caption and its category turn into a launch plan, and how LaunchCaption
 * dispatches that plan through the activity registry. A plan is an activity with a target and a
 * number, a return to the main menu, nothing, or not linked. A caption is matched exactly, case
 * included. Launching a caption whose target is not registered shows a single "not linked in Menu"
 * message with an OK button, while a caption planned as nothing shows no message at all.
 */
#include "common/dialogs.h"
#include "shell/catalogue.h"
#include "shell/launcher.h"

#include <gtest/gtest.h>

TEST(Launcher, EveryCatalogueCaptionResolves)
{
    for (const CatalogueCategory &category : MenuCatalogue())
        for (const CatalogueItem &item : category.items) {
            const LaunchPlan plan = PlanLaunch(item.caption, category.caption);
            if (item.caption == "Return to Main Menu")
                EXPECT_EQ(plan.kind, LaunchPlan::Kind::ReturnToMainMenu);
            else
                EXPECT_EQ(plan.kind, LaunchPlan::Kind::Activity) << item.caption.toStdString();
        }
}

TEST(Launcher, TargetsAndNumbers)
{
    struct Case {
        const char *caption, *category, *target;
        int number;
    };
    // The same caption can lead elsewhere in another category: Towers of Hanoi under Screen Savers
    // runs the screen saver with number 208. Captions with an empty category still resolve.
    const Case cases[] = {
        {"Towers of Hanoi", "Puzzles", "frmHanoi.SetUpTowers", 0},
        {"Towers of Hanoi", "Screen Savers", "frmScreenSaver.DoScreenSaver", 208},
        {"Othello", "Board Games", "frmStartGame.StartGame", 103},
        {"Tic Tac Toe", "For Kids", "frmStartGame.StartGame", 117},
        {"Set Finder", "Everything Else", "frmSet.SetUpForm", 110},
        {"Pong", "Action Games", "frmPongSetup.SetUpForPong", 0},
        {"\"Gee Whiz\" Age Facts for Today", "Special Occasions", "ShowGeeWhizFactsForDay", 0},
        {"About Quillory", "", "frmAbout.SetUpForm", 0},
        {"Letter Sounds", "", "frmLetterSounds.SetUpForm", 0},
        {"No More Squares!", "", "frmNoMoreSquares.SetUpForm", 0},
    };
    for (const Case &c : cases) {
        const LaunchPlan plan = PlanLaunch(c.caption, c.category);
        EXPECT_EQ(plan.kind, LaunchPlan::Kind::Activity) << c.caption;
        EXPECT_EQ(plan.target, c.target) << c.caption;
        EXPECT_EQ(plan.number, c.number) << c.caption;
    }
    EXPECT_EQ(PlanLaunch("PI!!!", "").kind, LaunchPlan::Kind::Nothing);
    // A caption in the wrong case is not a plan of Nothing; it is reported as not linked.
    EXPECT_EQ(PlanLaunch("othello", "Board Games").kind, LaunchPlan::Kind::NotLinked); // exact comparison
}

TEST(Launcher, RegisteredActivityIsCalledWithItsNumber)
{
    int got = -1;
    RegisterActivity("frmTestOnly.Launch", [&](int n) { got = n; });
    // Removing the registered screen saver first makes the capturing lambda the one that
    // LaunchCaption calls.
    UnregisterActivityForTests("frmScreenSaver.DoScreenSaver");
    RegisterActivity("frmScreenSaver.DoScreenSaver", [&](int n) { got = n; });
    ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{idOK, {}}; });
    LaunchCaption("Towers of Hanoi", "Screen Savers");
    EXPECT_EQ(got, 208);
    // A launch that succeeds raises no dialog at all.
    EXPECT_TRUE(r.Seen().empty());
    UnregisterActivityForTests("frmScreenSaver.DoScreenSaver");
    UnregisterActivityForTests("frmTestOnly.Launch");
}

TEST(Launcher, UnknownOrUnbuiltCaptionsSayNotLinked)
{
    // Binary Bewilderment still plans an activity, so unregistering its target is what makes it
    // not linked.
    UnregisterActivityForTests("frmBinary.SetUpForm");
    ScopedDialogResponder r([](const DialogRequest &) { return DialogAnswer{idOK, {}}; });
    LaunchCaption("Flying Saucers", "Fractals");
    LaunchCaption("Binary Bewilderment", "Puzzles");
    LaunchCaption("PI!!!", "Puzzles");
    // Only two messages: "PI!!!" plans Nothing and stays silent in any category.
    ASSERT_EQ(r.Seen().size(), 2u);
    EXPECT_EQ(r.Seen()[0].text, "Option 'Flying Saucers' not linked in Menu.");
    EXPECT_EQ(r.Seen()[0].buttons, mbOK);
    EXPECT_EQ(r.Seen()[1].text, "Option 'Binary Bewilderment' not linked in Menu.");
}
