#pragma once

#include "backend/matches/matches.h"

namespace Chess::Backend {

class RestApi;

/// "/gamesarchive": each person's latest finished games, for when one ended while they were offline.
class GamesArchive : public QObject {
public:
    GamesArchive(Matches& matches, RestApi& api, Database& database, Clock& clock);

private:
    void Store(const MatchReport& report);
    Json Read(const QString& userId, const QString& gameId);

    Database& _database;
    Clock& _clock;
};

} // namespace Chess::Backend
