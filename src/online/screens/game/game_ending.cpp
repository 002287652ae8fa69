/*
 * Turns a finished game into its payments, experience, pages and statistics, then into the pause,
 * ad and sound that go with its result. Settle does the bookkeeping without waiting, while
 * Interlude is the part that takes time and can be canceled. ApplySummary works separately, on the
 * values that a summary carries.
 */
#include "online/screens/game/game_ending.h"

#include "account/storage/stats.h"
#include "core/analytics/user_activity.h"
#include "core/audio/audio_controller.h"
#include "core/config/game_remote_config.h"
#include "online/screens/game/board/online_board.h"
#include "shop/ads/advertisement.h"

namespace Chess::Online {

QString ResultWord(const CompleteGame& game) {
    return game.IsDraw() ? "Draw" : game.IsWin() ? "Win" : "Lost";
}

GameRewards GameEnding::Settle(const CompleteGame& game, OnlineGameContextData data, bool grantsExperience) {
    _activity.GameOnlineEnd(ResultWord(game),
                            game.IsAbandoned() ||
                                game.ResultGenesis == CompleteGame::ResultGenesisType::Surrender);
    // A game without the matching transaction, or one that is neither drawn nor won, pays nothing
    // here.
    if (game.IsDraw() && data.RewardDrawTransaction) {
        data.RewardDrawTransaction->Commit();
    } else if (game.IsWin() && data.RewardWinTransaction) {
        data.RewardWinTransaction->Commit();
    }
    if (game.IsAbandoned() && data.FeeTransaction) {
        data.FeeTransaction->Rollback();
    }
    const int xp = grantsExperience ? GetXpAmount(game) : 0;
    // A game from the archive has no summary to tell of it, and the next refresh would credit it again.
    _stats.Stored.XpRating.Add(xp);
    // An unset UnlockBookPages would throw if called, so it is tested first; without it, or
    // without experience, the pages stay 0.
    return {xp, xp > 0 && UnlockBookPages ? UnlockBookPages(xp) : 0};
}

void GameEnding::ApplySummary(const ShowSummary& summary) {
    const ShowSummary::SummaryValues& told = summary.Values;
    // Values that the summary leaves out are not set here. Those copied are current totals, not
    // gains.
    Accounts::SummaryValues values;
    if (told.OnboardingResult) {
        values.OnboardingElo = told.OnboardingResult->Elo;
    }
    if (told.EloProgress) {
        values.Elo = told.EloProgress->CurrentValue;
    }
    if (told.XpProgress) {
        values.Xp = told.XpProgress->CurrentValue;
    }
    if (const auto& progress = told.OnboardingProgress) {
        values.OnboardingProgress = {{progress->CompletedGames, progress->TotalGames}};
    }
    if (const auto& progress = told.TournamentProgress) {
        values.TournamentProgress = {
            {progress->Score.CurrentValue, progress->LeaderboardPosition.CurrentValue}};
    }
    _stats.UpdateFromSummary(values);
    _activity.GameOlineElo(told.OnboardingResult.has_value());
}

Task<> GameEnding::Interlude(OnlineBoard& board, std::stop_token token) {
    if (!board.IsAtRest()) {
        try {
            // A piece that lands in time gets 300 ms more before the ad. After a timeout that
            // delay is skipped, so landing at 1700 ms waits 2000 ms in all, and not landing waits
            // 1800 ms.
            co_await _clock.WithTimeout(board.WhenAtRest(token), MovePerformedTimeout);
            co_await _clock.Delay(AdDisplayDelay, token);
        } catch (const TimeoutException&) {
            // A piece that is slow to land doesn't hold up the result.
        }
    }
    ThrowIfCanceled(token);
    co_await _advertisement.ShowInterstitialAdAsync();
    // The player may have left during the ad, so the token is checked again before the caller goes
    // on to the result.
    ThrowIfCanceled(token);
}

void GameEnding::PlayResultSound(const CompleteGame& game) {
    if (!game.IsNoResult()) {
        _audio.PlaySound(game.IsDraw()  ? AudioClipKey::DRAW_SOUND
                         : game.IsWin() ? AudioClipKey::WIN_SOUND
                                        : AudioClipKey::LOST_SOUND);
    }
}

int GameEnding::GetXpAmount(const CompleteGame& game) const {
    if (game.IsNoResult()) {
        return 0;
    }
    return game.IsWin()    ? _remoteConfig.GetXpForWin()
           : game.IsDraw() ? _remoteConfig.GetXpForDraw()
                           : _remoteConfig.GetXpForLose();
}

} // namespace Chess::Online
