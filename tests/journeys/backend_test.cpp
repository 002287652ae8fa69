/*
 * Starts the whole game on its own backend or on a second one and checks what depends on that:
 * time, configuration, the player's identity and refused connections. LaunchOptions.BackendUrl
 * makes the choice and is set before Start(), Restart() or Launch(); empty means the game's own
 * backend. Prices are changed in the backend's folder and read back through the running game.
 */
#include "backend_support/test_backend.h"
#include "core/config/game_remote_config.h"
#include "journey_support/journey.h"
#include "platform/identity.h"

#include <QWebSocket>

namespace Chess::Testing {
namespace {

struct BackendChoice : Journey {
    QString SignIn() {
        Await(Get<Identity>().SignInAnonymouslyAsync());
        Await(Get<Identity>().GetIdTokenAsync(true));
        return Get<Identity>().CurrentUser().value().UserId;
    }

    // The wait is the real check, and it proves something only if the price was different before.
    // Closing the file first flushes the new text.
    void SetHintPriceIn(const QString& backendFolder, int price) {
        QFile file(backendFolder + "/remote_config.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToText({{"gold_hint_cost", price}}).toUtf8());
        file.close();
        WaitUntil([&] { return Get<GameRemoteConfig>().GetHintPrice() == price; }, "the new price");
    }
};

TEST_F(BackendChoice, TheGamesOwnBackendKeepsTheGamesTimeAndUpdatesItsConfiguration) {
    Start();
    Advance(3h);
    Server().Run([&](Services& parts) { EXPECT_EQ(parts.Get<Clock>().UtcNow(), Time.UtcNow()); });
    SetHintPriceIn(LaunchOptions.DataDirectory + "/backend", 77);
}

TEST_F(BackendChoice, PlayingOnAnotherBackendDoesNotLoseThePlayerOfTheOwn) {
    Start();
    const QString atHome = SignIn();

    const TestBackend other;
    LaunchOptions.BackendUrl = other.Url();
    Restart();
    EXPECT_EQ(Game().OwnBackend(), nullptr);
    EXPECT_EQ(Get<AppConfig>().GameServerPort, other.Url().port());
    EXPECT_NE(SignIn(), atHome);
    SetHintPriceIn(other.Folder.path(), 88);

    // With no URL the own backend returns. Its player must still be there, and the 88 went only to
    // the other backend's folder.
    LaunchOptions.BackendUrl.clear();
    Restart();
    EXPECT_EQ(SignIn(), atHome);
    EXPECT_NE(Get<GameRemoteConfig>().GetHintPrice(), 88);
}

TEST_F(BackendChoice, ASocketThatTheBackendRefusesIsNoProblemOfTheGames) {
    Start();
    QUrl url = Server().Url();
    url.setScheme("ws");
    url.setPath("/ws");
    url.setQuery("token=expired");
    QWebSocket socket;
    socket.open(url);
    WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, "the refusal");
    EXPECT_TRUE(socket.errorString().contains("401")) << socket.errorString().toStdString();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(BackendChoice, TheGameStartsWithItsBackendDownButNeverSendsTokensAbroadInTheClear) {
    TestBackend down;
    down.Stop();
    LaunchOptions.BackendUrl = down.Url();
    Start();
    Stop();

    // The host is from a range reserved for documentation, so it is never this machine; plain http
    // to it has to fail at launch.
    LaunchOptions.BackendUrl = QUrl("http://192.0.2.1:8470");
    EXPECT_THROW(Launch(), std::runtime_error);
}

} // namespace
} // namespace Chess::Testing
