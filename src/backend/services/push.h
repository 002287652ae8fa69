#pragma once

#include "backend/rest/rest_api.h"

#include <QWebSocket>

namespace Chess::Backend {

/// Push messages. A device makes up a secret push token, registers it for its user, and listens with it
/// on the socket "/push".
class Push : public QObject {
public:
    Push(Router& router, RestApi& api, Database& database, Clock& clock);

    /// Sends the data, with "type" and "send_date" added. It is lost if the user's device isn't listening.
    void Send(const QString& userId, const QString& type, Online::TextMap data = {});

private:
    Json Register(const User& caller, const Request& request);
    void Listen(const QString& pushToken, QWebSocket& socket);

    Database& _database;
    Clock& _clock;
    QMultiHash<QString, QWebSocket*> _listeners;
};

} // namespace Chess::Backend
