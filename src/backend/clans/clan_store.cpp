/*
 * Stores clans and seats in two tables, and reads them through two views that add the players'
 * data and work out size, score and leader. Nothing derived is kept in the tables, so it can't
 * fall behind them. The leaderboards do hold a copy of the score, which PublishScore renews after
 * a change of seats or of a seated player's XP. Whether a player may take a seat is for the
 * callers to check.
 */
#include "backend/clans/clan_store.h"

#include "backend/http/refusal.h"
#include "backend/identity/secrets.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/times.h"
#include "online/protocol/clan_records.h"

namespace Chess::Backend {

using Online::ServerGroup;

namespace {

// The rows must come from the clan_groups view, since the clans table has no size, score or
// leader.
std::vector<ServerGroup> GroupsOf(const std::vector<Row>& rows) {
    std::vector<ServerGroup> groups;
    for (const Row& row : rows) {
        // No time of change is stored, so the time of founding serves for both fields.
        const QString createdAt = Rfc3339(row.Time("created_at"));
        groups.push_back({.Id = row.Text("id"),
                          .Name = row.Text("name"),
                          .LangTag = row.Text("country_code"),
                          .AvatarUrl = row.Text("avatar_url"),
                          .Open = row.Flag("is_open"),
                          .MaxCount = ClanStore::Capacity,
                          .EdgeCount = row.Int("size"),
                          .Metadata = ToText({{"score", row.Int64("score")}}),
                          .CreateTime = createdAt,
                          .CreatorId = row.Text("leader_game_id"),
                          .UpdateTime = createdAt});
    }
    return groups;
}

// The rows must come from the clan_players view, which has all the columns of users for
// Users::FromRow besides the seat's own.
std::vector<ClanSeat> SeatsOf(const std::vector<Row>& rows) {
    std::vector<ClanSeat> seats;
    for (const Row& row : rows) {
        seats.push_back({Users::FromRow(row), row.Text("clan_id"), ClanRole(row.Int("role"))});
    }
    return seats;
}

// Turns a query by a unique key, with one row or none, into an optional.
template <class T>
std::optional<T> FirstOf(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list.front());
}

} // namespace

ClanStore::ClanStore(Database& database, Users& users, Leaderboards& leaderboards, Clock& clock)
    : _database(database), _leaderboards(leaderboards), _clock(clock) {
    // The primary key on user_id is what holds a player to one clan. Seniority is the seat's
    // rowid, which grows with new seats and stays when a role changes, so an accepted applicant
    // ranks from the day of asking. Size and score take in applicants: members with 300 and 200 XP
    // and an applicant with 100 make a size of 3 and a score of 600. The view's "role = 0" is
    // ClanRole::Leader, and must change with it.
    _database.Define("clans", {R"(CREATE TABLE clans (
                                      id TEXT PRIMARY KEY,
                                      name TEXT NOT NULL,
                                      folded_name TEXT NOT NULL UNIQUE,
                                      country_code TEXT NOT NULL,
                                      avatar_url TEXT NOT NULL,
                                      is_open INTEGER NOT NULL,
                                      created_at INTEGER NOT NULL))",
                               R"(CREATE TABLE clan_seats (
                                      user_id TEXT PRIMARY KEY REFERENCES users (id) ON DELETE CASCADE,
                                      clan_id TEXT NOT NULL REFERENCES clans (id) ON DELETE CASCADE,
                                      role INTEGER NOT NULL))",
                               "CREATE INDEX clan_seats_by_clan ON clan_seats (clan_id)",
                               R"(CREATE VIEW clan_players AS
                                      SELECT users.*, clan_id, role, clan_seats.rowid AS seniority
                                      FROM clan_seats JOIN users ON users.id = user_id)",
                               R"(CREATE VIEW clan_groups AS SELECT clans.*,
                                      (SELECT count(*) FROM clan_seats WHERE clan_id = clans.id) AS size,
                                      (SELECT sum(xp) FROM clan_players WHERE clan_id = clans.id) AS score,
                                      (SELECT game_id FROM clan_players WHERE clan_id = clans.id AND role = 0)
                                          AS leader_game_id
                                      FROM clans)"});

    // Naming this object as the context ends the connection when the store is destroyed.
    connect(&users, &Users::Changed, this, [this](const User& before, const User& after) {
        // Other changes to a user don't touch the score, so they cost no query.
        if (const auto seat = before.Xp != after.Xp ? SeatOf(after.Id) : std::nullopt) {
            PublishScore(seat->ClanId);
        }
    });
}

std::optional<ServerGroup> ClanStore::Find(const QString& clanId) const {
    return FirstOf(GroupsOf(_database.Select("SELECT * FROM clan_groups WHERE id = ?", clanId)));
}

ServerGroup ClanStore::Get(const QString& clanId) const {
    if (const auto clan = Find(clanId)) {
        return *clan;
    }
    throw Refusal(Code::NotFound, "There is no such clan.");
}

std::vector<ServerGroup> ClanStore::Search(QString pattern, int limit) const {
    // "!" is the escape sign and has to be doubled first; otherwise the one put before "_" would
    // be doubled as well. So "a_b!" becomes "a!_b!!". "%" is left alone, and without it the whole
    // name must match: "golden%" finds "Golden Rooks", "golden" doesn't.
    pattern.replace("!", "!!").replace("_", "!_");
    return GroupsOf(_database.Select(
        "SELECT * FROM clan_groups WHERE folded_name LIKE ? ESCAPE '!' ORDER BY score DESC LIMIT ?",
        pattern.toCaseFolded(), limit));
}

std::vector<ServerGroup> ClanStore::Suggest(const QString& countryCode, int limit) const {
    // The comparison of countries yields 1 or 0, so descending order puts the caller's country
    // first. A clan of 49 is still listed, one of 50 is not.
    return GroupsOf(_database.Select(
        "SELECT * FROM clan_groups WHERE size < ? ORDER BY country_code = ? DESC, score DESC LIMIT ?",
        Capacity, countryCode, limit));
}

// Looks at founded clans alone; ClanModeration checks the names that still wait.
bool ClanStore::IsNameTaken(const QString& name) const {
    return _database.SelectOne("SELECT 1 FROM clans WHERE folded_name = ?", name.toCaseFolded()).has_value();
}

std::optional<ClanSeat> ClanStore::SeatOf(const QString& userId) const {
    return FirstOf(SeatsOf(_database.Select("SELECT * FROM clan_players WHERE id = ?", userId)));
}

std::vector<ClanSeat> ClanStore::SeatsIn(const QString& clanId) const {
    // The role numbers 0, 2 and 3 put the leader first and applicants last. The choice of a new
    // leader relies on this order.
    return SeatsOf(
        _database.Select("SELECT * FROM clan_players WHERE clan_id = ? ORDER BY role, seniority", clanId));
}

std::vector<ClanSeat> ClanStore::Applicants() const {
    return SeatsOf(_database.Select("SELECT * FROM clan_players WHERE role = ?", ClanRole::Applicant));
}

// The players must have no seat yet, because WriteSeat wouldn't move them here.
QString ClanStore::Found(const Online::ClanCreatePayload& clan, const QStringList& userIds) {
    const QString id = NewUuid();
    // No columns are named, so the values must keep the order of the CREATE TABLE.
    _database.Execute("INSERT INTO clans VALUES (?, ?, ?, ?, ?, ?, ?)", id, clan.ClanName,
                      clan.ClanName.toCaseFolded(), clan.ClanLanguage, clan.AvatarUrl, clan.Open,
                      _clock.UtcNow());
    for (const QString& userId : userIds) {
        WriteSeat(userId, id, userId == userIds.front() ? ClanRole::Leader : ClanRole::Member);
    }
    // Published once, when all the seats are written, so that the first score already counts
    // everyone.
    PublishScore(id);
    return id;
}

void ClanStore::Seat(const QString& userId, const QString& clanId, ClanRole role) {
    WriteSeat(userId, clanId, role);
    PublishScore(clanId);
}

// The clan's row must still exist, as PublishScore reads it; an emptied clan is therefore deleted
// after its last player is unseated.
void ClanStore::Unseat(const ClanSeat& seat) {
    _database.Execute("DELETE FROM clan_seats WHERE user_id = ?", seat.Player.Id);
    PublishScore(seat.ClanId);
}

// Seats that are left go with the clan's row by the foreign key, while the leaderboard entries are
// removed here by their owner's id.
void ClanStore::Delete(const QString& clanId) {
    _leaderboards.RemoveOwner(clanId);
    _database.Execute("DELETE FROM clans WHERE id = ?", clanId);
}

void ClanStore::WriteSeat(const QString& userId, const QString& clanId, ClanRole role) {
    // On a conflict the role alone changes, and clan_id stays as it was. A player seated elsewhere
    // must be unseated first, or would get the new role in the old clan. Updating in place also
    // keeps the rowid, and so the seniority.
    _database.Execute(
        "INSERT INTO clan_seats VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET role = excluded.role", userId,
        clanId, role);
}

void ClanStore::PublishScore(const QString& clanId) {
    // Raises an error when there is no such clan, since value() finds no row.
    const Row clan =
        _database.SelectOne("SELECT name, country_code, score FROM clan_groups WHERE id = ?", clanId).value();
    // The old entries go before the new total is added: when a clan of 500 XP gains 50, its 500 is
    // taken out and 550 put in, on the world's board and the country's.
    _leaderboards.RemoveOwner(clanId);
    for (const QString& board : {QString(Online::ClansGlobalLeaderboardId),
                                 Online::ClansCountryLeaderboardId(clan.Text("country_code"))}) {
        _leaderboards.Add(board, clanId, clan.Text("name"), clan.Int64("score"));
    }
}

} // namespace Chess::Backend
