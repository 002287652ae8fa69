#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <stop_token>

namespace Chess {

/// The awaited work was given up: its token stopped, or whatever should have finished it is gone.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const char* reason) : std::runtime_error(reason) {}
};

/// The awaited work outlasted its time limit.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

/// Unwinds a coroutine whose owner is gone. Deliberately no `std::exception`: nobody handles it.
struct OwnerGone {};

void ThrowIfCanceled(const std::stop_token& token);

/// The message of any error.
QString Describe(const std::exception_ptr& error);

/// Hands an error that nobody is left to catch to the handler below. Cancellations are not errors.
void ReportUnhandled(const std::exception_ptr& error);

using UnhandledErrorHandler = std::function<void(const std::exception_ptr&)>;

/// Sets this thread's handler and returns the previous one. Without one, errors become Qt warnings.
UnhandledErrorHandler SetUnhandledErrorHandler(UnhandledErrorHandler handler);

/// Calls an action from a place that no exception may cross: a Qt signal, a timer, a call from QML.
template <class Action>
void CallAndReport(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

} // namespace Chess
