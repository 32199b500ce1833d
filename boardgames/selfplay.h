#pragma once
// A game between two computer kinds with the rules the windows use: the
// engine's answers in order and the game-end message.
#include <QString>
#include <QStringList>

struct SelfPlayResult {
    QStringList answers;  // each engine answer exactly as returned
    QString endMessage;   // as the window shows it; empty if the move cap stopped the game
    int nextSide = 0;     // the side whose turn came next (CurrentPosition holds the position)
};

// Plays game `game` between the kinds (1..9) of the first and second side,
// stopping after `maxMoves` answers at most (0 plays nothing). With
// `secondSideStarts` the second side moves first (only where the players
// choose who starts).
SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves, bool secondSideStarts = false);

// The legal moves of the side, in generation order, for CurrentPosition.
QStringList LegalMoveTexts(int game, int side);

// The game number for "117", or a name such as "Othello" or "3-D Tic Tac Toe"
// (case and spaces ignored); 0 when unknown.
int BoardGameNumberFromText(const QString &text);
