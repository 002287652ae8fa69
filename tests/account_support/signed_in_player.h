#pragma once

#include "account/signed_in/account.h"
#include "account_support/player_data.h"
#include "online_support/online_test.h"

namespace Chess::Testing {

/// The real account on a phone of an `OnlineTest`, with the fake out-of-currency offer:
/// `Use(RegisterTestAccount)`, then `SignIn(*this)`.
void RegisterTestAccount(Services& services);

/// The game's start-up steps for the online layer and the account. It waits for nothing.
Accounts::Account& StartAccount(TestPhone& phone);
/// The same, and waits until the account is complete, synchronized and connected. Repeat it after a restart.
Accounts::Account& SignIn(TestPhone& phone);

/// Gives a player these ratings on the backend.
void SetRatings(Backend::BackendThread& backend, const QString& fruid, Accounts::RatingScores scores);

} // namespace Chess::Testing
