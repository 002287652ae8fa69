#include "ui/kit/timers/count_down_timer.h"

#include <cmath>

namespace Chess {
namespace {

constexpr Duration TimerTickInterval = 1s;

} // namespace

int CountDownTimer::RemainingSeconds() const {
    // An end further off than an int can count, as a remote value out of all measure could set, saturates
    // rather than wrapping round to a time that has passed.
    constexpr double Limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::nearbyint(ToSeconds(_endTime - _clock.UtcNow())), -Limit, Limit));
}

void CountDownTimer::StartCountDown(double valueInSec, Duration startDelay) {
    _endTime = _clock.UtcNow() + FromSeconds(valueInSec);
    _isStarted = true;
    if (startDelay > 0ms) {
        _next = _clock.After(startDelay, [this] { ScheduleTick(); });
    } else {
        ScheduleTick();
    }
    emit OnStateChange(true);
}

void CountDownTimer::StopCountDown() {
    _isStarted = false;
    _next.Stop();
    emit OnStateChange(false);
}

void CountDownTimer::HandleApplicationPause() {
    if (_isStarted) {
        emit OnCountDownTick(RemainingSeconds());
    }
}

void CountDownTimer::ScheduleTick() {
    _next.Stop();
    if (RemainingSeconds() >= 1) {
        _next = _clock.After(TimerTickInterval, [this] { Tick(); }, TimeBase::Real);
    }
}

void CountDownTimer::Tick() {
    const QPointer alive(this);
    const int remaining = RemainingSeconds();
    emit OnCountDownTick(remaining);
    const bool wasStoppedOrRestarted = !alive || !_isStarted || _next.IsActive();
    if (wasStoppedOrRestarted) {
        return;
    }
    if (remaining >= 1) {
        _next = _clock.After(TimerTickInterval, [this] { Tick(); }, TimeBase::Real);
        return;
    }
    StopCountDown();
    if (alive) {
        emit OnComplete();
    }
}

} // namespace Chess
