/*
 * Answers requests for clans and leaderboards from memory where it can, and otherwise from the
 * game server. Clan requests pass through UpdateClans, which awaits the groups, looks up their
 * creators and merges each group into a map through Update. GetClan and the two listings share the
 * map of all clans, so what one of them fetches the others can answer with, while a search fills a
 * map of its own. Leaderboards are cached apart from the clans, but are asked for with the ids of
 * the player's own clans.
 */
#include "clans/model/clans_repository.h"

#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "account/users/user_repository.h"
#include "core/log/log.h"
#include "online/protocol/clan_records.h"
#include "online/service/service.h"

namespace Chess::Clans {

using namespace Online;

namespace {

constexpr auto Prefix = "ClansRepository";

} // namespace

ClansRepository::ClansRepository(ClanServices& services, PrefsStorage& prefs,
                                 Social::NakamaNotificationHandler& notifications)
    : _services(services), _prefs(prefs), _notifications(notifications) {
    // Has the account call Clear when the player's data is deleted.
    services.Account.RegisterClearableOnDelete(*this);
}

void ClansRepository::Clear() {
    // Counted as a membership change, so that a listing still under way can tell that its answer
    // is out of date.
    ++_membershipChanges;
    _userClans = {};
    _allClans = {};
    // The player's data is gone, so a clan they founded must not come back as awaiting moderation.
    RemoveClanInModeration();
}

Task<ClanPtr> ClansRepository::GetClan(QString id, bool forceRefresh, std::stop_token token) {
    Log::Info(Format("GetClan({0}): clan requested", id), Prefix);
    if (!forceRefresh && _allClans.contains(id)) {
        Log::Info(Format("GetClan({0}): found clan, returning immediately", id), Prefix);
        co_return _allClans[id];
    }
    Log::Info(Format("GetClan({0}): Asking API for clan", id), Prefix);
    try {
        const auto request = [id](RtsClient& client, std::stop_token attempt) {
            return client.GetClansByIds({id}, attempt);
        };
        co_await UpdateClans(_allClans, _services.OnlineService.Try(request, token));
        // An answer without the clan is no error to the service, so it is turned into one here. If
        // the clan was known before, the check passes and the known object is returned.
        if (!_allClans.contains(id)) {
            throw std::runtime_error("The game server knows no such clan");
        }
    } catch (const std::exception&) {
        // With a known clan the error is dropped without a log entry, and the caller gets the data
        // as last seen.
        if (!_allClans.contains(id)) {
            LogFailure(Format("GetClan({0}): could not get clan", id));
            throw;
        }
    }
    // The clan is in the map on each path that leads here. For a missing id, the brackets would
    // insert a null pointer.
    co_return _allClans[id];
}

Task<ClanList> ClansRepository::ListClans(bool forceRefresh, std::stop_token token) {
    if (!CheckAccount("ListClans")) {
        co_return {};
    }
    try {
        // One clan seen before, even through GetClan alone, is enough to be answered from memory.
        // Only forceRefresh makes sure that the server is asked.
        if (_allClans.empty() || forceRefresh) {
            co_await UpdateClans(_allClans, FetchByName({}, token));
        }
    } catch (const std::exception&) {
        LogFailure("ListClans(): could not list clans");
        throw;
    }
    co_return FirstSeen();
}

Task<ClanList> ClansRepository::ListSuggestedClans(bool forceRefresh, std::stop_token token) {
    if (!CheckAccount("ListSuggestedClans")) {
        co_return {};
    }
    try {
        if (_allClans.empty() || forceRefresh) {
            const auto request = [](RtsClient& client, std::stop_token attempt) {
                return client.ListSuggestedClans(attempt);
            };
            co_await UpdateClans(_allClans, _services.OnlineService.Try(request, token));
        }
    } catch (const std::exception&) {
        LogFailure("ListSuggestedClans(): could not list suggested clans");
        throw;
    }
    const ClanList clans = FirstSeen();
    // Also sent when the list came from memory, but not after an error or with an incomplete
    // account.
    emit OnSuggestedClansUpdate(clans);
    co_return clans;
}

Task<ClanList> ClansRepository::SearchClans(QString searchName, std::stop_token token) {
    if (!CheckAccount("SearchClans")) {
        co_return {};
    }
    ClanMap found;
    try {
        // A search for "rook" is sent as "%rook%".
        co_await UpdateClans(found, FetchByName(Format("%{0}%", searchName), token));
    } catch (const std::exception&) {
        LogFailure("SearchClans(): could not search clans");
        throw;
    }
    co_return ValuesOf(found);
}

Task<ClansRepository::Leaderboard> ClansRepository::ListClansGlobalLeaderboard(bool forceRefresh,
                                                                               std::stop_token token) {
    return ListClansLeaderboard(ClansGlobalLeaderboardId, _clansGlobalLeaderboard, forceRefresh, token);
}

Task<ClansRepository::Leaderboard> ClansRepository::ListClansCountryLeaderboard(bool forceRefresh,
                                                                                std::stop_token token) {
    // Without a clan there is no country to ask for. The cached board is left as it is.
    if (_userClans.empty()) {
        return CompletedTask(Leaderboard());
    }
    // The player's first clan decides the country.
    const QString id = ClansCountryLeaderboardId(_userClans.begin()->second->LangTag());
    return ListClansLeaderboard(id, _clansCountryLeaderboard, forceRefresh, token);
}

Task<ClansRepository::Leaderboard> ClansRepository::ListClansLeaderboard(QString id, Leaderboard& cache,
                                                                         bool forceRefresh,
                                                                         std::stop_token token) {
    if (!CheckAccount("ListClansLeaderboard")) {
        // With an incomplete account the cached board is dropped as well, so it can't turn up
        // again later without a new request.
        cache.reset();
    } else if (!cache || forceRefresh) {
        TextList ownerIds;
        // The owners on these boards are clans, not players, hence the clan ids. They are
        // collected before the await, and the request holds its own copy.
        for (const auto& [clanId, clan] : _userClans) {
            ownerIds.push_back(clanId);
        }
        try {
            // Assigned only on success, so a failed refresh keeps the earlier board for the next
            // call, though this one raises the error.
            cache = co_await _services.OnlineService.Try(
                [id, ownerIds](RtsClient& client, std::stop_token attempt) {
                    return client.ListLeaderboardRecordsAsync(id, attempt, ownerIds, {},
                                                              ClansLeaderboardLimit);
                },
                token);
        } catch (const std::exception&) {
            LogFailure("ListClansLeaderboard(): could not list clans leaderboard");
            throw;
        }
    }
    co_return Leaderboard(cache);
}

ClanList ClansRepository::ValuesOf(const ClanMap& clans) {
    ClanList values;
    for (const auto& [id, clan] : clans) {
        values.push_back(clan);
    }
    return values;
}

ClanList ClansRepository::FirstSeen() const {
    ClanList clans = ValuesOf(_allClans);
    // The minimum lets resize only shorten the list: 73 clans become 50, and 20 stay 20. Growing
    // it would append null pointers.
    clans.resize(std::min<std::size_t>(clans.size(), ClansListLimit));
    return clans;
}

bool ClansRepository::CheckAccount(const char* operation) const {
    if (!_services.Account.IsCompleted()) {
        Log::Warning(Format("{0}(): account is not complete", operation), Prefix);
    }
    return _services.Account.IsCompleted();
}

void ClansRepository::LogFailure(const QString& what) const {
    Log::Error(Format("{0}: {1}", what, Accounts::CurrentError()), Prefix);
}

Task<std::optional<ClansRepository::Groups>> ClansRepository::FetchByName(QString pattern,
                                                                          std::stop_token token) {
    co_return co_await _services.OnlineService.Try(
        [pattern](RtsClient& client, std::stop_token attempt) {
            return client.ListClans(pattern, ClansListLimit, attempt);
        },
        token);
}

// Both awaits come before the first change, so an error in either leaves the map untouched. An
// absent answer counts as no groups. Clans that the answer doesn't mention stay in the map. The
// map is held by reference and must outlive the task.
Task<> ClansRepository::UpdateClans(ClanMap& clans, Task<std::optional<Groups>> request) {
    const Groups groups = (co_await request).value_or(Groups());
    const auto creators = co_await LookUpCreators(groups);
    for (const ClanData& group : groups) {
        Update(clans, group, creators);
    }
}

Task<std::vector<Accounts::UserPtr>> ClansRepository::LookUpCreators(const Groups& groups) {
    TextList ids;
    for (const ClanData& group : groups) {
        ids.push_back(group.CreatorId);
    }
    // Without groups there is nobody to look up, so no request is made.
    return ids.empty() ? CompletedTask(std::vector<Accounts::UserPtr>())
                       : _services.Users.GetByNakamaIds(ids);
}

ClanPtr ClansRepository::Update(ClanMap& clans, const ClanData& group,
                                const std::vector<Accounts::UserPtr>& creators,
                                std::optional<ClanMembershipState> state) {
    // A new id gets a null slot at the end of the map, filled just below. A known clan keeps its
    // object, so whoever holds the pointer sees the new data.
    ClanPtr& clan = clans[group.Id];
    if (!clan) {
        clan = std::make_shared<Clan>(*this, _services);
    }
    // Without the check for empty, a group that names no creator would match an account that has
    // no id yet, and the player would become its leader.
    const bool isCreator = !group.CreatorId.isEmpty() && group.CreatorId == _services.Account.NakamaId();
    // Being the creator outweighs the given state, and that outweighs the known one. A clan known
    // as Member and fetched again without a state stays Member, while a new one starts as None.
    clan->UpdateFromApi(group,
                        isCreator ? ClanMembershipState::SuperAdmin : state.value_or(clan->MembershipState));
    // For a known clan too: a leader who leaves is replaced.
    const auto creator = std::ranges::find(creators, group.CreatorId, &Accounts::User::NakamaId);
    // If the creator wasn't found, the clan keeps the owner it had.
    if (creator != creators.end()) {
        clan->SetOwner(*creator);
    }
    return clan;
}

} // namespace Chess::Clans
