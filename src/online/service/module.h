#pragma once

#include "runtime/lifetime.h"
#include "runtime/services.h"

namespace Chess::Online {

class Service;

/// Declares `Service`, its three clients, `AccountLink` and `Module`.
void RegisterOnline(Services& services);

/// Keeps the game trying: when the socket has used up its reconnects, it starts a new round.
class Module : public LifetimeOwner {
public:
    explicit Module(Service& service) : _service(service) {}

    /// Call after `Service::Initialize`.
    void Initialize();
    bool IsConnected() const;

private:
    Service& _service;
};

} // namespace Chess::Online
