#pragma once

#include "engine/evaluation/options.h"
#include "engine/evaluation/terms.h"
#include "engine/rules/board.h"

#include <vector>

namespace Engine {

/// What makes one level judge a position differently from another.
struct EvalSettings {
    Options options;
    /// The width of the blur in centipawns; 0 for none.
    int evalDisturbance = 0;
    /// Fixes each position's blur for one game.
    Key gameKey = 0;
};

/// The static evaluation, in centipawns. Its caches are never cleared, not even when the settings change.
class Eval {
public:
    Eval();

    /// The score for the side to move. `programSide` is the engine's colour; `useHash` switches both caches
    /// on.
    int Return(const Board& board, bool useHash, int programSide, const EvalSettings& settings);
    int GetScoreFromWhitePOV(const Board& board, bool useHash, int programSide, const EvalSettings& settings);

    /// Material, squares and endgame knowledge alone, for the side to move.
    static int ReturnSimple(const Board& board);

private:
    static constexpr std::size_t CacheSize = 8192;

    /// The newest score of a slot, and the one it displaced.
    struct ScoreSlot {
        Key key = 0;
        Key backKey = 0;
        std::int16_t score = 0;
        std::int16_t backScore = 0;
    };

    struct alignas(64) PawnSlot {
        Key key = 0;
        std::array<PawnTerms, 2> terms{};
    };

    int Compute(const Board& board, bool useHash, int programSide, const EvalSettings& settings);
    std::array<PawnTerms, 2> GetPawnTerms(const Board& board, bool useHash);

    std::vector<ScoreSlot> _scores;
    std::vector<PawnSlot> _pawns;
};

} // namespace Engine
