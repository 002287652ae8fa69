#pragma once

#include "online/protocol/match_records.h"
#include "online/protocol/ranking_records.h"
#include "online/protocol/room_records.h"
#include "runtime/task.h"

namespace Chess::Online {

class AccountLink;
class RestClient;
struct ApiRequest;

/// The endpoints of the REST API, for use inside `Service::Try`.
///
/// Every unsuccessful response raises `ApiException`, and so does a successful one that lacks the record
/// asked for: an empty record in its place would pass for a real one (a ticket without id, a user without
/// name). An operation that gives `Json` gives the answer's "data" unread, null if there is none.
class ApiClient : public LifetimeOwner {
public:
    enum class RankingTimeFrame { Days30 = 30, Days7 = 7, Days1 = 1 };
    static constexpr int DefaultRankingLimit = 100;

    ApiClient(RestClient& rest, AccountLink& account) : _rest(rest), _account(account) {}

    // Users

    Task<Json> CreateUserAsync(QString userId, QString displayName, int avatarId, QString countryCode,
                               std::stop_token token);
    Task<Json> UpdateUserData(QString userId, QString displayName, int avatarId, QString countryCode,
                              std::stop_token token);
    Task<> DeleteUserAsync(QString userId, std::stop_token token);
    /// `created` is true for the player's first push token.
    Task<Json> SendFcmTokenAsync(QString fcmToken, bool created, std::stop_token token);
    /// The body is {"data": `HighlightsDto`}.
    Task<> SendUserHighlights(Json highlights, std::stop_token token);
    Task<UserDto> GetUserAsync(QString userId, bool includeRatings = false, bool includeHighlights = false,
                               std::stop_token token = {});
    Task<UsersDto> GetUsersAsync(TextList userIds, bool includeRatings = false,
                                 bool includeHighlights = false, std::stop_token token = {});

    /// Gives the transfer code.
    Task<QString> CreateTransferSignInToken(QString transferData, std::stop_token token);
    /// Works while nobody is signed in.
    Task<SignInTokenRetrievedData> GetTransferSignInToken(QString tokenId, std::stop_token token);

    // Rankings. `includeActorRank` asks for the player's own entry too.

    Task<OnlineEloRanking> GetEloRankingAsync(std::stop_token token, QString leaderboardId,
                                              int rankingOffset = 0,
                                              int rankingEntriesLimit = DefaultRankingLimit,
                                              bool includeActorRank = true);
    Task<OnlineEloRanking> GetGlobalEloRankingAsync(std::stop_token token, int rankingOffset = 0,
                                                    int rankingEntriesLimit = DefaultRankingLimit,
                                                    bool includeActorRank = true);
    Task<OnlineEloRanking> GetCountryEloRankingAsync(std::stop_token token, QString userCountryCode,
                                                     int rankingOffset = 0,
                                                     int rankingEntriesLimit = DefaultRankingLimit,
                                                     bool includeActorRank = true);
    Task<OnlineEloRankingEntries> GetEloRankingEntriesForActorAsync(std::stop_token token, QString actorId,
                                                                    QString leaderboardId);
    Task<OnlineEloRankingEntries> GetGlobalEloRankingEntriesForActorAsync(std::stop_token token,
                                                                          QString actorId);
    Task<OnlineEloRankingEntries>
    GetCountryEloRankingEntriesForActorAsync(std::stop_token token, QString actorId, QString userCountryCode);

    // Matchmaking

    Task<std::vector<OnlineRoom>> GetRoomsAsync(std::stop_token token);
    Task<Ticket> CreateTicketAsync(QString roomId, std::stop_token token);
    Task<Ticket> CreateFriendTicketAsync(QString invitationToken, std::stop_token token);
    Task<Ticket> CreateArenaTournamentTicketAsync(QString tournamentId, std::stop_token token);
    /// None if the answer holds no ticket.
    Task<std::optional<Ticket>> GetTicketAsync(QString ticketId, std::stop_token token);
    Task<> DeleteTicketAsync(QString ticketId, std::stop_token token);

    // Games

    Task<ArchivedGameData> GetArchivedGame(QString userId, QString gameId, std::stop_token token = {});
    Task<Json> ExecuteGameModifiers(QString gameId, std::stop_token token);
    Task<> SendMessage(QString gameId, QString message, std::stop_token token, QString context = "game",
                       QString contentType = "1");

private:
    template <class M>
    Task<M> RequestData(ApiRequest request, std::stop_token token);
    Task<Json> RequestFreeForm(ApiRequest request, std::stop_token token);
    Task<Ticket> PostTicket(TicketBody body, std::stop_token token);

    RestClient& _rest;
    AccountLink& _account;
};

} // namespace Chess::Online
