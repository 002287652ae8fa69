#include "backend/matches/tickets.h"

#include "backend/identity/secrets.h"
#include "backend/matches/ratings.h"
#include "backend/rest/rest_api.h"
#include "backend/rooms/rooms.h"
#include "backend/storage/database.h"
#include "backend/users/users.h"

namespace Chess::Backend {
namespace {

using Online::Ticket;

constexpr Duration CompleteTicketLife = 2min;
constexpr int ComputerCandidates = 12;

} // namespace

bool Tickets::Entry::IsWaitingIn(const QString& pool) const {
    return Ticket.Status == Ticket::STATUS_IN_PROGRESS && Wanted.Pool == pool;
}

Tickets::Tickets(RestApi& api, Matches& matches, Rooms& rooms, Ratings& ratings, Users& users,
                 Database& database, Clock& clock, Random& random)
    : _matches(matches), _ratings(ratings), _users(users), _database(database), _clock(clock),
      _random(random) {
    api.Add(Method::Post, "/matchmaking/tickets", std::bind_front(&Tickets::Create, this));
    api.Add(Method::Get, "/matchmaking/tickets/{ticket}", std::bind_front(&Tickets::Read, this));
    api.Add(Method::Delete, "/matchmaking/tickets/{ticket}", std::bind_front(&Tickets::Delete, this));
    connect(&users, &Users::Deleting, this, [this](const User& user) { _byUser.erase(user.Id); });

    // The maker is stored, so rooms must live as long as it can be called; StandIn holds its own
    // copy of the caller because it runs after the request is over. Searches meet only if their
    // pool names are equal.
    AddKind("room_id", [this, &rooms](const User& caller, const QString& roomId) {
        return Search{.Terms = {.RoomId = rooms.Get(roomId).Id},
                      .Pool = "room:" + roomId,
                      .Patience = WaitForPeople,
                      .StandIn = [this, caller] { return ComputerOpponentFor(caller); }};
    });
}

void Tickets::AddKind(std::string member, SearchMaker maker) {
    _kinds[std::move(member)] = std::move(maker);
}

void Tickets::EndSearches(const QString& pool) {
    // Completed tickets from the same pool stay, since they already point to a match.
    std::erase_if(_byUser, [&](const auto& entry) { return entry.second.IsWaitingIn(pool); });
}

std::optional<User> Tickets::ComputerOpponentFor(const User& user) {
    auto rows = _database.Select("SELECT * FROM users WHERE is_computer ORDER BY abs(elo - ?), rowid LIMIT ?",
                                 _ratings.StrengthOf(user), ComputerCandidates);
    std::erase_if(rows, [this](const Row& row) { return _matches.IsPlaying(row.Text("id")); });
    return rows.empty() ? std::nullopt : std::optional(Users::FromRow(_random.Pick(rows)));
}

Json Tickets::Create(const User& caller, const Request& request) {
    // The search is made first, so a bad request is refused while the old ticket still stands.
    // Withdrawing comes before the lookup, or the caller could be paired with their own earlier
    // entry.
    const Search search = SearchFor(caller, request.Body());
    Withdraw(caller.Id);
    const auto partner = std::ranges::find_if(
        _byUser, [&](const auto& entry) { return entry.second.IsWaitingIn(search.Pool); });
    const QString partnerId = partner == _byUser.end() ? QString() : partner->first;

    Entry& entry = _byUser[caller.Id];
    entry.Wanted = search;
    entry.Ticket = {.Id = NewUuid(), .RoomId = search.Terms.RoomId, .Status = Ticket::STATUS_IN_PROGRESS};
    entry.Deadline = _clock.After(search.Patience, [this, id = caller.Id] { StopWaiting(id); });
    if (!partnerId.isEmpty()) {
        // The caller's terms hold for both. Pair changes the entry referred to above, so the
        // answer already carries a complete ticket.
        Pair(search.Terms, caller, _users.Get(partnerId));
    }
    return Envelope(entry.Ticket);
}

Json Tickets::Read(const User& caller, const Request& request) {
    const Entry* entry = Find(caller, request);
    if (!entry) {
        throw Refusal(Code::NotFound, "No opponent was found.");
    }
    return Envelope(entry->Ticket);
}

Json Tickets::Delete(const User& caller, const Request& request) {
    if (Find(caller, request)) {
        Withdraw(caller.Id);
    }
    return Envelope();
}

Search Tickets::SearchFor(const User& caller, const Json& body) const {
    for (const auto& [member, maker] : _kinds) {
        if (const auto value = MemberOr<QString>(body, member.c_str()); !value.isEmpty()) {
            return maker(caller, value);
        }
    }
    throw Refusal(Code::InvalidArgument, "The ticket doesn't say what it is for.");
}

void Tickets::StopWaiting(const QString& userId) {
    const Search search = _byUser.at(userId).Wanted;
    if (const auto standIn = search.StandIn ? search.StandIn() : std::nullopt) {
        Pair(search.Terms, _users.Get(userId), *standIn);
    } else {
        _byUser.erase(userId);
    }
}

void Tickets::Pair(const MatchTerms& terms, const User& first, const User& second) {
    const QString matchId = _matches.Create(terms, first, second).Id();
    const auto complete = [&](const User& holder, const User& opponent) {
        // Computer players get no entry here, so at() would throw for them.
        if (holder.IsComputer) {
            return;
        }
        Entry& entry = _byUser.at(holder.Id);
        entry.Ticket.Status = Ticket::STATUS_COMPLETE;
        entry.Ticket.GameId = matchId;
        entry.Ticket.OpponentDto = opponent.ToProfile();
        entry.Ticket.Features = {.RealTimeServer = true};
        entry.Ticket.ServerConfiguration = {.MatchId = matchId};
        // Replaces the deadline of the wait; the ticket can be read for two more minutes.
        entry.Deadline = _clock.After(CompleteTicketLife, [this, id = holder.Id] { _byUser.erase(id); });
    };
    complete(first, second);
    complete(second, first);
}

void Tickets::Withdraw(const QString& userId) {
    // extract takes the entry out before the match is left, yet keeps its ticket readable here.
    const auto entry = _byUser.extract(userId);
    Match* match = entry ? _matches.Find(entry.mapped().Ticket.GameId) : nullptr;
    // The opponent who was just found needn't wait for somebody who won't come.
    if (match && !match->HasStarted()) {
        match->Leave(match->SideOfUser(userId).value());
    }
}

Tickets::Entry* Tickets::Find(const User& caller, const Request& request) {
    const auto entry = _byUser.find(caller.Id);
    // An older ticket's id finds nothing, because the next Create has replaced the entry.
    const bool isIt = entry != _byUser.end() && entry->second.Ticket.Id == request.Path("ticket");
    return isIt ? &entry->second : nullptr;
}

} // namespace Chess::Backend
