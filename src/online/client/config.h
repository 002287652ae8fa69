#pragma once

#include <QUrl>

namespace Chess::Online {

/// The connection settings. `Service::Initialize` fills them once; later remote changes don't reach them.
struct Config {
    int socketConnectionTimeoutSec = 0;
    int socketSendTimeoutSec = 0;
    int socketPingIntervalSec = 0;
    int socketMaxPingFails = 0;
    int socketPingSendTimeoutMs = 0;
    int socketPongReceiveTimeoutMs = 0;
    int socketMaxReconnectRetries = 0;
    int socketReconnectIntervalSec = 0;
    int socketCheckConnectionPingSendTimeoutMs = 0;
    int socketCheckConnectionPongReceiveTimeoutMs = 0;
    int socketBackgroundDisconnectDelayMs = 0;
    int onlineRequestTimeoutMs = 0;
    int onlineRequestRetries = 0;
    int onlineRequestWaitUntilConnectedMs = 0;
    QString nakamaServerHost;
    int nakamaServerPort = 443;
    /// "https", or "http" for a server on this computer.
    QString nakamaServerScheme = "https";

    QUrl ServerUrl() const {
        QUrl url;
        url.setScheme(nakamaServerScheme);
        url.setHost(nakamaServerHost);
        url.setPort(nakamaServerPort);
        return url;
    }
};

} // namespace Chess::Online
