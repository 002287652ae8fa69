#pragma once

#include "runtime/task.h"

namespace Chess {

class AsyncTaskUtils;
class RemoteConfigSource;

/// Whether the hosted services can be used on this device.
class FirebaseConnection : public LifetimeOwner {
public:
    FirebaseConnection(RemoteConfigSource& source, AsyncTaskUtils& tasks) : _source(source), _tasks(tasks) {}

    /// A check that fails is logged and answers false; the next call tries again.
    Task<bool> CheckConnectionAsync();
    bool IsConnected() const { return _isConnected; }
    void Disconnect() { _isConnected = false; }

private:
    Task<bool> Check();

    RemoteConfigSource& _source;
    AsyncTaskUtils& _tasks;
    bool _isConnected = false;
};

} // namespace Chess
