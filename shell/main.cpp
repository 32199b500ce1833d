// Quillory: the family activity suite.
#include "platform/folders.h"
#include "platform/starttrace.h"
#include "shell/commandline.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <cstdio>

#ifndef QUILLORY_APP_ID
#define QUILLORY_APP_ID "quillory"
#endif

namespace {
// The name decides the user's data folder (~/.local/share/quillory); the
// desktop file name lets the desktop match the window to its entry and icon.
void SetProgramIdentity()
{
    QCoreApplication::setApplicationName("quillory");
    QCoreApplication::setApplicationVersion(ProgramVersion());
}

QStringList RawArguments(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

void Print(FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }
} // namespace

int main(int argc, char **argv)
{
    // --help and --version answer without a window, even with no display.
    const CommandLine early = ParseCommandLine(RawArguments(argc, argv));
    if (early.mode == StartMode::Help || early.mode == StartMode::Version) {
        QCoreApplication core(argc, argv);
        SetProgramIdentity();
        if (early.mode == StartMode::Version) {
            Print(stdout, "quillory " + ProgramVersion() + "\n");
        } else {
            InitializeFolders();
            Print(stdout, UsageText(ContentFolder(), DataFolder()));
        }
        return 0;
    }
    StartTraceMark("main");
    QApplication app(argc, argv);
    StartTraceMark("toolkit");
    SetProgramIdentity();
    QGuiApplication::setDesktopFileName(QUILLORY_APP_ID);
    // The toolkit has taken its own options (-platform, -style ...) out by now.
    const CommandLine line = ParseCommandLine(QApplication::arguments());
    if (line.mode == StartMode::BadOption) {
        InitializeFolders();
        Print(stderr, BadOptionLine(line.badOption) + "\n" + UsageText(ContentFolder(), DataFolder()));
        return 2;
    }
    return RunQuillory(app);
}
