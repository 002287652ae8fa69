#pragma once

#include "backend/arena/arena_edition.h"

#include <QObject>

namespace Chess {
class Random;
}

namespace Chess::Backend {

class ComputerPlayers;
class Database;
class EventSchedule;
class GameApi;
class Leaderboards;
class Matches;
struct MatchReport;
class RemoteConfig;
struct Request;
class Rooms;
class Tickets;
struct User;
class Users;

/// "/v2/tournament": the weekly arena, its games and points, and the monthly championship over them.
/// An edition's standings are the leaderboard with its id; they stand still once its games are over.
class Arena : public QObject {
public:
    static constexpr int ComputerPlayerCount = 250;
    static constexpr int PointsForWin = 3;
    static constexpr int PointsForDraw = 1;
    static constexpr int PointsForVideo = 1;

    Arena(GameApi& api, Leaderboards& boards, EventSchedule& schedule, RemoteConfig& config, Rooms& rooms,
          Tickets& tickets, Matches& matches, Users& users, ComputerPlayers& computerPlayers,
          Database& database, Clock& clock, Random& random);

    /// Refuses the request unless this is the id of the current edition or of an earlier one.
    ArenaEdition Edition(const QString& id) const;

private:
    ArenaEdition Current() const { return ArenaEdition::At(_clock.UtcNow()); }
    void AnnounceNextEdition();
    void FillWithComputerPlayers(const QString& boardId, int bestScore);
    void FillBoards();
    void RequirePlaying(const User& user, const ArenaEdition& edition) const;

    Json List(const User& caller, const Request& request);
    Json Join(const User& caller, const Request& request);
    Json Records(const User& caller, const Request& request);
    /// A point for the video that the summary of the caller's latest arena game offers, once for that game.
    Json ApplyVideoBonus(const User& caller, const Json& payload);
    void Score(MatchReport& report);
    /// None for a user who has no record.
    std::optional<Online::TournamentProgress> AddPoints(const User& user, const ArenaEdition& edition,
                                                        int points);
    void Credit(const User& user, const ArenaEdition& edition, int points);
    Online::TournamentProgress ProgressSince(const Online::LeaderboardRecord& before,
                                             const ArenaEdition& edition) const;

    Leaderboards& _boards;
    RemoteConfig& _config;
    ComputerPlayers& _computerPlayers;
    Database& _database;
    Clock& _clock;
    Random& _random;
    Timer _nextEdition;
};

} // namespace Chess::Backend
