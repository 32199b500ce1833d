#include "boardgames/selfplay.h"

#include "boardgames/gamecatalogue.h"
#include "boardgames/modSmart.h"

SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves)
{
    SelfPlayResult result;
    const GameRules *rules = RulesFor(game);
    if (!rules)
        return result;
    CurrentGame = game;
    rules->NewGame(CurrentPosition);
    const int kinds[2] = {firstKind, secondKind};
    const int sides[2] = {rules->FirstSide(), rules->SecondSide()};
    // The window's loop: the first side, then the second, until the game ends.
    while (result.answers.size() < maxMoves) {
        for (int s = 0; s < 2; ++s) {
            CurrentPosition.SideToMove = sides[s];
            const QString answer = ChooseComputerMove(rules->EffectiveKind(CurrentPosition, kinds[s]));
            result.answers << answer;
            if (!answer.isEmpty() && !answer.startsWith('@'))
                ApplyMove(CurrentPosition, answer);
            result.endMessage = rules->GameEndMessage(CurrentPosition);
            if (!result.endMessage.isEmpty() || result.answers.size() >= maxMoves)
                return result;
        }
    }
    return result;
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
