/*
 * Offers the promotion figures with their pictures and holds the selected one; the game hears of
 * it only on confirmation.
 */
#include "game/promotion/promotion_dialog_logic.h"

#include "game/promotion/pawn_promotion_popup_view_model.h"

namespace Chess::Game {

QVariantList PromotionDialogLogic::Choices() const {
    QVariantList choices;
    // Default popup data supplies the list, so scene and popup offer the same figures in the same
    // order, queen first.
    for (const auto& piece : PawnPromotionPopupData().Pieces) {
        const QString picture = _game.Board().GetSkin().GetSkin(_game.GetPlayerColor(), piece.PieceKind);
        choices.append(QVariantMap{{"figure", piece.PieceKind}, {"picture", picture}});
    }
    return choices;
}

void PromotionDialogLogic::Promote(int figure) {
    _figure = figure;
    emit figureChanged();
}

void PromotionDialogLogic::OnPromotionChoosen() {
    CallAndReport([this] { _game.ContinuePromotionWithFigure(_figure); });
}

} // namespace Chess::Game
