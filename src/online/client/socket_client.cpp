/*
 * Turns typed calls for matches, chat, presence, parties and matchmaking into named JSON messages
 * on one shared `Socket`. A call that expects an answer goes through `Request`, which tests the
 * token, waits for the reply and converts it to the caller's type. Match state and party data go
 * through `Send`, which awaits only the sending. The short chat and status calls build on the
 * `Async` ones and pass an empty token, which never reports a stop. Message names and JSON keys
 * form the protocol with the server, so they can't be renamed on this side alone.
 */
#include "online/client/socket_client.h"

#include "core/log/log.h"

namespace Chess::Online {
namespace {

// These name the two neighbouring `bool` arguments of `JoinChatAsync`. The second parameter there
// is `hidden`, which is why `Visible` is false.
constexpr bool Persistent = true;
constexpr bool Visible = false;

// Throws a plain `runtime_error`, so a handler for `OperationCanceledException` won't catch it.
void RefuseIfCanceled(const std::stop_token& token) {
    if (token.stop_requested()) {
        throw std::runtime_error("The request was withdrawn before it was sent");
    }
}

// Shared by `AddMatchmakerAsync` and `AddMatchmakerPartyAsync`, so a criterion added here reaches
// both messages. The four members of the initial list are written whatever they hold: an empty
// query or a count of 0 is still sent.
Json BodyOf(const MatchmakerCriteria& criteria) {
    Json body{{"query", criteria.Query},
              {"min_count", criteria.MinCount},
              {"max_count", criteria.MaxCount},
              {"numeric_properties", criteria.NumericProperties}};
    const Detail::RecordWriter add{body};
    add("string_properties", criteria.StringProperties);
    add("count_multiple", criteria.CountMultiple);
    return body;
}

} // namespace

SocketClient::SocketClient(Socket& socket, SocketRtsEvents& events) : _socket(socket), _events(events) {
    RepeatEventsOf(socket);
}

void SocketClient::Initialize(SessionResolver sessionResolver, SessionGetter sessionGetter) {
    _socket.Initialize(std::move(sessionResolver), std::move(sessionGetter));
}

// Body and token are taken by value because the wrappers below return the task without awaiting
// it, and their own locals are gone by the time it resumes. `name` is a bare pointer and must
// outlive the task, as the string literals used here do. The template is defined in this source
// file, so only code here can instantiate it.
template <class Answer>
Task<Answer> SocketClient::Request(const char* name, Json body, std::stop_token token) {
    RefuseIfCanceled(token);
    const Json answer = co_await _socket.Request(name, body);
    // With `void` the reply is still awaited and only its content is dropped. Leaving a match, for
    // example, completes after the server has answered, not just after the message went out.
    if constexpr (!std::is_void_v<Answer>) {
        co_return answer.get<Answer>();
    }
}

Task<> SocketClient::Send(const char* name, Json body, std::stop_token token) {
    RefuseIfCanceled(token);
    co_await _socket.Send(name, body);
}

Task<JoinedMatch> SocketClient::CreateMatchAsync(QString name, std::stop_token token) {
    return Request<JoinedMatch>("match_create", {{"name", name}}, token);
}

Task<JoinedMatch> SocketClient::JoinMatchAsync(QString matchId, TextMap metadata, std::stop_token token) {
    return Request<JoinedMatch>("match_join", MatchJoinRequest{matchId, metadata}, token);
}

Task<> SocketClient::LeaveMatchAsync(QString matchId, std::stop_token token) {
    return Request("match_leave", {{"match_id", matchId}}, token);
}

Task<> SocketClient::SendMatchStateAsync(QString matchId, qint64 opCode, QByteArray state,
                                         std::vector<UserPresence> presences, std::stop_token token) {
    Json body = MatchState{matchId, opCode, state};
    // The member is left out rather than sent as an empty list, so a message meant for everybody
    // names no receivers.
    if (!presences.empty()) {
        body["presences"] = presences;
    }
    return Send("match_data_send", body, token);
}

// The target here is the other user's id, while `JoinClanChat` passes the clan's id as a group.
// The id returned is that of the channel, which is what sending, editing and leaving take.
Task<QString> SocketClient::JoinChat(QString userId) {
    co_return (co_await JoinChatAsync(userId, ChannelType::DirectMessage, Persistent, Visible, {})).Id;
}

Task<QString> SocketClient::JoinClanChat(QString clanId) {
    co_return (co_await JoinChatAsync(clanId, ChannelType::Group, Persistent, Visible, {})).Id;
}

Task<> SocketClient::SendChatMessage(QString channelId, QString message) {
    // The plain text is encoded at this point. `WriteChatMessageAsync` and
    // `UpdateChatMessageAsync` send their content exactly as given, so a direct caller of those
    // has to encode it first.
    const auto ack = co_await WriteChatMessageAsync(channelId, ChatEncoder::EncodeNakamaMessage(message), {});
    // Reached only after the server has acknowledged the message; a failure goes to the caller
    // instead. The text itself stays out of the log.
    Log::Info(Format("Message send: {0} - {1}", ack.MessageId, ack.Code));
}

Task<JoinedChannel> SocketClient::JoinChatAsync(QString target, ChannelType type, bool persistence,
                                                bool hidden, std::stop_token token) {
    return Request<JoinedChannel>("channel_join", ChannelJoinRequest{target, type, persistence, hidden},
                                  token);
}

Task<> SocketClient::LeaveChatAsync(QString channelId, std::stop_token token) {
    return Request("channel_leave", {{"channel_id", channelId}}, token);
}

Task<ChannelMessageAck> SocketClient::WriteChatMessageAsync(QString channelId, QString content,
                                                            std::stop_token token) {
    return Request<ChannelMessageAck>("channel_message_send", ChannelMessageRequest{channelId, content},
                                      token);
}

Task<ChannelMessageAck> SocketClient::UpdateChatMessageAsync(QString channelId, QString messageId,
                                                             QString content, std::stop_token token) {
    return Request<ChannelMessageAck>(
        "channel_message_update",
        {{"channel_id", channelId}, {"message_id", messageId}, {"content", content}}, token);
}

Task<ChannelMessageAck> SocketClient::RemoveChatMessageAsync(QString channelId, QString messageId,
                                                             std::stop_token token) {
    return Request<ChannelMessageAck>("channel_message_remove",
                                      {{"channel_id", channelId}, {"message_id", messageId}}, token);
}

void SocketClient::SetOnlineStatus(OnlineSubstatus substatus) {
    // The status is encoded before the task starts, so an error from the encoder reaches the
    // caller and not the handler in `PublishStatus`.
    Forget(PublishStatus(ChatEncoder::EncodeUserStatus(substatus)));
}

// A failed update is logged here rather than left to `Forget`, which would file every status that could not
// be sent while offline as a fatal crash.
Task<> SocketClient::PublishStatus(QString status) {
    try {
        // It has to be awaited inside the `try`: returning the task would let its failure pass by
        // the handler.
        co_await UpdateStatusAsync(status, {});
    } catch (const std::exception& error) {
        Log::Error(QString(error.what()));
    }
}

Task<StatusReply> SocketClient::FollowUsersAsync(TextList userIds, TextList usernames,
                                                 std::stop_token token) {
    // `user_ids` is sent even when empty, while `usernames` appears only if there are some.
    Json body{{"user_ids", userIds}};
    if (!usernames.empty()) {
        body["usernames"] = usernames;
    }
    return Request<StatusReply>("status_follow", body, token);
}

Task<> SocketClient::UnfollowUsersAsync(TextList userIds, std::stop_token token) {
    return Request("status_unfollow", {{"user_ids", userIds}}, token);
}

Task<> SocketClient::UpdateStatusAsync(QString status, std::stop_token token) {
    return Request("status_update", {{"status", status}}, token);
}

Task<RpcMessage> SocketClient::RpcAsync(QString functionId, QString payload, std::stop_token token) {
    // The same record serves as request and answer, so the payload returned is the function's
    // result.
    return Request<RpcMessage>("rpc", RpcMessage{functionId, payload}, token);
}

Task<Json> SocketClient::AddMatchmakerAsync(MatchmakerCriteria criteria, std::stop_token token) {
    return Request<Json>("matchmaker_add", BodyOf(criteria), token);
}

Task<> SocketClient::RemoveMatchmakerAsync(QString ticket, std::stop_token token) {
    return Request("matchmaker_remove", {{"ticket", ticket}}, token);
}

Task<JoinedMatch> SocketClient::JoinMatchAsync(Json matched, std::stop_token token) {
    // A token wins over an id. A record with both `token` and `match_id` sends just the token; one
    // with only `match_id` sends that.
    const char* key = matched.contains("token") ? "token" : "match_id";
    return Request<JoinedMatch>("match_join", {{key, MemberOr<Json>(matched, key)}}, token);
}

Task<Json> SocketClient::CreatePartyAsync(bool open, int maxSize, std::stop_token token) {
    return Request<Json>("party_create", {{"open", open}, {"max_size", maxSize}}, token);
}

Task<> SocketClient::JoinPartyAsync(QString partyId, std::stop_token token) {
    return Request("party_join", {{"party_id", partyId}}, token);
}

Task<> SocketClient::LeavePartyAsync(QString partyId, std::stop_token token) {
    return Request("party_leave", {{"party_id", partyId}}, token);
}

Task<> SocketClient::ClosePartyAsync(QString partyId, std::stop_token token) {
    return Request("party_close", {{"party_id", partyId}}, token);
}

Task<Json> SocketClient::ListPartyJoinRequestsAsync(QString partyId, std::stop_token token) {
    return Request<Json>("party_join_request_list", {{"party_id", partyId}}, token);
}

// Accepting, promoting and removing each send the member's whole presence record, not just a user
// id.
Task<> SocketClient::AcceptPartyMemberAsync(QString partyId, UserPresence member, std::stop_token token) {
    return Request("party_accept", {{"party_id", partyId}, {"presence", member}}, token);
}

Task<> SocketClient::PromotePartyMemberAsync(QString partyId, UserPresence member, std::stop_token token) {
    return Request("party_promote", {{"party_id", partyId}, {"presence", member}}, token);
}

Task<> SocketClient::RemovePartyMemberAsync(QString partyId, UserPresence member, std::stop_token token) {
    return Request("party_remove", {{"party_id", partyId}, {"presence", member}}, token);
}

Task<Json> SocketClient::AddMatchmakerPartyAsync(QString partyId, MatchmakerCriteria criteria,
                                                 std::stop_token token) {
    Json body = BodyOf(criteria);
    // The party's id sits beside the criteria in the same object, not around them.
    body["party_id"] = partyId;
    return Request<Json>("party_matchmaker_add", body, token);
}

Task<> SocketClient::RemoveMatchmakerPartyAsync(QString partyId, QString ticket, std::stop_token token) {
    return Request("party_matchmaker_remove", {{"party_id", partyId}, {"ticket", ticket}}, token);
}

// The op code travels as text, as in protobuf's JSON mapping for 64-bit integers: a reader that
// keeps numbers as doubles would turn 9007199254740993 into 9007199254740992. The bytes go as
// Base64, so 01 02 03 becomes "AQID".
Task<> SocketClient::SendPartyDataAsync(QString partyId, qint64 opCode, QByteArray data,
                                        std::stop_token token) {
    return Send(
        "party_data_send",
        {{"party_id", partyId}, {"op_code", QString::number(opCode)}, {"data", QString(data.toBase64())}},
        token);
}

} // namespace Chess::Online
