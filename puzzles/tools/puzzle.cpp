// quillory-puzzle COMMAND ARGUMENTS...
//
// Plays the puzzles' rules from the command line, with the same code the
// puzzle windows call, and prints what they would show, one item a line.
#include "common/harness.h"
#include "platform/tables.h"
#include "common/files.h"
#include "puzzles/binary.h"
#include "puzzles/gibberish.h"
#include "puzzles/gridlock.h"
#include "puzzles/hanoi.h"
#include "puzzles/nomoresquares.h"
#include "puzzles/npuzzle.h"
#include "puzzles/numbertrees.h"
#include "puzzles/nqueens.h"

#include <QStringList>

#include <array>
#include <cstdio>
#include <optional>

namespace {
using harness::Print;
using harness::ReadInt;

// Shown by Usage for every malformed command and handed to harness::RunCommand. The numbertrees
// tree operations -1..4 follow the header's constants: OpUnset, then plus, minus, times, divide,
// power.
const char *const UsageText =
    "usage: quillory-puzzle COMMAND ARGUMENTS...\n"
    "  hanoi DISKS AB ...   move peg A's top disk onto peg B (pegs 0 to 2), then\n"
    "                       print the pegs and whether the towers are solved\n"
    "  clock SECONDS        the Towers of Hanoi clock text\n"
    "  gibberish LEVEL TEXT Divoduru Revezeduz: TEXT typed key by key (\"<\" is\n"
    "                       Backspace), then the four statistics boxes\n"
    "  npuzzle N X,Y ...    click those places of the solved N by N board in turn,\n"
    "                       then print its rows (\".\" the gap) and whether it is solved\n"
    "  queens N C,R ...     queens on those squares (column, row) of an N by N board:\n"
    "                       Q safe queen, q attacked queen, # attacked square, . free\n"
    "  squares STICK ...    No More Squares! with those sticks removed (H0-H19, V0-V19):\n"
    "                       the squares left by size\n"
    "  gridlock solve LINE  the fewest moves that take the red blocks out, or \"unsolvable\"\n"
    "  gridlock limits LINE per block the free cells either way along its length\n"
    "  gridlock check FILE  every puzzle of a gridlock.txt solved with its moves\n"
    "  gridlock generate SEED  a whole gridlock.txt, one puzzle a line\n"
    "  numbertrees solve LINE  the simplest solution of a NumberTrees.txt line, or an\n"
    "                       empty line and exit 1 when there is none\n"
    "  numbertrees rate LINE   the puzzle's rating 1..8, or -1\n"
    "  numbertrees hint LINE   the hint (empty when there is none)\n"
    "  numbertrees tree STYLE DIGITS OP0 OP1 OP2  the texts of P, Q and the root\n"
    "                       (STYLE 0..4, DIGITS four of 1..9 or _ for an empty leaf,\n"
    "                       operations -1..4 for unset, +, -, x, /, ^)\n"
    "  numbertrees check FILE  every puzzle of a NumberTrees.txt solved and rated for its level\n"
    "  numbertrees generate SEED  a whole NumberTrees.txt\n"
    "  binary apply BITS TOOL POS  tool 1..7 at position POS (1 the leftmost bit)\n"
    "  binary easiest TARGET BITS MAXTOOLS COSTS  the cheapest tool sequence (COSTS\n"
    "                       seven digits, tools 1 to 7): the digits, \"[none]\" or empty\n"
    "  binary show PUZZLE   the rooms, each lock (V or H, column, row, bits, target), each tool\n"
    "  binary solve PUZZLE  \"solvable\" or \"unsolvable\"\n"
    "  binary check FILE    every puzzle of a BinaryPuz.txt solvable\n"
    "  binary generate SEED a whole BinaryPuz.txt\n";

// Each command returns this value as its own result, so a bad argument always ends the command
// through harness::UsageError with the optional problem text.
int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

// DISKS is read first, and each later argument is one move. A move from a peg that cannot be
// lifted from is skipped without a message. Once every move is played, each peg is printed as "peg
// N:" followed by its disks in the order Peg returns them, then "solved" or "not solved".
int Hanoi(const QStringList &args)
{
    int disks = 0;
    if (args.isEmpty() || !ReadInt(args[0], 1, HanoiMaxDisks, disks))
        return Usage("DISKS is a number from 1 to 8");
    HanoiTowers towers(disks);
    // With only DISKS given, args.mid(1) is empty and the starting towers are printed.
    for (const QString &move : args.mid(1)) {
        // Both characters are range-checked here, so digitValue below always yields 0, 1 or 2.
        if (move.size() != 2 || move[0] < '0' || move[0] > '2' || move[1] < '0' || move[1] > '2')
            return Usage("a move is two peg numbers from 0 to 2: " + move);
        const int from = move[0].digitValue(), to = move[1].digitValue();
        if (!towers.Lift(from))
            continue;
        // A refused drop prints the window's refusal text, and the lifted disk goes back onto the
        // peg it came from before the next move is read.
        if (!towers.Drop(to)) {
            Print(HanoiRefusal);
            towers.Drop(from);
        }
    }
    for (int p = 0; p < 3; ++p) {
        QString line = "peg " + QString::number(p) + ":";
        for (int d : towers.Peg(p))
            line += " " + QString::number(d);
        Print(line);
    }
    Print(towers.Solved() ? "solved" : "not solved");
    return 0;
}

// Queens are numbered 0, 1, 2… in argument order and placed one at a time; after that, the board
// is printed one row per line.
int Queens(const QStringList &args)
{
    int n = 0;
    if (args.isEmpty() || !ReadInt(args[0], QueensMin, QueensMax, n))
        return Usage("N is a number from 4 to 20");
    // For example, "queens 4" followed by five squares gives args.size() 6, and 6 − 1 = 5 > 4 is
    // rejected before any queen is placed.
    if (args.size() - 1 > n)
        return Usage("more queens than N");
    QueensBoard board(n);
    int queen = 0;
    for (const QString &square : args.mid(1)) {
        const QStringList parts = square.split(',');
        int column = 0, row = 0;
        if (parts.size() != 2 || !ReadInt(parts[0], 0, n - 1, column) || !ReadInt(parts[1], 0, n - 1, row))
            return Usage("a square is COLUMN,ROW on the board: " + square);
        board.Place(queen++, column, row); // a taken square sends the queen back beside the board
    }
    for (int r = 0; r < n; ++r) {
        QString line;
        for (int c = 0; c < n; ++c)
            line += board.QueenAt(c, r) >= 0 ? (board.Attacked(c, r) ? 'q' : 'Q') : (board.Attacked(c, r) ? '#' : '.');
        Print(line);
    }
    Print("attack lines: " + QString::number(board.AttackLines().size()));
    Print(board.Solved() ? "solved" : "not solved");
    return 0;
}

// Sticks start all present. Each named stick is removed through Toggle only while it is still
// present, so naming H3 twice removes it once instead of putting it back. The line printed gives
// the removed count, then the four square counts by size from SquaresBySize, then the total.
int Squares(const QStringList &args)
{
    StickGrid grid;
    for (const QString &name : args) {
        StickKind kind;
        int index = 0;
        if (!ParseStick(name, kind, index))
            return Usage("a stick is H0 to H19 or V0 to V19: " + name);
        if (grid.Present(kind, index))
            grid.Toggle(kind, index);
    }
    const std::array<int, 4> counts = grid.SquaresBySize();
    Print(QString("removed %1: %2 %3 %4 %5 total %6")
              .arg(grid.Removed())
              .arg(counts[0])
              .arg(counts[1])
              .arg(counts[2])
              .arg(counts[3])
              .arg(grid.TotalSquares()));
    if (grid.TotalSquares() == 0)
        Print("no squares left");
    return 0;
}

// Each X,Y click goes to PushSquareTowardsOpen in turn. The rows are then printed with tiles
// numbered from 1 (TileAt + 1) and the gap as ".".
int NPuzzle(const QStringList &args)
{
    int n = 0;
    if (args.isEmpty() || !ReadInt(args[0], NPuzzleMin, NPuzzleMax, n))
        return Usage("N is a number from 3 to 10");
    NPuzzleBoard board(n);
    for (const QString &place : args.mid(1)) {
        const QStringList parts = place.split(',');
        int x = 0, y = 0;
        if (parts.size() != 2 || !ReadInt(parts[0], 0, n - 1, x) || !ReadInt(parts[1], 0, n - 1, y))
            return Usage("a place is X,Y on the board: " + place);
        board.PushSquareTowardsOpen(x, y);
    }
    for (int y = 0; y < n; ++y) {
        QStringList row;
        for (int x = 0; x < n; ++x)
            row << (board.TileAt(x, y) < 0 ? QString(".") : QString::number(board.TileAt(x, y) + 1));
        Print(row.join(' '));
    }
    Print(board.Solved() ? "solved" : "not solved");
    return 0;
}

// The text is taken by value and its CR and LF become the two-character escapes "\r" and "\n".
// This keeps each analysis box on a single output line even when it holds line breaks.
QString Escaped(QString text)
{
    return text.replace("\r", "\\r").replace("\n", "\\n");
}

// LEVEL must be a number in 1..GibberishLevels, and GibberishLevelFor must also accept it.
int Gibberish(const QStringList &args)
{
    int levelNumber = 0;
    GibberishLevel level;
    if (args.size() != 2 || !ReadInt(args[0], 1, GibberishLevels, levelNumber)
        || !GibberishLevelFor(levelNumber, level))
        return Usage("gibberish takes a level from 1 to 28 and a text");
    QString typed;
    // '<' removes the last typed character and does nothing on empty text. Any other key is added
    // only when GibberishKeyTaken allows it for the current length and the level's symbol total,
    // and it is passed through CleanGibberish first.
    for (QChar key : args[1]) {
        if (key == '<')
            typed.chop(1);
        else if (GibberishKeyTaken(true, static_cast<int>(typed.size()), level.totalSymbols))
            typed += CleanGibberish(QString(key), 1);
    }
    // The analysis sees the text after CyclicText, but the "text:" line prints what was typed.
    const GibberishAnalysis a = AnalyzeGibberish(CyclicText(typed, level.wordLength, level.totalSymbols),
                                                 level.alphabet, level.wordLength, level.totalSymbols);
    Print("text: " + typed);
    Print("included: " + Escaped(a.included));
    Print("left: " + Escaped(a.left));
    Print("duplicates: " + Escaped(a.duplicates));
    Print("counts: " + Escaped(a.counts));
    Print(a.solved ? "solved" : "not solved");
    return 0;
}

// When the argument count is not one, ok stays false, so a missing or extra argument is rejected
// the same way as a non-number.
int Clock(const QStringList &args)
{
    bool ok = false;
    const double seconds = args.size() == 1 ? args[0].toDouble(&ok) : 0;
    if (!ok || seconds < 0)
        return Usage("clock takes one number of seconds");
    Print(HanoiClockText(seconds));
    return 0;
}
// "check FILE" of every puzzle kind: the summary, or the faults and exit 1.
int PrintCheck(const PuzzleCheck &check)
{
    // The summary or fault lines are printed as the check produced them.
    for (const QString &line : check.lines)
        Print(line);
    // Exit code 0 means the file passed and 1 means faults were printed. Callers return 2 when the
    // file could not be read, so the three cases stay distinct.
    return check.ok ? 0 : 1;
}

// On failure the message goes to stderr, not stdout, and the empty optional is returned for the
// caller to turn into exit code 2.
std::optional<QByteArray> ReadFileArgument(const QString &path)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        std::fprintf(stderr, "cannot read %s\n", path.toUtf8().constData());
    return bytes;
}

// toUInt reads base 10, so a sign, a fraction or a value over 32 bits sets ok to false. seed is
// overwritten even then.
bool ReadSeed(const QString &text, std::uint32_t &seed)
{
    bool ok = false;
    seed = text.toUInt(&ok);
    return ok;
}

// "tree" is handled first because it takes six arguments. Every other subcommand takes exactly
// one.
int NumberTrees(const QStringList &args)
{
    const QString what = args.value(0);
    if (what == "tree") {
        int style = 0;
        int ops[3] = {};
        // The style must lie in 0..NumberTreesStyles − 1, and DIGITS must be exactly four
        // characters.
        bool ok = args.size() == 6 && ReadInt(args[1], 0, NumberTreesStyles - 1, style) && args[2].size() == 4;
        for (int k = 0; ok && k < 3; ++k)
            ok = ReadInt(args[3 + k], OpUnset, OpPower, ops[k]);
        std::array<TreeValue, 4> leaves;
        // The loop stops at the first character that is neither '_' nor 1..9. A '_' leaves the
        // default TreeValue, which is Unset, so "tree 0 12_4 0 2 -1" has leaves 1, 2, empty, 4,
        // and an unset root operation.
        for (int k = 0; ok && k < 4; ++k) {
            const QChar c = args[2][k];
            ok = c == '_' || (c >= '1' && c <= '9');
            if (c != '_')
                leaves[k] = TreeValue::Digit(c.digitValue());
        }
        if (!ok)
            return Usage("numbertrees tree takes STYLE 0..4, four DIGITS (1..9 or _) and three operations -1..4");
        const TreeNodes nodes = ComputeTree(style, leaves, ops[0], ops[1], ops[2]);
        // P, Q and the root are printed in that order, one text a line, as the window would show
        // them.
        Print(nodes.P.Text);
        Print(nodes.Q.Text);
        Print(nodes.R.Text);
        return 0;
    }
    // args.value(0) is empty when there are no arguments, so a bare "numbertrees" also ends here.
    if (args.size() != 2)
        return Usage("numbertrees takes solve, rate, hint, tree, check or generate");
    if (what == "check") {
        const auto bytes = ReadFileArgument(args[1]);
        return bytes ? PrintCheck(CheckNumberTreesFile(*bytes, args[1])) : 2;
    }
    if (what == "generate") {
        std::uint32_t seed = 0;
        if (!ReadSeed(args[1], seed))
            return Usage("SEED is a whole number");
        for (const QString &line : GenerateNumberTreesFile(seed))
            Print(line);
        return 0;
    }
    if (what == "solve") {
        const QString solution = SimplestSolution(args[1]);
        Print(solution);
        // An empty line still gets printed, so the output always has one line. Only the exit code
        // tells "no solution" from success.
        return solution.isEmpty() ? 1 : 0;
    }
    if (what == "rate") {
        // An unsolvable puzzle prints -1 and still exits with 0.
        Print(QString::number(RatePuzzle(args[1])));
        return 0;
    }
    if (what == "hint") {
        Print(HintForPuzzle(args[1]));
        return 0;
    }
    return Usage("unknown numbertrees command: " + what);
}

// check and generate are dispatched before ParseGridlockLine, because their argument is a file
// path or a seed, not a puzzle line.
int Gridlock(const QStringList &args)
{
    if (args.size() != 2)
        return Usage("gridlock takes solve, limits, check or generate and one argument");
    const QString &what = args[0];
    if (what == "check") {
        const auto bytes = ReadFileArgument(args[1]);
        return bytes ? PrintCheck(CheckGridlockFile(*bytes, args[1])) : 2;
    }
    if (what == "generate") {
        std::uint32_t seed = 0;
        if (!ReadSeed(args[1], seed))
            return Usage("SEED is a whole number");
        for (const QString &line : GenerateGridlockFile(seed))
            Print(line);
        return 0;
    }
    const auto puzzle = ParseGridlockLine(args[1]);
    if (!puzzle)
        return Usage("not a puzzle line: " + args[1]);
    if (what == "solve") {
        const int moves = GridlockSolve(*puzzle);
        Print(moves < 0 ? QString("unsolvable") : QString::number(moves));
        // Unsolvable exits with 1, which matches the "unsolvable" text printed above.
        return moves < 0 ? 1 : 0;
    }
    if (what == "limits") {
        GridlockBoard board;
        board.Load(*puzzle);
        // Blocks are numbered from 1 in the puzzle's order. A block for which Lying() is true
        // reports its free cells as left and right, and any other block reports them as up and
        // down, with back before forward.
        for (int i = 0; i < int(puzzle->blocks.size()); ++i) {
            const GridBlock &b = puzzle->blocks[i];
            const GridlockBoard::Limits l = board.LimitsOf(i);
            Print(QString("block %1%2: %3 %4 %5 %6")
                      .arg(i + 1)
                      .arg(b.red ? " red" : "")
                      .arg(b.Lying() ? "left" : "up")
                      .arg(l.back)
                      .arg(b.Lying() ? "right" : "down")
                      .arg(l.forward));
        }
        return 0;
    }
    return Usage("unknown gridlock command: " + what);
}
// Accepts 1 to 10 characters, each '0' or '1'. Empty text or an eleventh character is refused.
bool ReadBits(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (QChar c : text)
        if (c != '0' && c != '1')
            return false;
    return true;
}

// Each subcommand checks its own argument count. show, solve, check and generate need exactly one
// argument, and any other count falls through to the final usage line.
int Binary(const QStringList &args)
{
    const QString what = args.value(0);
    if (what == "apply") {
        int tool = 0, position = 0;
        if (args.size() != 4 || !ReadBits(args[1]) || !ReadInt(args[2], 1, 7, tool)
            || !ReadInt(args[3], 0, int(args[1].size()), position))
            return Usage("binary apply takes BITS (up to ten), a TOOL 1..7 and a POSITION");
        Print(ApplyToolToBitString(args[1], tool, position));
        return 0;
    }
    if (what == "easiest") {
        int target = 0, maxTools = 0;
        BinaryCosts costs{};
        // The cost string is read first: exactly seven characters, and digitValue gives −1 for a
        // non-digit, so "12a4567" fails at index 2.
        bool costsOk = args.size() == 5 && args[4].size() == 7;
        for (int i = 0; costsOk && i < 7; ++i) {
            costs[i] = args[4][i].digitValue();
            costsOk = costs[i] >= 0;
        }
        // TARGET's range 0..1023 is what ten bits can hold, the most that ReadBits accepts.
        if (!costsOk || !ReadInt(args[1], 0, 1023, target) || !ReadBits(args[2]) || !ReadInt(args[3], 0, 6, maxTools))
            return Usage("binary easiest takes TARGET, BITS, MAXTOOLS (0..6) and seven cost digits");
        Print(EasiestSolution(target, args[2], maxTools, costs));
        return 0;
    }
    if (what == "show" && args.size() == 2) {
        const auto p = ParseBinaryPuzzle(args[1]);
        if (!p)
            return Usage("not a puzzle string: " + args[1]);
        // The first line gives width, height and the starting column and row. Lock lines follow,
        // then each tool marked "T".
        Print(QString("%1 %2 %3 %4").arg(p->width).arg(p->height).arg(p->startColumn).arg(p->startRow));
        for (const BinaryLock &l : p->locks)
            Print(QString("%1 %2 %3 %4 %5").arg(l.vertical ? "V" : "H").arg(l.column).arg(l.row).arg(l.bits).arg(l.target));
        for (const BinaryTool &t : p->tools)
            Print(QString("T %1 %2 %3").arg(t.column).arg(t.row).arg(t.tool));
        return 0;
    }
    if (what == "solve" && args.size() == 2) {
        const auto p = ParseBinaryPuzzle(args[1]);
        if (!p)
            return Usage("not a puzzle string: " + args[1]);
        const bool solvable = BinarySolvable(*p);
        Print(solvable ? "solvable" : "unsolvable");
        return solvable ? 0 : 1;
    }
    if (what == "check" && args.size() == 2) {
        const auto bytes = ReadFileArgument(args[1]);
        return bytes ? PrintCheck(CheckBinaryFile(*bytes, args[1])) : 2;
    }
    if (what == "generate" && args.size() == 2) {
        std::uint32_t seed = 0;
        if (!ReadSeed(args[1], seed))
            return Usage("SEED is a whole number");
        for (const QString &line : GenerateBinaryFile(seed))
            Print(line);
        return 0;
    }
    return Usage("binary takes apply, easiest, show, solve, check or generate");
}
} // namespace

int main(int argc, char **argv)
{
    // The direction tables are set up before any command is dispatched.
    SetUpDirectionTables();
    // RunCommand gets the usage text and this table of COMMAND words, each with the function that
    // handles that puzzle.
    return harness::RunCommand(argc, argv, UsageText, {
        {"hanoi", Hanoi},
        {"clock", Clock},
        {"gibberish", Gibberish},
        {"npuzzle", NPuzzle},
        {"queens", Queens},
        {"squares", Squares},
        {"numbertrees", NumberTrees},
        {"gridlock", Gridlock},
        {"binary", Binary},
    });
}
