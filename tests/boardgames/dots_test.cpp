// Dots: boxes counted on the board only, whole turns that follow a chain,
// the computer's choosers with a scripted random source, the 500-turn cap,
// and move texts of hundreds of lines.
#include "boardgames/dots.h"
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

DotsLine L(const char *text) { return DotsLineOfWord(DotsTextToMove(QString("0 ") + text).Word(2)); }

// A board of the size with the lines of `drawn` ("AA1AB2...") drawn by nobody.
GamePosition Board(int width, int height, const QString &drawn, int toMove = DotsRed)
{
    GamePosition pos;
    NewDotsGame(pos, width, height);
    for (const DotsLine &line : DotsMoveLines(DotsTextToMove("0 " + drawn)))
        DrawDotsLine(pos, line, 0);
    pos.SideToMove = toMove;
    return pos;
}

// Every line of the board but those of `except`.
QString AllLinesBut(int width, int height, const std::vector<DotsLine> &except)
{
    GamePosition empty;
    NewDotsGame(empty, width, height);
    QString text;
    for (const DotsLine &line : DotsCandidateLines(empty))
        if (std::find(except.begin(), except.end(), line) == except.end())
            text += DotsLineText(line);
    return text;
}

std::vector<QString> Turns(const GamePosition &pos, int side)
{
    CurrentGame = DotsGame;
    auto list = std::make_unique<MoveList>();
    GenerateMoves(pos, side, *list);
    std::vector<QString> out;
    for (int i = 0; i < list->MoveCount; ++i)
        out.push_back(GameMoveText(list->Moves[i]));
    return out;
}

// A random source that gives the numbers in order (then the last again).
RandomFn Script(std::vector<double> values)
{
    auto next = std::make_shared<std::size_t>(0);
    return [values, next] { return values[std::min(*next += 1, values.size()) - 1]; };
}

// The draws (column, row, direction) that pick a line on a board of the size.
std::vector<double> Draws(int width, int height, std::initializer_list<const char *> lines)
{
    std::vector<double> v;
    for (const char *text : lines) {
        const DotsLine line = L(text);
        v.push_back((line.column + 0.5) / width);
        v.push_back((line.row + 0.5) / height);
        v.push_back(line.direction == DotsRight ? 0.25 : 0.75);
    }
    return v;
}

TEST(Dots, SizesClampAndTheDefaultIsFourByFour)
{
    const GameRules &rules = *RulesFor(DotsGame);
    EXPECT_TRUE(rules.TakesBoardSize());
    struct Case {
        int width, height, wantWidth, wantHeight;
    } cases[] = {{1, 30, 2, 14}, {25, 1, 20, 2}, {0, -3, 2, 2}, {12, 12, 12, 12}, {20, 14, 20, 14}};
    for (const Case &c : cases) {
        GamePosition pos;
        rules.NewGameOfSize(pos, c.width, c.height);
        EXPECT_EQ(pos.MaxColumn, c.wantWidth) << c.width;
        EXPECT_EQ(pos.MaxRow, c.wantHeight) << c.height;
        EXPECT_EQ(pos.SideToMove, DotsRed);
    }
    GamePosition pos;
    rules.NewGame(pos);
    EXPECT_EQ(DotsBoxCount(pos), 9);
    EXPECT_EQ(rules.OpponentOf(DotsRed), DotsBlue);
    EXPECT_EQ(rules.OpponentOf(DotsBlue), DotsRed);
}

TEST(Dots, GenerationOrderOnAnEmptyBoard)
{
    const std::vector<QString> expected = {"2 AA1", "2 AA2", "2 AB1", "2 BA2"};
    EXPECT_EQ(Turns(Board(2, 2, ""), DotsRed), expected);
    const std::vector<QString> threeByTwo = {"11 AA1", "11 AA2", "11 AB1", "11 BA1", "11 BA2", "11 BB1", "11 CA2"};
    EXPECT_EQ(Turns(Board(3, 2, ""), DotsBlue), threeByTwo);
}

TEST(Dots, TwoByTwoBoardHasOneBoxForWhoeverDrawsItsFourthSide)
{
    CurrentGame = DotsGame;
    const GameRules &rules = *RulesFor(DotsGame);
    GamePosition pos;
    rules.NewGameOfSize(pos, 2, 2);
    for (const char *move : {"2 AA1", "11 AA2", "2 BA2"}) {
        ApplyMove(pos, QString(move));
        EXPECT_EQ(rules.GameEndMessage(pos), "") << move;
    }
    // Blue's only turn takes the box and leaves nothing to draw.
    EXPECT_EQ(Turns(pos, DotsBlue), std::vector<QString>{"11 AB1"});
    ApplyMove(pos, QString("11 AB1"));
    EXPECT_EQ(pos.BlueBoxes, 1);
    EXPECT_EQ(pos.RedBoxes, 0);
    EXPECT_EQ(rules.GameEndMessage(pos), "Blue wins!");
}

// The boxes a line completes are the board's own: the box above a top-row
// line and left of a left-column line do not exist.
TEST(Dots, LinesOnEveryEdgeCountOnlyTheBoardsBoxes)
{
    struct Case {
        const char *name;
        const char *drawn;
        const char *line;
        int completed;
    } cases[] = {
        {"top edge", "AA2BA2AB1", "AA1", 1},
        {"left edge", "AA1BA2AB1", "AA2", 1},
        {"bottom edge", "AB1AB2BB2", "AC1", 1},
        {"right edge", "BA1BA2BB1", "CA2", 1},
        {"top edge, far corner", "BA2CA2BB1", "BA1", 1},
        {"left edge, lower box", "AB1AC1BB2", "AB2", 1},
        {"between two boxes", "AA1AA2AB1BA1BB1CA2", "BA2", 2},
        {"top edge, box still open", "AA2", "AA1", 0},
    };
    for (const Case &c : cases) {
        GamePosition pos = Board(3, 3, c.drawn);
        EXPECT_EQ(DotsLineCompletes(pos, L(c.line)), c.completed > 0) << c.name;
        EXPECT_EQ(DrawDotsLine(pos, L(c.line), DotsBlue), c.completed) << c.name;
        EXPECT_EQ(pos.BlueBoxes, c.completed) << c.name;
        EXPECT_EQ(DotsCompleteBoxes(pos), c.completed) << c.name;
        EXPECT_EQ(DrawDotsLine(pos, L(c.line), DotsBlue), 0) << c.name << ": a line drawn twice scores once";
    }
    // Lines off the board are never drawn.
    GamePosition pos = Board(3, 3, "");
    for (const char *line : {"CA1", "AC2", "CC1", "CC2"}) {
        EXPECT_FALSE(DotsLineOnBoard(pos, L(line))) << line;
        EXPECT_EQ(DrawDotsLine(pos, L(line), DotsRed), 0) << line;
    }
    EXPECT_EQ(DotsCandidateLines(pos).size(), 12u);
}

TEST(Dots, TurnsTakeEveryReachableBoxFollowingTheChainFirst)
{
    struct Case {
        const char *name;
        int width, height;
        const char *drawn;
        std::vector<QString> turns;
    } cases[] = {
        // Two rows of three boxes, each with a three-sided box at its left
        // end: each row is finished before the other is started.
        {"two chains",
         4,
         3,
         "AA1BA1CA1AB1BB1CB1AC1BC1CC1AA2AB2",
         {"2 BA2CA2DA2BB2CB2DB2", "2 BB2CB2DB2BA2CA2DA2"}},
        // A column of boxes taken downwards, and upwards ending on the top edge.
        {"down a column", 2, 4, "AA2AB2AC2BA2BB2BC2AA1", {"2 AB1AC1AD1"}},
        {"up to the top edge", 2, 4, "AA2AB2AC2BA2BB2BC2AD1", {"2 AC1AB1AA1"}},
        // One box to take, then any line of the rest ends the turn.
        {"one box then a free line", 3, 2, "AA1AA2AB1", {"2 BA2BA1", "2 BA2BB1", "2 BA2CA2"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Turns(Board(c.width, c.height, c.drawn), DotsRed), c.turns) << c.name;
}

// One chain through all 247 boxes of the largest board: a turn of 246 lines.
TEST(Dots, ASnakeThroughTheLargestBoardIsOneTurnOfHundredsOfLines)
{
    std::vector<DotsLine> between;
    for (int r = 0; r < 13; ++r) {
        for (int k = 0; k < 18; ++k)
            between.push_back({(r % 2 == 0 ? k : 17 - k) + 1, r, DotsDown});
        if (r < 12)
            between.push_back({r % 2 == 0 ? 18 : 0, r + 1, DotsRight});
    }
    ASSERT_EQ(between.size(), 246u);
    const GamePosition pos = Board(20, 14, AllLinesBut(20, 14, between));
    EXPECT_EQ(DotsThreeSidedBoxes(pos), 2);
    const std::vector<QString> turns = Turns(pos, DotsRed);
    ASSERT_EQ(turns.size(), 2u);
    std::vector<DotsLine> backwards(between.rbegin(), between.rend());
    EXPECT_EQ(turns[0], DotsMoveText(MakeDotsMove(DotsRed, between)));
    EXPECT_EQ(turns[1], DotsMoveText(MakeDotsMove(DotsRed, backwards)));
    EXPECT_EQ(turns[0].size(), 2 + 3 * 246);

    const GameRules &rules = *RulesFor(DotsGame);
    for (const QString &text : turns) {
        const Move move = rules.TextToMove(text);
        EXPECT_EQ(move.Count, 247);
        EXPECT_EQ(rules.MoveToText(move), text);
        GamePosition after = pos;
        rules.PlayMove(after, move);
        EXPECT_EQ(after.RedBoxes, 247);
        EXPECT_EQ(rules.GameEndMessage(after), "Red wins!");
    }
    // The engine answers with the whole chain too.
    CurrentGame = DotsGame;
    CurrentPosition = pos;
    EXPECT_EQ(DotsComputerMove(6), turns[0]);
}

TEST(Dots, TextsRoundTripAndDamagedTextsReadStably)
{
    const GameRules &rules = *RulesFor(DotsGame);
    // Every line of the largest board in one text.
    const QString all = "11 " + AllLinesBut(20, 14, {});
    EXPECT_EQ(all.size(), 3 + 3 * 526);
    EXPECT_EQ(rules.MoveToText(rules.TextToMove(all)), all);
    struct Case {
        const char *text, *reads;
    } cases[] = {
        {"2 AA1AB2", "2 AA1AB2"}, {"2 ", "2 "},          {"2", "2 "},         {"2 AA1 AB2", "2 AA1AB2"},
        {"2 AA1A", "2 AA1"},      {"2 ZA1AA2", "2 AA2"}, {"2 AO1", "2 "},     {"2 AA3TN2", "2 TN2"},
        {"x AA1", "0 AA1"},       {"", "0 "},            {"11 aa1", "11 "},
    };
    for (const Case &c : cases) {
        const QString once = rules.MoveToText(rules.TextToMove(c.text));
        EXPECT_EQ(once, c.reads) << c.text;
        EXPECT_EQ(rules.MoveToText(rules.TextToMove(once)), once) << c.text;
    }
}

TEST(Dots, EvaluationCountsBoxesAndThreeSidedBoxesForTheSideToMove)
{
    CurrentGame = DotsGame;
    // Boxes (0,0) and (1,1) have three sides; (0,1) two.
    GamePosition pos = Board(3, 3, "AA1AA2BA2BB1CB2BC1");
    ASSERT_EQ(DotsThreeSidedBoxes(pos), 2);
    EXPECT_TRUE(ThreeSided(pos, 0, 0));
    EXPECT_FALSE(ThreeSided(pos, 0, 1));
    pos.RedBoxes = 3;
    pos.BlueBoxes = 1;
    pos.SideToMove = DotsRed;
    EXPECT_EQ(EvaluatePosition(pos, DotsRed), 22);
    EXPECT_EQ(EvaluatePosition(pos, DotsBlue), -22);
    pos.SideToMove = DotsBlue;
    EXPECT_EQ(EvaluatePosition(pos, DotsRed), 18);
    EXPECT_EQ(EvaluatePosition(pos, DotsBlue), -18);
    EXPECT_FALSE(HasWon(pos, DotsRed));
    EXPECT_FALSE(HasWon(pos, DotsBlue));
}

// The search scores a turn without playing it on a copy of the board,
// keeping the board after a turn's shared first lines for the next turn;
// the score must be the one of the played board, for both sides, at every
// point of random games on boards of several sizes. Each board first scores
// the turns of the board before it (the same words, which the search may
// still keep, on another board), then its own; then both again on the board
// with one more line.
TEST(Dots, ScoresOfTurnsWorkedOutUnplayedMatchThePlayedBoard)
{
    CurrentGame = DotsGame;
    const GameRules &rules = *RulesFor(DotsGame);
    for (auto [width, height] : {std::pair{2, 2}, {4, 4}, {7, 3}, {20, 14}}) {
        SeedRandom(width * 100 + height);
        GamePosition pos;
        NewDotsGame(pos, width, height);
        rules.PreparePosition(pos);
        auto before = std::make_unique<MoveList>();
        auto list = std::make_unique<MoveList>();
        int longTurns = 0;
        while (DotsEndMessage(pos).isEmpty()) {
            rules.GenerateMoves(pos, pos.SideToMove, *list);
            ASSERT_GT(list->MoveCount, 0);
            // And the board with one more line drawn by nobody: the same
            // boxes won, other lines.
            GamePosition other = pos;
            const std::vector<DotsLine> undrawn = DotsCandidateLines(pos);
            DrawDotsLine(other, undrawn.back(), 0);
            for (const GamePosition *board : {&pos, &other})
                for (const MoveList *moves : {before.get(), list.get()})
                    for (int i = 0; i < moves->MoveCount; ++i)
                        for (int side : {DotsRed, DotsBlue}) {
                            const Move &move = moves->Moves[i];
                            GamePosition played = *board;
                            rules.PlayMove(played, move);
                            played.SideToMove = rules.OpponentOf(board->SideToMove);
                            Score quick = 0;
                            ASSERT_TRUE(rules.SearchEvaluateAfter(*board, move, side, quick));
                            ASSERT_EQ(quick, rules.SearchEvaluate(played, side))
                                << width << "x" << height << " " << DotsMoveText(move).toStdString();
                            ASSERT_EQ(quick, rules.EvaluatePosition(played, side));
                            longTurns += move.Count > 2;
                        }
            const int pick = std::min(list->MoveCount - 1, static_cast<int>(Rnd() * list->MoveCount));
            rules.PlayMove(pos, list->Moves[pick]);
            pos.SideToMove = rules.OpponentOf(pos.SideToMove);
            std::swap(before, list);
        }
        if (width * height > 4)
            EXPECT_GT(longTurns, 0) << width << "x" << height;
    }
}

TEST(Dots, EndMessagesOnceEveryBoxIsComplete)
{
    const GameRules &rules = *RulesFor(DotsGame);
    struct Case {
        int red, blue;
        const char *message;
    } cases[] = {{3, 1, "Red wins!"}, {1, 3, "Blue wins!"}, {2, 2, "It's a tie!"}};
    for (const Case &c : cases) {
        GamePosition pos = Board(3, 3, AllLinesBut(3, 3, {}));
        pos.RedBoxes = c.red;
        pos.BlueBoxes = c.blue;
        EXPECT_EQ(rules.GameEndMessage(pos), c.message);
        GamePosition open = Board(3, 3, AllLinesBut(3, 3, {L("BB1")}));
        open.RedBoxes = c.red;
        open.BlueBoxes = c.blue;
        EXPECT_EQ(rules.GameEndMessage(open), "");
    }
}

TEST(Dots, RandomChoosersDrawColumnRowAndDirectionUntilALineFits)
{
    // 3 x 3: the draws fall on lines off the board or drawn before one fits.
    const GamePosition pos = Board(3, 3, "AA1AA2BA2");
    EXPECT_EQ(RandomLine(pos, Script(Draws(3, 3, {"CA1", "AC2", "AA1", "BB1"}))), L("BB1"));
    // A turn goes on after each completed box: AB1 completes box (0,0).
    EXPECT_EQ(RandomTurn(pos, DotsBlue, Script(Draws(3, 3, {"AB1", "CB2"}))), "11 AB1CB2");
    // No box to take: a single line.
    EXPECT_EQ(RandomTurn(Board(3, 3, ""), DotsRed, Script(Draws(3, 3, {"BB2"}))), "2 BB2");
    // Skips AB1 (it scores), takes BA1.
    EXPECT_EQ(RandomNonScoringLine(pos, DotsRed, Script(Draws(3, 3, {"AB1", "BA1"}))), "2 BA1");
    // On an empty board AB1 is safe; with AA1 and AA2 drawn it gives box (0,0) a third side.
    EXPECT_EQ(RandomSafeLine(Board(3, 3, "AA1AA2"), DotsRed, Script(Draws(3, 3, {"AB1", "BB1"}))), "2 BB1");
    // The last line of the board ends the turn with the board full.
    EXPECT_EQ(RandomTurn(Board(2, 2, "AA1AA2BA2"), DotsRed, Script(Draws(2, 2, {"AB1"}))), "2 AB1");
    // A source that never hits a fitting line still gets an answer.
    EXPECT_EQ(RandomLine(pos, [] { return 0.0; }), L("AB1"));
}

TEST(Dots, EveryStrengthButRandomPlaysARandomSafeLineWhileOneExists)
{
    CurrentGame = DotsGame;
    CurrentPosition = Board(4, 4, "AA1AA2CC1");
    CurrentPosition.SideToMove = DotsBlue;
    int considered = 0;
    SetConsideredMoveHandler([&](const QString &) { ++considered; });
    // AB1 would give box (0,0) a third side; BC2 is safe.
    for (int kind : {2, 4, 5, 6})
        EXPECT_EQ(DotsComputerMove(kind, Script(Draws(4, 4, {"AB1", "BC2"}))), "11 BC2") << kind;
    EXPECT_EQ(considered, 0);
    // Random plays its random turn.
    EXPECT_EQ(DotsComputerMove(1, Script(Draws(4, 4, {"AB1", "BC2"}))), "11 AB1");
    // Kinds the game does not offer give no move.
    for (int kind : {0, 3, 7, 9})
        EXPECT_EQ(DotsComputerMove(kind, Script(Draws(4, 4, {"BC2"}))), "") << kind;
    SetConsideredMoveHandler(nullptr);
}

TEST(Dots, OnceNoSafeLineIsLeftTheStrengthsPart)
{
    CurrentGame = DotsGame;
    // Box (0,0) has three sides: no line is safe.
    CurrentPosition = Board(3, 2, "AA1AA2AB1");
    CurrentPosition.SideToMove = DotsRed;
    ASSERT_FALSE(DotsSafeLineExists(CurrentPosition));
    // Generous gives the box away with a line that scores nothing.
    EXPECT_EQ(DotsComputerMove(2, Script(Draws(3, 2, {"BA2", "CA2"}))), "2 CA2");
    // The searching kinds take the box and end where the opponent gains least.
    for (int kind : {4, 5, 6}) {
        const QString answer = DotsComputerMove(kind, Script({0.0}));
        EXPECT_TRUE(answer.startsWith("2 BA2")) << kind << ": " << answer.toStdString();
        EXPECT_EQ(answer.size(), 8) << kind;
    }
    // With every line scoring, Generous takes what it must.
    CurrentPosition = Board(2, 2, "AA1AA2BA2");
    EXPECT_EQ(DotsComputerMove(2, Script(Draws(2, 2, {"AB1"}))), "2 AB1");
}

// In every position of random games, each generated turn's lines all
// complete a box but the last, which completes none (unless the board fills).
TEST(Dots, ATurnThatCompletesABoxAlwaysGoesOn)
{
    const GameRules &rules = *RulesFor(DotsGame);
    SeedRandom(7);
    for (int game = 0; game < 4; ++game) {
        GamePosition pos;
        rules.NewGameOfSize(pos, 4 + game, 4);
        int side = DotsRed;
        while (rules.GameEndMessage(pos).isEmpty()) {
            auto list = std::make_unique<MoveList>();
            rules.GenerateMoves(pos, side, *list);
            ASSERT_GT(list->MoveCount, 0);
            for (int i = 0; i < list->MoveCount; ++i) {
                GamePosition step = pos;
                const std::vector<DotsLine> lines = DotsMoveLines(list->Moves[i]);
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    const bool completes = DrawDotsLine(step, lines[k], side) > 0;
                    const bool last = k + 1 == lines.size();
                    if (!last || DotsCandidateLines(step).size() > 0)
                        ASSERT_EQ(completes, !last) << GameMoveText(list->Moves[i]).toStdString();
                }
            }
            rules.PlayMove(pos, list->Moves[RandomInt(list->MoveCount)]);
            side = rules.OpponentOf(side);
            pos.SideToMove = side;
            // The search's running count of three-sided boxes stays true.
            EXPECT_EQ(rules.SearchEvaluate(pos, side), rules.EvaluatePosition(pos, side));
        }
        EXPECT_EQ(pos.RedBoxes + pos.BlueBoxes, DotsBoxCount(pos));
    }
}

TEST(Dots, TurnsStopAtTheFiveHundredthOnTheLargestBoard)
{
    // 526 single lines on the empty board: the first 500 are listed.
    std::vector<QString> empty = Turns(Board(20, 14, ""), DotsRed);
    ASSERT_EQ(empty.size(), 500u);
    EXPECT_EQ(empty.front(), "2 AA1");
    EXPECT_EQ(empty.back(), "2 SG2");
    // Seventy separate boxes to take in any order: 70! orders, cut at 500.
    std::vector<DotsLine> open;
    for (int c = 0; c < 19; c += 2)
        for (int r = 0; r < 13; r += 2)
            open.push_back({c, r, DotsRight});
    const GamePosition pos = Board(20, 14, AllLinesBut(20, 14, open));
    const std::vector<QString> turns = Turns(pos, DotsBlue);
    ASSERT_EQ(turns.size(), 500u);
    for (const QString &turn : turns)
        EXPECT_EQ(turn.size(), 3 + 3 * 70) << turn.toStdString();
}

TEST(Dots, SelfPlayOnTheDefaultBoardEndsWithAllBoxesTaken)
{
    for (auto [red, blue] : {std::pair{1, 4}, {2, 6}, {5, 4}}) {
        SeedRandom(3);
        const SelfPlayResult r = PlaySelfGame(DotsGame, red, blue, 1000);
        EXPECT_TRUE(r.endMessage == "Red wins!" || r.endMessage == "Blue wins!" || r.endMessage == "It's a tie!")
            << red << " " << blue;
        EXPECT_EQ(CurrentPosition.RedBoxes + CurrentPosition.BlueBoxes, 9);
    }
}

} // namespace
