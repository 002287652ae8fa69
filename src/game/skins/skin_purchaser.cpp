/*
 * Sets the price of skins and trials and takes the payment before it records anything. Payments go
 * through the wallet, and ownership and trials through the unlock data, so a refused payment
 * leaves that data as it was.
 */
#include "game/skins/skin_purchaser.h"

#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"

namespace Chess::Game {
namespace {

using namespace Accounts;

// The transaction is created only if the fee is affordable, and only a successful commit counts as
// paid.
bool Pay(Wallet& wallet, const DefinedTransaction& fee) {
    return wallet.IsAffordable(fee) && wallet.New(fee).Commit();
}

} // namespace

int SkinPurchaser::BuyPrice() const {
    return _wallet.AmountOf(Fee::BoardSkinBuy).Gold;
}

int SkinPurchaser::TryPrice(int skinId) const {
    return _unlockData.WasSkinTried(skinId) ? _wallet.AmountOf(Fee::BoardSkinTry).Gold : 0;
}

bool SkinPurchaser::BuySkin(int skinId) {
    if (_unlockData.WasSkinUnlocked(skinId)) {
        return true;
    }
    if (!Pay(_wallet, Fee::BoardSkinBuy)) {
        return false;
    }
    _activity.BuyBoardSkin();
    _unlockData.AddUnlockedSkinId(skinId);
    return true;
}

bool SkinPurchaser::IsTrialFree(int skinId) const {
    return !_unlockData.WasSkinTried(skinId) || _unlockData.WasSkinUnlocked(skinId);
}

bool SkinPurchaser::CanTrySkin(int skinId) const {
    return IsTrialFree(skinId) || _wallet.IsAffordable(Fee::BoardSkinTry);
}

bool SkinPurchaser::TrySkin(int skinId) {
    // Payment is attempted only when the trial is not free. Starting the trial also marks the skin
    // as tried, so the next trial of a skin the player doesn't own costs gold.
    if (!IsTrialFree(skinId) && !Pay(_wallet, Fee::BoardSkinTry)) {
        return false;
    }
    _unlockData.SetCurrentlyTriedSkinId(skinId);
    return true;
}

} // namespace Chess::Game
