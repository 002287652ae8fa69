/*
 * Holds a web socket open and turns its text messages into Received. Every fall to the unconnected
 * state, whether a lost connection or a failed attempt, leads to OnClosed, which plans the next
 * Open.
 */
#include "platform/backend_link/event_stream.h"

namespace Chess {
namespace {

constexpr quint64 MaxEventBytes = 4 * 1024 * 1024;

} // namespace

EventStream::EventStream(QNetworkRequest request, Clock& clock)
    : _request(std::move(request)), _clock(clock) {
    _socket.setMaxAllowedIncomingMessageSize(MaxEventBytes);
    connect(&_socket, &QWebSocket::connected, this, [this] { _isBroken = false; });
    connect(&_socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState) {
            OnClosed();
        }
    });
    connect(&_socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        // Text that isn't a JSON object is dropped without a signal.
        if (const std::optional<Json> event = TryParseJson(text.toUtf8()); event && event->is_object()) {
            CallAndReport([&] { emit Received(*event); });
        }
    });
    Open();
}

EventStream::~EventStream() {
    // The socket member is destroyed after this body and may still change state then, which would
    // call OnClosed on a half-destroyed object.
    _socket.disconnect(this);
}

void EventStream::Open() {
    _socket.open(_request);
}

void EventStream::OnClosed() {
    _reopening = _clock.After(ReopenDelay, [this] { Open(); }, TimeBase::Real);
    // The flag stays set until a connection succeeds, so three failed attempts in a row raise
    // Broke once.
    if (!std::exchange(_isBroken, true)) {
        CallAndReport([this] { emit Broke(); });
    }
}

} // namespace Chess
