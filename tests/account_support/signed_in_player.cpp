/*
 * Brings up a player's account on a test phone and sets ratings on the backend. Player data is
 * registered before the account, and the online layer starts before the account is initialized.
 */
#include "account_support/signed_in_player.h"

#include "account/module.h"
#include "backend/users/users.h"

namespace Chess::Testing {

void RegisterTestAccount(Services& services) {
    RegisterTestPlayerData(services);
    Accounts::RegisterAccount(services);
}

Accounts::Account& StartAccount(TestPhone& phone) {
    StartOnline(phone);
    Accounts::InitializeAccount(phone.All());
    return phone.Get<Accounts::Account>();
}

Accounts::Account& SignIn(TestPhone& phone) {
    Accounts::Account& account = StartAccount(phone);
    // Both conditions have to hold at once; a wait that ends without them throws, so the test
    // stops here.
    if (!RunUntil(
            [&] { return !account.NakamaId().isEmpty() && phone.Get<Online::Service>().IsConnected(); })) {
        throw std::runtime_error("The player could not sign in");
    }
    return account;
}

void SetRatings(Backend::BackendThread& backend, const QString& fruid, Accounts::RatingScores scores) {
    backend.Run([&](Services& services) {
        services.Get<Backend::Users>().Update(fruid, [&](Backend::User& user) {
            user.Elo = scores.Elo;
            user.Xp = scores.Xp;
        });
    });
}

} // namespace Chess::Testing
