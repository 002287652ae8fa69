/*
 * Connects QML to the flight controller in both directions: `Start` turns loosely typed entries
 * into flight data, and the controller's signals come back as a fresh list of sprites or as
 * effects for arrivals.
 */
#include "ui/kit/flights/currency_flight_view_model.h"

namespace Chess {

void CurrencyFlightViewModel::Init(const HandOver&) {
    using Controller = CurrencyAnimationController;
    Observe(_controller, &Controller::OnSpritesChanged, [this] { SetState({_controller.Sprites()}); });
    Observe(_controller, &Controller::OnMoveToEndPointAnimationEnded,
            [this](AnimationType type) { RaiseEffect(CurrencyFlightViewEffect::Arrived{type}); });
    Observe(_controller, &Controller::OnAllMoveToEndPointAnimationsEnded,
            [this] { RaiseEffect(CurrencyFlightViewEffect::AllArrived()); });
}

void CurrencyFlightViewModel::Start(const QVariantList& entries, QPointF stopPoint) {
    std::vector<CurrencyAnimationData> flights;
    for (const QVariant& value : entries) {
        const QVariantMap entry = value.toMap();
        // A key that is missing from the map reads as an empty variant, so a missing amount
        // becomes 0, which shows nothing, and a missing `textVisible` becomes false, unlike the
        // struct's own default.
        flights.push_back({EnumFromName<AnimationType>(entry["type"].toString()), entry["amount"].toInt(),
                           entry["start"].toPointF(), entry["end"].toPointF(),
                           entry["textVisible"].toBool()});
    }
    _controller.StartAnimation(flights, stopPoint);
}

} // namespace Chess
