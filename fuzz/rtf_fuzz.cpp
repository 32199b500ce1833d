// The RTF reader of the help texts: any bytes are read without a crash, a
// hang or unbounded growth.
#include "common/rtf.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    (void)LooksLikeRtf(bytes);
    const RtfDocument doc = ParseRtf(bytes);
    (void)doc;
    return 0;
}
