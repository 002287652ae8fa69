#include "online/client/server/game_server_client.h"

#include "online/client/transport/secrets.h"
#include "online/protocol/online_errors.h"
#include "runtime/cancellation.h"
#include "runtime/format.h"

namespace Chess::Online {
namespace {

/// Pauses are shortened at random, down to this share, so that clients don't all come back at once.
constexpr double ShortestPauseShare = 0.5;

bool IsTransient(const HttpResponse& response) {
    if (response.Outcome == HttpOutcome::Completed) {
        return response.Status == 500 || (response.Status >= 502 && response.Status <= 504);
    }
    return response.Outcome == HttpOutcome::Error && !MeansUnreachable(response.ErrorMessage);
}

Json AnswerOf(const HttpResponse& response) {
    if (response.Outcome != HttpOutcome::Completed) {
        throw NetworkException(response.ErrorMessage);
    }
    const auto body = TryParseJson(response.Body.isEmpty() ? "{}" : response.Body);
    if (!response.IsSuccessful()) {
        ServerError error;
        RecordReader([](const QString&) {}).Read(body.value_or(Json()), error);
        throw ApiResponseException(response.Status, error);
    }
    if (!body || !body->is_object()) {
        throw std::runtime_error("The game server sent a malformed answer");
    }
    return *body;
}

} // namespace

GameServerClient::GameServerClient(QUrl server, QString serverKey, HttpClient& http, Clock& clock,
                                   Random& random)
    : _server(std::move(server)), _serverKey(std::move(serverKey)), _http(http), _clock(clock),
      _random(random) {}

Task<SessionPtr> GameServerClient::AuthenticateCustom(LoginRequest login, RetryPolicy retry,
                                                      std::stop_token token) {
    const ServerCall call{HttpMethod::Post, "/v2/account/authenticate/custom", Query().Add("create", "true"),
                          Json(login)};
    const Json answer = co_await Send(call, ServerKeyAuthorization(), retry, token, login.Id);
    co_return std::make_shared<Session>(answer.get<SessionTokens>());
}

Task<> GameServerClient::RefreshSession(SessionPtr session, RetryPolicy retry, std::stop_token token) {
    const ServerCall call{
        HttpMethod::Post, "/v2/account/session/refresh", {}, Json(RefreshRequest{session->RefreshToken()})};
    const Json answer = co_await Send(call, ServerKeyAuthorization(), retry, token);
    *session = Session(answer.get<SessionTokens>());
}

Task<Json> GameServerClient::Call(SessionPtr session, ServerCall call, RetryPolicy retry,
                                  std::stop_token token) {
    if (!session->RefreshToken().isEmpty() && session->IsExpired(_clock.UtcNow() + RenewalMargin)) {
        co_await RefreshSession(session, retry, token);
    }
    co_return co_await Send(call, "Bearer " + session->AuthToken().toUtf8(), retry, token);
}

QByteArray GameServerClient::ServerKeyAuthorization() const {
    return "Basic " + (_serverKey.toUtf8() + ':').toBase64();
}

Task<Json> GameServerClient::Send(ServerCall call, QByteArray authorization, RetryPolicy retry,
                                  std::stop_token token, QString secret) {
    const HttpRequest request{
        .Method = call.Method,
        .Url = MakeUrl(_server, call.Path, call.Parameters),
        .Headers = {{"Authorization", authorization}},
        .Body = call.Body ? ToText(*call.Body).toUtf8() : QByteArray(),
        .Timeout = RequestTimeout,
    };
    const CancellationSource running({token, Lifetime()});
    HttpResponse response = co_await Exchange(request, secret, running.Token());
    Duration pause = retry.BaseDelay;
    for (int number = 1; number <= retry.MaxRetries && IsTransient(response); ++number, pause *= 2) {
        if (retry.Listener) {
            retry.Listener(number);
        }
        const Duration spread = FromSeconds(ToSeconds(pause) * _random.Range(ShortestPauseShare, 1.0));
        co_await _clock.Delay(spread, running.Token(), TimeBase::Real);
        response = co_await Exchange(request, secret, running.Token());
    }
    co_return AnswerOf(response);
}

Task<HttpResponse> GameServerClient::Exchange(HttpRequest request, QString secret, std::stop_token token) {
    if (_logger) {
        const QString line = Format("Send: method='{0}', uri='{1}', body='{2}'", QString(request.Method),
                                    request.Url.toString(), QString(request.Body));
        _logger(MaskSecrets(line, secret), false);
    }
    HttpResponse response = co_await _http.Send(request, token);
    if (_logger) {
        const QString line = Format("Received: status={0}, contents='{1}'", response.Status,
                                    response.ErrorMessage + QString(response.Body));
        _logger(MaskSecrets(line, secret), !response.IsSuccessful());
    }
    co_return response;
}

} // namespace Chess::Online
