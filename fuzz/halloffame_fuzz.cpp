// The halls-of-fame file: read whatever the bytes hold, write what was read,
// read it again, and nothing read may be lost or changed.
#include "common/halloffame.h"
#include "fuzz/fuzz_common.h"

namespace {
bool SameHalls(const std::vector<FameHall> &a, const std::vector<FameHall> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].category != b[i].category || a[i].metric != b[i].metric || a[i].descending != b[i].descending ||
            a[i].entries.size() != b[i].entries.size())
            return false;
        for (std::size_t k = 0; k < a[i].entries.size(); ++k) {
            const FameEntry &x = a[i].entries[k], &y = b[i].entries[k];
            if (x.score != y.score || x.date != y.date || x.name != y.name)
                return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FameFile first = ParseFameFile(FuzzBytes(data, size));
    const FameFile again = ParseFameFile(FormatFameFile(first.halls));
    FUZZ_CHECK(!again.damaged, "a file the program wrote reads back as damaged");
    FUZZ_CHECK(SameHalls(first.halls, again.halls), "the halls changed on the way through the file");
    return 0;
}
