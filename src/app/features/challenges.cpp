/*
 * Registers the challenges, loads their levels during start-up, and ties them to the account and
 * the profile statistics.
 */
#include "app/features/features.h"

#include "account/signed_in/account.h"
#include "core/player/profile_stats.h"
#include "learning/challenges/challenges_module.h"
#include "learning/challenges/progress/challenge_levels.h"

namespace Chess {

void WireChallenges(Services& services, StartUpSteps& steps) {
    Learning::RegisterChallenges(services);
    steps.Add(StartUpStep::Catalogues,
              [&] { return services.Get<Learning::ChallengeLevelsSO>().LoadLevels(); });
    steps.Add(StartUpStep::RegisterClearables, [&] {
        auto& levels = services.Get<Learning::ChallengeLevelsSO>();
        services.Get<Accounts::Account>().RegisterClearableOnDelete(levels);
        // Passing a function instead of a number lets the profile read the shoe count after later
        // progress too.
        services.Get<ProfileStats>().SetChallengeProgress(
            [&levels] { return levels.Progress.GetShoesCount(); });
    });
}

} // namespace Chess
