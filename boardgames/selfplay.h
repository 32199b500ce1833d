#pragma once
// A game between two computer kinds with the rules the windows use: the
// engine's answers in order and the game-end message.
#include <QString>
#include <QStringList>

struct SelfPlayResult {
    QStringList answers;  // each engine answer exactly as returned
    QString endMessage;   // as the window shows it; empty if the move cap stopped the game
};

// Plays game `game` between the kinds (1..9) of the first and second side,
// stopping after `maxMoves` answers at most.
SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves);

// The game number for "117", or a name such as "Othello" or "3-D Tic Tac Toe"
// (case and spaces ignored); 0 when unknown.
int BoardGameNumberFromText(const QString &text);
