/*
 * Registers the account services, screens and widgets during wiring, and leaves initializing the
 * account to the UserRepository step of start-up.
 */
#include "app/features/features.h"

#include "account/module.h"
#include "account/screens.h"
#include "account/widgets/widgets.h"

namespace Chess {

void WireAccount(Services& services, StartUpSteps& steps) {
    Accounts::RegisterAccount(services);
    Accounts::RegisterAccountScreens(services);
    Accounts::RegisterAccountWidgets(services);
    steps.Add(StartUpStep::UserRepository, [&] { Accounts::InitializeAccount(services); });
}

} // namespace Chess
