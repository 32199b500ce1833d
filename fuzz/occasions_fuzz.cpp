// The occasions register: read, write what was read, read again; every
// record read must come back the same, and damaged lines are never written.
#include "fuzz/fuzz_common.h"
#include "occasions/register.h"

namespace {
// Two registers match only when their three lists have the same lengths and the entries at each
// position agree field by field, so a reordered list counts as a change; damagedLines are not
// compared.
bool SameRegister(const OccasionRegister &a, const OccasionRegister &b)
{
    if (a.people.size() != b.people.size() || a.anniversaries.size() != b.anniversaries.size() ||
        a.occasions.size() != b.occasions.size())
        return false;
    for (std::size_t i = 0; i < a.people.size(); ++i) {
        const Person &x = a.people[i], &y = b.people[i];
        if (x.number != y.number || x.birth != y.birth || x.name != y.name || x.sex != y.sex ||
            x.birthday != y.birthday || x.halfBirthday != y.halfBirthday || x.geeWhiz != y.geeWhiz)
            return false;
    }
    for (std::size_t i = 0; i < a.anniversaries.size(); ++i) {
        const Anniversary &x = a.anniversaries[i], &y = b.anniversaries[i];
        if (x.husband != y.husband || x.wife != y.wife || x.date != y.date)
            return false;
    }
    for (std::size_t i = 0; i < a.occasions.size(); ++i) {
        const OtherOccasion &x = a.occasions[i], &y = b.occasions[i];
        if (x.date != y.date || x.yearly != y.yearly || x.text != y.text)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first read may drop damaged lines, so every check below compares only what that read
    // kept, and the written bytes are the only input to the second read.
    const OccasionRegister first = ParseOccasions(FuzzBytes(data, size));
    const QByteArray written = SerializeOccasions(first);
    const OccasionRegister again = ParseOccasions(written);
    // Bytes produced by SerializeOccasions must parse with nothing damaged.
    FUZZ_CHECK(again.damagedLines.isEmpty(), "a register the program wrote reads back with damaged lines");
    FUZZ_CHECK(SameRegister(first, again), "the register changed on the way through the file");
    // Equal registers must serialize to identical bytes, so the output depends only on the
    // register's contents.
    FUZZ_CHECK(SerializeOccasions(again) == written, "writing the same register twice gave different files");
    return 0;
}
