#pragma once

#include "backend/game_server/game_api.h"
#include "online/protocol/social_records.h"
#include "runtime/clock.h"

namespace Chess::Backend {

class Channels;
class Notifications;
class Push;
class Realtime;
class ShortLinks;

/// "/v2/friend": who has asked, befriended or blocked whom. Friends share a direct channel.
class Friendships : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxListed = 1000;
    /// How long a computer player takes to accept a request or a challenge.
    static constexpr Duration ComputerAnswerTime = 2s;

    Friendships(GameApi& api, Users& users, Database& database, Realtime& realtime,
                Notifications& notifications, Channels& channels, Push& push, ShortLinks& links,
                Clock& clock);

    /// The user with that game id, if they are a friend.
    std::optional<User> FindFriend(const QString& userId, const QString& friendGameId) const;

signals:
    /// The two are friends no more.
    void Ended(const User& first, const User& second);

private:
    using Status = Online::RelationshipStatus;
    using Change = void (Friendships::*)(const User& caller, const User& other);

    Json List(const User& caller, const Request& request) const;
    Json ChangeEach(Change change, const User& caller, const Request& request);
    void Add(const User& caller, const User& other);
    void Remove(const User& caller, const User& other);
    void Block(const User& caller, const User& other);
    /// Game ids are public, so the caller must have opened an invitation link that the sharer made.
    void BefriendByLink(const User& caller, const User& sharer);

    void Accept(const User& accepter, const User& asker);
    void LetComputersAnswerSoon();
    void Notify(const User& receiver, int code, const User& sender);
    std::optional<Status> StatusOf(const QString& userId, const QString& otherId) const;
    void SetStatus(const User& user, const User& other, Status status);

    Users& _users;
    Database& _database;
    Realtime& _realtime;
    Notifications& _notifications;
    ShortLinks& _links;
    Clock& _clock;
    Timer _computerAnswers;
};

/// What a push message from a friend says of its sender.
Online::TextMap SenderData(const User& sender);

} // namespace Chess::Backend
