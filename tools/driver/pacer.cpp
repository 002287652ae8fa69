#include "driver/pacer.h"

#include "driver/thread_activity.h"
#include "ui/framework/window/game_window.h"

#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QTest>

#include <thread>

#include <time.h>

namespace Chess::Driving {
namespace {

constexpr Duration SmallestSkip = 3 * Clock::FrameInterval;
constexpr Duration LargestSkip = 1s;
/// A very long skip goes in larger strides, so as not to take more than this many.
constexpr int MostSkips = 2000;
/// A skip grows to this fraction of the time skipped so far.
constexpr int SkipGrowth = 20;
constexpr Duration PauseLength = 2ms;
constexpr Duration LongestCatchUp = 5s;
/// Lists and layouts move on only with a frame, so one is drawn now and then even if nobody looks.
constexpr Duration UnwatchedFrameInterval = 1s;
/// Or, in a long wait whose strides grow, one each such fraction of the time waited so far.
constexpr int ThinnedFramesPerWait = 4;

} // namespace

void Pacer::HandleEvents() {
    const Start start = Start::Now();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Report(start, "events");
}

void Pacer::Skip(Duration duration) {
    const Start start = Start::Now();
    if (_keepsRealTime) {
        std::this_thread::sleep_for(duration);
    } else {
        _game.Skip(duration);
    }
    Report(start, "clock");
}

void Pacer::Deliver(const std::function<void()>& input) {
    const Start start = Start::Now();
    _hasChangedSinceFrame = true;
    input();
    Report(start, "input");
}

Pacer::Start Pacer::Start::Now() {
    timespec processor{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
    return {std::chrono::steady_clock::now(),
            std::chrono::seconds(processor.tv_sec) + std::chrono::duration_cast<std::chrono::microseconds>(
                                                         std::chrono::nanoseconds(processor.tv_nsec))};
}

void Pacer::Report(const Start& start, const char* what) {
    if (_workWatch) {
        const Start now = Start::Now();
        _workWatch({std::chrono::duration_cast<std::chrono::microseconds>(now.Time - start.Time),
                    now.Processor - start.Processor, what});
    }
}

Pacer::Pacer(Application& game) : _game(game) {
    _keepAnimating.setStartValue(0);
    _keepAnimating.setEndValue(0);
    _keepAnimating.setLoopCount(-1);
    _keepAnimating.start();
    // On the application, so as to see whatever happens between frames too.
    QCoreApplication::instance()->installEventFilter(this);
    // Up to here a frame lays out its items, which is the game's work; from here on it draws them.
    connect(&game.Window(), &QQuickWindow::afterAnimating, this, [this] {
        if (_isDrawing) {
            Report(_drawStart, "layout");
        }
    });
    if (!QTest::qWaitForWindowExposed(&game.Window(), Duration(1min).count())) {
        throw std::runtime_error("The window never appeared");
    }
}

Pacer::~Pacer() {
    QCoreApplication::instance()->removeEventFilter(this);
    // The window asks for no frame while it thinks the one it asked for is still to come.
    if (_isFrameDue) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&_game.Window(), &request);
    }
}

void Pacer::Step(Duration waited) {
    if (IsQuiet() && _skipsTime && !_keepsRealTime) {
        const Duration stride =
            _waitStridesGrow ? std::clamp(waited / SkipGrowth, SmallestSkip, LargestSkip) : SmallestSkip;
        Skip(_workWatch ? Clock::FrameInterval : stride);
    } else {
        Pause();
    }
    HandleEvents();
    const Duration frameInterval = _waitStridesGrow
                                       ? std::max(UnwatchedFrameInterval, waited / ThinnedFramesPerWait)
                                       : UnwatchedFrameInterval;
    if (_game.Get<Clock>().Now(TimeBase::Real) - _drawnAt >= frameInterval) {
        Draw();
    }
}

void Pacer::Advance(Duration duration) {
    Refresh();
    if (_keepsRealTime) {
        const Clock& clock = _game.Get<Clock>();
        const Duration start = clock.Now(TimeBase::Real);
        for (Duration waited{}; waited < duration; waited = clock.Now(TimeBase::Real) - start) {
            Step(waited);
        }
        Refresh();
        return;
    }
    // Watched work is skipped a frame at a time, as a player's game would meet it.
    const Duration smallest = _workWatch ? Clock::FrameInterval : SmallestSkip;
    const Duration largest = _workWatch ? smallest : std::max(LargestSkip, duration / MostSkips);
    QDeadlineTimer patience(LongestCatchUp);
    for (Duration done{}; done < duration;) {
        if (IsQuiet()) {
            patience.setRemainingTime(LongestCatchUp);
        } else if (!patience.hasExpired()) {
            std::this_thread::sleep_for(PauseLength / 2.0);
            continue;
        }
        const Duration skip = std::min(std::clamp(done / SkipGrowth, smallest, largest), duration - done);
        Skip(skip);
        done += skip;
    }
    Refresh();
}

void Pacer::Refresh() {
    HandleEvents();
    Draw();
}

// Looks twice, since one thread may wake another and fall asleep while they are being looked over.
bool Pacer::IsQuiet() {
    for (int look = 0; look < 2; ++look) {
        HandleEvents();
        if (AreOtherThreadsBusy()) {
            return false;
        }
    }
    HandleEvents();
    return !AreOtherThreadsBusy();
}

// A clock that stands by itself is moved along with the machine's.
void Pacer::Pause() {
    const Clock& clock = _game.Get<Clock>();
    const Duration before = clock.Now(TimeBase::Real);
    std::this_thread::sleep_for(PauseLength);
    Skip(std::max(0ms, PauseLength - (clock.Now(TimeBase::Real) - before)));
}

void Pacer::Draw() {
    _drawnAt = _game.Get<Clock>().Now(TimeBase::Real);
    HandleEvents();
    // A frame asked for only because animations run, with no time gone by and nothing happened, would lay out
    // and draw the same picture again. Watched work keeps all its frames, as a player's game has them.
    const Duration now = _game.Get<Clock>().Now(TimeBase::Real);
    if (!_isFrameDue || (!_hasChangedSinceFrame && now == _frameTime && !_workWatch)) {
        return;
    }
    _isFrameDue = false;
    _hasChangedSinceFrame = false;
    _frameTime = now;
    const QScopedValueRollback drawing(_isDrawing, true);
    _drawStart = Start::Now();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&_game.Window(), &request);
}

bool Pacer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && watched == &_game.Window()) {
        const bool isHeldBack = !_isDrawing;
        _isFrameDue |= isHeldBack;
        return isHeldBack;
    }
    // Animations that start or stop with no time gone by change nothing yet.
    if (event->type() == QEvent::MetaCall && watched->inherits("QQmlAnimationTimer")) {
        return false;
    }
    _hasChangedSinceFrame = true;
    return false;
}

} // namespace Chess::Driving
