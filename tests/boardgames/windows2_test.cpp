// Wiring of the Checkers, Connect Four, Quatro, Mancala and Divovo Zirarud
// windows: whole computer games, closing during a move's animation, the
// question who starts, and a Mancala human moving again.
#include "boardgames/checkers.h"
#include "boardgames/connect4.h"
#include "boardgames/frmCheckers.h"
#include "boardgames/frmConnect4.h"
#include "boardgames/frmMancala.h"
#include "boardgames/frmQuatro.h"
#include "boardgames/frmRodentRoundup.h"
#include "boardgames/mancala.h"
#include "boardgames/quatro.h"
#include "boardgames/rodentroundup.h"
#include "common/dialogs.h"
#include "platform/random.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Answers every message (the question who starts with `firstAnswer`),
// remembers them, and closes the window once the game has ended.
struct Watch {
    // Every dialog text in the order it was shown. The last entries are the game's closing
    // messages.
    std::vector<QString> messages;
    int firstAnswer;
    // The lambda captures this and uses messages and firstAnswer, which are declared above it and
    // so are built first. A Watch must therefore stay where it was made and never be copied.
    ScopedDialogResponder responder{[this](const DialogRequest &r) {
        messages.push_back(r.text);
        DialogAnswer a;
        a.code = r.text == "Who will go first this game?" ? firstAnswer : idOK;
        return a;
    }};
    QString ended;
    Watch(BoardGameWindow &w, int answer = idOK) : firstAnswer(answer)
    {
        // The close is deferred to the event loop, so the window closes only after the code that
        // emitted gameEnded has returned.
        QObject::connect(&w, &BoardGameWindow::gameEnded, &w, [this, &w](const QString &m) {
            ended = m;
            QTimer::singleShot(0, &w, [&w] { w.close(); });
        });
    }
};

void ExpectBinsMatchThePosition(const frmMancala &w)
{
    // Covers the twelve pits and both stores. Each bin is mapped to its board cell, and the count
    // the window shows is compared with the engine position.
    for (int bin : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, BlueStoreBin, RedStoreBin}) {
        int row = 0, cell = 0;
        MancalaCellOfBin(bin, row, cell);
        EXPECT_EQ(w.BinCount(bin), CurrentPosition.At(cell, row)) << "bin " << bin;
    }
}

template <class W> std::vector<QString> PlaysToTheEnd(int first, int second, std::uint32_t seed, int answer = idOK)
{
    SeedRandom(seed);
    W window;
    Watch watch(window, answer);
    // SetUpForm returns only once the window has closed, after the game ended, so every check
    // below sees the final position.
    window.SetUpForm(first, second);
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(window.GameOver());
    EXPECT_FALSE(watch.ended.isEmpty());
    // The message the window announced must equal what the rules report for the final position.
    EXPECT_EQ(watch.ended, RulesFor(window.Game())->GameEndMessage(CurrentPosition));
    if constexpr (std::is_same_v<W, frmMancala>)
        ExpectBinsMatchThePosition(window);
    if constexpr (std::is_same_v<W, frmConnect4>) {
        int c, r, d;
        const FourInLine line = FindFourInLine(CurrentPosition);
        // The ringed line and its column, row and direction must be the ones the engine finds, and
        // there is no ring if no line was found.
        EXPECT_EQ(window.RingedLine(c, r, d), line.found);
        if (line.found)
            EXPECT_EQ(std::make_tuple(c, r, d), std::make_tuple(line.column, line.row, line.direction));
    }
    if constexpr (std::is_same_v<W, frmQuatro>)
        EXPECT_EQ(window.LineBlinks(), AnyLine(CurrentPosition) >= 0 ? 4 : 0);
    if constexpr (std::is_same_v<W, frmCheckers>)
        EXPECT_TRUE(window.RestartButton()->isVisibleTo(&window));
    return watch.messages;
}

TEST(GameWindows2, ComputerGamesEndWithTheirMessages)
{
    for (std::uint32_t seed : {1u, 2u}) {
        const auto checkers = PlaysToTheEnd<frmCheckers>(4, 1, seed);
        ASSERT_FALSE(checkers.empty());
        // Checkers must end with a win or a draw message.
        EXPECT_TRUE(checkers.back().endsWith("wins!") || checkers.back().endsWith("It's a draw!"));
        const auto connect = PlaysToTheEnd<frmConnect4>(5, 1, seed);
        ASSERT_FALSE(connect.empty());
        const auto quatro = PlaysToTheEnd<frmQuatro>(6, 4, seed);
        ASSERT_FALSE(quatro.empty());
        // Mancala ends with two boxes: the counts, then the verdict.
        const auto mancala = PlaysToTheEnd<frmMancala>(4, 1, seed);
        // At least two messages are needed, since Mancala shows the counts and then the verdict.
        ASSERT_GE(mancala.size(), 2u);
        EXPECT_TRUE(mancala[mancala.size() - 2].startsWith("Red's Mancala has "));
        EXPECT_TRUE(mancala.back() == "Red wins!" || mancala.back() == "Blue wins!" || mancala.back() == "It's a tie!");
        // Divovo Zirarud asks who starts before the game.
        const auto rodents = PlaysToTheEnd<frmRodentRoundup>(5, 4, seed);
        ASSERT_GE(rodents.size(), 2u);
        EXPECT_EQ(rodents.front(), "Who will go first this game?");
        EXPECT_TRUE(rodents.back() == "Cats win!" || rodents.back() == "Mouse wins!");
    }
}

// Checkers whose game starts from a fixture: a Red man with a double capture.
class CheckersFromFixture final : public GameRules
{
public:
    // The base rules are held by reference and must outlive the fixture. Every call except NewGame
    // is forwarded to them.
    explicit CheckersFromFixture(const GameRules &base) : base_(base) {}
    void GenerateMoves(const GamePosition &p, int s, MoveList &l) const override { base_.GenerateMoves(p, s, l); }
    void PlayMove(GamePosition &p, const Move &m) const override { base_.PlayMove(p, m); }
    Score EvaluatePosition(const GamePosition &p, int s) const override { return base_.EvaluatePosition(p, s); }
    bool HasWon(const GamePosition &p, int s) const override { return base_.HasWon(p, s); }
    int OpponentOf(int s) const override { return base_.OpponentOf(s); }
    int FirstSide() const override { return base_.FirstSide(); }
    int SecondSide() const override { return base_.SecondSide(); }
    QString GameEndMessage(const GamePosition &p) const override { return base_.GameEndMessage(p); }
    void NewGame(GamePosition &p) const override
    {
        // The board is cleared first, so only the four pieces below exist. Red's man at (1,6) can
        // jump (2,5) to land on (3,4), then jump (4,3) to land on (5,2). The Black king at (7,0)
        // is outside that path.
        p = GamePosition();
        p.At(1, 6) = CheckersRedMan;
        p.At(2, 5) = CheckersBlackMan;
        p.At(4, 3) = CheckersBlackMan;
        p.At(7, 0) = CheckersBlackKing;
        p.SideToMove = CheckersRed;
    }

private:
    const GameRules &base_;
};

// Closes the window at the n-th step of a move's animation; nothing is said.
template <class W> void ClosingMidAnimationIsSilent(W &window, int first, int second, int atStep)
{
    // Any dialog fails the test. Closing mid-animation must show no end or other message.
    ScopedDialogResponder responder([](const DialogRequest &r) {
        ADD_FAILURE() << "unexpected message " << r.text.toStdString();
        return DialogAnswer{idOK, {}};
    });
    int steps = 0;
    QObject::connect(&window, &BoardGameWindow::animationStep, &window, [&] {
        if (++steps == atStep)
            window.close();
    });
    window.SetUpForm(first, second);
    // Exactly atStep steps: closing stops the animation, so no further step fires.
    EXPECT_EQ(steps, atStep);
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(window.GameOver());
}

TEST(GameWindows2, ClosingDuringADropASowOrAHopEndsSilently)
{
    {
        // The third step of the drop: the disc in row 1 of its column.
        frmConnect4 window;
        // Both sides are computers, so the first drop starts at once. Step 3 falls while that disc
        // is still in flight.
        ClosingMidAnimationIsSilent(window, 4, 4, 3);
        int discs = 0;
        for (int c = 0; c <= 6; ++c)
            for (int r = 0; r <= 5; ++r)
                discs += CurrentPosition.At(c, r) != 0;
        EXPECT_EQ(discs, 0) << "the dropping disc never landed";
    }
    {
        // Mid-sowing: the computer's pit blinks six steps, then stones move.
        frmMancala window;
        ClosingMidAnimationIsSilent(window, 4, 4, 8);
        // Eight steps are six pit blinks plus two stone steps.
        EXPECT_EQ(window.StoneSteps(), 2);
        // 24 is Red's starting stones, so the engine position stays unsown while the animation
        // runs.
        EXPECT_EQ(MancalaStonesInPits(CurrentPosition, MancalaRed), 24) << "the engine position waits for the sowing";
    }
    {
        // The double capture: six blinks a square; close while the ring is
        // on the last square, after the first hop.
        CheckersFromFixture fixture(*RulesFor(102));
        // The fixture replaces game 102's rules for this window only. It is set to nullptr before
        // the local fixture goes out of scope.
        RegisterGameRules(102, &fixture);
        frmCheckers window;
        // 14 steps are six blinks on (1,6), six on (3,4), then two on (5,2).
        ClosingMidAnimationIsSilent(window, 5, 5, 14);
        RegisterGameRules(102, nullptr);
        // The man is still on its start square and the first Black man is uncaptured, so closing
        // mid-hop never applied the move.
        EXPECT_EQ(CurrentPosition.At(1, 6), CheckersRedMan) << "the move was never played";
        EXPECT_EQ(CurrentPosition.At(2, 5), CheckersBlackMan);
    }
    {
        frmRodentRoundup window;
        // Answering Cats to who goes first leaves only animation steps. The window is closed at
        // the fourth step, before the game can end.
        ScopedDialogResponder outer([](const DialogRequest &) { return DialogAnswer{idCats, {}}; });
        int steps = 0;
        QObject::connect(&window, &BoardGameWindow::animationStep, &window, [&] {
            if (++steps == 4)
                window.close();
        });
        window.SetUpForm(4, 4);
        EXPECT_EQ(steps, 4);
        EXPECT_FALSE(window.GameOver());
    }
}

TEST(GameWindows2, AnsweringMouseLetsTheMouseStart)
{
    // Only Mouse makes the mouse start; Cats and a plain OK both leave the cats first.
    for (const auto &[answer, mouseFirst] : {std::pair{idMouse, true}, std::pair{idCats, false}, std::pair{idOK, false}}) {
        frmRodentRoundup window;
        ScopedDialogResponder responder([a = answer](const DialogRequest &r) {
            EXPECT_EQ(r.text, "Who will go first this game?");
            EXPECT_EQ(r.buttons, mbCatsMouse);
            return DialogAnswer{a, {}};
        });
        std::vector<int> firstMarks;
        QObject::connect(&window, &BoardGameWindow::animationStep, &window, [&] {
            // Only the first step's marks are kept, and the window closes at that step.
            if (firstMarks.empty())
                firstMarks = window.MarkedPoints();
            window.close();
        });
        window.SetUpForm(4, 4);
        ASSERT_EQ(firstMarks.size(), 1u);
        // Point 1 * 5 + 4, that is 9, is the mark expected when the mouse moves first.
        const bool mouse = firstMarks[0] == 1 * 5 + 4;
        EXPECT_EQ(mouse, mouseFirst) << answer;
    }
}

TEST(GameWindows2, MancalaHumanMovesAgainAfterAStoreLanding)
{
    frmMancala window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0;
    // Clicks are deferred to the event loop, so they arrive after the window has finished starting
    // the human turn.
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        ++turns;
        QTimer::singleShot(0, &window, [&] {
            Canvas *board = window.BoardPicture();
            // Bins 6 to 11 are Red's pits. Bin 8 holds four stones and sows 9, 10, 11 and then
            // Red's store, which earns Red another turn. Bin 3 is Blue's, so clicking it does
            // nothing.
            const QRectF pit2 = frmMancala::BinRect(8), pit0 = frmMancala::BinRect(6), theirs = frmMancala::BinRect(3);
            if (turns == 1) {
                board->onMouseDown(Qt::LeftButton, theirs.center().x(), theirs.center().y()); // not Red's pit
                EXPECT_TRUE(window.WaitingForHuman());
                board->onMouseDown(Qt::LeftButton, pit2.center().x(), pit2.center().y()); // 4 stones: the last in the store
            } else if (turns == 2) {
                EXPECT_EQ(window.TurnSide(), MancalaRed);
                // The single stone from the first sowing now lies in Red's store.
                EXPECT_EQ(CurrentPosition.At(6, 0), 1);
                ExpectBinsMatchThePosition(window);
                // Bin 6 sows 7, 8, 9 and 10, ending in a pit, so the turn passes to Blue.
                board->onMouseDown(Qt::LeftButton, pit0.center().x(), pit0.center().y()); // ends in pit 4
            } else {
                ExpectBinsMatchThePosition(window);
                window.close();
            }
        });
    });
    // First kind 0 makes Red the human; Blue is computer kind 4.
    window.SetUpForm(0, 4);
    EXPECT_EQ(turns, 3) << "Red clicked twice, Blue answered, then Red's next turn";
    EXPECT_FALSE(window.IsShown());
}

TEST(GameWindows2, CheckersPathsBuildByPrefix)
{
    CheckersFromFixture fixture(*RulesFor(102));
    RegisterGameRules(102, &fixture);
    frmCheckers window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0;
    PlayFirstHumanTurnThenClose(window, turns, [&] {
        Canvas *board = window.BoardPicture();
        auto click = [&](int c, int r) {
            const QPointF p = frmCheckers::SquareCentre(c, r);
            board->onMouseDown(Qt::LeftButton, p.x(), p.y());
        };
        // Squares are numbered column * 8 + row, so 14 is (1,6), the only Red piece with a move.
        EXPECT_EQ(window.MovableSquares(), std::vector<int>{1 * 8 + 6});
        click(3, 4); // no piece of Red's: nothing starts
        EXPECT_TRUE(window.Path().empty());
        click(1, 6);
        // (0,5) lies on no legal move's path, so the path keeps only its start square.
        click(0, 5); // not on the way of any legal move
        EXPECT_EQ(window.Path().size(), 1u);
        // (3,4) matches the start of the capture chain but is not a whole move, so the human is
        // still waited on.
        click(3, 4); // the first hop: a prefix, not yet a move
        EXPECT_EQ(window.Path().size(), 2u);
        EXPECT_TRUE(window.WaitingForHuman());
        click(5, 2); // the whole chain plays
        EXPECT_FALSE(window.WaitingForHuman());
    });
    window.SetUpForm(0, 4);
    RegisterGameRules(102, nullptr);
    EXPECT_EQ(turns, 2);
    // After the chain, Red's man stands on (5,2) and both Black men it jumped are gone.
    EXPECT_EQ(CurrentPosition.At(5, 2), CheckersRedMan);
    EXPECT_EQ(CurrentPosition.At(2, 5), 0);
    EXPECT_EQ(CurrentPosition.At(4, 3), 0);
}

TEST(GameWindows2, QuatroHumanPicksAPieceThenACell)
{
    frmQuatro window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0;
    PlayFirstHumanTurnThenClose(window, turns, [&] {
        Canvas *board = window.BoardPicture();
        // Corners are offset by 600 units so the clicks land inside a piece or cell rather than on
        // its corner.
        auto at = [](QPointF corner) { return corner + QPointF(600, 600); };
        QPointF blue = at(frmQuatro::SupplyCorner(9)), cell = at(frmQuatro::CellCorner(2, 1));
        // A cell click before any piece is chosen is ignored.
        board->onMouseDown(Qt::LeftButton, cell.x(), cell.y()); // no piece chosen yet
        board->onMouseDown(Qt::LeftButton, blue.x(), blue.y()); // Blue's piece: not Red's
        EXPECT_EQ(window.SelectedPiece(), -1);
        const QPointF red = at(frmQuatro::SupplyCorner(5));
        board->onMouseDown(Qt::LeftButton, red.x(), red.y());
        EXPECT_EQ(window.SelectedPiece(), 5);
        board->onMouseDown(Qt::LeftButton, cell.x(), cell.y());
        EXPECT_FALSE(window.WaitingForHuman());
    });
    window.SetUpForm(0, 1);
    EXPECT_EQ(turns, 2);
    // Piece 5 is on cell (2,1), and its supply slot at QuatroSupplyCell + 5 is empty.
    EXPECT_EQ(CurrentPosition.At(2, 1), 5);
    EXPECT_EQ(CurrentPosition.Board[QuatroSupplyCell + 5], 0);
}

TEST(GameWindows2, QuatroBlinksOnlyTheComputersPlacement)
{
    frmQuatro window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0, humanWaits = 0, computerWaits = 0;
    // Until the human's piece stands on its cell a wait belongs to the human's move.
    QObject::connect(&window, &BoardGameWindow::animationStep, &window,
                     [&] { ++(CurrentPosition.At(2, 1) == 5 ? computerWaits : humanWaits); });
    // TryHumanMove gives the move as text: piece 5 to column 2, row 1.
    PlayFirstHumanTurnThenClose(window, turns, [&] { EXPECT_TRUE(window.TryHumanMove("5 2 1")); });
    window.SetUpForm(0, 1);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(humanWaits, 0);
    // The human's placement produces no animation steps. The computer's placement produces all 12.
    EXPECT_EQ(computerWaits, 12); // frame and marker, three blinks each
}

TEST(GameWindows2, MancalaStonesLieInsideTheirHollows)
{
    // Up to all 48 stones in one bin, each drawn wholly inside the bin's hollow.
    for (int bin : {0, 5, 6, 11, BlueStoreBin, RedStoreBin})
        for (int slot = 0; slot < 48; ++slot) {
            // Each stone edge is sampled at 16 angles 22.5 degrees apart. A point is inside the
            // ellipse when its normalised x² + y² is at most 1; a point half the hollow's width
            // right of its centre gives exactly 1 and still passes.
            const QRectF hollow = frmMancala::HollowRect(bin);
            const QPointF stone = frmMancala::StonePlace(bin, slot);
            for (int k = 0; k < 16; ++k) {
                const double a = k * 3.14159265358979 / 8;
                const QPointF edge = stone + frmMancala::StoneRadius * QPointF(std::cos(a), std::sin(a));
                const double x = (edge.x() - hollow.center().x()) / (hollow.width() / 2);
                const double y = (edge.y() - hollow.center().y()) / (hollow.height() / 2);
                ASSERT_LE(x * x + y * y, 1.0) << "bin " << bin << ", stone " << slot;
            }
        }
}

// Connect Four from a fixture whose column 3 is full.
class ConnectFourFullColumn final : public GameRules
{
public:
    explicit ConnectFourFullColumn(const GameRules &base) : base_(base) {}
    void GenerateMoves(const GamePosition &p, int s, MoveList &l) const override { base_.GenerateMoves(p, s, l); }
    void PlayMove(GamePosition &p, const Move &m) const override { base_.PlayMove(p, m); }
    Score EvaluatePosition(const GamePosition &p, int s) const override { return base_.EvaluatePosition(p, s); }
    bool HasWon(const GamePosition &p, int s) const override { return base_.HasWon(p, s); }
    int OpponentOf(int s) const override { return base_.OpponentOf(s); }
    int FirstSide() const override { return base_.FirstSide(); }
    int SecondSide() const override { return base_.SecondSide(); }
    QString GameEndMessage(const GamePosition &p) const override { return base_.GameEndMessage(p); }
    void NewGame(GamePosition &p) const override
    {
        // The normal new game is kept, and column 3 is then filled with Black on even rows and Red
        // on odd rows.
        base_.NewGame(p);
        for (int r = 0; r <= 5; ++r)
            p.At(3, r) = r % 2 ? Connect4Red : Connect4Black;
    }

private:
    const GameRules &base_;
};

TEST(GameWindows2, ConnectFourFullColumnTakesNoPreviewNorClick)
{
    ConnectFourFullColumn fixture(*RulesFor(104));
    RegisterGameRules(104, &fixture);
    frmConnect4 window;
    ScopedDialogResponder responder(AnswerEverything());
    int turns = 0;
    QObject::connect(&window, &BoardGameWindow::humanTurnStarted, &window, [&] {
        // The second human turn closes the window. Only the first turn's clicks are checked.
        if (++turns > 1) {
            QTimer::singleShot(0, &window, [&window] { window.close(); });
            return;
        }
        QTimer::singleShot(0, &window, [&] {
            Canvas *board = window.BoardPicture();
            // Cells are 720 units wide, and +360 hits a cell's centre. slotY is the slot row above
            // the board, and bottomY is a row further down.
            const double slotY = 360, bottomY = 6 * 720 + 360;
            board->onMouseMove(Qt::NoButton, 3 * 720 + 360, bottomY);
            EXPECT_EQ(window.SlotSide(3), 0) << "no preview over a full column";
            // A click in the slot over the full column changes nothing, and the human is still
            // waited on.
            board->onMouseDown(Qt::LeftButton, 3 * 720 + 360, slotY);
            EXPECT_TRUE(window.WaitingForHuman());
            board->onMouseMove(Qt::NoButton, 2 * 720 + 360, bottomY);
            EXPECT_EQ(window.SlotSide(2), Connect4Red);
            // Column 2 can be played by clicking any of its cells, not only the slot.
            board->onMouseDown(Qt::LeftButton, 2 * 720 + 360, 2 * 720 + 360); // any cell of the column
            EXPECT_FALSE(window.WaitingForHuman());
        });
    });
    window.SetUpForm(0, 4);
    RegisterGameRules(104, nullptr);
    EXPECT_EQ(turns, 2);
    // The Red disc dropped to row 5 of column 2.
    EXPECT_EQ(CurrentPosition.At(2, 5), Connect4Red);
}

} // namespace
