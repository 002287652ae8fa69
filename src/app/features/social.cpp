/*
 * Registers messaging, friends and the link inbox, and connects the ways in which links,
 * notifications and invitations reach the game. Links from the inbox go to the dynamic links,
 * while the invitation that may have opened the game is handled in its own step.
 */
#include "app/features/features.h"
#include "platform/backend_link/backend_dynamic_links.h"
#include "platform/desktop/link_inbox.h"
#include "social/invitations/friend_invitation_handler.h"
#include "social/module.h"
#include "social/notifications/notification_handler.h"
#include "social/push/push_notification_client.h"

namespace Chess {

namespace {

// Observing begins only after the first attempt has finished and its result is stored for the
// later steps. Both references are used after the wait, so their objects must outlive the task.
Task<> HandleInvitationLinks(Social::FriendInvitationHandler& invitations, StartUpSteps& steps,
                             std::stop_token token) {
    steps.WasOpenedByInvitation = co_await invitations.TryHandleFriendInvitationAsync(token);
    invitations.ObserveFriendInvitationReceived();
}

} // namespace

void WireSocial(Services& services, StartUpSteps& steps) {
    using namespace Social;
    RegisterMessaging(services);
    RegisterFriends(services);
    services.Add<LinkInbox>();

    steps.Add(StartUpStep::Window, [&] {
        auto& links = services.Get<BackendDynamicLinks>();
        // A signal handler can't await, so the task of opening the link is left to run by itself.
        QObject::connect(&services.Get<LinkInbox>(), &LinkInbox::Received, &links,
                         [&links](const QUrl& link) { Forget(links.Open(link)); });
    });
    steps.Add(StartUpStep::NotificationHandler,
              [&] { services.Get<NakamaNotificationHandler>().Initialize(); });
    // Start-up doesn't wait for the push connection.
    steps.Add(StartUpStep::PushConnection,
              [&] { Forget(services.Get<PushNotificationClient>().ConnectWhenReady()); });
    steps.Add(StartUpStep::FriendInvitation, [&](std::stop_token token) {
        return HandleInvitationLinks(services.Get<FriendInvitationHandler>(), steps, token);
    });
}

} // namespace Chess
