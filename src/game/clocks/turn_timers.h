#pragma once

#include "game/clocks/turn_timer.h"
#include "ui/kit/timers/count_down_timer.h"

namespace Chess::Game {

/// The player's and the opponent's timers, and the one count-down that drives the current of the two.
class TurnTimers : public QObject {
    Q_OBJECT

public:
    TurnTimers(Clock& clock, AudioController& sounds, Device& device, PrefsStorage& prefs);

    TurnTimer& PlayerTimer() { return _playerTimer; }
    TurnTimer& OpponentTimer() { return _opponentTimer; }

    /// Ticks count only in between. Disabling also stops the count-down.
    void Enable() { _isEnabled = true; }
    void Disable();

    /// Neither changes which timer is current.
    void ShowPlayerTimer(int timeToSet);
    void ShowOpponentTimer(int timeToSet);
    void HideTimers();
    void HidePlayerTimer() { _playerTimer.Hide(); }
    void HideOpponentTimer() { _opponentTimer.Hide(); }
    void DimPlayerTimer(bool shouldDim) { _playerTimer.Dim(shouldDim); }
    void DimOpponentTimer(bool shouldDim) { _opponentTimer.Dim(shouldDim); }

    void SetPlayerTimerView() { _current = &_playerTimer; }
    void SetOpponentTimerView() { _current = &_opponentTimer; }
    /// Of the current timer; 0 without one.
    int RemainingTime() const { return _current ? _current->RemainingSeconds() : 0; }

    /// Unless forced, the first tick waits for the timer to slide in.
    void StartCountdownWithShowAnimationDelay(int timeInSec, bool force);
    bool IsStarted() const { return _countDown.IsStarted(); }
    void StopTimers() { _countDown.StopCountDown(); }

signals:
    void OnTurnExpired();

private:
    void OnTick(int remainingSeconds);

    TurnTimer _playerTimer;
    TurnTimer _opponentTimer;
    CountDownTimer _countDown;
    TurnTimer* _current = nullptr;
    bool _isEnabled = false;
};

} // namespace Chess::Game
