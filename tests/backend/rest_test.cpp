/*
 * Exercises the REST API of a running backend: profiles, ratings, tokens, request limits,
 * deletion, transfer codes, rankings and rooms. Each test starts with a fresh backend and a
 * registered Ann, and mostly asks in her name with her ID token. State that no request can set
 * directly, such as an Elo, is written through the backend's services with Server.Run. Several
 * tests also look at the game API, because both APIs show the same users and deleting one must end
 * its sessions there too.
 */
#include "backend/identity/sign_in.h"
#include "backend/services/short_links.h"
#include "backend/transfer/transfer_codes.h"
#include "backend/users/computer_players.h"
#include "backend_support/test_socket.h"
#include "online/protocol/api_response.h"
#include "online/protocol/room_records.h"

namespace Chess::Backend {
namespace {

using namespace Testing;
using testing::ElementsAre;

Json Profile(const QString& name, const QString& countryCode = "DE") {
    return {{"name", name}, {"avatar_id", 7}, {"country_code", countryCode}};
}

struct RestTest : testing::Test {
    HttpReply Get(const QString& path) { return Server.Call("GET", path, Ann.IdToken); }

    void SetElo(const TestPlayer& player, int elo) {
        // Writes the rating straight into the user, without any matches, on the backend's side,
        // where the services live.
        Server.Run([&](Services& parts) {
            parts.Get<Users>().Update(player.UserId, [&](User& user) { user.Elo = elo; });
        });
    }

    QString NewTransferCode() {
        const Json body{{"transfer_data", {{"data", "saved game"}, {"data_schema_version", "1.0"}}}};
        return Server.Call("POST", "/sign-in-tokens", Ann.IdToken, body)
            .Body["data"]["token_id"]
            .get<QString>();
    }

    TestBackend Server;
    TestPlayer Ann = Server.NewPlayer("Ann");
    QString AnnsPath = "/users/" + Ann.UserId;
};

TEST_F(RestTest, BothApisShowOneUserWhoSurvivesARestartAndARepeatedRegistration) {
    // The quote, the bracket and the dashes would end an SQL text and start a comment if the name
    // were pasted into a statement, and the "ë" tests the encoding. It must come back unchanged.
    const QString name = "Zoë'); --";
    EXPECT_EQ(Server.Call("POST", AnnsPath, Ann.IdToken, Profile(name)).Status, 200);
    // The same TestBackend starts again on its stored data, so what follows is read back from
    // storage and not from memory.
    Server.Stop();
    Server.Start();

    const Online::UserProfileDto expected{Ann.UserId, Ann.GameId, name, 7, "DE"};
    EXPECT_EQ(Get(AnnsPath).Body, Json({{"data", expected}}));
    const Json found =
        Server.Call("GET", "/v2/user?ids=nobody&ids=" + Ann.GameId, Ann.SessionToken).Body["users"];
    ASSERT_EQ(found.size(), 1u);
    const auto user = found[0].get<Online::ServerUser>();
    EXPECT_EQ(user.DisplayName, name);
    EXPECT_EQ(user.Location, "DE");
    EXPECT_EQ(user.Metadata, ToText({{"fruid", Ann.UserId}, {"avatar_id", 7}, {"vip", false}}));
}

TEST_F(RestTest, RatingsHoldNoEloUntilOneIsEarnedAndHighlightsAreMerged) {
    const auto included = [&] {
        // An id that nobody has gets no entry and is no error, so Ann's is the first although she
        // is asked for second.
        const Json entries =
            Get("/users?include=ratings,highlights&ids=nobody," + Ann.UserId).Body["data"]["entries"];
        return entries.at(0).at("included").get<Online::UserIncludedDto>();
    };
    EXPECT_THAT(included().Ratings.value(), ElementsAre(Online::RatingDto{0, "xp"}));
    SetElo(Ann, 1234);
    EXPECT_THAT(included().Ratings.value(),
                ElementsAre(Online::RatingDto{1234, "elo"}, Online::RatingDto{0, "xp"}));

    const Online::HighlightsDto challenges{.ChallengesProgress = {{3, 90}}};
    const Online::HighlightsDto room{.Online = {{Online::RoomWithMostWinsDto{"pawn", 2}}}};
    // Each request carries one part and leaves the other empty. The second must not clear what the
    // first has set, so that both are there below.
    for (const auto& part : {challenges, room}) {
        Server.Call("PUT", AnnsPath + "/highlights", Ann.IdToken, {{"data", part}});
    }
    EXPECT_EQ(included().Highlights, (Online::HighlightsDto{{}, challenges.ChallengesProgress, room.Online}));
    // Ratings that were not asked for are left out, not sent as an empty list, which would clear them.
    const Json highlightsOnly = Get("/users?include=highlights&ids=" + Ann.UserId).Body["data"]["entries"];
    EXPECT_FALSE(highlightsOnly.at(0).at("included").contains("ratings"));
}

TEST_F(RestTest, NobodyElseMayChangeAUser) {
    const TestPlayer bob = Server.NewPlayer("Bob");
    // One body holds the fields for all five writes, so the refusals come from who asks, not from
    // something missing. Bob's valid token gets 403, no token at all gets 401.
    Json body = Profile("Hacked");
    body.update({{"fcm_token", "mine"}, {"data", Json::object()}});
    const std::pair<const char*, QString> writes[]{
        {"POST", ""}, {"PUT", ""}, {"DELETE", ""}, {"PUT", "/highlights"}, {"PUT", "/properties/private"}};
    for (const auto& [method, suffix] : writes) {
        EXPECT_EQ(Server.Call(method, AnnsPath + suffix, bob.IdToken, body).Status, 403) << method;
        EXPECT_EQ(Server.Call(method, AnnsPath + suffix, "", body).Status, 401) << method;
    }
    EXPECT_EQ(Server.Call("GET", AnnsPath, bob.IdToken).Body["data"]["name"], "Ann");
}

TEST_F(RestTest, ForgedMisusedAndExpiredTokensAreRefused) {
    const QStringList annsPieces = Ann.IdToken.split('.');
    const QString othersClaims = Server.SignIn().IdToken.split('.')[1];
    const QString fromElsewhere = TestBackend().SignIn().IdToken;
    // An ID token is a header, claims and a signature, joined by dots. These are another user's
    // claims under Ann's signature, Ann's claims with the signature cut off, a token from another
    // backend, one of the wrong kind, and plain text. Both APIs must turn each away.
    for (const QString& token :
         {annsPieces[0] + '.' + othersClaims + '.' + annsPieces[2], annsPieces[0] + '.' + annsPieces[1] + '.',
          fromElsewhere, Ann.SessionToken, QString("junk")}) {
        EXPECT_EQ(Server.Call("GET", AnnsPath, token).Status, 401);
        EXPECT_EQ(Server.CallWithServerKey("/v2/account/authenticate/custom", {{"id", token}}).Status, 401);
    }
    Server.Advance(59min);
    EXPECT_EQ(Get(AnnsPath).Status, 200);
    // Now 61 minutes after signing in; at 59 the token was still good.
    Server.Advance(2min);
    EXPECT_EQ(Get(AnnsPath).Status, 401);
}

TEST_F(RestTest, BadBodiesAreRefusedAndRegisterNobody) {
    const TestPlayer newcomer = Server.SignIn();
    const auto post = [&](const QByteArray& body) {
        return Server
            .CallRaw("POST", "/users/" + newcomer.UserId, "Bearer " + newcomer.IdToken.toUtf8(), body)
            .Status;
    };
    // Besides broken JSON and wrong types, these hold 100,000 nested arrays, which a parser that
    // recurses without a limit would answer with a stack overflow, and names with hidden
    // characters. After U+202E text runs from right to left, so "gnp.exe" would be shown as
    // "exe.png".
    const QByteArray bodies[]{"",
                              R"({"name": "An)",
                              "[]",
                              "{}",
                              R"({"name": 5})",
                              "\xff\xfe",
                              R"({"name": "Ann", "avatar_id": "x"})",
                              QByteArray(100'000, '['),
                              ToText(Profile(QString(65, 'n'))).toUtf8(),
                              ToText(Profile(QString("An") + QChar(0) + "n")).toUtf8(),
                              ToText(Profile(QString("Ann") + QChar(0x202E) + "gnp.exe")).toUtf8(),
                              ToText(Profile(QString("Ann") + QChar(0x2067))).toUtf8(),
                              ToText(Profile(QString("Ann") + QChar(0x200F) + " 2")).toUtf8(),
                              ToText(Profile(QString("Ann") + QChar(0x2028) + "Staff")).toUtf8()};
    for (const QByteArray& body : bodies) {
        EXPECT_EQ(post(body), 400) << body.left(40).toStdString();
    }
    EXPECT_EQ(post(QByteArray(Router::MaxBodyBytes + 1, ' ')), 413);
    // So far past the limit that no answer arrives at all, which the caller reports as status 0.
    EXPECT_EQ(post(QByteArray(10 * Router::MaxBodyBytes, ' ')), 0);

    EXPECT_EQ(Get("/users/" + newcomer.UserId).Body["error"]["type"], Online::ApiErrorType::NotFound);
    // The newcomer holds a valid ID token but has no profile, which is an error of its own and not
    // a 401.
    EXPECT_EQ(Server.Call("GET", "/rooms/rooms", newcomer.IdToken).Body["error"]["type"],
              Online::ApiErrorType::RegistrationIncomplete);
}

TEST_F(RestTest, AnAddressMakesOnlySoManyIdentitiesAndLinksASecond) {
    const auto granted = [](const std::function<int()>& request) {
        int count = 0;
        // Counts up to the first refusal; the bound of 100 keeps a missing limit from looping
        // forever.
        while (count < 100 && request() == 200) {
            ++count;
        }
        return count;
    };
    const auto newIdentity = [&] { return Server.Call("POST", "/identity/anonymous").Status; };
    int link = 0;
    const auto newLink = [&] {
        const Json body{{"link", "https://www.chess.example/game?user_id=" + QString::number(++link)}};
        return Server.Call("POST", "/links", Ann.IdToken, body).Status;
    };
    // Ann has signed in already.
    EXPECT_EQ(granted(newIdentity), SignIn::NewIdentitiesAtOnce - 1);
    EXPECT_EQ(granted(newLink), ShortLinks::LinksAtOnce);
    // Both allowances were just used up, so after one second exactly one second's worth is back.
    // The minute further down would bring more than fits, yet the allowance fills no higher than
    // the number at once.
    Server.Advance(1s);
    EXPECT_EQ(granted(newIdentity), SignIn::NewIdentitiesPerSecond);
    EXPECT_EQ(granted(newLink), ShortLinks::LinksPerSecond);
    Server.Advance(1min);
    EXPECT_EQ(granted(newIdentity), SignIn::NewIdentitiesAtOnce);
}

TEST_F(RestTest, DeletingAUserEndsItsSessionsSocketsAndCodes) {
    const QString code = NewTransferCode();
    TestSocket socket(Server, Ann.SessionToken);

    EXPECT_EQ(Server.Call("DELETE", AnnsPath, Ann.IdToken).Status, 200);
    // A repeated deletion succeeds as well, so a client that missed the first answer can simply
    // ask again.
    EXPECT_EQ(Server.Call("DELETE", AnnsPath, Ann.IdToken).Status, 200);

    EXPECT_TRUE(socket.NextEvent().is_null());
    EXPECT_EQ(Server.Call("GET", "/v2/account", Ann.SessionToken).Status, 401);
    // The ID token itself is still valid, so the answer is 404 for the missing user, not the 401
    // that a bad token gets.
    EXPECT_EQ(Server.CallWithServerKey("/v2/account/authenticate/custom", {{"id", Ann.IdToken}}).Status, 404);
    EXPECT_EQ(Server.Call("GET", "/sign-in-tokens/" + code).Status, 404);
}

TEST_F(RestTest, ATransferCodeSignsInAsItsMakerUntilItExpires) {
    const QString code = NewTransferCode();
    // A second code differs from the first and does not replace it: the first is redeemed below,
    // and in lower case too.
    EXPECT_NE(NewTransferCode(), code);

    const auto redeemed = Server.Call("GET", "/sign-in-tokens/" + code.toLower())
                              .Body["data"]
                              .get<Online::SignInTokenRetrievedData>();
    EXPECT_EQ(redeemed.TransferData.Data, "saved game");
    const auto signIn = [&](const QString& token) {
        return Server.Call("POST", "/identity/custom-token", "", {{"token", token}});
    };
    EXPECT_EQ(signIn(redeemed.FirebaseCustomToken).Body["data"]["user_id"].get<QString>(), Ann.UserId);
    // An ID token does not pass for a custom token, although both are Ann's.
    EXPECT_EQ(signIn(Ann.IdToken).Status, 401);

    Server.Advance(TransferCodes::Lifetime);
    EXPECT_EQ(Server.Call("GET", "/sign-in-tokens/" + code).Status, 404);
}

TEST_F(RestTest, RankingsPlaceRatedPlayersInTheWorldAndTheirCountry) {
    const auto page = [&](const QString& board, int offset) {
        // All three values go into one call of arg, which fills them in together. With chained
        // calls, the "%2" in an inserted "uelo%2CPL" would be taken for the next place to fill.
        return Get(QString("/rankings/leaderboards/%1/entries?offset=%2&limit=100&include_rank_for_actor=%3")
                       .arg(board, QString::number(offset), Ann.UserId))
            .Body.get<Online::OnlineEloRanking>();
    };
    EXPECT_FALSE(page("uelo", 0).RequestedActorEloRankingEntry);
    // Skipping all but one of the computer players leaves one entry, so Ann, who has no Elo yet,
    // is not on the board.
    EXPECT_EQ(page("uelo", ComputerPlayers::FirstStartCount - 1).EloRankingEntries.Entries.size(), 1u);

    // A tie with a computer player: the own entry and the list must still agree.
    SetElo(Ann, page("uelo%2CPL", 0).EloRankingEntries.Entries.at(3).Score);
    for (const QString board : {"uelo", "uelo%2CPL"}) {
        const auto own = page(board, 0).RequestedActorEloRankingEntry.value();
        // Positions count from 1 and offsets from 0, so the page that starts at Position - 1 must
        // begin with Ann.
        const auto entries = page(board, own.Position - 1).EloRankingEntries.Entries;
        EXPECT_EQ(entries.at(0), own);
        EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater(), &Online::EloRankingEntry::Score));
        EXPECT_EQ(
            std::ranges::all_of(entries, [](const auto& entry) { return entry.User.CountryCode == "PL"; }),
            board != "uelo");
        const QString query = "?actor_id=" + Ann.UserId + "&leaderboard_ids%5B%5D=" + board;
        EXPECT_EQ(Get("/rankings/leaderboard-entries" + query).Body["data"]["data"]["entries"],
                  Json::array({own}));
    }
    // Ann appears on the board of her own country, PL, and so not on Germany's.
    EXPECT_FALSE(page("uelo,DE", 0).RequestedActorEloRankingEntry);
    EXPECT_EQ(Get("/rankings/leaderboards/other/entries").Status, 404);
    EXPECT_EQ(Get("/rankings/leaderboards/uelo/entries?limit=-1").Status, 400);
}

TEST_F(RestTest, AListTakesEachValueOnceUpToItsLimitAndAHeadHasALimit) {
    SetElo(Ann, 1500);
    const auto entries = [&](const QStringList& boards) {
        QString query = "/rankings/leaderboard-entries?actor_id=" + Ann.UserId;
        for (const QString& board : boards) {
            query += "&leaderboard_ids%5B%5D=" + board;
        }
        return Get(query);
    };
    // The repeats count as one value, so 2000 of them stay within the limit on values. At 27
    // characters each they make a query of about 54,000, which still passes, unlike the 70,000
    // further down.
    QStringList boards(2000, "uelo");
    EXPECT_EQ(entries(boards).Body["data"]["data"]["entries"].size(), 1u);
    boards.clear();
    for (int i = 0; i < Request::MaxListValues; ++i) {
        boards.append("uelo%2C" + QString::number(i));
    }
    EXPECT_EQ(entries(boards).Status, 200);
    // The list was full with "uelo,0", "uelo,1" and so on. Plain "uelo" differs from all of them
    // and is the one value too many.
    boards.append("uelo");
    const HttpReply tooMany = entries(boards);
    EXPECT_EQ(tooMany.Status, 400);
    EXPECT_EQ(tooMany.Body["error"]["details"], "'leaderboard_ids[]' takes at most 1000 values.");

    const QString longPath = AnnsPath + "?pad=" + QString(70'000, 'a');
    EXPECT_EQ(Get(longPath).Status, 414);
    const QByteArray longToken = "Bearer " + QByteArray(70'000, 'a');
    EXPECT_EQ(Server.CallRaw("GET", AnnsPath, longToken, "").Status, 431);
    EXPECT_EQ(Get(AnnsPath).Status, 200);
}

TEST_F(RestTest, RoomsCarryTimeControlsThatTheGameCanRead) {
    std::map<QString, std::pair<int, int>> times;
    for (const auto& room : Get("/rooms/rooms").Body["data"].get<std::vector<Online::OnlineRoom>>()) {
        times[room.Id] = Online::OnlineExtensions::MatchTime(room.Game.value());
    }
    // Each pair is the time in seconds and the bonus for a move. The whole map is compared, so a
    // room that is added or missing fails the test as well.
    EXPECT_EQ(times, (decltype(times){{"pawn", {60, 0}},
                                      {"pawn-blitz", {180, 2}},
                                      {"pawn-rapid", {600, 5}},
                                      {"pawn-bullet", {60, 1}}}));
}

} // namespace
} // namespace Chess::Backend
