#include "game/tutorial/en_passant_tutorial.h"

#include "core/analytics/user_activity.h"
#include "core/player/storages.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_storage.h"
#include "ui/framework/popups/banner_requests.h"

namespace Chess::Game {
namespace {

constexpr int PanelDistance = 10;

} // namespace

EnPassantTutorial::EnPassantTutorial(ChessGame& game, TutorialServices& services)
    : _game(game), _services(services) {
    Observe(game, &ChessGame::OnEngineAction,
            [this](const Engine::MoveAction& action, PlayerColor side) { OnEngineAction(action, side); });
    Observe(services.Overlay, &TutorialController::Skipped, [this] { _game.OnPopupHide(); });
}

void EnPassantTutorial::OnEngineAction(const Engine::MoveAction& action, PlayerColor captureColor) {
    // The review is asked rather than how far an analysis has come: a review, analysed or not, only replays
    // the moves of a finished game, and the lesson is for a capture as it is played. An analysis left over
    // from an earlier game thus never holds it back either.
    if (action.GetSpecialMoveType() != Engine::SpecialMoveType::EN_PASSANT ||
        _services.Prefs.WasTutorialEnPassantSeen.Value() ||
        _services.Stored.IsFirstGame(TutorialStatus::STARTED) || _game.Engine().IsInReviewMode()) {
        return;
    }
    _services.Prefs.WasTutorialEnPassantSeen.Set(true);
    const bool isOwnCapture = captureColor == _game.GetPlayerColor();
    ShowPanel(isOwnCapture ? "enpassant_tutorial_desc_step2" : "enpassant_tutorial_desc_step1",
              _game.GetLastMove(_game.GetLen()).value().secondSquare);
}

void EnPassantTutorial::ShowPanel(const QString& messageKey, int tileIndex) {
    const BoardModel& board = _game.Board();
    const QString square = "square_" + board.TileName(tileIndex);
    const bool isInLowerHalf = board.GetTilePosition(tileIndex).y() > board.Size() / 2.0;

    TutorialController& overlay = _services.Overlay;
    overlay.Activate();
    overlay.AddTransparentBackgroundArea(square);
    overlay.AttachTutorialPanel(square, isInLowerHalf ? TutorialDirection::SOUTH : TutorialDirection::NORTH,
                                PanelDistance, true);
    emit _services.Banner.HideBanner();
    _game.OnPopupShow();
    overlay.ShowTutorialView(messageKey, "ok",
                             [this] { _services.Overlay.HideTutorialView([this] { Finish(); }); });
}

void EnPassantTutorial::Finish() {
    _game.OnPopupHide();
    emit _services.Banner.ShowBannerAd();
    _services.Overlay.InstantTutorialHide();
    _services.Activity.EnpassantTutorial();
}

} // namespace Chess::Game
