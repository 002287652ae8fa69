/*
 * Animates rewards as flyers that spread from a start point to a cluster, wait there, and then fly
 * to an end point. StartAnimation adds the flyers and subscribes to the clock's frames; each frame
 * releases finished clusters, notes arrivals, drops what is over and then sends the signals.
 * Positions are not stored but computed from the clock whenever the sprites are asked for.
 * Pictures and amounts share one list, and a flyer with an empty text is a picture.
 */
#include "ui/kit/flights/currency_animation_controller.h"

#include <QEasingCurve>

namespace Chess {
namespace {

// Larger amounts still fly as three pictures; only the text tells the true number.
constexpr int MaxNumberOfCurrencyImages = 3;
constexpr int MaxNumberOfColumns = 2;
constexpr double HorizontalOffset = 250;
constexpr double VerticalOffset = 100;
constexpr QPointF GoldCurrencyPosition(-200, 0);
constexpr QPointF EnergyCurrencyPosition(200, 0);

constexpr double HorizontalOffsetForEvenNumberOfImages = 50;
constexpr double ImageHorizontalOffset = 70;
constexpr double ImageVerticalOffset = 30;
constexpr double MaxRandomAdditionalImageOffset = 10;
constexpr QPointF TextOffset(0, -120);
constexpr QPointF MoveToEndPointTextOffset(0, -80);
constexpr double MoveToEndPointTextScale = 1.2;

// With three pictures the spreads begin at 0, 200 and 400 ms, and the last ends at 900 ms. They
// then leave 100 ms apart, so the last lands about 2300 ms after the start, give or take the
// frames.
constexpr Duration MoveToStopPointDelayFactor = 200ms;
constexpr Duration MoveToStopPointDuration = 500ms;
constexpr Duration MoveToEndPointDelayFactor = 100ms;
constexpr Duration MoveToEndPointDuration = 1200ms;

// A lone entry gets a fixed place by its type. Two entries stand 250 to the left and right of the
// stop point. With three, the first two move up by 100 and the third is centred 100 below.
QPointF CalculateBaseStopPoint(QPointF stopPoint, int count, int index, AnimationType type) {
    if (count < MaxNumberOfColumns) {
        return type == AnimationType::Gold     ? GoldCurrencyPosition
               : type == AnimationType::Energy ? EnergyCurrencyPosition
                                               : QPointF();
    }
    const double x = index % 2 == 1 ? HorizontalOffset : index == count - 1 ? 0 : -HorizontalOffset;
    const double y = index >= MaxNumberOfColumns  ? VerticalOffset
                     : count > MaxNumberOfColumns ? -VerticalOffset
                                                  : 0;
    return stopPoint + QPointF(x, y);
}

double Eased(QEasingCurve::Type ease, Duration elapsed, Duration length) {
    // The curve limits progress to the range 0 to 1, so a flyer rests at its start before its time
    // and at its goal afterwards.
    return QEasingCurve(ease).valueForProgress(ToSeconds(elapsed) / ToSeconds(length));
}

} // namespace

void CurrencyAnimationController::StartAnimation(const std::vector<CurrencyAnimationData>& entries,
                                                 QPointF stopPoint) {
    const auto isShown = [](const CurrencyAnimationData& entry) { return entry.CurrencyAmount > 0; };
    const auto count = static_cast<int>(std::ranges::count_if(entries, isShown));
    for (int index = 0; index < std::ssize(entries); ++index) {
        if (isShown(entries[index])) {
            Add(entries[index], CalculateBaseStopPoint(stopPoint, count, index, entries[index].Type));
        }
    }
    // One subscription serves all flyers. Those added during a running animation join it.
    if (count > 0 && !_frames.IsActive()) {
        _frames = _clock.EveryFrame([this] { Step(); });
    }
}

void CurrencyAnimationController::Add(const CurrencyAnimationData& entry, QPointF base) {
    const Duration now = _clock.Now();
    const auto stops = CalculateStopPoints(base, std::min(entry.CurrencyAmount, MaxNumberOfCurrencyImages));
    for (int k = 0; k < std::ssize(stops); ++k) {
        _flyers.push_back({entry.Type,
                           {},
                           entry.StartPoint,
                           stops[k],
                           entry.EndPoint,
                           now + k * MoveToStopPointDelayFactor,
                           k * MoveToEndPointDelayFactor});
    }
    if (entry.IsTextVisible) {
        const QPointF stop = base + TextOffset;
        // The amount sets out together with the second picture, if there is one, and ends above
        // the cluster.
        _flyers.push_back({entry.Type, '+' + QString::number(entry.CurrencyAmount), entry.StartPoint, stop,
                           stop + MoveToEndPointTextOffset, now + MoveToStopPointDelayFactor,
                           MoveToEndPointDelayFactor});
    }
}

std::vector<QPointF> CurrencyAnimationController::CalculateStopPoints(QPointF base, int numberOfImages) {
    // A single picture stops exactly at the base, without any random offset.
    if (numberOfImages == 1) {
        return {base};
    }
    const auto jitter = [this] {
        return _random.Range(-MaxRandomAdditionalImageOffset, MaxRandomAdditionalImageOffset);
    };
    std::vector<QPointF> points;
    for (int k = 0; k < numberOfImages; ++k) {
        // Two pictures lie at (-50, -30) and (50, 30) around the base. Three have x of -70, 0 and
        // 70 and y of -30, 30 and -30. Chance then shifts each by up to 10 on both axes.
        const int side = k % 2 == 0 ? -1 : 1;
        const double x = numberOfImages % 2 == 0 ? side * HorizontalOffsetForEvenNumberOfImages
                                                 : (k - numberOfImages / 2) * ImageHorizontalOffset;
        points.push_back(base + QPointF{x + jitter(), side * ImageVerticalOffset + jitter()});
    }
    return points;
}

std::vector<CurrencySprite> CurrencyAnimationController::Sprites() const {
    std::vector<CurrencySprite> sprites;
    for (const Flyer& flyer : _flyers) {
        sprites.push_back(SpriteOf(flyer));
    }
    return sprites;
}

CurrencySprite CurrencyAnimationController::SpriteOf(const Flyer& flyer) const {
    const Duration now = _clock.Now();
    const double spread = Eased(QEasingCurve::OutQuad, now - flyer.SpreadsAt, MoveToStopPointDuration);
    // Zero until the cluster is released, which holds the flyer at its stop point.
    const double flown =
        flyer.LeavesAt ? Eased(QEasingCurve::InQuart, now - *flyer.LeavesAt, MoveToEndPointDuration) : 0;
    const bool isText = !flyer.Text.isEmpty();
    // The two legs are added, so they may overlap: beside a single picture an amount leaves at
    // about 600 ms but finishes spreading at 700. A picture grows from nothing and shrinks to
    // nothing at the end, while an amount grows to 1.2 and fades.
    return {.Type = flyer.Type,
            .Text = flyer.Text,
            .Position = flyer.Start + (flyer.Stop - flyer.Start) * spread + (flyer.End - flyer.Stop) * flown,
            .Scale = std::lerp(spread, isText ? MoveToEndPointTextScale : 0, flown),
            .Opacity = isText ? 1 - flown : 1};
}

// Lets the flyers leave once no picture is still spreading or waiting to spread. The test covers
// the whole list, so clusters started together leave together, and one added before the release
// delays the others.
void CurrencyAnimationController::ReleaseClusters() {
    const Duration now = _clock.Now();
    const auto isSpreading = [now](const Flyer& flyer) {
        return flyer.Text.isEmpty() && now < flyer.SpreadsAt + MoveToStopPointDuration;
    };
    if (std::ranges::any_of(_flyers, isSpreading)) {
        return;
    }
    for (Flyer& flyer : _flyers) {
        // A flyer already released keeps its time; otherwise each frame would postpone its
        // departure.
        flyer.LeavesAt = flyer.LeavesAt.value_or(now + flyer.LeaveDelay);
    }
}

void CurrencyAnimationController::Step() {
    ReleaseClusters();
    const Duration now = _clock.Now();
    const auto hasLanded = [now](const Flyer& flyer) {
        return flyer.LeavesAt && now >= *flyer.LeavesAt + MoveToEndPointDuration;
    };
    // Arrivals are gathered first and announced last, because a listener may start another
    // animation and so change the list of flyers during the loop.
    std::vector<AnimationType> arrivals;
    bool isOver = true;
    for (Flyer& flyer : _flyers) {
        if (!flyer.Text.isEmpty() || flyer.HasArrived) {
            continue;
        }
        // The flag makes each picture report once, although it stays in the list until all
        // pictures have landed.
        flyer.HasArrived = hasLanded(flyer);
        if (flyer.HasArrived) {
            arrivals.push_back(flyer.Type);
        } else {
            isOver = false;
        }
    }
    // An arrival in this very frame is required, so later frames that only fade an amount do not
    // announce the end again.
    const bool isAllArrived = isOver && !arrivals.empty();
    // An amount fades on its own time, which may outlast the last picture by a moment.
    std::erase_if(_flyers,
                  [&](const Flyer& flyer) { return flyer.Text.isEmpty() ? isOver : hasLanded(flyer); });
    if (_flyers.empty()) {
        // Stopped before the signals go out, so a listener that starts a new animation gets a new
        // subscription.
        _frames.Stop();
    }

    // Any listener may destroy this controller, so the pointer is tested before each further
    // signal.
    const QPointer alive(this);
    emit OnSpritesChanged();
    for (const AnimationType type : arrivals) {
        if (alive) {
            emit OnMoveToEndPointAnimationEnded(type);
        }
    }
    if (alive && isAllArrived) {
        emit OnAllMoveToEndPointAnimationsEnded();
    }
}

} // namespace Chess
