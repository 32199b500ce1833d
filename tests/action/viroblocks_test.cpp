#include "action/blockboard.h"
#include "action/blockcustom.h"
#include "action/blocklevels.h"
#include "action/blockreplay.h"
#include "common/files.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

using namespace vud;

namespace {

// A board drawn as text in the top-left corner: the harness's characters,
// 'V' for Vud on an empty square (otherwise Vud stands at `vud`).
struct Drawn {
    std::vector<std::string> rows;
    Square vud{29, 21};
};

int CodeOf(char ch)
{
    const std::string chars = "s12345678$ozxftTmMeH";
    if (ch == '>' || ch == 'v' || ch == '<' || ch == '^')
        return Tractor;
    const auto at = chars.find(ch);
    return at == std::string::npos ? Empty : int(at);
}

// Scripted random numbers; runs out loudly.
RandomFn Script(std::deque<double> numbers)
{
    auto shared = std::make_shared<std::deque<double>>(std::move(numbers));
    return [shared] {
        EXPECT_FALSE(shared->empty()) << "the rules drew more random numbers than the test scripted";
        if (shared->empty())
            return 0.99;
        const double r = shared->front();
        shared->pop_front();
        return r;
    };
}

void Draw(Game &game, const Drawn &drawn)
{
    game.LoadLevel(QString(QChar(32 + drawn.vud.column)) + QChar(32 + drawn.vud.row));
    for (int r = 0; r < int(drawn.rows.size()); ++r)
        for (int c = 0; c < int(drawn.rows[r].size()); ++c) {
            const char ch = drawn.rows[r][c];
            if (ch == 'V') {
                game.PlaceVud(c, r);
                continue;
            }
            const int code = CodeOf(ch);
            if (code == Empty)
                continue;
            game.Place(c, r, code);
            if (ch == '>' || ch == 'v' || ch == '<' || ch == '^')
                game.SetTractorHeading(c, r, ch == '>' ? 0 : ch == 'v' ? 2 : ch == '<' ? 4 : 6);
        }
    game.Tick(); // the first tick only starts the cycle
}

// The top-left corner of the board, as many rows and columns as `like`.
std::vector<std::string> Corner(const Game &game, const std::vector<std::string> &like)
{
    const QStringList picture = BoardPicture(game);
    std::vector<std::string> out;
    for (int r = 0; r < int(like.size()); ++r)
        out.push_back(picture[r].left(int(like[r].size())).toStdString());
    return out;
}

void Cycle(Game &game, int cycles = 1)
{
    for (int i = 0; i < cycles * 3; ++i)
        game.Tick();
}

} // namespace

// --- Level texts and files ---

TEST(VudLevels, TextsRoundTripAndHandEditedTextsAreSafe)
{
    Game game(Script({}));
    // Sand at column 0, row 0 is three spaces; it comes back unchanged.
    game.LoadLevel("/+   ");
    EXPECT_EQ(game.At(0, 0), Sand);
    EXPECT_EQ(game.LevelToText(), "/+   ");

    struct Case {
        const char *name;
        QString text;
        QString written; // LevelToText after LoadLevel
    };
    const Case cases[] = {
        {"odd length: the leftover is ignored", "/+-+2!", "/+-+2"},
        {"a later triplet wins", "/+!!$!!%", "/+!!%"},
        {"triplets come back by column then row", "/+\"\"!!!!", "/+!!!\"\"!"},
        {"a code out of range is skipped", "/+!!T!\"!", "/+!\"!"},
        {"a row off the board is skipped", "/+!W!!\"!", "/+!\"!"},
        {"a control character is skipped", QString("/+!") + QChar(5) + "!!\"!", "/+!\"!"},
        {"no Vud: the default level", "", DefaultLevelText},
        {"one character: the default level", "/", DefaultLevelText},
        {"Vud off the board: the default level", "Z+!!!", DefaultLevelText},
        {"the default level itself", DefaultLevelText, DefaultLevelText},
    };
    for (const Case &c : cases) {
        game.LoadLevel(c.text);
        EXPECT_EQ(game.LevelToText(), c.written) << c.name;
    }
    game.LoadLevel(DefaultLevelText);
    EXPECT_EQ(game.VudColumn(), 15);
    EXPECT_EQ(game.VudRow(), 11);
    EXPECT_EQ(game.At(13, 11), Enemy);
    EXPECT_EQ(game.At(17, 11), Treasure);
}

TEST(VudLevels, LinesKeysAndSaving)
{
    const QStringList lines = {"R001abc", "r001lower", "", "C004first", "R0012", "C004second", "T00"};
    EXPECT_EQ(LevelKey(RegularSet, 7), "R007");
    EXPECT_EQ(LevelKey(TutorialSet, 20), "T020");
    EXPECT_EQ(LevelKey(CustomSet, 999), "C999");
    EXPECT_EQ(LevelTextInLines(lines, "R001"), "2");          // the last line for a key wins
    EXPECT_EQ(LevelTextInLines(lines, "C004"), "second");
    EXPECT_EQ(LevelTextInLines(lines, "R002"), DefaultLevelText);
    EXPECT_EQ(LevelTextInLines({"r001lower"}, "R001"), DefaultLevelText); // keys are exact

    const QStringList saved = LinesWithLevel(lines, "C004", "new");
    EXPECT_EQ(saved, (QStringList{"R001abc", "r001lower", "", "R0012", "T00", "C004new"}));
    EXPECT_EQ(LevelTextInLines(saved, "C004"), "new");
}

TEST(VudLevels, CustomNumbers)
{
    struct Case {
        const char *name;
        QStringList lines;
        int highest, firstFree;
    };
    const Case cases[] = {
        {"numbers 1, 2 and 5", {"C001/+", "C002/+", "C005/+"}, 5, 3},
        {"an empty file", {}, 0, 1},
        // Lines that name no number mark nothing: empty, short, non-digits, 000.
        {"damaged lines", {"", "C", "C0", "Cab1/+", "C000/+", "C-01", "C 12/+"}, 0, 1},
        {"the first character does not matter", {"x007/+", "C001"}, 7, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HighestCustomNumber(c.lines), c.highest) << c.name;
        EXPECT_EQ(FirstFreeCustomNumber(c.lines), c.firstFree) << c.name;
    }
    QStringList full;
    for (int n = 1; n <= MaxCustomLevels; ++n)
        full << LevelKey(CustomSet, n) + "/+";
    EXPECT_EQ(FirstFreeCustomNumber(full), 0);
    EXPECT_EQ(HighestCustomNumber(full), 999);
}

TEST(VudLevels, FilesInAFolder)
{
    TempAppFolder dir; // the data folder, where custom levels are saved
    const QString folder = dir.Path();
    // Names are found whatever their case; a missing file reads as the default level.
    EXPECT_EQ(ReadLevelText(folder, RegularSet, 1), DefaultLevelText);
    ASSERT_TRUE(WriteTextLines(QDir(folder).filePath("boblevel.txt"), {"T001/+-+", "R001/+!!!"}));
    EXPECT_EQ(ReadLevelText(folder, TutorialSet, 1), "/+-+");
    EXPECT_EQ(ReadLevelText(folder, RegularSet, 1), "/+!!!");
    EXPECT_EQ(LevelCount(folder, RegularSet), 100);
    EXPECT_EQ(LevelCount(folder, CustomSet), 0);

    // The first save creates the custom file; a second one keeps the first line.
    ASSERT_TRUE(SaveLevelText(CustomSet, 1, "/+!!!"));
    ASSERT_TRUE(SaveLevelText(CustomSet, 2, "/+\"\"\""));
    EXPECT_EQ(HighestCustomNumber(folder), 2);
    EXPECT_EQ(FirstFreeCustomNumber(folder), 3);
    const auto bytes = ReadWholeFile(QDir(folder).filePath(CustomFileName));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray("C001/+!!!\r\nC002/+\"\"\"\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(TemporaryFileName)));
}

// A failed save leaves every custom level where it was.
TEST(VudLevels, AFailedSaveLosesNothing)
{
    TempAppFolder dir;
    const QString folder = dir.Path();
    ASSERT_TRUE(SaveLevelText(CustomSet, 1, "/+!!!"));
    const auto before = ReadWholeFile(QDir(folder).filePath(CustomFileName));
    // TEMP.TXT cannot be written when a folder stands in its place.
    ASSERT_TRUE(QDir(folder).mkdir(TemporaryFileName));
    QString error;
    EXPECT_FALSE(SaveLevelText(CustomSet, 2, "/+\"\"\"", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadWholeFile(QDir(folder).filePath(CustomFileName)), before);
    EXPECT_EQ(FirstFreeCustomNumber(folder), 2);
}

// --- Physics ---

struct PhysicsCase {
    const char *name;
    std::vector<std::string> before;
    int cycles;
    std::vector<std::string> after;
    std::deque<double> random = {};
};

TEST(VudPhysics, BlocksReactAsTheyShould)
{
    const PhysicsCase cases[] = {
        {"Ones side by side: a Two on the right", {"11.."}, 1, {".2.."}},
        {"Ones one above the other: a Two on top", {"1", "1"}, 1, {"2", "."}},
        {"three Ones in a row leave a Two and a One", {"111"}, 1, {".21"}},
        {"Fours make an Eight", {"44"}, 1, {".8"}},
        {"Twos combine before Ones", {"22", "11"}, 1, {".4", ".2"}},
        {"eight Sand around an Enzyme make a One", {"sss", "szs", "sss"}, 1, {"...", ".1.", "..."}},
        {"an Enzyme adds up small numbers", {"3..", ".z.", "..2"}, 1, {"...", ".5.", "..."}},
        {"an Enzyme beside a Four and a Five does nothing", {"4z5"}, 1, {"4z5"}},
        {"a Three takes its Enemies with it", {".e.", "e3e"}, 1, {"...", "..."}},
        {"a Five takes an Enemy House with it", {"H5e"}, 1, {"..e"}},
        {"a Splitter splits a Two", {".x.", ".2."}, 1, {"1.1", "..."}},
        {"a Splitter splits a Three", {"...", "...", "3x.", "..."}, 1, {"...", ".1.", "1.1", "..."}},
        {"a Splitter splits a Four", {"...", "4x.", "..."}, 1, {"1.1", "...", "1.1"}},
        {"a Splitter splits a Five and becomes a One", {"...", "5x.", "..."}, 1, {"1.1", ".1.", "1.1"}},
        {"a Splitter splits a Six and becomes a Two", {"...", "6x.", "..."}, 1, {"1.1", ".2.", "1.1"}},
        {"a Splitter splits a Seven", {"...", "7x.", "..."}, 1, {"2.1", ".1.", "1.2"}},
        {"a block in the pattern stops the split", {".sx2."}, 1, {".sx2."}},
        {"a One is never split", {"x1"}, 1, {"x1"}},
        {"two small numbers are not split", {"2x2"}, 1, {"2x2"}},
        {"a Transformer turns a One into a Sponge", {"m1"}, 1, {".o"}},
        {"a Transformer turns a Sponge into a One", {"om"}, 1, {"1."}},
        {"Three and Enzyme", {"m", "3"}, 1, {".", "z"}},
        {"Five and Splitter", {"5m"}, 1, {"x."}},
        {"Six and Tractor", {"m6"}, 1, {".t"}},
        // The new Factory takes its turn in the same phase (a = b = 0: it copies nothing).
        {"Seven and Factory", {"7m"}, 1, {"f."}, {0.5, 0.5, 0.5, 0.5}},
        {"a Transformer with two neighbours is confused", {"1m3"}, 1, {"1M3"}},
        // The Transformer goes and leaves the Confused Tractor, which then
        // has nothing beside it and calms down.
        {"a Transformer beside a Confused Tractor just goes", {"mT"}, 1, {".t"}},
        {"a Confused Transformer calms down", {"M1"}, 1, {"m1"}},
        {"a Tractor between two blocks is confused", {"sts"}, 1, {"sTs"}},
        {"a Confused Tractor with one block calms down", {"sT"}, 1, {"st"}},
        {"a Sponge pulls a block in", {"os"}, 1, {"s."}},
        {"a Sponge looks right first", {".s.", "sos"}, 1, {".s.", "ss."}},
        {"a Sponge does not absorb an Enemy", {"oe"}, 1, {"oe"}},
    };
    for (const PhysicsCase &c : cases) {
        Game game(Script(c.random));
        Draw(game, {c.before});
        Cycle(game, c.cycles);
        EXPECT_EQ(Corner(game, c.after), c.after) << c.name;
    }
}

// Removing the block in the way lets the split happen in the next cycle.
TEST(VudPhysics, SplitterWaitsForAClearPattern)
{
    Game game(Script({}));
    Draw(game, {{".sx2."}});
    Cycle(game);
    EXPECT_EQ(Corner(game, {"....."}), (std::vector<std::string>{".sx2."}));
    game.Remove(1, 0);
    Cycle(game);
    EXPECT_EQ(Corner(game, {"....."}), (std::vector<std::string>{".1.1."}));
}

// A Sponge that takes a block moves it one square; a second Sponge cannot
// take the same block on in the same phase.
TEST(VudPhysics, SpongesMoveABlockOnceAPhase)
{
    Game game(Script({}));
    Draw(game, {{".os", ".o."}});
    Cycle(game);
    // The upper Sponge takes the Sand; the lower one then finds it on a
    // square filled this phase and waits a cycle.
    EXPECT_EQ(Corner(game, {"...", "..."}), (std::vector<std::string>{".s.", ".o."}));
    Cycle(game);
    EXPECT_EQ(Corner(game, {"...", "..."}), (std::vector<std::string>{"...", ".s."}));
}

TEST(VudPhysics, TractorsPushSwapAndStop)
{
    // Pushing toward the edge: the block reaches the edge, then Tractor and
    // block change places and the push goes back the other way.
    Game game(Script({}));
    const std::vector<std::string> column = {".", ".", ".", "."};
    Draw(game, {{".", "s", "t"}, {5, 5}});
    Cycle(game);
    EXPECT_EQ(game.TractorHeadingAt(0, 2), 6) << "a stopped Tractor turns toward its one block";
    Cycle(game);
    EXPECT_EQ(Corner(game, column), (std::vector<std::string>{"s", "^", ".", "."}));
    Cycle(game);
    EXPECT_EQ(Corner(game, column), (std::vector<std::string>{"v", "s", ".", "."}));
    Cycle(game);
    EXPECT_EQ(Corner(game, column), (std::vector<std::string>{".", "v", "s", "."}));

    // Vud in the way stops the push until he steps aside.
    Draw(game, {{">sV"}});
    Cycle(game);
    EXPECT_EQ(Corner(game, {"...."}), (std::vector<std::string>{">s.."}));
    game.Press(Key::Down);
    Cycle(game);
    EXPECT_EQ(Corner(game, {"...."}), (std::vector<std::string>{".>s."}));

    // Nothing pushable ahead: it stops.
    Draw(game, {{">H"}});
    Cycle(game);
    EXPECT_EQ(Corner(game, {".."}), (std::vector<std::string>{"tH"}));
}

TEST(VudPhysics, ConfusedTractorRecovers)
{
    Game game(Script({}));
    Draw(game, {{"sts"}});
    Cycle(game);
    EXPECT_EQ(game.At(1, 0), ConfusedTractor);
    game.Remove(2, 0);
    Cycle(game);
    EXPECT_EQ(game.At(1, 0), Tractor);
    EXPECT_EQ(game.TractorHeadingAt(1, 0), -1) << "a calmed Tractor starts stopped";
}

TEST(VudPhysics, EightsRipenAndFactoriesCopy)
{
    // One number per Eight, in list order: the first ripens, the second not.
    Game eights(Script({0.05, 0.5}));
    Draw(eights, {{"8.8"}});
    eights.Tick();
    EXPECT_EQ(Corner(eights, {"..."}), (std::vector<std::string>{"$.8"}));

    // A single Factory copies the Sand at (a, b) = (-1, 0) onto (c, d) = (0, 1).
    Game single(Script({0.0, 0.5, 0.5, 0.9}));
    Draw(single, {{"sf.", "..."}});
    single.Tick(); // phase 1: nothing random on this board
    single.Tick(); // phase 2
    EXPECT_EQ(Corner(single, {"...", "..."}), (std::vector<std::string>{"sf.", ".s."}));

    // A pair: one more number for the free target chooses an Enzyme.
    // The first draws a target on its partner (no fifth number), the second a free square.
    Game pair(Script({0.5, 0.5, 0.9, 0.5, 0.5, 0.5, 0.9, 0.5, 0.2}));
    Draw(pair, {{"ff.", "..."}});
    pair.Tick();
    pair.Tick();
    EXPECT_EQ(Corner(pair, {"...", "..."}), (std::vector<std::string>{"ffz", "..."}));
}

// --- Vud ---

TEST(VudFate, DeathsPassesAndCarrying)
{
    struct Case {
        const char *name;
        std::vector<std::string> board;
        Key key;
        int outcome;
        const char *message;
    };
    const Case cases[] = {
        {"an Enemy", {"Ve"}, Key::Right, Died, "Poor Vud!  An enemy got him!"},
        {"an Enemy House", {"VH"}, Key::Right, Died, "Poor Vud walked right into an enemy house!"},
        {"between two houses in a column, blocks between", {"H.", "s.", ".V", "H.", "1."}, Key::Left, Died,
         "Ouch!  Vud got caught between two enemy houses!"},
        {"between two houses in a row", {"H.V..sH"}, Key::Right, Died, "Ouch!  Vud got caught between two enemy houses!"},
        {"a Treasure", {"V$"}, Key::Right, Passed, "Good job, Vud!"},
        {"an Eight becomes a Treasure and he goes on playing", {"V8"}, Key::Right, Playing, ""},
        {"the edge stops him", {"V"}, Key::Up, Playing, ""},
    };
    for (const Case &c : cases) {
        Game game(Script({}));
        Draw(game, {c.board});
        const Fate fate = game.Press(c.key);
        EXPECT_EQ(fate.outcome, c.outcome) << c.name;
        EXPECT_EQ(game.LevelOutcome(), c.outcome) << c.name;
        if (c.outcome != Playing) {
            EXPECT_EQ(fate.message, QString(c.message)) << c.name;
            EXPECT_EQ(game.Message(), QString(c.message)) << c.name;
            EXPECT_EQ(fate.pauseSeconds, c.outcome == Passed ? 2 : 3) << c.name;
        }
    }
    // The capture fills every square between the houses with Enemies.
    Game caught(Script({}));
    Draw(caught, {{"H.", "s.", ".V", "1.", "H."}});
    caught.Press(Key::Left);
    EXPECT_EQ(Corner(caught, {".", ".", ".", ".", "."}), (std::vector<std::string>{"H", "e", "e", "e", "H"}));
}

TEST(VudFate, CarryingAndTheTreasure)
{
    Game game(Script({}));
    Draw(game, {{"V3$."}});
    game.Press(Key::PickUpOrDrop); // nothing under him
    EXPECT_FALSE(game.Carrying());
    game.Press(Key::Right);
    game.Press(Key::PickUpOrDrop);
    EXPECT_TRUE(game.Carrying());
    EXPECT_EQ(game.CarriedBlock(), Three);
    game.Press(Key::Right);
    EXPECT_EQ(game.LevelOutcome(), Playing) << "carrying, he may stand on the Treasure";
    game.Press(Key::PickUpOrDrop);
    EXPECT_TRUE(game.Carrying()) << "no drop on an occupied square";
    game.Press(Key::Right);
    game.Press(Key::PickUpOrDrop);
    EXPECT_EQ(game.At(3, 0), Three);
    game.Press(Key::Left);
    EXPECT_EQ(game.LevelOutcome(), Passed);

    // A Confused Transformer is carried and dropped as a Transformer.
    Draw(game, {{"VM"}});
    game.Press(Key::Right);
    game.Press(Key::PickUpOrDrop);
    EXPECT_EQ(game.CarriedBlock(), Transformer);
    game.Press(Key::Down);
    game.Press(Key::PickUpOrDrop);
    EXPECT_EQ(game.At(1, 1), Transformer);
}

// The first tick only starts the cycle; the Sponge phase ends with the fate check.
TEST(VudFate, TheCycleAndItsCheck)
{
    Game game(Script({}));
    game.LoadLevel(QString("!!") + "#!!" + "#\"!"); // Vud at (1, 1), Ones at (3, 1) and (3, 2)
    EXPECT_EQ(game.Phase(), 1);
    game.Tick();
    EXPECT_EQ(game.At(3, 1), One) << "the first tick changes nothing";
    game.Tick();
    EXPECT_EQ(game.At(3, 1), Two);
    EXPECT_EQ(game.Phase(), 2);

    // A Sponge pulls a Treasure onto Vud: the check after the phase passes him.
    Draw(game, {{"Vo$"}});
    game.Press(Key::Right);
    EXPECT_EQ(game.LevelOutcome(), Playing);
    game.Tick();
    game.Tick();
    const Fate fate = game.Tick();
    EXPECT_EQ(fate.outcome, Passed);
    // Nothing moves after the level has ended.
    EXPECT_EQ(game.Tick().outcome, Passed);
    EXPECT_EQ(game.Press(Key::Left).outcome, Passed);
    EXPECT_EQ(game.VudColumn(), 1);
}

TEST(VudSeries, LivesAndLevels)
{
    // Passing level 10 without a loss: level 11 starts with six Viro.
    LevelSeries series = LevelSeries::Start(RegularSet, 10, 100);
    EXPECT_EQ(series.lives, 5);
    series.After(Passed);
    EXPECT_EQ(series.number, 11);
    EXPECT_EQ(series.lives, 6);
    series.After(Restarted);
    series.After(Died);
    EXPECT_EQ(series.number, 11);
    EXPECT_EQ(series.lives, 4);
    for (int i = 0; i < 4; ++i)
        series.After(Died);
    EXPECT_FALSE(series.GoesOn());
    EXPECT_TRUE(series.LostLastVud());

    // The tutorial counts no lives and ends past level 20.
    LevelSeries tutorial = LevelSeries::Start(TutorialSet, 20, 20);
    tutorial.After(Died);
    tutorial.After(Restarted);
    EXPECT_TRUE(tutorial.GoesOn());
    tutorial.After(Passed);
    EXPECT_FALSE(tutorial.GoesOn());
    EXPECT_TRUE(tutorial.TutorialFinished());
    EXPECT_FALSE(tutorial.LostLastVud());

    // Quitting or closing ends the series without the game-over message.
    LevelSeries quit = LevelSeries::Start(CustomSet, 1, 3);
    quit.After(Quit);
    EXPECT_FALSE(quit.GoesOn());
    EXPECT_FALSE(quit.LostLastVud());
}

TEST(VudSeries, MakingACustomLevel)
{
    using Step = CustomLevelCreation::Step;
    CustomLevelCreation c;
    EXPECT_EQ(c.step, Step::Edit);
    c.Edited();
    EXPECT_EQ(c.step, Step::Test);
    struct Case {
        int outcome, answer;
        Step after;
    };
    // A test not passed (died, restarted, quit, the window closed) asks; the answer decides.
    const Case cases[] = {{Died, idTryAgain, Step::Test}, {Restarted, idModify, Step::Edit},
                          {Quit, idQuit, Step::Done}, {Playing, idOK, Step::Done}};
    for (const Case &k : cases) {
        CustomLevelCreation t;
        t.Edited();
        t.Tested(k.outcome);
        EXPECT_EQ(t.step, Step::Ask);
        t.Answered(k.answer);
        EXPECT_EQ(t.step, k.after) << k.outcome;
    }
    c.Tested(Passed);
    EXPECT_EQ(c.step, Step::Save);
}

TEST(VudReplay, MovesAreReadAndPlayed)
{
    QString moves, error;
    ASSERT_TRUE(ParseReplayMoves("3R P 12. L", moves, error));
    EXPECT_EQ(moves, "RRRP............L");
    EXPECT_FALSE(ParseReplayMoves("RX", moves, error));
    EXPECT_FALSE(ParseReplayMoves("R3", moves, error));

    Game game(Script({}));
    game.LoadLevel(DefaultLevelText);
    const ReplayResult result = PlayReplay(game, "..RRLL");
    EXPECT_EQ(result.outcome, Passed);
    EXPECT_EQ(result.keys, 2) << "play stops at the level's end";
    EXPECT_EQ(result.ticks, 2);
}
