/*
 * Sums up how long a press has lasted, polled by frame between Begin and End.
 */
#include "game/board/gesture_recognizer.h"

namespace Chess::Game {

void GestureRecognizer::Begin(PointerKind kind, Duration now) {
    _kind = kind;
    _startedAt = now;
    _lastFrameAt = now;
    _holdAccumulatedTime = {};
}

void GestureRecognizer::End() {
    _kind.reset();
    _holdAccumulatedTime = {};
}

bool GestureRecognizer::IsDragActive(Duration now) {
    if (!_kind) {
        return false;
    }
    // Moves the frame mark on, so a second call at the same moment adds nothing for a pen.
    const Duration frameTime = now - std::exchange(_lastFrameAt, now);
    _holdAccumulatedTime += *_kind == PointerKind::Touch ? now - _startedAt : frameTime;
    return _holdAccumulatedTime > HoldTimeThreshold;
}

} // namespace Chess::Game
