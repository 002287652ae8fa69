#pragma once

#include "account/clearable.h"
#include "account/player_card/friends_link.h"
#include "online/protocol/socket_records.h"
#include "social/friends/friend.h"

namespace Chess::Accounts {
class Account;
}
namespace Chess::Online {
class Service;
class SocketClient;
} // namespace Chess::Online

namespace Chess::Social {

class ChatsRepository;

/// The signed-in player's friends and open friend requests, with their presence and unread marks.
/// Nothing is stored on the device: the list is loaded at every connection.
class FriendsRepository final : public QObject,
                                public LifetimeOwner,
                                public Accounts::IFriendRelations,
                                private Accounts::IClearable {
    Q_OBJECT
public:
    static constexpr int FriendsListLimit = 1000;

    FriendsRepository(Online::Service& onlineService, Online::SocketClient& socket,
                      Accounts::Account& account, Accounts::UserRepository& users, ChatsRepository& chats,
                      Accounts::FriendsLink& link);
    ~FriendsRepository() override { _link.Friends = nullptr; }

    /// Rebuilds the list. False, with the old list kept, if the server doesn't give it; a failure to follow
    /// the friends is raised.
    Task<bool> Load(std::stop_token token = {});

    /// In the server's order, with later additions at the end.
    std::vector<FriendPtr> ListFriends() const { return ListWith(RelationshipStatus::Mutual); }
    std::vector<FriendPtr> ListInvitees() const { return ListWith(RelationshipStatus::RequestSent); }
    std::vector<FriendPtr> ListInviters() const { return ListWith(RelationshipStatus::RequestReceived); }
    bool HasPendingInvitations() const { return !ListInviters().empty(); }

    /// Null without an entry.
    FriendPtr FindByFruid(const QString& fruid) const;

    bool IsRelated(const Accounts::User& user) const override { return ToRelated(user) != nullptr; }
    bool IsFriend(const Accounts::User& user) const override { return Is(user, RelationshipStatus::Mutual); }
    bool IsInvitee(const Accounts::User& user) const override {
        return Is(user, RelationshipStatus::RequestSent);
    }
    bool IsInviter(const Accounts::User& user) const { return Is(user, RelationshipStatus::RequestReceived); }

    /// Sends a request, or accepts the user's. False if it fails, or if a request is out already.
    Task<bool> InviteOrAccept(Accounts::UserPtr user) override;
    /// Ends a friendship, or a request in either direction. False if it fails, or if there is none.
    Task<bool> RemoveOrDecline(Accounts::UserPtr user) override;

signals:
    /// An entry, a presence or an unread mark may have changed.
    void OnListChanged();
    /// By the player's request or a notification, once a new friend's presence is known.
    void OnFriendAdded(const Chess::Social::FriendPtr& entry);
    void OnFriendRemoved(const Chess::Social::FriendPtr& entry);

private:
    struct Entry {
        FriendPtr Related;
        /// The connections to the friend's chat end with it.
        std::unique_ptr<QObject> ChatWatch = std::make_unique<QObject>();
    };

    std::vector<FriendPtr> ListWith(RelationshipStatus relationship) const;
    FriendPtr FindBy(const QString& (Accounts::User::*idOf)() const, const QString& id) const;
    FriendPtr ToRelated(const Accounts::User& user) const;
    bool Is(const Accounts::User& user, RelationshipStatus relationship) const;

    Task<> LoadQuietly();
    Task<> Rebuild(Online::FriendList list);
    FriendPtr CreateListItem(const Online::UserProfileDto& profile, RelationshipStatus relationship);
    void RemoveListItem(const FriendPtr& entry);
    Task<> AddFriendByUser(Accounts::UserPtr user, RelationshipStatus relationship);
    Task<> WatchChat(FriendPtr entry, QPointer<QObject> watch);

    Task<> Follow(std::vector<FriendPtr> friends);
    void SetStatus(const QString& nakamaId, OnlineStatus status);
    void CollectReceivedStatusPresence(const Online::StatusPresenceEvent& event);
    Task<> OnNotificationReceived(Online::ServerNotification notification);
    void OnDisconnected();
    void Clear() override { _entries.clear(); }

    Online::Service& _onlineService;
    Accounts::Account& _account;
    Accounts::UserRepository& _users;
    ChatsRepository& _chats;
    Accounts::FriendsLink& _link;
    std::vector<Entry> _entries;
};

} // namespace Chess::Social
