/*
 * Delivers push messages from the server to devices that hold a socket open. Two tables meet in
 * Send: the database maps a user to a push token, and _listeners maps a token to its open sockets.
 * Registering and listening are independent, so a device may do either first.
 */
#include "backend/services/push.h"

#include "backend/http/listener.h"
#include "backend/times.h"

namespace Chess::Backend {
namespace {

constexpr qsizetype MaxTokenLength = 512;

QString CheckedToken(const QString& pushToken) {
    Require(!pushToken.isEmpty(), "The push token is missing.");
    return Limited(pushToken, MaxTokenLength);
}

} // namespace

Push::Push(Router& router, RestApi& api, Database& database, Clock& clock)
    : _database(database), _clock(clock) {
    // A device serves one user and a user has one device: a registration replaces those it clashes with.
    _database.Define("push", {R"(CREATE TABLE push_tokens (
                                     user_id TEXT PRIMARY KEY REFERENCES users (id) ON DELETE CASCADE,
                                     token TEXT NOT NULL UNIQUE))"});
    for (const Method method : {Method::Post, Method::Put}) {
        // Both methods do the same, as registering again simply replaces the row.
        api.Add(method, "/users/{me}/properties/private", std::bind_front(&Push::Register, this));
    }
    router.AddSocket("/push", [this](const Request& request) -> Router::SocketTaker {
        // The token is checked while the request is handled, so a missing one is refused before
        // any socket is taken.
        return std::bind_front(&Push::Listen, this, CheckedToken(request.Credentials("Bearer")));
    });
}

void Push::Send(const QString& userId, const QString& type, Online::TextMap data) {
    const auto registration = _database.SelectOne("SELECT token FROM push_tokens WHERE user_id = ?", userId);
    if (!registration) {
        return;
    }
    // Set after the caller's data came in, so these two keys override entries of the same name.
    data["type"] = type;
    data["send_date"] = Rfc3339(_clock.UtcNow());
    Json frame;
    for (const auto& [key, value] : data) {
        frame[key.toStdString()] = value;
    }
    for (QWebSocket* socket : _listeners.values(registration->Text("token"))) {
        SendFrame(*socket, frame);
    }
}

Json Push::Register(const User& caller, const Request& request) {
    // REPLACE deletes rows that clash on either column. If A holds token t1 and B holds t2, B
    // registering t1 removes both rows, and A is left without a device.
    _database.Execute("REPLACE INTO push_tokens VALUES (?, ?)", caller.Id,
                      CheckedToken(request.Body().at("fcm_token").get<QString>()));
    return Envelope();
}

void Push::Listen(const QString& pushToken, QWebSocket& socket) {
    _listeners.insert(pushToken, &socket);
    // By the time of this signal the socket is being destroyed, so the pointer serves only as a
    // key to find the entry.
    connect(&socket, &QObject::destroyed, this,
            [this, pushToken, gone = &socket] { _listeners.remove(pushToken, gone); });
}

} // namespace Chess::Backend
