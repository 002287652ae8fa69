#pragma once

#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "runtime/cancellation.h"

#include <any>
#include <typeindex>

namespace Chess {

/// Merges repeated requests by name.
class AsyncTaskUtils : public LifetimeOwner {
public:
    explicit AsyncTaskUtils(Clock& clock) : _clock(clock) {}

    /// Debounces: of a burst of calls with one name only the last runs, `timeSpan` after it was made.
    void OnceATime(const QString& name, Duration timeSpan, std::function<void()> callback) {
        _pendingCalls[name] = _clock.After(timeSpan, std::move(callback));
    }

    /// Single flight: runs the function, unless a run of that name and result type is under way, whose
    /// result or error is then shared. A time-out cancels the callers and the function's token.
    template <class T>
    Task<T> CreateOrAwait(const QString& taskName, std::function<Task<T>(std::stop_token)> taskFunction,
                          Duration timeout = {}) {
        if (const auto running = _runs.find({typeid(T), taskName}); running != _runs.end()) {
            Log::Info("Already in progress, awaiting...", PrefixOf(taskName));
            return std::any_cast<Completion<T>>(running->second).Wait();
        }
        Log::Info("Creating and running", PrefixOf(taskName));
        const Completion<T> completion;
        _runs.emplace(RunKey(typeid(T), taskName), completion);
        auto result = completion.Wait();
        Forget(Run(taskName, std::move(taskFunction), timeout, completion));
        return result;
    }

private:
    using RunKey = std::pair<std::type_index, QString>;

    static QString PrefixOf(const QString& taskName) { return "AsyncTaskUtils: " + taskName; }

    /// Other results may hold what must not be logged.
    template <class T>
    static QString Summarize(const T& result) {
        if constexpr (std::is_same_v<T, bool>) {
            return BoolText(result);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Format("{}", result);
        } else {
            return LogPrefix(&result).Text();
        }
    }

    template <class T>
    Task<> Run(QString name, std::function<Task<T>(std::stop_token)> function, Duration timeout,
               Completion<T> completion) {
        // The name is freed before the callers resume, since they may ask again at once.
        const auto release = [&] {
            if (!completion.IsDone()) {
                _runs.erase({typeid(T), name});
            }
        };
        CancellationSource cancellation{Lifetime()};
        const std::stop_callback onShutdown(Lifetime(), [completion] { completion.Cancel(); });
        Timer deadline;
        if (timeout > 0ms) {
            deadline = _clock.After(timeout, [&] {
                release();
                completion.Cancel();
                cancellation.Cancel();
            });
        }
        try {
            std::optional<typename Completion<T>::Value> result;
            if constexpr (std::is_void_v<T>) {
                co_await function(cancellation.Token());
                result.emplace();
            } else {
                result.emplace(co_await function(cancellation.Token()));
            }
            Log::Info([&] { return "Completed with result: " + Summarize(*result); }, PrefixOf(name));
            release();
            completion.TrySetResult(std::move(*result));
        } catch (const std::exception& error) {
            Log::Error([&] { return Format("Completed with error: {0}", error.what()); }, PrefixOf(name));
            release();
            completion.TrySetException(std::current_exception());
        }
    }

    Clock& _clock;
    std::map<QString, Timer> _pendingCalls;
    std::map<RunKey, std::any> _runs;
};

/// Calls the action after some frames; with none, at once. An empty action makes it a mere wait. For a delay
/// in time there is `Clock::After`.
inline Timer CallDelayedFrames(Clock& clock, int frames, std::function<void()> action) {
    const auto call = [action = std::move(action)] {
        if (action) {
            action();
        }
    };
    if (frames > 0) {
        return clock.After(frames * Clock::FrameInterval, call);
    }
    call();
    return {};
}

} // namespace Chess
