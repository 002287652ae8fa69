/*
 * Runs the weekly arena on top of the leaderboards: the clock alone decides which edition is
 * current, and its standings are the board with its id. Joining creates a record with 0 points,
 * and finished arena games then add points to it and to the championship's board. The constructor
 * wires up the routes, the video bonus, the ticket kind, the signal for finished matches and the
 * timer for the next week. Boards get their computer players on demand, so the handlers that list,
 * join or page call FillBoards first.
 */
#include "backend/arena/arena.h"

#include "backend/game_server/game_api.h"
#include "backend/http/refusal.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/live_ops/event_schedule.h"
#include "backend/matches/matches.h"
#include "backend/matches/referee.h"
#include "backend/matches/tickets.h"
#include "backend/rooms/rooms.h"
#include "backend/services/remote_config.h"
#include "backend/storage/database.h"
#include "backend/times.h"
#include "backend/users/computer_players.h"
#include "runtime/errors.h"
#include "runtime/random.h"

namespace Chess::Backend {

namespace {

constexpr int BestComputerScoreOfAWeek = 90;
constexpr int BestComputerScoreOfAMonth = 320;
/// The higher it is, the fewer computer players come near the best score.
constexpr int ScoreSteepness = 3;

// A score of 1 gives 3 points, 0.5 gives 1 and 0 gives none, in which case Credit writes nothing.
int PointsFor(double score) {
    return score == 1 ? Arena::PointsForWin : score > 0 ? Arena::PointsForDraw : 0;
}

// The current value comes first, then the previous one, then the change. For ranks a climb is
// negative: from 5 to 3 gives {3, 5, -2}.
Online::ProgressData Progress(qint64 before, qint64 after) {
    return {int(after), int(before), int(after - before)};
}

// A bound that the request leaves out falls back to the edition's own value and so passes. The
// time bounds must enclose the whole edition: start_time no later than its creation, end_time no
// earlier than its end.
bool IsAskedFor(const ArenaEdition& edition, const Request& request) {
    const auto isAtMost = [&](const char* bound, qint64 value) {
        return request.QueryNumber(bound).value_or(value) <= value;
    };
    const auto isAtLeast = [&](const char* bound, qint64 value) {
        return request.QueryNumber(bound).value_or(value) >= value;
    };
    return isAtMost("category_start", ArenaEdition::Category) &&
           isAtLeast("category_end", ArenaEdition::Category) &&
           isAtMost("start_time", UnixSeconds(edition.CreateTime)) &&
           isAtLeast("end_time", UnixSeconds(edition.EndTime()));
}

} // namespace

Arena::Arena(GameApi& api, Leaderboards& boards, EventSchedule& schedule, RemoteConfig& config, Rooms& rooms,
             Tickets& tickets, Matches& matches, Users& users, ComputerPlayers& computerPlayers,
             Database& database, Clock& clock, Random& random)
    : _boards(boards), _config(config), _computerPlayers(computerPlayers), _database(database), _clock(clock),
      _random(random) {
    // The key allows one row per player and edition. Score replaces it after a later game, and
    // ApplyVideoBonus spends it by deleting it.
    _database.Define("arena video bonuses", {R"(CREATE TABLE arena_video_bonuses (
                                                   tournament_id TEXT NOT NULL,
                                                   user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                                   game_id TEXT NOT NULL, PRIMARY KEY (tournament_id, user_id)))"});
    api.Add(Method::Get, "/v2/tournament", std::bind_front(&Arena::List, this));
    api.Add(Method::Get, "/v2/tournament/{id}", std::bind_front(&Arena::Records, this));
    api.Add(Method::Post, "/v2/tournament/{id}/join", std::bind_front(&Arena::Join, this));
    api.AddRpc(Online::Rpcid::ApplyRvBonus, std::bind_front(&Arena::ApplyVideoBonus, this));

    // The summary offers the video once for each game, as the bonus is granted.
    config.AddComputed("arena_unlimited_points_for_rv_enabled", [] { return false; });

    rooms.AddUnlisted(ArenaEdition::RoomId, ArenaEdition::TurnTime);
    tickets.AddKind("tournament_id", [this, &tickets](const User& caller, const QString& shortId) {
        const ArenaEdition edition = Edition("arena_" + shortId);
        RequirePlaying(caller, edition);
        return Search{.Terms = {MatchKind::Arena, ArenaEdition::RoomId, edition.Id(), edition.EndActive()},
                      .Pool = edition.Id(),
                      .Patience = Tickets::WaitForPeople,
                      .StandIn = [&tickets, caller] { return tickets.ComputerOpponentFor(caller); }};
    });
    // Score writes summaries and standings into the report it gets by reference, so it has to run
    // directly within the emit.
    connect(&matches, &Matches::Finished, this,
            [this](MatchReport& report) { CallAndReport([&] { Score(report); }); });
    connect(&users, &Users::Deleting, this, [this](const User& user) { _boards.RemoveOwner(user.GameId); });

    schedule.AnnounceArena([this] {
        const ArenaEdition edition = Current();
        return EventSchedule::ArenaEvent{edition.Id(), edition.CreateTime, edition.EndTime(),
                                         ArenaEdition::Category};
    });
    AnnounceNextEdition();
}

// For "arena_20250313" the piece after the last underscore gives the date. Comparing the whole id
// afterwards turns down the same date behind another prefix, and the last check turns down weeks
// that haven't begun.
ArenaEdition Arena::Edition(const QString& id) const {
    const auto edition = ArenaEdition::WithShortId(id.section('_', -1));
    if (!edition || edition->Id() != id || edition->CreateTime > _clock.UtcNow()) {
        throw Refusal(Code::NotFound, "No such tournament.");
    }
    return *edition;
}

// EndTime of one edition is the CreateTime of the next, so when the timer fires, Current() is
// already the new edition and the wait set here is for its end.
void Arena::AnnounceNextEdition() {
    _nextEdition = _clock.After(Current().EndTime() - _clock.UtcNow(), [this] {
        AnnounceNextEdition();
        _config.Publish();
    });
}

// FillBoards comes here on many requests, so the filling is guarded by a key that holds the
// board's id: a new week or month has a new key.
void Arena::FillWithComputerPlayers(const QString& boardId, int bestScore) {
    _database.Once("computer players of " + boardId, [&] {
        std::vector<User> players = _computerPlayers.All();
        _random.Shuffle(players);
        // The shuffle makes this a random pick. Without the minimum, resize would pad a shorter
        // list with blank users.
        players.resize(std::min<std::size_t>(players.size(), ComputerPlayerCount));
        for (const User& player : players) {
            // Cubing pushes scores down: with a best score of 90, a random value of 0.5 gives 90 *
            // 0.125 = 11.25, stored as 11, and 0.9 gives 66.
            const qint64 score = std::lround(bestScore * std::pow(_random.Value(), ScoreSteepness));
            _boards.Add(boardId, player.GameId, player.Username, score);
        }
    });
}

void Arena::FillBoards() {
    FillWithComputerPlayers(Current().Id(), BestComputerScoreOfAWeek);
    FillWithComputerPlayers(ChampionshipAt(_clock.UtcNow()), BestComputerScoreOfAMonth);
}

// The record counts, not its points, so a player who joined and still has 0 passes. In the first
// hour of an edition the time check refuses even those who have joined.
void Arena::RequirePlaying(const User& user, const ArenaEdition& edition) const {
    if (!edition.IsActiveAt(_clock.UtcNow())) {
        throw Refusal(Code::FailedPrecondition, "The tournament is not being played now.");
    }
    if (!_boards.Find(edition.Id(), user.GameId)) {
        throw Refusal(Code::FailedPrecondition, "Join the tournament first.");
    }
}

// The list holds the current edition or nothing; earlier editions aren't listed, though Edition
// still accepts their ids.
Json Arena::List(const User&, const Request& request) {
    FillBoards();
    Online::TournamentList list;
    if (const ArenaEdition edition = Current(); IsAskedFor(edition, request)) {
        list.Tournaments.push_back({.Id = edition.Id(),
                                    .Category = ArenaEdition::Category,
                                    .CanEnter = _clock.UtcNow() < edition.EndActive(),
                                    .Size = _boards.Size(edition.Id()),
                                    .Metadata = ToText(Json(edition.Metadata())),
                                    .CreateTime = Rfc3339(edition.CreateTime),
                                    .StartTime = Rfc3339(edition.StartActive()),
                                    .EndTime = Rfc3339(edition.EndTime()),
                                    .StartActive = int(UnixSeconds(edition.StartActive())),
                                    .EndActive = int(UnixSeconds(edition.EndActive()))});
    }
    return list;
}

// There is no check for too early a moment, because Edition already refuses an edition that hasn't
// been created yet.
Json Arena::Join(const User& caller, const Request& request) {
    const ArenaEdition edition = Edition(request.Path("id"));
    if (_clock.UtcNow() >= edition.EndActive()) {
        throw Refusal(Code::FailedPrecondition, "The tournament is over.");
    }
    FillBoards();
    // Adding 0 points creates the record that RequirePlaying, Score and the prize grants look for.
    _boards.Add(edition.Id(), caller.GameId, caller.Username, 0);
    return Json::object();
}

// The path's id is used as the board's id as it stands. Filling comes first, or the first page of
// a new week would lack its computer players.
Json Arena::Records(const User&, const Request& request) {
    FillBoards();
    return _boards.Page(request.Path("id"), request);
}

// Deleting the row both checks and spends the bonus, so a second call finds 0 rows and is refused.
// RequirePlaying has to come before it: a refusal after the deletion would cost the player the
// bonus.
Json Arena::ApplyVideoBonus(const User& caller, const Json& payload) {
    const ArenaEdition edition = Edition(payload.get<Online::TournamentPayload>().TournamentId);
    RequirePlaying(caller, edition);
    if (_database.Execute("DELETE FROM arena_video_bonuses WHERE tournament_id = ? AND user_id = ?",
                          edition.Id(), caller.Id) == 0) {
        throw Refusal(Code::FailedPrecondition, "A video brings a point once, after an arena game.");
    }
    return Online::ApplyRvBonusResponse{AddPoints(caller, edition, PointsForVideo)};
}

void Arena::Score(MatchReport& report) {
    if (report.Terms.Kind != MatchKind::Arena) {
        return;
    }
    const ArenaEdition edition = Edition(report.Terms.TournamentId);
    // A game that ends after EndActive earns no points and no video, but its players still get
    // their standing in the summary, with the score unchanged.
    const bool counts = edition.IsActiveAt(_clock.UtcNow());
    // Both are credited before either is told a rank, which the other's points may change.
    BySide<std::optional<Leaderboards::Record>> before;
    for (const int side : {0, 1}) {
        before[side] = _boards.Find(edition.Id(), report.Players[side].GameId);
        if (before[side] && counts) {
            // A loser gets 0 points here, yet still gets the row below and with it the offer of
            // the video.
            Credit(report.Players[side], edition, PointsFor(report.Outcome.ScoreOf(side)));
            // Only the latest game's summary offers the video.
            _database.Execute("INSERT OR REPLACE INTO arena_video_bonuses VALUES (?, ?, ?)", edition.Id(),
                              report.Players[side].Id, report.GameId);
        }
    }
    for (const int side : {0, 1}) {
        // A player without a record in this edition got no credit above and has no progress to
        // show.
        if (!before[side]) {
            continue;
        }
        const auto progress = ProgressSince(*before[side], edition);
        auto& item = *report.Summaries[side].add_items()->mutable_tournament_progress();
        SetChange(*item.mutable_score(), progress.Score.PreviousValue, progress.Score.CurrentValue);
        SetChange(*item.mutable_leaderboard_position(), progress.LeaderboardPosition.PreviousValue,
                  progress.LeaderboardPosition.CurrentValue);
        auto& standing = report.Standings[side].emplace();
        standing.set_player_color(ToWireColor(side));
        standing.set_rank(progress.LeaderboardPosition.CurrentValue);
        standing.set_score(progress.Score.CurrentValue);
    }
}

std::optional<Online::TournamentProgress> Arena::AddPoints(const User& user, const ArenaEdition& edition,
                                                           int points) {
    const auto before = _boards.Find(edition.Id(), user.GameId);
    if (!before) {
        return std::nullopt;
    }
    Credit(user, edition, points);
    return ProgressSince(*before, edition);
}

// The championship is chosen by the moment of crediting, not by the edition, so its board may be
// new. FillBoards therefore runs before the points are added to it.
void Arena::Credit(const User& user, const ArenaEdition& edition, int points) {
    if (points > 0) {
        _boards.Add(edition.Id(), user.GameId, user.Username, points);
        FillBoards();
        _boards.Add(ChampionshipAt(_clock.UtcNow()), user.GameId, user.Username, points);
    }
}

// Needs a record that still exists, since value() throws when Find returns none. The rank goes in
// first and the score second, and a missing score counts as 0.
Online::TournamentProgress Arena::ProgressSince(const Online::LeaderboardRecord& before,
                                                const ArenaEdition& edition) const {
    const auto after = _boards.Find(edition.Id(), before.OwnerId).value();
    return {Progress(before.Rank, after.Rank), Progress(before.Score.value_or(0), after.Score.value_or(0))};
}

} // namespace Chess::Backend
