/*
 * Registers the game's services, then has start-up refresh the tutorial status and load the skins.
 */
#include "app/features/features.h"

#include "account/signed_in/account.h"
#include "game/module.h"
#include "game/skins/skins_provider.h"
#include "game/tutorial/tutorial_storage.h"

namespace Chess {

void WireGame(Services& services, StartUpSteps& steps) {
    Game::RegisterGame(services);
    steps.Add(StartUpStep::FirstTutorialStatus,
              [&] { services.Get<Game::TutorialStorage>().UpdateFirstTutorialStatus(); });
    steps.Add(StartUpStep::Catalogues, [&](std::stop_token token) {
        return services.Get<Game::SkinsProvider>().InitializeAsync(token);
    });
    // The skins provider joins the account's clearables, so deleting the account covers the skins
    // as well.
    steps.Add(StartUpStep::RegisterClearables, [&] {
        services.Get<Accounts::Account>().RegisterClearableOnDelete(services.Get<Game::SkinsProvider>());
    });
}

} // namespace Chess
