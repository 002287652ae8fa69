#include "backend/backend_thread.h"

#include "backend/server.h"
#include "runtime/format.h"

#include <QSemaphore>

namespace Chess::Backend {
namespace {

std::unique_ptr<Clock> MakeClock(const Options& options) {
    auto clock = std::make_unique<Clock>();
    const UtcTime start = options.StartTime.value_or(clock->UtcNow());
    if (options.IsClockManual) {
        return std::make_unique<Clock>(start);
    }
    clock->SetUtcNow(start);
    return clock;
}

} // namespace

BackendThread::BackendThread(Options options) : _options(std::move(options)) {
    _thread.setObjectName("backend");
    _inbox.moveToThread(&_thread);
    _thread.start();
    try {
        OnThread([this] { _clock = MakeClock(_options); });
        Start();
    } catch (...) {
        EndThread();
        throw;
    }
}

BackendThread::~BackendThread() {
    EndThread();
}

QUrl BackendThread::Url() const {
    return Format("http://127.0.0.1:{}", _options.Port);
}

void BackendThread::Stop() {
    OnThread([this] { _server.reset(); });
}

// The caller waits only for the port. The parts are made in the same turn of the thread, so that no
// connection is looked at before the backend can answer it.
void BackendThread::Start() {
    QSemaphore portTaken;
    std::exception_ptr error;
    QMetaObject::invokeMethod(&_inbox, [this, &portTaken, &error] {
        try {
            if (!_server) {
                _server = std::make_unique<Server>(_options, *_clock);
                _options.Port = _server->Port();
            }
        } catch (...) {
            error = std::current_exception();
        }
        const bool isTaken = !error;
        // From here on, the caller and what it lent are gone.
        portTaken.release();
        if (isTaken) {
            Open();
        }
    });
    portTaken.acquire();
    if (error) {
        std::rethrow_exception(error);
    }
}

void BackendThread::Open() {
    try {
        _server->Open();
    } catch (const std::exception& failure) {
        qCritical().noquote() << "The backend can't start:" << failure.what();
        _openingError = std::current_exception();
        // A refused connection tells the game at once that there is no backend, where one left waiting would
        // hang.
        _server.reset();
    }
}

void BackendThread::Advance(Duration duration) {
    OnThread([&] { _clock->Advance(duration); });
}

void BackendThread::AdvanceTo(UtcTime time) {
    OnThread([&] {
        _clock->Advance(std::max(time - _clock->UtcNow(), 0ms));
        _clock->SetUtcNow(time);
    });
}

void BackendThread::Run(const std::function<void(Services&)>& action) {
    OnThread([&] {
        if (!_server) {
            throw std::logic_error("The backend is stopped");
        }
        action(_server->Parts());
    });
}

void BackendThread::OnThread(const std::function<void()>& action) {
    std::exception_ptr error;
    const auto attempt = [&] {
        try {
            if (_openingError) {
                std::rethrow_exception(std::exchange(_openingError, {}));
            }
            action();
        } catch (...) {
            error = std::current_exception();
        }
    };
    QMetaObject::invokeMethod(&_inbox, attempt, Qt::BlockingQueuedConnection);
    if (error) {
        std::rethrow_exception(error);
    }
}

void BackendThread::EndThread() {
    QMetaObject::invokeMethod(
        &_inbox,
        [this] {
            _server.reset();
            _clock.reset();
        },
        Qt::BlockingQueuedConnection);
    _thread.quit();
    _thread.wait();
}

} // namespace Chess::Backend
