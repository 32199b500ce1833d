// Find a Letter's LetterPics.txt: any bytes give trimmed, non-empty names
// (each either kept or reported once), the letters none begins with, and a
// word draw that ends for every letter.
#include "fuzz/fuzz_common.h"
#include "kids/letters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    // Names of an odd length count as present.
    const PictureList list = PictureListFromText(bytes, [](const QString &n) { return n.size() % 2 == 1; });
    for (const QString &n : list.names)
        FUZZ_CHECK(!n.isEmpty() && n == n.trimmed() && n.size() % 2 == 1, "a kept name untrimmed or absent");
    if (list.names.size() > 100000)
        return 0;
    FUZZ_CHECK(list.missingLetters.size() <= 26, "more than 26 missing letters");
    int calls = 0;
    // Steps through every list position in turn.
    const RandomFn random = [&calls] { return (calls++ % 100003) / 100003.0; };
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString word = PickWord(list.names, QChar(c), random);
        FUZZ_CHECK(word.isEmpty() == list.missingLetters.contains(QChar(c)), "a word for a missing letter");
        FUZZ_CHECK(word.isEmpty() || word.at(0).toUpper() == QChar(c), "a word for another letter");
    }
    return 0;
}
