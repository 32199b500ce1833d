// quillory-selfplay GAME FIRSTKIND SECONDKIND [--seed N] [--max-moves N]
//                   [--first-side 1|2] [--list-moves]
//
// Plays a board game between two computer kinds (1 Random .. 9 Master) with
// the same rules the game windows use, printing each engine answer on its
// own line exactly as returned, then the game-end message line by line.
// With --list-moves it plays --max-moves answers (0 unless given) silently
// and prints the legal moves of the side to move next, in generation order.
#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {
int Usage(const char *problem = nullptr)
{
    if (problem)
        std::fprintf(stderr, "%s\n", problem);
    std::fprintf(stderr,
                 "usage: quillory-selfplay GAME FIRSTKIND SECONDKIND [--seed N] [--max-moves N]\n"
                 "                         [--first-side 1|2] [--list-moves]\n"
                 "  GAME: a game number or its name: 101 Chess, 102 Checkers, 103 Othello,\n"
                 "        104 Connect Four, 105 Tic Tac Toc Tuc Toe, 106 Suicide Chess, 108 Mancala,\n"
                 "        113 Divovo Zirarud, 114 Quatro, 116 3-D Tic Tac Toe, 117 Tic Tac Toe\n"
                 "  kinds: 1 Random, 2 Generous, 3 Gentleman, 4 Quick, 5 Thinker, 6 Ponderer,\n"
                 "         7 Deep Ponderer, 8 Meditator, 9 Master\n"
                 "  --first-side 2: the second side starts (Divovo Zirarud only)\n"
                 "  --list-moves: after --max-moves answers (0 by default), print the legal\n"
                 "                moves of the side to move, one a line\n");
    return 2;
}

bool ReadNumber(const QString &text, long &out)
{
    bool ok = false;
    out = text.toLong(&ok);
    return ok;
}

void PrintLines(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        std::printf("%s\n", line.toUtf8().constData());
}
} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption maxOption(QStringLiteral("max-moves"), QString(), QStringLiteral("N"));
    const QCommandLineOption firstOption(QStringLiteral("first-side"), QString(), QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption listOption(QStringLiteral("list-moves"));
    parser.addOptions({seedOption, maxOption, firstOption, listOption});
    if (!parser.parse(args))
        return Usage(parser.errorText().toLocal8Bit().constData());
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 3)
        return Usage();
    const int game = BoardGameNumberFromText(pos[0]);
    if (game == 0)
        return Usage(QStringLiteral("unknown game: %1").arg(pos[0]).toLocal8Bit().constData());
    long kinds[2];
    for (int i = 0; i < 2; ++i)
        if (!ReadNumber(pos[1 + i], kinds[i]) || kinds[i] < 1 || kinds[i] > 9)
            return Usage(QStringLiteral("a kind is a number from 1 to 9: %1").arg(pos[1 + i]).toLocal8Bit().constData());
    const bool listMoves = parser.isSet(listOption);
    long seed = 1, maxMoves = listMoves ? 0 : 1000, firstSide = 1;
    if (!ReadNumber(parser.value(seedOption), seed))
        return Usage();
    if (parser.isSet(maxOption) && !ReadNumber(parser.value(maxOption), maxMoves))
        return Usage();
    if (maxMoves < (listMoves ? 0 : 1))
        return Usage();
    if (!ReadNumber(parser.value(firstOption), firstSide) || firstSide < 1 || firstSide > 2)
        return Usage();
    if (firstSide == 2 && !RulesFor(game)->PlayersChooseFirstSide())
        return Usage("--first-side 2 is for a game whose players choose who starts (Divovo Zirarud)");

    SeedRandom(static_cast<std::uint32_t>(seed));
    const SelfPlayResult result = PlaySelfGame(game, int(kinds[0]), int(kinds[1]), int(maxMoves), firstSide == 2);
    if (listMoves) {
        for (const QString &move : LegalMoveTexts(game, result.nextSide))
            std::printf("%s\n", move.toUtf8().constData());
        return 0;
    }
    for (const QString &answer : result.answers)
        std::printf("%s\n", answer.toUtf8().constData());
    if (!result.endMessage.isEmpty())
        PrintLines(result.endMessage);
    return 0;
}
