// Typing Practice's files: any bytes give sentences of at least two
// characters without line ends, and a word list whose exercise ends after at
// most five words of each length 3 to 18, whatever the random numbers.
#include "fuzz/fuzz_common.h"
#include "tools/typing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    for (const QString &s : ParseSentences(bytes))
        FUZZ_CHECK(s.size() >= 2 && !s.contains('\n'), "a sentence too short or with a line end");

    const std::vector<QString> words = ParseTypingWords(bytes);
    FlyingWords flying(words);
    unsigned state = static_cast<unsigned>(size) * 2654435761u + 1;
    const RandomFn random = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    };
    int count = 0;
    for (QString w = flying.Next(random); !w.isEmpty(); w = flying.Next(random)) {
        FUZZ_CHECK(w.size() == flying.Length(), "a word of the wrong length");
        flying.Typed();
        FUZZ_CHECK(++count <= 80, "more than five words of a length");
    }
    FUZZ_CHECK(!flying.Empty() || count == 0, "words from an empty list");
    return 0;
}
