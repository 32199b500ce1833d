// The board-game engine's move texts: any text is read into a move without
// a crash, and the text of what was read is stable: written, read and
// written again it stays the same text. (A short digit run such as "23"
// reads back as one number word; its consumers take the digits of a run
// either way, so the text, not the word split, is what must hold.)
#include "boardgames/modSmart.h"

#include <algorithm>
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromLatin1(FuzzBytes(data, size));
    const Move move = ParseMoveText(text);
    FUZZ_CHECK(move.Count >= 0 && move.More.size() == std::size_t(std::max(0, move.Count - MaxMoveWords)),
               "a move with an impossible word count");
    const QString written = MoveText(move);
    const Move again = ParseMoveText(written);
    FUZZ_CHECK(MoveText(again) == written, "a written move reads back as another text");
    FUZZ_CHECK(MoveDigits(again, 1) == MoveDigits(move, 1), "a written move reads back with other digits");
    return 0;
}
