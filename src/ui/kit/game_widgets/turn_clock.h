#pragma once

#include "core/rooms/clock_state.h"
#include "ui/framework/view/view_value.h"
#include "ui/kit/timers/count_down_timer.h"
#include "ui/kit/timers/time_formatter.h"

namespace Chess {

class ApplicationEvents;
class AudioController;
class Device;
struct PrefsStorage;

/// What a `TurnClockView` shows.
struct TurnClockViewState {
    QString TimeText;
    /// Empty while the player is connected.
    QString DisconnectedText;
    bool IsDim = false;
    bool IsRunningOut = false;
    bool IsVisible = false;
    /// The clock shakes each time this grows.
    int ShakeCount = 0;

    bool operator==(const TurnClockViewState&) const = default;
    VIEW_FIELDS(TimeText, DisconnectedText, IsDim, IsRunningOut, IsVisible, ShakeCount)
};

/// One side's clock in an online game: counts down between the server's messages, and warns in the last
/// ten seconds. The screen's view model owns two, and copies `State` into its own on `OnChanged`.
class TurnClock : public QObject {
    Q_OBJECT

public:
    TurnClock(Clock& clock, ApplicationEvents& application, AudioController& audio, Device& device,
              PrefsStorage& prefs);

    const TurnClockViewState& State() const { return _state; }
    /// The default writes "04:59".
    void SetTimeFormatter(TimeFormatter formatter) { _timeFormatter = std::move(formatter); }

    /// Call it once for each message: even an equal state restarts the countdown.
    void UpdateState(const ClockState& state, const QString& disconnectedText, bool isPlayer);
    /// For when the screen is left.
    void Stop() { _countDownTimer.StopCountDown(); }

signals:
    void OnChanged();

private:
    void HandleCountDownTick(int seconds);
    void ShowTime(int seconds);
    void VibrateOnce();

    AudioController& _audio;
    Device& _device;
    PrefsStorage& _prefs;
    CountDownTimer _countDownTimer;
    TimeFormatter _timeFormatter;
    TurnClockViewState _state;
    bool _isPlayerClock = false;
    bool _alreadyVibrated = false;
};

} // namespace Chess
