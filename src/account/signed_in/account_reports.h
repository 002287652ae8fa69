#pragma once

#include "runtime/lifetime.h"

namespace Chess {
class ProfileStats;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {

class Account;
class Wallet;

/// Passes on what the player does: wallet changes to analytics, and achievements to the highlights.
class AccountReports : public LifetimeOwner {
public:
    AccountReports(Account& account, Wallet& wallet, ProfileStats& profileStats, UserActivity& activity);
};

} // namespace Chess::Accounts
