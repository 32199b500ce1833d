// The word games' files: any bytes give a Hangman table of at most 561
// entries without line ends or spaces, and Snatches entries of letters with
// a count from 1, at most 1001 of them.
#include "fuzz/fuzz_common.h"
#include "games/guessing.h"
#include "games/palindromes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const std::vector<QString> table = ParseHangmanWords(bytes);
    FUZZ_CHECK(table.size() <= std::size_t(HangmanTableSize), "too many Hangman entries");
    for (const QString &w : table)
        FUZZ_CHECK(!w.contains('\r') && !w.contains('\n') && !w.contains(' '), "a Hangman entry with a space");
    const int length = HangmanLengthFrom(table, HangmanFirstLength);
    FUZZ_CHECK(length == 0 || HangmanHasWord(table, length), "a Hangman length without a word");

    int skipped = -1;
    const std::vector<SnatchEntry> entries = ParseSnatchesFile(bytes, &skipped);
    FUZZ_CHECK(skipped >= 0, "the skipped lines were not counted");
    FUZZ_CHECK(entries.size() <= std::size_t(SnatchesTableSize), "too many Snatches entries");
    for (const SnatchEntry &e : entries) {
        FUZZ_CHECK(!e.word.isEmpty() && e.needed >= 1, "a Snatches entry without word or count");
        if (e.word.size() <= 40)
            FUZZ_CHECK(LeastSnatches(e.word) <= e.word.size(), "more snatches than letters");
    }
    return 0;
}
