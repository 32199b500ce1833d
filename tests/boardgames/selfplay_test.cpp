// The engine's regression games: recorded self-play between computer kinds,
// replayed through the same rules code the windows use.
#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(SelfPlay, RecordedGamesReplayExactly)
{
    // The recorded games file is found through the source folder, so the test reads the checked-in
    // records whatever the working directory.
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/tests/boardgames/selfplay_games.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    int games = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // Only header lines start with "= ". Any other line outside a block, blank lines included,
        // is skipped.
        if (!lines[i].startsWith("= "))
            continue;
        // The header holds the game, first kind, second kind and seed; for example "= 103 4 4 7"
        // replays game 103, kind 4 against kind 4, with seed 7. A fifth field, which may only be
        // "2", makes the second side start.
        const QStringList head = lines[i].mid(2).split(' ');
        ASSERT_TRUE(head.size() == 4 || (head.size() == 5 && head[4] == "2")) << head.join(' ').toStdString();
        QStringList expected;
        // Collects the expected lines up to the "." terminator and leaves i on it, so the outer
        // ++i resumes after the block. If the file has no terminator, the block runs to the end of
        // the file.
        for (++i; i < lines.size() && lines[i] != "."; ++i)
            expected << lines[i];
        // Seeding right before each game makes the computers' random choices repeat the recorded
        // game exactly.
        SeedRandom(head[3].toUInt());
        const SelfPlayResult r =
            PlaySelfGame(head[0].toInt(), head[1].toInt(), head[2].toInt(), 1000, head.size() == 5);
        // The end message is compared as one more line after the answers. A game stopped by the
        // 1000-move cap would add an empty last line.
        const QString got = (r.answers + QStringList{r.endMessage}).join('\n');
        EXPECT_EQ(got.toStdString(), expected.join('\n').toStdString()) << head.join(' ').toStdString();
        ++games;
    }
    // Guards against a truncated or misformatted file that would otherwise pass with few or no
    // games.
    EXPECT_GE(games, 21);
}

TEST(SelfPlay, EveryAnswerIsLegalAndTheCapHolds)
{
    for (int game : {117, 116, 105, 103, 102, 104, 108, 113, 114, 101, 106}) {
        SeedRandom(5);
        const SelfPlayResult r = PlaySelfGame(game, 1, 4, 1000);
        EXPECT_FALSE(r.endMessage.isEmpty()) << game;
        // Replay: each move is in the generator's list at its turn.
        CurrentGame = game;
        const GameRules &rules = *RulesFor(game);
        GamePosition pos;
        rules.NewGame(pos);
        int s = 0;
        for (const QString &answer : r.answers) {
            // Sides alternate strictly from FirstSide. s is flipped before the pass check, so a
            // pass still hands the turn to the other side.
            const int side = s == 0 ? rules.FirstSide() : rules.SecondSide();
            s = 1 - s;
            MoveList list;
            GenerateMoves(pos, side, list);
            // An answer starting with '@' is a pass. It is only legal when the generator offers no
            // move at all.
            if (answer.startsWith('@')) {
                EXPECT_EQ(list.MoveCount, 0);
                continue;
            }
            bool found = false;
            for (int i = 0; i < list.MoveCount && !found; ++i)
                found = MoveText(list.Moves[i]) == answer;
            EXPECT_TRUE(found) << game << ": " << answer.toStdString();
            ApplyMove(pos, answer);
        }
        EXPECT_EQ(rules.GameEndMessage(pos), r.endMessage);
    }
    // With a cap of 7, Othello stops after exactly 7 answers and leaves the end message empty; the
    // game was cut off rather than ended.
    const SelfPlayResult capped = PlaySelfGame(103, 4, 4, 7);
    EXPECT_EQ(capped.answers.size(), 7);
    EXPECT_TRUE(capped.endMessage.isEmpty());
    // The name lookup ignores case and accepts a number as text. 107 is accepted though it is not
    // in the list above, and 112 returns 0.
    EXPECT_EQ(BoardGameNumberFromText("Othello"), 103);
    EXPECT_EQ(BoardGameNumberFromText("3-d tic tac toe"), 116);
    EXPECT_EQ(BoardGameNumberFromText("101"), 101);
    EXPECT_EQ(BoardGameNumberFromText("suicide chess"), 106);
    EXPECT_EQ(BoardGameNumberFromText("107"), 107);
    EXPECT_EQ(BoardGameNumberFromText("112"), 0); // no rules
    EXPECT_EQ(BoardGameNumberFromText("divovo zirarud"), 113);
    EXPECT_EQ(BoardGameNumberFromText("Connect Four"), 104);
}

TEST(SelfPlay, SecondSideStartsAndMovesAreListed)
{
    SeedRandom(1);
    // A cap of 1 with the second-side flag records just the opening answer, which must be the
    // mouse's and start with "1 4 ".
    const SelfPlayResult mouseFirst = PlaySelfGame(113, 4, 4, 1, true);
    ASSERT_EQ(mouseFirst.answers.size(), 1);
    EXPECT_EQ(mouseFirst.answers[0].left(4), "1 4 ") << "the mouse moves first";
    EXPECT_EQ(mouseFirst.nextSide, 4);

    // A cap of 0 plays no move. The legal moves listed next are therefore those of the opening
    // Othello position, four for side 10.
    PlaySelfGame(103, 4, 4, 0);
    EXPECT_EQ(LegalMoveTexts(103, 10), (QStringList{"10 2 4", "10 3 5", "10 4 2", "10 5 3"}));
    // After two answers the turn is back with side 2, which must still have a move to list.
    const SelfPlayResult two = PlaySelfGame(102, 4, 4, 2);
    EXPECT_EQ(two.nextSide, 2);
    EXPECT_EQ(LegalMoveTexts(102, two.nextSide).size() > 0, true);
}

} // namespace

// Every board game whose rules exist (later games join by registering
// theirs) ends between computer players: the two strongest kinds the start
// dialog offers, and two random players with several seeds, each game ending
// with its end message inside the engine's move cap.
TEST(SelfPlay, EveryGameWithRulesEndsBetweenComputers)
{
    constexpr int cap = 1000;
    int games = 0;
    // Game numbers 100 to 199 are probed. A game counts only if it is in the catalogue and has
    // rules registered.
    for (int game = 100; game < 200; ++game) {
        const BoardGameInfo *info = FindBoardGame(game);
        if (!info || !RulesFor(game))
            continue;
        ++games;
        struct Match { int first, second; std::uint32_t seed; };
        // Six matches per game: the strongest kind against itself with seed 1, then kind 1 against
        // kind 1 with seeds 1 to 5.
        std::vector<Match> matches = {{info->strongestKind, info->strongestKind, 1}};
        for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u})
            matches.push_back({1, 1, seed});
        for (const Match &m : matches) {
            SeedRandom(m.seed);
            const SelfPlayResult r = PlaySelfGame(game, m.first, m.second, cap);
            // Prints one summary line per match, so a slow or long game shows up in the test log.
            std::printf("%s %d %d seed %u: %lld answers, \"%s\"\n", info->name.toUtf8().constData(), m.first,
                        m.second, m.seed, static_cast<long long>(r.answers.size()),
                        r.endMessage.simplified().toUtf8().constData());
            EXPECT_FALSE(r.endMessage.isEmpty()) << info->name.toStdString() << " seed " << m.seed;
            // A game cut off by the cap would have exactly cap answers. Strictly fewer shows it
            // ended by itself.
            EXPECT_LT(r.answers.size(), cap) << info->name.toStdString();
        }
    }
    EXPECT_GT(games, 0); // the table of games is not empty
}
