/*
 * Turns the named JSON events of the bound connection into signals. Bind() routes them to
 * Dispatch(), which reads four kinds into records and passes the kinds listed in `UntypedEvents`
 * on as JSON. A body that doesn't fit its record is raised as ReceivedError instead.
 */
#include "online/client/socket/socket_rts_events.h"

#include "online/client/server/realtime_connection.h"

namespace Chess::Online {
namespace {

using Hub = SocketRtsEvents;

const std::map<QString, void (Hub::*)(const Json&)> UntypedEvents = {
    {"channel_presence_event", &Hub::ReceivedChannelPresence},
    {"matchmaker_matched", &Hub::ReceivedMatchmakerMatched},
    {"match_presence_event", &Hub::ReceivedMatchPresence},
    {"party", &Hub::ReceivedParty},
    {"party_close", &Hub::ReceivedPartyClose},
    {"party_data", &Hub::ReceivedPartyData},
    {"party_join_request", &Hub::ReceivedPartyJoinRequest},
    {"party_leader", &Hub::ReceivedPartyLeader},
    {"party_matchmaker_ticket", &Hub::ReceivedPartyMatchmakerTicket},
    {"party_presence_event", &Hub::ReceivedPartyPresence},
    {"stream_presence_event", &Hub::ReceivedStreamPresence},
    {"stream_data", &Hub::ReceivedStreamState},
};

} // namespace

void SocketRtsEvents::Bind(RealtimeConnection& connection) {
    // Binding the same connection twice also passes here, so its events don't arrive doubled. The
    // pointer is null if the previous connection has been destroyed.
    if (_socket) {
        _socket->disconnect(this);
    }
    _socket = &connection;
    connect(&connection, &RealtimeConnection::ReceivedError, this,
            [this](const std::exception_ptr& error) { CallAndReport([&] { emit ReceivedError(error); }); });
    connect(&connection, &RealtimeConnection::ReceivedEvent, this,
            [this](const QString& name, const Json& body) { CallAndReport([&] { Dispatch(name, body); }); });
}

void SocketRtsEvents::Unbind(RealtimeConnection& connection) {
    // An old attempt may fail after a newer connection was bound, and must not cut that one off.
    if (_socket == &connection) {
        connection.disconnect(this);
        _socket = nullptr;
    }
}

/// None for a malformed event, which is raised as an error instead.
template <class T>
std::optional<T> SocketRtsEvents::Read(const Json& body) {
    try {
        return body.get<T>();
    } catch (const Json::exception&) {
        emit ReceivedError(std::current_exception());
        return std::nullopt;
    }
}

void SocketRtsEvents::Dispatch(const QString& name, const Json& body) {
    // The record type is deduced from the signal's parameter, so naming the signal is enough to
    // choose how the body is read.
    const auto raise = [&]<class T>(void (Hub::*event)(const T&)) {
        if (const auto record = Read<T>(body)) {
            emit(this->*event)(*record);
        }
    };
    if (name == "match_data") {
        raise(&Hub::ReceivedMatchState);
    } else if (name == "channel_message") {
        raise(&Hub::ReceivedChannelMessage);
    } else if (name == "status_presence_event") {
        raise(&Hub::ReceivedStatusPresence);
    } else if (name == "notifications") {
        // A malformed list has already been raised as an error by Read(); the empty one then makes
        // the loop do nothing.
        const auto list = Read<NotificationList>(body).value_or(NotificationList());
        for (const auto& notification : list.Notifications) {
            CallAndReport([&] { emit ReceivedNotification(notification); });
        }
    } else if (const auto event = UntypedEvents.find(name); event != UntypedEvents.end()) {
        // A name found neither above nor in the map is ignored without an error.
        emit(this->*event->second)(body);
    }
}

} // namespace Chess::Online
