/*
 * Builds the fixture for the social tests: the constructor registers the modules once, and Start
 * brings the services up, signs in and loads the friends, which a test repeats after a restart.
 * Two helpers then act from outside, one making a friendship through Bob's server call, the other
 * emitting a notification at the socket client without using the network.
 */
#include "social/social_test.h"

#include "account/screens.h"
#include "online/client/socket_client.h"
#include "online/match/module.h"
#include "online/screens/module.h"
#include "platform/identity.h"
#include "shop_support/test_shop.h"
#include "social/module.h"
#include "social/notifications/notification_handler.h"
#include "ui/framework/module.h"
#include "ui/kit/module.h"

namespace Chess::Testing {

SocialTest::SocialTest() {
    for (const auto registration :
         {RegisterUiFramework, RegisterUiKit, RegisterTestAccount, Accounts::RegisterAccountScreens,
          RegisterTestShop, Online::RegisterOnlineMatch, Online::RegisterOnlineScreens,
          Social::RegisterMessaging, Social::RegisterFriends}) {
        Use(registration);
    }
    Start();
}

void SocialTest::Start() {
    // The handler and the chats are created before the sign-in, so that they are there for
    // whatever it sets off. Get is called for that alone, and its result is dropped.
    Get<Social::NakamaNotificationHandler>().Initialize();
    Get<Social::ChatsRepository>();
    SignIn(*this);
    Await(Friends().Load());
}

Social::FriendPtr SocialTest::BefriendBob() {
    // The friendship is made by way of an invitation: the player's own is opened first and Bob
    // then uses it, so no request has to be accepted.
    Server.OpenInvitationOf({.IdToken = Await(Get<Identity>().GetIdTokenAsync(false)), .GameId = OwnId()});
    Server.Rpc(Bob, Online::Rpcid::AddFriendViaLink, Online::AddFriendViaLinkPayload{OwnId()});
    EXPECT_TRUE(RunUntil([this] { return Logged("Joined chat"); }));
    return Friends().FindByFruid(Bob.UserId);
}

void SocialTest::Notify(int code, const QString& senderId, const QString& content) {
    emit Get<Online::SocketClient>().On().ReceivedNotification(
        {.Content = content, .Code = code, .SenderId = senderId});
}

} // namespace Chess::Testing
