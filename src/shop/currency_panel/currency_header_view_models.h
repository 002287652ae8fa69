#pragma once

#include "account/wallet/wallet.h"
#include "shop/currency_panel/currency_header_holds.h"
#include "ui/framework/view/view_model.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess {
class ApplicationEvents;
}

namespace Chess::Accounts {
class EnergyRecharger;
}

namespace Chess::Shop {

struct CurrencyHeaderState {
    int CurrencyAmount = -1;
    /// The number to count from.
    int OldCurrencyAmount = -1;
    bool IsCurrencyButtonEnabled = false;
    /// Energy is below its cap, so the cap and the time to the next unit show.
    bool RechargingAvailable = false;
    int RechargeCap = 0;
    QString TimerText;

    VIEW_FIELDS(CurrencyAmount, OldCurrencyAmount, IsCurrencyButtonEnabled, RechargingAvailable, RechargeCap,
                TimerText)
};

namespace CurrencyHeaderViewEffect {

struct PlayGainAnimation {
    int Amount;

    VIEW_FIELDS(Amount)
};

struct PlayIconAnimation {};

using Any = std::variant<PlayGainAnimation, PlayIconAnimation>;

} // namespace CurrencyHeaderViewEffect

/// Follows one balance. Spending shows at once, a gain when its flight has landed.
class CurrencyHeaderViewModel : public ViewModel<CurrencyHeaderState, CurrencyHeaderViewEffect::Any> {
    Q_OBJECT

public:
    /// Shows the balance as it is, without counting.
    void UpdateCurrencyState() { Show(Balance(), Balance()); }

    Q_INVOKABLE void RequestShopPageOpened() { emit OnHeaderPressed(); }
    /// A flight has landed.
    Q_INVOKABLE void RequestCounterUpdated();

signals:
    void OnHeaderPressed();

protected:
    CurrencyHeaderViewModel(int Accounts::Amount::* currency, Accounts::Wallet& wallet,
                            CurrencyHeaderHolds& holds)
        : _wallet(wallet), _currency(currency), _holds(holds) {}

    CurrencyHeaderState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    Accounts::Wallet& _wallet;

private:
    int Balance() const { return _wallet.Balance().*_currency; }
    void RequestInteractabilityChange(bool isEnabled);
    void HandleBalanceChanged(const Accounts::BalanceChange& change);
    void Show(int amount, int countFrom);

    int Accounts::Amount::* const _currency;
    CurrencyHeaderHolds& _holds;
    int _previousValue = 0;
};

class GoldHeaderViewModel : public CurrencyHeaderViewModel {
public:
    GoldHeaderViewModel(Accounts::Wallet& wallet, CurrencyHeaderHolds& holds)
        : CurrencyHeaderViewModel(&Accounts::Amount::Gold, wallet, holds) {}
};

/// It also counts down to the next unit of energy, and has the recharged energy credited.
class EnergyHeaderViewModel : public CurrencyHeaderViewModel {
public:
    EnergyHeaderViewModel(Accounts::Wallet& wallet, CurrencyHeaderHolds& holds,
                          Accounts::EnergyRecharger& recharger, ApplicationEvents& application, Clock& clock)
        : CurrencyHeaderViewModel(&Accounts::Amount::Energy, wallet, holds), _recharger(recharger),
          _application(application), _timer(clock) {}

private:
    CurrencyHeaderState InitState(const HandOver& data) override;
    void Init(const HandOver& data) override;
    void Clear() override { _timer.StopTimer(); }

    void CheckEnergyRecharge();
    void SetNextRechargeTimer(int seconds);
    void ClearTimer();

    Accounts::EnergyRecharger& _recharger;
    ApplicationEvents& _application;
    TextTimer _timer;
};

} // namespace Chess::Shop
