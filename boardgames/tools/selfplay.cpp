// quillory-selfplay GAME FIRSTKIND SECONDKIND [--seed N] [--max-moves N]
//
// Plays a board game between two computer kinds (1 Random .. 9 Master) with
// the same rules the game windows use, printing each engine answer on its
// own line exactly as returned, then the game-end message.
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
int Usage()
{
    std::fprintf(stderr,
                 "usage: quillory-selfplay GAME FIRSTKIND SECONDKIND [--seed N] [--max-moves N]\n"
                 "  GAME: a game number (103 Othello, 105 Tic Tac Toc Tuc Toe, 116 3-D Tic Tac Toe,\n"
                 "        117 Tic Tac Toe) or its name\n"
                 "  kinds: 1 Random, 2 Generous, 3 Gentleman, 4 Quick, 5 Thinker, 6 Ponderer,\n"
                 "         7 Deep Ponderer, 8 Meditator, 9 Master\n");
    return 2;
}

bool ReadNumber(const char *text, long &out)
{
    char *end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return Usage();
    const int game = BoardGameNumberFromText(QString::fromLocal8Bit(argv[1]));
    if (game == 0) {
        std::fprintf(stderr, "unknown game: %s\n", argv[1]);
        return Usage();
    }
    long kinds[2];
    for (int i = 0; i < 2; ++i)
        if (!ReadNumber(argv[2 + i], kinds[i]) || kinds[i] < 1 || kinds[i] > 9) {
            std::fprintf(stderr, "a kind is a number from 1 to 9: %s\n", argv[2 + i]);
            return Usage();
        }
    long seed = 1, maxMoves = 1000;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        long *target = arg == "--seed" ? &seed : arg == "--max-moves" ? &maxMoves : nullptr;
        if (!target || i + 1 >= argc || !ReadNumber(argv[i + 1], *target))
            return Usage();
        ++i;
    }
    if (maxMoves < 1)
        return Usage();
    SeedRandom(static_cast<std::uint32_t>(seed));
    const SelfPlayResult result = PlaySelfGame(game, int(kinds[0]), int(kinds[1]), int(maxMoves));
    for (const QString &answer : result.answers)
        std::printf("%s\n", answer.toUtf8().constData());
    if (!result.endMessage.isEmpty())
        std::printf("%s\n", result.endMessage.toUtf8().constData());
    return 0;
}
