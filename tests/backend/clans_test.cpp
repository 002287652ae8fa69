/*
 * Tests clans through the backend's public calls, with three players who found, join, lead and
 * leave them. Proposals and join requests are answered after a delay, so tests advance the
 * server's clock before they look at the outcome. Most checks compare a reply code, a roster
 * written as text or a notification. Ratings and user deletions are applied inside the backend,
 * where no player's call would reach them.
 */
#include "backend/clans/clan_membership.h"
#include "backend_support/test_backend.h"
#include "backend_support/test_socket.h"
#include "online/protocol/social_records.h"

#include <gtest/gtest.h>

namespace Chess::Testing {
namespace {

using namespace Backend;
using namespace Online;

struct ClanBackendTest : testing::Test {
    // Success becomes 0, and other replies give the code in their body. The plain numbers the
    // tests expect are these codes.
    static int CodeOf(const HttpReply& reply) {
        return reply.Status == 200 ? 0 : reply.Body["code"].get<int>();
    }

    int Propose(const TestPlayer& player, const QString& name, bool isOpen = true) {
        return CodeOf(
            Server.Rpc(player, "clans_create", ClanCreatePayload{name, "IS", "chess", isOpen, "logo"}));
    }
    // Waits out the review, then takes the first clan found. A refused name finds nothing, and
    // at(0) throws.
    QString Found(const TestPlayer& player, const QString& name, bool isOpen = true) {
        Propose(player, name, isOpen);
        Server.Advance(ClanModeration::ReviewTime);
        return Search(name).at(0).Id;
    }
    // Reads as Ann, whichever player the test is about.
    Json Get(const QString& path) { return Server.Call("GET", path, Ann.SessionToken).Body; }
    std::vector<ServerGroup> Search(const QString& pattern) {
        // Encoding keeps the pattern intact in the query: "%" travels as "%25".
        return Get("/v2/group?name=" + QUrl::toPercentEncoding(pattern)).get<GroupList>().Groups;
    }
    int Do(const TestPlayer& player, const QString& clan, const QString& action) {
        return CodeOf(Server.Call("POST", "/v2/group/" + clan + "/" + action, player.SessionToken));
    }
    // Writes the members as name and state, such as "Ann0 Bob3". In these tests 0 is the leader, 2
    // a member and 3 a request still waiting.
    QString Roster(const QString& clan) {
        QStringList seats;
        for (const GroupUser& seat : Get("/v2/group/" + clan + "/user").get<GroupUserList>().GroupUsers) {
            seats << seat.User.DisplayName + QString::number(seat.State);
        }
        return seats.join(' ');
    }
    std::vector<LeaderboardRecord> CountryBoard() {
        return Get("/v2/leaderboard/clanschampionship%2CIS").get<LeaderboardRecordList>().Records;
    }
    // Connects anew and reads the first notification it is sent. Later calls for the same player
    // expect the following one, so the order of calls matters.
    int NextNotification(const TestPlayer& player) {
        const Json news =
            TestSocket(Server, player.SessionToken).NextEvent()["notifications"]["notifications"][0];
        EXPECT_EQ(news["sender_id"], Notification::SystemSender);
        return news["code"];
    }

    TestBackend Server;
    TestPlayer Ann = Server.NewPlayer("Ann");
    TestPlayer Bob = Server.NewPlayer("Bob");
    TestPlayer Cat = Server.NewPlayer("Cat");
};

TEST_F(ClanBackendTest, TheFirstStartHasClansOfEveryKindAndASearchIsOnlyData) {
    const auto ranking = Get("/v2/leaderboard/clanschampionship?limit=100").get<LeaderboardRecordList>();
    // A further page after 100 records means that the ranking starts with more than 100 clans.
    EXPECT_FALSE(ranking.NextCursor.isEmpty());
    const auto clans = Search("%");
    EXPECT_TRUE(std::ranges::any_of(clans, &ServerGroup::Open));
    EXPECT_FALSE(std::ranges::all_of(clans, &ServerGroup::Open));
    EXPECT_NE(std::ranges::count(clans, clans[0].LangTag, &ServerGroup::LangTag), std::ssize(clans));
    EXPECT_EQ(clans[0].EdgeCount, 50);
    // The first clan already has 50 members, and joining it is refused.
    EXPECT_EQ(Do(Ann, clans[0].Id, "join"), 3);

    // The percent signs match any text and case is ignored.
    EXPECT_EQ(Search("%OLDEN KNI%").size(), 1u);
    // An empty result shows that these characters are taken literally. As an SQL wildcard, "_"
    // would match any character, and "%_%" would find every clan with a name.
    for (const char* pattern : {"%' OR '1'='1", "%_%", "%!"}) {
        EXPECT_TRUE(Search(pattern).empty()) << pattern;
    }
}

TEST_F(ClanBackendTest, ModerationRefusesAtOnceOrAnswersLaterEvenAfterARestart) {
    // Names of 4 and of 21 characters are refused, and so is one with 7 characters of which 5 are
    // blanks around it. The last name differs from an existing clan's in case alone and gets a
    // code of its own.
    for (const auto& [name, code] : {std::pair("Abcd", 3),
                                     {"  Ab   ", 3},
                                     {"<b>Bold</b>", 3},
                                     {"Twenty-one letters ab", 3},
                                     {"golden KNIGHTS", 6}}) {
        EXPECT_EQ(Propose(Ann, name), code) << name;
    }
    EXPECT_EQ(Propose(Ann, "Night Owls"), 0);
    EXPECT_EQ(Propose(Ann, "Night Owls"), 0) << "a repeated request";
    // While her proposal waits, Ann can neither propose another name nor join a clan.
    EXPECT_EQ(Propose(Ann, "Day Owls"), 9);
    EXPECT_EQ(Do(Ann, Search("Silent Rooks").at(0).Id, "join"), 9);
    // A name under review is already taken, again regardless of case.
    EXPECT_EQ(Propose(Bob, "night owls"), 6);
    // Accepted for review at first; the refusal comes later as a notification.
    EXPECT_EQ(Propose(Bob, "Official Team"), 0);
    EXPECT_TRUE(Search("Night Owls").empty());

    // The restart falls before the answers are due, so the waiting proposals have to be stored to
    // be answered at all.
    Server.Stop();
    Server.Start();
    Server.Advance(ClanModeration::ReviewTime);
    // Ann's code goes with a clan that now exists, Bob's with one that does not.
    EXPECT_EQ(NextNotification(Ann), 31);
    EXPECT_EQ(NextNotification(Bob), 32);
    EXPECT_EQ(Search("Night Owls").at(0).CreatorId, Ann.GameId);
    EXPECT_TRUE(Search("Official Team").empty());
}

TEST_F(ClanBackendTest, RequestsAreAcceptedLaterAndOnlyTheLeaderRemoves) {
    const QString clan = Found(Ann, "Night Owls", false);
    Do(Bob, clan, "join");
    Do(Cat, clan, "join");
    // Repeating a request is no error and adds no second seat, while a request to another clan is
    // refused as long as this one waits.
    EXPECT_EQ(Do(Cat, clan, "join"), 0);
    EXPECT_EQ(Do(Cat, Search("Silent Rooks").at(0).Id, "join"), 6);
    EXPECT_EQ(Roster(clan), "Ann0 Bob3 Cat3");
    // Needs both the history over HTTP and the live channel. The socket is tried only if the
    // history could be read.
    const auto readsChat = [&](const TestPlayer& player) {
        return CodeOf(Server.Call("GET", "/v2/channel/group." + clan, player.SessionToken)) == 0 &&
               TestSocket(Server, player.SessionToken)
                   .Request("channel_join", ChannelJoinRequest{clan, ChannelType::Group})
                   .contains("channel");
    };
    EXPECT_FALSE(readsChat(Bob));
    // Time alone turns the requests into memberships; Ann does nothing for it.
    Server.Advance(ClanMembership::AcceptanceTime);
    EXPECT_EQ(Roster(clan), "Ann0 Bob2 Cat2");
    EXPECT_EQ(NextNotification(Bob), NotificationCode::ClanUserAdded);
    EXPECT_EQ(NextNotification(Cat), NotificationCode::ClanUserAdded);
    EXPECT_TRUE(readsChat(Bob));

    // A member may not remove another, and the leader may not remove herself; the codes differ.
    EXPECT_EQ(Do(Bob, clan, "kick?user_ids=" + Cat.GameId), 7);
    EXPECT_EQ(Do(Ann, clan, "kick?user_ids=" + Ann.GameId), 3);
    EXPECT_EQ(Do(Ann, clan, "kick?user_ids=" + Cat.GameId), 0);
    EXPECT_EQ(Roster(clan), "Ann0 Bob2");
    EXPECT_EQ(NextNotification(Cat), 30);
    EXPECT_EQ(CodeOf(Server.Call("GET", "/v2/channel/group." + clan, Cat.SessionToken)), 7);

    std::vector<int> newestFirst;
    for (const ChannelMessage& line : Get("/v2/channel/group." + clan).get<ChannelMessageList>().Messages) {
        newestFirst.push_back(line.Code);
    }
    // The removal comes first, then the two joins. Neither the founding nor the waiting requests
    // left a line.
    EXPECT_EQ(newestFirst, (std::vector{6, 3, 3}));
}

TEST_F(ClanBackendTest, TheScoreAndTheLeadFollowTheMembersUntilTheLastLeaves) {
    const QString clan = Found(Ann, "Night Owls");
    Do(Bob, clan, "join");
    Do(Cat, clan, "join");
    Server.Run([&](Services& parts) {
        parts.Get<Users>().Update(Bob.UserId, [](User& user) { user.Xp = 70; });
        parts.Get<Users>().Update(Cat.UserId, [](User& user) { user.Xp = 5; });
    });
    // The clan's score is the sum of its members' Xp: 70 + 5, with nothing from Ann.
    EXPECT_EQ(CountryBoard().at(0).Score, 75);

    Server.Rpc(Ann, "clans_leave", ClanLeavePayload{clan});
    // The lead passes to Bob, who joined before Cat and also has more Xp.
    EXPECT_EQ(Roster(clan), "Bob0 Cat2");
    // Deleting a user works like leaving: Cat takes the lead, and the score drops from 75 to 5.
    Server.Run([&](Services& parts) { parts.Get<Users>().Delete(Bob.UserId); });
    EXPECT_EQ(Search("Night Owls").at(0).CreatorId, Cat.GameId);
    EXPECT_EQ(CountryBoard().at(0).Score, 5);

    // With its last member the clan goes too, from the search as well as from the country's board.
    Server.Rpc(Cat, "clans_leave", ClanLeavePayload{clan});
    EXPECT_TRUE(Search("Night Owls").empty());
    EXPECT_TRUE(CountryBoard().empty());
}

} // namespace
} // namespace Chess::Testing
