// The WAV header reader: any bytes give a length in seconds, or -1 for a
// header that cannot be read, and never a crash.
#include "fuzz/fuzz_common.h"
#include "platform/wav.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const double seconds = WavDurationSeconds(FuzzBytes(data, size));
    FUZZ_CHECK(std::isfinite(seconds) && (seconds >= 0 || seconds == -1), "a WAV length that is no duration");
    return 0;
}
