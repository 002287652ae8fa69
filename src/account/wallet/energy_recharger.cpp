/*
 * Works out energy from a stored start time: each whole interval since then is worth one unit, up
 * to the cap. A wallet change that leaves energy short sets the start, and HandleRechargedEnergy
 * later pays out and moves or clears it.
 */
#include "account/wallet/energy_recharger.h"

#include "account/unix_time.h"
#include "core/config/game_remote_config.h"
#include "core/player/storages.h"

namespace Chess::Accounts {
namespace {

constexpr qint64 NullTimestamp = -1;
constexpr qint64 MaxSeconds = std::numeric_limits<int>::max();

} // namespace

EnergyRecharger::EnergyRecharger(Wallet& wallet, PrefsStorage& prefs, GameRemoteConfig& config, Clock& clock)
    : _wallet(wallet), _prefs(prefs), _config(config), _clock(clock) {
    connect(&wallet, &Wallet::OnBalanceChanged, this, &EnergyRecharger::HandleWalletBalanceChanged);
}

int EnergyRecharger::RechargeableEnergy() const {
    return _config.RechargeableEnergy();
}

bool EnergyRecharger::IsEnergyRecharged() const {
    return _wallet.Balance().HasEnergy(RechargeableEnergy());
}

// With 600-second intervals and 1900 seconds elapsed, 500 remain. Without a running refill it is
// the full interval.
int EnergyRecharger::RemainingSecondsForNextInterval() {
    const int interval = IntervalSeconds();
    return interval > 0 ? interval - ElapsedSeconds() % interval : 0;
}

int EnergyRecharger::HandleRechargedEnergy() {
    const int interval = IntervalSeconds();
    if (!IsRefilling() || IsEnergyRecharged() || interval <= 0) {
        return 0;
    }
    const int intervals = ElapsedSeconds() / interval;
    if (intervals == 0) {
        return 0;
    }
    const int missing = RechargeableEnergy() - _wallet.Balance().Energy;
    const int credit = std::min(intervals, missing);
    // The start moves first, so that a listener of the wallet who asks again is not credited twice.
    auto& start = _prefs.RechargeableUsedTimestamp;
    // In that example 3 units move the start by 1800, so the spare 100 seconds still count. A
    // credit that reaches the cap ends the refill.
    start.Set(credit < missing ? start.Value() + qint64{credit} * interval : NullTimestamp);
    _wallet.CreateTransaction({.Energy = credit}, true).Commit();
    return intervals;
}

void EnergyRecharger::HandleWalletBalanceChanged(const BalanceChange& change) {
    // A change of gold alone also starts a refill if energy is short.
    if (change.Change.Energy <= 0 && !IsEnergyRecharged() && !IsRefilling()) {
        _prefs.RechargeableUsedTimestamp.Set(UnixSeconds(_clock.UtcNow()));
        emit OnRechargeSet(RemainingSecondsForNextInterval());
    }
}

bool EnergyRecharger::IsRefilling() const {
    return _prefs.RechargeableUsedTimestamp.Value() != NullTimestamp;
}

int EnergyRecharger::IntervalSeconds() const {
    const float seconds = _config.EnergyAddMinutesInterval() * 60;
    // Compared as double, because a float would round the limit up past the int range.
    return seconds >= 1 ? static_cast<int>(std::min<double>(seconds, MaxSeconds)) : 0;
}

int EnergyRecharger::ElapsedSeconds() {
    if (!IsRefilling()) {
        return 0;
    }
    auto& start = _prefs.RechargeableUsedTimestamp;
    const qint64 now = UnixSeconds(_clock.UtcNow());
    // If the clock was set back, counting restarts from now instead of going negative.
    if (now < start.Value()) {
        start.Set(now);
    }
    return static_cast<int>(now - std::max(start.Value(), now - MaxSeconds));
}

} // namespace Chess::Accounts
