#pragma once

#include "liveops/vadove_zadire/vadove_zadire_tournament_data.h"
#include "liveops/weekly/stored_tournament.h"

namespace Chess::LiveOps {

struct VadoveZadirePrefs {
    Storage& Store;
    StorageEntry<VadoveZadireTournamentData> VadoveZadireState{
        Store, "key_vadove_zadire_state", {}, Transfer::Yes};
};

/// The islands: each won or drawn quick game leads one further, and whoever reaches the last shares the
/// treasure. After a loss the player pays to go on, or is out.
class VadoveZadireTournament final : public StoredTournament<VadoveZadireTournamentData> {
public:
    static constexpr LiveOpsType Type = LiveOpsType::VadoveZadire;

    /// Goes on with the stored trip, or else sets up a new one.
    VadoveZadireTournament(LiveOpsEvent::Weekly event, VadoveZadirePrefs& prefs, AccountStorage& account,
                           Clock& clock, Random& random);

    LiveOpsType GetLiveOpsType() const override { return Type; }
    bool IsEnded() const override { return StoredTournament::IsEnded() || HasRejectedRetry(); }
    void JoinTournament() override;

    /// These do nothing unless the player has joined.
    void Advance(bool viewOnly);
    void SetInGameStatus(bool isInGame);
    void SetTournamentLoseStatus(bool isLost);
    /// Forgives the loss, or the game that was left unfinished.
    void Retry();

    void RejectRetry();

    /// A game that was left unfinished counts as lost. On the last island nothing does.
    bool IsLost() const;
    bool HasRejectedRetry() const { return State().HasRejectedRetry; }
    int GetCurrentPlace() const { return State().CurrentPlace; }
    Accounts::DefinedTransaction GetPlayerReward() const override {
        return _event.Rewards.at(State().EliminationMode);
    }

private:
    Random& _random;
};

} // namespace Chess::LiveOps
