/*
 * Checks MenuModel's motion and input rules without a window. Widths come from Width and random
 * numbers from a scripted source, so every position after each Tick is exact. The fixture gives
 * the model an 8040 by 5985 area, a motion pattern and one main entry per catalogue category, and
 * then arranges them. Tests cover where each pattern places and moves entries, the 25-tick opening
 * of a submenu and its column layout, keyboard and mouse input in each state, the highlight frame,
 * and the colour table.
 */
#include "shell/catalogue.h"
#include "shell/menumodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace {
// Random numbers from a script (then 0.5 for ever).
struct ScriptedRandom {
    // Values are taken front first; once the script runs out, 0.5 gives speed 30 × (0.5 + 0.5) =
    // 30 in pattern 0.
    std::deque<double> values;
    double operator()()
    {
        if (values.empty())
            return 0.5;
        double v = values.front();
        values.pop_front();
        return v;
    }
};

// Items are measured at 100 per character and main entries at 200 per character, so the layout is
// exact.
double Width(const QString &caption, bool item) { return caption.size() * (item ? 100.0 : 200.0); }

struct MenuFixture : ::testing::Test {
    // Shared, so that a test can fill the script after the model's lambda has taken its own copy
    // of the pointer; rnd is declared before model so it exists when model is built.
    std::shared_ptr<ScriptedRandom> rnd = std::make_shared<ScriptedRandom>();
    MenuModel model{Width, [r = rnd] { return (*r)(); }};

    void Build(int pattern)
    {
        // The size has to be set before ArrangeMainMenu, which places the entries from it.
        model.SetWindowSize(8040, 5985);
        // The first argument is the colour offset that MenuColours checks; the second picks the
        // motion pattern.
        model.SetStyle(0, pattern);
        for (const CatalogueCategory &c : MenuCatalogue())
            model.AddMainMenuItem(c.caption);
        model.ArrangeMainMenu();
    }
};
} // namespace

TEST_F(MenuFixture, PatternsPlaceEntries)
{
    Build(0);
    ASSERT_EQ(model.MainEntries().size(), 10u);
    // Sideways bouncing: (750 i, 0.9 H i / n + 180), speed 30 (r + 0.5).
    EXPECT_DOUBLE_EQ(model.MainEntries()[2].left, 1500);
    EXPECT_DOUBLE_EQ(model.MainEntries()[2].top, 0.9 * 5985 * 2 / 10 + 180);
    EXPECT_DOUBLE_EQ(model.MainEntries()[2].vx, 30);
    model.Tick();
    EXPECT_DOUBLE_EQ(model.MainEntries()[2].left, 1530);
    EXPECT_EQ(model.HighlightIndex(), -1);
    EXPECT_FALSE(model.HighlightVisible());
}

TEST_F(MenuFixture, BounceKeepsEntriesInside)
{
    // Pattern 1 bounces vertically; after 2000 ticks every entry must stay inside the area with at
    // most 60 units of overshoot at either edge, the bottom edge being 330 above the window's
    // height.
    Build(1);
    for (int t = 0; t < 2000; ++t)
        model.Tick();
    for (const auto &e : model.MainEntries()) {
        EXPECT_GE(e.top, -60);
        EXPECT_LE(e.top + e.height, 5985 - 330 + 60);
    }
}

TEST_F(MenuFixture, PatternFourExchangesTwoRowsAndEndsExactly)
{
    Build(4);
    rnd->values = {0.7, 0.2}; // i = 7, j = 2: redrawn until i < j
    rnd->values.push_back(0.1);
    rnd->values.push_back(0.35);
    // Positions are recorded before the exchange, so the rows can be checked to have traded
    // places.
    const double top1 = model.MainEntries()[1].top, top3 = model.MainEntries()[3].top;
    const double left1 = model.MainEntries()[1].left;
    model.Tick(); // progress 1 -> 1.02: a new pair is drawn, t = 0
    ASSERT_EQ(model.ExchangeI(), 1);
    ASSERT_EQ(model.ExchangeJ(), 3);
    // In single precision the last step of an exchange stands at t = 0.9999996,
    // so the two rows end where the other one began, with no sideways drift.
    for (int t = 0; t < 50; ++t)
        model.Tick();
    EXPECT_NEAR(model.MainEntries()[1].top, top3, 0.01);
    EXPECT_NEAR(model.MainEntries()[3].top, top1, 0.01);
    EXPECT_NEAR(model.MainEntries()[1].left, left1, 0.01);
}

TEST_F(MenuFixture, OpeningFliesItemsInOver25Ticks)
{
    Build(0);
    // The opening takes 25 ticks: after 24 the state is still Opening, and the 25th tick enters
    // Submenu with item 0 highlighted.
    ASSERT_TRUE(model.ShowSubMenu("Board Games"));
    EXPECT_EQ(model.GetState(), MenuModel::State::Opening);
    for (int t = 0; t < 24; ++t)
        model.Tick();
    EXPECT_EQ(model.GetState(), MenuModel::State::Opening);
    model.Tick();
    EXPECT_EQ(model.GetState(), MenuModel::State::Submenu);
    EXPECT_EQ(model.HighlightIndex(), 0);
    const auto &items = model.Items();
    // Board Games has 13 items: items 0 to 7 fill the first column, and items 8 to 12 fill rows 0
    // to 4 of a second column at 4200.
    ASSERT_EQ(items.size(), 13u);
    // First column from 1500, 1200 every 420; "Divovo Zirarud" starts a second column.
    EXPECT_DOUBLE_EQ(items[0].left, 1500);
    EXPECT_DOUBLE_EQ(items[0].top, 1200);
    EXPECT_DOUBLE_EQ(items[7].top, 1200 + 7 * 420);
    EXPECT_EQ(items[8].caption, "Divovo Zirarud");
    EXPECT_DOUBLE_EQ(items[8].left, 4200);
    EXPECT_DOUBLE_EQ(items[8].top, 1200);
    EXPECT_EQ(items[12].caption, "Return to Main Menu");
    EXPECT_DOUBLE_EQ(items[12].top, 1200 + 4 * 420);
    // The chosen category stands at the top centre.
    const auto &chosen = model.MainEntries()[1];
    // The chosen entry is centred on its own width and fixed at top 600.
    EXPECT_DOUBLE_EQ(chosen.left, (8040 - chosen.width) / 2);
    EXPECT_DOUBLE_EQ(chosen.top, 600);
}

TEST_F(MenuFixture, ItemsCarryTheirDescriptions)
{
    Build(0);
    model.ShowSubMenu("For Kids");
    for (const auto &item : model.Items())
        if (item.caption == "Find the First Sound You Hear" || item.caption == "Return to Main Menu")
            EXPECT_TRUE(item.description.isEmpty());
        else
            EXPECT_FALSE(item.description.isEmpty()) << item.caption.toStdString();
}

TEST_F(MenuFixture, KeysInTheMainState)
{
    using Kind = MenuModel::Action::Kind;
    struct Case {
        const char *name;
        QString keys;
        int highlight;
        Kind lastAction;
    };
    const Case cases[] = {
        {"space with nothing highlighted", QString(QChar(32)), 0, Kind::None},
        {"backspace with nothing highlighted", QString(QChar(8)), 8, Kind::None},
        {"letter", "s", 5, Kind::None},                           // Screen Savers
        {"same letter again moves on", "ss", 6, Kind::None},      // Special Occasions
        {"letter ignoring case", "F", 3, Kind::None},             // Fractals
        {"letter starting nothing", "z", 0, Kind::None},
        {"enter opens the highlighted", QString("b") + QChar(13), 1, Kind::OpenCategory},
        {"enter with nothing highlighted", QString(QChar(13)), -1, Kind::None},
        {"esc unloads", QString(QChar(27)), -1, Kind::Unload},
    };
    // A fresh model for each case, so no highlight carries over from the previous case.
    for (const Case &c : cases) {
        MenuModel m{Width, [] { return 0.5; }};
        m.SetStyle(0, 0);
        for (const CatalogueCategory &cat : MenuCatalogue())
            m.AddMainMenuItem(cat.caption);
        m.ArrangeMainMenu();
        MenuModel::Action last;
        for (QChar k : c.keys)
            last = m.KeyPress(k);
        EXPECT_EQ(m.HighlightIndex(), c.highlight) << c.name;
        EXPECT_EQ(last.kind, c.lastAction) << c.name;
        EXPECT_TRUE(m.KeyboardFlag()) << c.name;
        // Every key sets KeyboardFlag, and a highlight freezes the motion.
        if (c.highlight >= 0) {
            EXPECT_TRUE(m.Frozen()) << c.name;
        }
    }
}

TEST_F(MenuFixture, KeysLayTheEntriesInACentredColumn)
{
    Build(0);
    // Entry 4 goes to top 0.9 × 5985 × 4 / 10 + 240 = 2394.6 and is centred across the window.
    model.KeyPress(QChar(13)); // nothing highlighted: the column is laid, motion goes on
    const auto &e = model.MainEntries()[4];
    EXPECT_DOUBLE_EQ(e.left, (8040 - e.width) / 2);
    EXPECT_DOUBLE_EQ(e.top, 0.9 * 5985 * 4 / 10 + 240);
    EXPECT_FALSE(model.Frozen());
    const double before = e.left;
    model.Tick();
    EXPECT_NE(model.MainEntries()[4].left, before); // still moving
}

TEST_F(MenuFixture, KeysDuringOpeningAndInTheSubmenu)
{
    using Kind = MenuModel::Action::Kind;
    Build(0);
    model.ShowSubMenu("Fractals");
    // During the opening, Esc and space neither act nor highlight anything.
    EXPECT_EQ(model.KeyPress(QChar(27)).kind, Kind::None); // ignored while opening
    EXPECT_EQ(model.KeyPress(QChar(32)).kind, Kind::None);
    EXPECT_EQ(model.HighlightIndex(), -1);
    for (int t = 0; t < 25; ++t)
        model.Tick();
    // The keyboard was used: item 0 is highlighted with its frame.
    EXPECT_EQ(model.HighlightIndex(), 0);
    EXPECT_TRUE(model.HighlightVisible());
    model.KeyPress('p');
    EXPECT_EQ(model.HighlightIndex(), 2); // Pentagram Fractal
    EXPECT_EQ(model.KeyPress(QChar(13)).kind, Kind::LaunchItem);
    // In the submenu, Esc gives a return to the main menu, whereas in the main state it unloads.
    EXPECT_EQ(model.KeyPress(QChar(27)).kind, Kind::ReturnToMainMenu);
}

TEST_F(MenuFixture, ClicksOnCategoriesOnlyInTheMainState)
{
    using Kind = MenuModel::Action::Kind;
    Build(0);
    EXPECT_EQ(model.ClickMain(0).kind, Kind::OpenCategory);
    model.ShowSubMenu("Action Games");
    // Once a submenu is shown, clicks on main entries are ignored.
    EXPECT_EQ(model.ClickMain(2).kind, Kind::None);
    // An item already on its way can be clicked during the opening.
    EXPECT_EQ(model.ClickItem(1).kind, Kind::LaunchItem);
    model.ReturnToMainMenu();
    // Returning to the main menu empties the item list.
    EXPECT_EQ(model.GetState(), MenuModel::State::Main);
    EXPECT_TRUE(model.Items().empty());
}

TEST_F(MenuFixture, MouseHighlightFreezesAndTheBackgroundReleases)
{
    Build(0);
    model.MouseOnMain(3);
    EXPECT_TRUE(model.Frozen());
    EXPECT_TRUE(model.HighlightVisible());
    const auto &e = model.MainEntries()[3];
    // The frame reaches 60 beyond the entry on each side (width + 120) and takes the entry's
    // colour.
    EXPECT_DOUBLE_EQ(model.FrameLeft(), e.left - 60);
    EXPECT_DOUBLE_EQ(model.FrameWidth(), e.width + 120);
    EXPECT_EQ(model.FrameColor(), model.MenuItemColor(3));
    const double before = model.MainEntries()[0].left;
    model.Tick();
    EXPECT_DOUBLE_EQ(model.MainEntries()[0].left, before);
    // Moving onto the background removes the freeze, so the next Tick moves the entries again.
    model.MouseOnBackground();
    model.Tick();
    EXPECT_NE(model.MainEntries()[0].left, before);
}

TEST(MenuColours, SixColoursFromTheOffset)
{
    MenuModel m{Width, [] { return 0.0; }};
    // With colour offset 2, the expected values fix the colours at indices 0, 4 and 5.
    m.SetStyle(2, 0);
    EXPECT_EQ(m.MenuItemColor(0), 0x00C0C0u);
    EXPECT_EQ(m.MenuItemColor(4), 255u);
    EXPECT_EQ(m.MenuItemColor(5), 0x0060FFu);
}
