/*
 * Declares what the menu shows and what a player can ask of it. Three of the requests go through
 * `Take`, which runs the function that the registry holds for the chosen road; the other three
 * open a screen or a popup themselves. The state carries lasting values, while the one effect is a
 * passing signal to look at the special offer again.
 */
#pragma once

#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class Clock;
class GameRemoteConfig;
class HomeContext;
struct StatsStorage;
class UIManager;
class ViewOpener;
} // namespace Chess

namespace Chess::Accounts {
class Account;
}

namespace Chess::Game {
class GamePreferenceManager;
}

namespace Chess::Shop {
class Segmentation;
}

namespace Chess::Home {

struct MenuViewState {
    bool IsTechnicalBreak = false;
    bool IsOnlineEnabled = false;
    bool IsSpecialOfferButtonRootEnabled = false;
    // Comes from the shop's segmentation, unlike the three flags above, which come from the remote
    // config.
    bool IsRewardsListButtonEnabled = false;
    // The type is written with its namespace because the field has the same name. Unqualified,
    // that name would change its meaning inside the struct, which a compiler may reject.
    Chess::PlayerAvatarViewState PlayerAvatarViewState;
    /// The modes that this build has.
    std::vector<MenuRoad> Roads;

    VIEW_FIELDS(IsTechnicalBreak, IsOnlineEnabled, IsSpecialOfferButtonRootEnabled,
                IsRewardsListButtonEnabled, PlayerAvatarViewState, Roads)
};

struct MenuViewEffect {
    /// The tab is on show again: an offer may have begun or ended while another tab was.
    struct UpdateSpecialOfferButton {
        bool operator==(const UpdateSpecialOfferButton&) const = default;
    };
    using Any = std::variant<UpdateSpecialOfferButton>;
};

/// The middle tab, with the roads into every mode. Its state is read once for each home screen.
class MenuViewModel : public ViewModel<MenuViewState, MenuViewEffect::Any> {
    Q_OBJECT

public:
    // Everything is kept by reference, so each of these must outlive the view model.
    MenuViewModel(HomeContext& context, HomeRegistry& registry, GameRemoteConfig& config,
                  Accounts::Account& account, StatsStorage& stats, Shop::Segmentation& segmentation,
                  Game::GamePreferenceManager& savedGame, UIManager& ui, ViewOpener& views, Clock& clock)
        : _context(context), _registry(registry), _config(config), _account(account), _stats(stats),
          _segmentation(segmentation), _savedGame(savedGame), _ui(ui), _views(views), _clock(clock) {}

    Q_INVOKABLE void RequestOpenMultiplayer() { Take(MenuRoad::Online); }
    Q_INVOKABLE void RequestGameWithCPU() { Take(MenuRoad::NewGame); }
    Q_INVOKABLE void RequestChallengesOpened() { Take(MenuRoad::Challenges); }
    Q_INVOKABLE void RequestSettingsOpened();
    Q_INVOKABLE void RequestOpenProfile();
    Q_INVOKABLE void RequestShowRewardsList();

private:
    MenuViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;
    // Raises the effect and nothing more: the flags in the state keep the values that `InitState`
    // read.
    void Reload() override { RaiseEffect(MenuViewEffect::UpdateSpecialOfferButton{}); }

    // `at` throws for a road that is not registered, so the view may offer only what is listed in
    // `Roads`.
    void Take(MenuRoad road) { _registry.Roads.at(road)(); }
    PlayerAvatarViewState AvatarState() const;
    Task<> InitChallengesHighlights();
    Task<> ReadRoadsAhead();

    HomeContext& _context;
    HomeRegistry& _registry;
    GameRemoteConfig& _config;
    Accounts::Account& _account;
    StatsStorage& _stats;
    Shop::Segmentation& _segmentation;
    Game::GamePreferenceManager& _savedGame;
    UIManager& _ui;
    ViewOpener& _views;
    Clock& _clock;
};

} // namespace Chess::Home
