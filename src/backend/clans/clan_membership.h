#pragma once

#include "backend/clans/clan_moderation.h"
#include "backend/social/channels.h"
#include "online/protocol/clan_records.h"

namespace Chess::Backend {

/// Joining, leaving and removal, each with its line in the clan's chat. Repeating any of them is harmless.
///
/// Whoever asks to join a closed clan takes a place at once, and is accepted after a while unless the leader
/// removes them; being accepted comes with a notification, since the applicant can't read the chat before. A
/// leader who leaves is followed by the longest-standing member; the last one takes the clan along.
class ClanMembership : public LifetimeOwner {
public:
    static constexpr Duration AcceptanceTime = 10s;

    ClanMembership(GameApi& api, Database& database, Users& users, ClanStore& clans,
                   ClanModeration& moderation, Channels& channels, ClanNews& news, Clock& clock);

private:
    using LeaderAction = void (ClanMembership::*)(const ClanSeat&);

    std::optional<ClanSeat> SeatIn(const QString& userId, const QString& clanId) const;
    Json Join(const User& caller, const Request& request);
    /// Does that to each of the named players who is in the caller's clan.
    Json AsLeader(LeaderAction action, const User& caller, const Request& request);
    Task<> AcceptLater(QString userId, QString clanId);
    void Accept(const ClanSeat& seat);
    void AcceptRequest(const ClanSeat& seat);
    void Kick(const ClanSeat& seat);
    void Leave(const std::optional<ClanSeat>& seat);
    void Announce(const ClanSeat& seat, Online::ClanMessageType event);

    Database& _database;
    ClanStore& _clans;
    ClanModeration& _moderation;
    Channels& _channels;
    ClanNews& _news;
    Clock& _clock;
};

} // namespace Chess::Backend
