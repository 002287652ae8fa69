/*
 * Sets up the fixture shared by the tests of games against the computer. The constructor registers
 * the modules, gives the player a balance and opens the home screen; OpenGame then writes a record
 * into the saved preferences and opens the game screen, which starts from it. Play and OpenReview
 * build on that, and the short accessors fetch the service or view model a test wants to look at.
 */
#pragma once

#include "account_support/player_data.h"
#include "cpu_game/context/game_screen_services.h"
#include "cpu_game/game_screen/game_controller.h"
#include "cpu_game/module.h"
#include "game/module.h"
#include "game/tutorial/tutorial_controller.h"
#include "results/module.h"
#include "results/summary/summary_popup_view_model.h"
#include "shop_support/test_shop.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/simple_popup/simple_popup_view_model.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {

using namespace Chess::CpuGame;
using namespace Chess::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Six half-moves with White to move; h5f7 captures a pawn and mates.
constexpr auto BeforeWhiteMates = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6";
// Also six half-moves, but the game is already over, and no piece has been captured.
constexpr auto WhiteIsMated = "a2a3 a7a6 f2f3 e7e5 g2g4 d8h4";

/// A player on the home screen who is past the first game. No search ends unless a test runs the event loop,
/// so the test makes the engine's moves too.
struct CpuGameTest : ScreenTest {
    CpuGameTest() {
        Use(RegisterTestPlayerData);
        Use(RegisterTestShop);
        Use(RegisterGame);
        Use(RegisterPaidActions);
        Use(Results::RegisterResults);
        Use(RegisterCpuGame);
        Window->AddStandIn(ChessScreen::Home.Name);
        Window->AddStandIn(ChessScreen::Settings.Name);
        StartShop(*this);
        Ui().ShowPanel(Shop::CurrencyPanelViewModel::Tag);
        // Gold comes first, then energy.
        SetBalance(*this, {1000, 3});
        Get<TutorialStorage>().TutorialFirstGameWithCpuStatus.Set(TutorialStatus::COMPLETED);
        Get<HomeContext>().OpenMenuHomeScreen();
        Window->FinishTransition();
    }

    GamePreferenceManager& Saved() { return Get<GamePreferenceManager>(); }
    GameController& Screen() { return Get<GameController>(); }
    // Dereferences the current game, so a game screen must have been opened before.
    ClassicGame& TheGame() { return *Screen().CurrentGame(); }
    Results::SummaryPopupViewModel& Result() { return Get<Results::SummaryPopupViewModel>(); }
    SimplePopupViewModel& Question() {
        // The popup's transition has to end before its view model is asked for.
        Window->FinishTransition();
        return Get<SimplePopupViewModel>();
    }
    Accounts::Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    QStringList Offers() { return Get<FakeOutOfCurrencyOffer>().Opened; }
    QString Scene() { return Get<SceneManager>().ActiveScene(); }
    bool IsResultShown() { return Ui().IsOpen(Results::SummaryPopupViewModel::Tag); }

    void OpenGame(const QString& len, int level = 1) {
        // The record and the level are laid over fresh preferences, so nothing from an earlier
        // game in the same test carries over.
        Saved().SetNewGamePreferences();
        Saved().Game.LEN = len;
        Saved().SetCPULevel(level);
        Get<LocalGameContext>().OpenGameScreen();
        Window->FinishTransition();
    }
    // Takes the from and to squares out of the first four characters; there is no place for a
    // promotion piece. Squares count from a1 = 0 along the ranks, so h5 is 4 * 8 + 7 = 39 and f7
    // is 6 * 8 + 5 = 53.
    void Play(const QString& move, Duration wait = 3s) {
        const auto square = [&](int at) {
            return (move[at + 1].unicode() - '1') * 8 + move[at].unicode() - 'a';
        };
        TheGame().PlayMove(MoveObject(square(0), square(2)));
        Advance(wait);
    }
    /// Opens a finished game and closes its result.
    void OpenReview(const QString& len) {
        OpenGame(len);
        // The result appears some time after the game opens, and it must be up before it can be
        // closed.
        Advance(2s);
        Result().RequestOverlay();
        Window->FinishTransition();
    }
};

} // namespace Chess::Testing
