// quillory-blocks --replay FILE KEY MOVES [--seed N]
// quillory-blocks --prove FILE REPLAYS
// quillory-blocks --custom FILE
//
// Plays Vud's Blocks levels with the rules the game window uses. MOVES are
// L R U D (arrows), P (pick up or drop) and "." (one physics tick); a number
// repeats the move after it; spaces are ignored.
#include "action/blockboard.h"
#include "action/blockcustom.h"
#include "action/blocklevels.h"
#include "action/blockreplay.h"
#include "common/files.h"
#include "common/harness.h"
#include "platform/random.h"

#include <QMap>
#include <QSet>

using harness::Print;

namespace {
// Help text for usage errors and RunCommand.
const char *const UsageText =
    "usage: quillory-blocks --replay FILE KEY MOVES [--seed N]\n"
    "       quillory-blocks --prove FILE REPLAYS\n"
    "       quillory-blocks --custom FILE\n"
    "  MOVES: L R U D arrows, P pick up/drop, . one tick; a number repeats the next move\n"
    "  REPLAYS: lines \"KEY SEED MOVES\"\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

const char *OutcomeWord(int outcome)
{
    // Anything neither Passed nor Died reads as still playing.
    return outcome == vud::Passed ? "passed" : outcome == vud::Died ? "died" : "playing";
}

// False when ReadTextLines yields nothing; lines is left unchanged then.
bool ReadLines(const QString &path, QStringList &lines)
{
    const auto read = ReadTextLines(path);
    if (!read)
        return false;
    lines = *read;
    return true;
}

// Plays one level; false (with the fault) when the moves cannot be read.
bool Play(const QStringList &levelLines, const QString &key, std::uint32_t seed, const QString &movesText,
          vud::Game &game, vud::ReplayResult &result, QString &error)
{
    // The moves are parsed before the game is touched, so a bad move string leaves game as it was.
    QString moves;
    if (!vud::ParseReplayMoves(movesText, moves, error))
        return false;
    // Seeding before the level loads and plays gives each replay of a key the same start for the
    // same seed.
    SeedRandom(seed);
    game.LoadLevel(vud::LevelTextInLines(levelLines, key));
    result = vud::PlayReplay(game, moves);
    return true;
}

int Replay(const QStringList &args)
{
    QStringList rest = args;
    std::uint32_t seed = 1;
    // --seed N may stand anywhere. It is removed with its value before the three other arguments
    // are counted, and the default seed is 1.
    const int at = rest.indexOf("--seed");
    if (at >= 0) {
        bool ok = false;
        // The comma expression stores the parsed seed, then tests ok.
        if (at + 1 >= rest.size() || (seed = rest[at + 1].toUInt(&ok), !ok))
            return Usage("--seed takes a whole number");
        rest.remove(at, 2);
    }
    if (rest.size() != 3)
        return Usage("--replay takes FILE KEY MOVES");
    QStringList lines;
    if (!ReadLines(rest[0], lines))
        return Usage("cannot read " + rest[0]);
    vud::Game game(ProgramRandom());
    vud::ReplayResult result;
    QString error;
    if (!Play(lines, rest[1], seed, rest[2], game, result, error))
        return Usage(error);
    // Prints the outcome, the key and tick counts, Vud's square and any carried block, the game
    // message, and then the board rows.
    Print(OutcomeWord(result.outcome));
    Print(QString("keys %1 ticks %2").arg(result.keys).arg(result.ticks));
    QString where = QString("vud %1 %2").arg(game.VudColumn()).arg(game.VudRow());
    if (game.Carrying())
        where += QString(" carrying ") + vud::BlockChar(game.CarriedBlock());
    Print(where);
    Print(game.Message());
    for (const QString &row : vud::BoardPicture(game))
        Print(row);
    return 0;
}

// Each FILE line of four or more characters adds its first four characters as a level key. Every
// non-blank replay line is played on a new game.
int Prove(const QStringList &args)
{
    if (args.size() != 2)
        return Usage("--prove takes FILE REPLAYS");
    QStringList levels, replays;
    if (!ReadLines(args[0], levels))
        return Usage("cannot read " + args[0]);
    if (!ReadLines(args[1], replays))
        return Usage("cannot read " + args[1]);
    QSet<QString> keys;
    for (const QString &line : levels)
        if (line.size() >= 4)
            keys.insert(line.left(4));
    QSet<QString> passed, replayed;
    bool allPassed = true;
    for (const QString &line : replays) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        bool ok = false;
        // The seed is read only when a second field exists. Fewer than three fields or a
        // non-numeric seed stops the run with a usage error.
        const std::uint32_t seed = parts.size() >= 2 ? parts[1].toUInt(&ok) : 0;
        if (parts.size() < 3 || !ok)
            return Usage("a replay line is KEY SEED MOVES: " + line);
        const QString key = parts[0];
        vud::Game game(ProgramRandom());
        vud::ReplayResult result;
        QString error;
        if (!Play(levels, key, seed, parts.mid(2).join(' '), game, result, error))
            return Usage(key + ": " + error);
        Print(key + ' ' + OutcomeWord(result.outcome));
        replayed.insert(key);
        // A failed replay of a key absent from FILE still clears allPassed.
        if (result.outcome == vud::Passed)
            passed.insert(key);
        else
            allPassed = false;
    }
    int passedLevels = 0;
    // Counts only FILE's keys, so replays of other keys do not raise it.
    for (const QString &key : keys)
        if (passed.contains(key))
            ++passedLevels;
    Print(QString("%1 of %2 levels passed").arg(passedLevels).arg(keys.size()));
    const bool everyLevelReplayed = std::all_of(keys.begin(), keys.end(), [&](const QString &k) { return replayed.contains(k); });
    // Exit status 0 needs every replay passed, every key replayed and at least one key.
    return allPassed && everyLevelReplayed && !keys.isEmpty() ? 0 : 1;
}

int Custom(const QStringList &args)
{
    if (args.size() != 1)
        return Usage("--custom takes FILE");
    QStringList lines;
    if (!ReadLines(args[0], lines))
        return Usage("cannot read " + args[0]);
    const int first = vud::FirstFreeCustomNumber(lines);
    // "none" stands for a first free number of 0.
    Print(QString("highest %1 first-free %2")
              .arg(vud::HighestCustomNumber(lines))
              .arg(first ? QString::number(first) : QStringLiteral("none")));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    return harness::RunCommand(argc, argv, UsageText,
                               {{"--replay", Replay}, {"--prove", Prove}, {"--custom", Custom}});
}
