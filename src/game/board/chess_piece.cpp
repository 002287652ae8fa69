/*
 * Animates one piece's scale and position on a shared clock and reports what changed through a
 * callback. Popping up and flying both run through Animate, which steps once at the start, then by
 * frames, and finishes in Land. A stored landing callback is what marks a piece as flying.
 */
#include "game/board/chess_piece.h"

#include <QEasingCurve>
#include <QLineF>

namespace Chess::Game {
namespace {

constexpr Duration AppearBeat = 70ms;
constexpr Duration MaxSizeGrowTime = 170ms;
constexpr Duration BounceTime = 50ms;
constexpr double PeakScale = 1.2;

double Fraction(Duration part, Duration whole) {
    // An empty duration counts as finished, which also avoids dividing by zero.
    return whole <= 0ms ? 1 : std::clamp(ToSeconds(part) / ToSeconds(whole), 0.0, 1.0);
}

double Eased(QEasingCurve::Type curve, double progress) {
    return QEasingCurve(curve).valueForProgress(progress);
}

/// The scale at a moment of the pop that follows the wait, on the pop's own, unshaped time.
double AppearScale(Duration time) {
    // During the wait the time is negative, and Fraction clamps it to 0, so the piece stays
    // invisible.
    if (time < MaxSizeGrowTime) {
        return PeakScale * Fraction(time, MaxSizeGrowTime);
    }
    return std::lerp(PeakScale, 1.0, Fraction(time - MaxSizeGrowTime, BounceTime));
}

/// Rises smoothly from 0 to 1 at half way, and falls again.
double Arc(double progress) {
    // A quarter of the way the height is 0.5 and so is the result, which gives a flying piece a
    // scale of 1.1.
    const double height = 1 - std::abs(2 * progress - 1);
    return height * height * (3 - 2 * height);
}

} // namespace

double Distance(QPointF from, QPointF to) {
    return QLineF(from, to).length();
}

ChessPiece::ChessPiece(PlayerColor color, int kind, Clock& clock,
                       std::function<void(const ChessPiece&)> onChanged)
    : _color(color), _kind(kind), _clock(clock), _onChanged(std::move(onChanged)) {}

void ChessPiece::IncreaseScale() {
    // Stops a pop still running, whose next frame would overwrite the raised scale.
    ResetScale();
    Change(_scale, RaisedScale);
}

void ChessPiece::ResetScale() {
    // A flight keeps its timers: stopping them here would leave the landing callback uncalled.
    if (!IsFlying()) {
        _frames.Stop();
        _end.Stop();
        Change(_scale, 1.0);
    }
}

void ChessPiece::StartAddAnimation(int delay) {
    const Duration wait = delay * AppearBeat;
    const Duration whole = wait + MaxSizeGrowTime + BounceTime;
    // One easing shapes the whole sequence, the wait included, so that a later piece pops more slowly.
    Animate(whole, [this, wait, whole](Duration time) {
        // With a delay of 2 the wait is 140ms and the whole 360ms. At 180ms the easing gives one
        // half, so the pop is 40ms in and the scale about 0.28.
        const Duration shaped =
            FromSeconds(ToSeconds(whole) * Eased(QEasingCurve::InOutSine, Fraction(time, whole)));
        Change(_scale, AppearScale(shaped - wait));
    });
}

void ChessPiece::Fly(QPointF target, double distance, std::function<void()> onLanded) {
    const Duration duration = FromSeconds(distance * ToSeconds(FlightTimePerSquare));
    _onLanded = std::move(onLanded);
    Animate(duration, [this, duration, target, start = _position](Duration time) {
        const double progress = Fraction(time, duration);
        // Both fields are set directly, so that a frame is reported once and not twice.
        _scale = std::lerp(1.0, PeakScale, Arc(progress));
        _position = start + (target - start) * Eased(QEasingCurve::InOutQuart, progress);
        _onChanged(*this);
    });
}

void ChessPiece::Land() {
    _frames.Stop();
    _end.Stop();
    // Whatever follows the landing may remove this piece.
    if (const auto onLanded = std::exchange(_onLanded, nullptr)) {
        onLanded();
    }
}

void ChessPiece::Animate(Duration duration, std::function<void(Duration)> step) {
    step(0ms);
    _frames = _clock.EveryFrame([this, step, start = _clock.Now()] { step(_clock.Now() - start); });
    _end = _clock.After(duration, [this, step, duration] {
        step(duration);
        Land();
    });
}

} // namespace Chess::Game
