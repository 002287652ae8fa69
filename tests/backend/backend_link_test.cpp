/*
 * Runs a device's identity, remote config, push messaging and dynamic links against a test
 * backend. Launch replaces the device's services but keeps its data folder and clock, so whatever
 * a new run still knows came from the folder or the backend. The backend can be stopped and
 * started on its own to act as an outage or a restart. Device and backend have separate clocks,
 * and a test that depends on both has to move both.
 */
#include "backend/services/push.h"
#include "backend/services/remote_config.h"
#include "backend_support/test_backend.h"
#include "platform/backend_link/backend_dynamic_links.h"
#include "platform/backend_link/event_stream.h"
#include "platform/backend_link/module.h"
#include "platform/module.h"
#include "platform/push_messaging.h"
#include "platform/remote_config_source.h"

#include <QSaveFile>

namespace Chess {
namespace {

using namespace Testing;

struct BackendLinkTest : testing::Test {
    BackendLinkTest() { Launch(); }

    // Emplacing destroys the previous services first, so references taken from Who(), Config() or
    // Device before a launch must not be used after it. The backend name separates stored users:
    // under another name the device finds nobody signed in.
    void Launch(const QUrl& link = {}, const QString& backendName = "local") {
        Device.emplace();
        Device->AddExisting(Time);
        RegisterDesktopPlatform(*Device, Folder);
        RegisterBackendLink(*Device, {Server.Url(), backendName}, link);
    }

    Identity& Who() { return Device->Get<Identity>(); }
    RemoteConfigSource& Config() { return Device->Get<RemoteConfigSource>(); }
    QString IdToken() { return Await(Who().GetIdTokenAsync(false)); }
    // Throws when nobody is signed in, so call it after Register or another sign-in.
    QString OwnPath() { return "/users/" + Who().CurrentUser().value().UserId; }

    void Register() {
        // The sign-in comes first because the path and the token of the next call depend on the
        // user it creates.
        Await(Who().SignInAnonymouslyAsync());
        ASSERT_EQ(Server.Call("POST", OwnPath(), IdToken(), {{"name", "Ann"}}).Status, 200);
    }

    // Gives 0 when a token was obtained. Exceptions other than IdentityException pass through and
    // fail the test.
    int CodeOfTokenFailure() {
        try {
            IdToken();
            return 0;
        } catch (const IdentityException& error) {
            return error.ErrorCode;
        }
    }

    void EditConfig(const QByteArray& text) {
        // QSaveFile replaces the file in one step at commit, so the backend cannot read a
        // half-written config. The text must not be empty, or the check on write fails.
        QSaveFile file(Server.Folder.filePath(Backend::RemoteConfig::FileName));
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(text) > 0 && file.commit());
    }

    // Returns whether activation brought in something new. Values fetched less than two hours ago
    // count as fresh, so a fetch can succeed without the backend.
    bool FetchAndActivate() {
        Await(Config().FetchAsync(2h));
        return Await(Config().ActivateAsync());
    }

    TestBackend Server;
    Clock Time{StartTime};
    QTemporaryDir Directory;
    DataFolder Folder{Directory.path()};
    // Declared last so that it is destroyed first, while the clock, folder and server its services
    // work with still exist.
    std::optional<Services> Device;
};

TEST_F(BackendLinkTest, ARestartIsTheSameUserWhoseTokenIsRenewedBeforeItExpires) {
    Register();
    const QString path = OwnPath();
    const QString first = IdToken();
    // The token is the same at 0 and at 30 minutes, and a new one is due at 56. Both clocks move
    // together so that device and backend agree on its age.
    for (const Duration skip : {30min, 26min}) {
        EXPECT_EQ(IdToken(), first);
        Time.Advance(skip);
        Server.Advance(skip);
    }
    EXPECT_NE(IdToken(), first);

    // The user of "local" is hidden under another backend name, not lost: the next launch finds
    // the same path again.
    Launch({}, "another-backend");
    EXPECT_FALSE(Who().CurrentUser());
    Launch();
    EXPECT_EQ(OwnPath(), path);
    EXPECT_EQ(Server.Call("GET", path, IdToken()).Status, 200);

    Who().SignOut();
    Launch();
    EXPECT_FALSE(Who().CurrentUser());
}

TEST_F(BackendLinkTest, AnUnreachableBackendKeepsTheUserAndOneThatForgotItSignsOut) {
    Register();
    // A new run has the user but no usable token at hand, so the next request has to reach the
    // backend.
    Launch();
    Server.Stop();
    EXPECT_EQ(CodeOfTokenFailure(), IdentityException::NetworkRequestFailed);
    EXPECT_TRUE(Who().CurrentUser());

    // With its database and signing key gone, the backend starts without any memory of the user or
    // the tokens it signed.
    for (const QString file : {"backend.sqlite", "signing_key"}) {
        ASSERT_TRUE(QFile::remove(Server.Folder.filePath(file)));
    }
    Server.Start();
    // An answer of 401 is a refusal and ends the sign-in, while the network failure above said
    // nothing about the user and kept it.
    EXPECT_EQ(CodeOfTokenFailure(), 401);
    EXPECT_FALSE(Who().CurrentUser());
}

TEST_F(BackendLinkTest, ACustomTokenChangesTheUserAndALateRenewalDoesNotUndoASignOut) {
    const TestPlayer other = Server.NewPlayer();
    const Json code =
        Server.Call("POST", "/sign-in-tokens", other.IdToken, {{"transfer_data", Json::object()}}).Body;
    // Redeemed without an id token, as a device that is about to sign in has none for this user.
    const Json redeemed =
        Server.Call("GET", "/sign-in-tokens/" + code["data"]["token_id"].get<QString>()).Body;
    EXPECT_THROW(Await(Who().SignInWithCustomTokenAsync("forged")), IdentityException);
    Await(Who().SignInWithCustomTokenAsync(redeemed["data"]["firebase_custom_token"].get<QString>()));
    EXPECT_EQ(Who().CurrentUser(), IdentityUser{other.UserId});

    // The renewal is forced but not awaited, so the sign-out comes before its result is taken. The
    // result then has to be an exception and must not bring the user back.
    auto renewal = Who().GetIdTokenAsync(true);
    Who().SignOut();
    EXPECT_THROW(Await(std::move(renewal)), IdentityException);
    EXPECT_FALSE(Who().CurrentUser());
}

TEST_F(BackendLinkTest, EditsOfTheFileReachTheGameLiveAndOverrideComputedKeys) {
    Server.Run([](Services& parts) {
        parts.Get<Backend::RemoteConfig>().AddComputed("events", [] { return Json{{"a", 1}}; });
    });
    EXPECT_TRUE(FetchAndActivate());
    EXPECT_EQ(Config().GetValue("events"), R"({"a":1})");

    QStringList updated;
    QObject::connect(&Config(), &RemoteConfigSource::ConfigUpdated,
                     [&](const QStringList& keys) { updated = keys; });
    // An edit is announced with exactly the changed key, but the old value stays in force until
    // activation, so the checks have to run in this order. The exchange empties the list for the
    // next round.
    const auto expectUpdate = [&](const QByteArray& text, const QString& key, const QString& value) {
        EditConfig(text);
        ASSERT_TRUE(RunUntil([&] { return !updated.isEmpty(); }));
        EXPECT_EQ(std::exchange(updated, {}), QStringList{key});
        EXPECT_NE(Config().GetValue(key), value);
        EXPECT_TRUE(Await(Config().ActivateAsync()));
        EXPECT_EQ(Config().GetValue(key), value);
    };
    expectUpdate(R"({"price": 50})", "price", "50");
    // This text is cut off and is not valid JSON. Had it cleared the config, the next update would
    // not name "events" alone, as "price" is still 50 there.
    EditConfig(R"({"price": )");
    expectUpdate(R"({"price": 50, "events": "none"})", "events", "none");
    // Dropping a key from the file is a change too: it is announced, and its value becomes empty.
    expectUpdate(R"({"events": "none"})", "price", "");
}

TEST_F(BackendLinkTest, FetchedValuesServeTheNextRunUntilTheyExpireAndEvenThenIfTheBackendIsDown) {
    Server.Stop();
    EditConfig(R"({"price": 50})");
    Server.Start();
    EXPECT_TRUE(FetchAndActivate());
    Server.Stop();

    Launch();
    // The backend is down, yet nothing throws: the stored values are still fresh and already
    // active, so there is nothing new.
    EXPECT_FALSE(FetchAndActivate());
    // At two hours the values expire and the fetch needs the backend. It throws, but the old price
    // stays readable.
    Time.Advance(2h);
    EXPECT_THROW(FetchAndActivate(), BackendLinkException);
    EXPECT_EQ(Config().GetValue("price"), "50");
}

TEST_F(BackendLinkTest, APushReachesOnlyItsUsersDeviceAlsoAfterTheBackendRestarts) {
    Register();
    const QString token = Await(Device->Get<PushMessaging>().GetTokenAsync());
    Server.Call("POST", OwnPath() + "/properties/private", IdToken(), {{"fcm_token", token}});
    // A second user with another token, whose pushes must not show up on this device.
    const TestPlayer other = Server.NewPlayer();
    Server.Call("POST", "/users/" + other.UserId + "/properties/private", other.IdToken,
                {{"fcm_token", "theirs"}});

    Launch();
    std::vector<PushData> received;
    PushMessaging& push = Device->Get<PushMessaging>();
    QObject::connect(&push, &PushMessaging::MessageReceived,
                     [&](const PushData& data) { received.push_back(data); });
    EXPECT_EQ(Await(push.GetTokenAsync()), token);

    const QString ownId = Who().CurrentUser()->UserId;
    for (const QString content : {"before", "after"}) {
        ASSERT_TRUE(RunUntil([&] {
            // The event stream waits on the device's clock before it opens again, so each attempt
            // moves it by that delay. The pushes are sent anew each time as well, so "received"
            // may hold repeats.
            Time.Advance(EventStream::ReopenDelay);
            Server.Run([&](Services& parts) {
                parts.Get<Backend::Push>().Send(other.UserId, "theirs");
                parts.Get<Backend::Push>().Send(ownId, "mine", {{"content", content}});
            });
            return !received.empty() && received.back()["content"] == content;
        }));
        Server.Stop();
        Server.Start();
    }
    EXPECT_THAT(received,
                testing::Each(testing::Truly([](const PushData& data) { return data["type"] == "mine"; })));
}

TEST_F(BackendLinkTest, AShortLinkLeadsBackToItsDeepLinkAndABadOneNowhere) {
    Register();
    // The escaped "&" has to survive the round trip; unescaped, it would split user_id=a%26b into
    // two parameters.
    const QUrl deepLink("https://chess.example/game?user_id=a%26b");
    const auto shorten = [&] {
        return Await(Device->Get<DynamicLinks>().GetShortLinkAsync({deepLink, "https://links.example"})).Url;
    };
    const QUrl shortLink = shorten();
    EXPECT_EQ(shortLink.host(), "links.example");
    EXPECT_EQ(shorten(), shortLink);

    // A short link resolves, a full deep link passes unchanged, and an unknown, malformed or empty
    // one gives no link.
    const std::pair<QUrl, std::optional<QUrl>> cases[]{
        {shortLink, deepLink},
        {deepLink, deepLink},
        {QUrl("https://links.example/UNKNOWN"), std::nullopt},
        {QUrl("https://links.example/..%2Fconfig"), std::nullopt},
        {QUrl(), std::nullopt}};
    for (const auto& [opened, expected] : cases) {
        Launch(opened);
        auto& links = Device->Get<BackendDynamicLinks>();
        EXPECT_EQ(Await(links.TakeLaunchLinkAsync()), expected);
        // The launch link is handed out once; a second request finds nothing.
        EXPECT_FALSE(Await(links.TakeLaunchLinkAsync()));

        std::optional<QUrl> received;
        QObject::connect(&links, &DynamicLinks::LinkReceived, [&](const QUrl& link) { received = link; });
        // The same link opened while the game runs arrives through the signal and must lead to the
        // same place.
        Await(links.Open(opened));
        EXPECT_EQ(received, expected);
    }
}

} // namespace
} // namespace Chess
