/*
 * Stores chat messages and passes them on to the connections that have joined their channel.
 * Socket frames reach Join, Leave and Write, and the HTTP route reaches List; a player's message
 * goes from Write to Post, which saves it, trims the channel and calls Deliver. Who belongs to a
 * channel is decided by the predicates registered with Admit, which AsMember consults. The joined
 * channels are held in memory by session id and vanish with the session, while the messages stay
 * in the database.
 */
#include "backend/social/channels.h"

#include "backend/identity/secrets.h"
#include "backend/times.h"

namespace Chess::Backend {

using Online::ChannelType;

namespace {

constexpr int DefaultPageSize = 10;
constexpr int MaxPageSize = 100;
constexpr int WrittenByPlayer = 0;

/// "group.ID", or "direct.A.B" with the two game ids in order, so that both users come to the same.
QString IdOf(const Channel& channel, const QString& ownGameId) {
    if (channel.Type == ChannelType::Group) {
        return "group." + channel.Target;
    }
    // With the ids "bob" and "amy", either user gets "direct.amy.bob". Every type but Group ends
    // up here, which is why Join compares the types afterwards.
    const auto [first, second] = std::minmax(channel.Target, ownGameId);
    return "direct." + first + "." + second;
}

Refusal InvalidTarget() {
    return {Code::InvalidArgument, Online::SocketErrorText::InvalidChannelTarget};
}

} // namespace

Channels::Channels(Realtime& realtime, GameApi& api, Users& users, Database& database, Clock& clock)
    : _realtime(realtime), _users(users), _database(database), _clock(clock) {
    // Database counts the statements it has run for a feature, so a change to this table must be a
    // new statement at the end of the list. An edited one wouldn't run again where it has run
    // already.
    _database.Define("channels",
                     {R"(CREATE TABLE channel_messages (
                                         channel_id TEXT NOT NULL,
                                         sender_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                         message TEXT NOT NULL))",
                      "CREATE INDEX channel_messages_by_channel ON channel_messages (channel_id)"});

    realtime.On("channel_join", std::bind_front(&Channels::Join, this));
    realtime.On("channel_leave", std::bind_front(&Channels::Leave, this));
    realtime.On("channel_message_send", std::bind_front(&Channels::Write, this));
    api.Add(Method::Get, "/v2/channel/{channel}", std::bind_front(&Channels::List, this));
    connect(&realtime, &Realtime::Disconnected, this,
            [this](const Connection& connection) { _joinedBySession.remove(connection.SessionId); });
}

Online::ChannelMessage Channels::Post(const Channel& channel, const User& sender, int code,
                                      const QString& content) {
    const Online::ChannelMessage message{.ChannelId = IdOf(channel, sender.GameId),
                                         .MessageId = NewUuid(),
                                         .Code = code,
                                         .SenderId = sender.GameId,
                                         .Username = sender.Username,
                                         .Content = content,
                                         .CreateTime = Rfc3339(_clock.UtcNow())};
    // The row holds the sender's internal id, which the foreign key needs, while the JSON that
    // clients get carries the game id.
    _database.Execute("INSERT INTO channel_messages VALUES (?, ?, ?)", message.ChannelId, sender.Id,
                      Json(message));
    // The subquery skips the newest 200 rows and names the rest: with 201 messages, the oldest one
    // goes. SQLite takes an OFFSET only after a LIMIT, and -1 means no limit.
    _database.Execute(R"(DELETE FROM channel_messages WHERE rowid IN (
                             SELECT rowid FROM channel_messages WHERE channel_id = ?
                             ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                      message.ChannelId, MessagesKeptPerChannel);
    Deliver(message);
    return message;
}

void Channels::DeleteGroup(const QString& groupId) {
    // A group's id doesn't depend on who asks, so the own game id may be empty here.
    _database.Execute("DELETE FROM channel_messages WHERE channel_id = ?",
                      IdOf({ChannelType::Group, groupId}, {}));
}

Json Channels::Join(Connection& sender, const Json& body) {
    const auto request = body.get<Online::ChannelJoinRequest>();
    const QString id = IdOf({request.Type, request.Target}, sender.GameId);
    const auto channel = AsMember(id, sender.UserId, sender.GameId);
    // For a type that is neither a group nor a direct message, IdOf still builds a direct id, and
    // AsMember would answer for that one. Comparing the types refuses such a request.
    if (!channel || channel->Type != request.Type) {
        throw InvalidTarget();
    }
    _joinedBySession[sender.SessionId].insert(id);
    return Frame("channel", Online::JoinedChannel{.Id = id, .Self = sender.ToPresence()});
}

Json Channels::Leave(Connection& sender, const Json& body) {
    _joinedBySession[sender.SessionId].remove(body.at("channel_id").get<QString>());
    return {};
}

Json Channels::Write(Connection& sender, const Json& body) {
    const auto request = body.get<Online::ChannelMessageRequest>();
    const auto channel = AsMember(request.ChannelId, sender.UserId, sender.GameId);
    if (!channel) {
        throw InvalidTarget();
    }
    // Parsed only as a test that the content is a JSON object; the result is dropped and the text
    // is stored as it came.
    ParseObject(Limited(request.Content, MaxContentLength).toUtf8());

    // A message written just after a reconnection may overtake the join, and still needs its echo.
    _joinedBySession[sender.SessionId].insert(request.ChannelId);
    const User writer = _users.Get(sender.UserId);
    // Post delivers before it returns, so the sender's own copy is sent before the acknowledgement
    // is.
    const auto message = Post(*channel, writer, WrittenByPlayer, request.Content);
    emit Written(*channel, writer);
    return Frame("channel_message_ack", Online::ChannelMessageAck{message.ChannelId, message.MessageId,
                                                                  message.Code, message.CreateTime});
}

Json Channels::List(const User& caller, const Request& request) {
    const QString id = request.Path("channel");
    if (!AsMember(id, caller.Id, caller.GameId)) {
        throw Refusal(Code::PermissionDenied, "Only its members read a channel.");
    }
    Online::ChannelMessageList newestFirst;
    // Row ids grow with each insertion, so they give the order of writing without a column for the
    // time.
    for (const Row& row : _database.Select(
             "SELECT message FROM channel_messages WHERE channel_id = ? ORDER BY rowid DESC LIMIT ?", id,
             request.QueryCount("limit", DefaultPageSize, MaxPageSize))) {
        newestFirst.Messages.push_back(row.Document("message").get<Online::ChannelMessage>());
    }
    return newestFirst;
}

std::optional<Channel> Channels::AsMember(const QString& channelId, const QString& userId,
                                          const QString& gameId) const {
    const QStringList parts = channelId.split('.');
    // The id comes from the client, so this is only a guess at its meaning: two parts make a
    // group, anything else a direct channel whose target is the part that isn't the user. Missing
    // parts become empty text.
    const Channel channel = parts.size() == 2 ? Channel{ChannelType::Group, parts[1]}
                                              : Channel{ChannelType::DirectMessage,
                                                        parts.value(parts.value(1) == gameId ? 2 : 1)};
    const auto isMember = _memberships.find(channel.Type);
    // Building the id again from the guess proves it. For user "cat", "direct.amy.bob" gives the
    // target "amy" and then "direct.amy.cat", which differs, so an outsider is turned away before
    // the predicate is asked. Wrong prefixes and ids in the wrong order fail in the same way.
    const bool isAdmitted = IdOf(channel, gameId) == channelId && isMember != _memberships.end() &&
                            isMember->second(userId, channel.Target);
    return isAdmitted ? std::optional(channel) : std::nullopt;
}

void Channels::Deliver(const Online::ChannelMessage& message) {
    for (const auto& [sessionId, joined] : _joinedBySession.asKeyValueRange()) {
        Connection* listener = joined.contains(message.ChannelId) ? _realtime.Find(sessionId) : nullptr;
        // A session stays in the joined set when its user loses membership, so the test here is
        // what stops further messages to it.
        if (listener && AsMember(message.ChannelId, listener->UserId, listener->GameId)) {
            listener->Send(Frame("channel_message", message));
        }
    }
}

} // namespace Chess::Backend
