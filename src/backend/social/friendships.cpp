/*
 * Keeps the relationships between users as directed rows, where the row (A, B) says how A stands
 * to B. Requests to "/v2/friend" pass through ChangeEach to Add, Remove or Block, and an
 * invitation link leads through BefriendByLink to Accept, which makes both rows Mutual. Other
 * features depend on the result: direct channels admit only mutual friends, and the Ended signal
 * tells listeners that a friendship is over. Requests to computer players are answered by a timer
 * rather than by a call.
 */
#include "backend/social/friendships.h"

#include "backend/game_server/notifications.h"
#include "backend/services/push.h"
#include "backend/services/short_links.h"
#include "backend/social/channels.h"
#include "online/protocol/rpc_records.h"
#include "runtime/errors.h"

namespace Chess::Backend {

using namespace Online;

namespace {

/// The game's invitation: its web page, with the sharer's game id in the query.
bool IsInvitationOf(const QUrl& link, const User& sharer) {
    // QUrlQuery leaves a plus sign as it is, though web forms write a space that way. Replacing it
    // first lets "a+b" be read as "a b"; a real plus arrives as "%2B" and isn't touched.
    const QUrlQuery query(link.query(QUrl::FullyEncoded).replace('+', "%20"));
    return link.path() == "/game" && query.queryItemValue("user_id", QUrl::FullyDecoded) == sharer.GameId;
}

} // namespace

Friendships::Friendships(GameApi& api, Users& users, Database& database, Realtime& realtime,
                         Notifications& notifications, Channels& channels, Push& push, ShortLinks& links,
                         Clock& clock)
    : _users(users), _database(database), _realtime(realtime), _notifications(notifications), _links(links),
      _clock(clock) {
    _database.Define("friendships", {R"(CREATE TABLE friendships (
                                            user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                            other_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                            status INTEGER NOT NULL, PRIMARY KEY (user_id, other_id)))"});

    api.Add(Method::Get, "/v2/friend", std::bind_front(&Friendships::List, this));
    api.Add(Method::Post, "/v2/friend", std::bind_front(&Friendships::ChangeEach, this, &Friendships::Add));
    api.Add(Method::Delete, "/v2/friend",
            std::bind_front(&Friendships::ChangeEach, this, &Friendships::Remove));
    api.Add(Method::Post, "/v2/friend/block",
            std::bind_front(&Friendships::ChangeEach, this, &Friendships::Block));
    api.AddRpc(Rpcid::AddFriendViaLink, [this](const User& caller, const Json& payload) {
        BefriendByLink(caller, _users.GetByGameId(payload.get<AddFriendViaLinkPayload>().StrangerId));
        return Json::object();
    });

    // The channel asks this again for each join, message and delivery, so a friendship that ends
    // closes the direct channel at once, with nothing to undo there.
    channels.Admit(ChannelType::DirectMessage, [this](const QString& userId, const QString& target) {
        return FindFriend(userId, target).has_value();
    });
    connect(&channels, &Channels::Written, this, [this, &push](const Channel& channel, const User& sender) {
        const auto reader =
            channel.Type == ChannelType::DirectMessage ? FindFriend(sender.Id, channel.Target) : std::nullopt;
        // A reader who is online gets no push, whether or not they have joined the channel.
        if (reader && !_realtime.IsOnline(reader->Id)) {
            push.Send(reader->Id, PushNotificationTypes::FriendsChatMessage, SenderData(sender));
        }
    });

    // Requests that the last run left open.
    LetComputersAnswerSoon();
}

std::optional<User> Friendships::FindFriend(const QString& userId, const QString& friendGameId) const {
    const auto other = _users.FindByGameId(friendGameId);
    // One row is enough to look at, because Accept writes Mutual to both and Remove takes it from
    // both.
    return other && StatusOf(userId, other->Id) == Status::Mutual ? other : std::nullopt;
}

Json Friendships::List(const User& caller, const Request& request) const {
    FriendList list;
    // Open requests and the caller's own blocks are listed too, told apart by the status. A block
    // by the other user doesn't show, since it stands in that user's row.
    for (const Row& row :
         _database.Select(R"(SELECT users.*, status FROM friendships JOIN users ON id = other_id
                                              WHERE user_id = ? ORDER BY friendships.rowid LIMIT ?)",
                          caller.Id, request.QueryCount("limit", MaxListed, MaxListed))) {
        const User other = Users::FromRow(row);
        list.Friends.push_back({other.ToServerUser(_realtime.IsOnline(other.Id)), row.Int("status")});
    }
    return list;
}

Json Friendships::ChangeEach(Change change, const User& caller, const Request& request) {
    // All the names are looked up before the first change is made. A user named twice does no
    // harm: after the first Add, the second finds RequestReceived in the other's row and does
    // nothing.
    std::vector<std::optional<User>> others;
    for (const QString& id : request.QueryList("ids")) {
        others.push_back(_users.FindByGameId(id));
    }
    for (const QString& name : request.QueryList("usernames")) {
        others.push_back(_users.FindByUsername(name));
    }
    for (const auto& other : others) {
        if (other) {
            Require(other->Id != caller.Id, "Nobody is their own friend.");
            (this->*change)(caller, *other);
        } else if (change != &Friendships::Remove) {
            throw Refusal(Code::NotFound, "There is no such user.");
        }
    }
    return Json::object();
}

void Friendships::Add(const User& caller, const User& other) {
    // The other user's row decides. If they have asked already, the two requests meet and become a
    // friendship. If they have blocked the caller, are friends or still have the request, nothing
    // happens and the caller isn't told why.
    const auto theirs = StatusOf(other.Id, caller.Id);
    if (theirs == Status::RequestSent) {
        Accept(caller, other);
    } else if (!theirs) {
        SetStatus(caller, other, Status::RequestSent);
        SetStatus(other, caller, Status::RequestReceived);
        Notify(other, NotificationCode::FriendInvite, caller);
        LetComputersAnswerSoon();
    }
}

void Friendships::Remove(const User& caller, const User& other) {
    // Read before the rows go, since afterwards there is no telling whether a friendship has ended
    // or just a request.
    const bool wereFriends = StatusOf(caller.Id, other.Id) == Status::Mutual;
    _database.Execute("DELETE FROM friendships WHERE user_id = ? AND other_id = ?", caller.Id, other.Id);
    // The other user's block survives, or the blocked user could lift it by removing the one who
    // blocked them.
    _database.Execute("DELETE FROM friendships WHERE user_id = ? AND other_id = ? AND status != ?", other.Id,
                      caller.Id, Status::Blocked);
    if (wereFriends) {
        emit Ended(caller, other);
    }
}

void Friendships::Block(const User& caller, const User& other) {
    // Removing first clears the other's row and reports the end of a friendship. The block is then
    // written in the caller's row alone.
    Remove(caller, other);
    SetStatus(caller, other, Status::Blocked);
}

void Friendships::BefriendByLink(const User& caller, const User& sharer) {
    // Holds its own copy of the sharer, because the queued call below runs after this method has
    // returned.
    const auto isInvitation = [sharer](const QUrl& link) { return IsInvitationOf(link, sharer); };
    if (sharer.Id == caller.Id) {
        // The sharer's game has opened the invitation, and that opening would wait for any stranger. The
        // refusal takes back what the request wrote, so it is spent after it.
        QMetaObject::invokeMethod(
            this,
            [this, isInvitation, sharerId = sharer.Id] {
                CallAndReport(
                    [&] { _database.Atomically([&] { _links.TakeOpening(sharerId, isInvitation); }); });
            },
            Qt::QueuedConnection);
    }
    const auto theirs = StatusOf(sharer.Id, caller.Id);
    Require(sharer.Id != caller.Id && theirs != Status::Blocked, "This invitation can't be taken up.");
    // Returning here, before TakeOpening, leaves the opening unspent when the two are friends
    // already.
    if (theirs == Status::Mutual) {
        return;
    }
    if (!_links.TakeOpening(sharer.Id, isInvitation)) {
        throw Refusal(Code::PermissionDenied, "Only an invitation link that its owner shared makes friends.");
    }
    Accept(caller, sharer);
}

void Friendships::Accept(const User& accepter, const User& asker) {
    // Both rows change together, as FindFriend relies on either of them. SetStatus overwrites what
    // was there, so the accepter's own earlier block ends here as well.
    SetStatus(accepter, asker, Status::Mutual);
    SetStatus(asker, accepter, Status::Mutual);
    Notify(asker, NotificationCode::FriendInviteAccepted, accepter);
}

void Friendships::LetComputersAnswerSoon() {
    const auto acceptAll = [this] {
        // The computer player is the row's user_id and so the accepter; other_id is the user who
        // asked. Requests to human players aren't selected, so it does no harm that Add starts the
        // timer for them too.
        for (const Row& row :
             _database.Select(R"(SELECT users.*, other_id FROM friendships JOIN users ON id = user_id
                                                  WHERE status = ? AND is_computer)",
                              Status::RequestReceived)) {
            Accept(Users::FromRow(row), _users.Get(row.Text("other_id")));
        }
    };
    // One timer serves all open requests. If it was started by a request at 0 s, another made at
    // 1.5 s is also answered at 2 s, after only half a second.
    if (!_computerAnswers.IsActive()) {
        _computerAnswers = _clock.After(ComputerAnswerTime, [=, this] { _database.Atomically(acceptAll); });
    }
}

// Not kept for later: the list that a game loads on connecting tells more, and is never out of date.
void Friendships::Notify(const User& receiver, int code, const User& sender) {
    _notifications.Send(receiver.Id, {.Code = code, .Subject = "Friends", .SenderGameId = sender.GameId});
}

auto Friendships::StatusOf(const QString& userId, const QString& otherId) const -> std::optional<Status> {
    const auto row = _database.SelectOne("SELECT status FROM friendships WHERE user_id = ? AND other_id = ?",
                                         userId, otherId);
    return row ? std::optional(Status(row->Int("status"))) : std::nullopt;
}

void Friendships::SetStatus(const User& user, const User& other, Status status) {
    // An upsert keeps the row and its rowid, so a friend holds their place in List, which sorts by
    // it. REPLACE would delete the row and insert a new one at the end.
    _database.Execute(
        "INSERT INTO friendships VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET status = excluded.status",
        user.Id, other.Id, status);
}

// Also used for the push message of a game invitation. The first two keys both carry the internal
// id, and the third the game id.
TextMap SenderData(const User& sender) {
    return {{"sender_id", sender.Id}, {"sender_fruid", sender.Id}, {"sender_nakama_id", sender.GameId}};
}

} // namespace Chess::Backend
