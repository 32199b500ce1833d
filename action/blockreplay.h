#pragma once
// Vud's Blocks without a window: the board as characters and the replay of
// a level's moves, for quillory-blocks, the level generator and the tests.
#include "action/blockboard.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace vud {

// The harness's picture of a block: '.' empty, 's' Sand, '1'..'8', '$', 'o',
// 'z', 'x', 'f', 't' or '>' 'v' '<' '^' (a Tractor by heading), 'T', 'm',
// 'M', 'e', 'H'.
QChar BlockChar(int code, int heading = -1);
// 22 lines of 30 characters.
QStringList BoardPicture(const Game &game);

// A replay's moves: L R U D arrows, P pick up/drop, '.' a tick; a decimal
// count repeats the next move; spaces are ignored. False (with the fault)
// for any other character or a count with nothing after it.
bool ParseReplayMoves(const QString &text, QString &moves, QString &error);

struct ReplayResult {
    int outcome = Playing;
    int keys = 0, ticks = 0;
};
// Plays the moves until the level ends (the end pauses are not waited).
ReplayResult PlayReplay(Game &game, const QString &moves);

} // namespace vud
