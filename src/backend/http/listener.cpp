#include "backend/http/listener.h"

#include "runtime/format.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <fmt/chrono.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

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
/// How long a connection may take to send a whole request, from its opening or from the end of the one
/// before.
constexpr Duration RequestWait = 10s;
/// The descriptors left to the database and the rest of the process when the connections are counted.
constexpr rlim_t KeptDescriptors = 64;

QByteArray RawRefusal(const char* status, const char* message) {
    const QByteArray body = ToText({{"message", message}}).toUtf8();
    return QByteArray("HTTP/1.1 ") + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

/// A connection that limits the size of a request, which Qt's HTTP server does not.
class MeteredSocket : public QTcpSocket {
public:
    MeteredSocket(qintptr descriptor, Clock& clock, QObject* parent) : QTcpSocket(parent), _clock(clock) {
        setSocketDescriptor(descriptor);
        setSocketOption(LowDelayOption, 1);
        AwaitRequest();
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

    /// Since when the connection has owed a whole request, unless it has become a socket.
    std::optional<Duration> AwaitedSince() const { return _awaitedSince; }

    void EndRequest() {
        AwaitRequest();
        _requestBytes = 0;
        _headBytes = 0;
        _isInHead = true;
        _hasRequestLine = false;
        _headEnding.clear();
    }
    /// Qt's socket answers pings by itself, however much is waiting to be sent, so the queue is watched from
    /// the upgrade on.
    void MeterSocket() {
        _awaitedSince.reset();
        _deadline.Stop();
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
    void AwaitRequest() {
        _awaitedSince = _clock.Now(TimeBase::Real);
        _deadline = _clock.After(RequestWait, [this] { CloseLate(); }, TimeBase::Real);
    }

    /// An answer that is still on its way gets the same time again.
    void CloseLate() {
        flush();
        disconnectFromHost();
        _deadline = _clock.After(RequestWait, [this] { abort(); }, TimeBase::Real);
    }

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

    Clock& _clock;
    std::optional<Duration> _awaitedSince;
    Timer _deadline;
    QMetaObject::Connection _metering;
    qint64 _requestBytes = 0;
    bool _isInHead = true;
    bool _hasRequestLine = false;
    qsizetype _headBytes = 0;
    QByteArray _headEnding;
};

/// Raises the soft limit on open files to the hard one, as far as the system lets a process.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) {
        return;
    }
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Connections past this many in all could take the descriptors that the rest of the process needs.
qsizetype ConnectionBudget() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<int>::max();
    }
    const rlim_t budget =
        std::max(limit.rlim_cur / 2, limit.rlim_cur - std::min(limit.rlim_cur, KeptDescriptors));
    return static_cast<qsizetype>(std::min<rlim_t>(budget, std::numeric_limits<int>::max()));
}

/// The port is on loopback, whose every address is this computer, and a peer may send from any of them.
QString AddressOf(const QHostAddress& peer) {
    return peer.isLoopback() ? QHostAddress(QHostAddress::LocalHost).toString() : peer.toString();
}

/// Takes the connections itself, so that it can turn away those past its limits and those that the process
/// has no descriptor left for, where Qt's server would try again and again at once.
class Acceptor : public QTcpServer {
public:
    Acceptor(Clock& clock, int connectionsPerAddress) : _clock(clock), _perAddress(connectionsPerAddress) {
        // Qt's own taking stops at once and for good.
        setMaxPendingConnections(0);
    }

    ~Acceptor() override {
        _arrivals.reset();
        for (const int descriptor : {_watched, _spare}) {
            if (descriptor >= 0) {
                ::close(descriptor);
            }
        }
    }

    /// Starts taking the connections, and those that have waited.
    void Open() {
        pauseAccepting();
        _budget = ConnectionBudget();
        _spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // A descriptor of its own, since Qt watches the port's.
        _watched = ::fcntl(static_cast<int>(socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (_watched < 0) {
            throw std::runtime_error("Can't watch the port: out of file descriptors");
        }
        _arrivals = std::make_unique<QSocketNotifier>(_watched, QSocketNotifier::Read);
        connect(_arrivals.get(), &QSocketNotifier::activated, this, [this] { TakeArrivals(); });
        TakeArrivals();
    }

private:
    void incomingConnection(qintptr descriptor) override { Admit(static_cast<int>(descriptor), {}); }

    void TakeArrivals() {
        for (;;) {
            sockaddr_storage address{};
            socklen_t length = sizeof(address);
            const int descriptor =
                ::accept4(_watched, reinterpret_cast<sockaddr*>(&address), &length, SOCK_CLOEXEC);
            if (descriptor >= 0) {
                Admit(descriptor, QHostAddress(reinterpret_cast<const sockaddr*>(&address)));
                continue;
            }
            switch (errno) {
            case EINTR:
            case ECONNABORTED:
            case EPROTO:
                continue;
            case EAGAIN:
#if EWOULDBLOCK != EAGAIN
            case EWOULDBLOCK:
#endif
                return;
            case EMFILE:
            case ENFILE:
            case ENOBUFS:
            case ENOMEM:
                if (MakeRoom({})) {
                    continue;
                }
                if (const auto turnedAway = TurnAwayWithSpare()) {
                    if (*turnedAway) {
                        continue;
                    }
                    return;
                }
                [[fallthrough]];
            default:
                // Once a second, rather than at every turn of the loop.
                _arrivals->setEnabled(false);
                _retry = _clock.After(
                    1s,
                    [this] {
                        _arrivals->setEnabled(true);
                        TakeArrivals();
                    },
                    TimeBase::Real);
                return;
            }
        }
    }

    void Admit(int descriptor, const QHostAddress& peer) {
        const auto isFull = [&](bool isAnyPeer) {
            std::erase_if(_connections, [](const auto& socket) {
                return !socket || socket->state() == QAbstractSocket::UnconnectedState;
            });
            if (isAnyPeer) {
                return std::ssize(_connections) >= _budget;
            }
            return std::ranges::count_if(_connections, [&](const auto& socket) {
                       return AddressOf(socket->peerAddress()) == AddressOf(peer);
                   }) >= _perAddress;
        };
        if ((isFull(false) && !MakeRoom(peer)) || (isFull(true) && !MakeRoom({}))) {
            TurnAway(descriptor);
            return;
        }
        auto* socket = new MeteredSocket(descriptor, _clock, this);
        _connections.emplace_back(socket);
        addPendingConnection(socket);
    }

    /// Closes the connection, from the peer or from any if none is given, that has owed a request the
    /// longest.
    bool MakeRoom(const QHostAddress& peer) {
        MeteredSocket* longest = nullptr;
        for (const auto& socket : _connections) {
            if (!socket || socket->state() == QAbstractSocket::UnconnectedState || !socket->AwaitedSince() ||
                (!peer.isNull() && AddressOf(socket->peerAddress()) != AddressOf(peer))) {
                continue;
            }
            if (!longest || *socket->AwaitedSince() < *longest->AwaitedSince()) {
                longest = socket;
            }
        }
        if (longest) {
            longest->abort();
        }
        return longest;
    }

    static void TurnAway(int descriptor) {
        static const QByteArray refusal =
            RawRefusal("503 Service Unavailable", "The backend has too many connections; try again shortly.");
        ::send(descriptor, refusal.constData(), refusal.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(descriptor, SHUT_WR);
        ::close(descriptor);
    }

    /// With no descriptor left, frees the one kept for this to turn one connection away. True if it did,
    /// false if none was waiting, none if it can't.
    std::optional<bool> TurnAwayWithSpare() {
        if (_spare < 0) {
            return {};
        }
        ::close(_spare);
        const int descriptor = ::accept4(_watched, nullptr, nullptr, SOCK_CLOEXEC);
        const int failure = errno;
        if (descriptor >= 0) {
            TurnAway(descriptor);
        }
        _spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            return true;
        }
        if (failure == EAGAIN || failure == EWOULDBLOCK) {
            return false;
        }
        return {};
    }

    Clock& _clock;
    const int _perAddress;
    qsizetype _budget = 0;
    int _watched = -1;
    int _spare = -1;
    std::unique_ptr<QSocketNotifier> _arrivals;
    std::vector<QPointer<MeteredSocket>> _connections;
    Timer _retry;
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
                    .Address = AddressOf(incoming.remoteAddress())};
    for (const QString& segment : incoming.url().path(QUrl::FullyEncoded).split('/', Qt::SkipEmptyParts)) {
        request.Segments.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    }
    return request;
}

} // namespace

class Listener::HttpServer : public QAbstractHttpServer {
public:
    HttpServer(Router& router, Clock& clock, Held& held) : _router(router), _clock(clock), _held(held) {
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
            const Response response = _router.Answer(Read(incoming));
            if (_held.Count > 0 && incoming.url().path(QUrl::FullyEncoded).startsWith(_held.PathPrefix)) {
                --_held.Count;
                _held.Answers.emplace_back(socket, RawAnswer(response));
            } else {
                Write(response, incoming, socket);
            }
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
        QHttpServerResponder responder = makeResponder(incoming, socket);
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.Status));
        responder.writeHeaders({{"Content-Type", "application/json"},
                                {"Content-Length", QByteArray::number(body.size())},
                                {"Date", DateNow()}});
        responder.writeBody(body);
    }

    /// The same as `Write` sends, for a later write of its own.
    QByteArray RawAnswer(const Response& response) const {
        const QByteArray body = ToText(response.Body).toUtf8();
        return "HTTP/1.1 " + QByteArray::number(response.Status) +
               " Held\r\nContent-Type: application/json\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nDate: " + DateNow() + "\r\n\r\n" + body;
    }

    QByteArray DateNow() const {
        const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(_clock.UtcNow()));
        return Format("{:%a, %d %b %Y %H:%M:%S} GMT", now).toUtf8();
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
    Held& _held;
    /// The upgrades that a gate let through and whose sockets are about to open, by peer.
    QMap<QString, Admission> _admitted;
};

Listener::Listener(Router& router, Clock& clock) : _router(router), _clock(clock) {}

Listener::~Listener() = default;

std::unique_ptr<QTcpServer> Listener::Reserve(const Options& options, Clock& clock) {
    RaiseFileLimit();
    auto acceptor = std::make_unique<Acceptor>(clock, options.ConnectionsPerAddress);
    if (!acceptor->listen(QHostAddress::LocalHost, options.Port)) {
        throw std::runtime_error(
            fmt::format("Can't listen on port {}: {}", options.Port, acceptor->errorString()));
    }
    return acceptor;
}

quint16 Listener::Listen(std::unique_ptr<QTcpServer> acceptor) {
    _server = std::make_unique<HttpServer>(_router, _clock, _held);
    auto& taker = static_cast<Acceptor&>(*acceptor);
    _server->bind(acceptor.release());
    taker.Open();
    return _server->serverPorts().front();
}

void Listener::Close() {
    _server.reset();
    _held.Answers.clear();
}

void Listener::Hold(const QString& pathPrefix, qsizetype count) {
    _held.PathPrefix = pathPrefix;
    _held.Count = count;
}

void Listener::ReleaseLatest() {
    if (!_held.Answers.empty()) {
        Send(_held.Answers.size() - 1);
    }
}

void Listener::ReleaseOldest() {
    if (!_held.Answers.empty()) {
        Send(0);
    }
}

void Listener::Release() {
    _held.Count = 0;
    while (!_held.Answers.empty()) {
        Send(0);
    }
}

void Listener::Send(std::size_t heldAnswer) {
    const auto [socket, answer] = std::move(_held.Answers.at(heldAnswer));
    _held.Answers.erase(_held.Answers.begin() + std::ptrdiff_t(heldAnswer));
    if (socket) {
        socket->write(answer);
    }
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
