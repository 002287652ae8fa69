/*
 * Declares the calls that open a ticket in one of three ways or delete it. All take a plain
 * string, so the compiler can't catch a swapped id.
 */
#pragma once

#include "online/protocol/match_records.h"
#include "runtime/task.h"

namespace Chess::Online {

class Service;

/// These raise what `Service::Try` raises.
Task<Ticket> CreateTicketQuick(QString roomId, Service& onlineService, std::stop_token token);
Task<Ticket> CreateTicketFriend(QString invitationToken, Service& onlineService, std::stop_token token);
Task<Ticket> CreateTicketArena(QString arenaId, Service& onlineService, std::stop_token token);
Task<> DeleteTicket(QString ticketId, Service& onlineService, std::stop_token token);

} // namespace Chess::Online
