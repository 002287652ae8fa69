#pragma once

#include "backend/backend_thread.h"
#include "runtime/json.h"
#include "support/async.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

namespace Chess::Testing {

struct HttpReply {
    /// 0 if no answer came.
    int Status = 0;
    Json Body;
};

/// Someone with an identity; the last two are known once they have registered and logged in.
struct TestPlayer {
    QString UserId;
    QString IdToken;
    QString GameId;
    QString SessionToken;
};

/// Plain requests to a backend. Each runs the event loop until it is answered.
class BackendCaller {
public:
    BackendCaller(const Backend::BackendThread& backend, QString serverKey);

    const Backend::BackendThread& Target;

    /// A request with a JSON body, unless that is null, and a bearer token, unless that is empty.
    HttpReply Call(const QByteArray& method, const QString& path, const QString& token = {},
                   const Json& body = {});
    HttpReply CallRaw(const QByteArray& method, const QString& path, const QByteArray& authorization,
                      const QByteArray& body);
    /// The body is the parsed payload of the reply, or the refusal.
    HttpReply Rpc(const TestPlayer& player, const QString& id, const Json& payload = Json::object());
    /// A request that shows the server key.
    HttpReply CallWithServerKey(const QString& path, const Json& body);

    /// The code of the sharer's invitation link, as the game makes it.
    QString ShareInvitation(const TestPlayer& sharer);
    /// Shares the sharer's invitation link and opens it once, which lets one player befriend them by it.
    void OpenInvitationOf(const TestPlayer& sharer);

    /// A new identity that has not registered.
    TestPlayer SignIn();
    /// A new player who has registered and logged in.
    TestPlayer NewPlayer(const QString& name = "Tester", const QString& countryCode = "PL");

private:
    const QString _serverKey;
    QNetworkAccessManager _network;
};

namespace Detail {
struct BackendFolder {
    QTemporaryDir Folder;
};
} // namespace Detail

/// The real backend in a folder of its own, with seeded chance and a clock that stands at `StartTime`.
class TestBackend : public Detail::BackendFolder, public Backend::BackendThread, public BackendCaller {
public:
    static constexpr auto ServerKey = "test-key";

    TestBackend();
};

} // namespace Chess::Testing
