/*
 * Stores a player's remaining seconds, raises the low-time alert and tracks the fade.
 */
#include "game/clocks/turn_timer.h"

#include "core/audio/audio_controller.h"
#include "core/player/storages.h"
#include "platform/device.h"
#include "runtime/format.h"

namespace Chess::Game {

void TurnTimer::SetRemainingSeconds(int seconds) {
    _remainingSeconds = seconds;
    emit changed();
    // Ten seconds already count as low, and so does zero.
    if (IsRunningOut()) {
        _sounds.PlaySound(AudioClipKey::CLOCK_ALERT);
        emit shaken();
        if (_prefs.VibrationEnabled.Value() && !_wasRunningOut) {
            _device.Vibrate();
        }
    }
    // Setting a value on a hidden timer clears the flag, so lowness is judged afresh afterwards.
    _wasRunningOut = IsActive() && IsRunningOut();
}

QString TurnTimer::Text() const {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(RemainingSeconds())};
    return Format("{0:02}:{1:02}", time.minutes().count(), time.seconds().count());
}

void TurnTimer::Dim(bool shouldDim) {
    _isDimmed = shouldDim;
    emit changed();
}

void TurnTimer::FadeTo(bool isShown) {
    if (_isShown != isShown && !_fade.IsActive()) {
        _isShown = isShown;
        // Nothing happens at the end: the timer only marks the fade as running.
        _fade = _clock.After(AnimationDuration, [] {});
        emit changed();
    }
}

} // namespace Chess::Game
