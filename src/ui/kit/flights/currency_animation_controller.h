#pragma once

#include "runtime/clock.h"
#include "runtime/random.h"
#include "ui/framework/view/view_value.h"

#include <QPointF>

namespace Chess {

enum class AnimationType { Gold, Energy, Xp, BookPage };

/// One reward to fly. Points are measured from the centre of the screen, y downwards.
struct CurrencyAnimationData {
    AnimationType Type = AnimationType::Gold;
    int CurrencyAmount = 0;
    QPointF StartPoint;
    QPointF EndPoint;
    bool IsTextVisible = true;
};

/// How one flying picture, or with a `Text` one amount, looks right now.
struct CurrencySprite {
    AnimationType Type = AnimationType::Gold;
    QString Text;
    QPointF Position;
    double Scale = 0;
    double Opacity = 1;

    VIEW_FIELDS(Type, Text, Position, Scale, Opacity)
};

/// Bursts rewards into clusters of up to three pictures, then flies them all to their counters.
///
/// Runs that overlap are one run: the clusters leave together, and the end is announced once.
/// In QML, use `CurrencyFlight`.
class CurrencyAnimationController : public QObject {
    Q_OBJECT

public:
    CurrencyAnimationController(Clock& clock, Random& random) : _clock(clock), _random(random) {}

    /// Entries without a positive amount show and announce nothing. Two or more entries spread into a grid
    /// around `stopPoint`; a single one rests by its type, wherever the grid is.
    void StartAnimation(const std::vector<CurrencyAnimationData>& entries, QPointF stopPoint = {});
    std::vector<CurrencySprite> Sprites() const;

signals:
    void OnSpritesChanged();
    /// Once for each picture that arrives.
    void OnMoveToEndPointAnimationEnded(Chess::AnimationType type);
    void OnAllMoveToEndPointAnimationsEnded();

private:
    struct Flyer {
        AnimationType Type;
        QString Text;
        QPointF Start;
        QPointF Stop;
        QPointF End;
        Duration SpreadsAt;
        Duration LeaveDelay;
        std::optional<Duration> LeavesAt = {};
        bool HasArrived = false;
    };

    void Add(const CurrencyAnimationData& entry, QPointF base);
    std::vector<QPointF> CalculateStopPoints(QPointF base, int numberOfImages);
    CurrencySprite SpriteOf(const Flyer& flyer) const;
    void ReleaseClusters();
    void Step();

    Clock& _clock;
    Random& _random;
    std::vector<Flyer> _flyers;
    Timer _frames;
};

} // namespace Chess
