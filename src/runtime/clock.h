#pragma once

#include "runtime/completion.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

namespace Chess {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<Duration>;

/// Saturates at some thirty million years either way, so that a remote value out of all measure can't
/// overflow; not a number is none.
constexpr Duration FromSeconds(double seconds) {
    constexpr double Longest = 1e15;
    if (!(seconds == seconds)) {
        return Duration{};
    }
    return std::chrono::round<Duration>(
        std::chrono::duration<double>(std::clamp(seconds, -Longest, Longest)));
}

constexpr double ToSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

enum class TimeBase {
    /// Stands still while the game is paused in the background.
    Game,
    /// Always runs.
    Real,
};

/// A scheduled callback. Destroying or overwriting the handle cancels it, even from inside the callback.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { Stop(); }

    /// False once stopped, and once a one-shot timer has fired.
    bool IsActive() const { return !_entry.expired(); }
    void Stop();

private:
    friend class Clock;
    struct Entry;

    std::weak_ptr<Entry> _entry;
};

/// The one source of time: wall time, real time, game time, timers and frames. Belongs to one thread.
class Clock : public LifetimeOwner {
public:
    /// The standard frame; a platform may ask for another with `SetFrameRate`.
    static constexpr Duration FrameInterval = 16ms;

    /// A clock that follows the machine's.
    Clock();
    /// A clock for tests, which stands at the given moment and moves only by `Advance`.
    explicit Clock(UtcTime start);
    ~Clock();

    UtcTime UtcNow() const;
    /// Time since the clock was made; it never goes back.
    Duration Now(TimeBase base = TimeBase::Game) const;

    Timer After(Duration delay, std::function<void()> callback, TimeBase base = TimeBase::Game);
    Timer Every(Duration interval, std::function<void()> callback, TimeBase base = TimeBase::Game);
    /// For animation only: stop it when nothing moves, or the screen never idles.
    Timer EveryFrame(std::function<void()> callback, TimeBase base = TimeBase::Game);

    Task<> Delay(Duration delay, std::stop_token token = {}, TimeBase base = TimeBase::Game);
    Task<> NextFrame(std::stop_token token = {});
    /// Tests the condition now and then once a frame, until the token stops. Prefer a signal.
    Task<> WaitUntil(std::function<bool()> condition, std::stop_token token);

    /// Raises `TimeoutException` if the task isn't done in time. The task itself goes on.
    template <class T>
    Task<T> WithTimeout(Task<T> task, Duration limit, TimeBase base = TimeBase::Game) {
        const Completion<T> first;
        const Timer timer = After(
            limit, [first] { first.TrySetException(std::make_exception_ptr(TimeoutException())); }, base);
        CompleteWith(first, std::move(task));
        co_return co_await first.Wait(Lifetime());
    }

    /// Frames per second; 0 keeps the standard frame.
    void SetFrameRate(int framesPerSecond);
    Duration FrameLength() const { return _frameLength; }

    /// Stops or resumes game time.
    void SetPaused(bool isPaused);
    /// Skips ahead, firing every timer on the way at its own moment.
    void Advance(Duration duration);
    /// Sets the wall time alone, as changing the device's date would. No timer fires.
    void SetUtcNow(UtcTime time);

private:
    friend class Timer;
    using Schedule = std::multimap<Duration, std::shared_ptr<Timer::Entry>>;

    Duration MachineElapsed() const;
    Timer Start(Duration delay, std::shared_ptr<Timer::Entry> entry, TimeBase base);
    void Enter(Duration delay, const std::shared_ptr<Timer::Entry>& entry);
    Schedule& ScheduleOf(TimeBase base) { return base == TimeBase::Game ? _gameTimers : _realTimers; }
    std::optional<std::pair<Duration, TimeBase>> NextDue();
    void FireFirst(TimeBase base, Duration frameInterval);
    void FireDue();
    void Rearm();

    const bool _isManual;
    const std::chrono::steady_clock::time_point _madeAt = std::chrono::steady_clock::now();
    std::optional<Duration> _frozenElapsed;
    Duration _skipped{};
    Duration _wallOffset{};
    Duration _pausedFor{};
    Duration _frameLength = FrameInterval;
    std::optional<Duration> _pausedAt;
    Schedule _gameTimers;
    Schedule _realTimers;
    QTimer _wakeUp;
};

} // namespace Chess
