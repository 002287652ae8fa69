/*
 * Answers user requests from two maps, one keyed by fruid and one by nakama id, and goes to the
 * servers when neither knows the player. Server records become users through Build, which fills a
 * new object and then stores it, or they update the cached object in place, so holders of it see
 * the new data. The signed-in account sits outside both maps and is checked separately. The fetch
 * methods do the requests; the public ones decide whether a request is needed.
 */
#include "account/users/user_repository.h"

#include "account/current_error.h"
#include "account/users/server_profile.h"
#include "core/log/bool_text.h"
#include "core/tasks/async_task_utils.h"
#include "online/service/service.h"

namespace Chess::Accounts {

using namespace Online;

namespace {

constexpr auto Prefix = "UserRepository";

QString TextOf(const UserPtr& user) {
    return user ? user->Fruid() : "none";
}

// Scans the whole map by a property of the user instead of by the key. An empty id matches nobody,
// since many users could lack that id.
UserPtr FirstWith(const std::map<QString, UserPtr>& cache, const QString& (User::*idOf)() const,
                  const QString& id) {
    const auto found =
        std::ranges::find_if(cache, [&](const auto& entry) { return (*entry.second.*idOf)() == id; });
    return id.isEmpty() || found == cache.end() ? nullptr : found->second;
}

} // namespace

UserRepository::UserRepository(Service& onlineService, AsyncTaskUtils& tasks, Clock& clock)
    : _onlineService(onlineService), _tasks(tasks), _clock(clock) {}

// The aliasing constructor with an empty owner gives a pointer that never deletes the account and
// doesn't keep it alive either. Attaching null makes `_account` test false.
void UserRepository::Attach(User* account) {
    // Not owned: the account is a service.
    _account = UserPtr(UserPtr(), account);
}

Task<UserPtr> UserRepository::GetByFruid(QString fruid, UserQuery query, std::stop_token token) {
    Log::Info([&] { return Format("GetByFruid: {0}", fruid); }, Prefix);
    if (!query.ForceRefresh) {
        // A known user is returned whatever the include flags say, so a caller that needs ratings
        // or highlights loaded now must set ForceRefresh.
        if (UserPtr known = _account && _account->Fruid() == fruid ? _account : LookUpByFruid(fruid)) {
            co_return known;
        }
    }
    // Both flags are part of the name, so a request with ratings isn't taken for one without them.
    const QString name = Format("get-user-from-api:{0}/{1}/{2}", fruid, BoolText(query.IncludeRatings),
                                BoolText(query.IncludeHighlights));
    co_return co_await _tasks.CreateOrAwait<UserPtr>(
        name, [=, this](std::stop_token) { return FetchByFruid(fruid, query, token); });
}

Task<std::vector<UserPtr>> UserRepository::GetByFruids(std::vector<QString> fruids, UserQuery query,
                                                       std::stop_token token) {
    std::vector<UserPtr> users;
    // Walks backwards because erasing shifts only the later elements, which are already done. With
    // {a, b, c} and a and c cached, users becomes {c, a} and {b} is left to request.
    for (auto index = std::ssize(fruids) - 1; index >= 0 && !query.ForceRefresh; --index) {
        if (UserPtr cached = LookUpByFruid(fruids[index])) {
            users.push_back(std::move(cached));
            fruids.erase(fruids.begin() + index);
        }
    }
    if (fruids.empty()) {
        co_return users;
    }
    try {
        const UsersDto answer = co_await _onlineService.Try(
            [=](ApiClient& api, std::stop_token attempt) {
                return api.GetUsersAsync(fruids, query.IncludeRatings, query.IncludeHighlights, attempt);
            },
            token);
        for (const UserDto& entry : answer.Entries) {
            users.push_back(Build(entry, RatingRefresh::NoRefresh));
        }
        co_return users;
    } catch (const std::exception&) {
        // A failed request also drops the cached users collected above: the caller gets an empty
        // list, not a partial one.
        Log::Error(Format("GetByFruids(): Could not get users by fruids: {0}", CurrentError()));
        co_return {};
    }
}

Task<UserPtr> UserRepository::GetByNakamaId(QString nakamaId, bool forceRefresh) {
    Log::Info([&] { return Format("GetByNakamaId: {0}", nakamaId); }, Prefix);
    // The account is answered even with forceRefresh. The empty check keeps an account without a
    // nakama id from matching an empty request.
    if (_account && !nakamaId.isEmpty() && _account->NakamaId() == nakamaId) {
        co_return _account;
    }
    if (UserPtr cached = forceRefresh ? nullptr : LookUpByNakamaId(nakamaId)) {
        co_return cached;
    }
    co_return co_await _tasks.CreateOrAwait<UserPtr>(
        "get-user-from-nakama:" + nakamaId, [=, this](std::stop_token) { return FetchByNakamaId(nakamaId); });
}

Task<std::vector<UserPtr>> UserRepository::GetByNakamaIds(std::vector<QString> nakamaIds,
                                                          std::stop_token token) {
    Log::Info("GetByNakamaIds()", Prefix);
    try {
        // Awaited here rather than passed on, so that errors land in this catch. One record with
        // unreadable metadata therefore empties the whole list.
        co_return co_await FetchByNakamaIds(std::move(nakamaIds), token);
    } catch (const std::exception&) {
        Log::Error(Format("GetByNakamaIds(): Could not get users = {0}", CurrentError()));
        co_return {};
    }
}

UserPtr UserRepository::FromNakamaUser(const ServerUser& record) {
    const UserDto data{.Data = ProfileOf(record)};
    if (UserPtr cached = LookUpByNakamaId(record.Id)) {
        cached->UpdateFromApiResponse(data);
        return cached;
    }
    return Build(data, RatingRefresh::AutoRefresh);
}

// Only the repository's references go; a user held elsewhere lives on. Erasing an id that isn't
// stored does nothing.
void UserRepository::Remove(const User& user) {
    // Copied, because the first erasure may destroy the user.
    const auto [fruid, nakamaId] = std::pair(user.Fruid(), user.NakamaId());
    _usersByFruid.erase(fruid);
    _usersByNakamaId.erase(nakamaId);
}

void UserRepository::Clear() {
    _usersByFruid.clear();
    _usersByNakamaId.clear();
}

UserPtr UserRepository::Find(const Cache& cache, const QString& key) {
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

// The fruid is set first, so the update runs on a user that already has its id.
void UserRepository::Fill(User& user, const UserDto& record, RatingRefresh refresh) {
    user._fruid = record.Data.Fruid;
    user.UpdateFromApiResponse(record, refresh);
}

// A user whose fruid was empty when it was added is stored by nakama id alone. The scan of the
// other map still finds it if it has gained a fruid since.
UserPtr UserRepository::LookUpByFruid(const QString& fruid) const {
    const UserPtr user = Find(_usersByFruid, fruid);
    return user ? user : FirstWith(_usersByNakamaId, &User::Fruid, fruid);
}

UserPtr UserRepository::LookUpByNakamaId(const QString& nakamaId) const {
    const UserPtr user = Find(_usersByNakamaId, nakamaId);
    return user ? user : FirstWith(_usersByFruid, &User::NakamaId, nakamaId);
}

// Fill must come before Add, which takes the map keys from the user's ids.
UserPtr UserRepository::Build(const UserDto& record, RatingRefresh refresh) {
    auto user = std::make_shared<User>(*this);
    Fill(*user, record, refresh);
    Add(user);
    return user;
}

// An empty id is never a key. try_emplace keeps an existing entry, which is why FromRawData
// removes a user of the wrong type before adding its replacement.
void UserRepository::Add(const UserPtr& user) {
    if (!user->Fruid().isEmpty()) {
        _usersByFruid.try_emplace(user->Fruid(), user);
    }
    if (!user->NakamaId().isEmpty()) {
        _usersByNakamaId.try_emplace(user->NakamaId(), user);
    }
}

Task<UserPtr> UserRepository::FetchByFruid(QString fruid, UserQuery query, std::stop_token token) {
    // Chosen before the request, so that a failure still has a user to answer; it stays null if
    // the player is unknown.
    UserPtr target = Find(_usersByFruid, fruid);
    if (!target && _account && _account->Fruid() == fruid) {
        target = _account;
    }
    try {
        const UserDto record = co_await _onlineService.Try(
            [=](ApiClient& api, std::stop_token attempt) {
                return api.GetUserAsync(fruid, query.IncludeRatings, query.IncludeHighlights, attempt);
            },
            token);
        if (!target) {
            co_return Build(record, RatingRefresh::AutoRefresh);
        }
        // The account may have been deleted or replaced meanwhile.
        if (target->Fruid() == fruid) {
            target->UpdateFromApiResponse(record);
        }
    } catch (const std::exception&) {
        Log::Error(Format("Could not get user (fruid: {0}): {1}, using cached: {2}", fruid, CurrentError(),
                          TextOf(target)));
    }
    co_return target;
}

Task<UserPtr> UserRepository::FetchByNakamaId(QString nakamaId) {
    const UserPtr cached = Find(_usersByNakamaId, nakamaId);
    try {
        const auto users = co_await FetchByNakamaIds({nakamaId}, {});
        if (users.empty()) {
            // Caught just below, so an unknown player and a failed request end the same way, with
            // the cached user or null.
            throw std::runtime_error("The game server knows no such user");
        }
        co_return users.front();
    } catch (const std::exception&) {
        Log::Error(Format("Could not get user (nakamaId: {0}): {1}, using cached: {2}", nakamaId,
                          CurrentError(), TextOf(cached)));
        co_return cached;
    }
}

// Lets errors through, because its two callers fall back differently: one to an empty list, the
// other to a cached user.
Task<std::vector<UserPtr>> UserRepository::FetchByNakamaIds(std::vector<QString> nakamaIds,
                                                            std::stop_token token) {
    const auto records = co_await _onlineService.Try(
        [=](RtsClient& client, std::stop_token attempt) {
            return client.GetUsersFromNakamaIds(nakamaIds, attempt);
        },
        token);
    std::vector<UserPtr> users;
    for (const ServerUser& record : records) {
        users.push_back(FromNakamaUser(record));
    }
    co_return users;
}

} // namespace Chess::Accounts
