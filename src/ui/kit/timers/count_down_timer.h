#pragma once

#include "runtime/clock.h"

namespace Chess {

/// Counts down to a moment of wall time, so it stays right across pauses, and ticks once a real second.
class CountDownTimer : public QObject {
    Q_OBJECT

public:
    explicit CountDownTimer(Clock& clock) : _clock(clock) {}

    bool IsStarted() const { return _isStarted; }
    /// Rounded to the nearest second, halves to the even one; negative once the end has passed.
    int RemainingSeconds() const;

    /// The first tick comes a second after the delay. With no time left by then, it never ticks or completes.
    void StartCountDown(double valueInSec, Duration startDelay = {});
    void StopCountDown();
    /// Call when the game is paused or resumed: brings the display up to date with an extra tick.
    void HandleApplicationPause();

signals:
    void OnCountDownTick(int remainingSeconds);
    void OnComplete();
    void OnStateChange(bool isStarted);

private:
    void ScheduleTick();
    void Tick();

    Clock& _clock;
    UtcTime _endTime;
    bool _isStarted = false;
    Timer _next;
};

} // namespace Chess
