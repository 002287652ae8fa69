/*
 * Moves players in and out of clans. Requests, the deletion of a user and the end of an
 * applicant's wait all lead to the same few steps, which write the seat through ClanStore and then
 * post a line in the clan's chat. An application is itself a stored seat with the role of
 * Applicant, so it outlasts a restart, and the constructor starts its wait again. The steps check
 * the seat's current role, as it may have changed since the request or the wait began.
 */
#include "backend/clans/clan_membership.h"

#include "backend/http/refusal.h"
#include "online/protocol/social_records.h"

namespace Chess::Backend {

using namespace Online;

ClanMembership::ClanMembership(GameApi& api, Database& database, Users& users, ClanStore& clans,
                               ClanModeration& moderation, Channels& channels, ClanNews& news, Clock& clock)
    : _database(database), _clans(clans), _moderation(moderation), _channels(channels), _news(news),
      _clock(clock) {
    api.Add(Method::Post, "/v2/group/{clan}/join", std::bind_front(&ClanMembership::Join, this));
    api.Add(Method::Post, "/v2/group/{clan}/add",
            std::bind_front(&ClanMembership::AsLeader, this, &ClanMembership::AcceptRequest));
    api.Add(Method::Post, "/v2/group/{clan}/kick",
            std::bind_front(&ClanMembership::AsLeader, this, &ClanMembership::Kick));
    api.AddRpc(Rpcid::ClansLeave, [this](const User& caller, const Json& payload) {
        Leave(SeatIn(caller.Id, payload.get<ClanLeavePayload>().ClanId));
        return Json::object();
    });
    // An applicant reads the clan's chat only once accepted.
    channels.Admit(ChannelType::Group, [this](const QString& userId, const QString& clanId) {
        const auto seat = SeatIn(userId, clanId);
        return seat && seat->Role != ClanRole::Applicant;
    });
    // The foreign key alone would drop the seat, but would neither name a new leader, nor publish
    // the score, nor delete a clan left empty.
    Observe(users, &Users::Deleting, [this](const User& user) { Leave(_clans.SeatOf(user.Id)); });

    // The waits themselves live in memory, so after a restart an applicant waits the full time
    // again.
    for (const ClanSeat& seat : clans.Applicants()) {
        Forget(AcceptLater(seat.Player.Id, seat.ClanId));
    }
}

std::optional<ClanSeat> ClanMembership::SeatIn(const QString& userId, const QString& clanId) const {
    const auto seat = _clans.SeatOf(userId);
    return seat && seat->ClanId == clanId ? seat : std::nullopt;
}

Json ClanMembership::Join(const User& caller, const Request& request) {
    const ServerGroup clan = _clans.Get(request.Path("clan"));
    // Comes before the other checks, so that a repeated request from someone seated in a clan of
    // 50 out of 50 isn't refused as full.
    if (SeatIn(caller.Id, clan.Id)) {
        return Json::object();
    }
    if (_moderation.IsWaiting(caller.Id)) {
        throw Refusal(Code::FailedPrecondition, "Your own clan awaits moderation.");
    }
    if (_clans.SeatOf(caller.Id)) {
        throw Refusal(Code::AlreadyExists, "You are in another clan.");
    }
    // Applicants count too: 47 members and 3 applicants fill a clan of 50.
    Require(clan.EdgeCount < clan.MaxCount, "The clan is full.");

    if (clan.Open) {
        // This seat exists in memory alone. It says Applicant because Accept passes over any other
        // role; the player is stored as a Member right away, and gets no notification.
        Accept({caller, clan.Id, ClanRole::Applicant});
    } else {
        _clans.Seat(caller.Id, clan.Id, ClanRole::Applicant);
        Forget(AcceptLater(caller.Id, clan.Id));
    }
    return Json::object();
}

Json ClanMembership::AsLeader(LeaderAction action, const User& caller, const Request& request) {
    const auto leader = SeatIn(caller.Id, request.Path("clan"));
    if (!leader || leader->Role != ClanRole::Leader) {
        throw Refusal(Code::PermissionDenied, "Only its leader decides who is in a clan.");
    }
    const QStringList gameIds = request.QueryList("user_ids");
    // Checked before the first action, so a list that names the leader changes nothing. Kicking
    // the leader here would leave the clan without one.
    Require(!gameIds.contains(caller.GameId), "A leader can only leave.");
    // Going through the clan's seats, not the ids, skips strangers and acts once on an id given
    // twice. The list is a copy, so the action may change seats meanwhile.
    for (const ClanSeat& seat : _clans.SeatsIn(leader->ClanId)) {
        if (gameIds.contains(seat.Player.GameId)) {
            (this->*action)(seat);
        }
    }
    return Json::object();
}

// The ids are taken by value, since the coroutine goes on after its caller's strings are gone.
Task<> ClanMembership::AcceptLater(QString userId, QString clanId) {
    co_await _clock.Delay(AcceptanceTime, Lifetime());
    // The seat is read again after the wait: the applicant may have left, been removed or been
    // accepted by the leader.
    if (const auto seat = SeatIn(userId, clanId)) {
        _database.Atomically([&] { AcceptRequest(*seat); });
    }
}

void ClanMembership::Accept(const ClanSeat& seat) {
    // Keeps a second acceptance from posting again, and a leader from being turned into a Member.
    if (seat.Role == ClanRole::Applicant) {
        _clans.Seat(seat.Player.Id, seat.ClanId, ClanRole::Member);
        Announce(seat, ClanMessageType::JoinClanChatMessage);
    }
}

void ClanMembership::AcceptRequest(const ClanSeat& seat) {
    if (seat.Role == ClanRole::Applicant) {
        Accept(seat);
        _news.Inbox.Send(seat.Player.Id, {.Code = NotificationCode::ClanUserAdded,
                                          .Subject = "Your request to join the clan was accepted.",
                                          .IsPersistent = true});
    }
}

void ClanMembership::Kick(const ClanSeat& seat) {
    _clans.Unseat(seat);
    Announce(seat, ClanMessageType::UserKickedClanChatMessage);
    _news.Send(seat.Player.Id, NotificationCode::ClanUserKicked, PushNotificationTypes::ClanMemberKicked,
               seat.ClanId);
}

void ClanMembership::Leave(const std::optional<ClanSeat>& seat) {
    if (!seat) {
        return;
    }
    // Comes before the list is read, so that the one who leaves isn't among those remaining.
    _clans.Unseat(*seat);
    const std::vector<ClanSeat> remaining = _clans.SeatsIn(seat->ClanId);
    if (remaining.empty()) {
        _clans.Delete(seat->ClanId);
        _channels.DeleteGroup(seat->ClanId);
        return;
    }
    if (seat->Role == ClanRole::Leader) {
        // Seats come by role and then by seniority, so with the leader gone the front is the
        // longest-standing member. Where just applicants remain, the first of them leads.
        _clans.Seat(remaining.front().Player.Id, seat->ClanId, ClanRole::Leader);
    }
    Announce(*seat, ClanMessageType::LeaveClanChatMessage);
}

void ClanMembership::Announce(const ClanSeat& seat, ClanMessageType event) {
    _channels.Post({ChannelType::Group, seat.ClanId}, seat.Player, int(event));
}

} // namespace Chess::Backend
