/*
 * Lets a user challenge a friend to a game and brings the two together. Invite stores the
 * challenge under the inviter's id and tells the invitee, who answers through Accept or Reject
 * with the token. Both then ask for a ticket with that token, and SearchFor puts them in the same
 * pool. The challenges are held in memory only, and expired ones are cleared by Find, through
 * which each lookup by token goes.
 */
#include "backend/social/game_invitations.h"

#include "backend/game_server/notifications.h"
#include "backend/identity/secrets.h"
#include "backend/rooms/rooms.h"
#include "backend/services/push.h"
#include "backend/social/friendships.h"
#include "backend/times.h"
#include "online/protocol/rpc_records.h"

namespace Chess::Backend {

using namespace Online;

namespace {

// The token is new for each challenge, so a pool named after it holds only the two who may use it.
QString PoolOf(const QString& token) {
    return "invitation:" + token;
}

Refusal NoSuchInvitation() {
    return {Code::NotFound, "The invitation is unknown or has expired."};
}

} // namespace

GameInvitations::GameInvitations(GameApi& api, Friendships& friendships, Tickets& tickets, Matches& matches,
                                 Rooms& rooms, Notifications& notifications, Push& push, Clock& clock)
    : _friendships(friendships), _tickets(tickets), _matches(matches), _rooms(rooms),
      _notifications(notifications), _push(push), _clock(clock) {
    api.AddRpc(Rpcid::FriendsGameInvite, std::bind_front(&GameInvitations::Invite, this));
    api.AddRpc(Rpcid::FriendsGameAccept, std::bind_front(&GameInvitations::Accept, this));
    api.AddRpc(Rpcid::FriendsGameReject, std::bind_front(&GameInvitations::Reject, this));
    tickets.AddKind("invitation_token", std::bind_front(&GameInvitations::SearchFor, this));
}

Json GameInvitations::Invite(const User& caller, const Json& payload) {
    const auto request = payload.get<GameInvitePayload>();
    const QString roomId = _rooms.Get(request.RoomId).Id;
    const auto invitee = _friendships.FindFriend(caller.Id, request.InviteeId);
    if (!invitee) {
        throw Refusal(Code::PermissionDenied, "Only a friend can be challenged.");
    }
    // A computer player may be challenged while it plays; this test is for human friends.
    if (!invitee->IsComputer && _matches.IsPlaying(invitee->Id)) {
        throw Refusal(Code::FailedPrecondition, "The friend is in a game.");
    }

    const UtcTime expiresAt = _clock.UtcNow() + TimeToAnswer;
    // The key is the inviter, so a new challenge overwrites the previous one, whose token is then
    // no longer found. It also starts as not accepted.
    Invitation& invitation = _byInviter[caller.Id];
    invitation = {
        {NewUuid(), roomId, caller.GameId, int(UnixSeconds(expiresAt))}, caller, *invitee, expiresAt};

    Notify(*invitee, NotificationCode::FriendChallenged, caller, invitation);
    _push.Send(invitee->Id, PushNotificationTypes::FriendsGameInvitation, SenderData(caller));
    return MatchInvitationToken{invitation.Payload.Token, invitation.Payload.InvitationTimeStamp};
}

Json GameInvitations::Accept(const User& caller, const Json& payload) {
    Invitation* invitation = FindToAnswer(caller, payload);
    if (!invitation) {
        throw NoSuchInvitation();
    }
    // A repeated Accept succeeds but sends the inviter no second notification.
    if (!std::exchange(invitation->IsAccepted, true)) {
        Notify(invitation->Inviter, NotificationCode::FriendChallengeAccepted, caller, *invitation);
    }
    return Json::object();
}

// Rejecting what is gone already is no error, so the request may be repeated.
Json GameInvitations::Reject(const User& caller, const Json& payload) {
    if (const Invitation* found = FindToAnswer(caller, payload)) {
        // Copied, because erasing the entry would leave the pointer dangling while its token and
        // inviter are still needed.
        const Invitation invitation = *found;
        _byInviter.erase(invitation.Inviter.Id);
        // The inviter may already be searching in this pool, where nobody will come any more.
        _tickets.EndSearches(PoolOf(invitation.Payload.Token));
        Notify(invitation.Inviter, NotificationCode::FriendChallengeRejected, caller, invitation);
    }
    return Json::object();
}

Search GameInvitations::SearchFor(const User& caller, const QString& token) {
    const Invitation* invitation = Find(token);
    // The inviter may search at once, but the invitee only after Accept. Anyone else gets the same
    // answer as for an unknown token.
    if (!invitation || !(caller.Id == invitation->Inviter.Id ||
                         (caller.Id == invitation->Invitee.Id && invitation->IsAccepted))) {
        throw NoSuchInvitation();
    }
    Search search{.Terms = {.Kind = MatchKind::Friends, .RoomId = invitation->Payload.RoomId},
                  .Pool = PoolOf(token),
                  .Patience = invitation->ExpiresAt + TimeToArrive - _clock.UtcNow()};
    if (invitation->Invitee.IsComputer) {
        search.Patience = Friendships::ComputerAnswerTime;
        search.StandIn = [computer = invitation->Invitee] { return computer; };
    }
    return search;
}

auto GameInvitations::Find(const QString& token) -> Invitation* {
    // Clearing comes first, so what is found is still valid. A challenge made at 12:00:00 expires
    // at 12:00:30 and is gone from 12:00:35 on. The pointer returned holds only until its entry is
    // erased, which a later call may do.
    std::erase_if(_byInviter, [this](const auto& entry) {
        return entry.second.ExpiresAt + TimeToArrive <= _clock.UtcNow();
    });
    const auto found = std::ranges::find_if(
        _byInviter, [&](const auto& entry) { return entry.second.Payload.Token == token; });
    return found == _byInviter.end() ? nullptr : &found->second;
}

auto GameInvitations::FindToAnswer(const User& caller, const Json& payload) -> Invitation* {
    Invitation* invitation = Find(payload.get<InvitationPayload>().InvitationToken);
    // The inviter also knows the token but can't answer their own challenge, because only the
    // invitee passes.
    return invitation && invitation->Invitee.Id == caller.Id ? invitation : nullptr;
}

void GameInvitations::Notify(const User& receiver, int code, const User& sender,
                             const Invitation& invitation) {
    _notifications.Send(receiver.Id, {.Code = code,
                                      .Subject = "Game invitation",
                                      .Content = invitation.Payload,
                                      .SenderGameId = sender.GameId});
}

} // namespace Chess::Backend
