/*
 * Starts games against the engine by two routes: the menu's button, and a paid one in which the
 * caller takes the fee, may choose a level and then launches. Paying and launching are separate
 * calls, so the caller holds the transaction in between and can still roll it back. Both routes
 * save the new game's settings before opening the game screen, which reads them as it is built.
 */
#include "cpu_game/context/new_game_launcher.h"

#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "core/player/storages.h"
#include "cpu_game/context/local_game_context.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/tutorial/tutorial_storage.h"
#include "results/review/game_review_save.h"

namespace Chess::CpuGame {

void NewGameLauncher::OpenNewGame() {
    if (!_tutorial.IsFirstGame(Game::TutorialStatus::NOT_STARTED)) {
        return _context.OpenSelectNewGameScreen();
    }
    _saved.ResetCPULevel();
    SaveNewGame();
    _activity.CPUGameStart();
    _context.OpenGameScreen();
}

bool NewGameLauncher::EnsureAffordable() {
    const bool isAffordable = _wallet.IsAffordable(Accounts::Fee::CpuGame);
    if (!isAffordable) {
        _offer.UserNeedsEnergy({}, true);
    }
    return isAffordable;
}

std::optional<Accounts::Transaction> NewGameLauncher::PayForGame() {
    if (!EnsureAffordable()) {
        return std::nullopt;
    }
    Accounts::Transaction fee = _wallet.New(Accounts::Fee::CpuGame);
    fee.Commit();
    // Counted along with the payment, so Launch doesn't count the start again.
    _activity.CPUGameStart();
    return fee;
}

void NewGameLauncher::ChooseLevel(int level) {
    _saved.SetCPULevel(level);
    _prefs.CpuLastPlayedLevel.Set(level);
}

void NewGameLauncher::Launch() {
    SaveNewGame();
    _context.OpenGameScreen();
}

void NewGameLauncher::SaveNewGame() {
    // One write of the preferences file for the new game's settings and the cleared review.
    _prefs.Store.Preferences().WriteTogether([&] {
        _saved.SetNewGamePreferences();
        _reviewSave.Clear();
    });
}

} // namespace Chess::CpuGame
