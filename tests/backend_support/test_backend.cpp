/*
 * Starts a real backend for a test and talks to it over HTTP. Requests funnel through CallRaw,
 * while the callers above it differ in the credentials they show and in how they wrap the body.
 * NewPlayer chains sign-in, registration and login, each step using what an earlier one returned.
 */
#include "backend_support/test_backend.h"

#include <QNetworkProxy>
#include <QNetworkReply>

namespace Chess::Testing {

// The bases are built in the order of the class declaration: the folder first, since its path is
// read here, then the backend, then the caller that refers to it. They are destroyed in reverse,
// so the folder outlives the backend.
TestBackend::TestBackend()
    : BackendThread({.DataDirectory = Folder.path(),
                     .ServerKey = ServerKey,
                     .Seed = 1,
                     .StartTime = StartTime,
                     .IsClockManual = true}),
      BackendCaller(*this, ServerKey) {}

BackendCaller::BackendCaller(const Backend::BackendThread& backend, QString serverKey)
    : Target(backend), _serverKey(std::move(serverKey)) {
    // Requests go straight to the backend, whatever proxy the system or application has set.
    _network.setProxy(QNetworkProxy::NoProxy);
}

HttpReply BackendCaller::Call(const QByteArray& method, const QString& path, const QString& token,
                              const Json& body) {
    return CallRaw(method, path, token.isEmpty() ? "" : "Bearer " + token.toUtf8(),
                   body.is_null() ? "" : ToText(body).toUtf8());
}

HttpReply BackendCaller::CallRaw(const QByteArray& method, const QString& path,
                                 const QByteArray& authorization, const QByteArray& body) {
    QNetworkRequest request(Target.Url().toString() + path);
    request.setRawHeader("Content-Type", "application/json");
    if (!authorization.isEmpty()) {
        request.setRawHeader("Authorization", authorization);
    }
    const std::unique_ptr<QNetworkReply> reply(_network.sendCustomRequest(request, method, body));
    // If the wait fails, the test is marked as failed but the call still returns. Without an
    // answer the status attribute is empty and converts to 0; a body that is no JSON becomes null.
    EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            TryParseJson(reply->readAll()).value_or(Json())};
}

HttpReply BackendCaller::Rpc(const TestPlayer& player, const QString& id, const Json& payload) {
    // The payload travels as JSON text inside a JSON string, in both directions. A refusal has
    // another shape, so only a 200 is unwrapped.
    HttpReply reply = Call("POST", "/v2/rpc/" + id, player.SessionToken, ToText(payload));
    if (reply.Status == 200) {
        reply.Body = Json::parse(reply.Body.at("payload").get<std::string>());
    }
    return reply;
}

HttpReply BackendCaller::CallWithServerKey(const QString& path, const Json& body) {
    // Basic credentials are a user name, a colon and a password; here the key is the name and the
    // password is empty.
    const QByteArray key = _serverKey.toUtf8() + ':';
    return CallRaw("POST", path, "Basic " + key.toBase64(), ToText(body).toUtf8());
}

QString BackendCaller::ShareInvitation(const TestPlayer& sharer) {
    // The id is percent-encoded because it becomes a value in a query.
    const QString link = "https://www.chess.example/game?user_id=" + QUrl::toPercentEncoding(sharer.GameId);
    return Call("POST", "/links", sharer.IdToken, {{"link", link}}).Body.at("data").at("code").get<QString>();
}

void BackendCaller::OpenInvitationOf(const TestPlayer& sharer) {
    // Opens the link without a token, so the request doesn't say who opened it.
    Call("GET", "/links/" + ShareInvitation(sharer));
}

TestPlayer BackendCaller::SignIn() {
    const Json grant = Call("POST", "/identity/anonymous").Body.at("data");
    return {.UserId = grant.at("user_id").get<QString>(), .IdToken = grant.at("id_token").get<QString>()};
}

TestPlayer BackendCaller::NewPlayer(const QString& name, const QString& countryCode) {
    TestPlayer player = SignIn();
    const Json profile{{"name", name}, {"avatar_id", 1}, {"country_code", countryCode}};
    const Json registered = Call("POST", "/users/" + player.UserId, player.IdToken, profile).Body;
    // `at` throws if registration was refused, so a test stops here and not later with an empty
    // id.
    player.GameId = registered.at("data").at("nakama_id").get<QString>();
    const Json session = CallWithServerKey("/v2/account/authenticate/custom", {{"id", player.IdToken}}).Body;
    player.SessionToken = session.at("token").get<QString>();
    return player;
}

} // namespace Chess::Testing
