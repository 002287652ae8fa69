#pragma once

#include "runtime/clock.h"

#include <gmock/gmock.h>

/// Lets failed expectations show texts.
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

namespace Chess::Testing {

/// Where test clocks start: noon on a Wednesday.
constexpr UtcTime StartTime = std::chrono::sys_days(std::chrono::year(2025) / 3 / 12) + 12h;

/// Runs whatever is queued on this thread, such as cancellations. No clock moves.
void Settle();

/// Runs the event loop until the condition holds: for pool work and sockets. False if it never does.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration machineTimeLimit = 30s);

/// Runs the event loop until the task is done, and gives its result or raises its error.
template <class T>
T Await(Task<T> task) {
    if (!RunUntil([&] { return task.isReady(); })) {
        throw std::logic_error("The awaited task never finished");
    }
    return task.operator co_await().await_resume();
}

} // namespace Chess::Testing
