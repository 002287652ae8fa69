/*
 * Flattens the tournament's progress into bracket slots, stage after stage, plus one for the
 * champion. A slot shows a player once its stage is filled, and a prize until then.
 */
#include "liveops/blitz_tournament/ladder/tournament_bracket_view_state.h"

namespace Chess::LiveOps {

TournamentBracketViewState TournamentBracketViewState::Of(const TournamentLogicManager& tournament) {
    using enum UserProgress;
    const TournamentProgress& progress = tournament.Progress();
    // A loss decides its stage too, and so fills the next.
    const int lastFilled =
        static_cast<int>(progress.CurrentUserProgress()) + (tournament.IsTournamentLost() ? 1 : 0);

    TournamentBracketViewState bracket;
    for (const UserProgress stage : {QUARTERFINAL, SEMIFINAL, FINAL}) {
        const int index = static_cast<int>(stage);
        for (const TournamentPlayer& player : progress.Slots(stage)) {
            // After a loss in the quarterfinal, lastFilled is 0 + 1, so the semifinal shows
            // players and the final still shows prizes.
            if (index <= lastFilled) {
                bracket.Items.push_back({std::nullopt, player.AvatarId, player.IsUser, player.GameStatus});
            } else {
                // Reaching a stage pays for winning the one before. Stage 0 is filled from the
                // start, so the index never drops below 0.
                bracket.Items.push_back({tournament.GetTournamentRewards().at(index - 1)});
            }
        }
    }
    if (tournament.IsTournamentFinished()) {
        bracket.Champion = {std::nullopt, progress.GetChampionAvatarId(), tournament.IsTournamentWon(),
                            GameStatus::WON};
    } else {
        bracket.Champion.Reward = tournament.GetTournamentReward(FINAL);
    }
    return bracket;
}

} // namespace Chess::LiveOps
