#include "ui/framework/navigation/loading_scene_animation.h"

namespace Chess {

void LoadingSceneAnimation::StartAnimation(const QString& screenName) {
    _fadeIn = _clock.After(FadeDuration, [this, screenName] {
        _scenes.LoadScene(screenName);
        emit CoveringChanged();
    });
    emit CoveringChanged();
}

} // namespace Chess
