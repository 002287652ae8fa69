#include "game/board/board_input.h"

#include "game/board/board_model.h"

namespace Chess::Game {

void BoardInput::Press(QPointF point) {
    Cancel();
    const int tile = _board.TileAt(point);
    if (!_listener || tile == NoTile) {
        return;
    }
    _pressedAt = point;
    _hold = _clock.After(HoldTime, [this, point] { Drag(point); });
    CallAndReport([&] { _listener->OnTilePress(tile); });
}

void BoardInput::Move(QPointF point) {
    if (!_pressedAt) {
        return;
    }
    if (!_isDragActive) {
        if (Distance(*_pressedAt, point) < DragDistance) {
            return;
        }
        Drag(*_pressedAt);
    }
    Drag(point);
}

void BoardInput::Release(QPointF point) {
    End(_board.TileAt(point));
}

void BoardInput::Cancel() {
    End(NoTile);
}

void BoardInput::Drag(QPointF point) {
    _hold.Stop();
    _isDragActive = true;
    if (_listener) {
        const int tile = _board.TileAt(point);
        CallAndReport(
            [&] { tile == NoTile ? _listener->OnDragOutOfBounds() : _listener->OnDrag(tile, point); });
    }
}

void BoardInput::End(int tileIndex) {
    _hold.Stop();
    _isDragActive = false;
    if (std::exchange(_pressedAt, std::nullopt) && _listener) {
        CallAndReport([&] {
            tileIndex == NoTile ? _listener->OnOutOfBoundsRelease() : _listener->OnTileRelease(tileIndex);
        });
    }
}

} // namespace Chess::Game
