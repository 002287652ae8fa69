/*
 * Holds the state and the requests of the screen for one clan. The view calls the invokable
 * methods; joining and leaving start a coroutine through `Forget`, so the call returns before the
 * work is done. The clan and its members are kept as pointers beside the view state, and the rows
 * are converted from them.
 */
#pragma once

#include "clans/screens/clan_screen_services.h"
#include "shop/currency_panel/currency_header_holds.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class ContextInternal;
class SimplePopup;
} // namespace Chess
namespace Chess::Shop {
class CurrencyPanelViewModel;
}

namespace Chess::Clans {

struct ClanMemberItem {
    QString Fruid;
    /// From 1.
    int Number = 0;
    QString Name;
    int Xp = 0;
    PlayerAvatarViewState Avatar;
    bool IsUser = false;
    bool IsSuperAdmin = false;
    bool IsRemoveMemberButtonVisible = false;
    VIEW_FIELDS(Fruid, Number, Name, Xp, Avatar, IsUser, IsSuperAdmin, IsRemoveMemberButtonVisible)
};

struct ClanInfoViewState {
    ClanListItem Details;
    /// The button leaves the clan instead of joining it.
    bool IsMember = false;
    bool IsButtonInteractable = false;
    /// False hides it.
    bool IsButtonEnabled = false;
    std::vector<ClanMemberItem> ClanMembers;
    VIEW_FIELDS(Details, IsMember, IsButtonInteractable, IsButtonEnabled, ClanMembers)
};

/// One clan and its members, opened with a `ClanInfoData`: here the player joins, leaves and removes others.
class ClanInfoViewModel : public ViewModel<ClanInfoViewState> {
    Q_OBJECT

public:
    ClanInfoViewModel(ClanScreenServices& services, SimplePopup& popup, ContextInternal& navigation,
                      Shop::CurrencyPanelViewModel& currencyPanel)
        : _services(services), _popup(popup), _navigation(navigation), _currencyPanel(currencyPanel) {}

    // Membership is read from the clan at the moment of the press, not from the view state: a
    // member leaves, and anyone else joins. `_clan` has to be set by then.
    Q_INVOKABLE void RequestClanAction() { Forget(_clan->IsMember() ? HandleLeaveClan() : RequestJoin()); }
    Q_INVOKABLE void RequestPlayerCard(const QString& fruid) { _services.ShowPlayerCard(fruid); }
    Q_INVOKABLE void RequestShowRemoveClanMemberPopup(const QString& fruid);
    Q_INVOKABLE void RequestHideClanInfo();

private:
    ClanInfoViewState InitState(const HandOver& data) override;
    void Init(const HandOver&) override;
    void Clear() override;

    bool IsButtonInteractable() const;
    Task<> LoadFirst();
    Task<> LoadMembers();
    std::vector<ClanMemberItem> ConvertIntoMemberItems() const;
    Task<> RequestJoin();
    Task<> HandleLeaveClan();
    // The member is taken by value, so the coroutine keeps its own pointer while it waits, even if
    // `_members` is replaced meanwhile.
    Task<> AskToRemove(ClanMemberPtr member);
    Task<> RequestRemoveClanMember(ClanMemberPtr member);

    // These four are only referred to, so they must outlive the view model.
    ClanScreenServices& _services;
    SimplePopup& _popup;
    ContextInternal& _navigation;
    Shop::CurrencyPanelViewModel& _currencyPanel;
    Shop::CurrencyHeaderHold _headers;
    ClanPtr _clan;
    std::vector<ClanMemberPtr> _members;
};

} // namespace Chess::Clans
