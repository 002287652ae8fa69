#include "backend/users/users.h"
#include "core/config/app_config.h"
#include "online/service/rest_client.h"
#include "online_support/online_test.h"

namespace Chess::Online {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class ApiClientTest : public OnlineTest {
protected:
    ApiClientTest() {
        Application.IsDebugBuild = true;
        SetRemote("dev_flags", Json::array({"x", "y"}));
        GoOnline(*this, "Ada", "GB");
        Me = Get<TestAccount>().Fruid();
        Server.Run([this](Services& backend) {
            backend.Get<Backend::Users>().Update(Me, [](Backend::User& user) { user.Elo = 1234; });
        });
    }

    template <class T>
    static ApiError ErrorOf(Task<T> call) {
        try {
            Await(std::move(call));
            return {};
        } catch (const ApiException& refusal) {
            return refusal.Error;
        }
    }

    ApiError ErrorOfRooms(const CannedReply& reply) {
        Network.Answer("/rooms", reply);
        return ErrorOf(Api.GetRoomsAsync({}));
    }

    ApiClient& Api = Get<ApiClient>();
    QString Me;
};

TEST_F(ApiClientTest, AProfileIsWrittenReadByAnotherPlayerAndDeleted) {
    const HighlightsDto highlights{.ChallengesProgress = ChallengesProgressDto{3, 40}};
    Await(Api.UpdateUserData(Me, "Zoë", 5, "PL", {}));
    Await(Api.SendUserHighlights({{"data", highlights}}, {}));

    OnlinePhone& bob = AddPhone();
    GoOnline(bob, "Bob");
    const UserDto user = Await(bob.Get<ApiClient>().GetUserAsync(Me, true, true));
    EXPECT_EQ(user.Data, (UserProfileDto{Me, Get<RtsClient>().UserId(), "Zoë", 5, "PL"}));
    EXPECT_EQ(user.Included.value().Highlights, highlights);
    EXPECT_THAT(user.Included.value().Ratings.value(), Contains(RatingDto{1234, RatingDto::Elo}));
    EXPECT_THAT(Await(Api.GetUsersAsync({Me, bob.Get<TestAccount>().Fruid()})).Entries, SizeIs(2));

    EXPECT_EQ(ErrorOf(bob.Get<ApiClient>().DeleteUserAsync(Me, {})).Status, 403);
    Await(Api.DeleteUserAsync(Me, {}));
    EXPECT_EQ(ErrorOf(bob.Get<ApiClient>().GetUserAsync(Me)).Type, ApiErrorType::NotFound);
}

TEST_F(ApiClientTest, RoomsAndRankingsComeFromTheBackend) {
    const auto rooms = Await(Api.GetRoomsAsync({}));
    EXPECT_GT(OnlineExtensions::MatchTime(rooms.at(0).Game.value()).first, 0);

    const OnlineEloRanking world = Await(Api.GetGlobalEloRankingAsync({}));
    EXPECT_THAT(world.EloRankingEntries.Entries, SizeIs(100));
    EXPECT_EQ(world.RequestedActorEloRankingEntry.value().ActorId, Me);

    const OnlineEloRanking country = Await(Api.GetCountryEloRankingAsync({}, "GB", 1, 1, false));
    EXPECT_THAT(country.EloRankingEntries.Entries, ElementsAre(Field(&EloRankingEntry::Position, 2)));
    EXPECT_FALSE(country.RequestedActorEloRankingEntry);

    EXPECT_THAT(Await(Api.GetCountryEloRankingEntriesForActorAsync({}, Me, "GB")).EloRankingEntries.Entries,
                ElementsAre(Field(&EloRankingEntry::LeaderboardId, "uelo,GB")));
    EXPECT_FALSE(Logged("Error deserializing json"));
}

TEST_F(ApiClientTest, ATransferCodeWorksWhileSignedOutAndNoSecretIsLogged) {
    Await(Api.SendFcmTokenAsync("push-secret", true, {}));
    const QString code = Await(Api.CreateTransferSignInToken("saved-secret", {}));
    Get<Identity>().SignOut();
    EXPECT_THROW(Await(Api.GetRoomsAsync({})), OperationCanceledException);
    EXPECT_THAT(Fakes.Crashes.Exceptions, ElementsAre("Request canceled: Firebase auth token is empty"));

    const SignInTokenRetrievedData transfer = Await(Api.GetTransferSignInToken(code, {}));
    EXPECT_EQ(transfer.TransferData, (SignInTokenRetrievedTransferData{"saved-secret", "1.0"}));
    EXPECT_FALSE(Network.Requests.back().Headers.contains("authorization"));

    EXPECT_THAT(Logs.filter("OnlineLogging::ApiClient"), SizeIs(4));
    for (const QString& secret : {code, transfer.FirebaseCustomToken, QString("-secret")}) {
        EXPECT_THAT(Logs.filter(secret), IsEmpty());
    }
}

TEST_F(ApiClientTest, GameEndpointsSpeakTheBackendsProtocol) {
    for (const char* path : {"/matchmaking", "/game", "/minichat", "/sign-in-tokens"}) {
        Network.Answer(path, {.Body = R"({"data":{}})"}, 10);
    }
    const QString ticket = R"(POST /matchmaking/tickets {"%1":"1","client_capabilities":{"rts":true}})";
    EXPECT_EQ(RequestOf(Api.CreateTicketAsync("1", {})), ticket.arg("room_id"));
    EXPECT_EQ(RequestOf(Api.CreateFriendTicketAsync("1", {})), ticket.arg("invitation_token"));
    EXPECT_EQ(RequestOf(Api.CreateArenaTournamentTicketAsync("1", {})), ticket.arg("tournament_id"));
    EXPECT_EQ(RequestOf(Api.SendMessage("g", "4", {})),
              R"(POST /minichat/game/rooms/g/messages {"content_type":"1","content":"4"})");
    EXPECT_EQ(RequestOf(Api.ExecuteGameModifiers("g", {})),
              "POST /gameplay/users/" + Me + "/games/g/execute-modifiers {}");
    EXPECT_EQ(RequestOf(Api.GetArchivedGame("u", "g")), "GET /gamesarchive/users/u/games/g");
    auto& rest = Get<RestClient>();
    for (const QByteArray method : {"GET", "DELETE", "PUT"}) {
        const QString line = RequestOf(rest.SendRequest({method, "/game/x", Json{{"a", 1}}}, {}));
        EXPECT_EQ(line, method == "PUT" ? R"(PUT /game/x {"a":1})" : QString(method + " /game/x"));
    }
    EXPECT_EQ(Await(Api.GetArchivedGame("u", "g")).OwnerId, "u");
    // A typed code can't reach another resource.
    EXPECT_EQ(RequestOf(Api.GetTransferSignInToken("../users?x#", {})),
              "GET /sign-in-tokens/..%2Fusers%3Fx%23");
    EXPECT_EQ(RequestOf(Api.GetTransferSignInToken("..", {})), "GET /sign-in-tokens/%252E%252E");

    Get<AppConfig>().IsDevelopmentMode = true;
    Application.Target = Platform::Android;
    Application.Version = "3.4.5";
    EXPECT_EQ(RequestOf(Api.GetTicketAsync("t", {})), "GET /matchmaking/tickets/t");
    EXPECT_EQ(RequestOf(Api.DeleteTicketAsync("t", {})),
              "DELETE /matchmaking/tickets/t?dev_flags%5B%5D=x&dev_flags%5B%5D=y");
    EXPECT_TRUE(Logged("[API] Requesting matchmaking with flags: x,y"));
    EXPECT_EQ(Network.Requests.back().Headers["user-agent"], "Chess/3.4.5 (Android)");
}

TEST_F(ApiClientTest, UnsuccessfulResponsesBecomeProblems) {
    const QByteArray problem =
        R"({"error":{"status":409,"title":"T","details":"D","type":"x","game_id":"g"}})";
    EXPECT_EQ(ErrorOfRooms({409, problem}), (ApiError{409, "T", "D", "x", "g"}));
    EXPECT_EQ(ErrorOfRooms({404, problem, {{"Content-Type", "text/html"}}}), (ApiError{404, problem}));
    EXPECT_EQ(ErrorOfRooms({500, R"({"error":3})"}), (ApiError{500, R"({"error":3})"}));
    EXPECT_EQ(ErrorOfRooms({302, "", {{"Location", "/users"}}}), ApiError{302});
    EXPECT_EQ(ErrorOfRooms({.Body = R"({"data":[]})", .IsCutShort = true}).Title,
              "Request failed with status=Error");
    EXPECT_EQ(ErrorOfRooms({.Body = QByteArray(HttpClient::MaxResponseBytes + 1, ' ')}).Title,
              "Request failed with status=Aborted");
}

TEST_F(ApiClientTest, ASuccessWithoutItsDataFailsTheCall) {
    for (const QByteArray& body :
         QByteArrayList{"", "{}", "[]", R"({"data":[{"id")", R"({"data":{}})", QByteArray(100'000, '[')}) {
        EXPECT_EQ(ErrorOfRooms({.Body = body}).Title, "Incomplete response") << body.left(20).data();
    }
    Network.Answer("/sign-in-tokens", {.Body = R"({"data":{}})"});
    EXPECT_THROW(Await(Api.CreateTransferSignInToken("x", {})), ApiException);

    Network.Answer("/matchmaking", {204}, 2);
    EXPECT_FALSE(Await(Api.GetTicketAsync("t", {})));
    EXPECT_NO_THROW(Await(Api.DeleteTicketAsync("t", {})));
}

TEST_F(ApiClientTest, ARefusedTokenPutsBothClocksOnRecord) {
    for (const char* date : {"", "yesterday", "Wed, 12 Mar 2025 11:59:50 GMT"}) {
        EXPECT_THAT(Fakes.Crashes.Exceptions, IsEmpty());
        EXPECT_EQ(ErrorOfRooms({401, "", {{"DATE", date}}}).Status, 401);
    }
    EXPECT_EQ(Fakes.Crashes.Breadcrumbs.last(),
              " Timestamps: local: 1741780800, server: 1741780790, local-server: 10");
    EXPECT_THAT(Fakes.Crashes.Exceptions, ElementsAre("Request unauthorized (401)"));

    Get<TestAccount>().ForcedToken = "forged";
    const ApiError refusal = ErrorOf(Api.GetRoomsAsync({}));
    EXPECT_EQ(refusal.Status, 401);
    EXPECT_FALSE(refusal.Details.isEmpty());
}

} // namespace
} // namespace Chess::Online
