#include "online/client/rts_client.h"

#include "core/log/log.h"

namespace Chess::Online {
namespace {

void LogParseError(const QString& message) {
    Log::Error("Error parsing json: " + message);
}

/// What doesn't fit is logged and skipped. None if the payload is empty, or nothing of it can be read.
template <class M>
std::optional<M> PayloadToResponse(const RpcMessage& reply) {
    if (!reply.Payload) {
        throw std::invalid_argument("The reply has no payload");
    }
    std::optional<M> response;
    if (const auto json = TryParseJson(reply.Payload->toUtf8())) {
        RecordReader(LogParseError, RecordReader::UnknownMembers::Report).Read(*json, response);
    } else if (!reply.Payload->isEmpty()) {
        LogParseError("The text is malformed");
    }
    return response;
}

template <class M>
Task<std::optional<M>> Parsed(Task<RpcMessage> reply) {
    co_return PayloadToResponse<M>(co_await reply);
}

} // namespace

Task<RpcMessage> RtsClient::Rpc(const char* id, std::optional<Json> payload, CallOptions options) {
    ServerCall call{HttpMethod::Post, QString("/v2/rpc/") + id};
    if (payload) {
        // The server takes the payload as a text, so it is encoded twice.
        call.Body = Json(ToText(*payload));
    }
    co_return (co_await ExecuteCallAsync(call, options)).get<RpcMessage>();
}

Task<> RtsClient::AddFriendViaLink(QString id) {
    co_await Rpc(Rpcid::AddFriendViaLink, Json(AddFriendViaLinkPayload{id}), {});
    emit OnFriendRPCCompleted();
}

Task<std::optional<MatchInvitationToken>> RtsClient::InviteToMatch(QString roomId, QString inviteeId) {
    return Parsed<MatchInvitationToken>(
        Rpc(Rpcid::FriendsGameInvite, Json(GameInvitePayload{roomId, inviteeId}), {}));
}

Task<> RtsClient::AcceptInviteToMatch(QString invitationToken, std::stop_token token) {
    co_await Rpc(Rpcid::FriendsGameAccept, Json(InvitationPayload{invitationToken}), {.RequestToken = token});
}

Task<> RtsClient::RejectInviteToMatch(QString invitationToken, std::stop_token token) {
    co_await Rpc(Rpcid::FriendsGameReject, Json(InvitationPayload{invitationToken}), {.RequestToken = token});
}

Task<TournamentRewards> RtsClient::GetTournamentRewards(QString arenaTournamentId) {
    const RpcMessage reply =
        co_await Rpc(Rpcid::TournamentUserGrantedPrizeList, Json(TournamentPayload{arenaTournamentId}), {});
    const auto grants = PayloadToResponse<std::vector<ArenaRewardsResponseEntry>>(reply);
    // Only an empty answer means that nothing was granted. A garbled one read as none would tell the
    // player there is nothing to claim, while the prizes still wait on the server.
    if (const QString text = reply.Payload->trimmed(); !grants && !text.isEmpty() && text != "null") {
        throw std::runtime_error("The list of prizes is malformed");
    }
    TournamentRewards rewards;
    for (const auto& grant : grants.value_or(std::vector<ArenaRewardsResponseEntry>())) {
        rewards.GrantIds.push_back(grant.GrantId);
        rewards.Prizes.insert(rewards.Prizes.end(), grant.Prizes.begin(), grant.Prizes.end());
    }
    co_return rewards;
}

Task<> RtsClient::ConfirmTournamentRewardsClaimed(TextList claimedGrantIds) {
    co_await Rpc(Rpcid::PrizeClaimMultiple, Json(PrizeClaimPayload{claimedGrantIds}), {});
}

Task<std::optional<ApplyRvBonusResponse>> RtsClient::ApplyRvBonus(QString tournamentId,
                                                                  std::stop_token token) {
    return Parsed<ApplyRvBonusResponse>(
        Rpc(Rpcid::ApplyRvBonus, Json(TournamentPayload{tournamentId}), {OwnRetry(), token}));
}

Task<std::optional<std::vector<ClanData>>> RtsClient::GetClansByIds(TextList ids, std::stop_token token) {
    return Parsed<std::vector<ClanData>>(
        Rpc(Rpcid::ClansGetByIds, Json(ClanIdsPayload{ids}), {OwnRetry(), token, token}));
}

Task<std::optional<std::vector<ClanData>>> RtsClient::ListSuggestedClans(std::stop_token token) {
    return Parsed<std::vector<ClanData>>(Rpc(Rpcid::ClansGetSuggested, std::nullopt, {OwnRetry(), token}));
}

Task<RpcMessage> RtsClient::LeaveClan(QString clanId, std::stop_token token) {
    return Rpc(Rpcid::ClansLeave, Json(ClanLeavePayload{clanId}), {OwnRetry(), token});
}

Task<RpcMessage> RtsClient::CreateClan(QString clanName, std::stop_token token, QString avatarUrl,
                                       bool isOpen, QString langTag) {
    const ClanCreatePayload payload{clanName, langTag, ProductChess, isOpen, avatarUrl};
    return Rpc(Rpcid::ClansCreate, Json(payload), {OwnRetry(), token});
}

} // namespace Chess::Online
