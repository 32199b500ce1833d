// Word Finder over the whole shipped dictionary, by pattern and by anagram
// (target under 50 ms each), and Cryptoquip Help's suggestions for a
// twelve-word message with a few letters known (target under 200 ms).
#include "common/settings.h"
#include "tools/wordfinder.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {
const QStringList &Dictionary()
{
    static const QStringList words = [] {
        // Builds the path from this source file's location at build time, so the dictionary is
        // found in the source tree's content folder: a file in …/bench/ looks in
        // …/bench/../content/.
        QString folder = QString::fromUtf8(__FILE__);
        folder = folder.left(folder.lastIndexOf('/')) + "/../content/";
        QFile f(folder + "dictnary.txt");
        // An unreadable file gives an empty list, which Search turns into a skipped run.
        return f.open(QIODevice::ReadOnly) ? ParseWordList(f.readAll()) : QStringList();
    }();
    return words;
}

void Search(benchmark::State &state, const FinderCriteria &criteria)
{
    const QStringList &words = Dictionary();
    if (words.isEmpty()) {
        state.SkipWithError("dictnary.txt not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWords(words, criteria, [](int) {}));
}

void BM_FinderPattern(benchmark::State &state)
{
    FinderCriteria c;
    c.pattern = "*^$^*[!s]";
    Search(state, c);
}

void BM_FinderAnagram(benchmark::State &state)
{
    FinderCriteria c;
    c.anagram = "listen";
    Search(state, c);
}

void BM_CryptoquipSuggestions(benchmark::State &state)
{
    const QStringList &words = Dictionary();
    const QString message = CryptoquipMessage("XBYZCDW QA FHE KLMNO PRS TUV GHIJ XRQ ZWL NOPE ABCDEF SIMPLY");
    CryptoquipKey key;
    // Subtracting 'A' turns each cipher letter into a 0–25 index, so 'Z' becomes 25, and the known
    // plain letter is stored there.
    for (auto [code, plain] : {std::pair{'X', 'P'}, {'Y', 'R'}, {'Z', 'T'}, {'W', 'L'}, {'E', 'S'}})
        key.Set(code - 'A', plain);
    for (auto _ : state) {
        int lines = 0;
        // Sums the suggestion counts over every partial word the key leaves, so all lookups are
        // timed and their result is kept live.
        for (const QString &partial : key.PartialWords(message))
            lines += static_cast<int>(SuggestionsForPartial(partial, words).size());
        benchmark::DoNotOptimize(lines);
    }
}
} // namespace

BENCHMARK(BM_FinderPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderAnagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CryptoquipSuggestions)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
