#pragma once

#include "online/client/server/session.h"
#include "online/client/transport/http_client.h"
#include "online/client/transport/url.h"
#include "runtime/random.h"

namespace Chess::Online {

/// How a call is repeated when its connection breaks midway or the server is briefly unable. The pause
/// doubles each time. An unreachable or silent server is not retried here: `Service::Try` does that.
struct RetryPolicy {
    Duration BaseDelay = 500ms;
    int MaxRetries = 4;
    /// Told the number of each retry, from 1.
    std::function<void(int)> Listener;
};

struct ServerCall {
    QByteArray Method;
    QString Path;
    Query Parameters;
    std::optional<Json> Body;
};

/// Speaks the game server's HTTP protocol. Calls fail with `ApiResponseException` when the server refuses,
/// and with `NetworkException` when it doesn't answer.
class GameServerClient : public LifetimeOwner {
public:
    static constexpr Duration RequestTimeout = 15s;
    /// A session that expires sooner is renewed before it is used.
    static constexpr Duration RenewalMargin = 5min;

    /// Gets one line for each request and answer, secrets masked.
    using Logger = std::function<void(const QString& line, bool isFailure)>;

    GameServerClient(QUrl server, QString serverKey, HttpClient& http, Clock& clock, Random& random);

    void SetLogger(Logger logger) { _logger = std::move(logger); }

    /// Logs in, creating the account on the first time.
    Task<SessionPtr> AuthenticateCustom(LoginRequest login, RetryPolicy retry, std::stop_token token);
    Task<> RefreshSession(SessionPtr session, RetryPolicy retry, std::stop_token token);
    Task<Json> Call(SessionPtr session, ServerCall call, RetryPolicy retry, std::stop_token token);

private:
    QByteArray ServerKeyAuthorization() const;
    Task<Json> Send(ServerCall call, QByteArray authorization, RetryPolicy retry, std::stop_token token,
                    QString secret = {});
    Task<HttpResponse> Exchange(HttpRequest request, QString secret, std::stop_token token);

    const QUrl _server;
    const QString _serverKey;
    HttpClient& _http;
    Clock& _clock;
    Random& _random;
    Logger _logger;
};

} // namespace Chess::Online
