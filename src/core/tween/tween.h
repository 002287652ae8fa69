#pragma once

#include "runtime/clock.h"

#include <QEasingCurve>

namespace Chess {

enum class LoopType { Restart, Yoyo };

/// Describes an animation: one changing number, or a sequence of other tweens. A `Timeline` plays it.
///
///     _timeline.Play(Tween()
///         .Append(Tween::Float(0, 1.1, 300ms, setScale, QEasingCurve::OutBack))
///         .Join(Tween::Float(0, 1, 200ms, setAlpha))
///         .AppendInterval(1s)
///         .AppendCallback([this] { ShowReward(); }));
class Tween {
public:
    using Setter = std::function<void(double)>;
    using Callback = std::function<void()>;

    static constexpr int Forever = -1;

    /// An empty sequence.
    Tween() = default;

    static Tween Float(double from, double to, Duration duration, Setter set,
                       const QEasingCurve& ease = QEasingCurve::OutQuad);
    /// The same from whatever the value is when this tween's turn comes.
    static Tween To(std::function<double()> get, double to, Duration duration, Setter set,
                    const QEasingCurve& ease = QEasingCurve::OutQuad);
    /// An offset that swings `vibrato` times a second and dies away to 0. The elasticity scales the swings
    /// below 0: with 1 it is a shake.
    static Tween Punch(double strength, Duration duration, int vibrato, double elasticity, Setter setOffset);

    /// After all that the sequence holds so far.
    Tween& Append(Tween tween) { return Insert(_cycle, std::move(tween)); }
    /// Along with the tween that was added last.
    Tween& Join(Tween tween) { return Insert(_lastAddedAt, std::move(tween)); }
    Tween& Insert(Duration at, Tween tween);
    Tween& AppendInterval(Duration interval);
    Tween& AppendCallback(Callback callback) { return InsertCallback(_cycle, std::move(callback)); }
    Tween& InsertCallback(Duration at, Callback callback);

    /// On a sequence this bends its whole time; each part keeps its own ease.
    Tween& SetEase(const QEasingCurve& ease);
    Tween& SetDelay(Duration delay);
    /// Only the outermost tween can loop `Forever`.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs when the delay is over.
    Tween& OnStart(Callback callback);
    Tween& OnComplete(Callback callback);

    /// With the delay and all loops; for an endless tween, with one.
    Duration Length() const { return _delay + _cycle * std::max(_loops, 1); }

private:
    friend class Timeline;

    using Milliseconds = std::chrono::duration<double, std::milli>;

    struct Playback {
        bool IsOver = false;
        bool RunsCallbacks = true;
    };

    void Seek(Milliseconds time, const Playback& playback);
    void EnterLoop(int loop, const Playback& playback);
    void Render(double progress, const Playback& playback);
    void Rewind(const Playback& playback);

    Setter _apply;
    /// In the order in which they start.
    std::vector<Tween> _parts;
    Duration _startsAt{};
    Duration _lastAddedAt{};
    Duration _delay{};
    Duration _cycle{};
    QEasingCurve _ease;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Callback _onStart;
    Callback _onComplete;

    std::optional<Milliseconds> _shownTime;
    Milliseconds _position{};
    int _loop = 0;
    bool _hasStarted = false;
    bool _hasCompleted = false;
};

} // namespace Chess
