/*
 * Keeps the list of related users in step with the server. A connection loads the list, rebuilds
 * the entries, follows the friends for their presence and has the friend chats of unlisted users
 * cleaned up. After that, presence events, notifications and the player's own actions change
 * single entries. New entries pass through CreateListItem, which gets the Friend object from the
 * user repository and, for a mutual friend, starts a watch on the chat's unread count. A
 * disconnect sets everyone offline but keeps the entries.
 */
#include "social/friends/friends_repository.h"

#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "account/users/server_profile.h"
#include "account/users/user_repository.h"
#include "core/log/log.h"
#include "online/service/service.h"
#include "social/chat/chats_repository.h"

namespace Chess::Social {

using namespace Online;
using Accounts::CurrentError;
using Accounts::User;
using Accounts::UserPtr;
using enum RelationshipStatus;

namespace {

/// More ids than this would not fit into one frame of the socket.
constexpr int FollowedAtOnce = 250;

// Removal comes first: if it throws, the user is still followed, and a friend who stays in the
// list keeps a live presence.
Task<> RemoveAndUnfollow(SocketClient& socket, RtsClient& client, QString id, std::stop_token token) {
    co_await client.RemoveFriend({id}, {}, token);
    co_await socket.UnfollowUser(id);
}

// A presence means that the user is connected, so the substatus decides only between Online and
// Playing. Offline comes from leaves and disconnects.
OnlineStatus StatusOf(const UserPresence& presence) {
    const bool isPlaying = ChatEncoder::DecodeUserStatus(presence.Status) == OnlineSubstatus::Playing;
    return isPlaying ? OnlineStatus::Playing : OnlineStatus::Online;
}

} // namespace

FriendsRepository::FriendsRepository(Service& onlineService, SocketClient& socket, Accounts::Account& account,
                                     Accounts::UserRepository& users, ChatsRepository& chats,
                                     Accounts::FriendsLink& link)
    : _onlineService(onlineService), _account(account), _users(users), _chats(chats), _link(link) {
    // Friend objects reach this list through the link, and their Accept and RemoveOrDecline answer
    // false while it is null.
    link.Friends = this;
    account.RegisterClearableOnDelete(*this);

    Observe(socket.On(), &SocketRtsEvents::ReceivedStatusPresence,
            [this](const StatusPresenceEvent& event) { CollectReceivedStatusPresence(event); });
    Observe(socket.On(), &SocketRtsEvents::ReceivedNotification,
            [this](const ServerNotification& notification) { Forget(OnNotificationReceived(notification)); });
    Observe(socket, &SocketClient::OnConnected, [this] { Forget(LoadQuietly()); });
    Observe(socket, &SocketClient::OnDisconnectedExpectedly, [this] { OnDisconnected(); });
    Observe(socket, &SocketClient::OnDisconnectedUnexpectedly, [this] { OnDisconnected(); });
}

Task<bool> FriendsRepository::Load(std::stop_token token) {
    // If the wait ends without success, loading still goes on when the account has been completed
    // by then.
    if (!co_await _account.AwaitCompleted(token) && !_account.IsCompleted()) {
        co_return false;
    }
    FriendList list;
    try {
        list = co_await _onlineService.Try(
            [](RtsClient& client, std::stop_token attempt) {
                return client.ListFriends({}, FriendsListLimit, attempt);
            },
            token);
    } catch (const std::exception&) {
        Log::Error(Format("Could not load friends: {0}", CurrentError()), this);
        co_return false;
    }
    // This stands outside the try block, so an error in following reaches the caller. The entries
    // have been replaced by that time.
    co_await Rebuild(std::move(list));
    co_return true;
}

// Load handles a failed list request itself, so what is caught here stems from the wait for the
// account or from following.
Task<> FriendsRepository::LoadQuietly() {
    try {
        co_await Load();
    } catch (const NoInternetException&) {
        // The next connection loads again.
    }
}

Task<> FriendsRepository::Rebuild(FriendList list) {
    // This also destroys each entry's ChatWatch, which cuts the old chat connections before the
    // new entries make theirs.
    _entries.clear();
    for (const ServerFriend& record : list.Friends) {
        CreateListItem(Accounts::ProfileOf(record.User), RelationshipStatus(record.State));
    }
    // Only mutual friends are followed: with 3 friends and 2 open requests, 3 ids go out.
    co_await Follow(ListFriends());

    // Open requests count as related too, so Cleanup leaves their chats alone.
    QStringList related;
    for (const Entry& entry : _entries) {
        related << entry.Related->NakamaId();
    }
    _chats.Cleanup(related, ChatType::Friend);
    emit OnListChanged();
}

Task<bool> FriendsRepository::InviteOrAccept(UserPtr user) {
    // Stops a second request to someone already asked. A user who has asked the player passes, and
    // the add then accepts.
    if (IsInvitee(*user)) {
        co_return false;
    }
    try {
        co_await _onlineService.Try([id = user->NakamaId()](RtsClient& client, std::stop_token token) {
            return client.AddFriend({id}, {}, token);
        });
    } catch (const std::exception&) {
        Log::Error(Format("Could not invite user (nakama id: {0}, fruid: {1}): {2}", user->NakamaId(),
                          user->Fruid(), CurrentError()),
                   this);
        co_return false;
    }
    // Only a request that the user had sent makes the add a friendship. A cached entry alone is no proof of
    // one: it may be a blocked user, or a former friend whom a reload has dropped.
    Forget(AddFriendByUser(user, IsInviter(*user) || IsFriend(*user) ? Mutual : RequestSent));
    emit OnListChanged();
    co_return true;
}

Task<bool> FriendsRepository::RemoveOrDecline(UserPtr user) {
    // The user passed in may be found by either id, so the work goes on with the list's own entry.
    // This pointer keeps it alive after it has left the list.
    const FriendPtr entry = ToRelated(*user);
    if (!entry) {
        co_return false;
    }
    try {
        co_await _onlineService.Try([id = entry->NakamaId()](SocketClient& socket, RtsClient& client,
                                                             ApiClient&, std::stop_token token) {
            return RemoveAndUnfollow(socket, client, id, token);
        });
    } catch (const std::exception&) {
        Log::Error(Format("Could not remove friend (nakama id: {0}, fruid: {1}): {2}", entry->NakamaId(),
                          entry->Fruid(), CurrentError()),
                   this);
        co_return false;
    }
    // The entry goes first, so its chat connections have ended before the chat is left, and
    // listeners to the signals below see a list without it.
    RemoveListItem(entry);
    Forget(_chats.LeaveChat(entry->NakamaId()));
    _users.Remove(*entry);
    emit OnFriendRemoved(entry);
    emit OnListChanged();
    co_return true;
}

FriendPtr FriendsRepository::FindByFruid(const QString& fruid) const {
    return FindBy(&User::Fruid, fruid);
}

// The getter is a parameter, so one search serves both the Fruid and the NakamaId.
FriendPtr FriendsRepository::FindBy(const QString& (User::*idOf)() const, const QString& id) const {
    const auto found =
        std::ranges::find(_entries, id, [&](const Entry& entry) { return (*entry.Related.*idOf)(); });
    return found == _entries.end() ? nullptr : found->Related;
}

// The Fruid is tried first. A user whose Fruid matches no entry can still be found by the
// NakamaId.
FriendPtr FriendsRepository::ToRelated(const User& user) const {
    const FriendPtr entry = FindByFruid(user.Fruid());
    return entry ? entry : FindBy(&User::NakamaId, user.NakamaId());
}

bool FriendsRepository::Is(const User& user, RelationshipStatus relationship) const {
    const FriendPtr entry = ToRelated(user);
    return entry && entry->Relationship() == relationship;
}

// The result is a separate list that shares the Friend objects, so it stays usable if the entries
// change, for instance while Follow waits.
std::vector<FriendPtr> FriendsRepository::ListWith(RelationshipStatus relationship) const {
    std::vector<FriendPtr> list;
    for (const Entry& entry : _entries) {
        if (entry.Related->Relationship() == relationship) {
            list.push_back(entry.Related);
        }
    }
    return list;
}

FriendPtr FriendsRepository::CreateListItem(const UserProfileDto& profile, RelationshipStatus relationship) {
    FriendAdditionalData data;
    data.Relationship = relationship;
    data.Link = &_link;
    const FriendPtr entry = _users.FromRawData<Friend>(profile, {}, &data);
    // An entry with the same Fruid is replaced, not doubled. When a request becomes a friendship,
    // the user moves to the end of the list and gets a new ChatWatch.
    RemoveListItem(entry);
    _entries.push_back({entry});
    if (entry->IsFriend()) {
        // The ChatWatch lives on the heap, so its address holds even when the vector moves its
        // entries.
        Forget(WatchChat(entry, _entries.back().ChatWatch.get()));
    }
    return entry;
}

void FriendsRepository::RemoveListItem(const FriendPtr& entry) {
    std::erase_if(_entries, [&](const Entry& each) { return each.Related->Fruid() == entry->Fruid(); });
}

Task<> FriendsRepository::AddFriendByUser(UserPtr user, RelationshipStatus relationship) {
    const Accounts::Profile& profile = user->Profile;
    // The user's present profile is packed like a server record, so that an addition takes the
    // same path as a loaded friend.
    const FriendPtr entry = CreateListItem({user->Fruid(), user->NakamaId(), profile.Name(),
                                            profile.AvatarId(), profile.CountryCode(), profile.Vip()},
                                           relationship);
    if (entry->IsFriend()) {
        co_await Follow({entry});
    }
    emit OnFriendAdded(entry);
}

Task<> FriendsRepository::WatchChat(FriendPtr entry, QPointer<QObject> watch) {
    const ChatPtr chat = co_await _chats.JoinChat(entry->NakamaId(), ChatType::Friend);
    // The entry may be dropped during the join. Its ChatWatch is then gone and the QPointer reads
    // null, so nothing gets connected for it.
    if (!chat || !watch) {
        co_return;
    }
    // The chat is captured by reference, since the connections belong to it and end with it. A
    // shared pointer held in them would keep the chat alive through its own connections.
    const auto update = [this, entry, &chat = *chat] {
        entry->HasNewMessage = chat.UnreadMessagesCount() > 0;
        emit OnListChanged();
    };
    connect(chat.get(), &Chat::OnMessageReceived, watch, update);
    connect(chat.get(), &Chat::OnChatActivated, watch, update);
    // The chat is joined from the stored list, and may have heard something before the friends were loaded.
    if (entry->HasNewMessage != (chat->UnreadMessagesCount() > 0)) {
        update();
    }
}

Task<> FriendsRepository::Follow(std::vector<FriendPtr> friends) {
    TextList ids;
    for (const FriendPtr& entry : friends) {
        ids.push_back(entry->NakamaId());
    }
    for (auto first = ids.begin(); first != ids.end();) {
        // The step stops at the end of the list: 600 ids go out as 250, 250 and 100.
        const auto last = std::ranges::next(first, FollowedAtOnce, ids.end());
        // The exchange gives the batch its old start and moves first on to last, which is why the
        // loop has no step of its own.
        const StatusReply online =
            co_await _onlineService.Try([batch = TextList(std::exchange(first, last), last)](
                                            SocketClient& socket, std::stop_token token) {
                return socket.FollowUsersAsync(batch, {}, token);
            });
        // Friends who are missing from the reply keep the status they had.
        for (const UserPresence& presence : online.Presences) {
            SetStatus(presence.UserId, StatusOf(presence));
        }
    }
}

void FriendsRepository::SetStatus(const QString& nakamaId, OnlineStatus status) {
    // A presence of someone without an entry, such as a friend just removed, is ignored.
    if (const FriendPtr entry = FindBy(&User::NakamaId, nakamaId)) {
        entry->SetStatus(status);
    }
}

void FriendsRepository::CollectReceivedStatusPresence(const StatusPresenceEvent& event) {
    // Leaves are handled before joins, so a user who is in both ends up online and not offline.
    for (const UserPresence& presence : event.Leaves) {
        SetStatus(presence.UserId, OnlineStatus::Offline);
    }
    for (const UserPresence& presence : event.Joins) {
        SetStatus(presence.UserId, StatusOf(presence));
    }
    emit OnListChanged();
}

// The notification is taken by value, because the coroutine may still need it after the event that
// delivered it is over.
Task<> FriendsRepository::OnNotificationReceived(ServerNotification notification) {
    if (notification.SenderId.isEmpty()) {
        co_return;
    }
    const bool isAcceptance = notification.Code == NotificationCode::FriendInviteAccepted;
    if (isAcceptance || notification.Code == NotificationCode::FriendInvite) {
        if (const UserPtr sender = co_await _users.GetByNakamaId(notification.SenderId)) {
            // A repeated request from someone who has asked before stays a request: only the player's own
            // request, or the player's acceptance, makes a friendship.
            const bool isMutual = isAcceptance || IsInvitee(*sender) || IsFriend(*sender);
            Forget(AddFriendByUser(sender, isMutual ? Mutual : RequestReceived));
        }
    }
    // Also raised for codes that change no entry, as long as the notification has a sender.
    emit OnListChanged();
}

// Each friend whose status changes signals it separately. The list's signal comes once, when all
// are offline.
void FriendsRepository::OnDisconnected() {
    for (const Entry& entry : _entries) {
        entry.Related->SetStatus(OnlineStatus::Offline);
    }
    emit OnListChanged();
}

} // namespace Chess::Social
