#pragma once

#include "runtime/errors.h"
#include "runtime/lifetime.h"
#include "runtime/owned_promise.h"

#include <vector>

namespace Chess {

/// Asynchronous work. It starts when called and runs on the caller's thread.
///
/// Write coroutines as member functions of a public `LifetimeOwner`, or as free functions, and take
/// arguments by value. A lambda with captures must not be a coroutine itself, since its captures die at
/// the first suspension: let it return the task of a function. Outside a `LifetimeOwner`, QCoro moves from
/// whatever `co_return` is given, even a member: return a copy of anything that is still needed.
template <class T = void>
using Task = QCoro::Task<T>;

/// Lets a task run on its own. If it fails, the error is reported instead of lost.
template <class T>
void Forget(Task<T> task) {
    [](Task<T> running) -> Task<> {
        try {
            co_await running;
        } catch (...) {
            ReportUnhandled(std::current_exception());
        }
    }(std::move(task));
}

/// A task that is already done.
Task<> CompletedTask();

template <class T>
Task<T> CompletedTask(T value) {
    co_return std::move(value);
}

/// Waits for all the tasks, even if one fails, and then raises the first failure.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::vector<Task<>> collectors;
    std::vector<std::optional<T>> places(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        collectors.push_back([](Task<T> task, std::optional<T>* place) -> Task<> {
            place->emplace(co_await task);
        }(std::move(tasks[i]), &places[i]));
    }
    co_await WhenAll(std::move(collectors));
    for (auto& place : places) {
        results.push_back(std::move(*place));
    }
    co_return results;
}

/// The same for a fixed number of tasks, whose results are dropped.
template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    std::vector<Task<>> all;
    (all.push_back([](Task<T> task) -> Task<> { co_await task; }(std::move(tasks))), ...);
    return WhenAll(std::move(all));
}

} // namespace Chess
