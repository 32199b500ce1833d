// The engine's regression games: recorded self-play between computer kinds,
// replayed through the same rules code the windows use.
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(SelfPlay, RecordedGamesReplayExactly)
{
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/tests/boardgames/selfplay_games.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    int games = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("= "))
            continue;
        const QStringList head = lines[i].mid(2).split(' ');
        ASSERT_EQ(head.size(), 4);
        QStringList expected;
        for (++i; i < lines.size() && lines[i] != "."; ++i)
            expected << lines[i];
        SeedRandom(head[3].toUInt());
        const SelfPlayResult r = PlaySelfGame(head[0].toInt(), head[1].toInt(), head[2].toInt(), 1000);
        const QString got = (r.answers + QStringList{r.endMessage}).join('\n');
        EXPECT_EQ(got.toStdString(), expected.join('\n').toStdString()) << head.join(' ').toStdString();
        ++games;
    }
    EXPECT_GE(games, 8);
}

TEST(SelfPlay, EveryAnswerIsLegalAndTheCapHolds)
{
    for (int game : {117, 116, 105, 103}) {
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
            const int side = s == 0 ? rules.FirstSide() : rules.SecondSide();
            s = 1 - s;
            MoveList list;
            GenerateMoves(pos, side, list);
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
    const SelfPlayResult capped = PlaySelfGame(103, 4, 4, 7);
    EXPECT_EQ(capped.answers.size(), 7);
    EXPECT_TRUE(capped.endMessage.isEmpty());
    EXPECT_EQ(BoardGameNumberFromText("Othello"), 103);
    EXPECT_EQ(BoardGameNumberFromText("3-d tic tac toe"), 116);
    EXPECT_EQ(BoardGameNumberFromText("101"), 0); // no rules yet
}

} // namespace
