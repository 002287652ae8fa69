#pragma once

#include "account/wallet/transaction.h"

#include <optional>

namespace Chess {
struct PrefsStorage;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {
class IOutOfCurrencyOffer;
class Wallet;
} // namespace Chess::Accounts

namespace Chess::Game {
class GamePreferenceManager;
struct TutorialStorage;
} // namespace Chess::Game

namespace Chess::Results {
class GameReviewSave;
}

namespace Chess::CpuGame {

class LocalGameContext;

/// Pays for and opens new games, for the menu, the setup and the rematch.
class NewGameLauncher {
public:
    NewGameLauncher(LocalGameContext& context, Game::GamePreferenceManager& saved,
                    Results::GameReviewSave& reviewSave, Game::TutorialStorage& tutorial, PrefsStorage& prefs,
                    Accounts::Wallet& wallet, Accounts::IOutOfCurrencyOffer& offer, UserActivity& activity)
        : _context(context), _saved(saved), _reviewSave(reviewSave), _tutorial(tutorial), _prefs(prefs),
          _wallet(wallet), _offer(offer), _activity(activity) {}

    /// The menu's button. The very first game starts at once and costs nothing; later it opens the setup.
    void OpenNewGame();

    /// These two open the energy offer and answer false, or nothing, if the player can't pay.
    [[nodiscard]] bool EnsureAffordable();
    /// The fee taken, to be rolled back if the game it paid for doesn't open after all.
    [[nodiscard]] std::optional<Accounts::Transaction> PayForGame();

    /// The level of the next game, on which the setup opens from then on.
    void ChooseLevel(int level);
    /// Discards the saved game and its review, and opens the game screen.
    void Launch();

private:
    void SaveNewGame();

    LocalGameContext& _context;
    Game::GamePreferenceManager& _saved;
    Results::GameReviewSave& _reviewSave;
    Game::TutorialStorage& _tutorial;
    PrefsStorage& _prefs;
    Accounts::Wallet& _wallet;
    Accounts::IOutOfCurrencyOffer& _offer;
    UserActivity& _activity;
};

} // namespace Chess::CpuGame
