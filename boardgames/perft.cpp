/*
 * Counts the leaf positions of the move tree below a position by recursion, either as one total or
 * split by the first move. Both entry points build one MoveList for each remaining level before
 * the walk, and every recursion depth reuses its own list rather than allocating. Each child is a
 * copy of its parent with one move applied through ApplyMove.
 */
#include "boardgames/perft.h"

#include <memory>

namespace {

// One move list a level, made once for the whole count.
std::uint64_t CountBelow(const GamePosition &pos, int depth, std::vector<std::unique_ptr<MoveList>> &lists)
{
    if (depth == 0)
        return 1;
    // Indexing by depth - 1 gives each level its own list, so the recursive calls below never
    // overwrite the list this loop is still reading; lists must hold at least depth entries.
    MoveList &list = *lists[depth - 1];
    GenerateMoves(pos, pos.SideToMove, list);
    // At the last level the number of generated moves is already the leaf count, so no move is
    // applied.
    if (depth == 1)
        return static_cast<std::uint64_t>(list.MoveCount);
    std::uint64_t total = 0;
    for (int i = 0; i < list.MoveCount; ++i) {
        GamePosition child = pos;
        ApplyMove(child, list.Moves[i]);
        total += CountBelow(child, depth - 1, lists);
    }
    return total;
}

std::vector<std::unique_ptr<MoveList>> ListsFor(int depth)
{
    std::vector<std::unique_ptr<MoveList>> lists;
    for (int i = 0; i < depth; ++i)
        lists.push_back(std::make_unique<MoveList>());
    return lists;
}

} // namespace

std::uint64_t CountPositions(const GamePosition &pos, int depth)
{
    if (depth <= 0)
        return 1;
    auto lists = ListsFor(depth);
    return CountBelow(pos, depth, lists);
}

std::vector<std::pair<QString, std::uint64_t>> CountPositionsByFirstMove(const GamePosition &pos, int depth)
{
    std::vector<std::pair<QString, std::uint64_t>> out;
    if (depth <= 0)
        return out;
    auto lists = ListsFor(depth);
    // The first-level list is separate from the per-level lists, because the counts below it use
    // indices 0 to depth - 2 of those.
    const auto first = std::make_unique<MoveList>();
    GenerateMoves(pos, pos.SideToMove, *first);
    for (int i = 0; i < first->MoveCount; ++i) {
        GamePosition child = pos;
        ApplyMove(child, first->Moves[i]);
        out.emplace_back(GameMoveText(first->Moves[i]), CountBelow(child, depth - 1, lists));
    }
    return out;
}
