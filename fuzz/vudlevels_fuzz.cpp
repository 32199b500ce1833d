// Vud's Blocks' level files: any lines give a level for every key, any level
// text loads without a crash into a board whose text reads back as itself,
// and the custom numbers stay within 0..999.
#include "action/blockboard.h"
#include "action/blockcustom.h"
#include "action/blocklevels.h"
#include "common/files.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = SplitTextLines(FuzzBytes(data, size));
    const int first = vud::FirstFreeCustomNumber(lines), highest = vud::HighestCustomNumber(lines);
    FUZZ_CHECK(first >= 0 && first <= 999 && highest >= 0 && highest <= 999, "a custom number out of range");
    QStringList keys = {"T001", "R001", "C001"};
    for (const QString &line : lines)
        if (line.size() >= 4)
            keys << line.left(4);
    vud::Game game([] { return 0.25; });
    for (const QString &key : keys.mid(0, 8)) {
        game.LoadLevel(vud::LevelTextInLines(lines, key));
        const QString written = game.LevelToText();
        vud::Game again([] { return 0.25; });
        again.LoadLevel(written);
        FUZZ_CHECK(again.LevelToText() == written, "a level written by the game reads back as another");
        for (int i = 0; i < 9; ++i)
            game.Tick();
        const QStringList saved = vud::LinesWithLevel(lines, key, written);
        FUZZ_CHECK(vud::LevelTextInLines(saved, key) == written, "a saved level does not read back");
    }
    return 0;
}
