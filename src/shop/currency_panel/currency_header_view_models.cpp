/*
 * Keeps the number on a currency header in step with the wallet. A loss shows at once, while a
 * gain that isn't silent is only announced as an effect, and the number follows when the view
 * calls `RequestCounterUpdated`. The energy header adds a countdown: regained focus, a finished
 * timer and a replaced balance all go through `CheckEnergyRecharge`, which credits what is due and
 * then starts or clears the timer.
 */
#include "shop/currency_panel/currency_header_view_models.h"

#include "account/wallet/energy_recharger.h"
#include "platform/application_events.h"

namespace Chess::Shop {

using Accounts::Wallet;

CurrencyHeaderState CurrencyHeaderViewModel::InitState(const HandOver&) {
    return {Balance(), Balance(), _holds.AreHeadersFree()};
}

void CurrencyHeaderViewModel::Init(const HandOver&) {
    Observe(_wallet, &Wallet::OnBalanceChanged, [this](const auto& change) { HandleBalanceChanged(change); });
    Observe(_wallet, &Wallet::OnBalanceReplaced, [this] { UpdateCurrencyState(); });
    Observe(_holds, &CurrencyHeaderHolds::Changed,
            [this] { RequestInteractabilityChange(_holds.AreHeadersFree()); });
}

void CurrencyHeaderViewModel::RequestInteractabilityChange(bool isEnabled) {
    Update([&](auto& state) {
        // The state still holds the start of the last count. Levelling both amounts leaves nothing
        // to count when only the button changes.
        state.OldCurrencyAmount = state.CurrencyAmount;
        state.IsCurrencyButtonEnabled = isEnabled;
    });
}

void CurrencyHeaderViewModel::RequestCounterUpdated() {
    // Each picture of a flight lands by itself, and only the first has anything to add.
    if (State().CurrencyAmount != Balance()) {
        // With 100 shown and a gain of 50, the first landing shows 150 counted from 100. The next
        // one finds 150 on both sides and plays the icon alone.
        Show(Balance(), _previousValue);
    }
    RaiseEffect(CurrencyHeaderViewEffect::PlayIconAnimation{});
}

void CurrencyHeaderViewModel::HandleBalanceChanged(const Accounts::BalanceChange& change) {
    // `_currency` points to a member of `Amount`, so the same code serves gold and energy. A
    // change to the other currency alone gives 0 here and is passed over.
    const int difference = change.Change.*_currency;
    if (difference < 0) {
        Show(change.NewBalance.*_currency, change.OldBalance.*_currency);
    } else if (difference > 0) {
        // Kept for the landing, when the wallet itself has only the new balance to give.
        _previousValue = change.OldBalance.*_currency;
        // A silent gain has no flight that could land, so the landing step is called directly.
        if (change.IsSilent) {
            RequestCounterUpdated();
        } else {
            RaiseEffect(CurrencyHeaderViewEffect::PlayGainAnimation{difference});
        }
    }
}

void CurrencyHeaderViewModel::Show(int amount, int countFrom) {
    Update([&](auto& state) {
        state.CurrencyAmount = amount;
        state.OldCurrencyAmount = countFrom;
    });
}

CurrencyHeaderState EnergyHeaderViewModel::InitState(const HandOver& data) {
    CurrencyHeaderState state = CurrencyHeaderViewModel::InitState(data);
    state.RechargingAvailable = !_recharger.IsEnergyRecharged();
    state.RechargeCap = _recharger.RechargeableEnergy();
    return state;
}

void EnergyHeaderViewModel::Init(const HandOver& data) {
    CurrencyHeaderViewModel::Init(data);
    // Acts only where the state and the recharger disagree, so spending more energy during a
    // countdown doesn't restart it.
    Observe(_wallet, &Wallet::OnBalanceChanged, [this] {
        const bool isRecharged = _recharger.IsEnergyRecharged();
        if (State().RechargingAvailable && isRecharged) {
            ClearTimer();
        } else if (!State().RechargingAvailable && !isRecharged) {
            // A refill that ran on while the energy stood at the cap starts no new one, and so is not
            // announced: its countdown comes back from the refill's old start.
            SetNextRechargeTimer(_recharger.RemainingSecondsForNextInterval());
        }
    });
    Observe(_wallet, &Wallet::OnBalanceReplaced, [this] { CheckEnergyRecharge(); });
    Observe(_recharger, &Accounts::EnergyRecharger::OnRechargeSet,
            [this](int seconds) { SetNextRechargeTimer(seconds); });
    Observe(_application, &ApplicationEvents::FocusChanged, [this](bool isFocused) {
        if (isFocused) {
            CheckEnergyRecharge();
        }
    });
    // Below the cap, the check sets the timer again, and so the countdown renews itself unit by
    // unit.
    Observe(_timer, &TextTimer::OnTimer, [this] { CheckEnergyRecharge(); });
    Observe(_timer, &TextTimer::OnTextChanged,
            [this](const QString& text) { Update([&](auto& state) { state.TimerText = text; }); });
    CheckEnergyRecharge();
}

void EnergyHeaderViewModel::CheckEnergyRecharge() {
    // Crediting comes first, because the balance and the remaining seconds read below depend on
    // it.
    _recharger.HandleRechargedEnergy();
    UpdateCurrencyState();
    if (_recharger.IsEnergyRecharged()) {
        ClearTimer();
    } else {
        SetNextRechargeTimer(_recharger.RemainingSecondsForNextInterval());
    }
}

void EnergyHeaderViewModel::SetNextRechargeTimer(int seconds) {
    // With no interval configured nothing recharges, and a countdown of zero would never stop ending.
    if (seconds <= 0) {
        ClearTimer();
        return;
    }
    Update([&](auto& state) {
        state.RechargingAvailable = true;
        state.TimerText = FormatTimerText(seconds, /*showSeconds=*/true, /*twoFieldTimer=*/true);
    });
    // The same flags as for the text above, so it keeps its form once the timer supplies it.
    _timer.Setup(seconds, /*decreasing=*/true, /*showSeconds=*/true, /*twoFieldTimer=*/true);
    _timer.StartTimer();
}

void EnergyHeaderViewModel::ClearTimer() {
    // `TimerText` keeps its last value; `RechargingAvailable` alone tells that no countdown is on.
    _timer.StopTimer();
    Update([](auto& state) { state.RechargingAvailable = false; });
}

} // namespace Chess::Shop
