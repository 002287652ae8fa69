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
constexpr qint64 MaxUnsentBytes = 4 * 1024 * 1024;

/// A connection that limits the size of a request, which Qt's HTTP server does not.
class MeteredSocket : public QTcpSocket {
public:
    MeteredSocket(qintptr descriptor, QObject* parent) : QTcpSocket(parent) {
        setSocketDescriptor(descriptor);
        setSocketOption(LowDelayOption, 1);
        _metering = connect(this, &QTcpSocket::readyRead, this, [this] {
            _requestBytes += bytesAvailable();
            if (_requestBytes > MaxRequestBytes || bytesToWrite() > MaxUnsentBytes) {
                abort();
            }
        });
    }

    void EndRequest() { _requestBytes = 0; }
    void StopMetering() { disconnect(_metering); }

private:
    QMetaObject::Connection _metering;
    qint64 _requestBytes = 0;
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

Request Read(const QHttpServerRequest& incoming) {
    Request request{.Verb = MethodOf(incoming),
                    .QueryItems = incoming.query(),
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
        if (incoming.value("Upgrade").toLower() != "websocket") {
            Write(_router.Answer(Read(incoming)), incoming, socket);
            return true;
        }
        auto outcome = _router.Upgrade(Read(incoming));
        if (const auto* refusal = std::get_if<Response>(&outcome)) {
            Write(*refusal, incoming, socket);
            socket->disconnectFromHost();
        } else {
            _admitted.removeIf([](const auto& entry) { return !entry.value().Socket; });
            _admitted.insert(PeerOf(*socket), {&metered, std::get<Router::SocketTaker>(std::move(outcome))});
        }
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
            admission.Socket->StopMetering();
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
