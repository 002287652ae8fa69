#pragma once

#include "online/client/config.h"
#include "online/client/transport/web_socket_adapter.h"

namespace Chess::Online {

/// The transport of the realtime socket, with the game server's own ping to notice a silent connection.
class SocketPingingAdapter : public WebSocketAdapter {
    Q_OBJECT

public:
    static constexpr int MaxMessageReadSize = 262'144;

    SocketPingingAdapter(const Config& config, Clock& clock);

    /// Switches the keep-alive, which gives the connection up after too many missed pongs in a row.
    /// It can be switched on only while connected.
    void SetPingEnabled(bool isEnabled);
    /// Whether a ping is answered in time. Callers that overlap share one ping.
    Task<bool> CheckConnection();
    /// Reports the connection as broken, and closes it.
    void GiveUp();

signals:
    void OnConnectionBroken();

private:
    /// Runs until the keep-alive is switched off, or the connection closes.
    Task<> KeepAlive(int generation);
    Task<bool> PingOnce();
    bool HandlePingCancelled(int generation);
    void CountMiss();
    Task<> SendPing(Duration timeout);
    Task<> SendProbe(Completion<bool> probe);
    void ResolveConnectionCheck(bool result);
    void FailConnectionCheck(Completion<bool> probe, const QString& reason);
    void OnMessage(const QString& text);

    const Config& _config;
    Clock& _clock;
    bool _isPingEnabled = false;
    /// Counts the switches off: a loop started before the latest one stops.
    int _pingGeneration = 0;
    int _failedCount = 0;
    Completion<bool> _pong;
    std::optional<Completion<bool>> _probe;
};

} // namespace Chess::Online
