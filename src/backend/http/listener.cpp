#include "backend/http/listener.h"

#include "runtime/format.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <fmt/chrono.h>

namespace Chess::Backend {
namespace {

/// A body a little too large is read and refused politely; beyond this the connection is cut.
constexpr qint64 MaxRequestBytes = 4 * Router::MaxBodyBytes;
/// What a peer may leave unread, a socket's frames and its answers to pings included, before it is dropped.
constexpr qint64 MaxUnsentBytes = 4 * 1024 * 1024;
/// What a socket reads at a time, which bounds the answers to pings that one read can add.
constexpr qint64 SocketReadBytes = 4 * Listener::MaxFrameBytes;
/// The request line and the headers together. The game's longest, a list of a hundred players, takes 5 kB.
constexpr qsizetype MaxHeadBytes = 64 * 1024;

QByteArray RawRefusal(const char* status, const char* message) {
    const QByteArray body = ToText({{"message", message}}).toUtf8();
    return QByteArray("HTTP/1.1 ") + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

/// A connection that limits the size of a request, which Qt's HTTP server does not.
class MeteredSocket : public QTcpSocket {
public:
    MeteredSocket(qintptr descriptor, QObject* parent) : QTcpSocket(parent) {
        setSocketDescriptor(descriptor);
        setSocketOption(LowDelayOption, 1);
        // Before Qt's HTTP server, which connects later, sees the bytes.
        _metering = connect(this, &QTcpSocket::readyRead, this, [this] {
            _requestBytes += bytesAvailable();
            if (_requestBytes > MaxRequestBytes || bytesToWrite() > MaxUnsentBytes) {
                abort();
            } else if (_isInHead) {
                MeterHead(peek(std::min(bytesAvailable(), MaxHeadBytes + 4)));
            }
        });
    }

    void EndRequest() {
        _requestBytes = 0;
        _headBytes = 0;
        _isInHead = true;
        _hasRequestLine = false;
        _headEnding.clear();
    }
    /// Qt's socket answers pings by itself, however much is waiting to be sent, so the queue is watched from
    /// the upgrade on.
    void MeterSocket() {
        disconnect(_metering);
        setReadBufferSize(SocketReadBytes);
        connect(this, &QTcpSocket::readyRead, this, [this] {
            if (bytesToWrite() > MaxUnsentBytes) {
                abort();
            }
        });
    }

    /// Reads nothing more, and closes once what was written is sent.
    void End() {
        disconnect(this, &QTcpSocket::readyRead, nullptr, nullptr);
        // Qt's HTTP server keeps what it read for a socket that may open, which this one won't.
        if (isTransactionStarted()) {
            commitTransaction();
        }
        connect(this, &QTcpSocket::readyRead, this, [this] { skip(bytesAvailable()); });
        skip(bytesAvailable());
        disconnectFromHost();
    }

    /// Answers with a refusal of its own, and ends.
    void Refuse(const char* status, const char* message) {
        write(RawRefusal(status, message));
        End();
    }

private:
    void MeterHead(const QByteArray& arrived) {
        // The blank line that ends the head may be split between two reads.
        const QByteArray seen = _headEnding + arrived;
        if (const qsizetype end = seen.indexOf("\r\n\r\n"); end >= 0) {
            _headBytes += end + 4 - _headEnding.size();
            _isInHead = false;
        } else {
            _headBytes += arrived.size();
            _headEnding = seen.right(3);
        }
        _hasRequestLine = _hasRequestLine || seen.contains("\r\n");
        if (_headBytes > MaxHeadBytes) {
            if (_hasRequestLine) {
                Refuse("431 Request Header Fields Too Large", "The headers are too long.");
            } else {
                Refuse("414 URI Too Long", "The address is too long.");
            }
        }
    }

    QMetaObject::Connection _metering;
    qint64 _requestBytes = 0;
    bool _isInHead = true;
    bool _hasRequestLine = false;
    qsizetype _headBytes = 0;
    QByteArray _headEnding;
};

class Acceptor : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        addPendingConnection(new MeteredSocket(descriptor, this));
    }
};

struct Admission {
    QPointer<MeteredSocket> Socket;
    Router::SocketTaker Take;
};

QString PeerOf(const auto& socket) {
    return Format("{}:{}", socket.peerAddress().toString(), socket.peerPort());
}

Method MethodOf(const QHttpServerRequest& request) {
    using Verb = QHttpServerRequest::Method;
    static const QMap<Verb, Method> methods{{Verb::Get, Method::Get},
                                            {Verb::Post, Method::Post},
                                            {Verb::Put, Method::Put},
                                            {Verb::Delete, Method::Delete}};
    return methods.value(request.method(), Method::Other);
}

/// The whole head, for requests that came in one read with the one before, which the metering doesn't see.
qsizetype HeadSizeOf(const QHttpServerRequest& incoming) {
    qsizetype size = incoming.url().toEncoded().size();
    for (const auto& [name, value] : incoming.headers()) {
        size += name.size() + value.size() + 4;
    }
    return size;
}

Request Read(const QHttpServerRequest& incoming) {
    Request request{.Verb = MethodOf(incoming),
                    .QueryValues = DecodeQuery(incoming.query()),
                    .Authorization = incoming.value("Authorization"),
                    .RawBody = incoming.body(),
                    .Address = incoming.remoteAddress().toString()};
    for (const QString& segment : incoming.url().path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts)) {
        request.Segments.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    }
    return request;
}

} // namespace

class Listener::HttpServer : public QAbstractHttpServer {
public:
    HttpServer(Router& router, Clock& clock) : _router(router), _clock(clock) {
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] { HandOverSockets(); });
    }

    ~HttpServer() override {
        for (QWebSocket* socket : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
            socket->abort();
        }
    }

private:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override {
        auto& metered = static_cast<MeteredSocket&>(*socket);
        metered.EndRequest();
        if (HeadSizeOf(incoming) > MaxHeadBytes) {
            metered.Refuse("431 Request Header Fields Too Large", "The headers are too long.");
            // Not handled, or Qt would go on to open a socket for an upgrade.
            return false;
        }
        if (incoming.value("Upgrade").toLower() != "websocket") {
            Write(_router.Answer(Read(incoming)), incoming, socket);
            return true;
        }
        auto outcome = _router.Upgrade(Read(incoming));
        if (const auto* refusal = std::get_if<Response>(&outcome)) {
            Write(*refusal, incoming, socket);
            metered.End();
            // Not handled: Qt would otherwise hand the connection to its socket server, which answers
            // "101 Switching Protocols" after the refusal and reads frames.
            return false;
        }
        _admitted.removeIf([](const auto& entry) { return !entry.value().Socket; });
        _admitted.insert(PeerOf(*socket), {&metered, std::get<Router::SocketTaker>(std::move(outcome))});
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    void Write(const Response& response, const QHttpServerRequest& incoming, QTcpSocket* socket) {
        const QByteArray body = ToText(response.Body).toUtf8();
        const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(_clock.UtcNow()));
        QHttpServerResponder responder = makeResponder(incoming, socket);
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.Status));
        responder.writeHeaders({{"Content-Type", "application/json"},
                                {"Content-Length", QByteArray::number(body.size())},
                                {"Date", Format("{:%a, %d %b %Y %H:%M:%S} GMT", now).toUtf8()}});
        responder.writeBody(body);
    }

    void HandOverSockets() {
        while (std::unique_ptr<QWebSocket> opened = nextPendingWebSocketConnection()) {
            const Admission admission = _admitted.take(PeerOf(*opened));
            if (!admission.Socket) {
                continue;
            }
            admission.Socket->MeterSocket();
            QWebSocket* socket = opened.release();
            socket->setParent(this);
            socket->setMaxAllowedIncomingFrameSize(MaxFrameBytes);
            socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            CallAndReport([&] { admission.Take(*socket); });
        }
    }

    Router& _router;
    Clock& _clock;
    /// The upgrades that a gate let through and whose sockets are about to open, by peer.
    QMap<QString, Admission> _admitted;
};

Listener::Listener(Router& router, Clock& clock) : _router(router), _clock(clock) {}

Listener::~Listener() = default;

std::unique_ptr<QTcpServer> Listener::Reserve(quint16 port) {
    auto acceptor = std::make_unique<Acceptor>();
    if (!acceptor->listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error(fmt::format("Can't listen on port {}: {}", port, acceptor->errorString()));
    }
    return acceptor;
}

quint16 Listener::Listen(std::unique_ptr<QTcpServer> acceptor) {
    _server = std::make_unique<HttpServer>(_router, _clock);
    _server->bind(acceptor.release());
    return _server->serverPorts().front();
}

void Listener::Close() {
    _server.reset();
}

void SendFrame(QWebSocket& socket, const Json& frame) {
    if (socket.bytesToWrite() > MaxUnsentBytes) {
        // Later, since the sender doesn't expect a disconnection in the middle of its work.
        QMetaObject::invokeMethod(&socket, &QWebSocket::abort, Qt::QueuedConnection);
        return;
    }
    socket.sendTextMessage(ToText(frame));
}

} // namespace Chess::Backend
