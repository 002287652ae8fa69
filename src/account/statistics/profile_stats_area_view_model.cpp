/*
 * Gathers the values of the achievement tiles from ProfileStats and Stats in one go.
 */
#include "account/statistics/profile_stats_area_view_model.h"

#include "account/storage/stats.h"
#include "core/player/profile_stats.h"
#include "core/texts/localization_manager.h"

namespace Chess::Accounts {

AchievementsViewState ProfileStatsAreaViewModel::InitState(const HandOver&) {
    const int level = _profileStats.GetBestCpuWonOrDraw();
    // Values follow the field order of AchievementsViewState. The text shows at least level 1,
    // while the result is looked up by the raw level.
    return {_stats.GetCpuBestLevelResult(level),
            _texts.Localize("player_profile_best_cpu_score_value", std::max(1, level)),
            _profileStats.RoomIconForHighestWinRoom().toString(),
            QString::number(_stats.RoomWithMostWinsWinCount()),
            Format("{0}/{1}", _profileStats.ChallengesCompleted(), _profileStats.ChallengesTotal())};
}

} // namespace Chess::Accounts
