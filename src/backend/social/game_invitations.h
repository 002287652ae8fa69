#pragma once

#include "backend/matches/tickets.h"
#include "online/protocol/social_records.h"

namespace Chess::Backend {

class Friendships;
class GameApi;
class Notifications;
class Push;

/// Challenges between friends: the three functions that make, accept and reject one, and the tickets with
/// which the two then find each other. A user has one challenge out at a time.
class GameInvitations {
public:
    static constexpr Duration TimeToAnswer = 30s;
    /// For a friend who accepts at the last moment to arrive with a ticket.
    static constexpr Duration TimeToArrive = 5s;

    GameInvitations(GameApi& api, Friendships& friendships, Tickets& tickets, Matches& matches, Rooms& rooms,
                    Notifications& notifications, Push& push, Clock& clock);

private:
    struct Invitation {
        Online::MatchInvitationPayload Payload;
        User Inviter;
        User Invitee;
        UtcTime ExpiresAt;
        bool IsAccepted = false;
    };

    Json Invite(const User& caller, const Json& payload);
    Json Accept(const User& caller, const Json& payload);
    Json Reject(const User& caller, const Json& payload);
    Search SearchFor(const User& caller, const QString& token);

    /// Null once the time to arrive is over.
    Invitation* Find(const QString& token);
    /// Null also if the caller is not the one invited.
    Invitation* FindToAnswer(const User& caller, const Json& payload);
    void Notify(const User& receiver, int code, const User& sender, const Invitation& invitation);

    Friendships& _friendships;
    Tickets& _tickets;
    Matches& _matches;
    Rooms& _rooms;
    Notifications& _notifications;
    Push& _push;
    Clock& _clock;
    std::map<QString, Invitation> _byInviter;
};

} // namespace Chess::Backend
