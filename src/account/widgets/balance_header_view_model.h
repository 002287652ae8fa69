#pragma once

#include "account/wallet/currency.h"
#include "account/wallet/energy_recharger.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess {
class ApplicationEvents;
}

namespace Chess::Accounts {

struct BalanceHeaderViewState {
    static constexpr int NotSet = -1;

    int Value = 0;
    /// Whether the label counts to the value rather than jumps.
    bool IsCounting = false;
    /// The energy up to which energy recharges by itself. Only the energy header sets it.
    int RechargeableEnergy = NotSet;
    /// The time to the next unit of energy; empty at the cap.
    QString TimerText;

    VIEW_FIELDS(Value, IsCounting, RechargeableEnergy, TimerText)
};

/// A balance that changes when its owner says so, such as when flying coins land.
class BalanceHeaderViewModel : public ViewModel<BalanceHeaderViewState> {
    Q_OBJECT

public:
    Q_INVOKABLE void UpdateViewInstantly() { Show(false); }
    Q_INVOKABLE void UpdateLabel() { Show(true); }
    /// `UpdateLabel`, but only the first time after opening or `ResetUpdateOnce`.
    Q_INVOKABLE void AnimateLabel();
    Q_INVOKABLE void ResetUpdateOnce() { _updateOnce = true; }

protected:
    explicit BalanceHeaderViewModel(Currency& currency) : _currency(currency) {}

    BalanceHeaderViewState InitState(const HandOver&) override;
    virtual void Show(bool isCounting);

    Currency& _currency;

private:
    bool _updateOnce = true;
};

/// The view model of HeaderCoinAnimation.qml.
class HeaderCoinViewModel : public BalanceHeaderViewModel {
public:
    explicit HeaderCoinViewModel(Money& gold) : BalanceHeaderViewModel(gold) {}
};

/// The view model of EnergyHeader.qml. It also follows spending, and has the recharged energy credited.
class RechargingHeaderViewModel : public BalanceHeaderViewModel {
public:
    RechargingHeaderViewModel(Energy& energy, Wallet& wallet, EnergyRecharger& recharger,
                              ApplicationEvents& application, Clock& clock)
        : BalanceHeaderViewModel(energy), _wallet(wallet), _recharger(recharger), _application(application),
          _textTimer(clock) {}

private:
    void Init(const HandOver&) override;
    void Clear() override { _textTimer.StopTimer(); }
    void Show(bool isCounting) override;
    void Recharge();
    void UpdateTimerView();

    Wallet& _wallet;
    EnergyRecharger& _recharger;
    ApplicationEvents& _application;
    TextTimer _textTimer;
};

} // namespace Chess::Accounts
