/*
 * Checks two ways into the app from outside, invitation links and push messages. Links are created
 * through the handler and then fed back, either as the link the app was launched with or as one
 * received while it runs. Push messages come from a fake and are passed on by their type to
 * observers, which write what they hear into one shared list so that the order shows.
 */
#include "core/links/friend_invitation_parser.h"
#include "social/invitations/dynamic_link_handler.h"
#include "social/invitations/friend_invitation_handler.h"
#include "social/push/push_notification_client.h"
#include "social/social_test.h"

namespace Chess::Testing {
namespace {

using namespace Social;

struct InvitationLinksTest : SocialTest {
    QUrl LinkOf(const QString& userId) {
        return Await(Get<DynamicLinkHandler>().CreateFriendInvitationLinkAsync(userId)).Url;
    }

    // An empty optional stands for a launch without a link. The link has to be in place before the
    // handler looks for it.
    bool StartWith(std::optional<QUrl> link) {
        Fakes.Links.LaunchLink = std::move(link);
        return Await(Get<FriendInvitationHandler>().TryHandleFriendInvitationAsync({}));
    }
};

TEST_F(InvitationLinksTest, AnyIdSurvivesTheLinkButABlankOneIsRefused) {
    // The id holds & and =, which have a meaning in a query, and %41, which one decoding too many
    // would turn into A.
    EXPECT_EQ(FriendInvitationParser::GetInvitationToken(LinkOf("a&b=c +é#%41")), "a&b=c +é#%41");
    EXPECT_THROW(LinkOf(" "), std::invalid_argument);
    // Two links were asked for and one request was made, so the blank id is refused before the
    // link service is called.
    ASSERT_EQ(Fakes.Links.Requests.size(), 1u);
    EXPECT_EQ(Fakes.Links.Requests[0].Android.MinimumVersion, "6300");
}

TEST_F(InvitationLinksTest, OnlyAGoodLinkMakesAFriendAndItDoesSoOnce) {
    EXPECT_FALSE(StartWith(std::nullopt));
    EXPECT_FALSE(StartWith(QUrl("https://chess.example/game?user=1")));
    // A launch without a link, or with a link of another kind, is ordinary and leaves no report.
    // An invitation from an unknown user does leave one.
    EXPECT_THAT(Fakes.Crashes.Exceptions, testing::IsEmpty());
    EXPECT_FALSE(StartWith(LinkOf("nobody")));
    EXPECT_FALSE(Fakes.Crashes.Exceptions.empty());

    Server.OpenInvitationOf(Bob);
    EXPECT_TRUE(StartWith(LinkOf(Bob.GameId)));
    Get<FriendInvitationHandler>().ObserveFriendInvitationReceived();
    const QUrl again = LinkOf(Bob.GameId);
    emit Fakes.Links.LinkReceived(again);
    emit Fakes.Links.LinkReceived(again);
    Await(Friends().Load());
    // Four links with an id have come in by now, counting the unknown user's, yet the call went
    // out twice in all.
    EXPECT_EQ(Network.Count(Online::Rpcid::AddFriendViaLink), 2);
    EXPECT_TRUE(Friends().IsFriend(*BobsUser()));
}

struct Observer final : IPushNotificationObserver {
    Observer(QString name, QStringList& heard) : Name(std::move(name)), Heard(heard) {}

    Handlers HandledNotificationTypes() const override {
        // The handler captures this, so an observer has to outlive every use of the handlers it
        // gave out.
        return {
            {"kicked", [this](const PushNotification& push) { Heard << Name + push.ClanId + push.Content; }}};
    }

    QString Name;
    QStringList& Heard;
};

using PushTest = SocialTest;

TEST_F(PushTest, AMessageReachesEachObserverOfItsTypeOnceAndInOrder) {
    QStringList heard;
    Observer first("first ", heard);
    Observer second("second ", heard);
    auto& client = Get<PushNotificationClient>();
    // The first observer is added twice and the registration runs three times, and still each
    // message may be heard once by each observer.
    for (Observer* observer : {&first, &second, &first}) {
        client.AddObserver(*observer);
        client.RegisterPushMessages();
    }
    emit Fakes.Push.MessageReceived({{"type", "kicked"}, {"clan_id", "7"}});
    // Without a type the message matches no handler, so clan 8 is missing from the list.
    emit Fakes.Push.MessageReceived({{"clan_id", "8"}});
    client.RemoveObserver(first);
    emit Fakes.Push.MessageReceived({{"type", "kicked"}, {"clan_id", "9"}});
    EXPECT_THAT(heard, testing::ElementsAre("first 7", "second 7", "second 9"));
}

} // namespace
} // namespace Chess::Testing
