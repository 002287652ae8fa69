#include "backend/identity/sign_in.h"
#include "backend_support/test_backend.h"

#include <QTcpSocket>

#include <deque>
#include <ranges>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Chess::Backend {
namespace {

using namespace Testing;

QByteArray Upgrade(const QString& target);

/// A bare connection to the backend, that writes and reads bytes as a misbehaving peer would.
struct RawConnection {
    /// From the given address of this computer, if one is given.
    explicit RawConnection(const BackendThread& backend, const QHostAddress& from = {}) {
        if (!from.isNull()) {
            Socket.bind(from);
        }
        Socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.Url().port()));
        EXPECT_TRUE(RunUntil([&] { return Socket.state() == QAbstractSocket::ConnectedState; }));
    }

    bool IsClosed() const { return Socket.state() == QAbstractSocket::UnconnectedState; }
    /// Opens a socket that tells of changes to the remote configuration, which needs no token.
    void OpenSocket() {
        Socket.write(Upgrade("/config/updates"));
        ASSERT_TRUE(RunUntil([&] { return Socket.bytesAvailable() > 0; }));
        ASSERT_TRUE(Socket.readAll().startsWith("HTTP/1.1 101"));
    }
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

constexpr auto WholeRequest = "GET /config HTTP/1.1\r\nHost: localhost\r\n\r\n";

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
    peer.OpenSocket();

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

TEST(ListenerTest, AConnectionThatOwesAWholeRequestForTenSecondsIsClosed) {
    TestBackend server;
    RawConnection silent(server);
    RawConnection slow(server);
    slow.Socket.write("GET /config HTTP/1.1\r\n");
    RawConnection upgraded(server);
    upgraded.OpenSocket();
    RawConnection served(server);
    server.Advance(5s);
    served.Socket.write(WholeRequest);
    ASSERT_TRUE(RunUntil([&] { return served.Socket.readAll().startsWith("HTTP/1.1 200"); }));

    slow.Socket.write("Host: localhost\r\n");
    server.Advance(5s);
    EXPECT_TRUE(RunUntil([&] { return silent.IsClosed() && slow.IsClosed(); }));
    // From its last request on, the next one has the same time.
    EXPECT_FALSE(served.IsClosed());
    server.Advance(5s);
    EXPECT_TRUE(RunUntil([&] { return served.IsClosed(); }));
    EXPECT_FALSE(upgraded.IsClosed());
}

TEST(ListenerTest, EveryAddressOfLoopbackCountsAsThisComputerForTheRates) {
    TestBackend server;
    const auto newIdentity = [&](const char* from) {
        RawConnection peer(server, QHostAddress(from));
        peer.Socket.write(
            "POST /identity/anonymous HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n");
        QByteArray head;
        EXPECT_TRUE(RunUntil([&] {
            head += peer.Socket.readAll();
            return head.contains("\r\n\r\n");
        }));
        return head.startsWith("HTTP/1.1 200");
    };
    int granted = 0;
    while (granted < 100 && newIdentity("127.0.0.1")) {
        ++granted;
    }
    EXPECT_EQ(granted, SignIn::NewIdentitiesAtOnce);
    // Any process here may send from any of them.
    for (const char* other : {"127.0.0.2", "127.1.2.3"}) {
        EXPECT_FALSE(newIdentity(other)) << other;
    }
}

TEST(ListenerTest, StartingRaisesTheLimitOnOpenFilesToTheHardOne) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max == RLIM_INFINITY || original.rlim_max < 512) {
        GTEST_SKIP() << "No finite hard limit above the one this test sets.";
    }
    rlimit lowered = original;
    lowered.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const TestBackend server;
    rlimit raised{};
    getrlimit(RLIMIT_NOFILE, &raised);
    setrlimit(RLIMIT_NOFILE, &original);
    EXPECT_EQ(raised.rlim_cur, original.rlim_max);
}

TEST(ListenerTest, PastItsCapAnAddressLosesTheConnectionThatHasWaitedLongestOrIsRefused) {
    const QTemporaryDir folder;
    const BackendThread backend({.DataDirectory = folder.path(),
                                 .ServerKey = "key",
                                 .ConnectionsPerAddress = 3,
                                 .Seed = 1,
                                 .IsClockManual = true});
    BackendCaller caller(backend, "key");
    RawConnection idle(backend);
    std::deque<RawConnection> sockets;
    for (int i = 0; i < 2; ++i) {
        sockets.emplace_back(backend).OpenSocket();
    }
    EXPECT_EQ(caller.Call("GET", "/config").Status, 200);
    EXPECT_TRUE(RunUntil([&] { return idle.IsClosed(); }));
    // The caller's connection, idle now, makes room for a socket in turn.
    sockets.emplace_back(backend).OpenSocket();

    RawConnection refused(backend);
    EXPECT_TRUE(refused.ReadToEnd().startsWith("HTTP/1.1 503"));
    // Every address of loopback is this one computer.
    RawConnection fromAnother(backend, QHostAddress("127.0.0.2"));
    EXPECT_TRUE(fromAnother.ReadToEnd().startsWith("HTTP/1.1 503"));
    EXPECT_NE(caller.Call("GET", "/config").Status, 200);
    sockets.front().Socket.abort();
    EXPECT_TRUE(RunUntil([&] { return caller.Call("GET", "/config").Status == 200; }));
    for (const RawConnection& socket : sockets | std::views::drop(1)) {
        EXPECT_FALSE(socket.IsClosed());
    }
}

/// Leaves the process no descriptor past the next one, for as long as it lives.
struct ScarceDescriptors {
    ScarceDescriptors() {
        getrlimit(RLIMIT_NOFILE, &Original);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit scarce = Original;
        scarce.rlim_cur = lowestFree + 1;
        setrlimit(RLIMIT_NOFILE, &scarce);
    }
    ~ScarceDescriptors() { setrlimit(RLIMIT_NOFILE, &Original); }

    rlimit Original{};
};

TEST(ListenerTest, AConnectionThatFindsNoDescriptorLeftIsRefusedAndTheBackendGoesOn) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    // The undefined-behaviour checker opens a pipe to read a type it meets for the first time, and with no
    // descriptor left it takes sound code for a fault and stops. The release build runs this test.
    GTEST_SKIP() << "The sanitizers need descriptors of their own.";
#endif
    TestBackend server;
    server.WaitUntilServing();
    {
        const ScarceDescriptors scarce;
        // The peer's end takes the last descriptor; the backend has none for its own.
        RawConnection peer(server);
        peer.Socket.write(WholeRequest);
        EXPECT_TRUE(peer.ReadToEnd().startsWith("HTTP/1.1 503"));
    }
    EXPECT_EQ(server.Call("GET", "/config").Status, 200);
}

} // namespace
} // namespace Chess::Backend
