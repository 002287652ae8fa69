/*
 * Turns each clock message into view state and, unless the clock is frozen, a local countdown
 * whose ticks keep the text current between messages. Messages and ticks both go through
 * `ShowTime` and then `VibrateOnce`; the order matters, because the vibration depends on the flag
 * that `ShowTime` sets.
 */
#include "ui/kit/game_widgets/turn_clock.h"

#include "core/audio/audio_controller.h"
#include "core/player/storages.h"
#include "platform/application_events.h"
#include "platform/device.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess {
namespace {

constexpr int RunOutOfTimeThreshold = 10;

} // namespace

TurnClock::TurnClock(Clock& clock, ApplicationEvents& application, AudioController& audio, Device& device,
                     PrefsStorage& prefs)
    : _audio(audio), _device(device), _prefs(prefs), _countDownTimer(clock), _timeFormatter(FormatClockText) {
    connect(&_countDownTimer, &CountDownTimer::OnCountDownTick, this, &TurnClock::HandleCountDownTick);
    connect(&application, &ApplicationEvents::PauseChanged, &_countDownTimer,
            &CountDownTimer::HandleApplicationPause);
}

void TurnClock::UpdateState(const ClockState& state, const QString& disconnectedText, bool isPlayer) {
    using enum FreezeReasonType;
    _isPlayerClock = isPlayer;
    Stop();
    // Only the dimming changes here: the text and visibility of an earlier message stay as they
    // were.
    if (state.FreezeReason == GameNotStarted) {
        _state.IsDim = true;
        emit OnChanged();
        return;
    }

    // Rearmed by each message that gets this far, so one countdown vibrates at most once, however
    // many ticks fall below the threshold.
    _alreadyVibrated = false;
    _state.IsDim = state.Freeze;
    _state.IsVisible = state.Visible;
    _state.DisconnectedText = state.FreezeReason == Disconnected ? disconnectedText : QString();
    if (state.LeftMilliseconds) {
        // Rounded down to whole seconds: 10999 ms gives 10 and already counts as running out,
        // 11000 ms gives 11 and does not.
        const auto seconds = static_cast<int>(Duration(*state.LeftMilliseconds) / 1s);
        ShowTime(seconds);
        if (!state.Freeze) {
            VibrateOnce();
            _countDownTimer.StartCountDown(seconds);
        }
    }
    emit OnChanged();
}

void TurnClock::HandleCountDownTick(int seconds) {
    ShowTime(seconds);
    if (_state.IsRunningOut) {
        _audio.PlaySound(AudioClipKey::CLOCK_ALERT);
    }
    VibrateOnce();
    emit OnChanged();
}

void TurnClock::ShowTime(int seconds) {
    _state.TimeText = _timeFormatter(seconds);
    _state.IsRunningOut = seconds <= RunOutOfTimeThreshold;
    _state.ShakeCount += _state.IsRunningOut ? 1 : 0;
}

void TurnClock::VibrateOnce() {
    if (_state.IsRunningOut && _isPlayerClock && !_alreadyVibrated && _prefs.VibrationEnabled.Value()) {
        _alreadyVibrated = true;
        _device.Vibrate();
    }
}

} // namespace Chess
