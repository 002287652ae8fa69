#pragma once

#include "backend/options.h"
#include "runtime/services.h"

#include <QThread>
#include <QUrl>

namespace Chess::Backend {

class Server;

/// Runs the backend on a thread of its own. Every operation returns once that thread has carried it out,
/// and raises its error.
class BackendThread {
public:
    /// Starts serving.
    explicit BackendThread(Options options);
    ~BackendThread();

    /// Such as `http://127.0.0.1:8470`. It stays the same across `Stop` and `Start`.
    QUrl Url() const;

    /// Drops every connection and all that is held in memory, as a shutdown would. The clock goes on.
    void Stop();
    void Start();

    /// Skips the backend's clock ahead.
    void Advance(Duration duration);
    /// Skips to a wall time. For an earlier one, only the date is set back.
    void AdvanceTo(UtcTime time);
    /// Lets a test reach into the running backend.
    void Run(const std::function<void(Services&)>& action);

private:
    void OnThread(const std::function<void()>& action);
    void EndThread();

    Options _options;
    QThread _thread;
    QObject _inbox;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Server> _server;
};

} // namespace Chess::Backend
