/*
 * Checks command-line handling in two ways: argument lists are parsed directly into a start mode
 * and a rejected option, and the built program is run as a child process to check its exit codes
 * and its help, version and error text. The parse cases fix the precedence: help wins over version
 * and over -o, and version wins over an unknown option placed before it. RunProgram removes every
 * display variable and points the data home at a temporary folder, so each run starts with no
 * session and no user files.
 */
#include "shell/commandline.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CommandLine, ModesAndTheirOrder)
{
    // The first element of args stands for the program's name; bad is the option expected to be
    // reported, empty when none is.
    struct Case {
        QStringList args;
        StartMode mode;
        QString bad;
    };
    // The "x-Oy" and "--show-Occasions" cases expect OccasionsOnly for an argument holding -o or
    // -O anywhere, while a lone "-" is rejected as an option.
    const Case cases[] = {
        {{"quillory"}, StartMode::Run, ""},
        {{"quillory", "-o"}, StartMode::OccasionsOnly, ""},
        {{"quillory", "x-Oy"}, StartMode::OccasionsOnly, ""},
        {{"quillory", "--show-Occasions"}, StartMode::OccasionsOnly, ""},
        {{"quillory", "word"}, StartMode::Run, ""}, // plain words are not options
        {{"quillory", "--help"}, StartMode::Help, ""},
        {{"quillory", "-h"}, StartMode::Help, ""},
        {{"quillory", "-o", "--help"}, StartMode::Help, ""},
        {{"quillory", "--version", "--help"}, StartMode::Help, ""},
        {{"quillory", "--version"}, StartMode::Version, ""},
        {{"quillory", "--bogus", "--version"}, StartMode::Version, ""},
        {{"quillory", "--verbose"}, StartMode::BadOption, "--verbose"},
        {{"quillory", "-o", "-x"}, StartMode::BadOption, "-x"},
        {{"quillory", "-"}, StartMode::BadOption, "-"},
        {{"--help"}, StartMode::Run, ""}, // the program's own name is not an argument
    };
    for (const Case &c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.mode, c.mode) << c.args.join(' ').toStdString();
        EXPECT_EQ(line.badOption, c.bad) << c.args.join(' ').toStdString();
    }
}

namespace {
// code stays -1 when the program did not finish within the wait or did not start, and becomes -2
// when it ended abnormally.
struct ProgramRun {
    int code = -1;
    QString out, err;
};

// Runs the built program with no display at all (no offscreen platform, no
// X or Wayland), its user folder in a fresh temporary home.
ProgramRun RunProgram(const QStringList &args, bool offscreen = false)
{
    // The temporary home is removed when the function returns, which happens only after the child
    // has finished or been killed.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    // With offscreen set, the toolkit gets a platform again, though DISPLAY and WAYLAND_DISPLAY
    // stay removed.
    if (offscreen)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/quillory", args);
    ProgramRun r;
    // On a 20-second timeout the child is killed and then reaped, and the run comes back with code
    // -1 and no output.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}
} // namespace

TEST(CommandLine, HelpVersionAndUnknownOptionFromTheProgram)
{
    const ProgramRun version = RunProgram({"--version"});
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "quillory " + ProgramVersion() + "\n");
    EXPECT_NE(ProgramVersion(), "unknown");

    const ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.code, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: quillory [-o] [--help] [--version]\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("QUILLORY_TODAY"));
    // The build tree keeps content and data beside the program.
    const QString bin = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(help.out.contains("Content files: " + bin + "\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("Your files:    " + bin + "\n")) << help.out.toStdString();

    // Only this run uses the offscreen platform; an unknown option must exit with code 2, print
    // nothing on standard output, and send the message and the usage line to standard error.
    const ProgramRun bad = RunProgram({"--frobnicate"}, true);
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    // (The toolkit may warn about the session on the lines before.)
    EXPECT_TRUE(bad.err.contains("quillory: unknown option '--frobnicate'\nUsage: quillory")) << bad.err.toStdString();
}
