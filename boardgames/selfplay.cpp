/*
 * Drives games between computer kinds through the same GameRules objects the windows use, working
 * on the shared CurrentGame and CurrentPosition. SelfPlayStartPosition fills those from a FEN, a
 * board size or the game's own start. PlaySelfGame then plays the given moves, checking each
 * against the generator, and alternates engine answers until an end message appears or the answer
 * cap is reached. LegalMoveTexts and BoardGameNumberFromText serve callers that list moves or name
 * a game.
 */
#include "boardgames/selfplay.h"

#include "boardgames/chess.h"
#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"

#include <memory>

bool SelfPlayStartPosition(int game, const SelfPlayStart &start, QString &error)
{
    const GameRules *rules = RulesFor(game);
    if (!rules) {
        error = QStringLiteral("no rules for game %1").arg(game);
        return false;
    }
    // CurrentGame stays set even when a later step fails.
    CurrentGame = game;
    if (!start.fen.isEmpty()) {
        if (game != ChessGame && game != SuicideChessGame) {
            error = QStringLiteral("a FEN position is for the chess games only");
            return false;
        }
        GamePosition pos;
        if (!ReadChessFen(start.fen, pos, error))
            return false;
        // A FEN position keeps its own side to move, skipping the side choice below.
        CurrentPosition = pos;
        return true;
    }
    if (start.width > 0 || start.height > 0) {
        if (!rules->TakesBoardSize()) {
            error = QStringLiteral("this game has no board size to choose");
            return false;
        }
        rules->NewGameOfSize(CurrentPosition, start.width, start.height);
    } else {
        rules->NewGame(CurrentPosition);
    }
    // For a sized start or the game's own start, the side to move comes only from
    // secondSideStarts.
    CurrentPosition.SideToMove = start.secondSideStarts ? rules->SecondSide() : rules->FirstSide();
    return true;
}

namespace {
bool IsLegalText(int side, const QString &text)
{
    const auto list = std::make_unique<MoveList>();
    GenerateMoves(CurrentPosition, side, *list);
    // A text is legal when some generated move prints exactly the same text.
    for (int i = 0; i < list->MoveCount; ++i)
        if (GameMoveText(list->Moves[i]) == text)
            return true;
    return false;
}
} // namespace

SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves, const SelfPlayStart &start)
{
    SelfPlayResult result;
    const GameRules *rules = RulesFor(game);
    QString error;
    if (!rules || !SelfPlayStartPosition(game, start, error))
        return result;
    const int kinds[2] = {firstKind, secondKind};
    const int sides[2] = {rules->FirstSide(), rules->SecondSide()};
    // The window's loop: the starting side, then the other, until the game ends.
    int s = CurrentPosition.SideToMove == sides[1] ? 1 : 0;
    CurrentPosition.SideToMove = sides[s];
    result.nextSide = sides[s];
    GameHistory history(1, CurrentPosition);
    // A position read from a FEN may be over before anybody moves.
    if (!start.fen.isEmpty())
        result.endMessage = rules->GameEndMessageWithHistory(CurrentPosition, history);
    // One turn played: the other side's turn, and the end test over the game so far.
    auto passTurn = [&] {
        s = 1 - s;
        result.nextSide = sides[s];
        CurrentPosition.SideToMove = sides[s];
        history.push_back(CurrentPosition);
        result.endMessage = rules->GameEndMessageWithHistory(CurrentPosition, history);
        return result.endMessage.isEmpty();
    };
    for (const QString &text : start.movesFirst) {
        // A move after the game has ended is not legal either.
        if (!result.endMessage.isEmpty() || !IsLegalText(sides[s], text)) {
            result.illegalMove = text;
            return result;
        }
        ApplyMove(CurrentPosition, ParseGameMove(text));
        passTurn();
    }
    if (!result.endMessage.isEmpty())
        return result;
    // maxMoves counts engine answers only; moves given in movesFirst do not count toward it.
    while (result.answers.size() < maxMoves) {
        CurrentPosition.SideToMove = sides[s];
        // EffectiveKind may change the requested kind for this position before the engine answers.
        const QString answer = rules->ComputerAnswer(rules->EffectiveKind(CurrentPosition, kinds[s]));
        result.answers << answer;
        // An empty answer or one starting with '@' is recorded but not applied, and the turn still
        // passes.
        if (!answer.isEmpty() && !answer.startsWith('@'))
            ApplyMove(CurrentPosition, answer);
        if (!passTurn())
            break;
    }
    return result;
}

SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves, bool secondSideStarts)
{
    SelfPlayStart start;
    start.secondSideStarts = secondSideStarts;
    return PlaySelfGame(game, firstKind, secondKind, maxMoves, start);
}

QStringList LegalMoveTexts(int game, int side)
{
    QStringList texts;
    if (!RulesFor(game))
        return texts;
    CurrentGame = game;
    // A static list, reused on every call.
    static MoveList list;
    GenerateMoves(CurrentPosition, side, list);
    for (int i = 0; i < list.MoveCount; ++i)
        texts << GameMoveText(list.Moves[i]);
    return texts;
}

int BoardGameNumberFromText(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // Numeric text is accepted only for a game that has rules.
    if (ok)
        return RulesFor(number) ? number : 0;
    // Names compare with spaces and hyphens removed and case folded, so "3-D Tic Tac Toe" becomes
    // "3dtictactoe".
    auto squash = [](QString s) { return s.remove(' ').remove('-').toLower(); };
    const QString wanted = squash(text);
    // Only game numbers 101 to 120 are searched by name.
    for (int game = 101; game <= 120; ++game) {
        const BoardGameInfo *info = FindBoardGame(game);
        if (info && RulesFor(game) && squash(info->name) == wanted)
            return game;
    }
    return 0;
}
