#pragma once
// The program's command line: the occasions switch, --help and --version.
#include <QString>
#include <QStringList>

// The version, set in one place by the build.
QString ProgramVersion();

enum class StartMode { Run, OccasionsOnly, Help, Version, BadOption };

struct CommandLine {
    StartMode mode = StartMode::Run;
    QString badOption; // the first unknown option, for BadOption
};

// Reads the arguments (arguments[0] is the program's own name). --help (or
// -h) wins over everything, then --version. An argument holding "-o"
// anywhere, in either case, is the occasions switch; any other argument
// that starts with "-" is an unknown option. Other words are ignored.
CommandLine ParseCommandLine(const QStringList &arguments);
// True when the arguments hold "-o" anywhere, in either case.
bool HasOccasionsOnlySwitch(const QStringList &arguments);

// The usage text, naming the two folders the program uses.
QString UsageText(const QString &contentFolder, const QString &dataFolder);
// The one line that reports an unknown option.
QString BadOptionLine(const QString &option);
