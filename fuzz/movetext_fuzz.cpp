// The board-game engine's move texts: any text is read into a move without
// a crash; a move read writes back as a text that reads as the same move.
#include "boardgames/modSmart.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromLatin1(FuzzBytes(data, size));
    const Move move = ParseMoveText(text);
    FUZZ_CHECK(move.Count >= 0 && move.Count <= MaxMoveWords, "a move with an impossible word count");
    const Move again = ParseMoveText(MoveText(move));
    FUZZ_CHECK(again.Count == move.Count, "a written move reads back with another length");
    for (int i = 1; i <= move.Count; ++i)
        FUZZ_CHECK(again.Word(i) == move.Word(i), "a written move reads back with another word");
    return 0;
}
