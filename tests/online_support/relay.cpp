#include "online_support/relay.h"

#include <QTcpSocket>
#include <QtEndian>

namespace Chess::Testing {
namespace {

// The framing of a WebSocket.
constexpr quint8 FinalTextFrame = 0x81;
constexpr quint8 LengthBits = 0x7f;
constexpr quint8 TwoByteLength = 126;
constexpr quint8 EightByteLength = 127;
constexpr qsizetype MaskSize = 4;

template <class T>
QByteArray BigEndian(T value) {
    QByteArray bytes(sizeof(T), 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray TextFrame(const QByteArray& text) {
    const QByteArray length = text.size() < TwoByteLength ? BigEndian<quint8>(text.size())
                              : text.size() <= 0xffff
                                  ? BigEndian(TwoByteLength) + BigEndian<quint16>(text.size())
                                  : BigEndian(EightByteLength) + BigEndian<quint64>(text.size());
    return BigEndian(FinalTextFrame) + length + text;
}

void Write(QTcpSocket& phone, const CannedReply& reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.Status) + " Canned\r\n";
    for (const auto& [name, value] : reply.Headers.asKeyValueRange()) {
        head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\n\r\n";
    phone.write(head + (reply.IsCutShort ? reply.Body.left(reply.Body.size() / 2) : reply.Body));
    if (reply.IsCutShort) {
        phone.disconnectFromHost();
    }
}

} // namespace

struct Relay::Link {
    std::unique_ptr<QTcpSocket> Phone;
    QTcpSocket Server;
    bool IsWebSocket = false;
    QByteArray Unparsed;
    QByteArray ForServer;

    ~Link() {
        Phone->disconnect();
        Server.disconnect();
    }
};

Relay::Relay(QUrl server) : _server(std::move(server)) {
    QObject::connect(&_listener, &QTcpServer::newConnection, [this] { Accept(); });
    Restore();
}

Relay::~Relay() = default;

QUrl Relay::Url() const {
    QUrl url = _server;
    url.setPort(_port);
    return url;
}

void Relay::Cut() {
    _listener.close();
    DropConnections();
}

void Relay::Restore() {
    if (!_listener.isListening() && !_listener.listen(QHostAddress::LocalHost, _port)) {
        throw std::runtime_error("The relay can't listen: " + _listener.errorString().toStdString());
    }
    _port = _listener.serverPort();
    _isFrozen = false;
    for (Link& link : _links) {
        Flush(link);
    }
}

void Relay::DropConnections() {
    _links.clear();
}

void Relay::Answer(const QString& text, CannedReply reply, int times) {
    _answers.insert(_answers.end(), times, {text, reply});
}

void Relay::Inject(const QByteArray& text) {
    for (Link& link : _links) {
        if (link.IsWebSocket && link.Phone->state() == QAbstractSocket::ConnectedState) {
            link.Phone->write(TextFrame(text));
        }
    }
}

int Relay::Count(const QString& text) const {
    return std::ranges::count_if(Requests,
                                 [&](const auto& request) { return request.Line().contains(text); });
}

void Relay::Accept() {
    while (QTcpSocket* phone = _listener.nextPendingConnection()) {
        Link& link = _links.emplace_back();
        link.Phone.reset(phone);
        const auto flush = [this, &link] { Flush(link); };
        QObject::connect(phone, &QTcpSocket::readyRead, [this, &link] { ReadFromPhone(link); });
        QObject::connect(phone, &QTcpSocket::disconnected, &link.Server, flush, Qt::QueuedConnection);
        QObject::connect(&link.Server, &QTcpSocket::readyRead, flush);
        QObject::connect(&link.Server, &QTcpSocket::stateChanged, &link.Server, flush, Qt::QueuedConnection);
        link.Server.connectToHost(_server.host(), _server.port());
    }
}

void Relay::ReadFromPhone(Link& link) {
    link.Unparsed += link.Phone->readAll();
    while (link.IsWebSocket ? TakeFrame(link) : TakeRequest(link)) {
    }
    Flush(link);
}

bool Relay::TakeRequest(Link& link) {
    static const QByteArray headEnd = "\r\n\r\n";
    const qsizetype headSize = link.Unparsed.indexOf(headEnd);
    if (headSize < 0) {
        return false;
    }
    const QStringList lines = QString(link.Unparsed.left(headSize)).split("\r\n");
    RelayedRequest request{lines[0].section(' ', 0, 0), lines[0].section(' ', 1, 1)};
    for (const QString& line : lines.sliced(1)) {
        request.Headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();
    }
    const qsizetype bodySize = request.Headers.value("content-length").toInt();
    const qsizetype size = headSize + headEnd.size() + bodySize;
    if (link.Unparsed.size() < size) {
        return false;
    }
    request.Body = link.Unparsed.mid(size - bodySize, bodySize);
    Requests.push_back(request);

    const auto answer = std::ranges::find_if(
        _answers, [&](const auto& entry) { return request.Line().contains(entry.first); });
    if (answer != _answers.end()) {
        Write(*link.Phone, answer->second);
        _answers.erase(answer);
    } else {
        link.ForServer += link.Unparsed.left(size);
        link.IsWebSocket = request.Headers.contains("sec-websocket-key");
    }
    link.Unparsed.remove(0, size);
    return true;
}

bool Relay::TakeFrame(Link& link) {
    const QByteArray& bytes = link.Unparsed;
    if (bytes.size() < 2) {
        return false;
    }
    const quint8 shortLength = bytes[1] & LengthBits;
    const qsizetype lengthSize = shortLength == TwoByteLength ? 2 : shortLength == EightByteLength ? 8 : 0;
    const qsizetype maskAt = 2 + lengthSize;
    const qsizetype length =
        lengthSize ? bytes.mid(2, lengthSize).toHex().toLongLong(nullptr, 16) : shortLength;
    const qsizetype size = maskAt + MaskSize + length;
    if (bytes.size() < size) {
        return false;
    }
    if (static_cast<quint8>(bytes[0]) == FinalTextFrame) {
        QByteArray text = bytes.mid(maskAt + MaskSize, length);
        for (qsizetype i = 0; i < length; ++i) {
            text[i] ^= bytes[maskAt + i % MaskSize];
        }
        Frames << text;
    }
    link.ForServer += bytes.left(size);
    link.Unparsed.remove(0, size);
    return true;
}

void Relay::Flush(Link& link) const {
    if (_isFrozen) {
        return;
    }
    const bool isPhoneThere = link.Phone->state() == QAbstractSocket::ConnectedState;
    if (isPhoneThere && link.Server.bytesAvailable() > 0) {
        link.Phone->write(link.Server.readAll());
    }
    if (link.Server.state() == QAbstractSocket::ConnectedState) {
        link.Server.write(std::exchange(link.ForServer, {}));
        if (!isPhoneThere) {
            link.Server.disconnectFromHost();
        }
    } else if (link.Server.state() == QAbstractSocket::UnconnectedState) {
        link.Phone->disconnectFromHost();
    }
}

} // namespace Chess::Testing
