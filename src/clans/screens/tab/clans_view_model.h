#pragma once

#include "clans/screens/clan_screen_services.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class GameRemoteConfig;
}
namespace Chess::Accounts {
class Stats;
class Token;
} // namespace Chess::Accounts
namespace Chess::Social {
class NakamaNotificationHandler;
}

namespace Chess::Clans {

enum class ClansContent { None, UnlockPanel, ClanList, UserPanel };

struct ClansViewState {
    ClansContent Content = ClansContent::None;

    bool HasUserJoinedClan() const { return Content == ClansContent::UserPanel; }
    VIEW_FIELDS(Content)
};

/// The home screen's clans tab. It only decides what fills it, and goes on deciding while it is hidden.
class ClansViewModel : public ViewModel<ClansViewState> {
public:
    ClansViewModel(ClanScreenServices& services, Accounts::Stats& stats, Accounts::Token& pushToken,
                   GameRemoteConfig& config, Social::NakamaNotificationHandler& notifications,
                   BundleRegistry& registry)
        : _services(services), _stats(stats), _pushToken(pushToken), _config(config),
          _notifications(notifications), _registry(registry) {}

private:
    ClansViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void Reload() override { Forget(std::exchange(_hasClanNews, false) ? DecideAgain() : RefreshClans()); }
    void Clear() override;

    bool AreClansUnlocked() const;
    Task<> RegisterForPush();
    Task<> DecideFirst();
    Task<> DecideAgain();
    Task<> HandleClansState();
    Task<> RefreshClans();
    void HandleClanJoined(const ClanPtr& clan);
    void ShowContentFor(const ClanList& userClans);
    void ShowClanChat(const ClanPtr& clan);
    /// Never in place of the unlock panel, which stays until the tab is built again: the games are counted
    /// only then.
    void Show(ClansContent content);

    ClanScreenServices& _services;
    Accounts::Stats& _stats;
    Accounts::Token& _pushToken;
    GameRemoteConfig& _config;
    Social::NakamaNotificationHandler& _notifications;
    BundleRegistry& _registry;
    /// The last notification since the tab was last shown was a removal or a verdict.
    bool _hasClanNews = false;
};

} // namespace Chess::Clans
