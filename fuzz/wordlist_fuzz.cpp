// The word lists: any bytes give a list of words, each without line ends.
#include "common/settings.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList words = ParseWordList(FuzzBytes(data, size));
    for (const QString &w : words)
        FUZZ_CHECK(!w.contains('\r') && !w.contains('\n'), "a word with a line end in it");
    return 0;
}
