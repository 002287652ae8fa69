#pragma once

#include "runtime/task.h"

#include <QScopeGuard>

#include <memory>
#include <optional>
#include <variant>

namespace Chess {
namespace Detail {

/// The part of a completion that doesn't depend on the type of its value.
class CompletionState {
public:
    bool IsDone() const { return _isDone; }
    bool Succeed();
    bool Fail(std::exception_ptr error);
    void Cancel();
    static Task<> Wait(std::shared_ptr<CompletionState> state, std::stop_token token);

private:
    struct Waiter;

    bool _isDone = false;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

} // namespace Detail

/// A result that arrives later, which any number of tasks can await. Copies share the one result.
///
/// A value or an error resumes the waiters at once; a cancellation resumes them at the next turn of the
/// event loop. Dropping the last copy cancels, so nobody waits for what can no longer come.
template <class T = void>
class Completion {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsDone() const { return _handle->State->IsDone(); }

    /// These answer false, and change nothing, when the completion is already done.
    bool TrySetResult(Value value = {}) const {
        const auto state = _handle->State;
        if (state->IsDone()) {
            return false;
        }
        state->Result.emplace(std::move(value));
        return state->Succeed();
    }
    bool TrySetException(std::exception_ptr error) const {
        const auto state = _handle->State;
        return state->Fail(std::move(error));
    }

    void Cancel() const { _handle->State->Cancel(); }

    /// The token gives up this one wait; other waiters go on.
    Task<T> Wait(std::stop_token token = {}) const { return Await(_handle->State, std::move(token)); }

private:
    struct SharedState : Detail::CompletionState {
        std::optional<Value> Result;
    };
    struct Handle {
        std::shared_ptr<SharedState> State = std::make_shared<SharedState>();
        ~Handle() { State->Cancel(); }
    };

    static Task<T> Await(std::shared_ptr<SharedState> state, std::stop_token token) {
        co_await SharedState::Wait(state, std::move(token));
        if constexpr (std::is_copy_constructible_v<T>) {
            co_return T(*state->Result);
        } else if constexpr (!std::is_void_v<T>) {
            co_return std::move(*state->Result);
        }
    }

    std::shared_ptr<Handle> _handle = std::make_shared<Handle>();
};

/// Hands a task's result or error to a completion.
template <class T>
Task<> CompleteWith(Completion<T> completion, Task<T> task) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            completion.TrySetResult();
        } else {
            completion.TrySetResult(co_await task);
        }
    } catch (...) {
        completion.TrySetException(std::current_exception());
    }
}

/// Stops waiting for a task when the token stops. The task itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, std::stop_token token) {
    const Completion<T> completion;
    CompleteWith(completion, std::move(task));
    return completion.Wait(std::move(token));
}

namespace Detail {

inline Task<> DisconnectAfter(Task<> wait, QMetaObject::Connection connection) {
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(connection); });
    co_await wait;
}

} // namespace Detail

/// Waits for the next emission of a signal. Cancelled if the sender is destroyed first.
template <class Sender, class Signal>
Task<> WaitForSignal(const Sender& sender, Signal signal, std::stop_token token = {}) {
    const Completion<> emitted;
    auto connection = QObject::connect(&sender, signal, [emitted] { emitted.TrySetResult(); });
    return Detail::DisconnectAfter(emitted.Wait(std::move(token)), std::move(connection));
}

} // namespace Chess
