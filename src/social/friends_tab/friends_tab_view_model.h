#pragma once

#include "social/friends_tab/friend_row.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class CountryFlags;
class CrashReporter;
class LocalizationManager;
class ScreenWatch;
class ShareSheet;
class SimplePopup;
class UIManager;
} // namespace Chess
namespace Chess::Accounts {
class Account;
class Token;
} // namespace Chess::Accounts
namespace Chess::Online {
class OnlineGameContext;
class RoomsRepository;
class RtsClient;
class Service;
} // namespace Chess::Online

namespace Chess::Social {

class DynamicLinkHandler;
class FriendChatViewModel;
class FriendsRepository;

struct FriendsTabViewState {
    bool ShareIDButtonActive = false;
    bool AreRequestsOpen = false;
    /// The friends, then those whom the player has asked.
    std::vector<FriendRow> Friends;
    std::vector<FriendRow> FriendRequests;
    bool IsLoading = true;
    bool HasFailed = false;
    VIEW_FIELDS(ShareIDButtonActive, AreRequestsOpen, Friends, FriendRequests, IsLoading, HasFailed)
};

/// The home screen's tab of friends and received requests. Rows are named by their `Fruid`.
class FriendsTabViewModel : public ViewModel<FriendsTabViewState> {
    Q_OBJECT
public:
    static constexpr auto Tag = "FriendsTabView";
    /// Every challenge is played in this room.
    static constexpr auto ChallengeRoomId = "pawn";

    FriendsTabViewModel(FriendsRepository& friends, DynamicLinkHandler& dynamicLinkHandler,
                        FriendChatViewModel& chatViewModel, Online::Service& onlineService,
                        Online::RtsClient& gameServer, Online::OnlineGameContext& onlineGameContext,
                        Online::RoomsRepository& roomsRepository, Accounts::Account& account,
                        Accounts::Token& pushToken, UIManager& ui, SimplePopup& popup, ShareSheet& shareSheet,
                        CountryFlags& countryFlags, CrashReporter& crashReporter, LocalizationManager& texts);

    Q_INVOKABLE void RequestFriendContent() {
        Update([](auto& state) { state.AreRequestsOpen = false; });
    }
    Q_INVOKABLE void RequestFriendRequestsContent() {
        Update([](auto& state) { state.AreRequestsOpen = true; });
    }
    Q_INVOKABLE void RequestShareIDViaDynamicLink() { Forget(Share()); }
    Q_INVOKABLE void HandleAvatarButtonPressed(const QString& fruid);
    Q_INVOKABLE void RequestChat(const QString& fruid);
    Q_INVOKABLE void RequestFriendChallenged(const QString& fruid) { Forget(Challenge(fruid)); }
    Q_INVOKABLE void HandleFriendRequestResolved(bool accepted, const QString& fruid) {
        Forget(Resolve(accepted, fruid));
    }
    Q_INVOKABLE void RequestFriendListInitialization() { Forget(LoadFirst()); }
    /// For a row that has come into view.
    Q_INVOKABLE void RequestRating(const QString& fruid) { Forget(LoadRating(fruid)); }
    void RequestReloadData();

private:
    FriendsTabViewState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override;

    Task<> RegisterPushToken();
    Task<> LoadFirst();
    Task<> ReloadData();
    Task<> LoadFriends();
    /// Asked again, a rating that is known stays on show until the answer differs.
    Task<> LoadRating(QString fruid, bool isAgain = false);
    /// Shows the repository's lists, and asks again for the ratings on show, which may have changed.
    void RefreshList();
    /// For a rating that could not be fetched, while none is known.
    void ShowRatingMissing(const QString& fruid);
    void ShowList();
    void AddRows(std::vector<FriendRow>& rows, const std::vector<FriendPtr>& entries) const;

    Task<> Resolve(bool accepted, QString fruid);
    Task<> Challenge(QString fruid);
    Task<> InviteToMatch(FriendPtr opponent, ScreenWatch screen);
    Task<> Share();
    void SetShareActive(bool isActive);
    void ShowNoInternetPanel();

    FriendsRepository& _friends;
    DynamicLinkHandler& _dynamicLinkHandler;
    FriendChatViewModel& _chatViewModel;
    Online::Service& _onlineService;
    Online::RtsClient& _gameServer;
    Online::OnlineGameContext& _onlineGameContext;
    Online::RoomsRepository& _roomsRepository;
    Accounts::Account& _account;
    Accounts::Token& _pushToken;
    UIManager& _ui;
    SimplePopup& _popup;
    ShareSheet& _shareSheet;
    CountryFlags& _countryFlags;
    CrashReporter& _crashReporter;
    LocalizationManager& _texts;

    QHash<QString, QString> _eloByFruid;
    /// Ratings that could not be fetched; they are asked again like those on show.
    QSet<QString> _ratingMissing;
    /// Rows that have come into view; a rating that could not be fetched is asked again for them.
    QSet<QString> _ratingShown;
    QSet<QString> _ratingLoading;
};

} // namespace Chess::Social
