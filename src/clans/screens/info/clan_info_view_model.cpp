/*
 * Runs the panel that shows one clan with its members and lets the player join, leave or remove a
 * member. InitState takes the clan, Init subscribes and starts the first load, and LoadMembers
 * fills the rows and is used again after a join or a removal. Leaving goes through the repository,
 * whose leave event closes the panel, as do an accepted moderation and a change of screen. Clear
 * drops the clan and members again.
 */
#include "clans/screens/info/clan_info_view_model.h"

#include "account/signed_in/account.h"
#include "clans/model/clans_repository.h"
#include "core/analytics/user_activity.h"
#include "core/texts/localization_manager.h"
#include "online/protocol/online_errors.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "social/bare_avatar.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/simple_popup/simple_popup.h"
#include "ui/kit/panels/scoped_loading_panel.h"

namespace Chess::Clans {

namespace {

/// Not the view model's own, since leaving closes its panel before this is done.
Task<> RequestLeave(ClanScreenServices& services, ClanPtr clan, std::stop_token token) {
    const ScopedLoadingPanel loading(services.Ui);
    if (co_await services.Repository.Leave(clan, token)) {
        services.Activity.ClanLeave();
    }
}

} // namespace

ClanInfoViewState ClanInfoViewModel::InitState(const HandOver& data) {
    const ClanInfoData request = data.Or(ClanInfoData());
    if (!request.Clan) {
        throw std::invalid_argument("Missing clan data. Use BundleRegistry to pass data here");
    }
    // Set before the state is built, since IsButtonInteractable reads it.
    _clan = request.Clan;
    return {.Details = _services.ItemOf(*_clan),
            .IsMember = _clan->IsMember(),
            .IsButtonInteractable = IsButtonInteractable(),
            .IsButtonEnabled = !request.IsPreview};
}

void ClanInfoViewModel::Init(const HandOver&) {
    // Observed before the first load, so that a moderation answer, a leave or a change of screen that comes
    // while the members load still closes the panel or updates its button instead of being missed.
    const auto hide = [this] { RequestHideClanInfo(); };
    Observe(_services.Repository, &ClansRepository::OnClanAcceptedByModeration, hide);
    Observe(_services.Repository, &ClansRepository::OnClanLeave, hide);
    Observe(_navigation, &ContextInternal::OnStateChange, hide);
    Observe(_services.Repository, &ClansRepository::OnClanRejectedByModeration,
            [this] { Update([this](auto& state) { state.IsButtonInteractable = IsButtonInteractable(); }); });
    // The headers are held only if the currency panel exists by now, and Clear releases them when
    // the panel goes.
    if (_currencyPanel.IsInitialized()) {
        _headers = _currencyPanel.HoldHeaders();
    }
    Forget(LoadFirst());
}

void ClanInfoViewModel::Clear() {
    _headers.Release();
    _clan.reset();
    _members.clear();
}

void ClanInfoViewModel::RequestHideClanInfo() {
    _services.Ui.ClosePanel(ClanInfoData::Tag);
}

// A clan waiting for moderation blocks the button for everyone. Otherwise a full clan, such as 50
// of 50, blocks only outsiders: a member must still be able to leave it.
bool ClanInfoViewModel::IsButtonInteractable() const {
    return !_services.Repository.GetClanInModeration() &&
           (_clan->EdgeCount() < _clan->MaxCount() || _clan->IsMember());
}

Task<> ClanInfoViewModel::LoadFirst() {
    const ScopedLoadingPanel loading(_services.Ui);
    // Without internet the panel stays open with the details it was given; any other failure
    // closes it after the message.
    try {
        co_await LoadMembers();
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const std::exception&) {
        _services.ShowError(GenericErrorStrings::SomethingWentWrong(_services.Texts));
        RequestHideClanInfo();
    }
}

Task<> ClanInfoViewModel::LoadMembers() {
    // The copy keeps the clan usable after the wait, as Clear may have reset the member by then.
    const ClanPtr clan = _clan;
    // The pointers are kept beside the rows because a removal needs the member itself, while the
    // view sends back only an id.
    _members = co_await clan->GetMembers(true, Lifetime());
    Update([&](auto& state) {
        state.ClanMembers = ConvertIntoMemberItems();
        state.Details = _services.ItemOf(*clan);
    });
}

// Two passes are needed: whether the player leads the clan is known only once every row exists,
// and that decides the remove buttons on all of them.
std::vector<ClanMemberItem> ClanInfoViewModel::ConvertIntoMemberItems() const {
    std::vector<ClanMemberItem> items;
    for (const ClanMemberPtr& member : _members) {
        const Accounts::User& user = *member->User;
        items.push_back({.Fruid = user.Fruid(),
                         .Number = int(items.size()) + 1,
                         .Name = user.Profile.Name(),
                         .Xp = member->Xp,
                         .Avatar = Social::BareAvatarOf(user),
                         .IsUser = user.Fruid() == _services.Account.Fruid(),
                         .IsSuperAdmin = member->State == ClanMembershipState::SuperAdmin});
    }
    const bool isUserSuperAdmin = std::ranges::any_of(
        items, [](const ClanMemberItem& item) { return item.IsUser && item.IsSuperAdmin; });
    for (ClanMemberItem& item : items) {
        // The leader sees the button on every row except a super admin's, so not on their own; for
        // other players it stays hidden.
        item.IsRemoveMemberButtonVisible = isUserSuperAdmin && !item.IsSuperAdmin;
    }
    return items;
}

// Join also gives true if the player already belonged to the clan, and the members are then loaded
// again all the same. Of the server's refusals only the one about a clan in moderation has a
// message here; the others leave the panel unchanged.
Task<> ClanInfoViewModel::RequestJoin() {
    const ScopedLoadingPanel loading(_services.Ui);
    try {
        if (co_await _services.Repository.Join(_clan, Lifetime())) {
            _services.Activity.ClanJoin();
            // At once, so that the button says what it does even if the members can't be listed.
            Update([](auto& state) { state.IsMember = true; });
            co_await LoadMembers();
        }
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        if (CurrentRefusal() == Online::StatusCode::FailedPrecondition) {
            _services.ShowError(_services.Texts.Localize(ClanErrorStrings::ClanInModerationExists));
        }
    }
}

Task<> ClanInfoViewModel::HandleLeaveClan() {
    // The last member gets a different question. A count of 1 is taken to be the player.
    const SimplePopupDataPack& question =
        _clan->EdgeCount() == 1 ? LeaveClanLastMemberPopupDataPack : LeaveClanPopupDataPack;
    if (co_await _popup.Ask(question) == SimplePopupAnswer::Accepted) {
        // Started on its own rather than awaited, so this method ends before the leave event
        // closes the panel.
        Forget(RequestLeave(_services, _clan, Lifetime()));
    }
}

void ClanInfoViewModel::RequestShowRemoveClanMemberPopup(const QString& fruid) {
    const auto member =
        std::ranges::find(_members, fruid, [](const auto& each) { return each->User->Fruid(); });
    if (member != _members.end()) {
        Forget(AskToRemove(*member));
    }
}

// Takes the pointer by value, so the member outlives a reload of the list while the question is
// open.
Task<> ClanInfoViewModel::AskToRemove(ClanMemberPtr member) {
    if (co_await _popup.Ask(RemoveClanMemberDataPack(member->User->Profile.Name())) ==
        SimplePopupAnswer::Accepted) {
        co_await RequestRemoveClanMember(member);
    }
}

Task<> ClanInfoViewModel::RequestRemoveClanMember(ClanMemberPtr member) {
    const ScopedLoadingPanel loading(_services.Ui);
    const ClanPtr clan = _clan;
    // Worked out before the request, since LoadMembers replaces both the members and the details.
    // With 1200 in the clan and 150 from this member, 1050 is left.
    const int xpLeft = State().Details.ClanXp - member->Xp;
    try {
        // A false result changes nothing: no activity is recorded and the rows stay.
        if (co_await clan->KickMember(member, Lifetime())) {
            _services.Activity.ClanKickMember();
            co_await LoadMembers();
            // Must come after LoadMembers, which rebuilds the details from the clan and would
            // overwrite the reduced number.
            Update([&](auto& state) { state.Details.ClanXp = xpLeft; });
        }
    } catch (const Online::NoInternetException&) {
        _services.ShowNoInternet();
    } catch (const Online::OnlineOperationException&) {
        // The clan has logged it.
    }
}

} // namespace Chess::Clans
