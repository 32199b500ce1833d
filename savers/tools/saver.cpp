// quillory-saver COMMAND ARGUMENTS...
//
// Prints what the screen savers compute, one item a line, with the same
// code the saver window runs.
#include "common/harness.h"
#include "platform/tables.h"
#include "savers/hypercube.h"
#include "savers/mathsavers.h"
#include "savers/pisymbol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {
using harness::Print;

// Printed for -h, and handed to UsageError on bad input.
const char *const UsageText =
    "usage: quillory-saver COMMAND ARGUMENTS...\n"
    "  turns FROM TO       the dragon curve's turn at folds FROM to TO (4 left, 0 right)\n"
    "  dragon K W H        order K's extents, scale and offsets on a W x H screen\n"
    "  hanoi M             the moves that take M discs (1 to 20) from peg 0 to peg 2\n"
    "  gaussian W H N      spacing, bin capacity, walls and landing places of N bins\n"
    "  labels D            the hypercube captions for D dimensions (0 to 8)\n"
    "  pi X Y R            the bar's columns and the legs' rows of a pi glyph\n";

// Every command's failure path returns through here with its message.
int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

bool ReadInt(const QString &text, long long low, long long high, long long &out)
{
    bool ok = false;
    // toLongLong reports failure for text that is not a number or that overflows.
    out = text.toLongLong(&ok);
    return ok && out >= low && out <= high;
}

// Reads every argument as a whole number within its range.
bool ReadAll(const QStringList &args, std::initializer_list<std::pair<long long, long long>> ranges,
             std::vector<long long> &out)
{
    // The count must match exactly, so "dragon 5 640" is rejected.
    if (args.size() != qsizetype(ranges.size()))
        return false;
    out.clear();
    int i = 0;
    // i walks the arguments in step with the ranges.
    for (const auto &[low, high] : ranges) {
        long long v = 0;
        if (!ReadInt(args[i++], low, high, v))
            return false;
        out.push_back(v);
    }
    return true;
}

// For example, Range(-3, 4.5) gives "-3..4.5".
QString Range(double a, double b) { return QString::number(a) + ".." + QString::number(b); }

int Turns(const QStringList &args)
{
    std::vector<long long> v;
    // Capping at half the maximum keeps ++n past TO from overflowing.
    const long long big = std::numeric_limits<long long>::max() / 2;
    // Up to 1,000,001 turns can be printed, since TO - FROM may be a million.
    if (!ReadAll(args, {{1, big}, {1, big}}, v) || v[1] < v[0] || v[1] - v[0] > 1000000)
        return Usage("turns FROM TO: 1 <= FROM <= TO, at most a million folds");
    QStringList out;
    for (long long n = v[0]; n <= v[1]; ++n)
        out << QString::number(DragonCurveDir(n));
    Print(out.join(' '));
    return 0;
}

int Dragon(const QStringList &args)
{
    std::vector<long long> v;
    if (!ReadAll(args, {{1, 24}, {2, 100000}, {2, 100000}}, v))
        return Usage("dragon K W H: order 1 to 24, a screen of at least 2 x 2 pixels");
    const DragonFit f = FitDragon(int(v[0]), int(v[1]), int(v[2]));
    // The output looks like "X a..b Y c..d e 1.23 gx 4.56 gy 7.89", with two decimals for the last
    // three values.
    Print(QString("X %1 Y %2 e %3 gx %4 gy %5")
              .arg(Range(f.xmin, f.xmax), Range(f.ymin, f.ymax))
              .arg(double(f.e), 0, 'f', 2)
              .arg(double(f.gx), 0, 'f', 2)
              .arg(double(f.gy), 0, 'f', 2));
    return 0;
}

int Hanoi(const QStringList &args)
{
    std::vector<long long> v;
    if (!ReadAll(args, {{1, 20}}, v))
        return Usage("hanoi M: 1 to 20 discs");
    std::vector<HanoiMove> moves;
    // Each move prints as "from>to", separated by spaces.
    SolveHanoi(int(v[0]), 0, 2, moves);
    QStringList out;
    for (const auto &[a, b] : moves)
        out << QString("%1>%2").arg(a).arg(b);
    Print(out.join(' '));
    return 0;
}

int Gaussian(const QStringList &args)
{
    std::vector<long long> v;
    if (!ReadAll(args, {{100, 100000}, {100, 100000}, {2, GaussianDrops::MaxBins}}, v))
        return Usage("gaussian W H N: a screen of at least 100 x 100 pixels, 2 to 50 bins");
    const GaussianBoard b{int(v[0]), int(v[1]), int(v[2])};
    Print(QString("s %1 capacity %2").arg(b.s).arg(b.Capacity()));
    QStringList walls{"walls"}, bins{"bins"};
    // Walls sit at every second column from -n to n, and bins between them. For n = 3, the walls
    // are at -3, -1, 1 and 3 and the bins at -2, 0 and 2.
    for (int col = -b.n; col <= b.n; col += 2)
        walls << QString::number(b.BoardX(col));
    for (int col = -b.n + 1; col <= b.n - 1; col += 2)
        bins << QString::number(b.BoardX(col));
    Print(walls.join(' '));
    Print(bins.join(' '));
    return 0;
}

int Labels(const QStringList &args)
{
    std::vector<long long> v;
    if (!ReadAll(args, {{0, Hypercubes::MaxD}}, v))
        return Usage("labels D: 0 to 8 dimensions");
    const auto [dims, points] = DimensionLabels(int(v[0]));
    Print(dims);
    Print(points);
    return 0;
}

int Pi(const QStringList &args)
{
    std::vector<long long> v;
    // The inputs are held to the 16-bit range.
    if (!ReadAll(args, {{-32768, 32767}, {-32768, 32767}, {1, 32767}}, v))
        return Usage("pi X Y R: whole numbers, R at least 1");
    // The extremes start at ±1e18, so the first stroke of each part sets both lo and hi.
    double lo[3] = {1e18, 1e18, 1e18}, hi[3] = {-1e18, -1e18, -1e18};
    for (const PiStroke &s : PiSymbolStrokes(int(v[0]), int(v[1]), int(v[2]))) {
        // Bar strokes are vertical, so x1 names their column; leg strokes are horizontal, so y1
        // names their row. The enum values 0 to 2 index the arrays.
        const double at = s.part == PiStroke::Bar ? s.x1 : s.y1;
        lo[s.part] = std::min(lo[s.part], at);
        hi[s.part] = std::max(hi[s.part], at);
    }
    Print(QString("bar %1 left %2 right %3")
              .arg(Range(lo[PiStroke::Bar], hi[PiStroke::Bar]), Range(lo[PiStroke::LeftLeg], hi[PiStroke::LeftLeg]),
                   Range(lo[PiStroke::RightLeg], hi[PiStroke::RightLeg])));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // This keeps negative numbers after the command, as in "pi -5 3 10", from being read as
    // options.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addPositionalArgument("command", "turns, dragon, hanoi, gaussian, labels or pi");
    parser.addPositionalArgument("arguments", "the command's numbers", "[arguments...]");
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    parser.addOption(help);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    // Help goes to standard output and succeeds.
    if (parser.isSet(help)) {
        std::printf("%s", UsageText);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return Usage();
    // Both table set-ups run before dispatch, for every command.
    SetUpDirectionTables();
    BuildRainbowPalette();
    const QString command = positional[0];
    // The command's own arguments, without the command word.
    const QStringList args = positional.mid(1);
    if (command == "turns")
        return Turns(args);
    if (command == "dragon")
        return Dragon(args);
    if (command == "hanoi")
        return Hanoi(args);
    if (command == "gaussian")
        return Gaussian(args);
    if (command == "labels")
        return Labels(args);
    if (command == "pi")
        return Pi(args);
    return Usage("unknown command: " + command);
}
