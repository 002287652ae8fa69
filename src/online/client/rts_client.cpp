/*
 * Looks after the game server login and sends calls under it. ExecuteCallAsync has
 * AuthenticateIfNeeded wait for the account's registration and log in if no usable session is
 * stored, then builds the call with the session's user id and sends it. Initialize has to come
 * first, since using the client before that throws.
 */
#include "online/client/rts_client.h"

#include "core/log/log.h"
#include "online/protocol/online_errors.h"
#include "platform/application_info.h"
#include "platform/crash_reporter.h"

namespace Chess::Online {
namespace {

void RtsLogger(const QString& line, bool isFailure) {
    const QString text = "OnlineLogging::RtsClient: " + line;
    if (isFailure) {
        Log::Error(text);
    } else {
        Log::Info(text);
    }
}

} // namespace

RtsClient::RtsClient(AccountLink& account, HttpClient& http, const ApplicationInfo& application,
                     CrashReporter& crashReporter, Clock& clock, Random& random)
    : _account(account), _http(http), _application(application), _crashReporter(crashReporter), _clock(clock),
      _random(random) {}

void RtsClient::Initialize(const Config& config, const QString& serverKey) {
    // A repeated call is logged and recorded but doesn't throw, and the first client stays in use.
    if (_client) {
        const QString message = "Nakama Client is already created";
        Log::Error(message);
        _crashReporter.RecordException(message);
        return;
    }
    _client.emplace(config.ServerUrl(), serverKey, _http, _clock, _random);
    if (_application.IsDebugBuild) {
        _client->SetLogger(RtsLogger);
    }
}

RetryPolicy RtsClient::OwnRetry() {
    return {BaseDelay, MaxRetries, [](int number) { Log::Info(Format("Retrying... {0}", number)); }};
}

Task<> RtsClient::RefreshSessionIfNeeded(std::stop_token token) {
    _crashReporter.AddBreadcrumb("Trying to refresh Nakama session");
    const SessionPtr session = co_await AuthenticateIfNeeded(token);
    if (session->IsExpired(_clock.UtcNow())) {
        co_await _client.value().RefreshSession(session, OwnRetry(), token);
    }
}

void RtsClient::InvalidateSession() {
    _session.reset();
    // Resetting the pointer alone wouldn't stop a login already under way from storing its session
    // later; the count lets Authenticate notice.
    ++_invalidations;
}

bool RtsClient::HasUsableSession() const {
    // A null session counts as expired, so the dereferences that follow are reached only when
    // there is one.
    return !IsSessionExpired() && !_session->RefreshToken().isEmpty() &&
           !_session->IsRefreshExpired(_clock.UtcNow());
}

Task<SessionPtr> RtsClient::AuthenticateIfNeeded(std::stop_token token) {
    // Goes round again only when a login was overtaken by an invalidation and so stored nothing. A
    // failed login is recorded and rethrown, which ends the loop.
    do {
        co_await _account.WaitUntilCompleted(token);
        try {
            if (!HasUsableSession()) {
                co_await Authenticate(token);
            }
        } catch (const std::exception&) {
            const QString error = DescribeFully(std::current_exception());
            const QString text = Format("Could not authenticate user in Nakama, error: {0}", error);
            Log::Error(text);
            _crashReporter.AddBreadcrumb(text);
            _crashReporter.RecordException(error);
            throw;
        }
    } while (!_session);
    co_return _session;
}

Task<> RtsClient::Authenticate(std::stop_token token) {
    // Taken before the ID token is asked for, so that a token of the former account is caught too.
    // If the count is 2 here and InvalidateSession runs during either wait, it is 3 at the
    // comparison, and the new session is dropped.
    const int invalidationsBefore = _invalidations;
    const auto idToken = co_await WithCancellation(_account.GetFirebaseAuthToken(), token);
    if (!idToken) {
        throw FirebaseIdTokenNotFoundException();
    }
    const LoginRequest login{*idToken, {{"ftoken", *idToken}}};
    SessionPtr session = co_await _client.value().AuthenticateCustom(login, OwnRetry(), token);
    // A login from before the invalidation may be that of the account which has since been replaced.
    if (invalidationsBefore == _invalidations) {
        _session = std::move(session);
    }
}

Task<Json> RtsClient::ExecuteCallAsync(std::function<ServerCall(const QString&)> makeCall,
                                       CallOptions options) {
    // This copy of the pointer keeps the session alive during the request, even if
    // InvalidateSession resets the member meanwhile.
    const SessionPtr session = co_await AuthenticateIfNeeded(options.LoginToken);
    co_return co_await _client.value().Call(session, makeCall(session->UserId()), options.Retry,
                                            options.RequestToken);
}

Task<Json> RtsClient::ExecuteCallAsync(ServerCall call, CallOptions options) {
    // The lambda owns the call and moves into the other overload's by-value parameter, so the task
    // refers to nothing in this frame after the return.
    return ExecuteCallAsync([call = std::move(call)](const QString&) { return call; }, std::move(options));
}

} // namespace Chess::Online
