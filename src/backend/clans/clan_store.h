#pragma once

#include "backend/storage/database.h"
#include "backend/users/users.h"
#include "online/protocol/rpc_records.h"

namespace Chess::Backend {

class Leaderboards;

/// As the game server's wire numbers them.
enum class ClanRole { Leader = 0, Member = 2, Applicant = 3 };

struct ClanSeat {
    User Player;
    QString ClanId;
    ClanRole Role = ClanRole::Member;
};

/// Clans and who is in them, with no rule but these: a player is in one clan at most, and a clan's score in
/// the world's leaderboard and in its country's is the sum of its players' XP.
class ClanStore : public QObject {
public:
    static constexpr int Capacity = 50;

    ClanStore(Database& database, Users& users, Leaderboards& leaderboards, Clock& clock);

    std::optional<Online::ServerGroup> Find(const QString& clanId) const;
    /// Refuses the request when there is no such clan.
    Online::ServerGroup Get(const QString& clanId) const;
    /// Best first, in any case of letters. "%" stands for any text, and nothing else is special.
    std::vector<Online::ServerGroup> Search(QString pattern, int limit) const;
    /// Those with room: the country's first, then the best.
    std::vector<Online::ServerGroup> Suggest(const QString& countryCode, int limit) const;
    bool IsNameTaken(const QString& name) const;

    std::optional<ClanSeat> SeatOf(const QString& userId) const;
    /// By role, then in the order of joining.
    std::vector<ClanSeat> SeatsIn(const QString& clanId) const;
    std::vector<ClanSeat> Applicants() const;

    /// The first of the players leads it. Answers its id.
    QString Found(const Online::ClanCreatePayload& clan, const QStringList& userIds);
    /// Adds the player, or changes their role.
    void Seat(const QString& userId, const QString& clanId, ClanRole role);
    void Unseat(const ClanSeat& seat);
    void Delete(const QString& clanId);

private:
    void WriteSeat(const QString& userId, const QString& clanId, ClanRole role);
    void PublishScore(const QString& clanId);

    Database& _database;
    Leaderboards& _leaderboards;
    Clock& _clock;
};

} // namespace Chess::Backend
