/*
 * Builds the popup's buttons from the offered pieces, keeps one selected, and hands its kind to
 * the callback on closing. `AskForPromotions` ties this to a game by opening the popup on its
 * promotion event.
 */
#include "game/promotion/pawn_promotion_popup_view_model.h"

#include "game/model/chess_game.h"
#include "game/skins/board_preferences.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Game {

int PawnPromotionPopupViewState::SelectedPieceKind() const {
    const auto selected =
        std::ranges::find_if(PiecePromotionButtonViewStates, &PiecePromotionButtonViewState::IsSelected);
    return selected == PiecePromotionButtonViewStates.end() ? Pawn : selected->PieceKind;
}

PawnPromotionPopupViewState PawnPromotionPopupViewModel::InitState(const HandOver& data) {
    const auto& promotion = data.As<PawnPromotionPopupData>();
    _onAccept = promotion.OnAcceptButtonClicked;
    PawnPromotionPopupViewState state;
    for (const auto& [kind, isSelected] : promotion.Pieces) {
        state.PiecePromotionButtonViewStates.push_back(
            {_preferences.CurrSkin().GetSkin(promotion.Color, kind), isSelected, kind});
    }
    return state;
}

void PawnPromotionPopupViewModel::RequestSelectPiece(int pieceIndex) {
    Update([&](auto& state) {
        for (int index = 0; auto& button : state.PiecePromotionButtonViewStates) {
            // An index outside the list deselects every button, and `SelectedPieceKind` then gives
            // a pawn.
            button.IsSelected = index++ == pieceIndex;
        }
    });
}

void PawnPromotionPopupViewModel::FinishPromotion() {
    // Taking the callback out first makes a second call harmless and keeps it from being lost if
    // closing runs `Clear`. The kind is read before closing for the same reason.
    const auto onAccept = std::exchange(_onAccept, nullptr);
    const int kind = State().SelectedPieceKind();
    _ui.ClosePopup(Tag);
    if (onAccept) {
        onAccept(kind);
    }
}

void AskForPromotions(ChessGame& game, UIManager& ui) {
    // The popup may outlast the game: `QPointer` turns null when the game is destroyed, and the
    // choice is then dropped.
    const auto promote = [game = QPointer(&game)](int pieceKind) {
        if (game && !game->IsGameOver()) {
            game->ContinuePromotionWithFigure(pieceKind);
        }
    };
    // The connection ends with the game, but `ui` must outlive it. Call this once per game, or one
    // promotion asks twice.
    QObject::connect(&game.Events(), &GameEventsComponent::promotionGameEvent, &game, [&game, &ui, promote] {
        ui.ShowPopup(PawnPromotionPopupViewModel::Tag,
                     PawnPromotionPopupData{game.GetPlayerColor(), promote});
    });
}

} // namespace Chess::Game
