/*
 * Keeps one clan in step with the game server: takes over its data, lists and ranks its members,
 * removes a member and joins its chat. Listing runs in two steps: LoadMembers fills the cached
 * list from the server's entries and the players' profiles, and SortByXp ranks a copy of it.
 * KickMember works on the same cache, so the member it gets has to come from the latest load.
 * Membership is the repository's business, and IsMember, Join and Leave hand over to it. While the
 * clan awaits moderation, listing, kicking and chatting stop before any request.
 */
#include "clans/model/clan.h"

#include "account/current_error.h"
#include "account/signed_in/account.h"
#include "account/users/user_repository.h"
#include "clans/model/clans_repository.h"
#include "core/log/log.h"
#include "online/service/service.h"
#include "social/chat/chats_repository.h"

namespace Chess::Clans {

using namespace Online;
using Accounts::CurrentError;

namespace {

constexpr auto Prefix = "Clan";

// Entries whose metadata yields no fruid are skipped, so the result can be shorter than the
// entries and must not be matched to them by position.
std::vector<QString> FruidsOf(const std::vector<GroupUser>& entries) {
    std::vector<QString> fruids;
    RecordReader reader([](const QString& fault) { Log::Error(fault, Prefix); });
    for (const GroupUser& entry : entries) {
        FriendMetadataDto metadata;
        reader.Read(TryParseJson(entry.User.Metadata.toUtf8()).value_or(Json()), metadata);
        if (!metadata.Fruid.isEmpty()) {
            fruids.push_back(metadata.Fruid);
        }
    }
    return fruids;
}

} // namespace

void Clan::UpdateFromApi(const ClanData& group, ClanMembershipState state) {
    MembershipState = state;
    for (const auto text :
         {&ClanData::Id, &ClanData::Name, &ClanData::Description, &ClanData::LangTag, &ClanData::AvatarUrl}) {
        // Null means absent, while an empty text is a value: a description of "" replaces the old
        // one.
        if (!(group.*text).isNull()) {
            _group.*text = group.*text;
        }
    }
    _group.Open = group.Open;
    _group.EdgeCount = group.EdgeCount;
    _group.MaxCount = group.MaxCount;
    if (!group.Metadata.isEmpty()) {
        TakeScore(group.Metadata);
    }
}

void Clan::TakeScore(const QString& metadata) {
    try {
        // Text that isn't JSON makes value() throw, which the handler below catches before XpScore
        // is assigned.
        XpScore = MemberOr(TryParseJson(metadata.toUtf8()).value(), "score", XpScore);
    } catch (const std::exception&) {
        // Passed on, one clan with bad metadata would fail every list it is in.
        Log::Warning(Format("The metadata of clan {0} can't be read", Id()), Prefix);
    }
}

bool Clan::IsMember() const {
    return _repository.IsUserMemberOf(*this);
}

Task<std::vector<ClanMemberPtr>> Clan::GetMembers(bool forceRefresh, std::stop_token token) {
    if (IsAwaitingModeration()) {
        Log::Warning("You can't get members while clan is awaiting moderation", Prefix);
        co_return {};
    }
    // A list that came out empty looks the same as one that was never loaded, so the next call
    // asks the server again.
    if (_members.empty() || forceRefresh) {
        try {
            co_await LoadMembers(forceRefresh, token);
        } catch (const std::exception&) {
            Log::Error(Format("GetMembers(): could not list clan members {0}: {1}", Id(), CurrentError()),
                       Prefix);
            throw;
        }
    }
    // Passed by value, so the cache keeps its order, and a refresh during the rating look-ups
    // can't disturb the ranking.
    co_return co_await SortByXp(_members);
}

Task<> Clan::LoadMembers(bool forceRefresh, std::stop_token token) {
    const std::vector<GroupUser> entries = co_await _services.OnlineService.Try(
        [id = Id()](RtsClient& client, std::stop_token attempt) {
            return client.ListClanMembers(id, ClanMembersLimit, std::nullopt, attempt);
        },
        token);
    const std::vector<Accounts::UserPtr> users = co_await _services.Users.GetByFruids(
        FruidsOf(entries), {.ForceRefresh = forceRefresh, .IncludeRatings = true, .IncludeHighlights = true},
        token);

    // Reached only when both requests have succeeded, so an error leaves the earlier list in
    // place.
    _members.clear();
    for (const GroupUser& entry : entries) {
        // Matched by id, since users may lack some entries. With three entries and two profiles
        // found, the list gets two members and EdgeCount becomes 3.
        const auto user = std::ranges::find(users, entry.User.Id, &Accounts::User::NakamaId);
        if (user != users.end()) {
            // Each load makes new objects, so a pointer from an earlier load is no longer found by
            // WhyNotKick.
            _members.push_back(std::make_shared<ClanMember>(*user, ClanMembershipState(entry.State)));
        }
    }
    // Those who were left out still take up a place.
    _group.EdgeCount = int(entries.size());
}

Task<std::vector<ClanMemberPtr>> Clan::SortByXp(std::vector<ClanMemberPtr> members) {
    std::vector<Task<Accounts::RatingScores>> lookUps;
    for (const ClanMemberPtr& member : members) {
        lookUps.push_back(member->User->Rating());
    }
    const auto ratings = co_await WhenAll(std::move(lookUps));

    std::vector<ClanMemberPtr> ranking;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Set before the search below, which compares the Xp stored in the ranked members. The
        // objects are shared with the cache, so they show the new number there too.
        members[i]->Xp = ratings[i].Xp;
        // The first place with a lower XP. For 50, 80, 50 the ranking grows from 50 to 80, 50, and
        // the second 50 goes to the end, so equals keep their given order.
        const auto behindEquals =
            std::ranges::upper_bound(ranking, ratings[i].Xp, std::greater(), &ClanMember::Xp);
        ranking.insert(behindEquals, members[i]);
    }
    co_return ranking;
}

// The member must not be null, as its user is read before the list is searched.
QString Clan::WhyNotKick(const ClanMemberPtr& member) const {
    if (IsAwaitingModeration()) {
        return "clan is awaiting moderation";
    }
    if (MembershipState != ClanMembershipState::SuperAdmin) {
        return "could not kick - you are not an admin!";
    }
    if (member->User->Fruid() == _services.Account.Fruid()) {
        return "you can't kick yourself!";
    }
    if (std::ranges::find(_members, member) == _members.end()) {
        return Format("could not kick - member ({0}) not found in clan ({1})", member->User->NakamaId(),
                      Id());
    }
    return {};
}

Task<bool> Clan::KickMember(ClanMemberPtr member, std::stop_token token) {
    if (const QString obstacle = WhyNotKick(member); !obstacle.isEmpty()) {
        Log::Error(Format("KickMember(): {0}", obstacle), Prefix);
        co_return false;
    }
    const QString userId = member->User->NakamaId();
    try {
        co_await _services.OnlineService.Try(
            [id = Id(), userId](RtsClient& client, std::stop_token attempt) {
                return client.KickMember(id, userId, attempt);
            },
            token);
    } catch (const std::exception&) {
        Log::Error(
            Format("KickMember(): could not kick clan ({0}) member ({1}): {2}", Id(), userId, CurrentError()),
            Prefix);
        throw;
    }
    // Done only after the server has agreed. If a refresh replaced the list during the request,
    // the old pointer isn't in it and nothing is erased.
    std::erase(_members, member);
    // Not the size of the list, which leaves out those without a profile.
    _group.EdgeCount = std::max(0, _group.EdgeCount - 1);
    Log::Info(Format("KickMember(): successfully kicked member ({0}) from clan ({1})", userId, Id()), Prefix);
    co_return true;
}

Task<bool> Clan::Join() {
    // Passing a shared pointer keeps the clan alive while the repository works. It requires that a
    // shared pointer already owns the clan.
    return _repository.Join(shared_from_this());
}

Task<bool> Clan::Leave() {
    return _repository.Leave(shared_from_this());
}

Task<Social::ChatPtr> Clan::JoinChat(std::stop_token token) {
    if (IsAwaitingModeration()) {
        Log::Warning("You can't join clan chat if it is awaiting moderation", Prefix);
        co_return nullptr;
    }
    // One chat is kept until LeaveChat. A null answer isn't remembered as a result, so the next
    // call tries again.
    if (!_chat) {
        _chat = co_await _services.Chats.JoinChat(Id(), Social::ChatType::Clan, token);
    }
    co_return _chat;
}

void Clan::LeaveChat() {
    // The field is emptied before leaving, so a second call does nothing and a later JoinChat
    // joins anew.
    if (const Social::ChatPtr chat = std::exchange(_chat, nullptr)) {
        chat->Leave();
    }
}

} // namespace Chess::Clans
