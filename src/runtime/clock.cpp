/*
 * Keeps wall, real and game time, and fires timers from two schedules sorted by due time, one for
 * each time base. The schedules own the entries, while a `Timer` handle holds a weak reference
 * through which it can take its entry out. A `QTimer` armed for the nearest due moment leads to
 * `FireDue`, whereas `Advance` reaches the same timers by adding skipped time instead of waiting.
 * Both hand the due timer to `FireFirst`.
 */
#include "runtime/clock.h"

#include "runtime/thread_queue.h"

#include <algorithm>

namespace Chess {
namespace {

/// A long skip spaces its frames out, to this fraction of the time skipped so far.
constexpr int SkippedTimePerFrame = 200;
// Longer waits are slept in stretches: for a timer due in 3 hours the clock wakes after one, finds
// nothing due and arms itself again.
constexpr Duration LongestSleep = 1h;

} // namespace

struct Timer::Entry {
    enum class Kind { Once, Repeating, Frame };

    Kind Repeat;
    Duration Interval;
    // Shared so that `FireFirst` can hold on to the function while it runs, even if the callback
    // stops its own timer and the entry dies.
    std::shared_ptr<std::function<void()>> Callback;
    Clock* Owner = nullptr;
    TimeBase Base = TimeBase::Game;
    Clock::Schedule::iterator Position;

    static std::shared_ptr<Entry> Make(Kind repeat, Duration interval, std::function<void()> callback) {
        return std::make_shared<Entry>(repeat, interval,
                                       std::make_shared<std::function<void()>>(std::move(callback)));
    }
};

Timer& Timer::operator=(Timer&& other) noexcept {
    // Without this the timer held so far would stay scheduled, with no handle left to cancel it.
    Stop();
    _entry = std::move(other._entry);
    return *this;
}

void Timer::Stop() {
    if (const auto entry = std::exchange(_entry, {}).lock()) {
        entry->Owner->ScheduleOf(entry->Base).erase(entry->Position);
    }
}

Clock::Clock() : _isManual(false) {
    _wakeUp.setSingleShot(true);
    _wakeUp.setTimerType(Qt::PreciseTimer);
    _wakeUp.callOnTimeout([this] { FireDue(); });
}

Clock::Clock(UtcTime start) : _isManual(true), _frozenElapsed(0ms), _wallOffset(start.time_since_epoch()) {}

Clock::~Clock() {
    // One at a time, since a callback's captures may stop other timers as they die.
    for (Schedule* schedule : {&_gameTimers, &_realTimers}) {
        while (!schedule->empty()) {
            schedule->extract(schedule->begin());
        }
    }
}

UtcTime Clock::UtcNow() const {
    const UtcTime machine = _isManual ? UtcTime() : floor<Duration>(std::chrono::system_clock::now());
    return machine + _wallOffset + _skipped;
}

Duration Clock::Now(TimeBase base) const {
    const Duration real = _skipped + MachineElapsed();
    // Paused at 10 s and resumed at 25 s, the game has stood still for 15 s, so at 30 s of real
    // time game time is 15 s.
    return base == TimeBase::Real ? real : _pausedAt.value_or(real) - _pausedFor;
}

Timer Clock::After(Duration delay, std::function<void()> callback, TimeBase base) {
    return Start(delay, Timer::Entry::Make(Timer::Entry::Kind::Once, {}, std::move(callback)), base);
}

Timer Clock::Every(Duration interval, std::function<void()> callback, TimeBase base) {
    // `FireFirst` takes a remainder by the interval, so zero must not get through.
    interval = std::max(interval, 1ms);
    return Start(interval, Timer::Entry::Make(Timer::Entry::Kind::Repeating, interval, std::move(callback)),
                 base);
}

Timer Clock::EveryFrame(std::function<void()> callback, TimeBase base) {
    return Start(_frameLength, Timer::Entry::Make(Timer::Entry::Kind::Frame, {}, std::move(callback)), base);
}

Task<> Clock::Delay(Duration delay, std::stop_token token, TimeBase base) {
    const Completion<> elapsed;
    const std::stop_callback onShutdown(Lifetime(), [elapsed] { elapsed.Cancel(); });
    const Timer timer = After(delay, [elapsed] { elapsed.TrySetResult(); }, base);
    co_await elapsed.Wait(std::move(token));
}

Task<> Clock::NextFrame(std::stop_token token) {
    return Delay(_frameLength, std::move(token));
}

Task<> Clock::WaitUntil(std::function<bool()> condition, std::stop_token token) {
    ThrowIfCanceled(token);
    while (!condition()) {
        co_await NextFrame(token);
    }
}

void Clock::SetFrameRate(int framesPerSecond) {
    // 60 gives 16 ms and 120 gives 8. Above 1000 the division yields 0, which is raised to 1
    // because `Enter` takes a remainder by the frame length.
    _frameLength = framesPerSecond > 0 ? std::max(Duration(1000 / framesPerSecond), 1ms) : FrameInterval;
}

void Clock::SetPaused(bool isPaused) {
    if (isPaused && !_pausedAt) {
        _pausedAt = Now(TimeBase::Real);
    } else if (!isPaused && _pausedAt) {
        _pausedFor += Now(TimeBase::Real) - *std::exchange(_pausedAt, std::nullopt);
    }
    Rearm();
}

void Clock::Advance(Duration duration) {
    const auto queue = ThreadQueue::Current();
    Duration left = duration;
    // The machine's time stands still meanwhile, or slow callbacks would keep the skip from ending.
    const auto outerFreeze = std::exchange(_frozenElapsed, MachineElapsed());
    queue->Drain();
    for (auto due = NextDue(); due && due->first <= left; due = NextDue()) {
        // An overdue timer has a negative wait, and time must not go back for it.
        const Duration step = std::max(due->first, 0ms);
        _skipped += step;
        left -= step;
        // After 10 s skipped, frames come about 50 ms apart, and after an hour 18 s. Below 3.2 s
        // the standard frame of 16 ms is the longer one and wins.
        const Duration spacing = std::min((duration - left) / SkippedTimePerFrame, left);
        FireFirst(due->second, std::max(spacing, _frameLength));
        queue->Drain();
    }
    _skipped += left;
    _frozenElapsed = outerFreeze;
    Rearm();
}

void Clock::SetUtcNow(UtcTime time) {
    _wallOffset += time - UtcNow();
}

Duration Clock::MachineElapsed() const {
    return _frozenElapsed.value_or(floor<Duration>(std::chrono::steady_clock::now() - _madeAt));
}

Timer Clock::Start(Duration delay, std::shared_ptr<Timer::Entry> entry, TimeBase base) {
    entry->Owner = this;
    entry->Base = base;
    Enter(delay, entry);
    Rearm();
    Timer timer;
    timer._entry = entry;
    return timer;
}

void Clock::Enter(Duration delay, const std::shared_ptr<Timer::Entry>& entry) {
    const Duration now = Now(entry->Base);
    Duration due = now + std::max(delay, 0ms);
    if (entry->Repeat == Timer::Entry::Kind::Frame) {
        // On a common beat, so that all that moves does so in the same frame.
        due -= due % _frameLength;
    }
    // Timers due at the same moment fire in the order they were entered, as a multimap inserts
    // behind its equals.
    entry->Position = ScheduleOf(entry->Base).emplace(due, entry);
}

std::optional<std::pair<Duration, TimeBase>> Clock::NextDue() {
    std::optional<std::pair<Duration, TimeBase>> next;
    for (const TimeBase base : {TimeBase::Game, TimeBase::Real}) {
        const Schedule& schedule = ScheduleOf(base);
        if (schedule.empty() || (base == TimeBase::Game && _pausedAt)) {
            continue;
        }
        // Compared by the time left, since the same moment reads differently on the two bases. On
        // a tie the game timer goes first.
        const std::pair candidate(schedule.begin()->first - Now(base), base);
        next = std::min(next.value_or(candidate), candidate);
    }
    return next;
}

void Clock::FireFirst(TimeBase base, Duration frameInterval) {
    using enum Timer::Entry::Kind;
    Schedule& schedule = ScheduleOf(base);
    const Duration lateness = Now(base) - schedule.begin()->first;
    auto entry = std::move(schedule.extract(schedule.begin()).mapped());
    const auto callback = entry->Callback;
    if (entry->Repeat == Repeating) {
        // Keeps the beat and drops missed turns: with an interval of 100, a timer due at 1000 but
        // fired at 1250 comes next at 1300. It is entered before the call, so the callback can
        // stop it.
        Enter(entry->Interval - lateness % entry->Interval, entry);
    } else if (entry->Repeat == Frame) {
        Enter(frameInterval, entry);
    }
    // Let go before the call, so that a one-shot timer already reads as inactive inside its own
    // callback.
    entry.reset();
    CallAndReport(*callback);
}

void Clock::FireDue() {
    // Bounded, so that timers which outlast their own interval can't starve input and drawing.
    for (auto turns = _gameTimers.size() + _realTimers.size(); turns > 0; --turns) {
        const auto due = NextDue();
        if (!due || due->first > 0ms) {
            break;
        }
        FireFirst(due->second, _frameLength);
    }
    // Timers still due when the turns run out are armed with no wait, so they go on in a later
    // turn of the event loop.
    Rearm();
}

void Clock::Rearm() {
    if (const auto due = NextDue(); due && !_isManual) {
        _wakeUp.start(std::clamp(due->first, 0ms, LongestSleep));
    }
}

} // namespace Chess
