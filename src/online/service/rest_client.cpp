/*
 * Turns an `ApiRequest` into an HTTP message, sends it, and gives back the JSON envelope or raises
 * an `ApiException`. `SendRequest` leads the way: it loads the settings once, checks that the game
 * is still compatible, fetches the ID token if one is needed, builds the URL and sends. The
 * settings are the one state kept between requests, and the steps after their loading rely on
 * them. The free functions shape the text that goes out, the envelope or error that comes back,
 * and the debug log. A 401 response also leaves a crash report that compares the clocks.
 */
#include "online/service/rest_client.h"

#include "core/config/api_compatibility_verifier.h"
#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "online/client/transport/secrets.h"
#include "online/protocol/api_response.h"
#include "online/protocol/online_errors.h"
#include "platform/application_info.h"
#include "platform/crash_reporter.h"

#include <QLocale>

namespace Chess::Online {
namespace {

constexpr int UnauthorizedStatus = 401;

/// Only these methods carry a body; one handed to any other is dropped.
bool CarriesBody(const QByteArray& method) {
    return method == HttpMethod::Post || method == HttpMethod::Put;
}

// Version 1.2 on Android gives "Chess/1.2 (Android)"; a target other than the two named ones is
// sent as "Unknown".
QByteArray UserAgentOf(const ApplicationInfo& application) {
    const char* platform = application.Target == Platform::Android ? "Android"
                           : application.Target == Platform::Ios   ? "iOS"
                                                                   : "Unknown";
    return Format("Chess/{0} ({1})", application.Version, platform).toUtf8();
}

const char* NameOf(HttpOutcome failure) {
    return failure == HttpOutcome::TimedOut  ? "TimedOut"
           : failure == HttpOutcome::Aborted ? "Aborted"
                                             : "Error";
}

// Judges by the content type before parsing. "Application/JSON; charset=utf-8" is cut at the
// semicolon and lowered to "application/json", and "application/problem+json" passes by its
// suffix. An empty content type is no problem for `first()`, as `split` gives at least one part.
Json EnvelopeOf(const HttpResponse& response) {
    static const QByteArrayList jsonTypes = {"application/json", "text/json", "text/x-json",
                                             "text/javascript"};
    const QByteArray type = response.ContentType.split(';').first().trimmed().toLower();
    if (response.Body.isEmpty() || !(jsonTypes.contains(type) || type.endsWith("+json"))) {
        return nullptr;
    }
    auto envelope = TryParseJson(response.Body);
    if (!envelope) {
        Log::Error("Error deserializing json: The text is malformed");
    }
    // Malformed JSON ends as null, just like a missing body, so a successful response with broken
    // text raises nothing here and only the log tells the two apart.
    return std::move(envelope).value_or(Json());
}

ApiError ErrorOf(const HttpResponse& response) {
    // Without a completed exchange there is no body to interpret, so the outcome's name and the
    // transport's message describe the error.
    if (response.Outcome != HttpOutcome::Completed) {
        return {response.Status, Format("Request failed with status={0}", NameOf(response.Outcome)),
                response.ErrorMessage};
    }
    std::optional<ApiError> problem;
    if (response.ContentType.contains("application/json")) {
        ApiRecordReader().Read(MemberOr<Json>(EnvelopeOf(response), "error"), problem);
    }
    // When no "error" record was read, because of another content type or a body without one, the
    // HTTP status and the raw body take its place.
    return problem.value_or(ApiError{response.Status, response.Body});
}

void LogApiResponse(const HttpRequest& request, const HttpResponse& response, Duration elapsed,
                    const QString& secret) {
    const QString body = request.Body.isEmpty() ? "{}" : request.Body;
    // The mask runs over the finished text, so it covers the secret in the URL as well as in both
    // bodies. Headers are left out, and with them the bearer token.
    Log::Info(MaskSecrets(Format("OnlineLogging::ApiClient - \n request = {0} {1}, \n request body = {2}, \n"
                                 " response time = {3} ms, \n response = {4}",
                                 QString(request.Method), QString(request.Url.toEncoded()), body,
                                 elapsed.count(), QString(response.Body)),
                          secret));
}

} // namespace

RecordReader ApiRecordReader() {
    return RecordReader([](const QString& fault) { Log::Error("Error deserializing json: " + fault); });
}

RestClient::RestClient(HttpClient& http, AccountLink& account, const ApiCompatibilityVerifier& verifier,
                       const GameRemoteConfig& remoteConfig, const AppConfig& appConfig,
                       const ApplicationInfo& application, CrashReporter& crashReporter, Clock& clock)
    : _http(http), _account(account), _verifier(verifier), _remoteConfig(remoteConfig), _appConfig(appConfig),
      _application(application), _crashReporter(crashReporter), _clock(clock) {}

Task<Json> RestClient::SendRequest(ApiRequest request, std::stop_token token) {
    if (!_settings) {
        _settings = ReadSettings();
    }
    _verifier.AssertApiCompatibility();
    ThrowIfCanceled(token);

    HttpRequest message{.Method = request.Method,
                        .Headers = {{"User-Agent", UserAgentOf(_application)}},
                        .Body = request.Body && CarriesBody(request.Method) ? ToText(*request.Body).toUtf8()
                                                                            : QByteArray(),
                        .Timeout = _settings->Timeout};
    if (request.RequireAuthorization) {
        message.Headers["Authorization"] = co_await Authorization(token);
    }
    // Has to come before `MakeUrl`, which puts the parameters into the address.
    if (request.ApplyDevFlags) {
        ApplyDevFlags(request.Parameters);
    }
    message.Url = MakeUrl(_appConfig.ApiBaseUrl, request.Resource, request.Parameters);

    // Taken after the wait for the ID token, so the logged time covers the HTTP exchange alone.
    const Duration sentAt = _clock.Now(TimeBase::Real);
    const HttpResponse response = co_await _http.Send(message, token);
    // Comes before the check for success, so that debug builds log failed responses too.
    if (_application.IsDebugBuild) {
        LogApiResponse(message, response, _clock.Now(TimeBase::Real) - sentAt, request.Secret);
    }
    if (!response.IsSuccessful()) {
        DebugLogTime(response);
        throw ApiException(ErrorOf(response));
    }
    co_return EnvelopeOf(response);
}

RestClient::Settings RestClient::ReadSettings() const {
    Settings settings{Duration(_remoteConfig.GetOnlineApiTimeoutMs())};
    // Flag text that can't be parsed is read as null JSON instead of stopping the request.
    ApiRecordReader().Read(TryParseJson(_remoteConfig.GetDevFlags().toUtf8()).value_or(Json()),
                           settings.DevFlags);
    return settings;
}

Task<QByteArray> RestClient::Authorization(std::stop_token token) {
    const auto idToken = co_await WithCancellation(_account.GetFirebaseAuthToken(), token);
    // A missing token and an empty one are treated alike. The error is a cancellation, so under
    // `Service::Try` it isn't taken for a network failure: without a time-out it reaches the
    // caller unwrapped and isn't retried.
    if (idToken.value_or("").isEmpty()) {
        const OperationCanceledException error("Request canceled: Firebase auth token is empty");
        _crashReporter.AddBreadcrumb("Can't make request due to empty firebase auth token");
        _crashReporter.RecordException(error.what());
        throw error;
    }
    co_return "Bearer " + idToken->toUtf8();
}

void RestClient::ApplyDevFlags(Query& parameters) const {
    if (_appConfig.IsDevelopmentMode) {
        // Dereferenced without a test: `SendRequest` must have filled `_settings` before this is
        // called.
        const TextList& flags = _settings->DevFlags;
        Log::Info(Format("[API] Requesting matchmaking with flags: {0}", fmt::join(flags, ",")));
        parameters.AddEach("dev_flags[]", flags);
    }
}

/// A refused token most often means that the device's clock is wrong, so both clocks go on record.
void RestClient::DebugLogTime(const HttpResponse& response) const {
    if (response.Status != UnauthorizedStatus) {
        return;
    }
    // The zone is parsed too, or Qt would take the time as local and refuse one that summer time skips.
    const QDateTime serverTime =
        QLocale::c().toDateTime(QString(response.Date).replace(" GMT", " Z"), "ddd, dd MMM yyyy HH:mm:ss t");
    // A missing or unreadable date leaves nothing to compare, so no report is made; `SendRequest`
    // raises the 401 all the same.
    if (!serverTime.isValid()) {
        return;
    }
    // Cut to whole seconds, the precision of the server's date. A local 1000 against a server's
    // 940 is reported as 60: the device is a minute ahead.
    const qint64 local = floor<std::chrono::seconds>(_clock.UtcNow()).time_since_epoch().count();
    const qint64 server = serverTime.toSecsSinceEpoch();
    _crashReporter.AddBreadcrumb(
        Format(" Timestamps: local: {0}, server: {1}, local-server: {2}", local, server, local - server));
    _crashReporter.RecordException("Request unauthorized (401)");
}

} // namespace Chess::Online
