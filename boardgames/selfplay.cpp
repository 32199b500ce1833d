#include "boardgames/selfplay.h"

#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"

SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves, bool secondSideStarts)
{
    SelfPlayResult result;
    const GameRules *rules = RulesFor(game);
    if (!rules)
        return result;
    CurrentGame = game;
    rules->NewGame(CurrentPosition);
    const int kinds[2] = {firstKind, secondKind};
    const int sides[2] = {rules->FirstSide(), rules->SecondSide()};
    // The window's loop: the starting side, then the other, until the game ends.
    int s = secondSideStarts ? 1 : 0;
    CurrentPosition.SideToMove = sides[s];
    result.nextSide = sides[s];
    GameHistory history(1, CurrentPosition);
    while (result.answers.size() < maxMoves) {
        CurrentPosition.SideToMove = sides[s];
        const QString answer = rules->ComputerAnswer(rules->EffectiveKind(CurrentPosition, kinds[s]));
        result.answers << answer;
        if (!answer.isEmpty() && !answer.startsWith('@'))
            ApplyMove(CurrentPosition, answer);
        s = 1 - s;
        result.nextSide = sides[s];
        CurrentPosition.SideToMove = sides[s];
        history.push_back(CurrentPosition);
        result.endMessage = rules->GameEndMessageWithHistory(CurrentPosition, history);
        if (!result.endMessage.isEmpty())
            break;
    }
    return result;
}

QStringList LegalMoveTexts(int game, int side)
{
    QStringList texts;
    if (!RulesFor(game))
        return texts;
    CurrentGame = game;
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
    if (ok)
        return RulesFor(number) ? number : 0;
    auto squash = [](QString s) { return s.remove(' ').remove('-').toLower(); };
    const QString wanted = squash(text);
    for (int game = 101; game <= 120; ++game) {
        const BoardGameInfo *info = FindBoardGame(game);
        if (info && RulesFor(game) && squash(info->name) == wanted)
            return game;
    }
    return 0;
}
