#include "online/screens/game/hint_purchases.h"

#include "account/signed_in/account.h"
#include "account/wallet/fees.h"
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/config/game_remote_config.h"

namespace Chess::Online {

using Accounts::Fee::OnlineGameHints;

void HintPurchases::StartGame() {
    RenewLifetime();
    _costIndex = 0;
}

bool HintPurchases::IsFree() const {
    return !_account.HasOnboardingCompleted();
}

QString HintPurchases::CostText() const {
    return QString::number(_wallet.AmountOf(OnlineGameHints[_costIndex]).Gold);
}

bool HintPurchases::TryPay() {
    if (IsFree()) {
        return true;
    }
    if (!_wallet.IsAffordable(OnlineGameHints[_costIndex])) {
        _offer.UserNeedsGold({}, false);
        return false;
    }
    Refund();
    // Paid before it is asked for, and refunded if it doesn't come. Paid only after the server's answer, the
    // fee could find the gold spent while the hint was already on its way, and the player would have the
    // hint for nothing.
    _awaited.emplace(_wallet.New(OnlineGameHints[_costIndex])).Commit();
    return true;
}

void HintPurchases::Deliver() {
    _awaited.reset();
    if (_costIndex + 1 < OnlineGameHints.size() && _remoteConfig.IsOnlineProgressiveHintCostEnabled()) {
        ++_costIndex;
    }
}

void HintPurchases::Refund() {
    if (auto fee = std::exchange(_awaited, std::nullopt)) {
        fee->Rollback();
    }
}

Task<> HintPurchases::Send(MatchPtr match) {
    const bool isFree = IsFree();
    if (!co_await match->Hint()) {
        Refund();
    } else if (isFree) {
        _activity.GameOnlineHintFree();
    } else {
        _activity.GameOnlineHint();
    }
}

} // namespace Chess::Online
