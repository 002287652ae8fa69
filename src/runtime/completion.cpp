/*
 * Settles a completion once and wakes its waiters. The first success, failure or cancellation sets
 * the done flag and takes the waiter list; later ones change nothing. A wait parks its coroutine
 * in that list, and once awake throws if its token stopped or an error was stored.
 */
#include "runtime/completion.h"

#include "runtime/thread_queue.h"

namespace Chess::Detail {

/// One suspended coroutine, which whoever comes first resumes: the result or the token.
struct CompletionState::Waiter {
    std::coroutine_handle<> Handle;

    void Resume() {
        // Cleared before resuming, so when a result and a stop both reach this waiter, the second
        // finds null.
        if (const auto handle = std::exchange(Handle, nullptr)) {
            handle.resume();
        }
    }

    struct Suspension : std::suspend_always {
        Waiter* Target;
        void await_suspend(std::coroutine_handle<> handle) const noexcept { Target->Handle = handle; }
    };
};

bool CompletionState::Succeed() {
    return Fail(nullptr);
}

bool CompletionState::Fail(std::exception_ptr error) {
    if (std::exchange(_isDone, true)) {
        return false;
    }
    _error = std::move(error);
    // Walks a detached list, because a resumed coroutine erases from `_waiters` while this loop
    // still runs.
    for (const auto& waiter : std::exchange(_waiters, {})) {
        waiter->Resume();
    }
    return true;
}

void CompletionState::Cancel() {
    if (std::exchange(_isDone, true)) {
        return;
    }
    _error = std::make_exception_ptr(OperationCanceledException());
    // Never at once: this often runs inside the destructor of the waiter's own owner.
    for (const auto& waiter : std::exchange(_waiters, {})) {
        ThreadQueue::Current()->Post([waiter] { waiter->Resume(); });
    }
}

Task<> CompletionState::Wait(std::shared_ptr<CompletionState> state, std::stop_token token) {
    ThrowIfCanceled(token);
    if (!state->_isDone) {
        const auto waiter = state->_waiters.emplace_back(std::make_shared<Waiter>());
        // The queue is taken here, so a stop requested on another thread still resumes the
        // coroutine on this one.
        const std::stop_callback onStop(
            token, [waiter, queue = ThreadQueue::Current()] { queue->Post([waiter] { waiter->Resume(); }); });
        Waiter::Suspension suspension{{}, waiter.get()};
        co_await suspension;
        // Needed after a stop, which leaves the waiter listed; after a result the list is already
        // empty.
        std::erase(state->_waiters, waiter);
        ThrowIfCanceled(token);
    }
    if (state->_error) {
        std::rethrow_exception(state->_error);
    }
}

} // namespace Chess::Detail
