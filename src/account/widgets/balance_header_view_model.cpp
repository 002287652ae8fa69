/*
 * Supplies the balance labels with their values, and the energy label with its countdown as well.
 * Each refresh goes through the virtual `Show`, so in the energy header a new value also brings
 * the timer up to date. That header credits recharged energy when it opens, when its timer fires
 * and when the application resumes.
 */
#include "account/widgets/balance_header_view_model.h"

#include "platform/application_events.h"

namespace Chess::Accounts {

BalanceHeaderViewState BalanceHeaderViewModel::InitState(const HandOver&) {
    ResetUpdateOnce();
    return {.Value = _currency.GetValue()};
}

void BalanceHeaderViewModel::AnimateLabel() {
    // The flag is cleared as it is read, so of several calls in a row only the first counts the
    // label up.
    if (std::exchange(_updateOnce, false)) {
        UpdateLabel();
    }
}

void BalanceHeaderViewModel::Show(bool isCounting) {
    // In two steps, so that the label knows how to change before its value does.
    Update([isCounting](auto& state) { state.IsCounting = isCounting; });
    Update([this](auto& state) { state.Value = _currency.GetValue(); });
}

void RechargingHeaderViewModel::Init(const HandOver&) {
    // Must precede `Recharge` below, which ends in `Show`, where a cap that isn't set is logged as
    // critical.
    Update([this](auto& state) { state.RechargeableEnergy = _recharger.RechargeableEnergy(); });
    Observe(_textTimer, &TextTimer::OnTimer, [this] { Recharge(); });
    Observe(_textTimer, &TextTimer::OnTextChanged,
            [this](const QString& text) { Update([&](auto& state) { state.TimerText = text; }); });
    Observe(_currency, &Currency::OnSubtractedAction, [this] { UpdateViewInstantly(); });
    Observe(_wallet, &Wallet::OnBalanceChanged, [this](const BalanceChange& change) {
        // Only a loss of energy, such as a fee or a reward rolled back, shows at once. A gain
        // waits until the owner asks for it, so the label doesn't run ahead of an animation.
        if (change.Change.Energy < 0) {
            UpdateViewInstantly();
        }
    });
    Observe(_application, &ApplicationEvents::PauseChanged, [this](bool isPaused) {
        if (!isPaused) {
            Recharge();
        }
    });
    Recharge();
}

void RechargingHeaderViewModel::Show(bool isCounting) {
    if (State().RechargeableEnergy == BalanceHeaderViewState::NotSet) {
        qCritical("Rechargeable energy not set");
    }
    BalanceHeaderViewModel::Show(isCounting);
    UpdateTimerView();
}

void RechargingHeaderViewModel::Recharge() {
    // The credit comes first, because the refresh after it reads the value and decides whether a
    // countdown is still needed.
    _recharger.HandleRechargedEnergy();
    UpdateViewInstantly();
}

void RechargingHeaderViewModel::UpdateTimerView() {
    if (_recharger.IsEnergyRecharged()) {
        _textTimer.StopTimer();
        Update([](auto& state) { state.TimerText.clear(); });
        return;
    }
    const int seconds = _recharger.RemainingSecondsForNextInterval();
    if (seconds < 1) {
        qDebug("Zero timer seconds, skipping");
        return;
    }
    _textTimer.Setup(seconds, true, true, true);
    _textTimer.StartTimer();
    Update([this](auto& state) { state.TimerText = _textTimer.CurrentTimeText(); });
}

} // namespace Chess::Accounts
