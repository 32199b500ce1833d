#pragma once
// The quillory-kids subcommands for Shapes and Colors, Arithmetic Practice,
// Drawings and Bouncing Letters and Numbers.
#include <QStringList>
#include <QTextStream>

// The usage lines of these subcommands.
extern const char *const KidsTwoUsage;

// Runs the subcommand in args[0] with its arguments (the options --seed N
// and --u U1,U2,... may stand anywhere). Returns false when the subcommand
// is not one of these; otherwise sets the exit status (0, or 2 for a usage
// error, whose problem and usage go to standard error).
bool RunKidsTwoCommand(const QStringList &args, QTextStream &out, int &exitCode);
