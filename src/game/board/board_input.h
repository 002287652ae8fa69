#pragma once

#include "runtime/clock.h"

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
/// A touch becomes a drag once it has been held or has travelled; its first drag report is always for the
/// point that was pressed, so even the quickest swipe picks the piece up.
class BoardInput : public QObject {
    Q_OBJECT

public:
    static constexpr Duration HoldTime = 250ms;
    static constexpr double DragDistance = 0.2;

    BoardInput(const BoardModel& board, Clock& clock) : _board(board), _clock(clock) {}

    void SetListener(IBoardInputListener* listener) { _listener = listener; }

    Q_INVOKABLE void Press(QPointF point);
    Q_INVOKABLE void Move(QPointF point);
    Q_INVOKABLE void Release(QPointF point);
    Q_INVOKABLE void Cancel();

private:
    void Drag(QPointF point);
    void End(int tileIndex);

    const BoardModel& _board;
    Clock& _clock;
    IBoardInputListener* _listener = nullptr;
    std::optional<QPointF> _pressedAt;
    bool _isDragActive = false;
    Timer _hold;
};

} // namespace Chess::Game
