/*
 * Builds the avatar button's state from the stored avatar and rating. `OnAvatarSelected` runs
 * `InitState` again to pick up a new choice; the storages aren't observed, so a change elsewhere
 * doesn't show by itself.
 */
#pragma once

#include "core/player/storages.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess::Accounts {

/// The player's own avatar, with the rating once there is one.
class PlayerProfileButtonViewModel : public ViewModel<PlayerAvatarViewState> {
    Q_OBJECT

public:
    PlayerProfileButtonViewModel(AccountStorage& account, StatsStorage& stats)
        : _account(account), _stats(stats) {}

    Q_INVOKABLE void OnAvatarSelected() { SetState(InitState({})); }

private:
    PlayerAvatarViewState InitState(const HandOver&) override {
        const int elo = _stats.EloRating.Value();
        return {.AvatarID = _account.AccountAvatarId.Value(),
                .ELO = elo > 0 ? QString::number(elo) : QString()};
    }

    AccountStorage& _account;
    StatsStorage& _stats;
};

} // namespace Chess::Accounts
