/*
 * Turns invitation links into friendships. At launch, TryHandleFriendInvitationAsync waits briefly
 * for a link; ObserveFriendInvitationReceived then serves later ones. Both pass through TakeUp,
 * which extracts the token and has FriendsLogic send it to the game server.
 */
#include "social/invitations/friend_invitation_handler.h"

#include "account/signed_in/account.h"
#include "core/analytics/user_activity.h"
#include "core/links/friend_invitation_parser.h"
#include "core/log/log.h"
#include "online/service/service.h"
#include "runtime/cancellation.h"
#include "social/invitations/dynamic_link_handler.h"

namespace Chess::Social {

Task<> FriendsLogic::HandleInvitation(QString invitationToken) {
    // The game server's calls would wait for a registration that can't come.
    if (!co_await _account.AwaitCompleted(Lifetime()) && !_account.IsCompleted()) {
        throw Online::NoInternetException();
    }
    co_await _service.Try(
        [=](Online::RtsClient& client, std::stop_token) { return client.AddFriendViaLink(invitationToken); },
        Lifetime());
    // Reached only when the server call hasn't thrown, so failed attempts aren't counted.
    _activity.FriendsJoin();
}

Task<bool> FriendInvitationHandler::TryHandleFriendInvitationAsync(std::stop_token token) {
    // Cancelled by the caller's token or by the timer, whichever comes first. Either way the
    // answer is false, not an exception. It is declared before the timer, whose callback refers to
    // it.
    CancellationSource wait({token});
    const Timer timeout = _clock.After(LaunchLinkPatience, [&] { wait.Cancel(); });
    std::optional<QUrl> link;
    try {
        link = co_await _links.TryHandleDynamicLinkAsync(wait.Token());
    } catch (const OperationCanceledException&) {
        // A link that comes later is taken up like any that arrives while the game runs.
    }
    // Removes the launch listener, which has served its purpose. The time limit covers only the
    // wait for a link, not the friendship request below.
    _links.Dispose();
    co_return link&& co_await TakeUp(*link);
}

void FriendInvitationHandler::ObserveFriendInvitationReceived() {
    _links.TryHandleDynamicLink([this](const QUrl& link) { Forget(TakeUp(link)); });
}

Task<bool> FriendInvitationHandler::TakeUp(QUrl link) {
    const QString invitationToken = FriendInvitationParser::GetInvitationToken(link);
    // A link without an invitation token isn't an error, so nothing is recorded.
    if (invitationToken.isEmpty()) {
        co_return false;
    }
    try {
        co_await _friends.HandleInvitation(invitationToken);
    } catch (const std::exception& error) {
        Log::RecordException(error);
        co_return false;
    }
    co_return true;
}

} // namespace Chess::Social
