#pragma once

#include <QObject>

namespace Chess {

/// Tells when the game leaves the foreground and returns. Whoever owns the window reports here.
class ApplicationEvents : public QObject {
    Q_OBJECT

public:
    bool IsFocused() const { return _isFocused; }
    bool IsPaused() const { return _isPaused; }

    void SetFocused(bool isFocused) {
        if (std::exchange(_isFocused, isFocused) != isFocused) {
            emit FocusChanged(isFocused);
            emit OnApplicationFocused(isFocused);
        }
    }
    void SetPaused(bool isPaused) {
        if (std::exchange(_isPaused, isPaused) != isPaused) {
            emit PauseChanged(isPaused);
        }
    }

signals:
    void FocusChanged(bool isFocused);
    /// Right after `FocusChanged` has reached all its listeners: for the online service, so that screens
    /// see the change before the socket is reconnected or its disconnection is scheduled.
    void OnApplicationFocused(bool isFocused);
    void PauseChanged(bool isPaused);
    /// Emit this to end the game.
    void QuitRequested();

private:
    bool _isFocused = true;
    bool _isPaused = false;
};

} // namespace Chess
