#pragma once

#include "account/statistics/achievements_view_state.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class LocalizationManager;
class ProfileStats;
} // namespace Chess

namespace Chess::Accounts {

class Stats;

/// The player's own best engine level, most won room and challenges.
class ProfileStatsAreaViewModel : public ViewModel<AchievementsViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "ProfileStatsArea";

    ProfileStatsAreaViewModel(ProfileStats& profileStats, Stats& stats, LocalizationManager& texts)
        : _profileStats(profileStats), _stats(stats), _texts(texts) {}

private:
    AchievementsViewState InitState(const HandOver& data) override;

    ProfileStats& _profileStats;
    Stats& _stats;
    LocalizationManager& _texts;
};

} // namespace Chess::Accounts
