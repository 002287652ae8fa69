#include "puzzles/prover/mate_prover.h"

#include "engine/rules/move_list.h"

namespace Puzzles {
namespace {

using namespace Engine;

/// Whether `holds(move)` is true of the position after some legal move.
bool AfterAnyMove(Toolbox& position, int ply, auto holds) {
    MoveList moves;
    moves.GenerateAllMoves(position.board);
    return std::ranges::any_of(moves, [&](Move move) {
        if (!position.TryMakeMove(move, ply)) {
            return false;
        }
        const bool result = holds(move);
        position.UnmakeMove(move, ply);
        return result;
    });
}

/// Whether the side to move is mated now, or within `movesLeft` more moves of its opponent.
bool IsDoomed(Toolbox& position, int ply, int movesLeft) {
    const bool isInCheck = position.IsInCheck();
    if (movesLeft == 0 && !isInCheck) {
        return false;
    }
    bool canMove = false;
    const bool escapes = AfterAnyMove(position, ply, [&](Move) {
        canMove = true;
        return movesLeft == 0 || !AfterAnyMove(position, ply + 1, [&](Move) {
                   return IsDoomed(position, ply + 2, movesLeft - 1);
               });
    });
    return canMove ? !escapes : isInCheck;
}

} // namespace

std::optional<ForcedMate> FindForcedMate(Toolbox& position, int maxMoves) {
    for (ForcedMate mate{.Moves = 1}; mate.Moves <= maxMoves; ++mate.Moves) {
        AfterAnyMove(position, 0, [&](Move move) {
            if (IsDoomed(position, 1, mate.Moves - 1)) {
                mate.Keys.push_back(move);
            }
            return false;
        });
        if (!mate.Keys.empty()) {
            return mate;
        }
    }
    return std::nullopt;
}

} // namespace Puzzles
