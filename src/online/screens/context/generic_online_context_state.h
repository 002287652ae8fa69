#pragma once

#include "online/screens/context/online_game_context.h"

namespace Chess {
class UIManager;
class UserActivity;
class ViewModelBundle;
} // namespace Chess
namespace Chess::Accounts {
class Stats;
}
namespace Chess::Shop {
class CurrencyPanelViewModel;
class RateApp;
} // namespace Chess::Shop

namespace Chess::Online {

/// What the states of all online modes share. A state takes it, and any services of its own, by reference.
struct OnlineModeServices {
    OnlineGameContext& Context;
    Service& OnlineService;
    Accounts::Account& Account;
    Accounts::Stats& Stats;
    UIManager& Ui;
    ViewModelBundle& Bundle;
    Shop::CurrencyPanelViewModel& CurrencyPanel;
    UserActivity& Activity;
    Shop::RateApp& RateApp;
};

/// A screen that tells the player's friends whether they are free to play.
class GenericOnlineContextState : public ContextState<OnlineGameContextData>,
                                  public LifetimeOwner,
                                  public std::enable_shared_from_this<GenericOnlineContextState> {
public:
    explicit GenericOnlineContextState(OnlineModeServices& services) : _mode(services) {}

    /// Stops when a matchmaking or game state is left, which is before its screen goes.
    std::stop_token UntilLeft() const { return _visit.Token(); }

protected:
    void SetOnlineStatusAvailableToPlay();
    void SetOnlineStatusPlaying();

    OnlineModeServices& _mode;
    CancellationSource _visit;
};

} // namespace Chess::Online
