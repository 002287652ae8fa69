#pragma once

#include "account/wallet/wallet.h"
#include "runtime/clock.h"

namespace Chess {
struct PrefsStorage;
}

namespace Chess::Accounts {

/// Refills energy, one unit an interval, while it is below the cap. It runs no timer: the energy header
/// asks for the refill when it is shown, when its countdown ends, and when the game comes to the front.
class EnergyRecharger : public QObject {
    Q_OBJECT

public:
    EnergyRecharger(Wallet& wallet, PrefsStorage& prefs, GameRemoteConfig& config, Clock& clock);

    /// The cap.
    int RechargeableEnergy() const;
    bool IsEnergyRecharged() const;
    /// 0 if the configured interval is none, in which case nothing is ever credited.
    int RemainingSecondsForNextInterval();

    /// Credits what is due, silently. Answers the whole intervals elapsed, which may exceed the credit.
    int HandleRechargedEnergy();

signals:
    /// A refill has started; the first unit is due in that many seconds.
    void OnRechargeSet(int seconds);

private:
    void HandleWalletBalanceChanged(const BalanceChange& change);
    bool IsRefilling() const;
    int IntervalSeconds() const;
    int ElapsedSeconds();

    Wallet& _wallet;
    PrefsStorage& _prefs;
    GameRemoteConfig& _config;
    Clock& _clock;
};

} // namespace Chess::Accounts
