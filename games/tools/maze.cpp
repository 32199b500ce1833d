// quillory-maze square TALL WIDE | triangle SIDE | hexagon SIDE [--seed N]
//
// Builds a maze with the same code the Mazes window calls and prints its
// grid of cells and walls, the start, the goal and the steps between them.
#include "common/harness.h"
#include "games/mazes.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;

// Explains the grid symbols used by the drawing loop below.
const char *const UsageText =
    "usage: quillory-maze square TALL WIDE | triangle SIDE | hexagon SIDE [--seed N]\n"
    "  prints \"cells N open M\", the wall grid (S start, G goal, o cell, # closed\n"
    "  wall, . open wall), then \"start C R\", \"goal C R\" and \"steps D\"\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

// Any integer the text holds, sign included, with no range check; sizes are passed on to
// GenerateMaze as read.
bool ReadInt(const QString &text, int &out)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Runs before any maze is generated or drawn.
    SetUpDirectionTables();
    QCommandLineParser parser;
    // Defaults to 1, so a run without --seed uses seed 1.
    QCommandLineOption seedOption("seed", "random seed", "N", "1");
    parser.addOption(seedOption);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    int seed = 0;
    // A seed that is not an integer gives the usage text.
    if (pos.isEmpty() || !ReadInt(parser.value(seedOption), seed))
        return Usage();
    MazeType type;
    int tall = 0, wide = 0;
    if (pos[0] == "square" && pos.size() == 3 && ReadInt(pos[1], tall) && ReadInt(pos[2], wide))
        type = MazeType::Square;
    else if (pos[0] == "triangle" && pos.size() == 2 && ReadInt(pos[1], tall))
        type = MazeType::Triangle;
    else if (pos[0] == "hexagon" && pos.size() == 2 && ReadInt(pos[1], tall))
        type = MazeType::Hexagon;
    else
        return Usage();
    // Seeding comes before ProgramRandom, and both GenerateMaze and PlaceStartAndGoal then draw
    // from rnd.
    SeedRandom(static_cast<std::uint32_t>(seed));
    const RandomFn rnd = ProgramRandom();
    Maze maze;
    maze.GenerateMaze(type, tall, wide, rnd);
    maze.PlaceStartAndGoal(rnd);
    Print(QString("cells %1 open %2").arg(maze.CellCount()).arg(maze.OpenWalls()));

    // A character per grid position: cells, then the wall positions one
    // step from a cell in one of its directions.
    const int w = maze.MaxX() + 1, h = maze.MaxY() + 1;
    // Positions never written stay spaces and are trimmed off each line's end below.
    std::vector<QChar> picture(w * h, ' ');
    for (const MazeCell &c : maze.Cells()) {
        const int x = maze.GridX(c), y = maze.GridY(c);
        picture[y * w + x] = c == maze.Start() ? 'S' : c == maze.Goal() ? 'G' : 'o';
        for (int d : maze.Directions()) {
            // Both triangle kinds share one direction list; a triangle that is not up skips south
            // and an up one skips north, so no wall mark is drawn from those sides.
            if (maze.Type() == MazeType::Triangle
                && ((d == DirSouth && !maze.IsUpTriangle(c)) || (d == DirNorth && maze.IsUpTriangle(c))))
                continue;
            const int wx = x + DirX[d], wy = y + DirY[d];
            // Wall positions that would fall outside the picture are skipped.
            if (wx < 0 || wy < 0 || wx >= w || wy >= h)
                continue;
            // A wall value of 0 is drawn open, any other value closed; a wall between two cells is
            // written from both with the same lookup.
            picture[wy * w + wx] = maze.Wall(wx, wy) == 0 ? '.' : '#';
        }
    }
    for (int y = 0; y < h; ++y) {
        QString line;
        for (int x = 0; x < w; ++x)
            line += picture[y * w + x];
        // Trailing spaces are dropped so each printed row ends at its last mark.
        while (line.endsWith(' '))
            line.chop(1);
        Print(line);
    }
    Print(QString("start %1 %2").arg(maze.Start().column).arg(maze.Start().row));
    Print(QString("goal %1 %2").arg(maze.Goal().column).arg(maze.Goal().row));
    Print(QString("steps %1").arg(maze.StartGoalSteps()));
    return 0;
}
