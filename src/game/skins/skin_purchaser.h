#pragma once

#include "game/skins/skin_unlock_data_handler.h"

namespace Chess {
class UserActivity;
}

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Game {

/// Sells skins and their trials for gold. Without the gold, both answer false and change nothing.
class SkinPurchaser {
public:
    SkinPurchaser(SkinUnlockDataHandler& unlockData, Accounts::Wallet& wallet, UserActivity& activity)
        : _unlockData(unlockData), _wallet(wallet), _activity(activity) {}

    int BuyPrice() const;
    /// A skin's first trial is free.
    int TryPrice(int skinId) const;

    /// A skin that the player owns is never charged for. Buying doesn't make it the current skin.
    [[nodiscard]] bool BuySkin(int skinId);
    /// Whether `TrySkin` would succeed now.
    bool CanTrySkin(int skinId) const;
    /// Puts the skin on trial for the next game against the engine.
    [[nodiscard]] bool TrySkin(int skinId);

private:
    bool IsTrialFree(int skinId) const;

    SkinUnlockDataHandler& _unlockData;
    Accounts::Wallet& _wallet;
    UserActivity& _activity;
};

} // namespace Chess::Game
