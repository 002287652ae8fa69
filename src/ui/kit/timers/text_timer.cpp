/*
 * Formats lengths of time as text, and keeps one such text in step with the clock. The running
 * time isn't counted tick by tick: it is the value at the start plus or minus what the clock has
 * run since. Stopping folds that difference into the start value, so stopping and starting again
 * resumes where it left off. While the timer runs, each update books the next one for just after
 * the text can change.
 */
#include "ui/kit/timers/text_timer.h"

namespace Chess {

// 93784 seconds split into 1d 2h 3m 4s. A day or more drops the seconds whatever `showSeconds`
// says, so this gives "1d 2h 3m", or "1d 2h" with two fields.
QString FormatTimerText(qint64 seconds, bool showSeconds, bool twoFieldTimer) {
    const std::chrono::seconds time(seconds);
    const QString d = QString::number(time / 24h) + 'd';
    const QString h = QString::number(time % 24h / 1h) + 'h';
    const QString m = QString::number(time % 1h / 1min) + 'm';
    const QString s = QString::number(time % 1min / 1s) + 's';
    if (time >= 24h) {
        return (twoFieldTimer ? QStringList{d, h} : QStringList{d, h, m}).join(' ');
    }
    if (!showSeconds || (twoFieldTimer && time >= 1h)) {
        return QStringList{h, m}.join(' ');
    }
    return (twoFieldTimer ? QStringList{m, s} : QStringList{h, m, s}).join(' ');
}

QString FormatClockText(int seconds) {
    const std::chrono::seconds time(std::max(seconds, 0));
    return QString("%1:%2").arg(time / 1min, 2, 10, QChar('0')).arg(time % 1min / 1s, 2, 10, QChar('0'));
}

void TextTimer::Setup(double seconds, bool decreasing, bool showSeconds, bool twoFieldTimer) {
    const bool wasStarted = IsStarted();
    StopTimer();
    _timeAtStart = FromSeconds(seconds);
    _isCountdown = decreasing;
    _showSeconds = showSeconds;
    _twoFieldTimer = twoFieldTimer;
    // Such a countdown stays stopped even if the timer was running before.
    if (decreasing && seconds < 1) {
        emit OnTimer();
    } else if (wasStarted) {
        StartTimer();
    }
}

void TextTimer::StartTimer() {
    if (IsStarted()) {
        return;
    }
    _startedAt = _clock.Now();
    // A start value already below zero waits a frame, so that `OnTimer` isn't raised from inside
    // this call.
    if (_timeAtStart < 0ms) {
        _next = _clock.After(Clock::FrameInterval, [this] { Update(); });
    } else {
        Update();
    }
}

void TextTimer::StopTimer() {
    // Must come before the reset, since `CurrentTime` needs `_startedAt` to know what has elapsed.
    _timeAtStart = CurrentTime();
    _startedAt.reset();
    _next.Stop();
}

void TextTimer::ResetTimer() {
    StopTimer();
    _timeAtStart = 0ms;
    disconnect(this, &TextTimer::OnTimer, nullptr, nullptr);
}

Duration TextTimer::CurrentTime() const {
    const Duration elapsed = _startedAt ? _clock.Now() - *_startedAt : 0ms;
    return _isCountdown ? _timeAtStart - elapsed : _timeAtStart + elapsed;
}

void TextTimer::Update() {
    const Duration time = CurrentTime();
    if (time < 0ms) {
        StopTimer();
        // `StopTimer` has just stored the small overshoot below zero, which would otherwise remain
        // as the start value.
        _timeAtStart = 0ms;
        emit OnTimer();
        return;
    }
    // At 5.3 s a countdown waits 0.3 s and a frame, to land just below 5 and read 4; counting up,
    // it waits 0.7 s. The extra frame also carries a countdown from exactly zero to below it,
    // which is what ends it.
    const Duration untilNextSecond = _isCountdown ? time % 1s + Clock::FrameInterval : 1s - time % 1s;
    // Booked before the signal, so that a handler which stops the timer cancels this update too.
    _next = _clock.After(untilNextSecond, [this] { Update(); });
    if (const QString text = FormatTimerText(time / 1s, _showSeconds, _twoFieldTimer); text != _text) {
        _text = text;
        emit OnTextChanged(text);
    }
}

} // namespace Chess
