#pragma once

#include "backend/http/router.h"

namespace Chess::Backend {

/// The one port, on loopback only, that carries all HTTP requests and all sockets to the router.
class Listener {
public:
    static constexpr qsizetype MaxFrameBytes = 16 * 1024;

    Listener(Router& router, Clock& clock);
    ~Listener();

    /// Answers the port taken.
    quint16 Listen(quint16 port);
    /// Stops listening and drops every connection.
    void Close();

private:
    class HttpServer;

    Router& _router;
    Clock& _clock;
    std::unique_ptr<HttpServer> _server;
};

/// Sends a text frame. A peer that has long stopped reading is dropped instead, so its frames don't pile up.
void SendFrame(QWebSocket& socket, const Json& frame);

} // namespace Chess::Backend
