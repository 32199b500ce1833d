// quillory-selfplay GAME KIND KIND... [--seed N] [--max-moves N] [--size WxH] [--fen FEN] [--moves LIST]
//                   [--first-side 1|2] [--list-moves]
// quillory-selfplay GAME --perft DEPTH [--divide] [--size WxH] [--fen FEN] [--moves LIST]
//
// Plays a board game between computer kinds (1 Random .. 9 Master) with the
// same rules the game windows use, printing each engine answer on its own
// line exactly as returned, then the game-end message line by line. With
// --list-moves it plays --max-moves answers (0 unless given) silently and
// prints the legal moves of the side to move next, in generation order.
// With --perft it counts the positions the generator reaches.
#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"
#include "boardgames/chinesecheckers.h"
#include "boardgames/perft.h"
#include "boardgames/selfplay.h"
#include "platform/random.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {
// The Chinese Checkers games are matched separately, because BoardGameNumberFromText accepts only
// games that have rules.
constexpr int kChineseCheckers = 107, kChineseCheckersMini = 118;

// Prints the problem, if any, and then the usage text to stderr. The exit code 2 keeps usage
// errors apart from the 1 an illegal move gives.
int Usage(const QString &problem = QString())
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    std::fprintf(stderr,
                 "usage: quillory-selfplay GAME KIND KIND... [--seed N] [--max-moves N] [--size WxH] [--fen FEN]\n"
                 "                         [--moves LIST] [--first-side 1|2] [--list-moves]\n"
                 "       quillory-selfplay GAME --perft DEPTH [--divide] [--size WxH] [--fen FEN] [--moves LIST]\n"
                 "  GAME: a game number or its name: 101 Chess, 102 Checkers, 103 Othello,\n"
                 "        104 Connect Four, 105 Tic Tac Toc Tuc Toe, 106 Suicide Chess,\n"
                 "        107 Chinese Checkers, 108 Mancala, 113 Divovo Zirarud, 114 Quatro, 115 Dots,\n"
                 "        116 3-D Tic Tac Toe, 117 Tic Tac Toe, 118 Chinese Checkers Mini\n"
                 "  KIND: one per side (Chinese Checkers: 2, 3, 4 or 6 sides), as the game's start\n"
                 "        dialog offers them: 1 Random, 2 Generous, 3 Gentleman, 4 Quick, 5 Thinker,\n"
                 "        6 Ponderer, 7 Deep Ponderer, 8 Meditator, 9 Master\n"
                 "  --size WxH: the board of a game that takes a size (Dots; 4x4 unless given)\n"
                 "  --fen FEN: a chess game's start position; its side to move starts\n"
                 "  --moves LIST: comma-separated move texts played first, in turn order\n"
                 "  --first-side 2: the second side starts (Divovo Zirarud only)\n"
                 "  --list-moves: after --max-moves answers (0 by default), print the legal\n"
                 "                moves of the side to move, one a line\n"
                 "  --perft DEPTH: the number of positions after exactly DEPTH moves;\n"
                 "  --divide: first each first move's count as 'MOVE: COUNT'\n");
    return 2;
}

bool ReadNumber(const QString &text, long &out)
{
    bool ok = false;
    // toLong fails on empty or non-numeric text and leaves 0 in out.
    out = text.toLong(&ok);
    return ok;
}

// Output to stdout is UTF-8, while stderr messages use the local 8-bit encoding.
void PrintLine(const QString &text) { std::printf("%s\n", text.toUtf8().constData()); }

void PrintLines(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        PrintLine(line);
}

// Prints a played game: its answers and end message, or with `listMoves`
// the legal moves of the side to move next; an illegal given move exits 1.
int PrintResult(int game, const SelfPlayResult &result, bool listMoves)
{
    if (!result.illegalMove.isEmpty()) {
        std::fprintf(stderr, "illegal move: %s\n", result.illegalMove.toLocal8Bit().constData());
        // An illegal given move outranks everything else and prints nothing on stdout.
        return 1;
    }
    // Moves are listed only while the game is still going; a finished game prints its answers and
    // end message as usual.
    if (listMoves && result.endMessage.isEmpty()) {
        for (const QString &move : LegalMoveTexts(game, result.nextSide))
            PrintLine(move);
        return 0;
    }
    for (const QString &answer : result.answers)
        PrintLine(answer);
    if (!result.endMessage.isEmpty())
        PrintLines(result.endMessage);
    return 0;
}

bool IsChineseCheckers(int game) { return game == kChineseCheckers || game == kChineseCheckersMini; }

// A game with rules, or Chinese Checkers by number or name.
int GameFromText(const QString &text)
{
    // Games with rules are found first, and the two Chinese Checkers numbers and names fall back
    // to the tests below.
    if (const int game = BoardGameNumberFromText(text))
        return game;
    const QString squashed = QString(text).remove(' ').remove('-').toLower();
    if (squashed == QLatin1String("107") || squashed == QLatin1String("chinesecheckers"))
        return kChineseCheckers;
    if (squashed == QLatin1String("118") || squashed == QLatin1String("chinesecheckersmini"))
        return kChineseCheckersMini;
    return 0;
}

// The kinds the game's start dialog offers a computer side: Random up to the
// strongest, Gentleman only where offered; Chinese Checkers with more than
// two sides only Random, Gentleman and Quick.
bool KindOffered(int game, int kind, int sides)
{
    // Chinese Checkers with three or more sides allows only kinds 1, 3 and 4, whatever the
    // catalogue says.
    if (IsChineseCheckers(game) && sides > 2)
        return kind == 1 || kind == 3 || kind == 4;
    const BoardGameInfo *info = FindBoardGame(game);
    // Without a catalogue entry, Chinese Checkers allows kinds up to 7 and any other game up to 9.
    const int strongest = info ? info->strongestKind : IsChineseCheckers(game) ? 7 : 9;
    if (kind < 1 || kind > strongest)
        return false;
    // Gentleman (3) is refused only when an entry exists and says it is not offered.
    return kind != 3 || !info || info->gentlemanOffered;
}
} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    // parse treats args[0] as the program name and skips it, so argv[0] stays in the list.
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // The seed and first side default to "1"; the other options have no default, so isSet tells
    // whether they were given.
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption maxOption(QStringLiteral("max-moves"), QString(), QStringLiteral("N"));
    const QCommandLineOption firstOption(QStringLiteral("first-side"), QString(), QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption listOption(QStringLiteral("list-moves"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption fenOption(QStringLiteral("fen"), QString(), QStringLiteral("FEN"));
    const QCommandLineOption movesOption(QStringLiteral("moves"), QString(), QStringLiteral("LIST"));
    const QCommandLineOption perftOption(QStringLiteral("perft"), QString(), QStringLiteral("DEPTH"));
    const QCommandLineOption divideOption(QStringLiteral("divide"));
    parser.addOptions(
        {seedOption, maxOption, firstOption, listOption, sizeOption, fenOption, movesOption, perftOption, divideOption});
    if (!parser.parse(args))
        return Usage(parser.errorText());
    const QStringList pos = parser.positionalArguments();
    if (pos.isEmpty())
        return Usage();
    const int game = GameFromText(pos[0]);
    if (game == 0)
        return Usage(QStringLiteral("unknown game: %1").arg(pos[0]));
    const bool perft = parser.isSet(perftOption);
    const QStringList kindTexts = pos.mid(1);
    // Every positional argument after the game is one kind, one per side.
    const int sides = int(kindTexts.size());
    if (perft) {
        // A perft run takes the game alone, with no kinds and no move listing.
        if (sides != 0 || parser.isSet(listOption))
            return Usage(QStringLiteral("--perft counts positions: no kinds and no --list-moves"));
    } else if (parser.isSet(divideOption)) {
        return Usage(QStringLiteral("--divide goes with --perft"));
    } else if (IsChineseCheckers(game) ? !(sides == 2 || sides == 3 || sides == 4 || sides == 6) : sides != 2) {
        return Usage(IsChineseCheckers(game) ? QStringLiteral("Chinese Checkers takes 2, 3, 4 or 6 kinds")
                                             : QStringLiteral("this game takes two kinds"));
    }
    std::vector<int> kinds;
    for (const QString &text : kindTexts) {
        long kind = 0;
        // Each kind must be one the game's dialog offers for this many sides. For example, kind 5
        // for four-sided Chinese Checkers is refused.
        if (!ReadNumber(text, kind) || !KindOffered(game, int(kind), sides))
            return Usage(QStringLiteral("game %1 offers no kind %2 for %3 sides").arg(game).arg(text).arg(sides));
        kinds.push_back(int(kind));
    }

    SelfPlayStart start;
    if (parser.isSet(sizeOption)) {
        // Width and height are one to four digits each, such as "7x5".
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$")).match(parser.value(sizeOption));
        if (!m.hasMatch())
            return Usage(QStringLiteral("a size is WxH, such as 4x4: %1").arg(parser.value(sizeOption)));
        // Apart from the two Chinese Checkers numbers, GameFromText returns only games with rules,
        // so RulesFor is non-null once those are excluded here.
        if (IsChineseCheckers(game) || !RulesFor(game)->TakesBoardSize())
            return Usage(QStringLiteral("this game has no board size to choose"));
        start.width = m.captured(1).toInt();
        start.height = m.captured(2).toInt();
    } else if (!IsChineseCheckers(game) && RulesFor(game)->TakesBoardSize()) {
        // A game that takes a size starts on 4 × 4 when no --size is given.
        start.width = start.height = 4;
    }
    if (parser.isSet(fenOption)) {
        start.fen = parser.value(fenOption);
        if (start.fen.trimmed().isEmpty())
            return Usage(QStringLiteral("bad FEN: the position is empty"));
    }
    // Each text is trimmed and empty items between commas are dropped, so "a, ,b" gives two moves.
    if (parser.isSet(movesOption))
        for (const QString &text : parser.value(movesOption).split(QLatin1Char(',')))
            if (!text.trimmed().isEmpty())
                start.movesFirst << text.trimmed();
    // With --list-moves the answer cap defaults to 0, otherwise to 1000.
    long seed = 1, maxMoves = parser.isSet(listOption) ? 0 : 1000, firstSide = 1;
    if (!ReadNumber(parser.value(seedOption), seed))
        return Usage();
    if (parser.isSet(maxOption) && !ReadNumber(parser.value(maxOption), maxMoves))
        return Usage();
    // A cap of 0 is allowed only when listing moves, and a negative cap never.
    if (maxMoves < (parser.isSet(listOption) ? 0 : 1))
        return Usage();
    if (!ReadNumber(parser.value(firstOption), firstSide) || firstSide < 1 || firstSide > 2)
        return Usage();

    // Perft for Chinese Checkers skips this branch and meets the rules check below.
    if (IsChineseCheckers(game) && !perft) {
        // Chinese Checkers seats its 2 to 6 sides in rounds of its own.
        if (firstSide == 2 || !start.fen.isEmpty())
            return Usage(QStringLiteral("Chinese Checkers takes no --first-side and no --fen"));
        // The seed is applied only after every argument check has passed, just before play.
        SeedRandom(static_cast<std::uint32_t>(seed));
        QString illegal;
        // The answers, end message and next side come from the Chinese Checkers game, and the
        // illegal move, if any, is copied in for PrintResult.
        SelfPlayResult result = PlayChineseCheckersSelfGame(game, kinds, int(maxMoves), start.movesFirst, &illegal);
        result.illegalMove = illegal;
        return PrintResult(game, result, parser.isSet(listOption));
    }
    if (!RulesFor(game))
        return Usage(QStringLiteral("no rules for game %1 in this program yet").arg(game));
    if (firstSide == 2 && !RulesFor(game)->PlayersChooseFirstSide())
        return Usage(QStringLiteral("--first-side 2 is for a game whose players choose who starts (Divovo Zirarud)"));
    start.secondSideStarts = firstSide == 2;
    QString error;
    // Sets CurrentPosition for both play and perft. A FEN failure is prefixed with "bad FEN", and
    // any other error is shown as given.
    if (!SelfPlayStartPosition(game, start, error))
        return Usage(start.fen.isEmpty() ? error : QStringLiteral("bad FEN: %1").arg(error));

    SeedRandom(static_cast<std::uint32_t>(seed));
    if (perft) {
        long depth = 0;
        // Depth must be from 0 to 64.
        if (!ReadNumber(parser.value(perftOption), depth) || depth < 0 || depth > 64)
            return Usage(QStringLiteral("--perft takes a depth from 0: %1").arg(parser.value(perftOption)));
        GamePosition from = CurrentPosition;
        if (!start.movesFirst.isEmpty()) {
            // A cap of 0 answers means only the given moves are applied and checked; the kinds
            // passed here never answer.
            const SelfPlayResult played = PlaySelfGame(game, 1, 1, 0, start);
            if (!played.illegalMove.isEmpty()) {
                std::fprintf(stderr, "illegal move: %s\n", played.illegalMove.toLocal8Bit().constData());
                return 1;
            }
            // When the given moves end the game, its end message is printed in place of a count.
            if (!played.endMessage.isEmpty()) {
                PrintLines(played.endMessage);
                return 0;
            }
            from = CurrentPosition;
            // The copy takes the side whose turn followed the last given move.
            from.SideToMove = played.nextSide;
        }
        if (parser.isSet(divideOption)) {
            std::uint64_t total = 0;
            for (const auto &[move, count] : CountPositionsByFirstMove(from, int(depth))) {
                PrintLine(QStringLiteral("%1: %2").arg(move).arg(count));
                total += count;
            }
            // At depth 0 CountPositionsByFirstMove returns nothing, so 1 is printed to agree with
            // CountPositions.
            PrintLine(QString::number(depth == 0 ? 1 : total));
        } else {
            PrintLine(QString::number(CountPositions(from, int(depth))));
        }
        return 0;
    }

    // Only two-sided games reach here, and their two kinds were checked above.
    return PrintResult(game, PlaySelfGame(game, kinds[0], kinds[1], int(maxMoves), start), parser.isSet(listOption));
}
