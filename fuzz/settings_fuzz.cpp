// The settings file: read a key, set one, write the lines, read them again;
// the key has its new value and every other line is kept in its order.
#include "common/files.h"
#include "common/settings.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString key = "NumberTreesLevel1";
    const QStringList lines = SplitTextLines(FuzzBytes(data, size));
    (void)SettingFromLines(lines, key, "0");
    const QStringList after = SplitTextLines(JoinTextLines(LinesWithSetting(lines, key, "7")));
    FUZZ_CHECK(SettingFromLines(after, key, "0") == "7", "the setting written does not read back");
    QStringList othersBefore, othersAfter;
    for (const QString &line : lines)
        if (!line.startsWith(key + "="))
            othersBefore << line;
    for (const QString &line : after)
        if (!line.startsWith(key + "="))
            othersAfter << line;
    FUZZ_CHECK(othersBefore == othersAfter, "another line of the settings file was lost or changed");
    return 0;
}
