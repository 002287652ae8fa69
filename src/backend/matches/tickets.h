#pragma once

#include "backend/matches/matches.h"
#include "online/protocol/match_records.h"

namespace Chess::Backend {

class Ratings;
class RestApi;
struct Request;

/// What the holder of a ticket is looking for.
struct Search {
    MatchTerms Terms;
    /// Two people whose searches have the same pool play each other.
    QString Pool;
    /// How long to wait for another person.
    Duration Patience;
    /// Who plays when nobody came. With no function, or no answer, the search fails.
    std::function<std::optional<User>()> StandIn;
};

/// "/matchmaking/tickets": finds opponents. A user has one ticket at a time.
class Tickets : public QObject {
public:
    /// How long a quick game waits for a person before a computer player steps in.
    static constexpr Duration WaitForPeople = 5s;

    /// Turns the value of a ticket's first member into a search, or refuses the request.
    using SearchMaker = std::function<Search(const User& caller, const QString& value)>;

    Tickets(RestApi& api, Matches& matches, Rooms& rooms, Ratings& ratings, Users& users, Database& database,
            Clock& clock, Random& random);

    /// Accepts tickets whose body has the named member, such as "room_id".
    void AddKind(std::string member, SearchMaker maker);
    /// Makes the searches that still wait in a pool fail.
    void EndSearches(const QString& pool);

    /// One of the idle computer players nearest to the user's strength.
    std::optional<User> ComputerOpponentFor(const User& user);

private:
    struct Entry {
        Search Wanted;
        Online::Ticket Ticket;
        /// Ends the waiting, and later the keeping of a complete ticket.
        Timer Deadline;

        bool IsWaitingIn(const QString& pool) const;
    };

    Json Create(const User& caller, const Request& request);
    Json Read(const User& caller, const Request& request);
    Json Delete(const User& caller, const Request& request);

    Search SearchFor(const User& caller, const Json& body) const;
    void StopWaiting(const QString& userId);
    void Pair(const MatchTerms& terms, const User& first, const User& second);
    void Withdraw(const QString& userId);
    Entry* Find(const User& caller, const Request& request);

    Matches& _matches;
    Ratings& _ratings;
    Users& _users;
    Database& _database;
    Clock& _clock;
    Random& _random;
    std::map<std::string, SearchMaker> _kinds;
    std::map<QString, Entry> _byUser;
};

} // namespace Chess::Backend
