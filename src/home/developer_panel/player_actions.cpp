/*
 * Registers developer buttons that change the wallet, end the running game, or export, import and
 * remove the account. The closures look up the services they act on when a button is pressed, not
 * when it is registered. They hold the service container by reference, so it must outlive the
 * registered actions.
 */
#include "home/developer_panel/player_actions.h"

#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "game/model/chess_game.h"
#include "platform/consent_service.h"
#include "platform/identity.h"
#include "platform/preference_store.h"
#include "ui/framework/home/developer_actions.h"

namespace Chess::Home {
namespace {

using namespace Accounts;
using Game::ChessGame;

/// Paste an exported code here to try the import. Never commit one.
constexpr QLatin1StringView transferToken("");

void AddWalletActions(DeveloperActions& actions, Services& services) {
    const auto commit = [&services](const DefinedTransaction& definition) {
        // The definition is held by reference too, so it must live as long as the button; a
        // temporary would dangle.
        return [&services, &definition] { services.Get<Wallet>().New(definition).Commit(); };
    };
    const auto reset = [&services](int Amount::* currency) {
        return [&services, currency] {
            Wallet& wallet = services.Get<Wallet>();
            Amount all;
            // The balance is read at the press and charged as a fee in this one currency: 320 gold
            // gives a fee of 320 gold.
            all.*currency = wallet.Balance().*currency;
            wallet.CreateFee(all).Commit();
        };
    };
    actions.Add({"Add5000Gold", "+5000 gold", commit(Reward::DebugAddGold)});
    actions.Add({"Add100Energy", "+100 energy", commit(Reward::DebugAddEnergy)});
    actions.Add({"ResetGold", "Reset gold", reset(&Amount::Gold)});
    actions.Add({"ResetEnergy", "Reset energy", reset(&Amount::Energy)});
    actions.Add({"Remove100Gold", "-100 gold", commit(Fee::DebugRemoveGold)});
}

void AddGameActions(DeveloperActions& actions, Services& services) {
    // Takes a plain function pointer, so the lambdas passed in can't capture anything; the game
    // reaches them as an argument.
    const auto end = [&services](void (*action)(ChessGame&)) {
        return [&services, action] {
            // With no game running the press does nothing.
            if (ChessGame* game = services.Get<Game::GameServices>().RunningGame) {
                action(*game);
            }
        };
    };
    actions.Add({"WinGame", "Win game", end([](ChessGame& game) { game.WinGameAction(); })});
    actions.Add({"LoseGame", "Lose game", end([](ChessGame& game) { game.LoseGameAction({}); })});
    actions.Add({"DrawGame", "Draw game",
                 end([](ChessGame& game) { game.DrawGameAction(Engine::ActionType::ACTION_NONE); })});
}

void RemoveUser(Services& services) {
    services.Get<Identity>().SignOut();
    services.Get<ConsentService>().Reset();
    // Last, so that anything the two calls above have written to the preferences by then is
    // deleted too.
    services.Get<PreferenceStore>().DeleteAll();
}

void ImportAccount(Account& account) {
    // Checked before the account is touched, so a press without a code changes nothing.
    if (transferToken.isEmpty()) {
        throw std::logic_error("ERROR: transferToken must not be empty! Please edit DebugPanelMenu and set "
                               "transferToken variable. To obtain your transferToken, please export the "
                               "account first!");
    }
    // This function isn't a coroutine and can't await the import, so it starts the task and
    // returns.
    Forget(account.ImportAccount(transferToken));
}

} // namespace

void AddPlayerActions(Services& services) {
    auto& actions = services.Get<DeveloperActions>();
    AddWalletActions(actions, services);
    AddGameActions(actions, services);
    actions.Add(
        {"ExportAccount", "Export account", [&] { Forget(services.Get<Account>().ExportAccount()); }});
    actions.Add({"ImportAccount", "Import account", [&] { ImportAccount(services.Get<Account>()); }});
    actions.Add({"RemoveUser", "Remove user", [&] { RemoveUser(services); }});
}

} // namespace Chess::Home
