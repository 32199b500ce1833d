#pragma once
// What the command-line harnesses share: the usage text on a usage error,
// one line of output, a whole-number argument within bounds, and running the
// command the first argument names.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace harness {

// Prints the problem (when there is one) and the usage to standard error
// and returns 2, the exit status of a usage error.
int UsageError(const char *usage, const QString &problem = QString());
// One line of output in UTF-8.
void Print(const QString &line);
// The argument as a whole number from low to high.
bool ReadInt(const QString &text, int low, int high, int &out);

// A command: the arguments after its name in, the exit status out.
using Command = std::function<int(const QStringList &arguments)>;
// Runs the command named by the program's first argument with the arguments
// after it; a usage error when there is none or it is not in the table.
int RunCommand(int argc, char **argv, const char *usage, const std::map<QString, Command> &commands);

} // namespace harness
