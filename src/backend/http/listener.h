#pragma once

#include "backend/http/router.h"
#include "backend/options.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace Chess::Backend {

/// The one port, on loopback only, that carries all HTTP requests and all sockets to the router.
class Listener {
public:
    static constexpr qsizetype MaxFrameBytes = 16 * 1024;

    Listener(Router& router, Clock& clock);
    ~Listener();

    /// Takes the port (0 for any free one) before there is anything to answer on it: connections wait until
    /// `Listen`. Raises the process's limit on open files as far as it may go. Raises an error if the port is
    /// taken.
    static std::unique_ptr<QTcpServer> Reserve(const Options& options, Clock& clock);
    /// Answers the connections of a reserved port, and the port.
    quint16 Listen(std::unique_ptr<QTcpServer> acceptor);
    /// Stops listening and drops every connection.
    void Close();

    /// For tests: the answers to the next requests whose path starts with this, up to that many, wait, made,
    /// until `Release`. A connection waits at most as long as it may take to send a request.
    void Hold(const QString& pathPrefix, qsizetype count);
    /// Sends the answers that wait, to the connections still open, and holds no more.
    void Release();
    /// Sends the answer that waits since the latest, and goes on holding.
    void ReleaseLatest();
    /// Sends the answer that waits longest, and goes on holding.
    void ReleaseOldest();
    qsizetype HeldCount() const { return _held.Answers.size(); }

private:
    class HttpServer;
    struct Held {
        QString PathPrefix;
        /// How many more to hold.
        qsizetype Count = 0;
        std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> Answers;
    };

    /// Writes that held answer, if its connection is still open, and holds it no more.
    void Send(std::size_t heldAnswer);

    Router& _router;
    Clock& _clock;
    std::unique_ptr<HttpServer> _server;
    Held _held;
};

/// Sends a text frame. A peer that has long stopped reading is dropped instead, so its frames don't pile up.
void SendFrame(QWebSocket& socket, const Json& frame);

} // namespace Chess::Backend
