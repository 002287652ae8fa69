/*
 * Decides whether the tournament is offered and running, and counts the time to its start and end.
 * InitializeAsync has to finish first: until then the tournament is neither active nor in preview.
 * The local record isn't cached, so a query parses the stored text anew and a change rewrites the
 * whole of it.
 */
#include "liveops/blitz_tournament/model/tournament_logic_manager.h"

#include "core/config/api_compatibility_verifier.h"
#include "core/config/game_remote_config.h"
#include "core/player/storages.h"
#include "liveops/schedule/try_read.h"
#include "runtime/pool.h"

namespace Chess::LiveOps {

Task<> TournamentLogicManager::InitializeAsync() {
    const auto parse = [text = _remoteConfig.GetTournamentData()] { return TryRead<TournamentData>(text); };
    // The text is fetched before the hop to the pool, so the parsing touches no member. A failed
    // read leaves default data, which is not enabled.
    _data = (co_await RunOnPool(parse)).value_or(TournamentData());
    // Requiring three rewards here keeps the lookups by stage within range while the tournament is
    // offered.
    _isOffered = _data.Enabled && _data.Rewards.size() >= TournamentData::RewardCount && IsSupportedVersion();

    const auto id = _data.Id.isEmpty() ? std::nullopt : std::optional(_data.Id);
    // A new tournament may show its banner again, while the free entries used carry over. Without
    // an id the flag is reset at every start.
    if (!id || id != LocalData().Id) {
        UpdateLocalData([&](auto& local) {
            local.Id = id;
            local.IsBannerAppeared = false;
        });
    }
}

bool TournamentLogicManager::IsTournamentActive() const {
    const UtcTime now = _clock.UtcNow();
    return _isOffered && _data.StartDateTime <= now && now <= _data.EndDateTime;
}

bool TournamentLogicManager::IsTournamentPreviewActive() const {
    const UtcTime now = _clock.UtcNow();
    // The start itself belongs to the running tournament, so preview and active never overlap.
    return _isOffered && _data.PreviewStartDateTime <= now && now < _data.StartDateTime;
}

int TournamentLogicManager::GetTimeInSeconds() const {
    if (IsTournamentPreviewActive()) {
        return GetTimeToUpcomingTournamentInSeconds();
    }
    return IsTournamentActive() ? GetTimeLeftToEndTournamentInSeconds() : 0;
}

Timer TournamentLogicManager::AfterCountdown(int seconds, std::function<void()> callback) const {
    // The end time still counts as active. Without the extra frame, a countdown of exactly 10
    // seconds to the end could fire while the tournament is still running.
    return _clock.After(std::chrono::seconds(seconds) + Clock::FrameInterval, std::move(callback),
                        TimeBase::Real);
}

void TournamentLogicManager::UseTournamentFreeEntry() {
    UpdateLocalData([](auto& local) { ++local.FreeEntriesUsed; });
}

int TournamentLogicManager::GetTournamentJoinGameTimerSeconds() const {
    return _remoteConfig.GetTournamentJoinGameTimerSeconds();
}

void TournamentLogicManager::SetIsBannerAppeared() {
    UpdateLocalData([](auto& local) { local.IsBannerAppeared = true; });
}

bool TournamentLogicManager::IsTournamentFinished() const {
    // Winning the semifinal already moves the player to the final, so the status must tell a final
    // still to be played from a decided one.
    return _progress.CurrentUserProgress() == UserProgress::FINAL &&
           _progress.GetUserCurrentGameStatus() != GameStatus::NOT_STARTED;
}

bool TournamentLogicManager::IsSupportedVersion() const {
    try {
        return _versions.IsAppVersionGreaterOrEqualThanVersion(_data.MinSupportedVersion);
    } catch (const std::exception& error) {
        Log::Error(Format("The tournament's version is malformed: {0}", error.what()), this);
        return false;
    }
}

int TournamentLogicManager::SecondsTo(UtcTime target) const {
    const qint64 seconds = ceil<std::chrono::seconds>(target - _clock.UtcNow()).count();
    return static_cast<int>(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max()));
}

TournamentLocalData TournamentLogicManager::LocalData() const {
    return TryRead<TournamentLocalData>(_prefs.TournamentLocalData.Value()).value_or(TournamentLocalData());
}

void TournamentLogicManager::UpdateLocalData(const std::function<void(TournamentLocalData&)>& change) {
    TournamentLocalData local = LocalData();
    change(local);
    _prefs.TournamentLocalData.Set(ToText(local));
}

} // namespace Chess::LiveOps
