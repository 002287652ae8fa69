/*
 * Tests friendships, presence, channels and game invitations from the outside, through HTTP calls,
 * RPCs and sockets. The fixture registers three players on one backend; tests that need friends
 * call Befriend first, and Eve mostly plays the outsider. Results are read back in two ways: the
 * friend list as one player sees it, and the events waiting on a player's socket. Taking events
 * removes them, so each check covers what came since the last one.
 */
#include "backend/services/short_links.h"
#include "backend/social/channels.h"
#include "backend/social/friendships.h"
#include "backend/social/game_invitations.h"
#include "backend_support/test_match_player.h"
#include "online/protocol/rpc_records.h"

#include <gmock/gmock.h>

namespace Chess::Testing {
namespace {

using namespace Online;
using Backend::GameInvitations;
using testing::ElementsAre;
using testing::IsEmpty;

// Member order matters: the seats register their players on Server while they are constructed, and
// the references bind to players inside the seats. Destruction runs the other way, so the seats go
// before the backend they use.
struct SocialTest : testing::Test {
    TestBackend Server;
    TestMatchPlayer AnnSeat{Server, "Ann"};
    TestMatchPlayer BobSeat{Server, "Bob"};
    TestMatchPlayer EveSeat{Server, "Eve"};
    const TestPlayer& Ann = AnnSeat.Player;
    const TestPlayer& Bob = BobSeat.Player;
    const TestPlayer& Eve = EveSeat.Player;

    // The path goes between the resource and the query: Change("POST", Ann, Bob, "/block") posts
    // to `/v2/friend/block?ids=` plus Bob's game id, with Ann's session token.
    int Change(const char* method, const TestPlayer& caller, const TestPlayer& other,
               const QString& path = {}) {
        return Server.Call(method, "/v2/friend" + path + "?ids=" + other.GameId, caller.SessionToken).Status;
    }

    void Befriend() {
        Change("POST", Ann, Bob);
        Change("POST", Bob, Ann);
    }

    // Gives one number for each entry in the player's own list. As the tests use them, 0 is a
    // friend, 1 a request sent, 2 a request received and 3 someone the player blocked. After Ann
    // asks Bob, her list gives 1 and his gives 2; once he asks back, hers gives 0.
    std::vector<int> StatesOf(const TestPlayer& player) {
        std::vector<int> states;
        for (const auto& entry :
             Server.Call("GET", "/v2/friend", player.SessionToken).Body.get<FriendList>().Friends) {
            states.push_back(entry.State);
        }
        return states;
    }

    // Expects notifications and nothing else on the socket: `at` throws on an event of another
    // kind. Only the first notification of each event is counted.
    static std::vector<int> TakeCodes(TestSocket& socket) {
        std::vector<int> codes;
        for (const Json& event : socket.TakeEvents()) {
            codes.push_back(event.at("notifications").get<NotificationList>().Notifications.at(0).Code);
        }
        return codes;
    }

    // Ann invites Bob. The result serves both as the body of a ticket search and as the payload to
    // accept or reject, so a test passes the same value to either side.
    Json Challenge() {
        const HttpReply reply =
            Server.Rpc(Ann, Rpcid::FriendsGameInvite, GameInvitePayload{"pawn", Bob.GameId});
        return InvitationPayload{reply.Body.get<MatchInvitationToken>().Token};
    }
};

TEST_F(SocialTest, ARequestIsAnnouncedOnceAndOnlyTheOtherCanAcceptIt) {
    TestSocket ann(Server, Ann.SessionToken);
    TestSocket bob(Server, Bob.SessionToken);
    EXPECT_EQ(Change("POST", Ann, Ann), 400);

    // The repeated request changes nothing: the states stay 1 and 2, and Bob gets a single
    // notification.
    Change("POST", Ann, Bob);
    Change("POST", Ann, Bob);
    EXPECT_THAT(StatesOf(Ann), ElementsAre(1));
    EXPECT_THAT(StatesOf(Bob), ElementsAre(2));
    EXPECT_THAT(TakeCodes(bob), ElementsAre(20));

    Change("POST", Bob, Ann);
    EXPECT_THAT(StatesOf(Ann), ElementsAre(0));
    EXPECT_THAT(TakeCodes(ann), ElementsAre(21));

    Change("DELETE", Bob, Ann);
    EXPECT_THAT(StatesOf(Ann), IsEmpty());
}

TEST_F(SocialTest, WhoeverIsBlockedGetsBackInByNoRoad) {
    Befriend();
    Change("POST", Ann, Bob, "/block");

    // Bob's removal must not lift Ann's block, or the request that follows would get through.
    Change("DELETE", Bob, Ann);
    Change("POST", Bob, Ann);
    // Gives Bob a valid opening, so that the 400 below comes from the block. Without an opening
    // the answer would be 403, as the next test shows.
    Server.OpenInvitationOf(Ann);
    EXPECT_EQ(Server.Rpc(Bob, Rpcid::AddFriendViaLink, AddFriendViaLinkPayload{Ann.GameId}).Status, 400);
    EXPECT_EQ(Server.Rpc(Bob, Rpcid::FriendsGameInvite, GameInvitePayload{"pawn", Ann.GameId}).Status, 403);
    EXPECT_THAT(StatesOf(Ann), ElementsAre(3));
    EXPECT_THAT(StatesOf(Bob), IsEmpty());
}

TEST_F(SocialTest, ALinkMakesFriendsOnlyOnceForEachOpeningOfTheSharersOwnInvitation) {
    const auto takeUp = [&](const TestPlayer& caller, const TestPlayer& sharer) {
        return Server.Rpc(caller, Rpcid::AddFriendViaLink, AddFriendViaLinkPayload{sharer.GameId}).Status;
    };
    const auto open = [&](const QString& code) { return Server.Call("GET", "/links/" + code).Status; };
    // A game id alone, an invitation that nobody opened, and one to Ann that Eve made befriend nobody.
    EXPECT_EQ(takeUp(Bob, Ann), 403);
    const QString invitation = Server.ShareInvitation(Ann);
    EXPECT_EQ(takeUp(Bob, Ann), 403);
    const Json forged{{"link", "https://www.chess.example/game?user_id=" + Ann.GameId}};
    EXPECT_EQ(open(Server.Call("POST", "/links", Eve.IdToken, forged).Body["data"]["code"].get<QString>()),
              200);
    EXPECT_EQ(takeUp(Bob, Ann), 403);
    EXPECT_THAT(StatesOf(Ann), IsEmpty());

    open(invitation);
    EXPECT_EQ(takeUp(Bob, Ann), 200);
    // Bob is a friend already, so asking again succeeds without a new opening. Eve's 403 then
    // shows that the one opening was used up.
    EXPECT_EQ(takeUp(Bob, Ann), 200);
    EXPECT_EQ(takeUp(Eve, Ann), 403);
    EXPECT_THAT(StatesOf(Ann), ElementsAre(0));

    // Ann's own game opening her invitation leaves no opening for a stranger.
    open(invitation);
    EXPECT_EQ(takeUp(Ann, Ann), 400);
    EXPECT_EQ(takeUp(Eve, Ann), 403);

    // An opening lapses after a day.
    open(invitation);
    // The clock moves by exactly the lifetime, so an opening of that age has already lapsed.
    // Opening the link again lets Dan in, which shows that only age stood in his way.
    Server.Advance(Backend::ShortLinks::OpeningLifetime);
    const TestPlayer dan = Server.NewPlayer("Dan");
    EXPECT_EQ(takeUp(dan, Ann), 403);
    open(invitation);
    EXPECT_EQ(takeUp(dan, Ann), 200);
}

TEST_F(SocialTest, OnlyFriendsSeeEachOthersPresence) {
    Befriend();
    TestSocket ann(Server, Ann.SessionToken);
    TestSocket eve(Server, Eve.SessionToken);
    // Optional, so that the test can drop Bob's connection and later make a new one.
    std::optional<TestSocket> bob(std::in_place, Server, Bob.SessionToken);
    const auto follow = [&](TestSocket& socket) {
        return socket.Request("status_follow", {{"user_ids", {Bob.GameId}}})
            .at("status")
            .get<StatusReply>()
            .Presences;
    };
    // Throws if the next event is not about presence, so it checks the order of events too.
    const auto next = [&] { return ann.NextEvent().at("status_presence_event").get<StatusPresenceEvent>(); };
    EXPECT_EQ(follow(ann).size(), 1u);
    EXPECT_THAT(follow(eve), IsEmpty());

    bob->Request("status_update", {{"status", "busy"}});
    EXPECT_EQ(next().Joins.at(0).Status, "busy");
    bob.reset();
    EXPECT_EQ(next().Leaves.at(0).UserId, Bob.GameId);

    Change("DELETE", Bob, Ann);
    ann.TakeEvents();
    bob.emplace(Server, Bob.SessionToken);
    // A round trip on the new socket, so that Bob's arrival has been handled before the others are
    // found to have heard nothing.
    bob->Request("ping");
    EXPECT_THAT(ann.TakeEvents(), IsEmpty());
    EXPECT_THAT(eve.TakeEvents(), IsEmpty());
}

TEST_F(SocialTest, OnlyItsMembersReadOrWriteAChannel) {
    Befriend();
    TestSocket ann(Server, Ann.SessionToken);
    TestSocket bob(Server, Bob.SessionToken);
    TestSocket eve(Server, Eve.SessionToken);
    const auto join = [](TestSocket& socket, const TestPlayer& other) {
        return socket.Request("channel_join", ChannelJoinRequest{other.GameId, ChannelType::DirectMessage});
    };
    const QString id = join(ann, Bob).at("channel").get<JoinedChannel>().Id;
    EXPECT_EQ(join(bob, Ann).at("channel").get<JoinedChannel>().Id, id);
    EXPECT_EQ(join(eve, Ann).at("error").at("message"), SocketErrorText::InvalidChannelTarget);
    const auto write = [&](TestSocket& socket, const QString& content = R"({"message":"hi"})") {
        return socket.Request("channel_message_send", ChannelMessageRequest{id, content})
            .contains("channel_message_ack");
    };

    // Being a friend of both is not being one of the two.
    for (const TestPlayer* each : {&Ann, &Bob}) {
        // An opening serves one player, so Ann and Bob each need their own.
        Server.OpenInvitationOf(Eve);
        Server.Rpc(*each, Rpcid::AddFriendViaLink, AddFriendViaLinkPayload{Eve.GameId});
    }
    EXPECT_FALSE(write(eve));
    EXPECT_FALSE(write(ann, "no JSON"));
    EXPECT_TRUE(write(ann));
    EXPECT_EQ(ann.TakeEvents().size(), 1u);
    EXPECT_EQ(bob.NextEvent().at("channel_message").get<ChannelMessage>().SenderId, Ann.GameId);
    // One stored message: neither Eve's attempt nor the text that is no JSON was kept.
    EXPECT_EQ(Server.Call("GET", "/v2/channel/" + id, Bob.SessionToken).Body.at("messages").size(), 1u);
    EXPECT_EQ(Server.Call("GET", "/v2/channel/" + id, Eve.SessionToken).Status, 403);

    Change("DELETE", Bob, Ann);
    EXPECT_FALSE(write(ann));
}

TEST_F(SocialTest, WhoeverLeavesAGroupHearsNoMoreOfIt) {
    // Shared between the test and the admission rule, so that removing Bob later changes the
    // rule's answer. He stays connected and joined, yet gets one message of two, so membership
    // must be asked for at each message and not only on joining.
    auto members = std::make_shared<QStringList>(QStringList{Ann.UserId, Bob.UserId});
    Server.Run([&](Services& backend) {
        backend.Get<Backend::Channels>().Admit(
            ChannelType::Group,
            [members](const QString& user, const QString&) { return members->contains(user); });
    });
    TestSocket ann(Server, Ann.SessionToken);
    TestSocket bob(Server, Bob.SessionToken);
    const Json joined = bob.Request("channel_join", ChannelJoinRequest{"club", ChannelType::Group});
    const ChannelMessageRequest message{joined.at("channel").get<JoinedChannel>().Id, "{}"};

    ann.Request("channel_message_send", message);
    Server.Run([&](Services&) { members->removeAll(Bob.UserId); });
    ann.Request("channel_message_send", message);
    EXPECT_EQ(bob.TakeEvents().size(), 1u);
}

TEST_F(SocialTest, AnInvitationPairsItsTwoPlayersAndNobodyElse) {
    Befriend();
    TestSocket ann(Server, Ann.SessionToken);
    const Json invitation = Challenge();
    AnnSeat.Search(invitation);

    EXPECT_EQ(Server.Rpc(Eve, Rpcid::FriendsGameAccept, invitation).Status, 404);
    // Eve's rejection must have no effect, or Bob could not accept below.
    Server.Rpc(Eve, Rpcid::FriendsGameReject, invitation);
    EXPECT_EQ(EveSeat.Search(invitation).Status, 404);

    // Bob accepts after exactly the time to answer, so the limit itself still counts as in time.
    Server.Advance(GameInvitations::TimeToAnswer);
    Server.Rpc(Bob, Rpcid::FriendsGameAccept, invitation);
    BobSeat.Search(invitation);
    // Ann searched before Bob accepted, so her stored ticket has to be read again to show the
    // pairing.
    AnnSeat.ReadTicket();
    EXPECT_THAT(TakeCodes(ann), ElementsAre(2));
    EXPECT_EQ(AnnSeat.Ticket.Status, Ticket::STATUS_COMPLETE);
    EXPECT_EQ(AnnSeat.Ticket.GameId, BobSeat.Ticket.GameId);
    EXPECT_NE(Server.Rpc(Ann, Rpcid::FriendsGameInvite, GameInvitePayload{"pawn", Bob.GameId}).Status, 200);
}

TEST_F(SocialTest, RejectionAndExpiryEndTheSearch) {
    Befriend();
    TestSocket ann(Server, Ann.SessionToken);
    const Json rejected = Challenge();
    AnnSeat.Search(rejected);
    Server.Rpc(Bob, Rpcid::FriendsGameReject, rejected);
    EXPECT_THAT(TakeCodes(ann), ElementsAre(3));
    EXPECT_EQ(AnnSeat.ReadTicket().Status, 404);

    const Json expired = Challenge();
    AnnSeat.Search(expired);
    // Bob never answers, so Ann's search must end by the clock alone.
    Server.Advance(GameInvitations::TimeToAnswer + GameInvitations::TimeToArrive);
    EXPECT_EQ(AnnSeat.ReadTicket().Status, 404);
    EXPECT_EQ(Server.Rpc(Bob, Rpcid::FriendsGameAccept, expired).Status, 404);
}

} // namespace
} // namespace Chess::Testing
