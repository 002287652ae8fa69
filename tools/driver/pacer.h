#pragma once

#include "app/application.h"

#include <QVariantAnimation>

namespace Chess::Driving {

/// Runs the game for a driver: as fast as it can go, and drawing only the frames that are looked at.
class Pacer : QObject {
public:
    explicit Pacer(Application& game);
    /// Hands the drawing back to the window, which draws on by itself from then on.
    ~Pacer() override;

    /// Off, waiting takes as long as it would for a player. Needed when another process plays along.
    void SetSkipsTime(bool skipsTime) { _skipsTime = skipsTime; }
    /// Told how long each stretch of the game's own work took on this thread, drawing left out, and what it
    /// was: "events", "input", "clock" (its steps) or "layout" (brought up to date before a frame is drawn).
    /// Time is then skipped a frame at a time.
    using WorkWatch = std::function<void(std::chrono::microseconds, const char* what)>;
    void SetWorkWatch(WorkWatch watch) { _workWatch = std::move(watch); }

    /// Lets the game go on for a moment.
    void Step();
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
    void Report(std::chrono::steady_clock::time_point startedAt, const char* what);
    void Pause();
    void Draw();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Application& _game;
    WorkWatch _workWatch;
    /// When all that runs is a pause or a QML Timer, Qt sleeps on the machine's time instead of the clock's.
    QVariantAnimation _keepAnimating;
    Duration _drawnAt{};
    std::chrono::steady_clock::time_point _drawStartedAt;
    bool _skipsTime = true;
    bool _isFrameDue = true;
    bool _isDrawing = false;
};

} // namespace Chess::Driving
