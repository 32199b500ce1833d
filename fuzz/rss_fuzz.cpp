// Slide shows: any bytes read as at most 201 slides whose file, written and
// read again, gives the same slides.
#include "fuzz/fuzz_common.h"
#include "tools/slideshow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ShowReadResult read = ReadShowFile(FuzzBytes(data, size));
    FUZZ_CHECK(read.slides.size() <= size_t(MaxSlides), "more slides than a show holds");
    std::vector<Slide> slides = read.slides;
    for (Slide &s : slides) {
        // What the writer cannot keep: line breaks in a path, a lone CR in a caption.
        s.picture.remove('\r').remove('\n');
        s.caption.replace("\r\n", "\n").replace('\r', '\n');
    }
    const ShowReadResult again = ReadShowFile(WriteShowFile(slides));
    FUZZ_CHECK(!again.truncated && again.slides == slides, "the show written does not read back");
    return 0;
}
