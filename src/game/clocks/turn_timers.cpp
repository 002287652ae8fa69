/*
 * Feeds one count-down into whichever of two timers is current. A tick reaches it through OnTick,
 * which needs both Enable and a chosen timer to have any effect.
 */
#include "game/clocks/turn_timers.h"

namespace Chess::Game {

TurnTimers::TurnTimers(Clock& clock, AudioController& sounds, Device& device, PrefsStorage& prefs)
    : _playerTimer(clock, sounds, device, prefs), _opponentTimer(clock, sounds, device, prefs),
      _countDown(clock) {
    connect(&_countDown, &CountDownTimer::OnCountDownTick, this, &TurnTimers::OnTick);
}

void TurnTimers::Disable() {
    // Cleared first, so that a tick raised during the stop would be ignored.
    _isEnabled = false;
    StopTimers();
}

void TurnTimers::ShowPlayerTimer(int timeToSet) {
    // The value comes first, so the timer never appears with an old time.
    _playerTimer.SetRemainingSeconds(timeToSet);
    _playerTimer.Show();
}

void TurnTimers::ShowOpponentTimer(int timeToSet) {
    _opponentTimer.SetRemainingSeconds(timeToSet);
    _opponentTimer.Show();
}

void TurnTimers::HideTimers() {
    _playerTimer.Hide();
    _opponentTimer.Hide();
}

void TurnTimers::StartCountdownWithShowAnimationDelay(int timeInSec, bool force) {
    _countDown.StartCountDown(timeInSec, force ? 0ms : TurnTimer::AnimationDuration);
}

void TurnTimers::OnTick(int remainingSeconds) {
    if (_isEnabled && _current) {
        _current->SetRemainingSeconds(remainingSeconds);
        // The timer already shows 00:00 when the listeners hear of the expiry.
        if (remainingSeconds == 0) {
            emit OnTurnExpired();
        }
    }
}

} // namespace Chess::Game
