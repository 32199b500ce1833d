// Phone Spelling: one puzzle (the draw and its answers) at every length and
// mode, target well under 5 ms each; and indexing both word lists once, as
// the window does when it first opens.
#include "common/settings.h"
#include "games/phonespell.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <random>

namespace {
QStringList ReadList(const char *name)
{
    QString folder = QString::fromUtf8(__FILE__);
    folder = folder.left(folder.lastIndexOf('/')) + "/../content/";
    QFile f(folder + name);
    return f.open(QIODevice::ReadOnly) ? ParseWordList(f.readAll()) : QStringList();
}

const PhoneWords &Words()
{
    static const PhoneWords words(ReadList("dictnary.txt"), ReadList("minid.txt"));
    return words;
}

void BM_PhonePuzzle(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0)), mode = static_cast<int>(state.range(1));
    const PhoneWords &words = Words();
    if (!words.Playable(length, mode)) {
        state.SkipWithError("no puzzle of this length");
        return;
    }
    auto engine = std::make_shared<std::mt19937>(length * 10 + mode);
    const RandomFn random = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
    for (auto _ : state) {
        const QString digits = words.NewPuzzle(length, mode, random);
        benchmark::DoNotOptimize(words.Answers(digits));
    }
}
BENCHMARK(BM_PhonePuzzle)->ArgsProduct({{2, 3, 4, 5, 6, 7, 8, 9}, {1, 2}})->Unit(benchmark::kMicrosecond);

void BM_IndexWordLists(benchmark::State &state)
{
    const QStringList dictionary = ReadList("dictnary.txt"), mini = ReadList("minid.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(PhoneWords(dictionary, mini));
}
BENCHMARK(BM_IndexWordLists)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
