#pragma once

#include "engine/rules/move_decoder.h"
#include "engine/search/score.h"

#include <array>
#include <string>

namespace Engine {

/// The best line found from each ply of a search; the one from ply 0 is its principal variation.
class MainLine {
public:
    void Clear() { _moves = {}; }
    /// Empties the line from `ply`.
    void SetPly(int ply) { _end[ply] = ply; }
    /// Makes the line from `ply` the move, followed by the line from the next ply.
    void Build(int ply, Move move);

    /// Supplies the reply to a best move that has no line below it.
    void FixHintIfNeeded(Move bestMove, Move expectedReply);
    /// The reply that the engine expects to its move.
    Move GetHintAfterSearch() const { return _moves[0][1]; }

    /// The principal variation, with a blank before each move.
    std::string Get() const;

private:
    /// By the ply at which a line starts, then by the ply of the move.
    std::array<std::array<Move, MaxPly + 1>, MaxPly + 1> _moves{};
    std::array<int, MaxPly + 1> _end{};
};

} // namespace Engine
