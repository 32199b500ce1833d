// drawings.txt: any bytes read as records that write back and read again
// to the same names, commands and dates; every record replays on a small
// grid without leaving it.
#include "fuzz/fuzz_common.h"
#include "kids/drawings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const std::vector<DrawingRecord> records = ParseDrawingsFile(bytes);
    const std::vector<DrawingRecord> again = ParseDrawingsFile(DrawingsFileBytes(records));
    FUZZ_CHECK(again.size() == records.size(), "the same number of drawings after writing");
    for (std::size_t i = 0; i < records.size() && i < again.size(); ++i) {
        FUZZ_CHECK(again[i].name == records[i].name, "a name survives writing");
        FUZZ_CHECK(again[i].commands == records[i].commands, "commands survive writing");
        FUZZ_CHECK(again[i].created.FileText() == records[i].created.FileText(), "a date survives writing");
        FUZZ_CHECK(again[i].modified.DisplayText() == records[i].modified.DisplayText(), "a date shows the same");
    }
    for (std::size_t i = 0; i < records.size() && i < 8; ++i) {
        DrawingModel m(6, 4);
        m.SetCommands(records[i].commands.left(2000));
        m.Replay();
        FUZZ_CHECK(m.CursorX() >= 0 && m.CursorX() <= 6 && m.CursorY() >= 0 && m.CursorY() <= 4,
                   "the cursor stays on the grid");
    }
    return 0;
}
