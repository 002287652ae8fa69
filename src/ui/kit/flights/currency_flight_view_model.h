#pragma once

#include "ui/framework/view/view_model.h"
#include "ui/kit/flights/currency_animation_controller.h"

namespace Chess {

struct CurrencyFlightViewState {
    std::vector<CurrencySprite> Sprites;

    VIEW_FIELDS(Sprites)
};

namespace CurrencyFlightViewEffect {
struct Arrived {
    AnimationType Currency;

    VIEW_FIELDS(Currency)
};
struct AllArrived {};
using Any = std::variant<Arrived, AllArrived>;
} // namespace CurrencyFlightViewEffect

/// Runs the flights of one `CurrencyFlight`.
class CurrencyFlightViewModel : public ViewModel<CurrencyFlightViewState, CurrencyFlightViewEffect::Any> {
    Q_OBJECT

public:
    CurrencyFlightViewModel(Clock& clock, Random& random) : _controller(clock, random) {}

    /// Each entry has `type`, `amount`, `start`, `end` and `textVisible`; a grid of entries centres on
    /// `stopPoint`.
    Q_INVOKABLE void Start(const QVariantList& entries, QPointF stopPoint);

private:
    CurrencyFlightViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;

    CurrencyAnimationController _controller;
};

} // namespace Chess
