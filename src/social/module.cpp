/*
 * Registers the social services and views and connects the friends tab to the home screen.
 * RegisterMessaging has to come first, because the friends part uses the notification handler and
 * the chats repository that it adds. ChallengeRejections is a small bridge that passes a
 * notification on to the online screens as a signal.
 */
#include "social/module.h"

#include "online/screens/friend_game/friend_states.h"
#include "social/chat/chats_repository.h"
#include "social/friend_chat/friend_chat_view_model.h"
#include "social/friends/friends_repository.h"
#include "social/friends_tab/friends_tab_view_model.h"
#include "social/invitations/dynamic_link_handler.h"
#include "social/invitations/friend_invitation_handler.h"
#include "social/notifications/notification_handler.h"
#include "social/notifications/notification_panel_view_model.h"
#include "social/notifications/notification_reactions.h"
#include "social/push/push_notification_client.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Social {

namespace {

/// Lets the matchmaking screen hear that the friend won't come.
class ChallengeRejections : public LifetimeOwner {
public:
    ChallengeRejections(NakamaNotificationHandler& notifications, Online::FriendChallenges& challenges) {
        // The callback keeps a reference to challenges, which must therefore live as long as this
        // observation.
        Observe(notifications, &NakamaNotificationHandler::OnNotificationReceived,
                [&challenges](const NotificationData& notification) {
                    // The sender is null for news from the server itself, so it is checked before
                    // its id is read. The id tells listeners which friend refused.
                    if (notification.Type == NotificationType::ChallengeRejected && notification.Sender) {
                        emit challenges.Rejected(notification.Sender->NakamaId());
                    }
                });
    }
};

} // namespace

void RegisterMessaging(Services& services) {
    services.Add<ChatServices>();
    services.Add<ChatsRepository>();
    services.Add<NakamaNotificationHandler>();
    services.Add<PushNotificationClient>();
}

void RegisterFriends(Services& services) {
    services.Add<FriendsRepository>();
    services.Add<DynamicLinkHandler>();
    services.Add<FriendsLogic>();
    services.Add<FriendInvitationHandler>();
    services.Add<ChallengeRejections>();
    services.Add<ChallengeNotificationReaction>();
    services.Add<FriendInviteNotificationReaction>();
    services.Add<NotificationReactionController>();
    AddView<NotificationPanelViewModel>(services, NotificationPanelViewModel::Tag);
    AddView<FriendChatViewModel>(services);
    AddView<FriendsTabViewModel>(services);

    auto& home = services.Get<HomeRegistry>();
    home.Panels << NotificationPanelViewModel::Tag;
    // Pairs the tab's tag with a condition that the home screen can evaluate. The condition keeps
    // a reference to services, which must outlive the registry's use of it.
    home.Tabs[NavigationBarTab::FRIENDS] = {
        FriendsTabViewModel::Tag, [&services] {
            // Both repositories are asked at each call, so the answer follows their present state.
            // One pending invitation or one unread friend message is enough; unread messages of
            // other chat types don't count.
            return services.Get<FriendsRepository>().HasPendingInvitations() ||
                   services.Get<ChatsRepository>().HasUnreadMessages(ChatType::Friend);
        }};
}

} // namespace Chess::Social
