#pragma once
// What checking a shipped puzzle file gives: a summary line per level or
// group and "FILE: N puzzles, all solved", or one line per fault,
// "line N: TEXT: REASON" (reasons such as "not a puzzle line", "unsolvable",
// "duplicate of line M").
#include <QStringList>

struct PuzzleCheck {
    QStringList lines;
    bool ok = true;
};
