/*
 * Drives RtsClient against the fixture's backend and reads back what crossed the network, what was
 * logged and what was reported. The fixture's constructor puts the player Ada online, so a test
 * starts with one login already counted. Network.Answer() puts prepared replies in front of the
 * server for a given number of requests, one by default, after which the server answers again.
 * Pass() moves the time on, which is how sessions and ID tokens grow old here. The later tests pin
 * the exact text of requests, so a change in parameter order or escaping shows up there.
 */
#include "online_support/online_test.h"

namespace Chess::Online {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// These are fragments to be found in a request's text. Account names the HTTP method too, so a
// request to the same path with another method does not match it.
constexpr auto Login = "authenticate/custom";
constexpr auto Refresh = "session/refresh";
constexpr auto Account = "GET /v2/account";

// The matcher examines a callable that throws, not a value, which is why its users wrap the
// Await() in a lambda.
auto IsRefused(StatusCode code) {
    return testing::Throws<ApiResponseException>(testing::Field(&ApiResponseException::GrpcStatusCode, code));
}

class RtsClientTest : public OnlineTest {
protected:
    RtsClientTest() {
        Application.IsDebugBuild = true;
        GoOnline(*this, "Ada", "GB");
    }

    // The payload becomes one member of the reply. A text stays a JSON string, so "[]" is sent as
    // {"payload":"[]"}, while an empty Json() is sent as a bare null.
    void AnswerRpc(const Json& payload) {
        Network.Answer("/v2/rpc/", {.Body = ToText({{"payload", payload}}).toUtf8()});
    }

    // A default member initializer runs before the constructor's body, so the client is fetched
    // before IsDebugBuild is set and before GoOnline().
    RtsClient& Rts = Get<RtsClient>();
};

// The idle times add up from the last token received. At 54 minutes it is used as it is, and at 56
// it is refreshed. Then 30 minutes after the refresh nothing is due, but at 61 the session has run
// out and a second login takes place.
TEST_F(RtsClientTest, ASessionInUseIsRenewedAndOneThatRanOutIsReplaced) {
    const SessionPtr first = Rts.Session();
    const struct {
        Duration Idle;
        int Logins;
        int Refreshes;
    } steps[] = {{54min, 1, 0}, {2min, 1, 1}, {30min, 1, 1}, {31min, 2, 1}};
    for (const auto& [idle, logins, refreshes] : steps) {
        Pass(idle);
        Await(Rts.GetUser({}));
        EXPECT_EQ(std::pair(Network.Count(Login), Network.Count(Refresh)), std::pair(logins, refreshes));
        // A refresh keeps the same session object and a new login replaces it, so the pointer
        // equals the first one just as long as there has been one login.
        EXPECT_EQ(Rts.Session() == first, logins == 1);
    }
    EXPECT_TRUE(Logged("OnlineLogging::RtsClient: Send: method='POST'"));
    // JSON Web Tokens begin with these letters, so a match would mean that a token had reached the
    // log.
    EXPECT_THAT(Logs.filter("eyJ"), IsEmpty());
}

TEST_F(RtsClientTest, PlayersAreReadAndChangedAtTheBackend) {
    const TestPlayer bob = Server.NewPlayer("Bob", "PL");
    const auto users = Await(Rts.GetUsersFromNakamaIds({bob.GameId}, {}));
    ASSERT_THAT(users, SizeIs(1));
    EXPECT_EQ(users[0].DisplayName + users[0].Location, "BobPL");

    Await(Rts.UpdateUser("ada", "de", 7, {}));
    const NetworkUser user = Await(Rts.GetUser({}));
    // Joining "ada", "de" and "7" checks three fields at once, and shows that the avatar passed as
    // a number is read back as text.
    EXPECT_EQ(user.UserName() + user.Lang() + user.AvatarUrl(), "adade7");
}

TEST_F(RtsClientTest, ForgedAndExpiredIdTokensAreRefusedAndReported) {
    auto& account = Get<TestAccount>();
    const QString genuine = Await(account.GetFirebaseAuthToken()).value();
    // Replacing the last eight characters spoils the signature of the first token. The second is
    // the genuine one, which has expired by its turn because the first round ends by letting two
    // hours pass.
    for (const QString& token : {genuine.chopped(8) + "AAAAAAAA", genuine}) {
        account.ForcedToken = token;
        Rts.InvalidateSession();
        EXPECT_THAT([&] { Await(Rts.GetUser({})); }, IsRefused(StatusCode::Unauthenticated));
        Pass(2h);
    }
    EXPECT_THAT(Fakes.Crashes.Breadcrumbs.filter("Could not authenticate user in Nakama"), SizeIs(2));
    // The account request needs a session, so a refused login must keep it from being sent at all.
    EXPECT_EQ(Network.Count(Account), 0);

    // The forced token has to go first, or the account would still hand it out after the sign-out.
    // With no token to be had, the call fails with a different exception from that of a refused
    // login.
    account.ForcedToken.reset();
    Get<Identity>().SignOut();
    EXPECT_THROW(Await(Rts.GetUser({})), FirebaseIdTokenNotFoundException);
}

TEST_F(RtsClientTest, ALoginOvertakenByAChangeOfAccountIsRepeated) {
    const TestPlayer bob = Server.NewPlayer("Bob");
    Rts.InvalidateSession();
    Network.Freeze();
    auto user = Rts.GetUser({});
    // The first login is the fixture's own. The second belongs to this call and hangs, because the
    // network is frozen.
    ASSERT_TRUE(RunUntil([&] { return Network.Count(Login) == 2; }));

    Get<TestAccount>().ForcedToken = bob.IdToken;
    Await(Get<Service>().Disconnect(true));
    Network.Restore();
    // The call began as Ada's but must end as Bob's, so the answer to the overtaken login may not
    // be used.
    EXPECT_EQ(Await(std::move(user)).Id(), bob.GameId);
}

TEST_F(RtsClientTest, OnlySomeCallsCanCancelTheWaitForTheRegistration) {
    // With no account attached, both calls wait for the registration before they send anything.
    Get<AccountLink>().Attach(nullptr);
    std::stop_source stop;
    auto friends = Rts.ListFriends({}, 10, stop.get_token());
    auto clans = Rts.ListClans({}, 10, stop.get_token());
    stop.request_stop();
    EXPECT_THROW(Await(std::move(friends)), OperationCanceledException);
    // ListClans() does not notice the stop while it waits. It does so once the account is attached
    // again, still before any group request goes out.
    EXPECT_FALSE(clans.isReady());
    EXPECT_THAT(Fakes.Crashes.Exceptions, IsEmpty());

    Get<AccountLink>().Attach(&Get<TestAccount>());
    EXPECT_THROW(Await(std::move(clans)), OperationCanceledException);
    EXPECT_EQ(Network.Count("/v2/group"), 0);
}

TEST_F(RtsClientTest, ABusyServerIsRetriedByEachCallsPolicyAndARefusalIsNot) {
    // Four refusals use up the first attempt and the three retries, so the call fails without
    // reaching the server.
    Network.Answer(Account, {503}, 4);
    EXPECT_THROW(AwaitPassing(Rts.GetUser({})), ApiResponseException);
    EXPECT_THAT(Logs.filter("Retrying"), ElementsAre("Retrying... 1", "Retrying... 2", "Retrying... 3"));

    // The cut-off reply and the three 502s take four attempts, and the fifth reaches the server.
    // The cut-off reply lists no users, so a result of one user cannot come from it. The count of
    // "Retrying" lines stays at three because this policy logs none.
    Network.Answer("/v2/user", {.Body = R"({"users":[]})", .IsCutShort = true});
    Network.Answer("/v2/user", {502}, 3);
    EXPECT_THAT(AwaitPassing(Rts.GetUsersFromNakamaIds({Rts.UserId()}, {})), SizeIs(1));
    EXPECT_THAT(Logs.filter("Retrying"), SizeIs(3));

    Network.Answer("clans_create", {409, R"({"code":6,"message":"Taken"})"});
    EXPECT_THAT([&] { Await(Rts.CreateClan("Gambit", {})); }, IsRefused(StatusCode::AlreadyExists));
}

TEST_F(RtsClientTest, MalformedAnswersFailTheCallOnly) {
    // The bodies are broken in three ways: text that ends too early, an array where an object
    // belongs, and a text where a boolean belongs.
    for (const char* body : {R"({"user":{"id":)", "[]", R"({"user":{"online":"yes"}})"}) {
        Network.Answer(Account, {.Body = body});
        EXPECT_THROW(Await(Rts.GetUser({})), std::exception) << body;
    }
    Rts.InvalidateSession();
    // The token has the three parts of a JSON Web Token but no readable content. It must not be
    // kept as a session, since the next call has to log in anew and succeed.
    Network.Answer(Login, {.Body = R"({"token":"x.y.z"})"});
    EXPECT_THROW(Await(Rts.GetUser({})), std::runtime_error);
    EXPECT_NO_THROW(Await(Rts.GetUser({})));
}

TEST_F(RtsClientTest, CallsSpeakTheServersProtocol) {
    // The ID is read while the session still exists, because the session is dropped below.
    const QString me = Rts.UserId();
    // "/group" comes without the version prefix so that it also matches the path of a user's own
    // groups.
    for (const char* path : {"/v2/friend", "/v2/tournament", "/v2/leaderboard", "/v2/channel", "/group"}) {
        Network.Answer(path, {.Body = "{}"}, 10);
    }
    // The owner is known only after the login that this call makes.
    Rts.InvalidateSession();
    // The cursor must be escaped, since a plain plus sign in a query can be read as a space.
    EXPECT_EQ(RequestOf(Rts.ListTournamentRecords("t", true, 99, 20, "c+=")),
              "GET /v2/tournament/t?owner_ids=" + me + "&limit=20&cursor=c%2B%3D&expiry=99");
    EXPECT_EQ(RequestOf(Rts.ListTournamentRecords("t", false)), "GET /v2/tournament/t?limit=1");
    EXPECT_EQ(RequestOf(Rts.ListTournamentRecordsAroundOwnerAsync("t")),
              "GET /v2/tournament/t/owner/" + me + "?limit=1");
    EXPECT_EQ(RequestOf(Rts.FetchTournamentData(5, {}, 1, 2)),
              "GET /v2/tournament?category_start=1&category_end=2&start_time=5&limit=1");
    // An escaped slash keeps the ID within one path segment.
    EXPECT_EQ(RequestOf(Rts.JoinTournament("a/b")), "POST /v2/tournament/a%2Fb/join");
    EXPECT_EQ(RequestOf(Rts.ListLeaderboardRecordsAsync("clans,PL", {}, {"a", "b"})),
              "GET /v2/leaderboard/clans%2CPL?owner_ids=a&owner_ids=b&limit=1");
    EXPECT_EQ(RequestOf(Rts.AddFriend({"a"}, {"b"}, {})), "POST /v2/friend?ids=a&usernames=b");
    EXPECT_EQ(RequestOf(Rts.RemoveFriend({"a"}, {}, {})), "DELETE /v2/friend?ids=a");
    EXPECT_EQ(RequestOf(Rts.BlockFriend({"a"}, {}, {})), "POST /v2/friend/block?ids=a");
    EXPECT_EQ(RequestOf(Rts.ListFriends({}, 1000, {})), "GET /v2/friend?limit=1000");
    EXPECT_EQ(RequestOf(Rts.ListMessagesInChannel("4.a.b.", {})),
              "GET /v2/channel/4.a.b.?limit=10&forward=false");
    // An empty cursor is sent here as a bare "cursor=", whereas the tournament and leaderboard
    // calls leave it out.
    EXPECT_EQ(RequestOf(Rts.ListUserClans(50, {}, {})), "GET /v2/user/" + me + "/group?limit=50&cursor=");
    EXPECT_EQ(RequestOf(Rts.ListClans("%be&d%", 50, {})), "GET /v2/group?name=%25be%26d%25&limit=50");
    EXPECT_EQ(RequestOf(Rts.ListClanMembers("c", 100, 2, {})),
              "GET /v2/group/c/user?limit=100&state=2&cursor=");
    EXPECT_EQ(RequestOf(Rts.JoinClan("c", {})), "POST /v2/group/c/join");
    EXPECT_EQ(RequestOf(Rts.KickMember("c", "u", {})), "POST /v2/group/c/kick?user_ids=u");
    EXPECT_EQ(RequestOf(Rts.AcceptMember("c", "u", {})), "POST /v2/group/c/add?user_ids=u");
}

TEST_F(RtsClientTest, RpcsCarryTheirPayloadAsAText) {
    // Eleven replies match the ten calls through expect() and the one for suggested clans. A call
    // added before the 404 needs the number raised, or it would go to the server.
    Network.Answer("/v2/rpc/", {.Body = R"({"payload":""})"}, 11);
    int linksHandled = 0;
    QObject::connect(&Rts, &RtsClient::OnFriendRPCCompleted, [&] { ++linksHandled; });
    const auto expect = [this](auto call, const QString& id, const char* payload) {
        // ToText() turns the payload into a JSON string with its quotes escaped, so the body is a
        // text that contains JSON and not an object. Comparing texts also fixes the order of the
        // members.
        EXPECT_EQ(RequestOf(std::move(call)), "POST /v2/rpc/" + id + ' ' + ToText(payload));
    };
    expect(Rts.CreateClan("Gambit", {}), "clans_create",
           R"({"clan_name":"Gambit","clan_language":"","product":"chess","open":true,)"
           R"("avatar_url":"chess://avatars/clans/1"})");
    expect(Rts.LeaveClan("c", {}), "clans_leave", R"({"clan_id":"c"})");
    expect(Rts.GetClansByIds({"c"}, {}), "clans_get_by_ids", R"({"ids":["c"]})");
    expect(Rts.AddFriendViaLink("u"), "friends_create_mutual", R"({"stranger_id":"u"})");
    expect(Rts.InviteToMatch("r", "u"), "friends_game_invite", R"({"room_id":"r","invitee_id":"u"})");
    expect(Rts.AcceptInviteToMatch("i", {}), "friends_game_accept", R"({"invitation_token":"i"})");
    expect(Rts.RejectInviteToMatch("i", {}), "friends_game_reject", R"({"invitation_token":"i"})");
    expect(Rts.ApplyRvBonus("t", {}), "tournament_apply_rv_bonus", R"({"tournament_id":"t"})");
    expect(Rts.GetTournamentRewards("t"), "tournament_user_granted_prize_list", R"({"tournament_id":"t"})");
    expect(Rts.ConfirmTournamentRewardsClaimed({}), "prize_claim_multiple", R"({"grant_ids":[]})");
    EXPECT_EQ(RequestOf(Rts.ListSuggestedClans({})), "POST /v2/rpc/clans_get_suggested");

    Network.Answer("/v2/rpc/", {404});
    EXPECT_THROW(Await(Rts.AddFriendViaLink("u")), ApiResponseException);
    // The signal came once, for the link that succeeded. Neither the other friend calls nor the
    // failed link may add to it.
    EXPECT_EQ(linksHandled, 1);
}

TEST_F(RtsClientTest, PrizesAreGatheredAndAMalformedListIsNotTakenForNone) {
    // A resource type may come as a name or as a number, and a missing ID or amount takes its
    // default. The prizes of both grants end up in one list, in the order received.
    AnswerRpc(R"([
        {"grant_id":"a","extra":1,"prizes":[{"resource_type":"Gold","resource_amount":5},{"resource_type":2}]},
        {"grant_id":"b","prizes":[{"resource_type":3,"resource_id":"48"}]}])");
    const TournamentRewards rewards = Await(Rts.GetTournamentRewards("t"));
    EXPECT_THAT(rewards.GrantIds, ElementsAre("a", "b"));
    EXPECT_THAT(rewards.Prizes,
                ElementsAre(PrizeResource{ResourceType::Gold, "", 5}, PrizeResource{ResourceType::Energy},
                            PrizeResource{ResourceType::Avatar, "48"}));
    EXPECT_THAT(Logs, Contains("Error parsing json: Could not find member 'extra'"));

    for (const char* none : {"", "[]", "null"}) {
        AnswerRpc(none);
        EXPECT_THAT(Await(Rts.GetTournamentRewards("t")).GrantIds, IsEmpty());
    }
    // Here Json() is a payload that is null itself, which is an error, unlike the text "null"
    // above, which means no rewards.
    for (const Json& malformed : {Json(R"([{"grant_id":"a")"), Json("{}"), Json()}) {
        AnswerRpc(malformed);
        EXPECT_THROW(Await(Rts.GetTournamentRewards("t")), std::exception) << malformed;
    }
}

} // namespace
} // namespace Chess::Online
