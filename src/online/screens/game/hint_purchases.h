#pragma once

#include "account/wallet/transaction.h"
#include "online/match/session/match.h"

namespace Chess {
class GameRemoteConfig;
class UserActivity;
} // namespace Chess
namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Online {

/// The price of one game's hints. They are free during onboarding; a hint that doesn't come is refunded.
class HintPurchases : public LifetimeOwner {
public:
    HintPurchases(Accounts::Account& account, Accounts::Wallet& wallet, Accounts::IOutOfCurrencyOffer& offer,
                  GameRemoteConfig& remoteConfig, UserActivity& activity)
        : _account(account), _wallet(wallet), _offer(offer), _remoteConfig(remoteConfig),
          _activity(activity) {}

    void StartGame();
    bool IsFree() const;
    QString CostText() const;

    /// Takes the fee. False, after opening the offer of gold, if the player can't pay.
    bool TryPay();
    /// Asks the server for the hint that is paid for, and returns the fee if the server refuses.
    Task<> Send(MatchPtr match);
    /// The hint has come: the fee is kept, and the next one may be dearer.
    void Deliver();
    /// Returns the fee of the hint that is awaited, if there is one.
    void Refund();

private:
    Accounts::Account& _account;
    Accounts::Wallet& _wallet;
    Accounts::IOutOfCurrencyOffer& _offer;
    GameRemoteConfig& _remoteConfig;
    UserActivity& _activity;
    std::size_t _costIndex = 0;
    std::optional<Accounts::Transaction> _awaited;
};

} // namespace Chess::Online
