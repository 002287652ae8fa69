#pragma once

#include "liveops/voruzo_rira/voruzo_rira_tournament_data.h"
#include "liveops/weekly/stored_tournament.h"

namespace Chess {
class GameRemoteConfig;
}

namespace Chess::LiveOps {

struct VoruzoRiraPrefs {
    Storage& Store;
    StorageEntry<VoruzoRiraTournamentData> VoruzoRiraState{Store, "key_voruzo_rira_state", {}, Transfer::Yes};
};

/// The race: each won quick game is a step, and the first three to the finish take the prizes.
class VoruzoRiraTournament final : public StoredTournament<VoruzoRiraTournamentData> {
public:
    static constexpr LiveOpsType Type = LiveOpsType::VoruzoRira;

    /// Goes on with the stored race, or else sets up a new one. Raises if the remote counts make no race.
    VoruzoRiraTournament(LiveOpsEvent::Weekly event, VoruzoRiraPrefs& prefs, AccountStorage& account,
                         GameRemoteConfig& remoteConfig, Clock& clock, Random& random);

    LiveOpsType GetLiveOpsType() const override { return Type; }
    void JoinTournament() override;
    /// The player's step for a win, or else the rivals' catching up. Nothing unless joined.
    void Advance(bool advancePlayer);
    /// The board has been seen as it stands.
    void SaveProgress();

    int GetGameCount() const { return State().GameCount; }
    std::optional<int> GetPlayerPodiumPlace() const { return State().PlayerPodiumPlace(); }
    Accounts::DefinedTransaction GetRewardTransaction(int place) const {
        return _event.Rewards.at(place - 1);
    }
    Accounts::DefinedTransaction GetPlayerReward() const override {
        return GetRewardTransaction(GetPlayerPodiumPlace().value());
    }

private:
    Random& _random;
};

} // namespace Chess::LiveOps
