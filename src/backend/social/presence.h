#pragma once

#include "backend/game_server/realtime.h"

#include <QSet>

namespace Chess::Backend {

class Friendships;

/// Tells a connection when the friends that it follows come, go or change their status.
/// A computer player is always there.
class Presence : public QObject {
public:
    static constexpr int MaxStatusLength = 2048;

    Presence(Realtime& realtime, Friendships& friendships);

private:
    Json Follow(Connection& sender, const Json& body);
    Json Unfollow(Connection& sender, const Json& body);
    Json Update(Connection& sender, const Json& body);
    void HandleDisconnected(const Connection& connection);
    void EndFollowing(const User& follower, const User& followed);

    /// None for a user who is offline. Of several connections, the newest speaks for them.
    std::optional<Online::UserPresence> PresenceOf(const QString& userId) const;
    void TellFollowers(const QString& gameId, const Online::StatusPresenceEvent& event) const;

    Realtime& _realtime;
    Friendships& _friendships;
    QHash<QString, QString> _statusBySession;
    /// Game ids.
    QHash<QString, QSet<QString>> _followedBySession;
};

} // namespace Chess::Backend
