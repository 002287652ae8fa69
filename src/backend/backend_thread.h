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
    /// Starts serving, and returns once the port is taken: connections wait while the backend makes its
    /// parts.
    explicit BackendThread(Options options);
    ~BackendThread();

    /// Such as `http://127.0.0.1:8470`. It stays the same across `Stop` and `Start`.
    QUrl Url() const;

    /// Drops every connection and all that is held in memory, as a shutdown would. The clock goes on.
    void Stop();
    /// As the constructor. A backend that fails to make its parts closes the port, and the next operation
    /// raises that error.
    void Start();
    /// Returns once the backend serves, and raises the error of one that could not start.
    void WaitUntilServing() {
        OnThread([] {});
    }

    /// Skips the backend's clock ahead.
    void Advance(Duration duration);
    /// Skips to a wall time. For an earlier one, only the date is set back.
    void AdvanceTo(UtcTime time);
    /// Lets a test reach into the running backend.
    void Run(const std::function<void(Services&)>& action);

private:
    void OnThread(const std::function<void()>& action);
    void Open();
    void EndThread();

    Options _options;
    QThread _thread;
    QObject _inbox;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Server> _server;
    /// Why the last start failed once the port was taken. Only the backend's thread touches it.
    std::exception_ptr _openingError;
};

} // namespace Chess::Backend
