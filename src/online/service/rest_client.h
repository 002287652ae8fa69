#pragma once

#include "online/client/account_link.h"
#include "online/client/transport/http_client.h"
#include "online/client/transport/url.h"
#include "online/protocol/record.h"

namespace Chess {
class ApiCompatibilityVerifier;
struct AppConfig;
struct ApplicationInfo;
class CrashReporter;
class GameRemoteConfig;
} // namespace Chess

namespace Chess::Online {

struct ApiRequest {
    QByteArray Method;
    /// Below the base URL, its segments encoded.
    QString Resource;
    std::optional<Json> Body;
    Query Parameters;
    /// Adds the remote "dev_flags" in development mode.
    bool ApplyDevFlags = false;
    bool RequireAuthorization = true;
    /// A secret in the path, to keep out of the log.
    QString Secret;
};

/// Reads the REST API's JSON: a member that doesn't fit is logged and skipped.
RecordReader ApiRecordReader();

/// The one way of every request to the REST API. Features use the endpoints of `ApiClient`.
class RestClient : public LifetimeOwner {
public:
    RestClient(HttpClient& http, AccountLink& account, const ApiCompatibilityVerifier& verifier,
               const GameRemoteConfig& remoteConfig, const AppConfig& appConfig,
               const ApplicationInfo& application, CrashReporter& crashReporter, Clock& clock);

    /// Gives the envelope, or null if the answer holds no JSON. Raises `ApiException` for every unsuccessful
    /// response, `ClientNotSupportedException` for an outdated game, and a cancellation without an ID token.
    Task<Json> SendRequest(ApiRequest request, std::stop_token token);

private:
    /// Read at the first request, and fixed from then on.
    struct Settings {
        Duration Timeout;
        TextList DevFlags;
    };

    Settings ReadSettings() const;
    Task<QByteArray> Authorization(std::stop_token token);
    void ApplyDevFlags(Query& parameters) const;
    void DebugLogTime(const HttpResponse& response) const;

    HttpClient& _http;
    AccountLink& _account;
    const ApiCompatibilityVerifier& _verifier;
    const GameRemoteConfig& _remoteConfig;
    const AppConfig& _appConfig;
    const ApplicationInfo& _application;
    CrashReporter& _crashReporter;
    Clock& _clock;
    std::optional<Settings> _settings;
};

} // namespace Chess::Online
