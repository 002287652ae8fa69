/*
 * Tells connections about the comings, goings and status texts of the friends they follow. One map
 * says which sessions are visible and with what status, the other which game ids each session
 * follows. Realtime's signals and the status frames change these maps, and TellFollowers sends the
 * resulting event to the sessions that follow the user. When a friendship ends, the following ends
 * on both sides.
 */
#include "backend/social/presence.h"

#include "backend/social/friendships.h"

namespace Chess::Backend {

using namespace Online;

namespace {

constexpr auto EventName = "status_presence_event";

// Names the user without a connection, for a computer player, who has none, and for a friend who
// is no longer followed.
UserPresence PlainPresenceOf(const User& user) {
    return {.UserId = user.GameId, .Username = user.Username};
}

} // namespace

Presence::Presence(Realtime& realtime, Friendships& friendships)
    : _realtime(realtime), _friendships(friendships) {
    realtime.On("status_follow", std::bind_front(&Presence::Follow, this));
    realtime.On("status_unfollow", std::bind_front(&Presence::Unfollow, this));
    realtime.On("status_update", std::bind_front(&Presence::Update, this));

    connect(&realtime, &Realtime::Connected, this, [this](Connection& connection) {
        if (connection.AppearsOnline) {
            // An entry makes the session visible, even with an empty status. Without one,
            // PresenceOf passes it over and its end isn't announced.
            _statusBySession.insert(connection.SessionId, {});
            TellFollowers(connection.GameId, {.Joins = {connection.ToPresence()}});
        }
    });
    connect(&realtime, &Realtime::Disconnected, this, &Presence::HandleDisconnected);
    connect(&friendships, &Friendships::Ended, this, [this](const User& first, const User& second) {
        EndFollowing(first, second);
        EndFollowing(second, first);
    });
}

Json Presence::Follow(Connection& sender, const Json& body) {
    StatusReply reply;
    for (const QString& gameId : body.at("user_ids").get<TextList>()) {
        // Ids that aren't friends are skipped without an error. A friend who is offline is
        // followed but missing from the reply, and is announced on arrival.
        if (const auto other = _friendships.FindFriend(sender.UserId, gameId)) {
            _followedBySession[sender.SessionId].insert(gameId);
            if (const auto presence = other->IsComputer ? PlainPresenceOf(*other) : PresenceOf(other->Id)) {
                reply.Presences.push_back(*presence);
            }
        }
    }
    return Frame("status", reply);
}

Json Presence::Unfollow(Connection& sender, const Json& body) {
    for (const QString& gameId : body.at("user_ids").get<TextList>()) {
        _followedBySession[sender.SessionId].remove(gameId);
    }
    return {};
}

Json Presence::Update(Connection& sender, const Json& body) {
    const QString status = Limited(body.at("status").get<QString>(), MaxStatusLength);
    // This also makes a connection visible that didn't appear online when it connected.
    _statusBySession.insert(sender.SessionId, status);
    TellFollowers(sender.GameId, {.Joins = {sender.ToPresence(status)}});
    return {};
}

void Presence::HandleDisconnected(const Connection& connection) {
    _followedBySession.remove(connection.SessionId);
    // Removed before PresenceOf is asked, so that the closing session can't be taken for one that
    // remains.
    if (_statusBySession.remove(connection.SessionId)) {
        StatusPresenceEvent event{.Leaves = {connection.ToPresence()}};
        // If the user has another visible connection, the same event reports one session leaving
        // and the other joining, so followers don't take the user for offline.
        if (const auto remaining = PresenceOf(connection.UserId)) {
            event.Joins = {*remaining};
        }
        TellFollowers(connection.GameId, event);
    }
}

void Presence::EndFollowing(const User& follower, const User& followed) {
    for (Connection* connection : _realtime.ConnectionsOf(follower.Id)) {
        // Only a session that did follow the user is told, and it sees them leave even though they
        // may still be online.
        if (_followedBySession[connection->SessionId].remove(followed.GameId)) {
            connection->Send(Frame(EventName, StatusPresenceEvent{.Leaves = {PlainPresenceOf(followed)}}));
        }
    }
}

std::optional<UserPresence> Presence::PresenceOf(const QString& userId) const {
    for (const Connection* connection : _realtime.ConnectionsOf(userId)) {
        // The first visible connection wins, so the choice depends on the order in which
        // ConnectionsOf lists them.
        if (_statusBySession.contains(connection->SessionId)) {
            return connection->ToPresence(_statusBySession[connection->SessionId]);
        }
    }
    return std::nullopt;
}

void Presence::TellFollowers(const QString& gameId, const StatusPresenceEvent& event) const {
    for (const auto& [sessionId, followed] : _followedBySession.asKeyValueRange()) {
        if (Connection* follower = followed.contains(gameId) ? _realtime.Find(sessionId) : nullptr) {
            follower->Send(Frame(EventName, event));
        }
    }
}

} // namespace Chess::Backend
