/*
 * Runs ticket operations of the API client through `Service::Try`. The four public functions
 * differ only in the client method they name and in what their string identifies. `Call` does the
 * rest and hands back the task that `Try` returns.
 */
#include "online/match/matchmaking/tickets.h"

#include "online/service/service.h"

namespace Chess::Online {

namespace {

template <class T>
Task<T> Call(Task<T> (ApiClient::*operation)(QString, std::stop_token), QString id, Service& onlineService,
             std::stop_token token) {
    // The lambda holds its own copies of the method pointer and the id, so it doesn't depend on
    // this frame, which ends as soon as the task is returned.
    return onlineService.Try(
        [operation, id](ApiClient& api, std::stop_token each) { return (api.*operation)(id, each); },
        std::move(token));
}

} // namespace

Task<Ticket> CreateTicketQuick(QString roomId, Service& onlineService, std::stop_token token) {
    return Call(&ApiClient::CreateTicketAsync, std::move(roomId), onlineService, std::move(token));
}

Task<Ticket> CreateTicketFriend(QString invitationToken, Service& onlineService, std::stop_token token) {
    return Call(&ApiClient::CreateFriendTicketAsync, std::move(invitationToken), onlineService,
                std::move(token));
}

Task<Ticket> CreateTicketArena(QString arenaId, Service& onlineService, std::stop_token token) {
    return Call(&ApiClient::CreateArenaTournamentTicketAsync, std::move(arenaId), onlineService,
                std::move(token));
}

Task<> DeleteTicket(QString ticketId, Service& onlineService, std::stop_token token) {
    return Call(&ApiClient::DeleteTicketAsync, std::move(ticketId), onlineService, std::move(token));
}

} // namespace Chess::Online
