/*
 * Stores a record of each finished match once for every human player, and serves it back over
 * REST. The Finished signal of the matches drives the writing, and each write also trims that
 * player's older games. Reading returns the stored document as it is, so a change to the record's
 * layout doesn't reach games already archived.
 */
#include "backend/matches/games_archive.h"

#include "backend/rest/rest_api.h"
#include "backend/storage/database.h"
#include "backend/times.h"
#include "online/protocol/match_records.h"

namespace Chess::Backend {
namespace {

constexpr int GamesKeptPerUser = 50;

Online::ArchivedGameData RecordOf(const MatchReport& report, UtcTime now) {
    Online::ArchivedGameData record{.Id = report.GameId,
                                    .Mode = static_cast<int>(report.Terms.Kind),
                                    .CreatedAt = static_cast<int>(UnixSeconds(report.CreatedAt)),
                                    .LastActionAt = Rfc3339(now),
                                    .Fen = QString::fromStdString(std::string(Engine::StartFen)),
                                    .Len = QString::fromStdString(report.Len),
                                    .Result = report.Outcome.Result,
                                    .ResultGenesis = report.Outcome.Genesis,
                                    .RoomId = report.Terms.RoomId};
    // Players are listed white first, each with its side number, and show the user as the report
    // holds them.
    for (const int side : {Engine::Color::White, Engine::Color::Black}) {
        const User& user = report.Players[side];
        record.Players.push_back({side, {user.Id, user.Name, user.AvatarId, user.CountryCode, user.IsVip}});
    }
    return record;
}

} // namespace

GamesArchive::GamesArchive(Matches& matches, RestApi& api, Database& database, Clock& clock)
    : _database(database), _clock(clock) {
    _database.Define("games archive", {R"(CREATE TABLE archived_games (
                                              user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                              game_id TEXT NOT NULL, record TEXT NOT NULL,
                                              PRIMARY KEY (user_id, game_id)))"});
    connect(&matches, &Matches::Finished, this,
            [this](const MatchReport& report) { CallAndReport([&] { Store(report); }); });
    // The row is looked up by the caller's own id, not by the "{me}" part of the path, so people
    // reach only their own games.
    api.Add(
        Method::Get, "/gamesarchive/users/{me}/games/{game}",
        [this](const User& caller, const Request& request) { return Read(caller.Id, request.Path("game")); });
}

// Both people in a match get their own row with the same record, so trimming one player's games
// leaves the opponent's copy alone.
void GamesArchive::Store(const MatchReport& report) {
    const Json record = RecordOf(report, _clock.UtcNow());
    for (const User& user : report.Players) {
        if (!user.IsComputer) {
            _database.Execute("INSERT INTO archived_games VALUES (?, ?, ?)", user.Id, report.GameId, record);
            // Row ids grow with each insert, so the newest 50 are skipped and the rest deleted: a
            // 51st game pushes out the oldest. SQLite needs a LIMIT before OFFSET, and -1 means no
            // limit.
            _database.Execute(R"(DELETE FROM archived_games WHERE rowid IN (
                                     SELECT rowid FROM archived_games WHERE user_id = ?
                                     ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                              user.Id, GamesKeptPerUser);
        }
    }
}

// A game that was trimmed, never stored or played by others gives the same refusal.
Json GamesArchive::Read(const QString& userId, const QString& gameId) {
    const auto row = _database.SelectOne(
        "SELECT record FROM archived_games WHERE user_id = ? AND game_id = ?", userId, gameId);
    if (!row) {
        throw Refusal(Code::NotFound, "No such finished game.");
    }
    return Envelope(row->Document("record"));
}

} // namespace Chess::Backend
