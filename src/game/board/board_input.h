#pragma once

#include "game/board/gesture_recognizer.h"

#include <QObject>
#include <QPointF>

namespace Chess::Game {

class BoardModel;

/// What a controller hears of the finger on its board.
class IBoardInputListener {
public:
    virtual void OnTilePress(int tileIndex) = 0;
    virtual void OnTileRelease(int tileIndex) = 0;
    virtual void OnDrag(int tileIndex, QPointF fingerPosition) = 0;
    virtual void OnDragOutOfBounds() = 0;
    /// The finger was lifted off the board, or the touch was taken away.
    virtual void OnOutOfBoundsRelease() = 0;

protected:
    ~IBoardInputListener() = default;
};

/// Turns pointer events into presses, drags and releases of tiles. Points are in squares.
///
/// Each press is followed by exactly one release. A press becomes a drag only by being held, as the
/// `GestureRecognizer` tells at each frame; from then on every move of the pointer is reported. A quick
/// swipe is no drag: it is a press on one tile and a release on another, which plays the move all the same.
class BoardInput : public QObject {
    Q_OBJECT

public:
    BoardInput(const BoardModel& board, Clock& clock) : _board(board), _clock(clock) {}

    void SetListener(IBoardInputListener* listener) { _listener = listener; }

    /// A press of the mouse counts as a pen's.
    Q_INVOKABLE void Press(QPointF point, bool isTouch = false);
    Q_INVOKABLE void Move(QPointF point);
    Q_INVOKABLE void Release(QPointF point);
    Q_INVOKABLE void Cancel();

private:
    void OnFrame();
    void Drag(QPointF point);
    void End(int tileIndex);

    const BoardModel& _board;
    Clock& _clock;
    IBoardInputListener* _listener = nullptr;
    GestureRecognizer _gestures;
    /// Where the pointer is, while it is down.
    std::optional<QPointF> _finger;
    bool _isDragActive = false;
    /// Only until the drag begins: after that the pointer's moves are all that it needs.
    Timer _frames;
};

} // namespace Chess::Game
