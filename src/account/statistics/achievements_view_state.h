#pragma once

#include "core/player/player_types.h"
#include "ui/framework/view/view_value.h"

namespace Chess::Accounts {

/// What `AchievementTiles` shows, on the profile and on a player's card.
struct AchievementsViewState {
    /// Picks the laurel.
    CpuGameResult BestCpuResult = CpuGameResult::WIN;
    QString BestCpuScoreValueText = "-";
    QString QuickMatchWinsLogoSprite;
    QString QuickMatchWinsValueText = "-";
    QString ChallengesSolvedValueText = "-/-";

    VIEW_FIELDS(BestCpuResult, BestCpuScoreValueText, QuickMatchWinsLogoSprite, QuickMatchWinsValueText,
                ChallengesSolvedValueText)
};

} // namespace Chess::Accounts
