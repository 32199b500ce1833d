// quillory-arcade COMMAND ARGUMENTS...
//
// Runs the action games' rules from the command line, with the same code the
// game windows call, and prints what they would show, one item a line.
#include "action/road.h"
#include "action/varadu.h"
#include "action/vezirir.h"
#include "common/harness.h"
#include "common/lines.h"
#include "platform/random.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;
using harness::ReadInt;

// Help text printed with each usage error and given to RunCommand.
const char *const UsageText =
    "usage: quillory-arcade COMMAND ARGUMENTS...\n"
    "  pairs GRIDFILE X1 Y1 X2 Y2  Varadu Vorudud: the path joining two squares of\n"
    "                              the grid (10 lines of 10: a colour digit or \".\")\n"
    "  deal SEED                   Varadu Vorudud: the colours of a new level\n"
    "  vezirir FILE SEED LEVEL     Vezirir: the board of LEVEL from the problems in FILE\n"
    "  road STAGE                  Long, Windy Road: the limits of new obstacles\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

// Accepts only text that QString::toUInt reads as an unsigned number. On failure seed is 0 and the
// result is false.
bool ReadSeed(const QString &text, std::uint32_t &seed)
{
    bool ok = false;
    seed = text.toUInt(&ok);
    return ok;
}

// Returns 0 after printing the path's corners as x,y pairs or "no path". Bad arguments or a bad
// grid file return Usage instead.
int Pairs(const QStringList &args)
{
    if (args.size() != 5)
        return Usage("pairs takes GRIDFILE X1 Y1 X2 Y2");
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        return Usage("cannot read " + args[0]);
    const QStringList lines = ContentLines(file.readAll());
    VaraduGrid grid;
    int row = 0;
    // Blank lines and carriage returns are skipped. Every other line must be exactly 10
    // characters, and exactly 10 such lines are needed.
    for (QString line : lines) {
        line.remove('\r');
        if (line.isEmpty())
            continue;
        // Checking the row before indexing stops an eleventh line from being read past the grid.
        if (row >= VaraduSide || line.size() != VaraduSide)
            return Usage("GRIDFILE has 10 lines of 10 characters");
        for (int x = 0; x < VaraduSide; ++x) {
            const QChar c = line[x];
            // A '.' leaves the square untouched, and a digit sets its colour.
            if (c == '.')
                continue;
            if (c < '0' || c > '9')
                return Usage(QString("a square is a colour digit or \".\": ") + c);
            grid.At(x, row) = c.digitValue();
        }
        ++row;
    }
    if (row != VaraduSide)
        return Usage("GRIDFILE has 10 lines of 10 characters");
    // The coordinates are x1 y1 x2 y2, each 0 to 9.
    int p[4];
    for (int i = 0; i < 4; ++i)
        if (!ReadInt(args[1 + i], 0, VaraduSide - 1, p[i]))
            return Usage("a coordinate is a number from 0 to 9");
    if (!grid.Present(p[0], p[1]) || !grid.Present(p[2], p[3]))
        return Usage("both squares must be present");
    // The path has two, three or four corner points, and it is empty when no path of at most three
    // segments exists.
    const std::vector<VaraduPoint> path = ConnectPair(grid, {p[0], p[1]}, {p[2], p[3]});
    if (path.empty()) {
        Print("no path");
        return 0;
    }
    QStringList parts;
    for (const VaraduPoint &pt : path)
        parts << QString("%1,%2").arg(pt.x).arg(pt.y);
    Print(parts.join(' '));
    return 0;
}

int Deal(const QStringList &args)
{
    std::uint32_t seed = 0;
    if (args.size() != 1 || !ReadSeed(args[0], seed))
        return Usage("deal takes SEED, a whole number");
    // Seeding the program's random source makes the same SEED deal the same grid, which is printed
    // one row of ten values per line.
    SeedRandom(seed);
    VaraduGame game;
    game.Start(ProgramRandom());
    for (int y = 0; y < VaraduSide; ++y) {
        QString line;
        for (int x = 0; x < VaraduSide; ++x)
            line += QString::number(game.Grid().At(x, y));
        Print(line);
    }
    return 0;
}
// LEVEL must be 1 to 99. A parse error in FILE, or a level that cannot start, is printed with exit
// status 1.
int Vezirir(const QStringList &args)
{
    std::uint32_t seed = 0;
    int level = 0;
    if (args.size() != 3 || !ReadSeed(args[1], seed) || !ReadInt(args[2], 1, 99, level))
        return Usage("vezirir takes FILE SEED LEVEL (a level from 1 to 99)");
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        return Usage("cannot read " + args[0]);
    VezirirFile content = ReadVezirirFile(file.readAll());
    if (!content.error.isEmpty()) {
        Print(content.error);
        return 1;
    }
    SeedRandom(seed);
    VezirirGame game(std::move(content.entries));
    game.NewGame();
    const VezirirGame::LevelStart start = game.StartVezirirLevel(level, ProgramRandom());
    if (start == VezirirGame::LevelStart::AllLevelsDone) {
        Print(QString("no level %1").arg(level));
        return 1;
    }
    if (start == VezirirGame::LevelStart::NoEntry) {
        Print("No problem entry found for " + game.LevelKey());
        return 1;
    }
    Print(game.LevelKey());
    for (int r = 0; r < VezirirRows; ++r) {
        QString line;
        for (int c = 0; c < VezirirColumns; ++c) {
            const VezirirSquare &s = game.Square(c, r);
            // A wall shows '#', a ball 'o' and an empty square '.'. A numbered square shows '+'
            // when its right flag is set, else 'x'. Z and V mark the two pieces' squares, and V
            // wins when they share one.
            QChar ch = VezirirWall(c, r) ? '#' : s.ball ? 'o' : '.';
            if (s.number)
                ch = s.right ? '+' : 'x';
            if (c == game.ZiruroColumn() && r == game.ZiruroRow())
                ch = 'Z';
            if (c == game.VezirirColumn() && r == game.VezirirRow())
                ch = 'V';
            line += ch;
        }
        Print(line);
    }
    for (const VezirirPlacement &p : game.Placements())
        Print(QString("%1 %2 %3").arg(p.column).arg(p.row).arg(p.text));
    Print(game.ZiruroLastDirection() == DirLeft ? "ziruro left" : "ziruro up");
    return 0;
}

// Prints DifficultyFor's limits. Stage 100 gives "stage 100 level 20 obstacles 3 sideways 120 tilt
// 45 width 4060 size 812 drift 4000".
int Road(const QStringList &args)
{
    int stage = 0;
    if (args.size() != 1 || !ReadInt(args[0], 1, 32767, stage))
        return Usage("road takes STAGE, a number from 1");
    const RoadLimits l = DifficultyFor(stage);
    Print(QString("stage %1 level %2 obstacles %3 sideways %4 tilt %5 width %6 size %7 drift %8")
              .arg(stage)
              .arg(RoadLevel(stage))
              .arg(l.obstacles)
              .arg(QString::number(l.sideways), QString::number(l.tilt), QString::number(l.width),
                   QString::number(l.size), QString::number(l.drift)));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // The first argument picks one of the four commands.
    return harness::RunCommand(argc, argv, UsageText, {
        {"pairs", Pairs},
        {"deal", Deal},
        {"road", Road},
        {"vezirir", Vezirir},
    });
}
