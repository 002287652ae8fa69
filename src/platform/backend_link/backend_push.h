#pragma once

#include "platform/backend_link/backend_link.h"
#include "platform/backend_link/event_stream.h"
#include "platform/push_messaging.h"

namespace Chess {

/// Push messages from the backend. The token is a secret that this device makes up once; it listens from
/// the moment the token is first asked for.
class BackendPush : public PushMessaging, public LifetimeOwner {
public:
    BackendPush(BackendLink& link, Clock& clock) : _link(link), _clock(clock) {}

    Task<QString> GetTokenAsync() override;

private:
    QString StoredOrNewToken() const;

    BackendLink& _link;
    Clock& _clock;
    QString _token;
    std::optional<EventStream> _messages;
};

} // namespace Chess
