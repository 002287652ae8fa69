#include "core/config/firebase_connection.h"

#include "core/tasks/async_task_utils.h"
#include "platform/remote_config_source.h"

namespace Chess {

Task<bool> FirebaseConnection::CheckConnectionAsync() {
    if (_isConnected) {
        return CompletedTask(true);
    }
    return _tasks.CreateOrAwait<bool>("check-dependencies", [this](std::stop_token) { return Check(); });
}

Task<bool> FirebaseConnection::Check() {
    try {
        _isConnected = co_await _source.CheckDependenciesAsync();
    } catch (const std::exception& error) {
        // Answered as not connected: start-up waits for this, and must go on with the defaults.
        Log::Error(Format("Dependency check has failed: {}", error.what()), this, Log::Breadcrumb);
    }
    co_return _isConnected;
}

} // namespace Chess
