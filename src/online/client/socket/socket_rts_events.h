#pragma once

#include "online/protocol/socket_records.h"

#include <QObject>
#include <QPointer>

namespace Chess::Online {

class RealtimeConnection;

/// The game server's realtime events. It outlives the connections, so a listener subscribes only once.
/// Events that the game has no use for yet carry their JSON as it came.
class SocketRtsEvents : public QObject {
    Q_OBJECT

public:
    /// Listens to this connection instead of the previous one.
    void Bind(RealtimeConnection& connection);
    /// Does nothing unless this is the bound connection.
    void Unbind(RealtimeConnection& connection);

signals:
    void ReceivedChannelMessage(const Chess::Online::ChannelMessage& message);
    void ReceivedChannelPresence(const Chess::Json& event);
    void ReceivedError(const std::exception_ptr& error);
    void ReceivedMatchmakerMatched(const Chess::Json& event);
    void ReceivedMatchState(const Chess::Online::MatchState& state);
    void ReceivedMatchPresence(const Chess::Json& event);
    void ReceivedNotification(const Chess::Online::ServerNotification& notification);
    void ReceivedParty(const Chess::Json& event);
    void ReceivedPartyClose(const Chess::Json& event);
    void ReceivedPartyData(const Chess::Json& event);
    void ReceivedPartyJoinRequest(const Chess::Json& event);
    void ReceivedPartyLeader(const Chess::Json& event);
    void ReceivedPartyMatchmakerTicket(const Chess::Json& event);
    void ReceivedPartyPresence(const Chess::Json& event);
    void ReceivedStatusPresence(const Chess::Online::StatusPresenceEvent& event);
    void ReceivedStreamPresence(const Chess::Json& event);
    void ReceivedStreamState(const Chess::Json& event);

private:
    void Dispatch(const QString& name, const Json& body);
    template <class T>
    std::optional<T> Read(const Json& body);

    QPointer<QObject> _socket;
};

} // namespace Chess::Online
