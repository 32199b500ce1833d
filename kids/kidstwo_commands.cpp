/*
 * Implements command-line subcommands that print the results of the shape, layout, size,
 * arithmetic, drawing and bouncing models as text. RunKidsTwoCommand claims a subcommand by name.
 * ReadOptions separates --seed and --u from the positional arguments and builds the random source.
 * Each handler checks its positional arguments against fixed ranges, then calls the model and
 * writes one result per line. Bad arguments go through Usage, which passes the full usage text and
 * the problem to the harness and returns its exit status.
 */
#include "kids/kidstwo_commands.h"

#include "common/files.h"
#include "common/harness.h"
#include "kids/arithmetic.h"
#include "kids/bouncing.h"
#include "kids/drawings.h"
#include "kids/shapes.h"
#include "platform/random.h"
#include "platform/tables.h"

#include <memory>

const char *const KidsTwoUsage =
    "  shape KIND X Y R         the spans ROW X1 X2 of circle, square, triangle, pentagon,\n"
    "                           hexagon, octagon, heart or star\n"
    "  layout N W H             R SIZE (or R unchanged), then X Y per centre\n"
    "  size R H KEYS            R after each + or - of KEYS\n"
    "  problem OP A B SWAPPED   TEXT ANSWER (OP add|sub|mul|div, SWAPPED true|false)\n"
    "  practice OPS             the 50 problems of a run (OPS add|sub|mul|div|as|md|all)\n"
    "  drawing C R COMMANDS     the coloured cells X Y LETTER, then the cursor\n"
    "  drawings-file FILE       NAME | COMMANDS | Created: DATE | Last Modified: DATE\n"
    "  bounce KEY W H LW LH T   start COLOUR EDGE X Y VX VY, then X Y VX VY per tick (twips)\n"
    "  options: --seed N (the program's generator, default 1), --u U1,U2,... (these\n"
    "  numbers in order, over and over)\n";

namespace {

// positional keeps the non-option arguments in order; problem holds the last option error found,
// and a non-empty problem stops the subcommand before it runs.
struct Options {
    QStringList positional;
    RandomFn random;
    QString problem;
};

Options ReadOptions(const QStringList &args)
{
    Options o;
    std::uint32_t seed = 1;
    // Stays null unless --u is given; a later --u replaces the numbers of an earlier one.
    std::shared_ptr<std::vector<double>> values;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // An option given as the last argument has no value and is reported by the branch below.
        if ((a == "--seed" || a == "--u") && i + 1 < args.size()) {
            const QString v = args[++i];
            bool ok = false;
            if (a == "--seed") {
                seed = v.toUInt(&ok);
                if (!ok)
                    o.problem = "--seed takes a whole number";
            } else {
                values = std::make_shared<std::vector<double>>();
                // Empty parts are skipped, so "0.5,,0.25" gives two numbers; the first bad number
                // stops the list and sets the problem.
                for (const QString &part : v.split(',', Qt::SkipEmptyParts)) {
                    const double u = part.toDouble(&ok);
                    if (!ok || u < 0 || u >= 1) {
                        o.problem = "--u takes numbers from 0 up to (not including) 1";
                        break;
                    }
                    values->push_back(u);
                }
                // Complains about an empty list only when no bad number already did, e.g. "--u ,".
                if (values->empty() && o.problem.isEmpty())
                    o.problem = "--u takes at least one number";
            }
        } else if (a == "--seed" || a == "--u") {
            o.problem = a + " needs a value";
        } else {
            o.positional << a;
        }
    }
    // --u takes precedence over --seed. The function cycles through the numbers, so "0.1,0.7"
    // yields 0.1, 0.7, 0.1, and so on. The counter sits behind a shared pointer, so copies of the
    // function continue the same sequence.
    if (values && !values->empty()) {
        auto next = std::make_shared<std::size_t>(0);
        o.random = [values, next] { return (*values)[(*next)++ % values->size()]; };
    } else {
        // Otherwise the program's own generator is seeded, with 1 when no --seed was given, so
        // repeated runs give the same output.
        SeedRandom(seed);
        o.random = ProgramRandom();
    }
    return o;
}

// Fixed-point text with the given number of decimals, e.g. F(2.5, 3) is "2.500".
QString F(double v, int decimals) { return QString::number(v, 'f', decimals); }

bool Int(const QString &t, int low, int high, int &out) { return harness::ReadInt(t, low, high, out); }

// Puts the general usage line in front of this file's subcommand lines; the harness's result
// becomes the exit status.
int Usage(const QString &problem)
{
    return harness::UsageError((QString("usage: quillory-kids SUBCOMMAND ARGUMENTS... [--seed N | --u U1,U2,...]\n") +
                                KidsTwoUsage)
                                   .toUtf8()
                                   .constData(),
                               problem);
}

int KidsTwoShape(const QStringList &a, QTextStream &out)
{
    ShapeKind kind;
    int x, y, r;
    // Exactly four arguments: a known shape name, a centre within ±100000 and a size from 0 to
    // 32767.
    if (a.size() != 4 || !ShapeKindFromName(a[0], kind) || !Int(a[1], -100000, 100000, x) ||
        !Int(a[2], -100000, 100000, y) || !Int(a[3], 0, 32767, r))
        return Usage("shape KIND X Y R: a shape's name, whole-number centre, size 0 to 32767");
    // Each span is printed as its row and its two fractional x ends, with three decimals.
    for (const ShapeSpan &s : ShapeSpans(kind, x, y, r))
        out << s.row << ' ' << F(s.x1, 3) << ' ' << F(s.x2, 3) << '\n';
    return 0;
}

int Layout(const QStringList &a, QTextStream &out)
{
    int n, w, h;
    if (a.size() != 3 || !Int(a[0], 0, 9, n) || !Int(a[1], 1, 100000, w) || !Int(a[2], 1, 100000, h))
        return Usage("layout N W H: N 0 to 9, a screen of at least 1 x 1 pixels");
    const ShapeLayout l = LayoutShapes(n, w, h);
    // When the layout keeps the current size, "R unchanged" is printed instead of a number.
    out << "R " << (l.setsSize ? QString::number(l.r) : QString("unchanged")) << '\n';
    for (const auto &[x, y] : l.centres)
        out << x << ' ' << y << '\n';
    return 0;
}

int Size(const QStringList &a, QTextStream &out)
{
    int r, h;
    if (a.size() != 3 || !Int(a[0], 0, 32767, r) || !Int(a[1], 1, 65534, h))
        return Usage("size R H KEYS: R 0 to 32767, H 1 to 65534, KEYS of + and -");
    QStringList sizes;
    // Each key changes r in turn, and every intermediate size is kept, so "++-" prints three
    // numbers. Any other character returns usage before anything has been printed.
    for (QChar k : a[2]) {
        if (k == '+')
            r = GrowSize(r, h);
        else if (k == '-')
            r = ShrinkSize(r);
        else
            return Usage("size: KEYS holds only + and -");
        sizes << QString::number(r);
    }
    out << sizes.join(' ') << '\n';
    return 0;
}

// Maps add, sub, mul and div to 0 to 3 by their position in the list; any other name gives -1 and
// false.
bool OpFromName(const QString &name, int &op)
{
    const QStringList names = {"add", "sub", "mul", "div"};
    op = int(names.indexOf(name));
    return op >= 0;
}

int ProblemCmd(const QStringList &a, QTextStream &out)
{
    int op, x, y;
    // B must not exceed A, so "problem sub 3 7 false" is rejected.
    if (a.size() != 4 || !OpFromName(a[0], op) || !Int(a[1], 0, 9, x) || !Int(a[2], 0, 9, y) || y > x ||
        (a[3] != "true" && a[3] != "false"))
        return Usage("problem OP A B SWAPPED: OP add|sub|mul|div, 0 <= B <= A <= 9, true|false");
    const Problem p = ProblemText(op, x, y, a[3] == "true");
    out << p.text << ' ' << p.answer << '\n';
    return 0;
}

int Practice(const QStringList &a, const RandomFn &random, QTextStream &out)
{
    // One flag per operation in the order add, sub, mul, div; "as" and "md" enable a pair each.
    std::array<bool, 4> enabled{};
    int op = 0;
    if (a.size() != 1)
        return Usage("practice OPS: add|sub|mul|div|as|md|all");
    if (OpFromName(a[0], op))
        enabled[std::size_t(op)] = true;
    else if (a[0] == "as")
        enabled = {true, true, false, false};
    else if (a[0] == "md")
        enabled = {false, false, true, true};
    else if (a[0] == "all")
        enabled = {true, true, true, true};
    else
        return Usage("practice OPS: add|sub|mul|div|as|md|all");
    ArithmeticRun run;
    run.Start(enabled, random);
    // Answers every problem correctly and ends each praise at once, so the loop prints the whole
    // run and stops when the run leaves the Asking state.
    while (run.CurrentState() == ArithmeticRun::State::Asking) {
        out << run.Current().text << ' ' << run.Current().answer << '\n';
        run.Answer(run.Current().answer);
        run.PraiseOver();
    }
    return 0;
}

int Drawing(const QStringList &a, QTextStream &out)
{
    int c, r;
    // The commands argument is optional: without it a.value(2) is empty and no command runs.
    if (a.size() < 2 || a.size() > 3 || !Int(a[0], 0, 1000, c) || !Int(a[1], 0, 1000, r))
        return Usage("drawing C R COMMANDS: the last column and row, 0 to 1000");
    DrawingModel m(c, r);
    for (QChar ch : a.value(2))
        m.RunCommand(ch, true);
    // Cells are scanned row by row, left to right, and only cells that are not white are printed.
    for (int y = 0; y <= m.MaxRow(); ++y)
        for (int x = 0; x <= m.MaxColumn(); ++x)
            if (m.Cell(x, y) != DrawingWhite)
                out << x << ' ' << y << ' ' << DrawingLetterFor(m.Cell(x, y)) << '\n';
    out << "cursor " << m.CursorX() << ' ' << m.CursorY() << " pen " << (m.PenDown() ? "down" : "up") << " colour "
        << DrawingLetterFor(m.Color()) << '\n';
    return 0;
}

int DrawingsFile(const QStringList &a, QTextStream &out)
{
    if (a.size() != 1)
        return Usage("drawings-file FILE");
    const auto bytes = ReadWholeFile(a[0]);
    // An unreadable file is reported through UsageError with an empty usage text, and the status
    // is 1 rather than Usage's result.
    if (!bytes) {
        harness::UsageError("", "cannot read " + a[0]);
        return 1;
    }
    for (const DrawingRecord &r : ParseDrawingsFile(*bytes))
        out << r.name << " | " << r.commands << " | Created: " << r.created.DisplayText()
            << " | Last Modified: " << r.modified.DisplayText() << '\n';
    return 0;
}

int KidsTwoBounce(const QStringList &a, const RandomFn &random, QTextStream &out)
{
    int w, h, lw, lh, ticks;
    // KEY must be exactly one character, W and H at least 1; the letter sizes and the tick count
    // may be 0.
    if (a.size() != 6 || a[0].size() != 1 || !Int(a[1], 1, 10000000, w) || !Int(a[2], 1, 10000000, h) ||
        !Int(a[3], 0, 10000000, lw) || !Int(a[4], 0, 10000000, lh) || !Int(a[5], 0, 1000000, ticks))
        return Usage("bounce KEY W H LW LH TICKS: one character, sizes in twips, ticks 0 to 1000000");
    BuildRainbowPalette();
    BouncingChars b{float(w), float(h)};
    b.Add(BounceGlyphFor(a[0][0]), float(lw), float(lh), random);
    // c refers to the character inside b, so the loop reads its new position and speed after each
    // Tick.
    const BouncingChar &c = b.At(0);
    // The colour is printed as &H followed by eight upper-case hex digits, e.g. 255 becomes
    // &H000000FF.
    out << "start " << QString("&H%1").arg(c.color, 8, 16, QChar('0')).toUpper() << ' ' << c.edge << ' '
        << F(c.x, 1) << ' ' << F(c.y, 1) << ' ' << F(c.vx, 1) << ' ' << F(c.vy, 1) << '\n';
    for (int t = 0; t < ticks; ++t) {
        b.Tick();
        out << F(c.x, 1) << ' ' << F(c.y, 1) << ' ' << F(c.vx, 1) << ' ' << F(c.vy, 1) << '\n';
    }
    return 0;
}

} // namespace

bool RunKidsTwoCommand(const QStringList &args, QTextStream &out, int &exitCode)
{
    // Only these names are handled here; any other returns false so the caller can try its other
    // subcommands.
    static const QStringList mine = {"shape",   "layout",  "size",          "problem",
                                     "practice", "drawing", "drawings-file", "bounce"};
    if (args.isEmpty() || !mine.contains(args[0]))
        return false;
    // Options are read from everything after the name, so they may stand between positional
    // arguments.
    const Options o = ReadOptions(args.mid(1));
    // An option error prints usage and still counts as handled.
    if (!o.problem.isEmpty()) {
        exitCode = Usage(o.problem);
        return true;
    }
    const QString cmd = args[0];
    const QStringList &a = o.positional;
    // The final else is bounce, the only name left in the list.
    if (cmd == "shape")
        exitCode = KidsTwoShape(a, out);
    else if (cmd == "layout")
        exitCode = Layout(a, out);
    else if (cmd == "size")
        exitCode = Size(a, out);
    else if (cmd == "problem")
        exitCode = ProblemCmd(a, out);
    else if (cmd == "practice")
        exitCode = Practice(a, o.random, out);
    else if (cmd == "drawing")
        exitCode = Drawing(a, out);
    else if (cmd == "drawings-file")
        exitCode = DrawingsFile(a, out);
    else
        exitCode = KidsTwoBounce(a, o.random, out);
    out.flush();
    return true;
}
