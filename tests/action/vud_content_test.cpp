// The shipped levels of Vud's Blocks: every level is proved by its replay
// through the rules, and the file holds what the game expects of it.
#include "action/blockboard.h"
#include "action/blocklevels.h"
#include "action/blockreplay.h"
#include "common/files.h"

#include <QSet>
#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace vud;

namespace {
// Builds the path from the source folder. A file that cannot be read records a failure but still
// returns an empty list, so the test carries on with nothing to check.
QStringList Lines(const char *path)
{
    const auto lines = ReadTextLines(QString(QUILLORY_SOURCE_DIR) + "/" + path);
    EXPECT_TRUE(lines.has_value()) << path;
    return lines.value_or(QStringList());
}

// Enemy Houses on both sides of the square in its column or its row.
bool Between(const Game &game, int c, int r)
{
    // Pass 0 looks up and down the column (dy = 1) and pass 1 looks left and right along the row
    // (dx = 1). A House anywhere on each side counts, even with other blocks in between. For
    // example, at (5, 5) with Houses at (5, 0) and (5, 9), the result is true.
    for (int line = 0; line < 2; ++line) {
        const int dx = line ? 1 : 0, dy = line ? 0 : 1;
        bool before = false, after = false;
        for (int k = 1; Game::OnBoard(c - k * dx, r - k * dy) && !before; ++k)
            before = game.At(c - k * dx, r - k * dy) == EnemyHouse;
        for (int k = 1; Game::OnBoard(c + k * dx, r + k * dy) && !after; ++k)
            after = game.At(c + k * dx, r + k * dy) == EnemyHouse;
        if (before && after)
            return true;
    }
    return false;
}

// A Treasure or an Eight that Vud reaches from his start over safe squares.
bool ReachableByWalking(const Game &game)
{
    // Runs a breadth-first search from Vud's square. Squares are indexed as row * Columns +
    // column, and a square is marked when it is queued, so no square is queued twice.
    std::array<bool, Squares> seen{};
    std::deque<Square> queue{{game.VudColumn(), game.VudRow()}};
    seen[game.VudRow() * Columns + game.VudColumn()] = true;
    while (!queue.empty()) {
        const Square s = queue.front();
        queue.pop_front();
        const int code = game.At(s);
        // The goal test runs on squares as they leave the queue, so a Treasure or Eight counts
        // only if a safe path led onto it.
        if (code == Treasure || code == Eight)
            return true;
        static const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const int c = s.column + dc[k], r = s.row + dr[k];
            if (!Game::OnBoard(c, r) || seen[r * Columns + c])
                continue;
            const int next = game.At(c, r);
            // Every code other than Enemy and EnemyHouse is walked through unless the square lies
            // between two Houses.
            if (next == Enemy || next == EnemyHouse || Between(game, c, r))
                continue;
            seen[r * Columns + c] = true;
            queue.push_back({c, r});
        }
    }
    return false;
}
} // namespace

TEST(VudContent, EveryShippedLevelIsProvedByItsReplay)
{
    const QStringList levels = Lines("content/BOBLEVEL.TXT");
    const QStringList replays = Lines("tests/action/vud_replays.txt");
    QSet<QString> proved;
    // Each line holds the level key, a seed, and the moves. The moves are everything after the
    // second space, joined back together.
    for (const QString &line : replays) {
        const QStringList parts = line.split(' ');
        ASSERT_GE(parts.size(), 3) << line.toStdString();
        QString moves, error;
        ASSERT_TRUE(ParseReplayMoves(parts.mid(2).join(' '), moves, error)) << line.toStdString();
        // The seed is set before the Game takes ProgramRandom, so each replay line runs the same
        // way every time.
        SeedRandom(parts[1].toUInt());
        Game game(ProgramRandom());
        game.LoadLevel(LevelTextInLines(levels, parts[0]));
        EXPECT_EQ(PlayReplay(game, moves).outcome, Passed) << parts[0].toStdString();
        if (parts[0].startsWith('R'))
            EXPECT_TRUE(moves.contains('P')) << parts[0].toStdString() << ": a regular level needs more than walking";
        proved.insert(parts[0]);
    }
    // Every tutorial and regular level must have a replay. Keys in the replay file beyond these
    // are not rejected.
    for (int n = 1; n <= TutorialLevels; ++n)
        EXPECT_TRUE(proved.contains(LevelKey(TutorialSet, n))) << n;
    for (int n = 1; n <= RegularLevels; ++n)
        EXPECT_TRUE(proved.contains(LevelKey(RegularSet, n))) << n;
}

TEST(VudContent, TheLevelFileHoldsWhatTheGameExpects)
{
    const auto bytes = ReadWholeFile(QString(QUILLORY_SOURCE_DIR) + "/content/BOBLEVEL.TXT");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->endsWith("\r\n"));
    // The counts match only if no line ends in a bare LF.
    EXPECT_EQ(bytes->count("\r\n"), bytes->count('\n')) << "every line ends with CR LF";
    const QStringList levels = SplitTextLines(*bytes);
    ASSERT_EQ(levels.size(), TutorialLevels + RegularLevels);

    QSet<QString> keys, texts;
    std::map<int, int> levelsWith; // block code -> regular levels holding it
    for (const QString &line : levels) {
        // The first four characters are the key and the rest is the level text.
        const QString key = line.left(4), text = line.mid(4);
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        // For example, a text of length 5 gives 3, which passes, while length 6 gives 4, which
        // fails.
        EXPECT_EQ((text.size() - 2) % 3, 0) << key.toStdString();
        for (QChar ch : text)
            EXPECT_TRUE(ch.unicode() >= 32 && ch.unicode() <= 61) << key.toStdString();
        // A constant random source keeps the load independent of any seed.
        Game game([] { return 0.5; });
        game.LoadLevel(text);
        // Loading and writing the level back must give the same text.
        EXPECT_EQ(game.LevelToText(), text) << key.toStdString() << ": written as the game writes levels";
        // Tutorial levels skip the repeat, walking and block-usage checks.
        if (!key.startsWith('R'))
            continue;
        EXPECT_FALSE(texts.contains(text)) << key.toStdString() << " repeats a level";
        texts.insert(text);
        EXPECT_FALSE(ReachableByWalking(game)) << key.toStdString() << " can be passed by walking alone";
        // Each level adds at most one per block code, however many blocks of that code it holds.
        for (int code = 0; code < BlockTypes; ++code)
            if (!game.BlockLists(code).empty())
                ++levelsWith[code];
    }
    for (int n = 1; n <= TutorialLevels; ++n)
        EXPECT_TRUE(keys.contains(LevelKey(TutorialSet, n))) << n;
    for (int code = 0; code < BlockTypes; ++code)
        EXPECT_GT(levelsWith[code], 0) << BlockName(code).toStdString() << " is never used";
    // Each of these five kinds must appear in at least 10 regular levels.
    for (int code : {Sponge, Splitter, Factory, Tractor, Transformer})
        EXPECT_GE(levelsWith[code], 10) << BlockName(code).toStdString();
}
