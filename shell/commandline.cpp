/*
 * Turns the program's argument list into a start mode and supplies the usage, version and
 * bad-option texts. ParseCommandLine checks the exact help and version words first, then looks for
 * an unknown dash option, and only then asks HasOccasionsOnlySwitch whether to show the day's
 * occasions alone.
 */
#include "shell/commandline.h"

#ifndef QUILLORY_VERSION
// Used when the build gives no version, so ProgramVersion always has some text.
#define QUILLORY_VERSION "unknown"
#endif

QString ProgramVersion() { return QStringLiteral(QUILLORY_VERSION); }

bool HasOccasionsOnlySwitch(const QStringList &arguments)
{
    // Starts at 1 to skip the program's own name; "-O", "x-o" and "--option" all count as the
    // switch.
    for (int i = 1; i < arguments.size(); ++i)
        if (arguments[i].contains("-o", Qt::CaseInsensitive))
            return true;
    return false;
}

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const QStringList args = arguments.mid(1);
    CommandLine line;
    if (args.contains("--help") || args.contains("-h")) {
        line.mode = StartMode::Help;
        return line;
    }
    if (args.contains("--version")) {
        line.mode = StartMode::Version;
        return line;
    }
    // The first unknown option wins: for "-x -o" the mode is BadOption with "-x", even though "-o"
    // follows.
    for (const QString &arg : args) {
        if (arg.startsWith('-') && !arg.contains("-o", Qt::CaseInsensitive)) {
            line.mode = StartMode::BadOption;
            line.badOption = arg;
            return line;
        }
    }
    line.mode = HasOccasionsOnlySwitch(arguments) ? StartMode::OccasionsOnly : StartMode::Run;
    return line;
}

QString UsageText(const QString &contentFolder, const QString &dataFolder)
{
    return QStringLiteral(
               "Usage: quillory [-o] [--help] [--version]\n"
               "\n"
               "Quillory, a family suite of games, puzzles, fractals, screen savers and tools.\n"
               "\n"
               "  -o         show only the day's celebrations and \"Gee Whiz\" facts, then end\n"
               "             (any argument holding -o, in either case)\n"
               "  --help     show this text and end\n"
               "  --version  show the version and end\n"
               "\n"
               "QUILLORY_TODAY=yyyy-mm-dd in the environment runs the program as if it were that day.\n"
               "\n")
           + "Content files: " + contentFolder + "\n" + "Your files:    " + dataFolder + "\n";
}

QString BadOptionLine(const QString &option) { return "quillory: unknown option '" + option + "'"; }
