#pragma once

#include "core/tween/tween.h"

namespace Chess {

/// Plays one tween at a time on the clock. Destroying it kills the tween, so as a member it makes callbacks
/// that capture `this` safe. A callback may do anything to the timeline, even destroy it.
class Timeline {
public:
    explicit Timeline(Clock& clock, TimeBase base = TimeBase::Game) : _clock(&clock), _base(base) {}
    Timeline(Timeline&&) = default;
    ~Timeline() { Kill(); }

    /// Kills the running tween, and shows the new one's first moment at once.
    void Play(Tween tween);
    /// Plays, and waits as `Wait` does.
    Task<> PlayAsync(Tween tween, std::stop_token token = {});
    /// Done when the running tween completes, cancelled when it is killed.
    Task<> Wait(std::stop_token token = {}) const;

    /// True from `Play` to the end, also while paused.
    bool IsActive() const;
    void Pause();
    void Resume();

    /// Stops where it stands. No callback runs.
    void Kill();
    /// Jumps to the end. The callbacks on the way run only if asked for; the outermost `OnComplete` always.
    void Complete(bool withCallbacks = false);

private:
    struct Run;

    std::shared_ptr<Run> Prepare(Tween tween);
    static void Step(std::shared_ptr<Run> run, Duration time);

    Clock* _clock;
    TimeBase _base;
    std::shared_ptr<Run> _run;
};

} // namespace Chess
