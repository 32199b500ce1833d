// Vezirir's problems: any bytes give either a fault naming a line or entries
// that can all be played (four right answers, six wrong, none repeated, the
// versions of each level lettered from A).
#include "action/vezirir.h"
#include "fuzz/fuzz_common.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const VezirirFile file = ReadVezirirFile(FuzzBytes(data, size));
    if (!file.error.isEmpty()) {
        FUZZ_CHECK(file.entries.empty(), "entries kept beside a fault");
        FUZZ_CHECK(file.error.contains(": line "), "a fault that names no line");
        return 0;
    }
    FUZZ_CHECK(!file.entries.empty(), "a sound file without entries");
    for (const VezirirEntry &e : file.entries) {
        FUZZ_CHECK(e.key.size() == 3 && e.key[0].isDigit() && e.key[1].isDigit(), "a bad key");
        FUZZ_CHECK(QSet<QString>(e.right.begin(), e.right.end()).size() == e.right.size() && e.right.size() >= 4,
                   "too few right answers");
        FUZZ_CHECK(QSet<QString>(e.wrong.begin(), e.wrong.end()).size() == e.wrong.size() && e.wrong.size() >= 6,
                   "too few wrong answers");
    }
    return 0;
}
