#pragma once

#include "liveops/blitz_tournament/model/tournament_logic_manager.h"
#include "ui/framework/view/view_value.h"

namespace Chess::LiveOps {

/// What the player is told before entering: the prizes, the price and the time.
struct TournamentTerms {
    /// Otherwise it is still to come, and the countdown runs to its start.
    bool IsActive = false;
    int RemainingSeconds = 0;
    /// For one, two and three wins.
    std::vector<int> Rewards;
    /// A price of 0 is not shown.
    int GoldPrice = 0;
    int EnergyPrice = 0;
    bool IsFree = false;

    static TournamentTerms Of(const TournamentLogicManager& tournament, bool isActive) {
        std::vector<int> rewards = tournament.GetTournamentRewards();
        rewards.resize(TournamentData::RewardCount);
        return {isActive,
                isActive ? tournament.GetTimeLeftToEndTournamentInSeconds()
                         : tournament.GetTimeToUpcomingTournamentInSeconds(),
                std::move(rewards),
                tournament.GetTournamentEntryGoldFee(),
                tournament.GetTournamentEntryEnergyFee(),
                isActive && tournament.IsTournamentEntryFree()};
    }

    VIEW_FIELDS(IsActive, RemainingSeconds, Rewards, GoldPrice, EnergyPrice, IsFree)
};

} // namespace Chess::LiveOps
