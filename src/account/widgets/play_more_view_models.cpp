/*
 * Fills two popups that show how many games are played out of those needed. Both build their state
 * with `Progress` and differ in the texts and in where the two counts come from. The counts are
 * read when the state is initialised and aren't observed afterwards.
 */
#include "account/widgets/play_more_view_models.h"

#include "account/storage/stats.h"
#include "core/config/game_remote_config.h"
#include "core/texts/localization_manager.h"

namespace Chess::Accounts {
namespace {

PlayMoreViewState Progress(const LocalizationManager& texts, const QString& titleKey,
                           const QString& descriptionKey, int played, int needed) {
    // 3 of 5 gives "3/5" and 0.6, while 7 of 5 gives "7/5" and a full bar. A need of 0 takes the
    // first branch too, so there is no division by zero.
    return {texts.Localize(titleKey), texts.Localize(descriptionKey), texts.Localize("play"),
            QString("%1/%2").arg(played).arg(needed),
            played >= needed ? 1 : static_cast<double>(played) / needed};
}

} // namespace

PlayMoreViewState EloRankingAvailabilityViewModel::InitState(const HandOver&) {
    return Progress(_texts, "elo_ranking", "rts_onboarding_play_more_games",
                    _stats.Stored.OnboardingGamesCompleted.Value(),
                    _stats.Stored.OnboardingGamesNeeded.Value());
}

PlayMoreViewState ArenaOnboardingPopupViewModel::InitState(const HandOver& data) {
    _request = data.Or(Request());
    return Progress(_texts, "blitz_arena_tournament", "play_more_online_to_join",
                    _stats.GamesPlayedOnlineSum(), _remoteConfig.GetMinOnlineGamesPlayedToJoinArena());
}

void ArenaOnboardingPopupViewModel::RequestPlayOnline() {
    // A copy, since the change of screen clears the request.
    if (const auto onPlayOnline = _request.OnPlayOnline) {
        onPlayOnline();
    }
}

} // namespace Chess::Accounts
