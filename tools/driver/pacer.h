#pragma once

#include "app/application.h"

#include <QVariantAnimation>

namespace Chess::Driving {

/// A stretch of the game's own work on the main thread.
struct Work {
    std::chrono::microseconds Time;
    /// Of that time, how long the thread ran; for the rest it waited, for the processor or for another
    /// thread.
    std::chrono::microseconds Processor;
    /// "events", "input", "clock" (its steps) or "layout" (brought up to date before a frame is drawn).
    const char* What;
};

/// Runs the game for a driver: as fast as it can go, and drawing only the frames that are looked at.
class Pacer : QObject {
public:
    explicit Pacer(Application& game);
    /// Hands the drawing back to the window, which draws on by itself from then on.
    ~Pacer() override;

    /// Off, waiting takes as long as it would for a player. Needed when another process plays along.
    void SetSkipsTime(bool skipsTime) { _skipsTime = skipsTime; }
    /// On, the game's time goes only as fast as the machine's, in `Advance` and `Skip` too, and waiting takes
    /// as long as it would for a player. Needed on a backend that the game doesn't run itself: that backend,
    /// and any other game on it, go by the machine's time, and a skip would set this game's wall time ahead
    /// of theirs, so that what they date, such as a challenge's end, would look past to it.
    void SetKeepsRealTime(bool keepsRealTime) { _keepsRealTime = keepsRealTime; }
    /// Told of each stretch of the game's own work on this thread, drawing left out: the events, the input,
    /// the clock's steps, and the layouts brought up to date before each frame is drawn. Time is then skipped
    /// a frame at a time.
    using WorkWatch = std::function<void(const Work&)>;
    void SetWorkWatch(WorkWatch watch) { _workWatch = std::move(watch); }

    /// On, a long wait looks at the game less often the longer it has lasted, in strides that grow as those
    /// of `Advance` do, so it may end up to a twentieth of the time waited later than it could have. The
    /// frames that it draws for the layouts' sake, with nobody looking, thin out too, to one each quarter of
    /// the time waited so far.
    void SetWaitStridesGrow(bool grow) { _waitStridesGrow = grow; }

    /// Lets the game go on for a moment; `waited` is how long the caller has waited so far.
    void Step(Duration waited = {});
    /// Skips ahead, letting other threads catch up on the way.
    void Advance(Duration duration);
    /// Handles what is queued, and brings the layouts and the picture up to date.
    void Refresh();
    /// Sends input that the window handles at once, as the game's own work.
    void Deliver(const std::function<void()>& input);
    /// Lets the game's time go on by a little, as its own work.
    void Skip(Duration duration);

private:
    bool IsQuiet();
    void HandleEvents();
    struct Start {
        std::chrono::steady_clock::time_point Time;
        std::chrono::microseconds Processor;
        static Start Now();
    };
    void Report(const Start& start, const char* what);
    void Pause();
    void Draw();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Application& _game;
    WorkWatch _workWatch;
    /// When all that runs is a pause or a QML Timer, Qt sleeps on the machine's time instead of the clock's.
    QVariantAnimation _keepAnimating;
    Duration _drawnAt{};
    /// Of the last frame drawn, on the clock's real time.
    Duration _frameTime{-1};
    bool _hasChangedSinceFrame = true;
    Start _drawStart;
    bool _skipsTime = true;
    bool _keepsRealTime = false;
    bool _waitStridesGrow = false;
    bool _isFrameDue = true;
    bool _isDrawing = false;
};

} // namespace Chess::Driving
