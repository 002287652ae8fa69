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
    /// Forgets a scene still to be loaded, whose screen has been left, but stays up over the scene there
    /// is until the next `StartAnimation`, or until `Lower`.
    void DropPendingLoad();
    /// For a change of screen that ended without a scene of its own: fades out over the scene there is.
    void Lower();

    /// True from the start of the fade-in until the scene is loaded, or lowered.
    bool IsCovering() const { return _fadeIn.IsActive() || _isHeld; }

signals:
    void CoveringChanged();

private:
    static int FadeMilliseconds() { return FadeDuration.count(); }

    SceneManager& _scenes;
    Clock& _clock;
    Timer _fadeIn;
    bool _isHeld = false;
};

} // namespace Chess
