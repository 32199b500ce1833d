#pragma once
// A game between computer kinds with the rules the windows use: the
// engine's answers in order and the game-end message.
#include <QString>
#include <QStringList>

struct SelfPlayResult {
    QStringList answers;  // each engine answer exactly as returned
    QString endMessage;   // as the window shows it; empty if the move cap stopped the game
    int nextSide = 0;     // the side whose turn came next (CurrentPosition holds the position)
    QString illegalMove;  // the first given move that was not legal at its turn (play stopped there)
};

// Where a game starts: the game's own start, a chosen board size, a chess
// position, and moves played first.
struct SelfPlayStart {
    bool secondSideStarts = false; // only where the players choose who starts
    int width = 0, height = 0;     // a game that takes a board size (clamped by the game); 0: its own start
    QString fen;                   // chess games: the position, whose side to move starts
    QStringList movesFirst;        // move texts played first, in turn order, each checked against the generator
};

// Sets CurrentGame and puts the start position of `start` (without its
// moves) in CurrentPosition. False, with the reason, for a position that cannot be read or
// is given to a game that has none.
bool SelfPlayStartPosition(int game, const SelfPlayStart &start, QString &error);

// Plays game `game` between the kinds (1..9) of the first and second side,
// stopping after `maxMoves` answers at most (0 plays nothing). With
// `secondSideStarts` the second side moves first (only where the players
// choose who starts).
SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves, bool secondSideStarts = false);
// The same from `start` (whose position must have been readable): its moves
// are played first, the end test after each; a game ending there gives only
// its end message. An illegal move stops everything and is named in the result.
SelfPlayResult PlaySelfGame(int game, int firstKind, int secondKind, int maxMoves, const SelfPlayStart &start);

// The legal moves of the side, in generation order, for CurrentPosition.
QStringList LegalMoveTexts(int game, int side);

// The game number for "117", or a name such as "Othello" or "3-D Tic Tac Toe"
// (case and spaces ignored); 0 when unknown.
int BoardGameNumberFromText(const QString &text);
