/*
 * Registers results, Elo ranking and summary dialogs, and clears the saved review whenever a new
 * game is prepared.
 */
#include "app/features/features.h"

#include "game/saved_game/game_preference_manager.h"
#include "results/module.h"
#include "results/review/game_review_save.h"

namespace Chess {

void WireResults(Services& services, StartUpSteps& steps) {
    Results::RegisterResults(services);
    Results::RegisterEloRanking(services);
    Results::RegisterSummaryDialogs(services);
    steps.Add(StartUpStep::Window, [&] {
        // With no receiver object, the connection lasts as long as the preference manager.
        QObject::connect(&services.Get<Game::GamePreferenceManager>(),
                         &Game::GamePreferenceManager::OnNewGamePrepared,
                         [&] { services.Get<Results::GameReviewSave>().Clear(); });
    });
}

} // namespace Chess
