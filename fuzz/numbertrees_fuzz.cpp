// NumberTrees.txt: any bytes give either a refused file or eleven levels of
// 1000 well-formed puzzle lines, each reachable by its number; and the
// solver, run on the first line whatever it holds, rates within 1 to 8 (or
// -1) and finds a solution exactly when it rates one.
#include "fuzz/fuzz_common.h"
#include "puzzles/numbertrees.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const NumberTreesFile file = ParseNumberTreesFile(bytes);
    if (file.good) {
        for (int level = 1; level <= NumberTreesLevels; ++level) {
            FUZZ_CHECK(file.levels[level - 1].size() == NumberTreesPerLevel, "a level of 1000 puzzles");
            const QString first = file.GetPuzzle(level * 1000);
            FUZZ_CHECK(IsNumberTreesLine(first), "a puzzle line as the window writes it");
        }
    }
    FUZZ_CHECK(file.GetPuzzle(999).isEmpty() && file.GetPuzzle(12000).isEmpty(), "numbers outside 1000..11999");
    const QString line = QString::fromUtf8(bytes.left(bytes.indexOf('\n') < 0 ? 16 : std::min<qsizetype>(bytes.indexOf('\n'), 16)));
    const int rating = RatePuzzle(line);
    FUZZ_CHECK(rating == -1 || (rating >= 1 && rating <= 8), "a rating from 1 to 8");
    const QString solution = SimplestSolution(line);
    FUZZ_CHECK(solution.isEmpty() == (rating < 0), "a solution exactly when there is a rating");
    const QString hint = HintForPuzzle(line);
    FUZZ_CHECK(hint.isEmpty() || hint.startsWith("Start with "), "a hint names where to start");
    return 0;
}
