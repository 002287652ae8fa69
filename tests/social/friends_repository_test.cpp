/*
 * Checks the friend list as requests, acceptances and removals pass between the player and Bob.
 * The player acts through the repository, Bob through bare server calls or a socket of his own, so
 * what he does is either awaited with RunUntil or fetched with Load. A sent request makes Bob an
 * invitee, a received one an inviter, and answering it makes him a friend. The last test compares
 * plain records and needs no server.
 */
#include "backend_support/test_socket.h"
#include "online/client/rts_client.h"
#include "online/protocol/chat_encoder.h"
#include "social/friends/friend_model.h"
#include "social/social_test.h"

namespace Chess::Testing {
namespace {

using namespace Social;
using FriendsRepositoryTest = SocialTest;

TEST_F(FriendsRepositoryTest, ARequestIsSentOnceAndBecomesAFriendshipWhenAccepted) {
    EXPECT_TRUE(Await(Friends().InviteOrAccept(BobsUser())));
    // A request that is still open is not sent again: the call gives false and the count of posts
    // stays at one.
    EXPECT_FALSE(Await(Friends().InviteOrAccept(BobsUser())));
    EXPECT_EQ(Network.Count("POST /v2/friend"), 1);
    EXPECT_TRUE(Friends().IsInvitee(*BobsUser()));

    BobAdds();
    ASSERT_TRUE(RunUntil([&] { return Friends().ListFriends().size() == 1; }));
    EXPECT_EQ(BobsUser(), Friends().ListFriends().front());
}

TEST_F(FriendsRepositoryTest, ARepeatedRequestStaysARequest) {
    BobAdds();
    ASSERT_TRUE(RunUntil([&] { return Friends().HasPendingInvitations(); }));
    // This repeats a request that the list already holds. Bob must remain an inviter and not be
    // taken for somebody who has accepted.
    Notify(Online::NotificationCode::FriendInvite, Bob.GameId);
    EXPECT_TRUE(Friends().IsInviter(*BobsUser()));

    // The call that sends a request elsewhere accepts one here, because Bob's is waiting.
    EXPECT_TRUE(Await(Friends().InviteOrAccept(BobsUser())));
    EXPECT_TRUE(Friends().IsFriend(*BobsUser()));
}

TEST_F(FriendsRepositoryTest, AskingAFormerFriendIsOnlyARequest) {
    const FriendPtr bob = BefriendBob();
    // Bob ends the friendship with his own session, and the Load below brings the client's list up
    // to date. The same load drops the chat with him, as the log tells.
    Server.Call("DELETE", "/v2/friend?ids=" + OwnId(), Bob.SessionToken);
    Await(Friends().Load());
    EXPECT_TRUE(Logged("Removing unused chat: " + Bob.GameId));

    // The entry outlives its place in the list and can still be used to ask again.
    Await(Friends().InviteOrAccept(bob));
    EXPECT_TRUE(Friends().IsInvitee(*bob));
}

TEST_F(FriendsRepositoryTest, PresenceFollowsTheFriendAndComesBackAfterABreak) {
    const FriendPtr bob = BefriendBob();
    // Builds a condition for RunUntil. The inner lambda copies what it uses, since status is a
    // parameter and is gone by the time the condition runs.
    const auto is = [&](OnlineStatus status) { return [=] { return bob->Status() == status; }; };
    // Bob comes online by opening this socket, and the status he sends next turns Online into
    // Playing.
    TestSocket socket(Server, Bob.SessionToken);
    ASSERT_TRUE(RunUntil(is(OnlineStatus::Online)));
    socket.Request("status_update",
                   {{"status", Online::ChatEncoder::EncodeUserStatus(Online::OnlineSubstatus::Playing)}});
    ASSERT_TRUE(RunUntil(is(OnlineStatus::Playing)));

    Network.Cut();
    ASSERT_TRUE(RunUntil(is(OnlineStatus::Offline)));
    // Bob sends nothing more after the break, so Playing has to come back without his help.
    Network.Restore();
    EXPECT_TRUE(PassUntil(is(OnlineStatus::Playing)));
}

TEST_F(FriendsRepositoryTest, AFailedRequestLeavesTheListAsItWas) {
    const FriendPtr bob = BefriendBob();
    // The refusal is given twice, once for the removal and once for the load. The removal after
    // them reaches the server and succeeds, and one more finds nobody to remove and gives false.
    Network.Answer("/v2/friend", {400, R"({"code":3})"}, 2);
    EXPECT_FALSE(Await(Friends().RemoveOrDecline(bob)));
    EXPECT_FALSE(Await(Friends().Load()));
    EXPECT_TRUE(Friends().IsFriend(*bob));

    EXPECT_TRUE(Await(Friends().RemoveOrDecline(bob)));
    EXPECT_FALSE(Friends().IsRelated(*bob));
    EXPECT_FALSE(Await(Friends().RemoveOrDecline(bob)));
}

TEST_F(FriendsRepositoryTest, ABlockedUserIsRelatedButInNoList) {
    // Blocking goes through the client and past the repository, so the list has to be loaded
    // before it can know of it.
    Await(Get<Online::RtsClient>().BlockFriend({Bob.GameId}, {}, {}));
    Await(Friends().Load());
    EXPECT_TRUE(Friends().IsRelated(*BobsUser()));
    EXPECT_EQ(Friends().ListFriends().size() + Friends().ListInvitees().size() +
                  Friends().ListInviters().size(),
              0u);
}

TEST_F(FriendsRepositoryTest, AnEntryAnswersForItselfThroughTheList) {
    // This entry is made from raw data and stands in no list. Accept therefore finds no request to
    // answer and gives false without posting anything.
    const auto stranger =
        Get<Accounts::UserRepository>().FromRawData<Friend>({.Fruid = "stranger", .NakamaId = "stranger"});
    EXPECT_FALSE(Await(stranger->Accept()));
    EXPECT_EQ(Network.Count("POST /v2/friend"), 0);

    BobAdds();
    ASSERT_TRUE(RunUntil([&] { return Friends().HasPendingInvitations(); }));
    const FriendPtr bob = Friends().FindByFruid(Bob.UserId);
    EXPECT_TRUE(Await(bob->Accept()));
    EXPECT_TRUE(Friends().IsFriend(*bob));
    EXPECT_TRUE(Await(bob->RemoveOrDecline()));
    EXPECT_FALSE(Friends().IsRelated(*bob));
    EXPECT_FALSE(Await(bob->RemoveOrDecline()));
}

TEST(FriendRecordTest, EveryFieldTakesPartInEquality) {
    using Record = FriendModel::Friend;
    const Record base{"f", 1,     "flag", "Ann",  1200,
                      "n", false, false,  "icon", Online::OnlineSubstatus::Default};
    // Each lambda sets one field to a value that differs from the base, so a field left out of the
    // comparison makes its own check fail. A new field of the record needs a lambda here as well.
    for (const auto& change : std::vector<std::function<void(Record&)>>{
             [](Record& r) { r.FirebaseId = "g"; }, [](Record& r) { r.AvatarID = 2; },
             [](Record& r) { r.CountryFlag = "other"; }, [](Record& r) { r.Nickname = "Bea"; },
             [](Record& r) { r.ELO = 1300; }, [](Record& r) { r.FriendNakamaID = "m"; },
             [](Record& r) { r.IsOutgoingRequest = true; }, [](Record& r) { r.HasNewMessage = true; },
             [](Record& r) { r.OnlineStatusIcon = "other"; },
             [](Record& r) { r.OnlineStatus = Online::OnlineSubstatus::Playing; }}) {
        Record changed = base;
        change(changed);
        EXPECT_NE(changed, base);
    }
    EXPECT_EQ(Record(base), base);
}

} // namespace
} // namespace Chess::Testing
