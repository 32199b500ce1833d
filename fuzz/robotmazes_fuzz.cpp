// The Robot Mazes file: any bytes give readable pairs whose mazes are within
// the limits, their text reads back the same, and saving keeps every line.
#include "common/files.h"
#include "fuzz/fuzz_common.h"
#include "games/robotmazes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const RobotMazeFile file = ParseRobotMazeFile(bytes);
    for (const NamedMaze &pair : file.pairs) {
        RobotMaze maze;
        FUZZ_CHECK(TextToMaze(pair.text, maze), "a kept pair whose maze does not read");
        FUZZ_CHECK(maze.width >= RobotMinSide && maze.width <= RobotMaxWidth, "width out of range");
        FUZZ_CHECK(maze.height >= RobotMinSide && maze.height <= RobotMaxHeight, "height out of range");
        FUZZ_CHECK(MazeToText(maze) == pair.text, "a maze text that does not read back the same");
    }
    const QByteArray saved = SaveRobotMaze(bytes, "Fuzz", "BBAAAB");
    FUZZ_CHECK(SplitTextLines(saved).size() >= SplitTextLines(bytes).size(), "saving lost lines");
    RobotMaze back;
    FUZZ_CHECK(FindRobotMaze(ParseRobotMazeFile(saved), "Fuzz", back), "the saved maze cannot be found");
    return 0;
}
