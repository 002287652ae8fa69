#pragma once

#include "runtime/clock.h"

namespace Chess {
class AudioController;
class Device;
struct PrefsStorage;
} // namespace Chess

namespace Chess::Game {

/// One player's time for the turn, with its alert when little is left; `TurnTimerView.qml` shows it.
class TurnTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text NOTIFY changed)
    Q_PROPERTY(bool IsRunningOut READ IsRunningOut NOTIFY changed)
    Q_PROPERTY(bool IsShown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool IsDimmed MEMBER _isDimmed NOTIFY changed)

public:
    static constexpr Duration AnimationDuration = 200ms;
    static constexpr int LowTimeSeconds = 10;

    TurnTimer(Clock& clock, AudioController& sounds, Device& device, PrefsStorage& prefs)
        : _clock(clock), _sounds(sounds), _device(device), _prefs(prefs) {}

    int RemainingSeconds() const { return _remainingSeconds.value_or(0); }
    /// Every low value sounds and shakes; the device vibrates only when the time first gets low.
    void SetRemainingSeconds(int seconds);
    /// Minutes and seconds: "01:15".
    QString Text() const;
    bool IsRunningOut() const { return _remainingSeconds && *_remainingSeconds <= LowTimeSeconds; }

    /// Neither interrupts the other's fade.
    void Show() { FadeTo(true); }
    void Hide() { FadeTo(false); }
    bool IsShown() const { return _isShown; }
    /// Shown, or still fading out.
    bool IsActive() const { return _isShown || _fade.IsActive(); }
    void Dim(bool shouldDim);

signals:
    void changed();
    void shaken();

private:
    void FadeTo(bool isShown);

    Clock& _clock;
    AudioController& _sounds;
    Device& _device;
    PrefsStorage& _prefs;
    std::optional<int> _remainingSeconds;
    bool _isShown = false;
    bool _isDimmed = false;
    bool _wasRunningOut = false;
    Timer _fade;
};

} // namespace Chess::Game
