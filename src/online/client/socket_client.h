#pragma once

#include "online/client/socket/socket.h"
#include "online/protocol/chat_encoder.h"

namespace Chess::Online {

/// What to look for in the server's own matchmaker.
struct MatchmakerCriteria {
    QString Query;
    int MinCount = 0;
    int MaxCount = 0;
    TextMap StringProperties;
    std::map<std::string, double> NumericProperties;
    std::optional<int> CountMultiple;
};

/// The realtime connection as features use it, inside `Service::Try`.
///
/// A request connects first if need be. Its token is tested once, before anything is sent: if it has
/// stopped, the request fails with an error that is not a cancellation; stopping it later changes nothing.
class SocketClient : public ConnectionEvents, public LifetimeOwner {
public:
    SocketClient(Socket& socket, SocketRtsEvents& events);

    void Initialize(SessionResolver sessionResolver, SessionGetter sessionGetter);

    /// The server's events.
    SocketRtsEvents& On() const { return _events; }

    bool IsConnected() const { return _socket.IsConnected(); }
    Task<bool> Connect() { return _socket.Connect(); }
    void Disconnect() { _socket.Disconnect(); }
    Task<bool> CheckConnection() { return _socket.CheckConnection(); }
    /// Switches the keep-alive of the current connection; a new connection starts without it.
    void Ping(bool enable) { _socket.Ping(enable); }
    void DisconnectOnBackground() { _socket.DisconnectOnBackground(); }
    void ReconnectFromBackground() { _socket.ReconnectFromBackground(); }

    // Matches

    Task<JoinedMatch> CreateMatchAsync(QString name, std::stop_token token);
    Task<JoinedMatch> JoinMatchAsync(QString matchId, TextMap metadata, std::stop_token token);
    Task<> LeaveMatchAsync(QString matchId, std::stop_token token);
    /// Done once sent. No presences means everybody.
    Task<> SendMatchStateAsync(QString matchId, qint64 opCode, QByteArray state,
                               std::vector<UserPresence> presences, std::stop_token token);

    // Chat

    /// These two give the id of the channel.
    Task<QString> JoinChat(QString userId);
    Task<QString> JoinClanChat(QString clanId);
    Task<> SendChatMessage(QString channelId, QString message);
    Task<> LeaveChat(QString channelId) { return LeaveChatAsync(std::move(channelId), {}); }

    Task<JoinedChannel> JoinChatAsync(QString target, ChannelType type, bool persistence, bool hidden,
                                      std::stop_token token);
    Task<> LeaveChatAsync(QString channelId, std::stop_token token);
    Task<ChannelMessageAck> WriteChatMessageAsync(QString channelId, QString content, std::stop_token token);
    Task<ChannelMessageAck> UpdateChatMessageAsync(QString channelId, QString messageId, QString content,
                                                   std::stop_token token);
    Task<ChannelMessageAck> RemoveChatMessageAsync(QString channelId, QString messageId,
                                                   std::stop_token token);

    // Presence

    /// Publishes what the player is doing, without waiting. A failure is only logged.
    void SetOnlineStatus(OnlineSubstatus substatus);
    Task<> UnfollowUser(QString userId) { return UnfollowUsersAsync({std::move(userId)}, {}); }

    Task<StatusReply> FollowUsersAsync(TextList userIds, TextList usernames, std::stop_token token);
    Task<> UnfollowUsersAsync(TextList userIds, std::stop_token token);
    Task<> UpdateStatusAsync(QString status, std::stop_token token);

    Task<RpcMessage> RpcAsync(QString functionId, QString payload, std::stop_token token);

    // The server's matchmaker and its parties. The game has no use for their records, which stay JSON.

    Task<Json> AddMatchmakerAsync(MatchmakerCriteria criteria, std::stop_token token);
    Task<> RemoveMatchmakerAsync(QString ticket, std::stop_token token);
    /// Joins the match that `ReceivedMatchmakerMatched` announced.
    Task<JoinedMatch> JoinMatchAsync(Json matched, std::stop_token token);

    Task<Json> CreatePartyAsync(bool open, int maxSize, std::stop_token token);
    Task<> JoinPartyAsync(QString partyId, std::stop_token token);
    Task<> LeavePartyAsync(QString partyId, std::stop_token token);
    Task<> ClosePartyAsync(QString partyId, std::stop_token token);
    Task<Json> ListPartyJoinRequestsAsync(QString partyId, std::stop_token token);
    Task<> AcceptPartyMemberAsync(QString partyId, UserPresence member, std::stop_token token);
    Task<> PromotePartyMemberAsync(QString partyId, UserPresence member, std::stop_token token);
    Task<> RemovePartyMemberAsync(QString partyId, UserPresence member, std::stop_token token);
    Task<Json> AddMatchmakerPartyAsync(QString partyId, MatchmakerCriteria criteria, std::stop_token token);
    Task<> RemoveMatchmakerPartyAsync(QString partyId, QString ticket, std::stop_token token);
    Task<> SendPartyDataAsync(QString partyId, qint64 opCode, QByteArray data, std::stop_token token);

private:
    template <class Answer = void>
    Task<Answer> Request(const char* name, Json body, std::stop_token token);
    Task<> Send(const char* name, Json body, std::stop_token token);
    Task<> PublishStatus(QString status);

    Socket& _socket;
    SocketRtsEvents& _events;
};

} // namespace Chess::Online
