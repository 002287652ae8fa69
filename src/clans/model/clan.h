#pragma once

#include "clans/model/clan_member.h"
#include "online/protocol/rpc_records.h"
#include "social/chat/chat.h"

namespace Chess::Clans {

class Clan;
class ClansRepository;

using ClanPtr = std::shared_ptr<Clan>;
using ClanList = std::vector<ClanPtr>;

/// What every clan works with.
struct ClanServices {
    Online::Service& OnlineService;
    Accounts::Account& Account;
    Accounts::UserRepository& Users;
    Social::ChatsRepository& Chats;
    Clock& Time;
};

/// What its founder decides about a clan.
struct ClanDraft {
    QString Name;
    QString AvatarUrl;
    bool IsOpen = true;
    QString CountryCode;
};

/// The least that names a clan to a player.
struct ClanBasicInfo {
    QString ClanName;
    QString ClanAvatarURL;
};

/// A group at the game server, or the player's new clan while it awaits moderation. Get one from
/// `ClansRepository`, which updates it in place, and hold the pointer while awaiting it.
class Clan : public LifetimeOwner, public std::enable_shared_from_this<Clan> {
public:
    static constexpr int ClanMembersLimit = 100;
    static constexpr int DefaultMaxCount = 50;
    static constexpr auto ClanInModerationId = "clan-in-moderation";

    Clan(ClansRepository& repository, ClanServices& services)
        : _repository(repository), _services(services) {}

    /// The player's new clan. It awaits moderation from `SaveForModeration` on.
    static ClanPtr CreateFromData(const ClanDraft& draft, ClansRepository& repository,
                                  ClanServices& services);
    /// Reads what `SaveForModeration` wrote. Null if the text is empty, damaged or has expired.
    static ClanPtr CreateFromSerialized(const QString& text, ClansRepository& repository,
                                        ClanServices& services);
    QString SaveForModeration(std::chrono::seconds validFor);

    /// An absent text keeps the old one, and so does a score that is absent or can't be read.
    void UpdateFromApi(const Online::ClanData& group, ClanMembershipState state);
    void SetOwner(Accounts::UserPtr user) { _owner.User = std::move(user); }

    const QString& Id() const { return _group.Id; }
    const QString& Name() const { return _group.Name; }
    const QString& Description() const { return _group.Description; }
    const QString& AvatarUrl() const { return _group.AvatarUrl; }
    /// The country code.
    const QString& LangTag() const { return _group.LangTag; }
    bool IsOpen() const { return _group.Open; }
    /// The number of members, with those who asked to join.
    int EdgeCount() const { return _group.EdgeCount; }
    int MaxCount() const { return _group.MaxCount; }
    const ClanMember& Owner() const { return _owner; }
    /// Up to and including the second of its expiry.
    bool IsAwaitingModeration() const { return _isAwaitingModeration && !HasExpired(); }
    /// Whether the signed-in player is in it, or has asked to be.
    bool IsMember() const;

    /// Highest XP first. Whoever can't be looked up is left out. Raises what `Service::Try` raises.
    Task<std::vector<ClanMemberPtr>> GetMembers(bool forceRefresh, std::stop_token token = {});
    /// False unless the player leads the clan, and the member is somebody else from `GetMembers`.
    Task<bool> KickMember(ClanMemberPtr member, std::stop_token token = {});
    Task<bool> Join();
    Task<bool> Leave();
    /// Null while the clan awaits moderation, or if the channel can't be joined.
    Task<Social::ChatPtr> JoinChat(std::stop_token token = {});
    void LeaveChat();

    /// The signed-in player's.
    ClanMembershipState MembershipState = ClanMembershipState::None;
    int XpScore = 0;

private:
    /// The stored form, in clan_moderation.cpp.
    void VisitStoredMembers(auto visit);
    bool HasExpired() const;

    void TakeScore(const QString& metadata);
    Task<> LoadMembers(bool forceRefresh, std::stop_token token);
    Task<std::vector<ClanMemberPtr>> SortByXp(std::vector<ClanMemberPtr> members);
    /// Empty if the member may be removed.
    QString WhyNotKick(const ClanMemberPtr& member) const;

    ClansRepository& _repository;
    ClanServices& _services;
    Online::ClanData _group;
    ClanMember _owner{.State = ClanMembershipState::SuperAdmin};
    /// In the server's order.
    std::vector<ClanMemberPtr> _members;
    Social::ChatPtr _chat;
    bool _isAwaitingModeration = false;
    qint64 _moderationExpireUnixSeconds = 0;
};

} // namespace Chess::Clans
