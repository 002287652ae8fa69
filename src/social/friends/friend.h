#pragma once

#include "account/player_card/friends_link.h"
#include "account/users/user.h"
#include "online/protocol/social_records.h"

#include <QObject>

namespace Chess::Social {

using Online::RelationshipStatus;

enum class OnlineStatus { Offline, Online, Playing };

struct FriendAdditionalData : Accounts::UserAdditionalData {
    RelationshipStatus Relationship = RelationshipStatus::Mutual;
    OnlineStatus Status = OnlineStatus::Offline;
    /// The signed-in account's friends list, which the entry's own answers go to.
    Accounts::FriendsLink* Link = nullptr;
};

/// A user who is related to the signed-in player. It is the very object that the user cache holds.
class Friend : public QObject, public Accounts::User, public std::enable_shared_from_this<Friend> {
    Q_OBJECT
public:
    explicit Friend(Accounts::UserRepository& users) : User(users) {}

    RelationshipStatus Relationship() const { return _relationship; }
    bool IsFriend() const { return _relationship == RelationshipStatus::Mutual; }
    bool FriendshipRequestSent() const { return _relationship == RelationshipStatus::RequestSent; }
    bool FriendshipRequestReceived() const { return _relationship == RelationshipStatus::RequestReceived; }

    OnlineStatus Status() const { return _status; }
    void SetStatus(OnlineStatus status) {
        if (std::exchange(_status, status) != status) {
            emit OnStatusChanged();
        }
    }

    /// Accepts this user's request, or sends one; false if that fails or there is no friends list.
    Task<bool> Accept();
    /// Ends the friendship or the request; false if that fails or there is no friends list.
    Task<bool> RemoveOrDecline();

    /// The chat with this friend holds unread messages.
    bool HasNewMessage = false;

signals:
    void OnStatusChanged();

private:
    void ProcessAdditionalData(const Accounts::UserAdditionalData& data) override {
        if (const auto* own = dynamic_cast<const FriendAdditionalData*>(&data)) {
            _relationship = own->Relationship;
            if (own->Link) {
                _link = own->Link;
            }
            SetStatus(own->Status);
        }
    }

    RelationshipStatus _relationship = RelationshipStatus::Mutual;
    OnlineStatus _status = OnlineStatus::Offline;
    Accounts::FriendsLink* _link = nullptr;
};

using FriendPtr = std::shared_ptr<Friend>;

} // namespace Chess::Social
