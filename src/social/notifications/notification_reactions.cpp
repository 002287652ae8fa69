/*
 * Carries out the player's answer to a notification. `NotificationReactionController` picks the
 * reaction by type: a challenge is accepted or rejected on the server, and accepting goes on to
 * start the game, while a friend request is passed to the friends repository. A failed challenge
 * answer is rethrown after any report, so that the caller can tell the player.
 */
#include "social/notifications/notification_reactions.h"

#include "account/signed_in/account.h"
#include "account/users/user_repository.h"
#include "core/log/log.h"
#include "online/match/rooms/rooms_repository.h"
#include "online/screens/context/online_game_context.h"
#include "online/service/service.h"
#include "platform/crash_reporter.h"
#include "social/friends/friends_repository.h"
#include "ui/framework/view/view_value.h"

namespace Chess::Social {

using namespace Online;

namespace {

// Turns an unreadable invitation into an exception, so both actions handle it in the same `catch`
// as a failed call.
MatchInvitationPayload InvitationOf(const NotificationData& notification) {
    const auto invitation = notification.Invitation();
    if (!invitation) {
        throw std::runtime_error("The challenge can't be read");
    }
    return *invitation;
}

/// Of a room that this game doesn't list, the id is enough: the match tells the rest.
OnlineRoom RoomOf(const std::vector<OnlineRoom>& rooms, const QString& id) {
    const auto room = std::ranges::find(rooms, id, &OnlineRoom::Id);
    // An id "r7" that isn't in the list gives a room with just that id set.
    return room == rooms.end() ? OnlineRoom{.Id = id} : *room;
}

bool IsNoInternet(const std::exception& error) {
    return dynamic_cast<const NoInternetException*>(&error);
}

} // namespace

Task<> ChallengeNotificationReaction::PositiveAction(NotificationData notification, std::stop_token token) {
    // Declared outside the `try` so that the `catch` can tell how far things got: still empty
    // means that the rooms never loaded.
    std::optional<std::vector<OnlineRoom>> rooms;
    try {
        rooms = co_await _rooms.GetRooms(false);
        const MatchInvitationPayload invitation = InvitationOf(notification);
        // Loading the rooms takes time, in which the caller may have stopped or the account ceased
        // to be complete. This is the last check before the invitation is accepted.
        if (token.stop_requested() || !_account.IsCompleted()) {
            co_return;
        }
        co_await _onlineService.Try(
            [=](RtsClient& client, std::stop_token attempt) {
                return client.AcceptInviteToMatch(invitation.Token, attempt);
            },
            token);
        // Looks the inviter up again, and falls back on the sender in the notification if nobody
        // is found. The game starts only once the acceptance has gone through.
        const Accounts::UserPtr inviter = co_await _users.GetByFruid(notification.Sender->Fruid(), {}, token);
        _onlineGameContext.StartFriendGame(inviter ? inviter : notification.Sender, invitation.Token,
                                           RoomOf(*rooms, invitation.RoomId));
    } catch (const std::exception& error) {
        // Having no internet while the rooms load is not reported; the same error after that point
        // is.
        if (rooms || !IsNoInternet(error)) {
            Report("accept", error);
        }
        throw;
    }
}

Task<> ChallengeNotificationReaction::NegativeAction(NotificationData notification) {
    try {
        // The capture reads the invitation inside the `try`, so an unreadable one is reported too.
        // No stop token of the caller is involved here.
        co_await _onlineService.Try(
            [invitation = InvitationOf(notification)](RtsClient& client, std::stop_token attempt) {
                return client.RejectInviteToMatch(invitation.Token, attempt);
            });
    } catch (const std::exception& error) {
        if (!IsNoInternet(error)) {
            Report("reject", error);
        }
        throw;
    }
}

void ChallengeNotificationReaction::Report(const char* action, const std::exception& error) {
    _crashReporter.AddBreadcrumb(Format("[Friends] Unable to {0} friend invitation to match.", action));
    Log::RecordException(error);
}

Task<> FriendInviteNotificationReaction::PositiveAction(NotificationData notification, std::stop_token) {
    co_await _friends.InviteOrAccept(notification.Sender);
}

Task<> NotificationReactionController::React(const NotificationData& notification, bool isPositive,
                                             std::stop_token token) const {
    // `value` gives null for a type without a reaction. The answer then counts as done, and the
    // caller sees no error.
    INotificationReaction* reaction = _reactions.value(notification.Type);
    if (!reaction) {
        Log::Error(Format("{0} not handled", ToViewValue(notification.Type).toString()));
        return CompletedTask();
    }
    return isPositive ? reaction->PositiveAction(notification, std::move(token))
                      : reaction->NegativeAction(notification);
}

} // namespace Chess::Social
