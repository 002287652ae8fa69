// The player's own clans: how they are listed, founded, joined and left.
#include "account/current_error.h"
#include "clans/model/clans_repository.h"
#include "core/log/log.h"
#include "core/player/storages.h"
#include "online/service/service.h"
#include "social/notifications/notification_handler.h"

namespace Chess::Clans {

using namespace Online;
using Accounts::CurrentError;

// Until this runs, kicks, moderation answers and accepted join requests announced by notification
// do not reach HandleNotification.
void ClansRepository::Initialize() {
    Observe(_notifications, &Social::NakamaNotificationHandler::OnNotificationReceived,
            [this](const Social::NotificationData& notification) { HandleNotification(notification); });
}

// A failed fetch is logged and swallowed, so the caller and the listeners then get whatever was
// already kept, with no sign of the failure. Without a usable account the result is empty and no
// update is emitted.
Task<ClanList> ClansRepository::ListUserClans(bool forceRefresh, std::stop_token token) {
    if (!CheckAccount("ListUserClans")) {
        co_return {};
    }
    try {
        // While a clan waits for moderation the server is asked even if clans are kept, because
        // the fetch is one of the ways in which the waiting clan gets cleared.
        if (GetClanInModeration() || _userClans.empty() || forceRefresh) {
            co_await FetchUserClans(token);
        }
    } catch (const std::exception&) {
        LogFailure("ListUserClans(): could not list user clans");
    }
    ClanList clans = ValuesOf(_userClans);
    // Read again after the fetch, which may have just removed the waiting clan. It stands in only
    // when there is no real clan to show.
    if (const ClanPtr pending = GetClanInModeration(); pending && clans.empty()) {
        clans.push_back(pending);
    }
    emit OnUserClansUpdate(clans);
    co_return clans;
}

Task<> ClansRepository::FetchUserClans(std::stop_token token) {
    // The method suspends twice before it writes, and a join or leave may finish in between. If
    // the counter was 3 here and a leave makes it 4, the answer may still list the clan that was
    // left, so it is dropped whole rather than merged.
    const int changesBefore = _membershipChanges;
    const std::vector<UserGroup> entries = co_await _services.OnlineService.Try(
        [](RtsClient& client, std::stop_token attempt) {
            return client.ListUserClans(ClansListLimit, std::nullopt, attempt);
        },
        token);
    Groups groups;
    for (const UserGroup& entry : entries) {
        groups.push_back(entry.Group);
    }
    const auto creators = co_await LookUpCreators(groups);
    if (_membershipChanges != changesBefore) {
        co_return;
    }

    // A clan missing from the answer stays: only leaving, a removal notice or clearing take one out.
    for (const UserGroup& entry : entries) {
        const ClanPtr clan = Update(_userClans, entry.Group, creators, ClanMembershipState(entry.State));
        // A listed clan in which the player is super admin takes the place of the one waiting for
        // moderation, so the saved copy goes too.
        if (clan->MembershipState == ClanMembershipState::SuperAdmin) {
            RemoveClanInModeration();
        }
    }
}

// Failures are logged and thrown on, so that the form can choose a message by their cause. The new
// clan is saved for the given time but not put among the user's clans: it reaches listings through
// GetClanInModeration.
Task<ClanPtr> ClansRepository::Create(ClanDraft draft, std::chrono::seconds keptFor, std::stop_token token) {
    if (!CheckAccount("Create")) {
        co_return nullptr;
    }
    try {
        co_await _services.OnlineService.Try(
            [draft](RtsClient& client, std::stop_token attempt) {
                return client.CreateClan(draft.Name, attempt, draft.AvatarUrl, draft.IsOpen,
                                         draft.CountryCode);
            },
            token);
    } catch (const std::exception&) {
        LogFailure("Create(): could not create clan");
        throw;
    }
    const ClanPtr clan = Clan::CreateFromData(draft, *this, _services);
    _prefs.ClanInModeration.Set(clan->SaveForModeration(keptFor));
    if (!_allClans.contains(clan->Id())) {
        _allClans[clan->Id()] = clan;
    }
    co_return clan;
}

// This getter can change what is stored. The kept object serves only while it still awaits
// moderation; otherwise it is built again from the saved text, and if that yields nothing, the
// saved text is deleted and the result is null.
ClanPtr ClansRepository::GetClanInModeration() {
    if (!_clanInModeration || !_clanInModeration->IsAwaitingModeration()) {
        _clanInModeration = Clan::CreateFromSerialized(_prefs.ClanInModeration.Value(), *this, _services);
        if (!_clanInModeration) {
            _prefs.ClanInModeration.Delete();
        }
    }
    return _clanInModeration;
}

// The kept object and the saved text must go together, or the next GetClanInModeration would build
// the clan again from the text.
void ClansRepository::RemoveClanInModeration() {
    _allClans.erase(Clan::ClanInModerationId);
    _prefs.ClanInModeration.Delete();
    _clanInModeration.reset();
}

// A failed request throws, while false means only that the account check failed. For a clan the
// player already belongs to, the result is true without a request or an event.
Task<bool> ClansRepository::Join(ClanPtr clan, std::stop_token token) {
    if (!CheckAccount("Join")) {
        co_return false;
    }
    if (IsUserMemberOf(*clan)) {
        co_return true;
    }
    try {
        co_await _services.OnlineService.Try(
            [id = clan->Id()](RtsClient& client, std::stop_token attempt) {
                return client.JoinClan(id, attempt);
            },
            token);
    } catch (const std::exception&) {
        Log::Error(Format("Join(): could not join clan {0}: {1}", clan->Id(), CurrentError()));
        throw;
    }
    // Counted only after the server agreed, and before the map changes, so that a listing still
    // under way discards its older answer.
    ++_membershipChanges;
    _userClans[clan->Id()] = clan;
    // The state is derived here without asking the server: an open clan gives membership at once,
    // a closed one only a request, which a later listing turns into membership.
    clan->MembershipState = clan->IsOpen() ? ClanMembershipState::Member : ClanMembershipState::Request;
    emit OnClanJoin(clan);
    emit OnUserClansUpdate({clan});
    co_return true;
}

// Unlike Join, a failed request is logged and gives false instead of throwing, and the kept clan
// stays as it was.
Task<bool> ClansRepository::Leave(ClanPtr clan, std::stop_token token) {
    if (!CheckAccount("Leave") || !IsUserMemberOf(*clan)) {
        co_return false;
    }
    try {
        co_await _services.OnlineService.Try(
            [id = clan->Id()](RtsClient& client, std::stop_token attempt) {
                return client.LeaveClan(id, attempt);
            },
            token);
    } catch (const std::exception&) {
        Log::Error(Format("Leave(): could not leave clan {0}: {1}", clan->Id(), CurrentError()));
        co_return false;
    }
    // A search makes objects of its own, so this may not be the one that is kept.
    clan->MembershipState = ClanMembershipState::None;
    RemoveUserClan(clan->Id());
    emit OnUserClansUpdate({});
    co_return true;
}

// An id that is not kept does nothing, so OnClanLeave is emitted once per removal even if a
// removal notice follows a leave. The local pointer holds the clan while its map entry is erased.
void ClansRepository::RemoveUserClan(const QString& id) {
    if (const ClanPtr clan = _userClans.ValueOr(id)) {
        ++_membershipChanges;
        clan->MembershipState = ClanMembershipState::None;
        clan->LeaveChat();
        _userClans.erase(clan->Id());
        emit OnClanLeave();
    }
}

void ClansRepository::HandleNotification(const Social::NotificationData& notification) {
    using enum Social::NotificationType;
    if (notification.Type == ClanUserKicked && !_userClans.empty()) {
        RemoveUserClan(_userClans.begin()->second->Id());
    } else if (notification.Type == ClanModerationAccepted) {
        RemoveClanInModeration();
        emit OnClanAcceptedByModeration();
    } else if (notification.Type == ClanModerationRejected) {
        // Removed before the event, because listeners such as the info panel ask
        // GetClanInModeration again when it arrives and must find nothing.
        RemoveClanInModeration();
        emit OnClanRejectedByModeration();
    } else if (notification.Type == ClanUserAdded) {
        // The request becomes a membership, which only a listing tells.
        Forget(ListUserClans(true, Lifetime()));
    }
}

} // namespace Chess::Clans
