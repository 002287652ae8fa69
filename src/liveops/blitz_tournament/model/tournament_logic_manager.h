#pragma once

#include "liveops/blitz_tournament/model/tournament_data.h"
#include "liveops/blitz_tournament/model/tournament_progress.h"

namespace Chess {
class ApiCompatibilityVerifier;
class GameRemoteConfig;
struct PrefsStorage;
} // namespace Chess

namespace Chess::LiveOps {

/// When the blitz tournament runs, what it costs and pays, and how it stands for the player.
class TournamentLogicManager : public LifetimeOwner {
public:
    TournamentLogicManager(TournamentProgress& progress, GameRemoteConfig& remoteConfig,
                           ApiCompatibilityVerifier& versions, PrefsStorage& prefs, Clock& clock)
        : _progress(progress), _remoteConfig(remoteConfig), _versions(versions), _prefs(prefs),
          _clock(clock) {}

    /// Reads the tournament, for the whole run. One that is malformed is not offered.
    Task<> InitializeAsync();

    TournamentProgress& Progress() const { return _progress; }

    bool IsTournamentActive() const;
    bool IsTournamentPreviewActive() const;
    bool IsTournamentBannerVisible() const { return IsTournamentActive() || IsTournamentPreviewActive(); }
    /// Rounded up, and never negative.
    int GetTimeToUpcomingTournamentInSeconds() const { return SecondsTo(_data.StartDateTime); }
    int GetTimeLeftToEndTournamentInSeconds() const { return SecondsTo(_data.EndDateTime); }
    /// To the start during the preview, to the end while it runs, and otherwise 0.
    int GetTimeInSeconds() const;
    /// Calls back just after a countdown of that length has passed zero.
    Timer AfterCountdown(int seconds, std::function<void()> callback) const;

    bool IsTournamentEntryFree() const { return LocalData().FreeEntriesUsed < _data.FreeEntries; }
    int GetTournamentEntryGoldFee() const { return IsTournamentEntryFree() ? 0 : _data.EntryFee; }
    int GetTournamentEntryEnergyFee() const { return IsTournamentEntryFree() ? 0 : _data.EntryEnergyFee; }
    void UseTournamentFreeEntry();

    const std::vector<int>& GetTournamentRewards() const { return _data.Rewards; }
    /// For winning that stage.
    int GetTournamentReward(UserProgress stage) const { return _data.Rewards.at(static_cast<int>(stage)); }
    int GetTournamentJoinGameTimerSeconds() const;

    bool IsBannerAppeared() const { return LocalData().IsBannerAppeared; }
    void SetIsBannerAppeared();

    bool IsTournamentWon() const { return IsTournamentFinished() && !IsTournamentLost(); }
    bool IsTournamentLost() const { return _progress.GetUserCurrentGameStatus() == GameStatus::LOST; }
    /// The player has played the final.
    bool IsTournamentFinished() const;

private:
    bool IsSupportedVersion() const;
    int SecondsTo(UtcTime target) const;
    TournamentLocalData LocalData() const;
    void UpdateLocalData(const std::function<void(TournamentLocalData&)>& change);

    TournamentProgress& _progress;
    GameRemoteConfig& _remoteConfig;
    ApiCompatibilityVerifier& _versions;
    PrefsStorage& _prefs;
    Clock& _clock;
    TournamentData _data;
    bool _isOffered = false;
};

} // namespace Chess::LiveOps
