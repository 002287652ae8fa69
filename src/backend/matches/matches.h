#pragma once

#include "backend/matches/match.h"
#include "runtime/random.h"

namespace Chess::Backend {

class Connection;
class Database;
class Realtime;
class Rooms;
class Users;

/// All running matches, and their traffic on the realtime socket.
class Matches : public QObject, private IMatchHost {
    Q_OBJECT

public:
    Matches(Realtime& realtime, Rooms& rooms, Users& users, Database& database, Thinker& thinker,
            Clock& clock, Random& random);

    /// Draws lots for the colours and waits for the two to join.
    Match& Create(const MatchTerms& terms, const User& first, const User& second);
    /// Null once it is over. Don't keep the pointer.
    Match* Find(const QString& id) const;
    bool IsPlaying(const QString& userId) const;

signals:
    /// Inside one transaction, before the players are told. Listeners are called in their order of making.
    void Finished(MatchReport& report);

private:
    Json OnJoin(Connection& sender, const Json& body);
    Json OnData(Connection& sender, const Json& body);
    Json OnLeave(Connection& sender, const Json& body);
    std::vector<Match*> Running() const;

    void Deliver(const QString& sessionId, const QString& gameId, Wire::Rts::OpCodes opCode,
                 const google::protobuf::MessageLite& message) override;
    void Settle(MatchReport& report) override;

    Realtime& _realtime;
    Rooms& _rooms;
    Database& _database;
    Thinker& _thinker;
    Clock& _clock;
    Random& _random;
    std::map<QString, std::unique_ptr<Match>> _matches;
};

} // namespace Chess::Backend
