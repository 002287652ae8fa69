/*
 * Keeps the matches by id and links them to the realtime socket, the rooms and the database.
 * Create pairs two users and raises the room's playing count; socket frames are then routed by
 * match id and the sender's side, and Deliver carries messages back to a session. Settle takes the
 * report of an ended match, lowers the count and lets the listeners of Finished work on it. A
 * match that is over stays in the map, hidden by Find and Running, until the next Create sweeps it
 * out.
 */
#include "backend/matches/matches.h"

#include "backend/game_server/realtime.h"
#include "backend/http/refusal.h"
#include "backend/rooms/rooms.h"
#include "backend/storage/database.h"
#include "backend/users/users.h"
#include "online/protocol/socket_records.h"

namespace Chess::Backend {
namespace {

constexpr int PlayersInAMatch = 2;

} // namespace

Matches::Matches(Realtime& realtime, Rooms& rooms, Users& users, Database& database, Thinker& thinker,
                 Clock& clock, Random& random)
    : _realtime(realtime), _rooms(rooms), _database(database), _thinker(thinker), _clock(clock),
      _random(random) {
    realtime.On("match_join", std::bind_front(&Matches::OnJoin, this));
    realtime.On("match_data_send", std::bind_front(&Matches::OnData, this));
    realtime.On("match_leave", std::bind_front(&Matches::OnLeave, this));
    connect(&realtime, &Realtime::Disconnected, this, [this](const Connection& connection) {
        // Works on a list of its own, not on the map; a match that ends on the way is kept until
        // the next Create.
        for (Match* match : Running()) {
            if (const auto side = match->SideOfSession(connection.SessionId)) {
                match->Disconnect(*side);
            }
        }
    });
    connect(&users, &Users::Deleting, this, [this](const User& user) {
        for (Match* match : Running()) {
            if (const auto side = match->SideOfUser(user.Id)) {
                match->Leave(*side);
            }
        }
    });
}

Match& Matches::Create(const MatchTerms& terms, const User& first, const User& second) {
    // A match ends inside its own calls, so it is removed only here.
    std::erase_if(_matches, [](const auto& entry) { return entry.second->IsOver(); });

    // The place in the array is the colour, white first, so shuffling it is the draw for colours.
    BySide<User> players{first, second};
    _random.Shuffle(players);
    // IMatchHost is a private base, so the conversion is made here, where it is accessible;
    // make_unique could not make it.
    IMatchHost& host = *this;
    auto match = std::make_unique<Match>(terms, std::move(players), _rooms.Get(terms.RoomId).Game.value(),
                                         host, _thinker, _clock);
    // Counted only after the match was built, so a throw above leaves the room's count alone;
    // Settle takes the same number back.
    _rooms.AddPlaying(terms.RoomId, PlayersInAMatch);
    const QString id = match->Id();
    return *(_matches[id] = std::move(match));
}

Match* Matches::Find(const QString& id) const {
    const auto entry = _matches.find(id);
    return entry == _matches.end() || entry->second->IsOver() ? nullptr : entry->second.get();
}

bool Matches::IsPlaying(const QString& userId) const {
    return std::ranges::any_of(Running(),
                               [&](Match* match) { return match->SideOfUser(userId).has_value(); });
}

Json Matches::OnJoin(Connection& sender, const Json& body) {
    Match* match = Find(body.get<Online::MatchJoinRequest>().MatchId);
    // Joining goes by user id, because this call gives the match the session; OnData and OnLeave
    // go by session.
    const auto side = match ? match->SideOfUser(sender.UserId) : std::nullopt;
    if (!side) {
        throw Refusal(Code::NotFound, Online::SocketErrorText::MatchNotFound);
    }
    match->Join(*side, sender.SessionId);
    return Frame("match", Online::JoinedMatch{.Id = match->Id(),
                                              .Authoritative = true,
                                              .Size = PlayersInAMatch,
                                              .Self = sender.ToPresence()});
}

Json Matches::OnData(Connection& sender, const Json& body) {
    const auto data = body.get<Online::MatchState>();
    Match* match = Find(data.MatchId);
    if (const auto side = match ? match->SideOfSession(sender.SessionId) : std::nullopt) {
        // A participant's frame with any other opcode still reaches the match, but with an empty
        // payload.
        match->Receive(*side, data.OpCode == Wire::Rts::OPCODE_REQUESTS ? data.State : QByteArray());
    } else {
        Wire::Rts::Error error;
        error.set_code(Wire::Rts::Error::NOT_A_PARTICIPANT);
        Deliver(sender.SessionId, data.MatchId, Wire::Rts::OPCODE_ERRORS, error);
    }
    return {};
}

Json Matches::OnLeave(Connection& sender, const Json& body) {
    Match* match = Find(body.at("match_id").get<QString>());
    if (const auto side = match ? match->SideOfSession(sender.SessionId) : std::nullopt) {
        match->Leave(*side);
    }
    return {};
}

std::vector<Match*> Matches::Running() const {
    std::vector<Match*> running;
    for (const auto& [id, match] : _matches) {
        if (!match->IsOver()) {
            running.push_back(match.get());
        }
    }
    return running;
}

void Matches::Deliver(const QString& sessionId, const QString& gameId, Wire::Rts::OpCodes opCode,
                      const google::protobuf::MessageLite& message) {
    if (Connection* connection = _realtime.Find(sessionId)) {
        const auto bytes = QByteArray::fromStdString(message.SerializeAsString());
        connection->Send(Frame("match_data", Online::MatchState{gameId, opCode, bytes}));
    }
}

void Matches::Settle(MatchReport& report) {
    _rooms.AddPlaying(report.Terms.RoomId, -PlayersInAMatch);
    // Listeners on this thread run inside emit and change this very report, so their additions are
    // in it when Settle returns.
    _database.Atomically([&] { emit Finished(report); });
}

} // namespace Chess::Backend
