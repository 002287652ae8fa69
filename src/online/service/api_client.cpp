/*
 * Turns typed calls into REST requests and the JSON answers into records. Each operation builds an
 * `ApiRequest`, `RestClient` sends it, and one of three paths handles the answer: `RequestData`
 * insists on a record, `RequestFreeForm` passes "data" on as JSON, and a few operations call the
 * client directly because they need no answer or more of the envelope than its data. Operations
 * about the player take the id from `_account`, the others from their arguments.
 */
#include "online/service/api_client.h"

#include "online/protocol/api_response.h"
#include "online/protocol/online_errors.h"
#include "online/service/rest_client.h"

namespace Chess::Online {
namespace {

using namespace HttpMethod;

constexpr auto TicketsPath = "/matchmaking/tickets";
constexpr auto SignInTokensPath = "/sign-in-tokens";
constexpr auto TransferSchemaVersion = "1.0";
// `ThrowIncomplete` reports this status because the HTTP exchange itself succeeded and only the
// content is lacking.
constexpr int OkStatus = 200;

template <class M>
ApiResponseWithAdditionalFields<M> Read(const Json& envelope) {
    // If the reader leaves this empty, a blank envelope takes its place. Its `Data` is empty too,
    // so callers have just one case to check.
    std::optional<ApiResponseWithAdditionalFields<M>> response;
    ApiRecordReader().Read(envelope, response);
    return std::move(response).value_or(ApiResponseWithAdditionalFields<M>());
}

[[noreturn]] void ThrowIncomplete() {
    throw ApiException({OkStatus, "Incomplete response", "The response lacks its data"});
}

// Callers may dereference `Data` without a check, since an answer without it never gets past this
// function.
template <class M>
ApiResponseWithAdditionalFields<M> ReadWithData(const Json& envelope) {
    auto response = Read<M>(envelope);
    if (!response.Data) {
        ThrowIncomplete();
    }
    return response;
}

QString UserPath(const QString& userId) {
    return "/users/" + Segment(userId);
}

// Gives "/users/u1/games/g7" for plain ids such as u1 and g7. Callers put the name of an API area
// in front, such as "/gameplay".
QString GamePath(const QString& userId, const QString& gameId) {
    return UserPath(userId) + "/games/" + Segment(gameId);
}

QString TicketPath(const QString& ticketId) {
    return QString(TicketsPath) + '/' + Segment(ticketId);
}

// Both flags give `include=ratings,highlights`. With neither, the joined text is empty and the
// parameter is left out altogether.
Query IncludeQuery(bool includeRatings, bool includeHighlights) {
    QStringList parts;
    if (includeRatings) {
        parts << "ratings";
    }
    if (includeHighlights) {
        parts << "highlights";
    }
    return Query().AddUnlessEmpty("include", parts.join(','));
}

} // namespace

// The request is taken by value on purpose. Many callers are plain functions that return this task
// and end at once, so a reference to their request would dangle while the coroutine waits.
template <class M>
Task<M> ApiClient::RequestData(ApiRequest request, std::stop_token token) {
    co_return *ReadWithData<M>(co_await _rest.SendRequest(request, token)).Data;
}

// For answers whose shape the caller reads itself; a missing "data" raises nothing here.
Task<Json> ApiClient::RequestFreeForm(ApiRequest request, std::stop_token token) {
    co_return MemberOr<Json>(co_await _rest.SendRequest(request, token), "data");
}

Task<Json> ApiClient::CreateUserAsync(QString userId, QString displayName, int avatarId, QString countryCode,
                                      std::stop_token token) {
    const UserProfileBody body{displayName, avatarId, countryCode};
    // Creating and updating share path and body; only the method, POST or PUT, tells them apart.
    return RequestFreeForm({Post, UserPath(userId), Json(body)}, token);
}

Task<Json> ApiClient::UpdateUserData(QString userId, QString displayName, int avatarId, QString countryCode,
                                     std::stop_token token) {
    const UserProfileBody body{displayName, avatarId, countryCode};
    return RequestFreeForm({Put, UserPath(userId), Json(body)}, token);
}

Task<> ApiClient::DeleteUserAsync(QString userId, std::stop_token token) {
    // The answer's content is dropped, so success shows only in that no exception is raised.
    co_await _rest.SendRequest({Delete, UserPath(userId)}, token);
}

Task<Json> ApiClient::SendFcmTokenAsync(QString fcmToken, bool created, std::stop_token token) {
    const QString path = UserPath(_account.Fruid()) + "/properties/private";
    // The first token is created with POST, and a later one replaces it with PUT on the same path.
    return RequestFreeForm({created ? Post : Put, path, Json{{"fcm_token", fcmToken}}}, token);
}

Task<> ApiClient::SendUserHighlights(Json highlights, std::stop_token token) {
    // `highlights` is sent as it is, so the caller has to supply the "data" wrapper.
    co_await _rest.SendRequest({Put, UserPath(_account.Fruid()) + "/highlights", highlights}, token);
}

Task<UserDto> ApiClient::GetUserAsync(QString userId, bool includeRatings, bool includeHighlights,
                                      std::stop_token token) {
    const ApiRequest request{Get, UserPath(userId), {}, IncludeQuery(includeRatings, includeHighlights)};
    // `RequestData` would not do here: `Included` lies beside `Data` in the envelope and would be
    // lost.
    const auto response = ReadWithData<UserProfileDto>(co_await _rest.SendRequest(request, token));
    co_return UserDto{*response.Data, response.Included};
}

Task<UsersDto> ApiClient::GetUsersAsync(TextList userIds, bool includeRatings, bool includeHighlights,
                                        std::stop_token token) {
    // Two ids u1 and u2 become `ids=u1,u2`. For an empty list the parameter is left out, and the
    // request then names no user.
    const QString ids = QStringList(userIds.begin(), userIds.end()).join(',');
    const Query query = IncludeQuery(includeRatings, includeHighlights).AddUnlessEmpty("ids", ids);
    return RequestData<UsersDto>({Get, "/users", {}, query}, token);
}

Task<QString> ApiClient::CreateTransferSignInToken(QString transferData, std::stop_token token) {
    const SignInTokenBody body{{transferData, TransferSchemaVersion}};
    const auto created =
        co_await RequestData<SignInTokenCreatedData>({Post, SignInTokensPath, Json(body)}, token);
    // A record can be present and still hold no id. That counts as incomplete too, because an
    // empty transfer code would be of no use to the player.
    if (created.TokenId.isEmpty()) {
        ThrowIncomplete();
    }
    co_return created.TokenId;
}

Task<SignInTokenRetrievedData> ApiClient::GetTransferSignInToken(QString tokenId, std::stop_token token) {
    // Authorization is switched off because the code is redeemed before there is a signed-in user.
    // The id serves both as part of the path and as the request's `Secret`.
    const ApiRequest request{.Method = Get,
                             .Resource = QString(SignInTokensPath) + '/' + Segment(tokenId),
                             .RequireAuthorization = false,
                             .Secret = tokenId};
    return RequestData<SignInTokenRetrievedData>(request, token);
}

Task<OnlineEloRanking> ApiClient::GetEloRankingAsync(std::stop_token token, QString leaderboardId,
                                                     int rankingOffset, int rankingEntriesLimit,
                                                     bool includeActorRank) {
    ApiRequest request{Get, "/rankings/leaderboards/" + Segment(leaderboardId) + "/entries"};
    // Offset and limit select a window: 0 and 100, the defaults, ask for the first hundred
    // entries.
    request.Parameters.Add("offset", rankingOffset).Add("limit", rankingEntriesLimit);
    if (includeActorRank) {
        // The parameter carries the player's id and not a flag. The entry it asks for comes back
        // beside `Data`, which is why the whole envelope is read below.
        request.Parameters.Add("include_rank_for_actor", _account.Fruid());
    }
    const auto response = ReadWithData<EloRankingEntries>(co_await _rest.SendRequest(request, token));
    co_return OnlineEloRanking{*response.Data, response.RequestedActorEloRankingEntry};
}

Task<OnlineEloRanking> ApiClient::GetGlobalEloRankingAsync(std::stop_token token, int rankingOffset,
                                                           int rankingEntriesLimit, bool includeActorRank) {
    // The global and the country's ranking differ only in the leaderboard's id.
    return GetEloRankingAsync(token, GlobalEloLeaderboardId, rankingOffset, rankingEntriesLimit,
                              includeActorRank);
}

Task<OnlineEloRanking> ApiClient::GetCountryEloRankingAsync(std::stop_token token, QString userCountryCode,
                                                            int rankingOffset, int rankingEntriesLimit,
                                                            bool includeActorRank) {
    return GetEloRankingAsync(token, CountryEloLeaderboardId(userCountryCode), rankingOffset,
                              rankingEntriesLimit, includeActorRank);
}

Task<OnlineEloRankingEntries>
ApiClient::GetEloRankingEntriesForActorAsync(std::stop_token token, QString actorId, QString leaderboardId) {
    // The brackets mark a list parameter, although just one leaderboard is asked for here.
    const Query query = Query().Add("actor_id", actorId).Add("leaderboard_ids[]", leaderboardId);
    return RequestData<OnlineEloRankingEntries>({Get, "/rankings/leaderboard-entries", {}, query}, token);
}

Task<OnlineEloRankingEntries> ApiClient::GetGlobalEloRankingEntriesForActorAsync(std::stop_token token,
                                                                                 QString actorId) {
    return GetEloRankingEntriesForActorAsync(token, actorId, GlobalEloLeaderboardId);
}

Task<OnlineEloRankingEntries> ApiClient::GetCountryEloRankingEntriesForActorAsync(std::stop_token token,
                                                                                  QString actorId,
                                                                                  QString userCountryCode) {
    return GetEloRankingEntriesForActorAsync(token, actorId, CountryEloLeaderboardId(userCountryCode));
}

Task<std::vector<OnlineRoom>> ApiClient::GetRoomsAsync(std::stop_token token) {
    // The two modifier ids are numbered entries of one filter, so another id would need the next
    // index, 2.
    const Query query = Query()
                            .Add("filter[modifier_ids][0]", OnlineExtensions::ROOMS)
                            .Add("filter[modifier_ids][1]", OnlineExtensions::RAPID)
                            .Add("filter[show_on_room_list]", "true");
    return RequestData<std::vector<OnlineRoom>>({Get, "/rooms/rooms", {}, query}, token);
}

Task<Ticket> ApiClient::CreateTicketAsync(QString roomId, std::stop_token token) {
    // Each of the three kinds of ticket sets a single field of the body: room, invitation or
    // tournament. The other fields keep their defaults.
    return PostTicket({.RoomId = roomId}, token);
}

Task<Ticket> ApiClient::CreateFriendTicketAsync(QString invitationToken, std::stop_token token) {
    return PostTicket({.InvitationToken = invitationToken}, token);
}

Task<Ticket> ApiClient::CreateArenaTournamentTicketAsync(QString tournamentId, std::stop_token token) {
    return PostTicket({.TournamentId = tournamentId}, token);
}

// The common end of the ticket operations. Creating and deleting a ticket apply the dev flags,
// while `GetTicketAsync` does not.
Task<Ticket> ApiClient::PostTicket(TicketBody body, std::stop_token token) {
    return RequestData<Ticket>(
        {.Method = Post, .Resource = TicketsPath, .Body = Json(body), .ApplyDevFlags = true}, token);
}

Task<std::optional<Ticket>> ApiClient::GetTicketAsync(QString ticketId, std::stop_token token) {
    // `Read` is used in place of `ReadWithData` because an answer without a ticket is a valid
    // result here and not an error.
    co_return Read<Ticket>(co_await _rest.SendRequest({Get, TicketPath(ticketId)}, token)).Data;
}

Task<> ApiClient::DeleteTicketAsync(QString ticketId, std::stop_token token) {
    co_await _rest.SendRequest({.Method = Delete, .Resource = TicketPath(ticketId), .ApplyDevFlags = true},
                               token);
}

Task<ArchivedGameData> ApiClient::GetArchivedGame(QString userId, QString gameId, std::stop_token token) {
    auto game =
        co_await RequestData<ArchivedGameData>({Get, "/gamesarchive" + GamePath(userId, gameId)}, token);
    // The owner is set from the argument, whatever the answer held. `userId` is a copy in the
    // coroutine, so it is still there after the wait.
    game.OwnerId = userId;
    co_return game;
}

Task<Json> ApiClient::ExecuteGameModifiers(QString gameId, std::stop_token token) {
    const QString path = "/gameplay" + GamePath(_account.Fruid(), gameId) + "/execute-modifiers";
    // The body is an empty JSON object, `{}`, rather than no body.
    return RequestFreeForm({Post, path, Json::object()}, token);
}

Task<> ApiClient::SendMessage(QString gameId, QString message, std::stop_token token, QString context,
                              QString contentType) {
    // The game's id serves as the chat room's id. With the default context the path begins with
    // "/minichat/game/rooms/".
    const QString path = "/minichat/" + Segment(context) + "/rooms/" + Segment(gameId) + "/messages";
    co_await _rest.SendRequest({Post, path, Json(MiniChatBody{contentType, message})}, token);
}

} // namespace Chess::Online
