/*
 * Keeps at most one wait pending on the stage's clock, armed when running is set and the component
 * is complete.
 */
#include "ui/framework/look/rest.h"

#include "ui/framework/window/stage.h"

namespace Chess {

void Rest::SetRunning(bool isRunning) {
    if (isRunning == _isRunning) {
        return;
    }
    _isRunning = isRunning;
    if (isRunning) {
        Arm();
    } else {
        _timer.Stop();
    }
    emit runningChanged();
}

void Rest::restart() {
    _timer.Stop();
    if (_isRunning) {
        Arm();
    } else {
        SetRunning(true);
    }
}

void Rest::componentComplete() {
    _isComplete = true;
    if (_isRunning) {
        Arm();
    }
}

void Rest::Arm() {
    if (_isComplete) {
        // A time of 0 or less waits 1 ms.
        _timer = Stage::Of(*this).Time().After(Duration(std::max(1, _time)), [this] { Finish(); });
    }
}

void Rest::Finish() {
    // Cleared first, so that an onFinished handler calling restart() passes SetRunning's equality
    // check and arms again.
    _isRunning = false;
    emit runningChanged();
    emit finished();
}

} // namespace Chess
