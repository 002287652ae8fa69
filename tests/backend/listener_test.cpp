#include "backend_support/test_backend.h"

#include <QTcpSocket>

namespace Chess::Backend {
namespace {

using namespace Testing;

/// A bare connection to the backend, that writes and reads bytes as a misbehaving peer would.
struct RawConnection {
    explicit RawConnection(const BackendThread& backend) {
        Socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.Url().port()));
        EXPECT_TRUE(RunUntil([&] { return Socket.state() == QAbstractSocket::ConnectedState; }));
    }

    bool IsClosed() const { return Socket.state() == QAbstractSocket::UnconnectedState; }
    /// All that arrives until the backend closes the connection.
    QByteArray ReadToEnd() {
        QByteArray received;
        EXPECT_TRUE(RunUntil([&] {
            received += Socket.readAll();
            return IsClosed();
        }));
        return received + Socket.readAll();
    }

    QTcpSocket Socket;
};

QByteArray Upgrade(const QString& target) {
    return "GET " + target.toUtf8() +
           " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

/// A masked frame from a client, as a socket sends it.
QByteArray ClientFrame(quint8 opcode, const QByteArray& payload) {
    QByteArray frame{1, char(0x80 | opcode)};
    frame += char(0x80 | payload.size());
    const QByteArray mask = "\x01\x02\x03\x04";
    frame += mask;
    for (qsizetype i = 0; i < payload.size(); ++i) {
        frame += char(payload[i] ^ mask[i % 4]);
    }
    return frame;
}

TEST(ListenerTest, ARefusedUpgradeEndsTheConnectionWithTheRefusal) {
    TestBackend server;
    for (const QString target : {"/ws?token=forged", "/ws", "/push"}) {
        RawConnection peer(server);
        peer.Socket.write(Upgrade(target) + ClientFrame(0x1, R"({"cid":"1","ping":{}})"));
        const QByteArray received = peer.ReadToEnd();
        EXPECT_TRUE(received.startsWith("HTTP/1.1 401") || received.startsWith("HTTP/1.1 400"))
            << received.toStdString();
        EXPECT_EQ(received.count("HTTP/1.1"), 1) << received.toStdString();
    }
}

TEST(ListenerTest, APeerThatSendsPingsAndReadsNoAnswerIsDropped) {
    TestBackend server;
    RawConnection peer(server);
    peer.Socket.write(Upgrade("/config/updates"));
    ASSERT_TRUE(RunUntil([&] { return peer.Socket.bytesAvailable() > 0; }));
    ASSERT_TRUE(peer.Socket.readAll().startsWith("HTTP/1.1 101"));

    // Written a little at a time, so that only the backend could hold it all.
    peer.Socket.setReadBufferSize(1024);
    const QByteArray pings = ClientFrame(0x9, QByteArray(125, 'p')).repeated(8000);
    qint64 sent = 0;
    constexpr qint64 Enough = 256 * 1024 * 1024;
    EXPECT_TRUE(RunUntil([&] {
        if (peer.Socket.bytesToWrite() < pings.size() && sent < Enough) {
            sent += peer.Socket.write(pings);
        }
        return peer.IsClosed();
    }));
    EXPECT_LT(sent, Enough / 4);
    EXPECT_EQ(server.Call("GET", "/config").Status, 200);
}

} // namespace
} // namespace Chess::Backend
