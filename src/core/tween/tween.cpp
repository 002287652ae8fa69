/*
 * Works out what a tree of tweens shows at a given time. The building calls keep the parts sorted
 * by start and stretch the cycle to hold them. Seek turns a time into a loop and a progress, and
 * Render passes the eased progress to the setter and the matching position to each part's own
 * Seek. The playback state goes down the whole tree, so a callback that ends the run also stops
 * the walk.
 */
#include "core/tween/tween.h"

#include <cmath>
#include <numbers>

namespace Chess {

Tween Tween::Float(double from, double to, Duration duration, Setter set, const QEasingCurve& ease) {
    return To([from] { return from; }, to, duration, std::move(set), ease);
}

Tween Tween::To(std::function<double()> get, double to, Duration duration, Setter set,
                const QEasingCurve& ease) {
    Tween tween;
    tween._cycle = std::max(duration, 0ms);
    tween._ease = ease;
    // The start is read at the first step and then kept, also over loops: if it reads 4 and `to`
    // is 10, progress 0.5 sets 7.
    tween._apply = [get, to, set, from = std::optional<double>()](double progress) mutable {
        if (!from) {
            from = get();
        }
        set(std::lerp(*from, to, progress));
    };
    return tween;
}

Tween Tween::Punch(double strength, Duration duration, int vibrato, double elasticity, Setter setOffset) {
    // Each swing is half a sine wave, so a vibrato of 10 over 500 ms gives 5. The factor 1 -
    // progress brings the offset back to zero at the end.
    const double swings = std::max(2.0, std::round(vibrato * ToSeconds(duration)));
    const auto swing = [=](double progress) {
        const double wave = std::sin(progress * swings * std::numbers::pi);
        setOffset(strength * (1 - progress) * (wave < 0 ? wave * elasticity : wave));
    };
    return Float(0, 1, duration, swing, QEasingCurve::Linear);
}

Tween& Tween::Insert(Duration at, Tween tween) {
    tween._startsAt = _lastAddedAt = at;
    tween._loops = std::max(tween._loops, 1);
    _cycle = std::max(_cycle, at + tween.Length());
    // Parts with the same start stay in the order they were added, so the later one is applied
    // last.
    _parts.insert(std::ranges::upper_bound(_parts, at, {}, &Tween::_startsAt), std::move(tween));
    return *this;
}

Tween& Tween::AppendInterval(Duration interval) {
    // With a cycle of 300 and an interval of 200, the last added time becomes 300 and the cycle
    // 500.
    _lastAddedAt = std::exchange(_cycle, _cycle + interval);
    return *this;
}

Tween& Tween::InsertCallback(Duration at, Callback callback) {
    // A tween without length counts as at its end once its start is reached, so its completion
    // serves as the callback.
    return Insert(at, Tween().OnComplete(std::move(callback)));
}

Tween& Tween::SetEase(const QEasingCurve& ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(Duration delay) {
    _delay = delay;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? Forever : std::max(count, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::Seek(Milliseconds time, const Playback& playback) {
    const auto notifyOnce = [&](bool& isDone, const Callback& callback) {
        // The flag is set even when callbacks are turned off, so a skipped callback doesn't run
        // later.
        if (!playback.IsOver && !std::exchange(isDone, true) && callback && playback.RunsCallbacks) {
            CallAndReport(callback);
        }
    };
    time -= _delay;
    // Once started, a part goes on with negative times, clamped to zero below, so that playing
    // backwards returns it to its first moment.
    if (time < 0ms && !_hasStarted) {
        return;
    }
    // With a cycle of 200 and 3 loops, time 450 is loop 2 at progress 0.25, and 650 is cut to 600,
    // the end of loop 2. The test for an empty cycle also prevents a division by zero.
    const bool isAtEnd = _cycle == 0ms || (_loops != Forever && time >= _cycle * _loops);
    time = isAtEnd ? Milliseconds(_cycle * _loops) : std::max(time, Milliseconds());
    // A part that has nothing new to show must not overwrite the work of a later one.
    if (time == _shownTime) {
        return;
    }
    notifyOnce(_hasStarted, _onStart);
    EnterLoop(isAtEnd ? std::max(_loops - 1, 0) : static_cast<int>(time / _cycle), playback);
    Render(isAtEnd ? 1 : time / _cycle - _loop, playback);
    _shownTime = time;
    if (isAtEnd) {
        notifyOnce(_hasCompleted, _onComplete);
    }
}

void Tween::EnterLoop(int loop, const Playback& playback) {
    const bool hasPassedAnEnd = loop > _loop;
    // A frame may jump over the end of a loop, so that end is shown first and the parts' remaining
    // callbacks run.
    if (hasPassedAnEnd) {
        Render(1, playback);
    }
    _loop = loop;
    // An odd yoyo loop plays back from where the last one ended, so its parts must not be rewound.
    if (hasPassedAnEnd && (_loopType == LoopType::Restart || loop % 2 == 0)) {
        Rewind(playback);
    }
}

void Tween::Render(double progress, const Playback& playback) {
    const bool isReturning = _loopType == LoopType::Yoyo && _loop % 2 == 1;
    progress = isReturning ? 1 - progress : progress;
    // The ends bypass the curve, so the last step lands exactly on the target.
    const double eased = progress <= 0 || progress >= 1 ? progress : _ease.valueForProgress(progress);
    if (_apply && !playback.IsOver) {
        _apply(eased);
    }
    const Milliseconds position = eased * Milliseconds(_cycle);
    // Going backwards, the parts are visited last to first, so that where two set the same value
    // the earlier one has the final word.
    const bool isBackwards = position < std::exchange(_position, position);
    for (std::size_t i = 0; i < _parts.size() && !playback.IsOver; ++i) {
        Tween& part = _parts[isBackwards ? _parts.size() - 1 - i : i];
        part.Seek(position - part._startsAt, playback);
    }
}

void Tween::Rewind(const Playback& playback) {
    _position = {};
    for (auto part = _parts.rbegin(); part != _parts.rend() && !playback.IsOver; ++part) {
        // A part that hasn't started is not applied, as that would read its start value too early.
        if (part->_apply && part->_hasStarted) {
            part->_apply(0);
        }
        part->Rewind(playback);
        // Without this, Seek could take the part's first moment in the new loop for one already
        // shown.
        part->_shownTime.reset();
        part->_loop = 0;
        part->_hasStarted = part->_hasCompleted = false;
    }
}

} // namespace Chess
