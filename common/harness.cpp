/*
 * Prints usage errors to standard error with exit status 2, prints output lines in UTF-8, checks a
 * whole-number argument against bounds, and dispatches argv[1] through a name-to-command map.
 */
#include "common/harness.h"

#include <cstdio>

namespace harness {

int UsageError(const char *usage, const QString &problem)
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    std::fprintf(stderr, "%s", usage);
    return 2;
}

void Print(const QString &line) { std::printf("%s\n", line.toUtf8().constData()); }

bool ReadInt(const QString &text, int low, int high, int &out)
{
    bool ok = false;
    // toInt sets out to 0 when the text is not a number, and the bounds are checked only once ok
    // is true.
    out = text.toInt(&ok);
    return ok && out >= low && out <= high;
}

int RunCommand(int argc, char **argv, const char *usage, const std::map<QString, Command> &commands)
{
    if (argc < 2)
        return UsageError(usage);
    // argv[1] is the command name; the arguments after it go to the command in order.
    const QString name = QString::fromLocal8Bit(argv[1]);
    const auto command = commands.find(name);
    if (command == commands.end())
        return UsageError(usage, "unknown command: " + name);
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return command->second(arguments);
}

} // namespace harness
