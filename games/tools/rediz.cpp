// quillory-rediz [--seed N] [--count K]
//
// The first K numbers (2001 unless given) of Rediz Oradud's sequence for the
// seed, separated by spaces, made by the code the game uses.
#include "games/primeordeal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seedOption("seed", "random seed", "N", "1");
    const QCommandLineOption countOption("count", "numbers", "K", QString::number(PrimeOrdealLength));
    parser.addOption(seedOption);
    parser.addOption(countOption);
    bool seedOk = false, countOk = false;
    // Any parse error or any positional argument gets the usage line on stderr and exit code 2,
    // before any option value is read.
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: quillory-rediz [--seed N] [--count K]   (K 0 to %d)\n", PrimeOrdealLength);
        return 2;
    }
    const long long seed = parser.value(seedOption).toLongLong(&seedOk);
    const int count = parser.value(countOption).toInt(&countOk);
    // The seed is read as a long long so that negative values and values above the int range can
    // be rejected before the cast to 32 bits. The accepted range is 0 to 4294967295. The count is
    // capped at PrimeOrdealLength.
    if (!seedOk || seed < 0 || seed > 4294967295LL || !countOk || count < 0 || count > PrimeOrdealLength) {
        std::fprintf(stderr, "usage: quillory-rediz [--seed N] [--count K]   (K 0 to %d)\n", PrimeOrdealLength);
        return 2;
    }
    // The generator is seeded before ProgramRandom() is fetched, so CreateSequence draws from the
    // stream this seed starts.
    SeedRandom(static_cast<std::uint32_t>(seed));
    const std::vector<int> sequence = CreateSequence(ProgramRandom());
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << QString::number(sequence[i]);
    // The numbers go out as one line with single spaces between them. A count of 0 prints just a
    // newline.
    std::printf("%s\n", numbers.join(' ').toUtf8().constData());
    return 0;
}
