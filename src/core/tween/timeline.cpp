/*
 * Drives one tween from the clock. Each Play makes a new Run, and the timers that Resume starts
 * call Step with the time elapsed, which seeks the tween and ends the run once it has completed.
 * `IsOver` marks the end for everyone who holds the run, including a seek that is still under way
 * when a callback kills it.
 */
#include "core/tween/timeline.h"

namespace Chess {

struct Timeline::Run {
    Tween Root;
    Tween::Callback OnComplete;
    Tween::Playback Playback;
    Completion<> Done;
    Duration Elapsed{};
    Timer Frames;
    Timer End;

    void StopTimers() {
        Frames.Stop();
        End.Stop();
    }
};

void Timeline::Play(Tween tween) {
    Step(Prepare(std::move(tween)), 0ms);
}

Task<> Timeline::PlayAsync(Tween tween, std::stop_token token) {
    const auto run = Prepare(std::move(tween));
    // The task is taken before the first step, since a callback in that step may already end the
    // run.
    auto done = run->Done.Wait(std::move(token));
    Step(run, 0ms);
    return done;
}

Task<> Timeline::Wait(std::stop_token token) const {
    return IsActive() ? _run->Done.Wait(std::move(token)) : CompletedTask();
}

bool Timeline::IsActive() const {
    return _run && !_run->Playback.IsOver;
}

void Timeline::Pause() {
    if (IsActive()) {
        _run->StopTimers();
    }
}

void Timeline::Resume() {
    if (!IsActive() || _run->Frames.IsActive()) {
        return;
    }
    // Pausing is left out of the count: with 200 ms elapsed and the clock at 5000, the origin is
    // 4800, so a frame at 5016 seeks to 216.
    const Duration origin = _clock->Now(_base) - _run->Elapsed;
    // The run owns the timers, so a strong pointer here could keep it alive through its own
    // callbacks.
    const auto step = [run = std::weak_ptr(_run), clock = _clock, base = _base, origin] {
        Step(run.lock(), clock->Now(base) - origin);
    };
    _run->Frames = _clock->EveryFrame(step, _base);
    if (_run->Root._loops != Tween::Forever) {
        _run->End = _clock->After(_run->Root.Length() - _run->Elapsed, step, _base);
    }
}

void Timeline::Kill() {
    if (IsActive()) {
        _run->Playback.IsOver = true;
        _run->StopTimers();
        _run->Done.Cancel();
    }
    _run.reset();
}

void Timeline::Complete(bool withCallbacks) {
    if (!IsActive()) {
        return;
    }
    Tween& root = _run->Root;
    // An endless tween never completes in Seek, so it is cut off after the current loop: in loop
    // index 2 it gets 3 loops.
    if (root._loops == Tween::Forever) {
        root._loops = root._loop + 1;
    }
    _run->Playback.RunsCallbacks = withCallbacks;
    Step(_run, root.Length());
}

std::shared_ptr<Timeline::Run> Timeline::Prepare(Tween tween) {
    Kill();
    _run = std::make_shared<Run>();
    // Kept apart, so that it runs when the timeline is already idle.
    _run->OnComplete = std::exchange(tween._onComplete, {});
    _run->Root = std::move(tween);
    Resume();
    return _run;
}

// The pointer is taken by value, so the run outlives a callback that destroys the timeline.
void Timeline::Step(std::shared_ptr<Run> run, Duration time) {
    run->Elapsed = time;
    run->Root.Seek(time, run->Playback);
    if (run->Playback.IsOver || !run->Root._hasCompleted) {
        return;
    }
    // Set before the callback, which may start another tween: Kill then finds this run over and
    // doesn't cancel `Done`, which still gets its result.
    run->Playback.IsOver = true;
    run->StopTimers();
    if (run->OnComplete) {
        CallAndReport(run->OnComplete);
    }
    run->Done.TrySetResult();
}

} // namespace Chess
