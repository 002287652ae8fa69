/*
 * Delays each scene load by the fade-in, and reports when the cover goes up or down.
 */
#include "ui/framework/navigation/loading_scene_animation.h"

namespace Chess {

void LoadingSceneAnimation::StartAnimation(const QString& screenName) {
    _isHeld = false;
    _fadeIn = _clock.After(FadeDuration, [this, screenName] {
        _scenes.LoadScene(screenName);
        emit CoveringChanged();
    });
    emit CoveringChanged();
}

void LoadingSceneAnimation::DropPendingLoad() {
    if (_fadeIn.IsActive()) {
        _fadeIn.Stop();
        // The flag takes over from the stopped timer, so IsCovering stays true and no signal is
        // due.
        _isHeld = true;
    }
}

void LoadingSceneAnimation::Lower() {
    if (std::exchange(_isHeld, false)) {
        emit CoveringChanged();
    }
}

} // namespace Chess
