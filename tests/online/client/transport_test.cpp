/*
 * Checks the rule on which addresses may carry secrets, then that the HTTP client and the socket
 * adapter both refuse a plain connection to another host. The other two tests cover what reaches
 * the log: an abandoned request must leave no warning there, and masked text must not show tokens.
 */
#include "online/client/transport/http_client.h"
#include "online/client/transport/secrets.h"
#include "online/client/transport/url.h"
#include "online/client/transport/web_socket_adapter.h"
#include "support/async.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace Chess::Online {
namespace {

using namespace Testing;

TEST(TransportTest, SecretsTravelInTheClearOnlyOnThisComputer) {
    for (const char* url :
         {"https://a.example", "wss://a.example", "http://127.0.0.1:80", "ws://localhost", "http://[::1]"}) {
        EXPECT_TRUE(IsSafeForSecrets(QUrl(url))) << url;
    }
    for (const char* url :
         {"http://10.0.0.1", "ws://localhost.a.example", "http://127.0.0.1@a.example", "file:///x", ""}) {
        EXPECT_FALSE(IsSafeForSecrets(QUrl(url))) << url;
    }
}

TEST(TransportTest, NeitherTransportSpeaksPlainlyToAnotherComputer) {
    Clock clock(StartTime);
    HttpClient http(clock);
    EXPECT_TRUE(
        Await(http.Send({"GET", QUrl("http://192.0.2.1/")}, {})).ErrorMessage.contains("without TLS"));

    WebSocketAdapter socket(clock, {});
    QString reason;
    QObject::connect(&socket, &WebSocketAdapter::Failed, [&](const QString& text) { reason = text; });
    socket.Connect(QUrl("ws://192.0.2.1/"));
    Await(WaitForSignal(socket, &WebSocketAdapter::Closed));
    EXPECT_TRUE(reason.contains("without TLS"));
}

TEST(TransportTest, ARequestLeftAtAnyMomentOfItsFailureLeavesNoComplaint) {
    // A refused connection reports its error and its end apart; a request may be left in between.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl url("http://127.0.0.1:" + QString::number(closed.serverPort()) + "/");
    closed.close();

    // Static because Qt takes the handler as a plain function pointer, so the lambda can capture
    // nothing.
    static QStringList complaints;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) {
                complaints << text;
            }
        });
    Clock clock(StartTime);
    HttpClient http(clock);
    // Each round leaves 2 microseconds later than the last, from 0 up to 1,998,000 ns, so that the
    // stop falls at many points of the failing connection.
    for (int wait = 0; wait < 1000; ++wait) {
        std::stop_source leave;
        Task<HttpResponse> request = http.Send({"GET", url}, leave.get_token());
        QElapsedTimer waited;
        waited.start();
        while (waited.nsecsElapsed() < wait * 2000 && !request.isReady()) {
            QCoreApplication::processEvents();
        }
        leave.request_stop();
        EXPECT_TRUE(RunUntil([&] { return request.isReady(); }));
    }
    // The old handler comes back only after this, so that complaints raised late are still caught.
    Settle();
    qInstallMessageHandler(previous);
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST(TransportTest, SecretsAreMaskedEvenInTextThatIsCutShort) {
    // The awkward cases are an escaped quote, a brace inside a string, and values that end before
    // their closing quote, which the mask adds itself.
    const std::pair<QString, QString> cases[] = {
        {R"({"name":"Ada","fcm_token" : "a\"b"})", R"({"name":"Ada","fcm_token" : "***"})"},
        {R"({"transfer_data":{"data":"a}b","v":"1"},"x":1})", R"({"transfer_data":"***","x":1})"},
        {R"({"data":{"token_id":"abc)", R"({"data":{"token_id":"***")"},
        {R"({"transfer_data":{"data":")" + QString(500'000, 'a'), R"({"transfer_data":"***")"},
        {R"("{\"invitation_token\":\"abc\",\"x\":1}")", R"("{\"invitation_token\":\"***\",\"x\":1}")"},
        {"Bearer eyJhbGc.eyJ1aWQ.c2ln-_ refused", "Bearer *** refused"},
        {"/sign-in-tokens/my%20code: my code", "/sign-in-tokens/***: ***"},
    };
    for (const auto& [text, masked] : cases) {
        // All expected texts are shorter than 100 characters, so any unmasked rest of the 500,000
        // would still show.
        EXPECT_EQ(MaskSecrets(text, "my code").left(100), masked);
    }
}

} // namespace
} // namespace Chess::Online
