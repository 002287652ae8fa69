/*
 * Walks the player through one undo as a chain of callbacks: a capture by the engine opens the
 * description, its button takes the move back, and a second step points at the undo button.
 * Tapping that button leads to a wait until undo is usable again, and then the tutorial is stored
 * as seen. The end of the game can cut the chain short at any step, through the same End.
 */
#include "cpu_game/tutorials/undo_tutorial.h"

#include "core/player/storages.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_storage.h"
#include "ui/framework/popups/banner_requests.h"

namespace Chess::CpuGame {
namespace {

constexpr auto UndoButton = "undoButton";
constexpr int PanelDistance = 20;

} // namespace

UndoTutorial::UndoTutorial(Game::ChessGame& game, Game::UndoController& undo,
                           Game::TutorialServices& services, Clock& clock)
    : _game(game), _undo(undo), _services(services), _overlay(services.Overlay), _clock(clock),
      _isPending(!services.Prefs.WasTutorialUndoSeen.Value()) {
    Observe(game, &Game::ChessGame::OnCaptureAction, [this](PlayerColor side) { CaptureAction(side); });
}

void UndoTutorial::CaptureAction(PlayerColor capturingSide) {
    if (!_services.Stored.IsFirstGame(Game::TutorialStatus::COMPLETED) ||
        capturingSide == _game.GetPlayerColor()) {
        return;
    }
    // The exchange comes first, so the first capture that gets here uses up this object's offer,
    // even if the game is over or in review.
    if (std::exchange(_isPending, false) && !_game.IsGameOver() && !_game.Engine().IsInReviewMode()) {
        // That very capture may be the mate, after which there is nothing to undo.
        Observe(_game, &Game::ChessGame::OnGameOverAction, [this] { End(); });
        ShowDescription();
    }
}

void UndoTutorial::ShowDescription() {
    emit _services.Banner.HideBanner();
    _game.OnPopupShow();
    _overlay.Activate();
    _overlay.ShowTutorialView("undo_tutorial_desc_step1", "undo_tutorial_button_step1", [this] {
        // The free undo happens before the overlay hides, so the second step already appears over
        // the restored position.
        _undo.TryForFree();
        _overlay.HideTutorialView([this] { ShowButton(); });
    });
}

void UndoTutorial::ShowButton() {
    _overlay.Reset();
    _overlay.AttachTutorialPanel(UndoButton, Game::TutorialDirection::SOUTH, PanelDistance, true);
    _overlay.AttachTutorialArrow(UndoButton, Game::TutorialDirection::SOUTH);
    _overlay.AttachTutorialToTargetButton(UndoButton, [this] {
        _overlay.HideTutorialArrow();
        _overlay.HideTutorialView([this] { Forget(WaitForReactivation()); });
    });
    _overlay.ShowTutorialView("undo_tutorial_desc_step2");
}

// Gives the game back while the undo button recovers, yet keeps the tutorial unfinished until
// then.
Task<> UndoTutorial::WaitForReactivation() {
    _game.OnPopupHide();
    _overlay.Reset();
    _overlay.SetTutorialBackground(false);
    // Waits before the first check and once more after success. If undo is usable at the third
    // check, the total is 3 * 250 + 250 = 1000 ms.
    do {
        co_await _clock.Delay(ReactivationInterval, Lifetime());
    } while (!_game.CanUseUndo());
    co_await _clock.Delay(ReactivationInterval, Lifetime());
    // Stored only on this path, so a game that ends earlier leaves the tutorial to be offered
    // again.
    _services.Prefs.WasTutorialUndoSeen.Set(true);
    End();
}

void UndoTutorial::End() {
    RenewLifetime();
    emit _services.Banner.ShowBannerAd();
    _overlay.InstantTutorialHide();
    _game.OnPopupHide();
}

} // namespace Chess::CpuGame
