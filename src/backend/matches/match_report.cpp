/*
 * Makes verdicts and scores them, and fills the counters that show players what a game changed.
 */
#include "backend/matches/match_report.h"

#include "engine/rules/piece.h"

namespace Chess::Backend {

Verdict Verdict::LossOf(int side, Wire::Game::ResultGenesis genesis) {
    return {side == Engine::Color::White ? Wire::Game::BLACK_WIN : Wire::Game::WHITE_WIN, genesis};
}

double Verdict::ScoreOf(int side) const {
    if (Result == Wire::Game::DRAW) {
        return 0.5;
    }
    // Nobody's loss equals NO_RESULT, so a match without a result scores 0 for both sides.
    return Result == LossOf(Engine::Color::Other(side), Genesis).Result ? 1 : 0;
}

void SetChange(Wire::Rts::Action::ShowSummary::Counter& counter, qint64 before, qint64 after) {
    counter.set_previous_value(before);
    counter.set_current_value(after);
    counter.set_value_change(after - before);
}

} // namespace Chess::Backend
