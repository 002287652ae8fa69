#pragma once

#include "runtime/clock.h"

namespace Chess {

/// "1d 2h 3m" or "2h 3m 4s"; with two fields "1d 2h", "2h 3m" or "3m 4s". Without seconds, "0h 3m".
QString FormatTimerText(qint64 seconds, bool showSeconds, bool twoFieldTimer);

/// "03:07", as a game clock shows it. An hour or more stays in minutes, "75:00"; less than nothing is
/// "00:00".
QString FormatClockText(int seconds);

/// Counts seconds of game time down or up, and keeps them as a text. In QML, use `TimerText`.
class TextTimer : public QObject {
    Q_OBJECT

public:
    explicit TextTimer(Clock& clock) : _clock(clock) {}

    /// Neither starts the timer nor changes its text. A countdown of less than a second is over at once.
    void Setup(double seconds, bool decreasing, bool showSeconds, bool twoFieldTimer);
    void StartTimer();
    void StopTimer();
    /// Stops at zero, and disconnects everything from `OnTimer`.
    void ResetTimer();

    bool IsStarted() const { return _startedAt.has_value(); }
    const QString& CurrentTimeText() const { return _text; }

signals:
    /// The countdown passed zero.
    void OnTimer();
    void OnTextChanged(const QString& text);

private:
    Duration CurrentTime() const;
    void Update();

    Clock& _clock;
    Duration _timeAtStart{};
    std::optional<Duration> _startedAt;
    bool _isCountdown = false;
    bool _showSeconds = false;
    bool _twoFieldTimer = false;
    QString _text;
    Timer _next;
};

} // namespace Chess
