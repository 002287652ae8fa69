#pragma once

#include "account/profile/profile_context.h"
#include "online/screens/context/online_game_context_data.h"
#include "ui/framework/navigation/context.h"

namespace Chess {
class BundleRegistry;
class HomeContext;
} // namespace Chess
namespace Chess::Accounts {
class Token;
class Wallet;
} // namespace Chess::Accounts
namespace Chess::Shop {
class Advertisement;
}

namespace Chess::Online {

struct OnlineRoomData;

/// The way into every online mode. A mode is a chain of states: a list or hub, matchmaking, and the game.
/// The modes of higher modules name their own states to the templates.
class OnlineGameContext : public Context<OnlineGameContextData>, public Accounts::RequiresProfile {
public:
    OnlineGameContext(ContextInternal& navigation, HomeContext& home, Accounts::ProfileContext& profile,
                      Accounts::Account& account, Accounts::Token& pushToken, Accounts::Wallet& wallet,
                      Shop::Advertisement& advertisement, BundleRegistry& registry);

    void OpenProfileSetupScreen();
    void OpenQuickGameRoomsScreen(bool withAnimatedLiveOpsPoint);
    /// Raises `WalletInsufficientFundsException` if the player can't pay for the room.
    void OpenQuickMatchmakingScreen(const OnlineRoomData& room);
    /// Both friends call this, with the same token.
    void StartFriendGame(Accounts::UserPtr opponent, const QString& invitationToken, const OnlineRoom& room);

    /// A hub, a ladder, or with a fee, rewards and a room, a `GenericMatchmakingContextState`.
    template <class TState>
    void Open(OnlineGameContextData data = {}) {
        Forget(SetState<TState>(std::move(data)));
    }

    /// A free game, whose win and draw both pay the one reward.
    template <class TState>
    void OpenFakeTournamentMatchmakingScreen(const OnlineRoom& room, Accounts::Transaction reward,
                                             std::optional<int> opponentAvatarId) {
        Open<TState>(TournamentData(room, std::move(reward), opponentAvatarId));
    }

    /// From matchmaking, whose fee, rewards and room it keeps, to a `GenericGameContextState`.
    template <class TState>
    void OpenGameScreen(MatchPtr match, Accounts::UserPtr opponent) {
        Open<TState>(GameData(std::move(match), std::move(opponent)));
    }

    /// For a screen to hold: the history may drop a state before its screen has gone.
    /// Raises `ContextException` if the current state is of another type.
    template <class TState>
    std::shared_ptr<TState> CurrentState() const {
        auto* state = dynamic_cast<TState*>(State());
        if (!state) {
            throw ContextException("The current state is no " + TypeName<TState>());
        }
        return {state->shared_from_this(), state};
    }

private:
    Task<> OnEnter(std::stop_token token) override;
    Task<> OnLeave() override;
    void OnExit() override;

    OnlineGameContextData TournamentData(const OnlineRoom& room, Accounts::Transaction reward,
                                         std::optional<int> opponentAvatarId);
    OnlineGameContextData GameData(MatchPtr match, Accounts::UserPtr opponent) const;

    HomeContext& _home;
    Accounts::ProfileContext& _profile;
    Accounts::Account& _account;
    Accounts::Token& _pushToken;
    Accounts::Wallet& _wallet;
    Shop::Advertisement& _advertisement;
    BundleRegistry& _registry;
};

} // namespace Chess::Online
