#pragma once

#include "backend/game_server/realtime.h"

#include <QSet>

namespace Chess::Backend {

/// A conversation as one of its members names it.
struct Channel {
    Online::ChannelType Type;
    /// The other user's game id, or the group's id.
    QString Target;
};

/// Stored chats, between two users or in a group. Only a channel's members join, read or write it, and
/// that is asked anew each time: whoever stops being one hears no more of it.
class Channels : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxContentLength = 4000;
    static constexpr int MessagesKeptPerChannel = 200;

    using Membership = std::function<bool(const QString& userId, const QString& target)>;

    Channels(Realtime& realtime, GameApi& api, Users& users, Database& database, Clock& clock);

    /// Says who the members of a type of channel are. Without it, there are none.
    void Admit(Online::ChannelType type, Membership isMember) { _memberships[type] = std::move(isMember); }

    /// Stores a message in the sender's name and sends it to the members who have joined, with no test of
    /// the sender. An event of a group is a message with another code than 0.
    Online::ChannelMessage Post(const Channel& channel, const User& sender, int code,
                                const QString& content = "{}");

    /// For a group that is no more.
    void DeleteGroup(const QString& groupId);

signals:
    /// A member has sent a message.
    void Written(const Channel& channel, const User& sender);

private:
    Json Join(Connection& sender, const Json& body);
    Json Leave(Connection& sender, const Json& body);
    Json Write(Connection& sender, const Json& body);
    Json List(const User& caller, const Request& request);

    /// None unless the user is a member of the channel with that id.
    std::optional<Channel> AsMember(const QString& channelId, const QString& userId,
                                    const QString& gameId) const;
    void Deliver(const Online::ChannelMessage& message);

    Realtime& _realtime;
    Users& _users;
    Database& _database;
    Clock& _clock;
    std::map<Online::ChannelType, Membership> _memberships;
    QHash<QString, QSet<QString>> _joinedBySession;
};

} // namespace Chess::Backend
