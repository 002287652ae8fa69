#pragma once

#include "account/wallet/transaction.h"
#include "tournaments/arena/model/arena_rewards.h"
#include "tournaments/arena/model/arena_tournament.h"

namespace Chess {
class UserActivity;
}

namespace Chess::Accounts {
class Account;
class Stats;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Arena {

/// The two requests that move money. They are finished here, exactly once, even if their screen is left.
class ArenaPayments : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    ArenaPayments(Accounts::Wallet& wallet, Accounts::Account& account, Accounts::Stats& stats,
                  AvatarProvider& avatars, ArenaRewardMapper& mapper, UserActivity& activity)
        : _wallet(wallet), _account(account), _stats(stats), _avatars(avatars), _mapper(mapper),
          _activity(activity) {}

    /// Commits the fee once the server has joined the player.
    Task<> Join(ArenaTournamentPtr tournament, Accounts::Transaction fee);
    /// Credits the prizes as soon as the server has confirmed. The tournament is the one that loaded them.
    Task<> Claim(ArenaTournamentPtr tournament, std::vector<PrizeResource> prizes);

signals:
    /// Just before the prizes are credited.
    void OnClaimConfirmed();

private:
    void Credit(const ArenaReward& reward);
    void WearAvatar(const QString& id);

    Accounts::Wallet& _wallet;
    Accounts::Account& _account;
    Accounts::Stats& _stats;
    AvatarProvider& _avatars;
    ArenaRewardMapper& _mapper;
    UserActivity& _activity;
    /// Requests may overlap; the first to be answered settles.
    bool _isFeeDue = false;
    bool _arePrizesDue = false;
};

} // namespace Chess::Arena
