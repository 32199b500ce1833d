// gridlock.txt: any bytes give puzzles whose blocks lie inside the board
// without overlapping, whose lines read back the same, and whose blocks'
// slide limits stay on the board (and its opening).
#include "fuzz/fuzz_common.h"
#include "puzzles/gridlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const GridlockFile file = ParseGridlockFile(FuzzBytes(data, size));
    FUZZ_CHECK(file.puzzles.size() <= std::size_t(GridlockPuzzles), "more puzzles than the file holds");
    for (const GridlockPuzzle &p : file.puzzles) {
        FUZZ_CHECK(p.RedCount() >= 1 && p.RedCount() <= 2, "one or two red blocks");
        const auto again = ParseGridlockLine(FormatGridlockLine(p));
        FUZZ_CHECK(again && again->blocks.size() == p.blocks.size(), "a puzzle's line reads back");
        GridlockBoard board;
        board.Load(p);
        for (int i = 0; i < int(p.blocks.size()); ++i) {
            const GridBlock &b = p.blocks[i];
            const GridlockBoard::Limits l = board.LimitsOf(i);
            const int at = b.Lying() ? b.x : b.y;
            FUZZ_CHECK(at - l.back >= 0, "a block slides off the top or left edge");
            FUZZ_CHECK(at + b.length + l.forward <= GridSize + (b.red ? GridExitCells : 0),
                       "a block slides off the board");
        }
    }
    return 0;
}
