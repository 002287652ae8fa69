/*
 * Ties each of the five connection signals of one object to the same signal of another, so that
 * listeners can subscribe to either of them.
 */
#include "online/client/socket/connection_events.h"

namespace Chess::Online {

void ConnectionEvents::RepeatEventsOf(const ConnectionEvents& source) {
    const auto repeat = [&](auto event) { connect(&source, event, this, event); };
    repeat(&ConnectionEvents::OnConnected);
    repeat(&ConnectionEvents::OnDisconnectedExpectedly);
    repeat(&ConnectionEvents::OnDisconnectedUnexpectedly);
    repeat(&ConnectionEvents::OnConnectionFailed);
    repeat(&ConnectionEvents::OnConnectionFailedPermanently);
}

} // namespace Chess::Online
