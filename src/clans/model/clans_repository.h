#pragma once

#include "account/clearable.h"
#include "clans/model/clan.h"
#include "core/json/ordered_map.h"

namespace Chess {
struct PrefsStorage;
}
namespace Chess::Social {
class NakamaNotificationHandler;
struct NotificationData;
} // namespace Chess::Social

namespace Chess::Clans {

/// The way to all clans. It keeps the player's own and those seen so far, each in the order of their first
/// sight, and turns the server's clan notifications into signals.
///
/// While the account is incomplete, whatever needs the server answers nothing, null or false. Errors are
/// those of `Service::Try`, and are passed on unless said otherwise.
class ClansRepository final : public QObject, public LifetimeOwner, public Accounts::IClearable {
    Q_OBJECT

public:
    using Leaderboard = std::optional<Online::LeaderboardRecordList>;

    static constexpr int ClansListLimit = 50;
    static constexpr int ClansLeaderboardLimit = 100;

    ClansRepository(ClanServices& services, PrefsStorage& prefs,
                    Social::NakamaNotificationHandler& notifications);

    /// Starts listening to notifications.
    void Initialize();
    void Clear() override;

    /// The player's clans, or else the one that awaits moderation. After an error it answers what it knows.
    Task<ClanList> ListUserClans(bool forceRefresh, std::stop_token token = {});
    bool IsUserMemberOf(const Clan& clan) const { return _userClans.contains(clan.Id()); }
    /// After an error it answers the known clan, if there is one.
    Task<ClanPtr> GetClan(QString id, bool forceRefresh, std::stop_token token = {});
    /// These two answer the first of all clans seen so far, wherever they were seen.
    Task<ClanList> ListClans(bool forceRefresh, std::stop_token token = {});
    Task<ClanList> ListSuggestedClans(bool forceRefresh, std::stop_token token = {});
    /// New objects, which don't count as seen.
    Task<ClanList> SearchClans(QString searchName, std::stop_token token = {});

    /// Sends a new clan to moderation, and keeps it on the device until the answer or for that long.
    Task<ClanPtr> Create(ClanDraft draft, std::chrono::seconds keptFor, std::stop_token token = {});
    /// Null if there is none.
    ClanPtr GetClanInModeration();
    /// For a closed clan this is a request, which counts as membership from the start.
    Task<bool> Join(ClanPtr clan, std::stop_token token = {});
    /// False after an error.
    Task<bool> Leave(ClanPtr clan, std::stop_token token = {});

    /// The best clans, with the player's own as the owner record.
    Task<Leaderboard> ListClansGlobalLeaderboard(bool forceRefresh, std::stop_token token = {});
    /// The same for the country of the player's clan; none without a clan.
    Task<Leaderboard> ListClansCountryLeaderboard(bool forceRefresh, std::stop_token token = {});

signals:
    /// The player left, or was removed.
    void OnClanLeave();
    void OnClanJoin(const Chess::Clans::ClanPtr& clan);
    void OnClanAcceptedByModeration();
    void OnClanRejectedByModeration();
    void OnUserClansUpdate(const Chess::Clans::ClanList& clans);
    void OnSuggestedClansUpdate(const Chess::Clans::ClanList& clans);

private:
    using ClanMap = OrderedMap<QString, ClanPtr>;
    using Groups = std::vector<Online::ClanData>;

    static ClanList ValuesOf(const ClanMap& clans);
    bool CheckAccount(const char* operation) const;
    /// For the error being handled.
    void LogFailure(const QString& what) const;

    Task<std::vector<Accounts::UserPtr>> LookUpCreators(const Groups& groups);
    ClanPtr Update(ClanMap& clans, const Online::ClanData& group,
                   const std::vector<Accounts::UserPtr>& creators,
                   std::optional<ClanMembershipState> state = {});
    Task<> UpdateClans(ClanMap& clans, Task<std::optional<Groups>> request);
    Task<std::optional<Groups>> FetchByName(QString pattern, std::stop_token token);
    ClanList FirstSeen() const;

    /// The player's own clans, in clans_repository_membership.cpp.
    Task<> FetchUserClans(std::stop_token token);
    void RemoveUserClan(const QString& id);
    void RemoveClanInModeration();
    void HandleNotification(const Social::NotificationData& notification);

    Task<Leaderboard> ListClansLeaderboard(QString id, Leaderboard& cache, bool forceRefresh,
                                           std::stop_token token);

    ClanServices& _services;
    PrefsStorage& _prefs;
    Social::NakamaNotificationHandler& _notifications;
    ClanMap _userClans;
    ClanMap _allClans;
    /// Tells a listing that a join or a leave has overtaken it.
    int _membershipChanges = 0;
    ClanPtr _clanInModeration;
    Leaderboard _clansGlobalLeaderboard;
    Leaderboard _clansCountryLeaderboard;
};

} // namespace Chess::Clans
