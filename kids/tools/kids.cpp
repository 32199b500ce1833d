// quillory-kids SUBCOMMAND ... [--seed N | --u U1,U2,...]
//
// The letter and sound activities' rules from the command line, with the
// code the windows use. --u replaces the random generator by the listed
// values, used in order and cyclically; --seed seeds the program's generator
// (default 1). Positions are twips with one decimal.
#include "common/harness.h"
#include "kids/kidstwo_commands.h"
#include "kids/letters.h"
#include "kids/sounds.h"
#include "platform/random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace {
using harness::Print;
using harness::ReadInt;

const char *const UsageText =
    "usage: quillory-kids SUBCOMMAND ... [--seed N | --u U1,U2,...]\n"
    "  lowercase-letters               the 26 letter stages: STAGE LETTER\n"
    "  options LETTER K                the three captions for k = K (0 to 2)\n"
    "  fly PATH T L W H SW SH          each position of smiley path PATH (0 to 6): TOP LEFT\n"
    "  ring SW SH W H                  the nine ring targets: TOP LEFT\n"
    "  burst letters|smileys SW SH W H per label COLOUR EDGE TOP LEFT DTOP DLEFT, then steps N\n"
    "  picture-size W H                the size a picture of W by H pixels is shown at\n"
    "  picture-list FOLDER             the picture list of FOLDER/LetterPics.txt\n";

int Usage(const QString &problem = QString())
{
    return harness::UsageError((QString(UsageText) + KidsTwoUsage).toUtf8().constData(), problem);
}

QString F(double v) { return QString::number(v, 'f', 1); }

bool ReadNumbers(const QStringList &texts, std::vector<double> &out)
{
    for (const QString &t : texts) {
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok)
            return false;
        out.push_back(v);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    {
        // Shapes, problems, drawings and bouncing have their own commands.
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        int exitCode = 0;
        if (RunKidsTwoCommand(app.arguments().mid(1), out, exitCode))
            return exitCode;
    }
    QCommandLineParser parser;
    const QCommandLineOption seedOption("seed", "random seed", "N", "1");
    const QCommandLineOption uOption("u", "random values", "U1,U2,...");
    parser.addOption(seedOption);
    parser.addOption(uOption);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    if (parser.isSet(seedOption) && parser.isSet(uOption))
        return Usage("--seed and --u exclude each other");
    RandomFn random;
    if (parser.isSet(uOption)) {
        auto values = std::make_shared<std::vector<double>>();
        if (!ReadNumbers(parser.value(uOption).split(','), *values) || values->empty())
            return Usage("--u takes numbers from 0 to 1: " + parser.value(uOption));
        for (double v : *values)
            if (v < 0 || v >= 1)
                return Usage("--u takes numbers from 0 to below 1");
        auto next = std::make_shared<std::size_t>(0);
        random = [values, next] { return (*values)[(*next)++ % values->size()]; };
    } else {
        bool ok = false;
        const long long seed = parser.value(seedOption).toLongLong(&ok);
        if (!ok || seed < 0 || seed > 4294967295LL)
            return Usage("--seed takes a whole number");
        SeedRandom(static_cast<std::uint32_t>(seed));
        random = ProgramRandom();
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.isEmpty())
        return Usage();
    const QString command = pos[0];
    std::vector<double> n;

    if (command == "lowercase-letters" && pos.size() == 1) {
        LetterPool pool;
        for (int stage = 0; stage <= LowerCaseLastStage; ++stage) {
            const StageKind kind = LowerCaseStageAt(stage).kind;
            if (kind == StageKind::EasyLetter || kind == StageKind::HardLetter) {
                const QChar letter = kind == StageKind::EasyLetter ? pool.EasyLetter(random) : pool.HardLetter(random);
                if (letter.isNull()) {
                    Print(QString("%1 no letter drawn").arg(stage));
                    return 1;
                }
                Print(QString("%1 %2").arg(stage).arg(letter));
            }
        }
        return 0;
    }
    if (command == "options" && pos.size() == 3) {
        int k = 0;
        if (pos[1].size() != 1 || !pos[1].at(0).isLetter() || !ReadInt(pos[2], 0, 2, k))
            return Usage("options takes a letter A to Z and K from 0 to 2");
        const QChar letter = pos[1].at(0).toUpper();
        for (const FirstSoundWord &w : FirstSoundWords())
            if (w.letter == letter) {
                const std::array<QString, 3> c = SetOptionCaptions(w, (k + 0.5) / 3);
                Print(c[0] + " " + c[1] + " " + c[2]);
                return 0;
            }
        return Usage("options takes a letter A to Z");
    }
    if (command == "fly" && pos.size() == 8) {
        int path = 0;
        if (!ReadInt(pos[1], 0, FlySmileyPaths - 1, path) || !ReadNumbers(pos.mid(2), n))
            return Usage();
        for (const TwipPoint &p : FlySmileyPath(path, n[0], n[1], n[2], n[3], n[4], n[5]))
            Print(F(p.top) + " " + F(p.left));
        return 0;
    }
    if (command == "ring" && pos.size() == 5) {
        if (!ReadNumbers(pos.mid(1), n))
            return Usage();
        for (const TwipPoint &p : GoodJobRingTargets(n[0], n[1], n[2], n[3]))
            Print(F(p.top) + " " + F(p.left));
        return 0;
    }
    if (command == "burst" && pos.size() == 6 && (pos[1] == "letters" || pos[1] == "smileys")) {
        if (!ReadNumbers(pos.mid(2), n) || n[0] <= 0 || n[1] <= 0 || n[2] < 0 || n[3] < 0)
            return Usage();
        std::vector<BurstLabel> labels = MakeBurst(pos[1] == "smileys", n[0], n[1], n[2], n[3], random);
        for (const BurstLabel &b : labels)
            Print(QString("%1 %2 %3 %4 %5 %6")
                      .arg(b.colorIndex)
                      .arg(b.edge)
                      .arg(F(b.top), F(b.left), F(b.dtop), F(b.dleft)));
        int steps = 0;
        while (AnyBurstLabelOnScreen(labels, n[0], n[1], n[2], n[3])) {
            StepBurst(labels, n[0], n[1], n[2], n[3]);
            ++steps;
        }
        Print(QString("steps %1").arg(steps));
        return 0;
    }
    if (command == "picture-size" && pos.size() == 3) {
        int w = 0, h = 0;
        if (!ReadInt(pos[1], 1, 100000, w) || !ReadInt(pos[2], 1, 100000, h))
            return Usage();
        const auto [sw, sh] = PictureShowSize(w, h);
        Print(QString("%1 %2").arg(sw).arg(sh));
        return 0;
    }
    if (command == "picture-list" && pos.size() == 2) {
        const PictureList list = LoadPictureList(pos[1]);
        for (const QString &m : list.messages)
            Print("message: " + m);
        Print("list: " + JoinedPictureList(list));
        Print(QString("count: %1").arg(list.names.size()));
        QString missing = "missing:";
        for (QChar c : list.missingLetters)
            missing += QString(" ") + c;
        Print(missing);
        return 0;
    }
    return Usage();
}
