#include "platform/desktop/link_inbox.h"

#include "platform/data_folder.h"

#include <QCryptographicHash>
#include <QLocalSocket>

namespace Chess {

namespace {

constexpr int PatienceMs = 3000;
constexpr int MaxLinkBytes = 8192;

/// A digest, because a socket's path must be far shorter than a folder's may be.
QString SocketNameOf(const QString& dataDirectory) {
    const QByteArray path = QDir(dataDirectory).canonicalPath().toUtf8();
    return "chess-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
}

} // namespace

LinkInbox::LinkInbox(const DataFolder& folder) {
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        QLocalSocket* sender = _server.nextPendingConnection();
        sender->setReadBufferSize(MaxLinkBytes);
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] {
            if (sender->canReadLine()) {
                emit Received(QUrl::fromEncoded(sender->readLine().trimmed()));
            }
        });
    });

    // This game holds the folder, so a socket of that name was left by one that was killed.
    const QString name = SocketNameOf(folder.Path());
    QLocalServer::removeServer(name);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    _server.listen(name);
}

bool LinkInbox::HandOver(const QString& dataDirectory, const QUrl& link) {
    QLocalSocket socket;
    socket.connectToServer(SocketNameOf(dataDirectory));
    return socket.waitForConnected(PatienceMs) && socket.write(link.toEncoded() + '\n') > 0 &&
           socket.waitForBytesWritten(PatienceMs);
}

} // namespace Chess
