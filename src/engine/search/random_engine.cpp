/*
 * Picks moves for weak play by drawing from the legal moves, either from all of them or from those
 * whose quiescence score comes close enough to the best.
 */
#include "engine/search/random_engine.h"

#include "engine/base/scoped_value.h"
#include "engine/rules/arbiter.h"
#include "engine/search/quiescence.h"

namespace Engine::RandomEngine {
namespace {

using namespace MoveDecoder;

constexpr int QueeningBonus = 100;

Move PickAny(const std::vector<Move>& moves, Random& random) {
    return moves.empty() ? NoMove : moves[random.Next(0, static_cast<int>(moves.size()))];
}

int ScoreOf(EngineToolbox& toolbox, Move move) {
    // The caller passes legal moves only, so the move needs no TryMakeMove.
    toolbox.MakeMove(move, 0);
    const int score = -Quiescence::QuiescenceValue(toolbox, 1, -Score::Infinite, Score::Infinite);
    toolbox.UnmakeMove(move, 0);
    return IsPromotion(move) && GetPromotedPiece(move) == Piece::Queen ? score + QueeningBonus : score;
}

} // namespace

Move GetBestMove(EngineToolbox& toolbox, Levels& levels, Random& random) {
    const ScopedValue withoutBlur(levels.evalDisturbance, 0);
    std::vector<std::pair<Move, int>> scored;
    int best = -Score::Infinite;
    for (const Move move : Arbiter::GetLegalMoves(toolbox.board)) {
        scored.emplace_back(move, ScoreOf(toolbox, move));
        best = std::max(best, scored.back().second);
    }

    // A second pass is needed because the best score is known only after all moves are scored.
    // With a best of 50 and a delta of 390, moves above -340 qualify.
    std::vector<Move> goodEnough;
    for (const auto& [move, score] : scored) {
        if (score > best - levels.GetQsDelta()) {
            goodEnough.push_back(move);
        }
    }
    return PickAny(goodEnough, random);
}

Move GetRandomMove(const Board& board, Random& random) {
    return PickAny(Arbiter::GetLegalMoves(board), random);
}

} // namespace Engine::RandomEngine
