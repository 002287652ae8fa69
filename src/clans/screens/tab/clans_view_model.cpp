#include "clans/screens/tab/clans_view_model.h"

#include "account/signed_in/account.h"
#include "account/signed_in/push_token.h"
#include "account/storage/stats.h"
#include "clans/model/clans_repository.h"
#include "clans/screens/chat/clan_chat_view_model.h"
#include "clans/screens/ranking/clan_ranking_view_model.h"
#include "core/config/game_remote_config.h"
#include "social/notifications/notification_handler.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

namespace {

bool IsAboutClans(Social::NotificationType type) {
    using enum Social::NotificationType;
    return type == ClanUserKicked || type == ClanModerationAccepted || type == ClanModerationRejected;
}

} // namespace

void ClansViewModel::Init(const HandOver&) {
    _hasClanNews = false;
    // Observed before the first decision, so that a join, a leave or an acceptance that comes while the clans
    // load is not missed.
    const ClansRepository& repository = _services.Repository;
    Observe(repository, &ClansRepository::OnClanJoin,
            [this](const ClanPtr& clan) { HandleClanJoined(clan); });
    Observe(repository, &ClansRepository::OnClanLeave, [this] { Show(ClansContent::ClanList); });
    Observe(repository, &ClansRepository::OnClanAcceptedByModeration, [this] { Forget(HandleClansState()); });
    Observe(_notifications, &Social::NakamaNotificationHandler::OnNotificationReceived,
            [this](const Social::NotificationData& news) { _hasClanNews = IsAboutClans(news.Type); });

    Forget(RegisterForPush());
    if (AreClansUnlocked()) {
        Forget(DecideFirst());
    } else {
        // Nothing loads here, so no loading panel either: showing and closing it in this one call would draw
        // nothing, and closing the shared panel would end another load's spinner.
        Show(ClansContent::UnlockPanel);
    }
}

void ClansViewModel::Clear() {
    _services.Ui.ClosePanel(ErrorPanelViewModel::Tag);
    // The next tab shows what it holds before it observes, and the user panel would start without its clan,
    // which only the next decision hands over.
    SetState({});
}

bool ClansViewModel::AreClansUnlocked() const {
    return _stats.GamesPlayedOnlineSum() >= _config.GetClanRequiredGames();
}

Task<> ClansViewModel::RegisterForPush() {
    if (co_await _services.Account.AwaitCompleted(Lifetime())) {
        Forget(_pushToken.Initialize(true));
    }
}

Task<> ClansViewModel::DecideFirst() {
    ClanList clans;
    {
        // Closed before the content comes, which shows the same panel for its own load.
        const ScopedLoadingPanel loading(_services.Ui);
        clans = co_await _services.Repository.ListUserClans(true, Lifetime());
    }
    ShowContentFor(clans);
}

Task<> ClansViewModel::DecideAgain() {
    co_await HandleClansState();
    if (!State().HasUserJoinedClan()) {
        co_await RefreshClans();
    }
}

Task<> ClansViewModel::HandleClansState() {
    ShowContentFor(co_await _services.Repository.ListUserClans(true, Lifetime()));
}

Task<> ClansViewModel::RefreshClans() {
    ClansRepository& repository = _services.Repository;
    try {
        co_await (State().HasUserJoinedClan() ? repository.ListUserClans(true, Lifetime())
                                              : repository.ListSuggestedClans(true, Lifetime()));
    } catch (const std::exception&) {
        // The repository has logged it, and what is on screen stays.
    }
}

void ClansViewModel::HandleClanJoined(const ClanPtr& clan) {
    clan->XpScore += _stats.Stored.XpRating.Value();
    ShowClanChat(clan);
}

void ClansViewModel::ShowContentFor(const ClanList& userClans) {
    if (userClans.empty() || userClans.front()->IsAwaitingModeration()) {
        Show(ClansContent::ClanList);
    } else {
        ShowClanChat(userClans.front());
    }
}

void ClansViewModel::ShowClanChat(const ClanPtr& clan) {
    _registry.Register<ClanChatViewModel>(clan);
    _registry.Register<ClanRankingViewModel>(clan);
    Show(ClansContent::UserPanel);
}

void ClansViewModel::Show(ClansContent content) {
    if (State().Content != ClansContent::UnlockPanel) {
        SetState({content});
    }
}

} // namespace Chess::Clans
