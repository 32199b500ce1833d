// quillory-worstmove GAME KIND [--seeds N] [--max-moves N] [--size WxH] [--top N] [--random-plies N]
//
// Looks for the position where the computer takes longest to answer: plays
// games of Quick (first side) against Thinker (second side) from seeds 1..N,
// and before every answer lets KIND choose a move from that position,
// measuring the processor time of the choice. Prints the slowest positions
// as "SEED PLIES MS", PLIES being the answers played from the start with that
// seed; bench/engine.cpp measures the worst ones again. Quick and Thinker
// play the same game from every seed in most games, so --random-plies opens
// each game with that many random moves (Random against Random, from the
// seed); those moves follow a slow position's line as "  opening: MOVES".
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"
#include "common/harness.h"
#include "platform/random.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {
const char kUsage[] =
    "usage: quillory-worstmove GAME KIND [--seeds N] [--max-moves N] [--size WxH] [--top N]\n"
    "  GAME: a game number or name as quillory-selfplay takes it; KIND 1..9\n"
    "  --seeds N: games from seeds 1..N (3 unless given)\n"
    "  --max-moves N: answers a game plays at most (200 unless given)\n"
    "  --size WxH: the board of a game that takes a size\n"
    "  --top N: how many of the slowest positions to print (10 unless given)\n"
    "  --random-plies N: each game opens with N random moves (0 unless given)\n";

double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Found {
    int seed, plies;
    double ms;
    QStringList opening;
};
} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 2)
        return harness::UsageError(kUsage);
    const int game = BoardGameNumberFromText(args[0]);
    if (game == 0 || !RulesFor(game))
        return harness::UsageError(kUsage, "unknown game: " + args[0]);
    int kind = 0, seeds = 3, maxMoves = 200, top = 10, randomPlies = 0;
    if (!harness::ReadInt(args[1], 1, 9, kind))
        return harness::UsageError(kUsage, "KIND must be 1..9");
    SelfPlayStart start;
    for (int i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return harness::UsageError(kUsage, args[i] + " needs a value");
        const QString &value = args[i + 1];
        bool ok = true;
        if (args[i] == "--seeds")
            ok = harness::ReadInt(value, 1, 100000, seeds);
        else if (args[i] == "--max-moves")
            ok = harness::ReadInt(value, 0, 100000, maxMoves);
        else if (args[i] == "--top")
            ok = harness::ReadInt(value, 1, 100000, top);
        else if (args[i] == "--random-plies")
            ok = harness::ReadInt(value, 0, 1000, randomPlies);
        else if (args[i] == "--size") {
            const QStringList wh = value.split('x');
            ok = wh.size() == 2 && harness::ReadInt(wh[0], 1, 100, start.width) &&
                 harness::ReadInt(wh[1], 1, 100, start.height);
        } else
            return harness::UsageError(kUsage, "unknown option: " + args[i]);
        if (!ok)
            return harness::UsageError(kUsage, "bad value for " + args[i] + ": " + value);
    }
    QString error;
    if (!SelfPlayStartPosition(game, start, error))
        return harness::UsageError(kUsage, error);

    std::vector<Found> found;
    for (int seed = 1; seed <= seeds; ++seed) {
        SeedRandom(seed);
        SelfPlayStart opened = start;
        if (randomPlies > 0) {
            const SelfPlayResult opening = PlaySelfGame(game, 1, 1, randomPlies, start);
            if (!opening.endMessage.isEmpty())
                continue;
            opened.movesFirst = opening.answers;
        }
        SeedRandom(seed);
        const int length = int(PlaySelfGame(game, 4, 5, maxMoves, opened).answers.size());
        for (int plies = 0; plies < length; ++plies) {
            SeedRandom(seed);
            const SelfPlayResult before = PlaySelfGame(game, 4, 5, plies, opened);
            if (!before.endMessage.isEmpty())
                break;
            GamePosition pos = CurrentPosition;
            pos.SideToMove = before.nextSide;
            const int effective = RulesFor(game)->EffectiveKind(pos, kind);
            CurrentPosition = pos;
            const double t0 = ThreadMilliseconds();
            ChooseComputerMove(effective);
            found.push_back({seed, plies, ThreadMilliseconds() - t0, opened.movesFirst});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.ms > b.ms; });
    if (int(found.size()) > top)
        found.resize(top);
    for (const Found &f : found) {
        harness::Print(QString("%1 %2 %3").arg(f.seed).arg(f.plies).arg(f.ms, 0, 'f', 1));
        if (!f.opening.isEmpty())
            harness::Print("  opening: " + f.opening.join(", "));
    }
    return 0;
}
