#pragma once

#include "game/board/squares.h"
#include "runtime/clock.h"

#include <QPointF>

namespace Chess::Game {

/// One piece as it is shown. Positions are in squares from the board's top left corner.
class ChessPiece {
public:
    /// Where a dragged piece floats, so that the finger doesn't hide it.
    static constexpr QPointF DragOffset{0, -1.5};
    static constexpr double RaisedScale = 1.8;
    static constexpr Duration FlightTimePerSquare = 150ms;

    ChessPiece(PlayerColor color, int kind, Clock& clock, std::function<void(const ChessPiece&)> onChanged);

    PlayerColor GetPieceColor() const { return _color; }
    int GetPieceIndex() const { return _kind; }

    QPointF Position() const { return _position; }
    double Scale() const { return _scale; }
    /// Drawn over the pieces at rest.
    bool IsRaised() const { return _isRaised; }
    bool IsPulsing() const { return _isPulsing; }
    /// Set by `SetSkin`; empty while the piece wears the board's skin.
    const QString& OwnPicture() const { return _ownPicture; }

    void SetSkin(const QString& picture) { Change(_ownPicture, picture); }
    void SetPosition(QPointF position) { Change(_position, position); }
    void Raise() { Change(_isRaised, true); }
    void Drop() { Change(_isRaised, false); }
    void IncreaseScale();
    void ResetScale();

    /// Starts and stops the pulse of a selected piece.
    void PlayAnimation() { Change(_isPulsing, true); }
    void StopAnimation() { Change(_isPulsing, false); }

    /// Pops the piece up from nothing, after `delay` beats.
    void StartAddAnimation(int delay);

    /// Flies from where it is to the target, for as long as `distance` squares take.
    void Fly(QPointF target, double distance, std::function<void()> onLanded);
    bool IsFlying() const { return _onLanded != nullptr; }
    /// Ends a flight now.
    void Land();

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            _onChanged(*this);
        }
    }

    /// Calls `step` every frame with the time passed, the last time with `duration` itself.
    void Animate(Duration duration, std::function<void(Duration)> step);

    const PlayerColor _color;
    const int _kind;
    Clock& _clock;
    const std::function<void(const ChessPiece&)> _onChanged;
    QString _ownPicture;
    QPointF _position;
    double _scale = 1;
    bool _isRaised = false;
    bool _isPulsing = false;
    std::function<void()> _onLanded;
    Timer _frames;
    Timer _end;
};

double Distance(QPointF from, QPointF to);

} // namespace Chess::Game
