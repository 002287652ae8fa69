/*
 * Registers the account's services in two layers and starts those that have work to do at
 * start-up. `RegisterAccount` begins with the player data, so calling both registrations would add
 * that data twice. `InitializeAccount` asks for services of both layers, so `RegisterAccount` has
 * to come before it.
 */
#include "account/module.h"

#include "account/signed_in/account.h"
#include "account/signed_in/account_reports.h"
#include "account/signed_in/account_steps.h"
#include "account/signed_in/local_stores.h"
#include "account/signed_in/push_token.h"
#include "account/storage/prefs.h"
#include "account/storage/purchases.h"
#include "account/storage/stats.h"
#include "account/users/user_repository.h"
#include "account/wallet/currency.h"
#include "account/wallet/energy_recharger.h"

namespace Chess::Accounts {

void RegisterPlayerData(Services& services) {
    services.Add<Stats>();
    services.Add<Prefs>();
    services.Add<Purchases>();

    services.Add<WalletStorage>();
    services.Add<Wallet>();
    services.Add<EnergyRecharger>();
    services.Add<Energy>();
    services.Add<Money>();
}

void RegisterAccount(Services& services) {
    RegisterPlayerData(services);
    services.Add<UserRepository>();
    services.Add<LocalProfileStorage>();
    services.Add<LocalHighlightsStorage>();
    services.Add<AccountSteps>();
    services.Add<Token>();
    services.Add<Account>();
    services.Add<AccountReports>();
}

void InitializeAccount(Services& services) {
    // The result is dropped, since only having the service matters here. It is asked for before
    // the account's setup begins.
    services.Get<AccountReports>();
    services.Get<Account>().Initialize();
    services.Get<EnergyRecharger>().HandleRechargedEnergy();
}

} // namespace Chess::Accounts
