#pragma once

#include "core/modules/module.h"
#include "runtime/clock.h"

#include <concepts>
#include <deque>
#include <functional>
#include <mutex>

namespace Chess {

class ThreadQueue;

/// Lets any thread hand work to the main thread: what is queued runs at the runner's next frame, in the
/// order it was queued.
///
///     dispatcher.Enqueue([score] { ShowScore(score); });
///     dispatcher.Enqueue([this] { return Refresh(); });
///
/// A routine, a function that returns a task, is started at that frame and runs on from there by itself.
class MainThreadDispatcherModule : public Modules::Module {
public:
    MainThreadDispatcherModule() = default;
    ~MainThreadDispatcherModule() override;

    using Module::Init;
    /// Binds the runner, the clock whose frames drive the run, and starts draining the queue. Only on the
    /// main thread; once bound, a later call does nothing. Without a runner, queued work keeps waiting.
    void Init(Clock* runner);

    /// Queues a plain action or a routine, from any thread.
    template <std::invocable Work>
    void Enqueue(Work work) {
        if constexpr (std::is_same_v<std::invoke_result_t<Work>, Task<>>) {
            Queue([routine = std::move(work)] { StartRoutine(routine()); });
        } else {
            Queue(std::move(work));
        }
    }

    /// Forgets the runner and drops whatever is queued. Only on the main thread.
    void ResetModuleInEditor() override;

private:
    /// Raises at once what the routine raised before its first suspension; the rest it reports by itself.
    static void StartRoutine(Task<> running);

    void Queue(std::function<void()> action);
    /// Ticks every frame until a pass finds nothing more to do, so that an idle game still sleeps.
    void StartPasses();
    void RunTasksOnMainThread();

    /// Re-entrant, since work run by a pass may queue more.
    std::recursive_mutex _lock;
    std::deque<std::function<void()>> _queuedActions;
    bool _wasInit = false;
    /// Whether a pass is coming, so that a burst of work wakes the main thread once.
    bool _isPassDue = false;
    std::shared_ptr<ThreadQueue> _mainThread;

    // Main thread only.
    Clock* _runner = nullptr;
    Timer _frames;
    /// Lets a wake-up posted to the main thread tell that this object is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Chess
