#include "core/modules/main_thread_dispatcher_module.h"

#include "core/log/log.h"
#include "runtime/thread_queue.h"

namespace Chess {
namespace {

/// Awaiting a finished task resumes at once, so this is done before it returns.
Task<> CatchFinished(Task<> done, std::exception_ptr& caught) {
    try {
        co_await done;
    } catch (...) {
        caught = std::current_exception();
    }
}

} // namespace

MainThreadDispatcherModule::~MainThreadDispatcherModule() = default;

void MainThreadDispatcherModule::Init(Clock* runner) {
    if (!runner) {
        Log::Error("The runner is incorrect: queued work will not run", this);
        return;
    }
    const std::lock_guard lock(_lock);
    if (_wasInit) {
        return;
    }
    _runner = runner;
    _mainThread = ThreadQueue::Current();
    _wasInit = true;
    if (!_queuedActions.empty()) {
        _isPassDue = true;
        StartPasses();
    }
}

void MainThreadDispatcherModule::ResetModuleInEditor() {
    Log::Info("Resetting MainThreadDispatcherModule");
    const std::lock_guard lock(_lock);
    _wasInit = false;
    _isPassDue = false;
    _queuedActions.clear();
    _runner = nullptr;
    _frames.Stop();
}

void MainThreadDispatcherModule::StartRoutine(Task<> running) {
    if (!running.isReady()) {
        Forget(std::move(running));
        return;
    }
    std::exception_ptr failure;
    (void)CatchFinished(std::move(running), failure);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void MainThreadDispatcherModule::Queue(std::function<void()> action) {
    std::shared_ptr<ThreadQueue> wakeUp;
    {
        const std::lock_guard lock(_lock);
        _queuedActions.push_back(std::move(action));
        if (_wasInit && !std::exchange(_isPassDue, true)) {
            wakeUp = _mainThread;
        }
    }
    // Posted even from the main thread, since only there may the runner's timers be touched.
    if (wakeUp) {
        wakeUp->Post([this, alive = std::weak_ptr(_alive)] {
            if (!alive.expired()) {
                StartPasses();
            }
        });
    }
}

void MainThreadDispatcherModule::StartPasses() {
    if (_runner && !_frames.IsActive()) {
        _frames = _runner->EveryFrame([this] { RunTasksOnMainThread(); });
    }
}

void MainThreadDispatcherModule::RunTasksOnMainThread() {
    const std::lock_guard lock(_lock);
    try {
        // Work queued meanwhile on this thread runs in this same pass.
        while (!_queuedActions.empty()) {
            const auto action = std::move(_queuedActions.front());
            _queuedActions.pop_front();
            action();
        }
    } catch (...) {
        // A failure ends the pass; what is still queued runs at the next frame, so that one bad item
        // neither loses the others nor runs them in a frame that has already seen an error.
        Log::Error(Describe(std::current_exception()), this);
        return;
    }
    _isPassDue = false;
    _frames.Stop();
}

} // namespace Chess
