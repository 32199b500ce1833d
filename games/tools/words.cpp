// quillory-words COMMAND ARGUMENTS...
//
// The word games' rules from the command line, with the same code their
// windows call, printing what they would show.
#include "common/harness.h"
#include "common/settings.h"
#include "games/guessing.h"
#include "games/palindromes.h"
#include "games/phonespell.h"
#include "platform/folders.h"
#include "platform/random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
using harness::Print;
using harness::ReadInt;

const char *const UsageText =
    "usage: quillory-words COMMAND ARGUMENTS...\n"
    "  bagels SECRET GUESS     Zavari Zidur's answer to GUESS in double quotes, or\n"
    "                          the refusal (SECRET: four different digits)\n"
    "  snatches WORD           the least number of snatches that reduce WORD to nothing\n"
    "  phone DIGITS            the words DIGITS spell, space-separated\n"
    "  puzzles LENGTH MODE [--seed N] [--count K]\n"
    "                          K Phone Spelling puzzles (default 10) of LENGTH digits\n"
    "                          (2 to 9) for MODE 1 or 2 words, one a line\n";

int Usage(const QString &problem = QString()) { return harness::UsageError(UsageText, problem); }

bool LoadLists()
{
    if (LoadWordLists())
        return true;
    std::fprintf(stderr, "the word lists dictnary.txt and minid.txt were not found beside the program\n");
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InitializeFolders();
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption seedOption("seed", "random seed", "N", "1");
    const QCommandLineOption countOption("count", "puzzles", "K", "10");
    parser.addOption(seedOption);
    parser.addOption(countOption);
    if (!parser.parse(app.arguments()))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    if (pos.isEmpty())
        return Usage();
    const QString command = pos[0];
    const QStringList args = pos.mid(1);

    if (command == "bagels") {
        if (args.size() != 2 || args[0].size() != 4 || BagelsGuessText(args[0]) != args[0]
            || !CheckBagelsGuess(args[0], args[0]).solved)
            return Usage("SECRET is four different digits, and one GUESS follows");
        const BagelsVerdict v = CheckBagelsGuess(args[0], args[1]);
        Print(v.refusal.isEmpty() ? "\"" + v.answer + "\"" : v.refusal);
        return 0;
    }
    if (command == "snatches") {
        if (args.size() != 1 || args[0].isEmpty())
            return Usage("one WORD");
        Print(QString::number(LeastSnatches(args[0])));
        return 0;
    }
    if (command == "phone") {
        if (args.size() != 1 || args[0].isEmpty())
            return Usage("one string of DIGITS");
        if (!LoadLists())
            return 1;
        const PhoneWords words(DictionaryWords, MiniWords);
        Print(words.Answers(args[0]).trimmed());
        return 0;
    }
    if (command == "puzzles") {
        int length = 0, mode = 0, seed = 0, count = 0;
        if (args.size() != 2 || !ReadInt(args[0], PhoneFirstLength, PhoneLastLength, length)
            || !ReadInt(args[1], 1, 2, mode))
            return Usage("LENGTH is 2 to 9 and MODE 1 or 2");
        if (!ReadInt(parser.value(seedOption), 0, 2147483647, seed)
            || !ReadInt(parser.value(countOption), 0, 1000000, count))
            return Usage("--seed and --count take whole numbers");
        if (!LoadLists())
            return 1;
        const PhoneWords words(DictionaryWords, MiniWords);
        if (!words.Playable(length, mode)) {
            std::fprintf(stderr, "no puzzle has %d digits for %d words\n", length, mode);
            return 1;
        }
        SeedRandom(static_cast<std::uint32_t>(seed));
        const RandomFn random = ProgramRandom();
        for (int i = 0; i < count; ++i)
            Print(words.NewPuzzle(length, mode, random));
        return 0;
    }
    return Usage("unknown command: " + command);
}
