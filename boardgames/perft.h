#pragma once
// Counting the positions a game's generator reaches: every move GenerateMoves
// lists for the side to move, then the side OpponentOf names moves, down to
// a fixed depth. Works for every game through CurrentGame's rules; a count
// that disagrees with a published one shows a fault in the generator.
#include "boardgames/modSmart.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The positions after exactly `depth` moves from `pos` (its side to move
// moves first); 1 for depth 0.
std::uint64_t CountPositions(const GamePosition &pos, int depth);

// The same count split by the first move: each move's text (GameMoveText)
// and the positions below it, in generation order.
std::vector<std::pair<QString, std::uint64_t>> CountPositionsByFirstMove(const GamePosition &pos, int depth);
