#pragma once

#include "account/player_card/friends_link.h"
#include "account/statistics/achievements_view_state.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess {
class CountryFlags;
class LocalizationManager;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {

class Account;

/// What the opener of a card hands over. The handlers may be empty.
struct PlayerCardRequest {
    QString Fruid;
    /// After a friend was added or removed.
    std::function<void()> OnFriendListChanged;
    /// As the player closes the card, before it has hidden.
    std::function<void()> OnHide;
};

struct PlayerCardPopupViewState {
    QString Name;
    PlayerAvatarViewState Avatar{.AvatarID = -1, .ELO = "-"};
    QString XPRating = "-";
    AchievementsViewState Achievements;
    /// The card shows no arena panel, and nothing sets these.
    int ArenaScore = 0;
    int ArenaRankingPosition = 0;
    bool IsAddFriendButtonActive = false;
    bool IsRemoveFriendButtonActive = false;
    /// Clan members are removed in the clan's own screens, so the card never shows this button.
    bool KickMemberButtonActive = false;
    bool IsLoadingStatistics = true;
    /// Not empty if the player could not be found.
    QString ErrorText;

    bool IsArenaPanelVisible() const { return ArenaScore >= 0 && ArenaRankingPosition >= 0; }
    bool IsArenaRankingPositionPanelVisible() const { return IsArenaPanelVisible(); }

    VIEW_FIELDS(Name, Avatar, XPRating, Achievements, ArenaScore, ArenaRankingPosition,
                IsAddFriendButtonActive, IsRemoveFriendButtonActive, KickMemberButtonActive,
                IsLoadingStatistics, ErrorText)
};

/// Any player's public statistics, and a button to add or remove them as a friend:
/// `ui.ShowPopup(PlayerCardPopupViewModel::Tag, PlayerCardRequest{fruid})`.
class PlayerCardPopupViewModel : public ViewModel<PlayerCardPopupViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "PlayerCardPopupView";

    PlayerCardPopupViewModel(UserRepository& users, Account& account, FriendsLink& friends,
                             CountryFlags& countryFlags, UIManager& ui, LocalizationManager& texts,
                             UserActivity& activity);

    Q_INVOKABLE void RequestAddFriend() { Forget(SetFriendship(true)); }
    Q_INVOKABLE void RequestRemoveFriend() { Forget(SetFriendship(false)); }
    Q_INVOKABLE void RequestClose();
    /// Does nothing: see `KickMemberButtonActive`.
    Q_INVOKABLE void RequestKickClanMember() {}

private:
    PlayerCardPopupViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override { Forget(Load(data.As<PlayerCardRequest>().Fruid)); }
    void Clear() override;

    Task<> Load(QString fruid);
    AchievementsViewState AchievementsOf(const Highlights& highlights) const;
    Task<> SetFriendship(bool isWanted);

    UserRepository& _users;
    Account& _account;
    FriendsLink& _link;
    CountryFlags& _countryFlags;
    UIManager& _ui;
    LocalizationManager& _texts;
    UserActivity& _activity;
    PlayerCardRequest _request;
    UserPtr _user;
};

} // namespace Chess::Accounts
