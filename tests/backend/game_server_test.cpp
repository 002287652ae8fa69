/*
 * Exercises the game API of a running backend over HTTP and WebSocket: sessions, user names,
 * frames, RPCs, the order of answers, and notifications. The fixture gives each test a fresh
 * backend with Ann signed up. Requests go out as a client's would, while Server.Run reaches the
 * backend's own services to add handlers or send notifications. Server.Advance moves the backend's
 * clock, so expiry needs no real waiting.
 */
#include "backend/game_server/notifications.h"
#include "backend/http/listener.h"
#include "backend_support/test_socket.h"

namespace Chess::Backend {
namespace {

using namespace Testing;

struct GameServerTest : testing::Test {
    bool IsOnline(const TestPlayer& player) {
        return Server.Call("GET", "/v2/user?ids=" + player.GameId, Ann.SessionToken)
            .Body["users"][0]["online"];
    }

    TestBackend Server;
    TestPlayer Ann = Server.NewPlayer("Ann");
};

TEST_F(GameServerTest, AnExpiredSessionIsRefusedEverywhereAndRenewedByItsRefreshToken) {
    const QString login = "/v2/account/authenticate/custom?create=true";
    const Json credentials{{"id", Ann.IdToken}};
    EXPECT_EQ(
        Server
            .CallRaw("POST", login, "Basic " + QByteArray("wrong:").toBase64(), ToText(credentials).toUtf8())
            .Body["code"],
        16);
    const auto session = Server.CallWithServerKey(login, credentials).Body.get<Online::SessionTokens>();
    const auto renew = [&](const QString& token) {
        return Server.CallWithServerKey("/v2/account/session/refresh", {{"token", token}});
    };
    EXPECT_EQ(renew(session.Token).Status, 401);

    // Two hours outlast the session token, over HTTP and for a new socket alike, but not the
    // refresh token.
    Server.Advance(2h);
    EXPECT_EQ(Server.Call("GET", "/v2/account", session.Token).Status, 401);
    EXPECT_FALSE(TestSocket(Server, session.Token).IsOpen());

    const auto renewed = renew(session.RefreshToken).Body["token"].get<QString>();
    EXPECT_EQ(Server.Call("GET", "/v2/account", renewed).Body["user"]["id"].get<QString>(), Ann.GameId);
    EXPECT_TRUE(TestSocket(Server, renewed).IsOpen());
}

TEST_F(GameServerTest, AUserNameBelongsToOneAccountWhateverItsCase) {
    const auto rename = [&](const TestPlayer& player, const QString& name) {
        return Server
            .Call("PUT", "/v2/account", player.SessionToken, {{"username", name}, {"avatar_url", "7"}})
            .Status;
    };
    const TestPlayer other = Server.NewPlayer();
    EXPECT_EQ(rename(Ann, "ann"), 200);
    // The name is already held by Ann herself, so the search for a clash must leave out the
    // account that asks.
    EXPECT_EQ(rename(Ann, "Ann"), 200);
    for (const QString& taken : {"ann", "ANN", "aNn"}) {
        EXPECT_EQ(rename(other, taken), 409) << taken.toStdString();
    }
    // These characters are invisible, so the name would look just like Ann's. The answer is 400,
    // not 409: the text itself is refused, whoever holds the name.
    for (const char16_t refused : {u'\u202E', u'\u200E', u'\u061C', u'\u2029'}) {
        EXPECT_EQ(rename(other, QString("Ann") + QChar(refused)), 400) << int(refused);
    }
    EXPECT_EQ(Server.Call("POST", "/v2/friend?usernames=ANN", other.SessionToken).Status, 200);
    EXPECT_EQ(Server.Call("GET", "/v2/account", Ann.SessionToken).Body["user"]["avatar_url"], "7");

    // A letter whose capital is two letters.
    EXPECT_EQ(rename(other, "Straße"), 200);
    // Upper case turns "Straße" into "STRASSE", so the two names clash. Comparing in lower case
    // would keep them apart, as "straße" and "strasse".
    EXPECT_EQ(rename(Server.NewPlayer(), "STRASSE"), 409);
}

TEST_F(GameServerTest, BadFramesGetErrorsAndAHugeOneClosesOnlyItsOwnSocket) {
    const TestPlayer bob = Server.NewPlayer("Bob");
    TestSocket anns(Server, Ann.SessionToken);
    TestSocket bobs(Server, bob.SessionToken);
    for (const char* frame :
         {"{\"ping\":", "[]", "{}", R"({"ping":5})", R"({"cid":[],"ping":{}})", R"({"rpc":{"id":1}})"}) {
        bobs.SendText(frame);
        EXPECT_EQ(bobs.NextEvent()["error"]["code"], 3) << frame;
    }
    EXPECT_EQ(bobs.Request("unheard_of")["error"]["code"], 3);
    EXPECT_TRUE(IsOnline(bob));

    // One character past the limit. The null event means that the socket has closed; the user may
    // go offline a little later, hence the wait.
    bobs.SendText(QString(Listener::MaxFrameBytes + 1, ' '));
    EXPECT_TRUE(bobs.NextEvent().is_null());
    EXPECT_TRUE(RunUntil([&] { return !IsOnline(bob); }));
    anns.SendText(R"({"ping":{}})");
    EXPECT_EQ(anns.NextEvent(), Frame("pong"));
}

TEST_F(GameServerTest, AnRpcAnswersOverHttpAndTheSocketAndARefusedOneWritesNothing) {
    Server.Run([](Services& parts) {
        Users& users = parts.Get<Users>();
        // The capture refers to the Users service itself, not to the local reference, so the
        // handler can use it after this lambda has returned.
        parts.Get<GameApi>().AddRpc("gain", [&users](const User& caller, const Json& payload) {
            // The XP is written before the refusal is thrown, so a refusal has to undo it: 2 are
            // gained, the refused 50 leave 2, and 3 more over the socket give the 5 below.
            users.Update(caller.Id, [&](User& user) { user.Xp += payload.at("xp").get<int>(); });
            if (payload.contains("refuse")) {
                throw Refusal(Code::FailedPrecondition, "No.");
            }
            return Json(users.Get(caller.Id).Xp);
        });
    });
    EXPECT_EQ(Server.Rpc(Ann, "gain", {{"xp", 2}}).Body, 2);
    EXPECT_EQ(Server.Rpc(Ann, "gain", {{"xp", 50}, {"refuse", true}}).Body,
              Json({{"code", 9}, {"message", "No."}}));
    EXPECT_EQ(Server.Rpc(Ann, "gain", {{"xp", "many"}}).Status, 400);
    EXPECT_EQ(Server.Rpc(Ann, "missing").Status, 404);

    TestSocket socket(Server, Ann.SessionToken);
    EXPECT_EQ(socket.Request("rpc", {{"id", "gain"}, {"payload", R"({"xp":3})"}})["rpc"]["payload"], "5");
}

TEST_F(GameServerTest, AnAnswerPrecedesWhatItsHandlerSent) {
    Server.Run([](Services& parts) {
        parts.Get<Realtime>().On("join", [](Connection& sender, const Json&) {
            // Sent while the handler still runs, yet it must arrive after the returned answer, so
            // the backend has to hold it back until then.
            sender.Send(Frame("state"));
            return Frame("joined");
        });
    });
    TestSocket socket(Server, Ann.SessionToken);
    socket.SendText(R"({"join":{}})");
    EXPECT_THAT(socket.TakeEvents(), testing::ElementsAre(Frame("joined"), Frame("state")));
}

TEST_F(GameServerTest, OnlyPersistentNotificationsWaitForAnOfflineUserAndEachArrivesOnce) {
    const auto notify = [&](int code, bool isPersistent) {
        Server.Run([&](Services& parts) {
            parts.Get<Notifications>().Send(Ann.UserId, {.Code = code, .IsPersistent = isPersistent});
        });
    };
    const auto codesOf = [](TestSocket& socket) {
        std::vector<int> codes;
        for (Json& event : socket.TakeEvents()) {
            codes.push_back(event["notifications"]["notifications"][0]["code"]);
        }
        return codes;
    };
    notify(1, false);
    notify(2, true);
    TestSocket first(Server, Ann.SessionToken);
    EXPECT_THAT(codesOf(first), testing::ElementsAre(2));
    // Ann is connected now, so this reaches her open socket and must not be kept for later as
    // well, or the second socket would get it again.
    notify(3, true);
    EXPECT_THAT(codesOf(first), testing::ElementsAre(3));
    TestSocket second(Server, Ann.SessionToken);
    EXPECT_THAT(codesOf(second), testing::IsEmpty());
}

} // namespace
} // namespace Chess::Backend
