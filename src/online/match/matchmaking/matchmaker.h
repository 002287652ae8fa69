#pragma once

#include "account/users/user.h"
#include "online/match/session/match.h"
#include "online/protocol/online_errors.h"

namespace Chess::Online {

/// A search has failed; `Inner` says why.
class MatchmakerException : public CausedException {
public:
    explicit MatchmakerException(std::exception_ptr inner)
        : CausedException("Matchmaker error", std::move(inner)) {}
};
class MatchmakerOpponentNotFoundException : public MatchmakerException {
    using MatchmakerException::MatchmakerException;
};
class MatchmakerAccountRegistrationIncompleteException : public MatchmakerException {
    using MatchmakerException::MatchmakerException;
};
class MatchmakerErrorException : public MatchmakerException {
    using MatchmakerException::MatchmakerException;
};

/// A joined match that the server has started. Whoever receives it must leave it.
struct FoundMatch {
    Online::Ticket Ticket;
    MatchPtr Match;
    Accounts::UserPtr Opponent;
};

/// Finds an opponent: makes a ticket, reads it until it names a match, joins that and waits for its start.
/// It is a service so that it can tidy up after a screen that has gone.
class Matchmaker : public LifetimeOwner {
public:
    /// A game that was abandoned before it began is searched for once more.
    static constexpr int ABANDONED_MATCHMAKING_TRIES = 2;
    static constexpr Duration TICKET_FETCH_INTERVAL = 2000ms;

    using TicketCreator = std::function<Task<Ticket>(std::stop_token)>;

    Matchmaker(Service& onlineService, Matches& matches, Accounts::UserRepository& users, Clock& clock,
               CrashReporter& crashReporter)
        : _onlineService(onlineService), _matches(matches), _users(users), _clock(clock),
          _crashReporter(crashReporter) {}

    /// Raises a `MatchmakerException`, a cancellation, or the join's `NoInternetException`. Whenever the
    /// token stops, the ticket is deleted and the match is left, and the creator isn't called again.
    Task<FoundMatch> Matchmake(TicketCreator createTicket, std::stop_token token);

private:
    Task<std::optional<FoundMatch>> Search(TicketCreator createTicket, std::stop_token token);
    Task<Ticket> AwaitCompletedTicket(Ticket ticket, std::stop_token token);
    Task<std::optional<FoundMatch>> JoinAndAwaitStart(Ticket ticket, std::stop_token token);
    Task<> DeleteOnceCreated(Completion<Ticket> creation);
    template <class Exception>
    [[noreturn]] void Fail(const char* reason) const;

    Service& _onlineService;
    Matches& _matches;
    Accounts::UserRepository& _users;
    Clock& _clock;
    CrashReporter& _crashReporter;
};

} // namespace Chess::Online
