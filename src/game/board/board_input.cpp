/*
 * Follows one pointer from Press to its end and tells the listener. Release and Cancel both finish
 * in End, which clears the state before calling out. Press cancels first, so an unfinished press
 * gets its release before the next begins.
 */
#include "game/board/board_input.h"

#include "game/board/board_model.h"

namespace Chess::Game {

void BoardInput::Press(QPointF point, bool isTouch) {
    Cancel();
    const int tile = _board.TileAt(point);
    if (!_listener || tile == NoTile) {
        return;
    }
    _finger = point;
    _gestures.Begin(isTouch ? PointerKind::Touch : PointerKind::Pen, _clock.Now());
    _frames = _clock.EveryFrame([this] { OnFrame(); });
    CallAndReport([&] { _listener->OnTilePress(tile); });
}

void BoardInput::Move(QPointF point) {
    if (!_finger) {
        return;
    }
    _finger = point;
    if (_isDragActive) {
        Drag(point);
    }
}

void BoardInput::Release(QPointF point) {
    End(_board.TileAt(point));
}

void BoardInput::Cancel() {
    End(NoTile);
}

void BoardInput::OnFrame() {
    if (_gestures.IsDragActive(_clock.Now())) {
        _frames.Stop();
        _isDragActive = true;
        // Reports the last stored point at once, so a finger held still starts its drag too.
        Drag(*_finger);
    }
}

void BoardInput::Drag(QPointF point) {
    if (_listener) {
        const int tile = _board.TileAt(point);
        CallAndReport(
            [&] { tile == NoTile ? _listener->OnDragOutOfBounds() : _listener->OnDrag(tile, point); });
    }
}

void BoardInput::End(int tileIndex) {
    _frames.Stop();
    _gestures.End();
    _isDragActive = false;
    // Emptying _finger here lets a press be released only once; a Cancel with no pointer down
    // stays silent.
    if (std::exchange(_finger, std::nullopt) && _listener) {
        CallAndReport([&] {
            tileIndex == NoTile ? _listener->OnOutOfBoundsRelease() : _listener->OnTileRelease(tileIndex);
        });
    }
}

} // namespace Chess::Game
