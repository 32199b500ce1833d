// quillory-kids SUBCOMMAND ARGUMENTS... [--seed N | --u U1,U2,...]
//
// Prints what the kids' activities compute, one item a line, with the same
// code their windows run.
#include "common/harness.h"
#include "kids/kidstwo_commands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    int exitCode = 0;
    if (RunKidsTwoCommand(args, out, exitCode))
        return exitCode;
    return harness::UsageError(
        (QString("usage: quillory-kids SUBCOMMAND ARGUMENTS... [--seed N | --u U1,U2,...]\n") + KidsTwoUsage)
            .toUtf8()
            .constData(),
        args.isEmpty() ? QString() : "unknown subcommand " + args[0]);
}
