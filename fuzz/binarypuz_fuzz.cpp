// BinaryPuz.txt: any bytes give puzzles whose rooms, locks and tools lie on
// the board, whose strings read back the same, and whose damaged lines are
// named by their numbers.
#include "fuzz/fuzz_common.h"
#include "puzzles/binary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const BinaryFile file = ParseBinaryFile(FuzzBytes(data, size));
    for (const auto &[number, p] : file.puzzles) {
        FUZZ_CHECK(std::find(file.damaged.begin(), file.damaged.end(), number) == file.damaged.end(),
                   "a number both read and damaged");
        FUZZ_CHECK(int(p.locks.size()) == (p.width - 1) * p.height + p.width * (p.height - 1), "a lock per wall");
        for (const BinaryLock &l : p.locks)
            FUZZ_CHECK(!l.bits.isEmpty() && l.bits.size() <= 10 && l.target <= 999, "a lock's bits and target");
        for (const BinaryTool &t : p.tools)
            FUZZ_CHECK(t.column < p.width && t.row < p.height && t.tool >= 1 && t.tool <= 7, "a tool on the board");
        const auto again = ParseBinaryPuzzle(FormatBinaryPuzzle(p));
        FUZZ_CHECK(again && FormatBinaryPuzzle(*again) == FormatBinaryPuzzle(p), "a puzzle string reads back");
        BinaryBoard board;
        board.Load(p);
        for (int tool = 0; tool < int(p.tools.size()); ++tool)
            for (int lock = 0; lock < int(p.locks.size()); ++lock)
                board.UseTool(tool, lock, 1);
    }
    return 0;
}
