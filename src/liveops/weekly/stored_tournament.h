#pragma once

#include "core/player/storages.h"
#include "liveops/weekly/weekly_tournament.h"

namespace Chess::LiveOps {

/// A tournament whose whole state is one stored record. It keeps no copy, so two objects never disagree.
template <class Data>
class StoredTournament : public WeeklyTournament {
public:
    StoredTournament(LiveOpsEvent::Weekly event, StorageEntry<Data>& state, AccountStorage& account,
                     Clock& clock)
        : WeeklyTournament(std::move(event), clock), _state(state), _account(account) {}

    bool HasPlayerJoined() const final { return _state.Value().Id == _event.Id; }
    bool IsFinished() const final { return State().IsFinished(); }
    bool HasPlayerRewardsToClaim() const final { return HasPlayerJoined() && State().HasRewardsToClaim; }
    void ClaimRewards() final {
        ChangeIfJoined([](Data& data) { data.HasRewardsToClaim = false; });
    }

    /// In the order in which they were drawn.
    auto GetPlayers() const { return State().Players; }

protected:
    Data State() const { return WithProfileAvatar(_state.Value()); }

    /// False for the state of another occurrence, which lapses with any prize it holds, and for a damaged
    /// one.
    bool CanResume() const { return HasPlayerJoined() && State().IsSound(); }
    void Save(Data data) { _state.Set(WithProfileAvatar(std::move(data))); }

    void Change(const auto& change) {
        Data data = State();
        change(data);
        Save(std::move(data));
    }

    void ChangeIfJoined(const auto& change) {
        if (HasPlayerJoined()) {
            Change(change);
        }
    }

private:
    Data WithProfileAvatar(Data data) const {
        for (auto& entry : data.Players) {
            if (entry.IsPlayer) {
                entry.AvatarId = _account.AccountAvatarId.Value();
            }
        }
        return data;
    }

    StorageEntry<Data>& _state;
    AccountStorage& _account;
};

} // namespace Chess::LiveOps
