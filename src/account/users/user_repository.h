#pragma once

#include "account/users/user.h"
#include "online/protocol/server_records.h"

namespace Chess {
class AsyncTaskUtils;
}

namespace Chess::Online {
class Service;
}

namespace Chess::Accounts {

struct UserQuery {
    bool ForceRefresh = false;
    bool IncludeRatings = false;
    bool IncludeHighlights = false;
};

/// Turns the servers' records into users, and keeps one object for each player under both ids.
/// No lookup fails: after an error it answers the cached user, null, or an empty list.
class UserRepository : public LifetimeOwner {
public:
    UserRepository(Online::Service& onlineService, AsyncTaskUtils& tasks, Clock& clock);

    /// The signed-in account answers for its own ids. It attaches itself, and null when it goes.
    void Attach(User* account);

    Task<UserPtr> GetByFruid(QString fruid, UserQuery query = {}, std::stop_token token = {});
    /// The cached users come first, in reverse order; the rest are fetched in one request.
    Task<std::vector<UserPtr>> GetByFruids(std::vector<QString> fruids, UserQuery query = {},
                                           std::stop_token token = {});
    Task<UserPtr> GetByNakamaId(QString nakamaId, bool forceRefresh = false);
    /// Always asks the game server, and gives a plain user even for the signed-in player.
    Task<std::vector<UserPtr>> GetByNakamaIds(std::vector<QString> nakamaIds, std::stop_token token = {});

    /// Raises an error if the record's metadata can't be read.
    UserPtr FromNakamaUser(const Online::ServerUser& record);

    /// Updates the cached user of that id in place. One that is no `M` is replaced by a new `M(repository)`.
    template <class M = User>
    std::shared_ptr<M> FromRawData(const Online::UserProfileDto& profile,
                                   const Online::UserIncludedDto& included = {},
                                   const UserAdditionalData* additionalData = nullptr) {
        const UserPtr cached = Find(_usersByFruid, profile.Fruid);
        auto user = std::dynamic_pointer_cast<M>(cached);
        if (!user) {
            if (cached) {
                Remove(*cached);
            }
            user = std::make_shared<M>(*this);
        }
        Fill(*user, {profile, included});
        if (additionalData) {
            static_cast<User&>(*user).ProcessAdditionalData(*additionalData);
        }
        Add(user);
        return user;
    }

    void Remove(const User& user);
    void Clear();

private:
    friend class User;
    using Cache = std::map<QString, UserPtr>;

    static UserPtr Find(const Cache& cache, const QString& key);
    static void Fill(User& user, const Online::UserDto& record,
                     RatingRefresh refresh = RatingRefresh::AutoRefresh);

    UserPtr LookUpByFruid(const QString& fruid) const;
    UserPtr LookUpByNakamaId(const QString& nakamaId) const;
    UserPtr Build(const Online::UserDto& record, RatingRefresh refresh);
    void Add(const UserPtr& user);
    Task<UserPtr> FetchByFruid(QString fruid, UserQuery query, std::stop_token token);
    Task<UserPtr> FetchByNakamaId(QString nakamaId);
    Task<std::vector<UserPtr>> FetchByNakamaIds(std::vector<QString> nakamaIds, std::stop_token token);

    Online::Service& _onlineService;
    AsyncTaskUtils& _tasks;
    Clock& _clock;
    UserPtr _account;
    Cache _usersByFruid;
    Cache _usersByNakamaId;
};

} // namespace Chess::Accounts
