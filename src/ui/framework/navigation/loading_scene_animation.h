#pragma once

#include "ui/framework/navigation/scene_manager.h"

namespace Chess {

/// The cover behind which scenes change. LoadingCover.qml draws it.
class LoadingSceneAnimation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isCovering READ IsCovering NOTIFY CoveringChanged)
    Q_PROPERTY(int fadeDuration READ FadeMilliseconds CONSTANT)

public:
    static constexpr Duration FadeDuration = 500ms;

    LoadingSceneAnimation(SceneManager& scenes, Clock& clock) : _scenes(scenes), _clock(clock) {}

    /// Fades in, loads the scene and fades out. A second call before the load takes the first one's place.
    /// Called with the active scene, it reloads that and leaves the history alone.
    void StartAnimation(const QString& screenName);

    /// True from the start of the fade-in until the scene is loaded.
    bool IsCovering() const { return _fadeIn.IsActive(); }

signals:
    void CoveringChanged();

private:
    static int FadeMilliseconds() { return FadeDuration.count(); }

    SceneManager& _scenes;
    Clock& _clock;
    Timer _fadeIn;
};

} // namespace Chess
