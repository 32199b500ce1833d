// quillory-robot MAZETEXT [--episodes N] [--seed S]
//
// Trains the robot on a maze without a window, with the same code the Robot
// Mazes window calls, then prints its greedy walk from every start square.
#include "common/harness.h"
#include "games/robotmazes.h"
#include "platform/random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;

const char *const UsageText =
    "usage: quillory-robot MAZETEXT [--episodes N] [--seed S]\n"
    "  MAZETEXT is a maze as the maze file stores it; the robot learns for N\n"
    "  episodes (200), then walks greedily from every start square:\n"
    "  \"from C R\", \"C R K A V\" a step, then \"goal C R\" or \"stuck\"\n";

// Forwards to harness::UsageError with an optional problem text. Its return value becomes main's
// exit code.
int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    QCommandLineOption episodesOption("episodes", "episodes to learn", "N", "200");
    QCommandLineOption seedOption("seed", "random seed", "S", "1");
    parser.addOption(episodesOption);
    parser.addOption(seedOption);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    bool okEpisodes = false, okSeed = false;
    const int episodes = parser.value(episodesOption).toInt(&okEpisodes);
    const uint seed = parser.value(seedOption).toUInt(&okSeed);
    // Exactly one positional MAZETEXT is required. An episode count of 0 is accepted, and so is
    // any value toUInt accepts as the seed.
    if (pos.size() != 1 || !okEpisodes || episodes < 0 || !okSeed)
        return Usage();
    RobotMaze maze;
    if (!TextToMaze(pos[0], maze))
        return Usage("not a maze text: " + pos[0]);
    // A maze with no goal square is refused with exit code 1 before any training starts.
    if (!maze.Has(CellGoal)) {
        Print("There must be at least one goal square (the smiley face).");
        return 1;
    }
    // One generator stream serves both training and the greedy walks, so the walks continue where
    // training left off.
    SeedRandom(seed);
    const RandomFn rnd = ProgramRandom();
    RobotLearner learner;
    // A nonzero result is printed as the episode in which no goal was reached, and the program
    // exits with 1. Zero lets the walks run.
    if (const int failed = TrainRobot(learner, maze, episodes, rnd)) {
        Print(QString("no goal reached in episode %1").arg(failed));
        return 1;
    }
    // Columns form the outer loop, so start squares are walked column by column. For example,
    // (0,2) comes before (1,0).
    for (int c = 0; c < maze.width; ++c)
        for (int r = 0; r < maze.height; ++r) {
            if (maze.At(c, r) != CellStart)
                continue;
            Print(QString("from %1 %2").arg(c).arg(r));
            for (const QString &line : GreedyWalk(learner, maze, c, r, rnd))
                Print(line);
        }
    return 0;
}
