#pragma once

#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess {
class ApplicationEvents;
class UIManager;
} // namespace Chess

namespace Chess::Shop {

class PurchaseDelivery;
struct SpecialOfferData;
class SpecialOfferHelper;

enum class ChestMotion { Idle, Opening, IdleOpen, Still };

struct SpecialOfferButtonViewState {
    bool IsButtonVisible = false;
    QString ClosedChest;
    QString OpenChest;
    ChestMotion Motion = ChestMotion::Idle;
    QString TimeLeft;

    VIEW_FIELDS(IsButtonVisible, ClosedChest, OpenChest, Motion, TimeLeft)
};

/// The menu's chest, shown with a countdown while an offer is on show. The first tap opens the chest, with
/// the screen blocked, and then the offer; later taps open the offer at once.
class SpecialOfferButtonViewModel : public ViewModel<SpecialOfferButtonViewState> {
    Q_OBJECT

public:
    static constexpr auto InputBlockerTag = "InputBlockerPanel";

    SpecialOfferButtonViewModel(SpecialOfferHelper& offers, PurchaseDelivery& delivery,
                                ApplicationEvents& application, ViewModelBundle& bundle, UIManager& ui,
                                Clock& clock)
        : _offers(offers), _delivery(delivery), _application(application), _bundle(bundle), _ui(ui),
          _clock(clock), _timer(clock) {}

    Q_INVOKABLE void RequestOpen() { Forget(Open()); }
    /// Looks at the current offer again, without starting the next one.
    Q_INVOKABLE void RequestUpdateSpecialOfferButton();

private:
    SpecialOfferButtonViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void Reload() override { RequestUpdateSpecialOfferButton(); }
    void Clear() override;

    void StartTimer();
    void Hide();
    Task<> Open();

    SpecialOfferHelper& _offers;
    PurchaseDelivery& _delivery;
    ApplicationEvents& _application;
    ViewModelBundle& _bundle;
    UIManager& _ui;
    Clock& _clock;
    TextTimer _timer;
    const SpecialOfferData* _shown = nullptr;
};

} // namespace Chess::Shop
