// Stereogram maps: any bytes either read as a whole map, which writes and
// reads back to the same map, or are refused naming a line or a cell count.
#include "fuzz/fuzz_common.h"
#include "tools/stereogram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const MapReadResult read = ReadMapFile(FuzzBytes(data, size));
    if (!read.ok()) {
        FUZZ_CHECK(read.badLine > 2 || (read.badLine == 0 && read.cells != MapCells),
                   "a refused map names neither a bad line nor a wrong cell count");
        return 0;
    }
    for (const std::uint8_t code : read.map->Cells())
        FUZZ_CHECK(code <= MaxDepthCode, "a cell outside the codes 0 to 10");
    const MapReadResult again = ReadMapFile(WriteMapFile(*read.map));
    FUZZ_CHECK(again.ok() && *again.map == *read.map, "the map written does not read back");
    return 0;
}
