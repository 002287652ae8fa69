/*
 * Walks the move tree depth first on a single board, counting the leaves that legal moves reach.
 */
#include "engine/rules/perft.h"

#include "engine/rules/logic.h"
#include "engine/rules/move_list.h"

namespace Engine {
namespace {

std::uint64_t CountLines(Board& board, Logic& logic, int depth) {
    MoveList moves;
    moves.GenerateAllMoves(board);
    std::uint64_t lines = 0;
    for (const Move move : moves) {
        logic.MakeMove(board, move, depth);
        // Generated moves may leave the king in check, which shows only once they are made; such a
        // move adds nothing but must still be unmade.
        if (!Logic::IsKingLeftInCheck(board)) {
            lines += depth == 1 ? 1 : CountLines(board, logic, depth - 1);
        }
        logic.UnmakeMove(board, move, depth);
    }
    return lines;
}

} // namespace

std::uint64_t Perft(Board board, int depth) {
    Logic logic;
    return depth <= 0 ? 1 : CountLines(board, logic, depth);
}

} // namespace Engine
